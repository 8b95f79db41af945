// The character entity table: every named character reference of HTML 4.01
// plus apos, with the versions that define it, in the order printers rely on
// (the first row of a code wins). Two indexes beside it, sorted by name and
// by code, serve the lookups in both directions.
#include <algorithm>
#include <array>

#include "vocabulary/entity_table.h"
#include "base/ascii.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Every name here is an HTML5 reference too, for the same character, but
// for lang and rang, which HTML5 gives other brackets (U+27E8, U+27E9).
static constexpr std::uint32_t versions_core = version_all | version_xml | version_html5;
// Used by the apos row alone. entity_name_for tests the mask with a bitwise and, so a caller whose
// versions share no bit with it gets an empty name for code 39. resolve_entity does not filter: it
// resolves the name and hands this mask back with the code.
static constexpr std::uint32_t versions_apos = version_html40_on | version_xml | version_html5;
// Carried by the 96 rows from nbsp to yuml. Asked for code 160 with version_xml alone,
// entity_name_for gives an empty name, while quot's code 34 still yields one.
static constexpr std::uint32_t versions_latin1 = version_all | version_html5;         // not XML
// The rows with this mask have codes from 338 (OElig) upwards, so entity_name_for reaches them by
// binary search in the code index and not through the table of codes below 256.
static constexpr std::uint32_t versions_html4_up = versions_html4_on | version_html5;  // not XML
// For lang and rang alone. With HTML5 as the only version asked for, codes 9001 and 9002 find
// their rows but fail the mask test, so no name is given; an HTML5 reader would take that name for
// a different bracket.
static constexpr std::uint32_t versions_html4_only = versions_html4_on;              // not XML, not HTML5

// clang-format off
constexpr EntitySpec entity_rows[] = {
//  name         versions           code
  { "quot",     versions_core,      34 },
  { "amp",      versions_core,      38 },
  { "apos",     versions_apos,      39 },
  { "lt",       versions_core,      60 },
  { "gt",       versions_core,      62 },
  { "nbsp",     versions_latin1,   160 },
  { "iexcl",    versions_latin1,   161 },
  { "cent",     versions_latin1,   162 },
  { "pound",    versions_latin1,   163 },
  { "curren",   versions_latin1,   164 },
  { "yen",      versions_latin1,   165 },
  { "brvbar",   versions_latin1,   166 },
  { "sect",     versions_latin1,   167 },
  { "uml",      versions_latin1,   168 },
  { "copy",     versions_latin1,   169 },
  { "ordf",     versions_latin1,   170 },
  { "laquo",    versions_latin1,   171 },
  { "not",      versions_latin1,   172 },
  { "shy",      versions_latin1,   173 },
  { "reg",      versions_latin1,   174 },
  { "macr",     versions_latin1,   175 },
  { "deg",      versions_latin1,   176 },
  { "plusmn",   versions_latin1,   177 },
  { "sup2",     versions_latin1,   178 },
  { "sup3",     versions_latin1,   179 },
  { "acute",    versions_latin1,   180 },
  { "micro",    versions_latin1,   181 },
  { "para",     versions_latin1,   182 },
  { "middot",   versions_latin1,   183 },
  { "cedil",    versions_latin1,   184 },
  { "sup1",     versions_latin1,   185 },
  { "ordm",     versions_latin1,   186 },
  { "raquo",    versions_latin1,   187 },
  { "frac14",   versions_latin1,   188 },
  { "frac12",   versions_latin1,   189 },
  { "frac34",   versions_latin1,   190 },
  { "iquest",   versions_latin1,   191 },
  { "Agrave",   versions_latin1,   192 },
  { "Aacute",   versions_latin1,   193 },
  { "Acirc",    versions_latin1,   194 },
  { "Atilde",   versions_latin1,   195 },
  { "Auml",     versions_latin1,   196 },
  { "Aring",    versions_latin1,   197 },
  { "AElig",    versions_latin1,   198 },
  { "Ccedil",   versions_latin1,   199 },
  { "Egrave",   versions_latin1,   200 },
  { "Eacute",   versions_latin1,   201 },
  { "Ecirc",    versions_latin1,   202 },
  { "Euml",     versions_latin1,   203 },
  { "Igrave",   versions_latin1,   204 },
  { "Iacute",   versions_latin1,   205 },
  { "Icirc",    versions_latin1,   206 },
  { "Iuml",     versions_latin1,   207 },
  { "ETH",      versions_latin1,   208 },
  { "Ntilde",   versions_latin1,   209 },
  { "Ograve",   versions_latin1,   210 },
  { "Oacute",   versions_latin1,   211 },
  { "Ocirc",    versions_latin1,   212 },
  { "Otilde",   versions_latin1,   213 },
  { "Ouml",     versions_latin1,   214 },
  { "times",    versions_latin1,   215 },
  { "Oslash",   versions_latin1,   216 },
  { "Ugrave",   versions_latin1,   217 },
  { "Uacute",   versions_latin1,   218 },
  { "Ucirc",    versions_latin1,   219 },
  { "Uuml",     versions_latin1,   220 },
  { "Yacute",   versions_latin1,   221 },
  { "THORN",    versions_latin1,   222 },
  { "szlig",    versions_latin1,   223 },
  { "agrave",   versions_latin1,   224 },
  { "aacute",   versions_latin1,   225 },
  { "acirc",    versions_latin1,   226 },
  { "atilde",   versions_latin1,   227 },
  { "auml",     versions_latin1,   228 },
  { "aring",    versions_latin1,   229 },
  { "aelig",    versions_latin1,   230 },
  { "ccedil",   versions_latin1,   231 },
  { "egrave",   versions_latin1,   232 },
  { "eacute",   versions_latin1,   233 },
  { "ecirc",    versions_latin1,   234 },
  { "euml",     versions_latin1,   235 },
  { "igrave",   versions_latin1,   236 },
  { "iacute",   versions_latin1,   237 },
  { "icirc",    versions_latin1,   238 },
  { "iuml",     versions_latin1,   239 },
  { "eth",      versions_latin1,   240 },
  { "ntilde",   versions_latin1,   241 },
  { "ograve",   versions_latin1,   242 },
  { "oacute",   versions_latin1,   243 },
  { "ocirc",    versions_latin1,   244 },
  { "otilde",   versions_latin1,   245 },
  { "ouml",     versions_latin1,   246 },
  { "divide",   versions_latin1,   247 },
  { "oslash",   versions_latin1,   248 },
  { "ugrave",   versions_latin1,   249 },
  { "uacute",   versions_latin1,   250 },
  { "ucirc",    versions_latin1,   251 },
  { "uuml",     versions_latin1,   252 },
  { "yacute",   versions_latin1,   253 },
  { "thorn",    versions_latin1,   254 },
  { "yuml",     versions_latin1,   255 },
  { "fnof",     versions_html4_up, 402 },
  { "Alpha",    versions_html4_up, 913 },
  { "Beta",     versions_html4_up, 914 },
  { "Gamma",    versions_html4_up, 915 },
  { "Delta",    versions_html4_up, 916 },
  { "Epsilon",  versions_html4_up, 917 },
  { "Zeta",     versions_html4_up, 918 },
  { "Eta",      versions_html4_up, 919 },
  { "Theta",    versions_html4_up, 920 },
  { "Iota",     versions_html4_up, 921 },
  { "Kappa",    versions_html4_up, 922 },
  { "Lambda",   versions_html4_up, 923 },
  { "Mu",       versions_html4_up, 924 },
  { "Nu",       versions_html4_up, 925 },
  { "Xi",       versions_html4_up, 926 },
  { "Omicron",  versions_html4_up, 927 },
  { "Pi",       versions_html4_up, 928 },
  { "Rho",      versions_html4_up, 929 },
  { "Sigma",    versions_html4_up, 931 },
  { "Tau",      versions_html4_up, 932 },
  { "Upsilon",  versions_html4_up, 933 },
  { "Phi",      versions_html4_up, 934 },
  { "Chi",      versions_html4_up, 935 },
  { "Psi",      versions_html4_up, 936 },
  { "Omega",    versions_html4_up, 937 },
  { "alpha",    versions_html4_up, 945 },
  { "beta",     versions_html4_up, 946 },
  { "gamma",    versions_html4_up, 947 },
  { "delta",    versions_html4_up, 948 },
  { "epsilon",  versions_html4_up, 949 },
  { "zeta",     versions_html4_up, 950 },
  { "eta",      versions_html4_up, 951 },
  { "theta",    versions_html4_up, 952 },
  { "iota",     versions_html4_up, 953 },
  { "kappa",    versions_html4_up, 954 },
  { "lambda",   versions_html4_up, 955 },
  { "mu",       versions_html4_up, 956 },
  { "nu",       versions_html4_up, 957 },
  { "xi",       versions_html4_up, 958 },
  { "omicron",  versions_html4_up, 959 },
  { "pi",       versions_html4_up, 960 },
  { "rho",      versions_html4_up, 961 },
  { "sigmaf",   versions_html4_up, 962 },
  { "sigma",    versions_html4_up, 963 },
  { "tau",      versions_html4_up, 964 },
  { "upsilon",  versions_html4_up, 965 },
  { "phi",      versions_html4_up, 966 },
  { "chi",      versions_html4_up, 967 },
  { "psi",      versions_html4_up, 968 },
  { "omega",    versions_html4_up, 969 },
  { "thetasym", versions_html4_up, 977 },
  { "upsih",    versions_html4_up, 978 },
  { "piv",      versions_html4_up, 982 },
  { "bull",     versions_html4_up, 8226 },
  { "hellip",   versions_html4_up, 8230 },
  { "prime",    versions_html4_up, 8242 },
  { "Prime",    versions_html4_up, 8243 },
  { "oline",    versions_html4_up, 8254 },
  { "frasl",    versions_html4_up, 8260 },
  { "weierp",   versions_html4_up, 8472 },
  { "image",    versions_html4_up, 8465 },
  { "real",     versions_html4_up, 8476 },
  { "trade",    versions_html4_up, 8482 },
  { "alefsym",  versions_html4_up, 8501 },
  { "larr",     versions_html4_up, 8592 },
  { "uarr",     versions_html4_up, 8593 },
  { "rarr",     versions_html4_up, 8594 },
  { "darr",     versions_html4_up, 8595 },
  { "harr",     versions_html4_up, 8596 },
  { "crarr",    versions_html4_up, 8629 },
  { "lArr",     versions_html4_up, 8656 },
  { "uArr",     versions_html4_up, 8657 },
  { "rArr",     versions_html4_up, 8658 },
  { "dArr",     versions_html4_up, 8659 },
  { "hArr",     versions_html4_up, 8660 },
  { "forall",   versions_html4_up, 8704 },
  { "part",     versions_html4_up, 8706 },
  { "exist",    versions_html4_up, 8707 },
  { "empty",    versions_html4_up, 8709 },
  { "nabla",    versions_html4_up, 8711 },
  { "isin",     versions_html4_up, 8712 },
  { "notin",    versions_html4_up, 8713 },
  { "ni",       versions_html4_up, 8715 },
  { "prod",     versions_html4_up, 8719 },
  { "sum",      versions_html4_up, 8721 },
  { "minus",    versions_html4_up, 8722 },
  { "lowast",   versions_html4_up, 8727 },
  { "radic",    versions_html4_up, 8730 },
  { "prop",     versions_html4_up, 8733 },
  { "infin",    versions_html4_up, 8734 },
  { "ang",      versions_html4_up, 8736 },
  { "and",      versions_html4_up, 8743 },
  { "or",       versions_html4_up, 8744 },
  { "cap",      versions_html4_up, 8745 },
  { "cup",      versions_html4_up, 8746 },
  { "int",      versions_html4_up, 8747 },
  { "there4",   versions_html4_up, 8756 },
  { "sim",      versions_html4_up, 8764 },
  { "cong",     versions_html4_up, 8773 },
  { "asymp",    versions_html4_up, 8776 },
  { "ne",       versions_html4_up, 8800 },
  { "equiv",    versions_html4_up, 8801 },
  { "le",       versions_html4_up, 8804 },
  { "ge",       versions_html4_up, 8805 },
  { "sub",      versions_html4_up, 8834 },
  { "sup",      versions_html4_up, 8835 },
  { "nsub",     versions_html4_up, 8836 },
  { "sube",     versions_html4_up, 8838 },
  { "supe",     versions_html4_up, 8839 },
  { "oplus",    versions_html4_up, 8853 },
  { "otimes",   versions_html4_up, 8855 },
  { "perp",     versions_html4_up, 8869 },
  { "sdot",     versions_html4_up, 8901 },
  { "lceil",    versions_html4_up, 8968 },
  { "rceil",    versions_html4_up, 8969 },
  { "lfloor",   versions_html4_up, 8970 },
  { "rfloor",   versions_html4_up, 8971 },
  { "lang",     versions_html4_only, 9001 },
  { "rang",     versions_html4_only, 9002 },
  { "loz",      versions_html4_up, 9674 },
  { "spades",   versions_html4_up, 9824 },
  { "clubs",    versions_html4_up, 9827 },
  { "hearts",   versions_html4_up, 9829 },
  { "diams",    versions_html4_up, 9830 },
  { "OElig",    versions_html4_up, 338 },
  { "oelig",    versions_html4_up, 339 },
  { "Scaron",   versions_html4_up, 352 },
  { "scaron",   versions_html4_up, 353 },
  { "Yuml",     versions_html4_up, 376 },
  { "circ",     versions_html4_up, 710 },
  { "tilde",    versions_html4_up, 732 },
  { "ensp",     versions_html4_up, 8194 },
  { "emsp",     versions_html4_up, 8195 },
  { "thinsp",   versions_html4_up, 8201 },
  { "zwnj",     versions_html4_up, 8204 },
  { "zwj",      versions_html4_up, 8205 },
  { "lrm",      versions_html4_up, 8206 },
  { "rlm",      versions_html4_up, 8207 },
  { "ndash",    versions_html4_up, 8211 },
  { "mdash",    versions_html4_up, 8212 },
  { "lsquo",    versions_html4_up, 8216 },
  { "rsquo",    versions_html4_up, 8217 },
  { "sbquo",    versions_html4_up, 8218 },
  { "ldquo",    versions_html4_up, 8220 },
  { "rdquo",    versions_html4_up, 8221 },
  { "bdquo",    versions_html4_up, 8222 },
  { "dagger",   versions_html4_up, 8224 },
  { "Dagger",   versions_html4_up, 8225 },
  { "permil",   versions_html4_up, 8240 },
  { "lsaquo",   versions_html4_up, 8249 },
  { "rsaquo",   versions_html4_up, 8250 },
  { "euro",     versions_html4_up, 8364 },
};
// clang-format on

static_assert(std::size(entity_rows) == entity_count, "entity_rows: a row is missing or extra");

// The Latin-1 rows run without a gap from nbsp (row 5, U+00A0) to yuml.
consteval bool latin1_rows_follow_codes(std::span<const EntitySpec> rows) {
  // Ties position to code: 160 must stand at row 5, 161 at row 6, and so on up to 255 at row 100.
  // The five rows ahead are quot, amp, apos, lt and gt, so a row added or removed before nbsp
  // shifts the whole block and stops the build.
  for (std::uint32_t code = 160; code <= 255; ++code)
    if (rows[code - 160 + 5].code != code) return false;
  return true;
}
// Two swapped rows, or a mistyped code inside the block, fail here at compile time. Rows outside
// the block are not covered, and their codes do not always rise: image (8465) follows weierp
// (8472).
static_assert(latin1_rows_follow_codes(entity_rows), "entity_rows: a Latin-1 row is out of code order");

// Row numbers ordered by a key; equal keys keep table order, so the first
// index entry of a code is the row a linear search finds first.
template <typename Less>
consteval std::array<std::uint8_t, entity_count> make_index(Less less) {
  // The function is consteval, so the sort runs in the compiler and the finished index is a
  // constant: nothing has to be built at start-up before the first lookup.
  std::array<std::uint8_t, entity_count> index{};
  // Starts with every row number once, 0 to 252. The narrowing cast loses nothing, because the
  // header asserts that entity_count stays below 0xFF.
  for (std::size_t i = 0; i < entity_count; ++i) index[i] = static_cast<std::uint8_t>(i);
  // Only the row numbers move. The rows keep their places, which the order of names for a code,
  // the Latin-1 check and the other index all depend on.
  std::sort(index.begin(), index.end(), [&](std::uint8_t a, std::uint8_t b) {
    // Less is asked in both directions, so the caller supplies just a comparison of keys; when
    // neither row comes before the other, the keys are equal.
    if (less(entity_rows[a], entity_rows[b])) return true;
    if (less(entity_rows[b], entity_rows[a])) return false;
    // std::sort may reorder equal elements, so the row number settles ties. Were rows 4 and 90 to
    // share a code, 4 would come first, and the lower_bound in entity_name_for would land on it.
    return a < b;
  });
  return index;
}

// Names compare by character value, so capitals sort before small letters: the first entry is row
// 43, AElig, ahead of Aacute. lookup_entity must search with the same comparison, and case has to
// count, since Dagger (8225) and dagger (8224) are different characters.
constexpr std::array<std::uint8_t, entity_count> entity_rows_by_name =
    make_index([](const EntitySpec& a, const EntitySpec& b) { return a.name < b.name; });
// Needed because the table itself is not in code order: OElig (338) stands after diams (9830).
// Here entry 101, the first after yuml, is the row of OElig, although row 101 of the table is
// fnof.
constexpr std::array<std::uint8_t, entity_count> entity_rows_by_code =
    make_index([](const EntitySpec& a, const EntitySpec& b) { return a.code < b.code; });

// The first row of each code below 256, or no_entity_row: the codes the
// printer meets most, found without a search.
consteval std::array<std::uint8_t, 256> make_rows_below_256() {
  std::array<std::uint8_t, 256> rows{};
  // Zero cannot mark an unused code, since row 0 is quot; without this fill, every code that has
  // no entity would be reported as that row.
  rows.fill(no_entity_row);
  // Runs backwards so that the lowest row of a code is written last and wins, in agreement with
  // the code index. The test comes before the decrement, so the body sees 252 down to 0 and the
  // unsigned counter ends the loop without using a wrapped value. Codes of 256 and more are
  // skipped, as they have no slot in the array.
  for (std::size_t i = entity_count; i-- > 0;)
    if (entity_rows[i].code < 256) rows[entity_rows[i].code] = static_cast<std::uint8_t>(i);
  // With the present rows 101 slots are filled: 34, 38, 39, 60, 62 and 160 to 255. The other 155
  // keep no_entity_row.
  return rows;
}
// One slot for each value of a std::uint8_t, so a lookup needs no range check.
constexpr std::array<std::uint8_t, 256> entity_rows_below_256 = make_rows_below_256();

// The span views an array with static storage, so it stays valid for the whole run. The row
// numbers in both indexes and in the low-code table are positions in this span.
std::span<const EntitySpec> entity_specs() { return entity_rows; }
// The caller must check that the code is below 256 before narrowing it: 8364 (euro) cut to a byte
// is 172 and would answer with the row of not. The result also needs a test against no_entity_row
// before use, since 255 lies beyond the last row, 252.
std::uint8_t entity_row_below_256(std::uint8_t code) { return entity_rows_below_256[code]; }
// Entries are row numbers, to be looked up in entity_specs(). A binary search for an unknown name
// stops at the next greater one, "copz" at crarr for example, so lookup_entity compares the name
// again before it accepts the row.
std::span<const std::uint8_t> entity_name_index() { return entity_rows_by_name; }
// Covers the low codes too, though entity_name_for searches it only from 256 upwards. Gaps need
// the same second look: 930 has no row, and the search for it stops at Sigma, 931.
std::span<const std::uint8_t> entity_code_index() { return entity_rows_by_code; }

}  // namespace ordane
