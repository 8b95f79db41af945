#pragma once
// Character input and output: byte sources and sinks, the decoding input
// stream, the encoding output stream, the encoding table and the UTF-8 and
// UTF-16 primitives every other folder reuses.
//
// Characters are 32-bit values: Unicode code points for most encodings; for
// big5 and shiftjis the raw one- or two-byte code (lead * 256 + trail); for
// iso2022 the raw byte, with bit 0x80 set inside two-byte mode. -1 is the end
// of input.

#include <array>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ordane {

enum Iso2022State : std::uint8_t;

enum Encoding : std::uint8_t {
  encoding_raw,
  encoding_ascii,
  encoding_latin0,
  encoding_latin1,
  encoding_utf8,
  encoding_iso2022,
  encoding_mac,
  encoding_win1252,
  encoding_ibm858,
  encoding_utf16le,
  encoding_utf16be,
  encoding_utf16,
  encoding_big5,
  encoding_shiftjis,
};
inline constexpr int encoding_count = 14;

// The id of an encoding option name ("latin1"), compared ignoring ASCII case.
std::optional<Encoding> encoding_by_name(std::string_view name);
// "latin1", "utf8", ... ; "unknown" for a value outside the table.
std::string_view encoding_option_name(int encoding);
// The charset name written into XML declarations and meta elements
// ("iso-8859-1"); empty for raw and iso2022.
std::string_view encoding_charset_name(int encoding);
// True when printable ASCII and LF are bytes of their own value (all but
// ISO-2022 and the UTF-16 encodings).
bool encoding_keeps_ascii(Encoding encoding);

// One row of the encoding table; the table keeps the order ascii, latin0,
// latin1, utf8, mac, win1252, ibm858, utf16le, utf16be, utf16, big5,
// shiftjis, iso2022, raw (the rows without a charset name come last).
struct EncodingSpec {
  Encoding id;
  std::string_view charset_name;  // empty for iso2022 and raw
  std::string_view option_name;
};
// clang-format off
inline constexpr EncodingSpec encoding_table[] = {
//  id                 charset name     option name
  { encoding_ascii,    "us-ascii",      "ascii"    },
  { encoding_latin0,   "iso-8859-15",   "latin0"   },
  { encoding_latin1,   "iso-8859-1",    "latin1"   },
  { encoding_utf8,     "utf-8",         "utf8"     },
  { encoding_mac,      "macintosh",     "mac"      },
  { encoding_win1252,  "windows-1252",  "win1252"  },
  { encoding_ibm858,   "ibm00858",      "ibm858"   },
  { encoding_utf16le,  "utf-16",        "utf16le"  },
  { encoding_utf16be,  "utf-16",        "utf16be"  },
  { encoding_utf16,    "utf-16",        "utf16"    },
  { encoding_big5,     "big5",          "big5"     },
  { encoding_shiftjis, "shift_jis",     "shiftjis" },
  { encoding_iso2022,  "",              "iso2022"  },
  { encoding_raw,      "",              "raw"      },
};
// clang-format on
static_assert(std::size(encoding_table) == encoding_count, "encoding_table: one row per Encoding");

// ---- Encodings documents declare -------------------------------------------

// Where a document names its encoding.
enum DeclarationKind : std::uint8_t {
  declared_by_xml_declaration,  // <?xml version="1.0" encoding="utf-8"?>
  declared_by_meta_charset,     // <meta charset="utf-8">
  declared_by_content_type,     // <meta http-equiv="Content-Type" content="text/html; charset=utf-8">
};
struct FoundDeclaration {
  std::string_view name;  // as written, a view into the scanned bytes
  DeclarationKind kind;
};
struct DeclaredEncoding {
  Encoding encoding;
  DeclarationKind kind;
};

// The encoding of a charset name as documents write it ("UTF-8",
// "iso_8859-1", "x-sjis"), ignoring case and surrounding blanks.
std::optional<Encoding> encoding_by_charset_name(std::string_view name);
// The first encoding declaration among the bytes, with its name as written
// (whether or not it is a name this program knows). Comments are passed
// over. It must start within the first 4 KiB or before the first byte
// outside ASCII, and lie whole within the bytes.
std::optional<FoundDeclaration> find_encoding_declaration(std::string_view bytes);
// The encoding the first declaration among the first bytes of a document
// names, when it is one the bytes can be read in: an encoding that keeps
// ASCII for bytes that do, UTF-16 (in the byte order the bytes show) for
// UTF-16 bytes without a byte-order mark. Absent for no declaration, an
// unknown name or one the bytes belie.
std::optional<DeclaredEncoding> declared_encoding(std::string_view bytes);

// ---- UTF-8 and UTF-16 primitives -------------------------------------------

struct Utf8Result {
  std::uint32_t value;  // the code point, or what was decoded before the fault
  int length;           // bytes consumed (at least 1 unless bytes was empty)
  bool valid;
};

// How many bytes the sequence a lead byte opens claims: 1 to 6; 0 for a byte
// that cannot open one (a continuation byte, 0xFE, 0xFF). Five- and six-byte
// sequences are still read to their end so they count as one fault.
constexpr int utf8_sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  if ((lead & 0xFC) == 0xF8) return 5;
  if ((lead & 0xFE) == 0xFC) return 6;
  return 0;
}
// The value bits a lead byte of a sequence of that length carries.
constexpr std::uint32_t utf8_lead_bits(unsigned char lead, int length) {
  return length <= 1 ? lead : lead & (0x7Fu >> length);
}
// Whether a complete sequence of that length holds a character: in the range
// of its length (no overlong forms), at most U+10FFFF, not U+FFFE or U+FFFF.
// Surrogate values in three-byte form are accepted.
constexpr bool utf8_value_is_valid(std::uint32_t value, int length) {
  constexpr std::uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
  constexpr std::uint32_t highest[] = {0, 0x7F, 0x7FF, 0xFFFF, 0x10FFFF};
  if (length < 1 || length > 4) return false;
  return value >= lowest[length] && value <= highest[length] && value != 0xFFFE && value != 0xFFFF;
}

// Decodes any sequence from the front of bytes, the out-of-line part of
// utf8_decode.
Utf8Result utf8_decode_sequence(std::string_view bytes);

// Decodes one sequence from the front of bytes. A byte that does not
// continue the sequence is not consumed, so it starts the next one. Empty
// bytes give {0, 0, false}. Well-formed two- and three-byte sequences, the
// characters of nearly all text outside ASCII, are decoded inline.
inline Utf8Result utf8_decode(std::string_view bytes) {
  if (bytes.size() >= 2) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    if ((second & 0xC0) == 0x80) {
      // 0xC2..0xDF: never overlong, always a character.
      if (lead >= 0xC2 && lead <= 0xDF)
        return {static_cast<std::uint32_t>((lead & 0x1F) << 6 | (second & 0x3F)), 2, true};
      if ((lead & 0xF0) == 0xE0 && bytes.size() >= 3) {
        const auto third = static_cast<unsigned char>(bytes[2]);
        const std::uint32_t value = static_cast<std::uint32_t>((lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F));
        if ((third & 0xC0) == 0x80 && value >= 0x800 && value < 0xFFFE) return {value, 3, true};
      }
    }
  }
  return utf8_decode_sequence(bytes);
}
// Writes the UTF-8 form of c (at most U+10FFFF; any such value, U+FFFE and
// U+FFFF too) to out, which has room for four bytes; returns the bytes
// written.
inline int utf8_write(std::uint32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  int size;
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | c >> 6);
    size = 2;
  } else if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | c >> 12);
    out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    size = 3;
  } else {
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    size = 4;
  }
  out[size - 1] = static_cast<char>(0x80 | (c & 0x3F));
  return size;
}
// Appends the UTF-8 form of c; false (nothing appended) for U+FFFE, U+FFFF
// and values above U+10FFFF.
bool utf8_encode(std::uint32_t c, std::string& out);
// As utf8_encode, but appends U+FFFD in place of a value it cannot encode.
void utf8_encode_in_memory(std::uint32_t c, std::string& out);
// Decodes text the program itself encoded; U+FFFD for an invalid sequence.
inline Utf8Result utf8_decode_in_memory(std::string_view bytes) {
  Utf8Result result = utf8_decode(bytes);
  if (!result.valid) result.value = 0xFFFD;
  return result;
}

constexpr bool is_high_surrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool is_low_surrogate(std::uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr std::uint32_t combine_surrogates(std::uint32_t high, std::uint32_t low) {
  return (high - 0xD800) * 1024 + (low - 0xDC00) + 0x10000;
}
struct SurrogatePair { std::uint32_t high, low; };
constexpr SurrogatePair split_surrogates(std::uint32_t c) {
  return {0xD800 + ((c - 0x10000) >> 10), 0xDC00 + (c & 0x3FF)};
}
// The Unicode character of a Windows-1252 byte 128..159; 0 for the five
// undefined positions; other values unchanged.
std::uint32_t windows_1252_to_unicode(std::uint32_t c);

// The single-byte code pages: the Unicode character of a byte 128..255
// (ISO-8859-15 differs from ISO-8859-1 in eight places); other values
// unchanged.
std::uint32_t latin0_to_unicode(std::uint32_t c);
std::uint32_t mac_roman_to_unicode(std::uint32_t c);
std::uint32_t ibm858_to_unicode(std::uint32_t c);

// ---- Byte sources ----------------------------------------------------------

// Where an InputStream gets its bytes: read in blocks, so the decoder's loop
// makes no call per byte.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Reads up to size bytes into buffer; 0 at the end of the data.
  virtual std::size_t read(unsigned char* buffer, std::size_t size) = 0;
};

// Opens name for reading with the stdio mode ("rb" or "r"); null when it
// cannot be opened or names a folder. Some systems open a folder for
// reading and then deliver no bytes, which would pass for an empty file.
std::FILE* open_input_file(const std::string& name, const char* mode);
// True when both names reach one regular file, through links or not.
// Devices do not count: writing to a terminal loses nothing that was read.
bool is_same_file(std::string_view first, std::string_view second);
// True when standard input reads the regular file the name reaches.
bool is_standard_input(std::string_view name);
#if defined(_WIN32)
// A file name as the C library reads it (the code page of the file
// functions), for the system's wide-character calls.
std::wstring wide_file_name(std::string_view name);
#endif

// Reads an open stdio file; the file stays open (its opener closes it).
// Read errors look like the end of the file, and so does reaching the byte
// limit, when one is given.
class FileSource final : public InputSource {
 public:
  explicit FileSource(std::FILE* file, std::uint64_t limit = std::numeric_limits<std::uint64_t>::max())
      : file_(file), left_(limit) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override;
 private:
  std::FILE* file_;
  std::uint64_t left_;  // bytes the limit still allows
};

// Reads text the caller keeps alive for the source's lifetime.
class MemorySource final : public InputSource {
 public:
  explicit MemorySource(std::string_view text) : text_(text) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override;
 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// ---- Input -----------------------------------------------------------------

// The bytes that end a run for InputStream::append_run: those the predicate
// picks, and always every byte outside printable ASCII (0x20 to 0x7F). A
// table made with outside_ascii also lets a run over UTF-8 input copy the
// sequences the decoder would pass unchanged and unreported (characters no
// check touches), the no-break space among them unless
// outside_ascii_but_no_break_space; everything else goes through next_char.
// (Single-byte encodings keep their high bytes for next_char: they stand
// alone in text, where a run's extra step costs more than it saves.)
class RunStops {
 public:
  enum Outside : std::uint8_t { ascii_only, outside_ascii, outside_ascii_but_no_break_space };
  template <typename Predicate>
  static constexpr RunStops where(Predicate stops, Outside outside = ascii_only) {
    RunStops table;
    for (int c = 0; c < 256; ++c) table.stops_[static_cast<std::size_t>(c)] = c < 0x20 || c >= 0x80 || stops(c);
    table.outside_ = outside;
    return table;
  }
  constexpr bool operator[](unsigned char byte) const { return stops_[byte]; }
  constexpr bool takes_outside_ascii() const { return outside_ != ascii_only; }
  constexpr bool takes_no_break_space() const { return outside_ == outside_ascii; }

 private:
  constexpr RunStops() = default;
  std::array<bool, 256> stops_{};
  Outside outside_ = ascii_only;
};

// Which white space a run takes although its stops mark it.
enum class RunGaps : std::uint8_t {
  none,
  // A single space between two characters the run takes.
  spaced_words,
  // And a single line end (LF, CR LF or CR) between two such characters,
  // appended as a space or as a line feed.
  words_and_lines_as_space,
  words_and_lines,
  // Every line end, appended as a line feed (spaces as the stops say).
  lines,
};

// The widest tab stop: a wider one only makes the output grow (a tab-size
// of two billion would write gigabytes for one tab), so the stream expands
// a larger tab size as this, and the tab-size option cuts a larger value
// given as text to it.
inline constexpr int largest_tab_size = 256;

// What an input stream repaired or found wrong, told to the handler it was
// given, with the place the stream had reached.
enum InputProblemKind : std::uint8_t {
  input_vendor_specific_character,  // a Windows-1252 code 128..159 with no character
  input_invalid_character,          // a code no character of the document may have
  input_invalid_utf8,
  input_invalid_utf16,
  input_encoding_mismatch,          // a byte-order mark shows another encoding
};
struct InputProblem {
  InputProblemKind kind;
  std::uint32_t value = 0;                // the character code
  bool discarded = false;                 // dropped rather than replaced
  Encoding configured = encoding_raw;     // the encoding the stream reads with
  Encoding detected = encoding_raw;       // the encoding a byte-order mark shows
  int line = 0;
  int column = 0;
};
using InputProblemHandler = std::function<void(const InputProblem&)>;

// Decodes the bytes of a source into characters, folding line ends (CR, LF
// and CR LF become one LF), expanding tabs to its tab size, dropping control
// characters, tracking line and column and telling its handler what it
// repairs.
//
// Bytes are read a block at a time into a buffer that also keeps the last
// few bytes of the previous block, so the decoder can give back the bytes it
// has just read (a byte-order mark that is not one, a byte that breaks a
// UTF-8 sequence) wherever the block boundaries fall.
class InputStream {
 public:
  // tab_size of 0 or less keeps a tab as one space; an unset handler hears
  // nothing.
  InputStream(std::unique_ptr<InputSource> source, Encoding encoding, int tab_size,
              InputProblemHandler on_problem = {});
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // The next character, or -1 at the end of the input. Printable ASCII and
  // LF in an encoding that keeps ASCII as it is take the inline path, and so
  // do bytes 0xA0..0xFF in the encodings where they are those characters.
  int next_char() {
    if (position_ < fast_limit_) {
      const unsigned char byte = buffer_[position_];
      if (byte >= 32 && byte < 128) {
        ++position_;
        previous_column_ = column_++;
        return byte;
      }
      if (byte == '\n') {
        ++position_;
        previous_column_ = column_;
        ++line_;
        column_ = 1;
        return byte;
      }
      if (byte >= 0xA0 && high_bytes_as_is_) {
        ++position_;
        previous_column_ = column_++;
        return byte;
      }
    }
    return next_char_slow();
  }
  // Reads on along the inline path for as long as it would return
  // characters the run takes (see RunStops and RunGaps), appending them to
  // out as UTF-8: the same characters, line and column as calling next_char
  // for each and storing what it returns, without the call per character.
  // Only the bytes of the block read in are looked at, so a run ends where
  // the block does, and before any character next_char would check, repair
  // or report. May append nothing; the character that ends the run is left
  // for next_char, and the run never ends in white space it took.
  void append_run(const RunStops& stops, std::string& out, RunGaps gaps = RunGaps::none) {
    // Plain ASCII and single spaces between it, the bulk of any run, are
    // taken here; the rest of the work starts at the first byte that may
    // need it.
    const bool takes_spaces = gaps != RunGaps::none && gaps != RunGaps::lines;
    const std::size_t begin = position_;
    std::size_t end = begin;
    while (end < fast_limit_) {
      const unsigned char byte = buffer_[end];
      if (!stops[byte]) {
        ++end;
        continue;
      }
      if (!takes_spaces || byte != ' ' || end + 1 >= fast_limit_ || stops[buffer_[end + 1]]) break;
      end += 2;
    }
    if (end < fast_limit_ && may_take(stops, gaps, end)) {
      append_run_on(stops, out, gaps, end);
      return;
    }
    if (end == begin) return;
    out.append(reinterpret_cast<const char*>(&buffer_[begin]), end - begin);
    position_ = end;
    column_ += static_cast<std::int64_t>(end - begin);
    previous_column_ = column_ - 1;
  }
  // Reads on over spaces and line feeds along the inline path, with the
  // line and column next_char would leave, and returns how many it read;
  // any other byte, and the end of the block, is left for next_char.
  std::size_t skip_spaces_and_line_feeds() {
    const std::size_t begin = position_;
    for (; position_ < fast_limit_; ++position_) {
      const unsigned char byte = buffer_[position_];
      if (byte == ' ') {
        previous_column_ = column_++;
      } else if (byte == '\n') {
        previous_column_ = column_;
        ++line_;
        column_ = 1;
      } else {
        break;
      }
    }
    return position_ - begin;
  }
  // A run read in place: when the character read last is first, a byte the
  // run takes, and that byte still lies in the block just before the
  // position, and the run after it ends inside the block at a byte `ends`
  // marks that next_char delivers as a character of its own (printable
  // ASCII, a tab, a line end or a form feed, never a byte it may drop),
  // reads the run and returns first and the run as a view of the block,
  // valid until the next read. Otherwise reads nothing and returns an empty
  // view. The run's bytes are printable ASCII, so the line stays and the
  // column moves a byte at a time, as next_char would move it.
  std::string_view take_run_after(int first, const RunStops& run, const RunStops& ends) {
    if (first < 0 || first >= 0x80 || run[static_cast<unsigned char>(first)]) return {};
    if (position_ <= start_ || position_ >= fast_limit_ || buffer_[position_ - 1] != first) return {};
    std::size_t end = position_;
    while (end < fast_limit_ && !run[buffer_[end]]) ++end;
    if (end == fast_limit_) return {};
    const unsigned char stop = buffer_[end];
    const bool delivered = (stop >= 0x20 && stop < 0x80) || stop == '\t' || stop == '\n' || stop == '\r' || stop == '\f';
    if (!delivered || !ends[stop]) return {};
    const std::string_view taken(reinterpret_cast<const char*>(&buffer_[position_ - 1]), end - position_ + 1);
    if (end > position_) {
      column_ += static_cast<std::int64_t>(end - position_);
      previous_column_ = column_ - 1;
      position_ = end;
    }
    return taken;
  }
  // Gives c back to be read again first; -1 is ignored. One push back
  // restores the position exactly; several in a row restore the column of
  // the last read only.
  void push_back(int c) {
    // When the byte before the position is c itself, stepping back over it
    // delivers c and then what would have come next, as the stack would; and
    // the inline path stays open. Whether that byte is where c came from does
    // not matter (a made-up character or one given back before may match it).
    if (fast_ && !source_done_ && position_ > start_ && ((c >= 0x20 && c < 0x80) || c == '\n') &&
        buffer_[position_ - 1] == c) {
      --position_;
      if (c == '\n') --line_;
      column_ = previous_column_;
      return;
    }
    push_back_slow(c);
  }
  // Keeping: while it is on, every character read is kept, and one given
  // back is taken off again, so kept() holds what has been read for good
  // since start_keeping. Markup that the input ends inside uses it to give
  // back the text it swallowed. Reading takes the slow path while it is on.
  void start_keeping();
  void stop_keeping();
  const std::vector<int>& kept() const { return kept_; }
  // Stops keeping and gives back kept()[from, end) to be read again first,
  // with the line and column each of those characters had; the prefix
  // (ASCII on one line, which came just before what was kept) is read
  // before them.
  void give_back_kept(std::size_t from, std::string_view prefix = {});
  // Once the source is used up and only characters given back are left,
  // how many those are; nullopt while the source still has bytes.
  std::optional<std::size_t> characters_left() const {
    if (!source_done_ || position_ < limit_ || pending_char_ >= 0 || pending_spaces_ > 0) return std::nullopt;
    return pushback_.size();
  }
  // Reads a byte-order mark if the input starts with one and returns the
  // encoding it shows (reporting a mismatch with the stream's encoding), or
  // -1 with the bytes left to be read. The caller switches the encoding.
  int detect_bom();
  // The bytes of the block read in that are not decoded yet (loading the
  // first block if none is), for a look at the start of the input before
  // its encoding is settled; valid until the next read.
  std::string_view buffered_bytes();
  // True when nothing is left: no character given back or pending and no
  // byte left in the source.
  bool at_end() { return position_ == limit_ && at_end_of_source(); }

  // Line and column stop at this value, far enough below the largest int
  // that readers may add a few columns to them.
  static constexpr int position_limit = std::numeric_limits<int>::max() / 2;

  Encoding encoding() const { return encoding_; }
  void set_encoding(Encoding encoding);
  int line() const { return clamp_position(line_); }
  int column() const { return clamp_position(column_); }
  void set_column(int column) { column_ = column; }
  // The tab size can change while a configuration text that sets it is read.
  void set_tab_size(int tab_size) { tab_size_ = tab_size; }

 private:
  static constexpr std::size_t block_size = 32 * 1024;
  static constexpr std::size_t kept_bytes = 8;  // how far back bytes can be given back

  // The counters are 64 bits wide, so no input can make them wrap; what
  // readers see is capped.
  static int clamp_position(std::int64_t value) {
    return value < position_limit ? static_cast<int>(value) : position_limit;
  }

  int next_byte() { return position_ < limit_ || refill() ? buffer_[position_++] : -1; }
  void unget_byte() {
    assert(position_ > start_ && "only the last few bytes read can be given back");
    --position_;
  }
  bool refill();
  bool at_end_of_source();
  int next_char_slow();
  void push_back_slow(int c);
  void append_run_on(const RunStops& stops, std::string& out, RunGaps gaps, std::size_t end);
  // Whether the byte at `at` that stops plain ASCII may still be taken
  // (before the byte after it is looked at): a UTF-8 lead byte, a line end
  // before a character a run takes, a space before a UTF-8 lead byte.
  bool may_take(const RunStops& stops, RunGaps gaps, std::size_t at) const {
    const unsigned char byte = buffer_[at];
    const auto word_or_high_after = [&] {
      return at + 1 < fast_limit_ && (!stops[buffer_[at + 1]] || buffer_[at + 1] >= 0x80);
    };
    if (byte >= 0x80) return stops.takes_outside_ascii() && encoding_ == encoding_utf8;
    if (byte == '\n') return gaps == RunGaps::lines || (gaps >= RunGaps::words_and_lines_as_space && word_or_high_after());
    if (byte == '\r') return gaps >= RunGaps::words_and_lines_as_space;
    return byte == ' ' && gaps != RunGaps::none && gaps != RunGaps::lines && at + 1 < fast_limit_ &&
           buffer_[at + 1] >= 0x80 && stops.takes_outside_ascii() && encoding_ == encoding_utf8;
  }
  std::size_t taken_length(const RunStops& stops, std::size_t at) const;
  std::size_t line_end_length(std::size_t at) const;
  int next_utf16_ascii();
  int read_char();
  int decode_next();
  int decode_iso2022(int byte);
  int decode_utf8(int lead);
  int combine_utf16(int high);
  int map_c1_control(int c);
  void report_error(InputProblemKind kind, std::uint32_t value, bool discarded);
  void report_mismatch(Encoding detected);
  void update_fast_path();
  void set_fast(bool fast) {
    fast_ = fast && !keeping_;
    fast_limit_ = fast_ ? limit_ : 0;
  }

  InputProblemHandler on_problem_;
  int tab_size_;
  std::unique_ptr<InputSource> source_;
  // buffer_[start_, position_) are the bytes read last, in order, and can be
  // given back; buffer_[position_, limit_) are still to be read.
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t start_ = kept_bytes;
  std::size_t position_ = kept_bytes;
  std::size_t limit_ = kept_bytes;
  bool source_done_ = false;
  std::vector<int> pushback_;  // characters given back by the reader
  bool keeping_ = false;
  std::vector<int> kept_;      // what was read while keeping
  std::int64_t kept_line_ = 1; // the position of kept_[0]
  std::int64_t kept_column_ = 1;
  int pending_char_ = -1;      // a decoded character looked at but not yet delivered
  Encoding encoding_;
  bool keeps_ascii_;           // the encoding's bytes 0x20..0x7F and LF are those characters
  bool high_bytes_as_is_ = false;  // and so are its bytes 0xA0..0xFF (raw, ascii, latin1, win1252)
  bool is_utf16_ = false;
  Iso2022State iso2022_state_{};
  int pending_spaces_ = 0;     // spaces still to deliver for a tab
  std::int64_t previous_column_ = 1;
  std::int64_t line_ = 1;
  std::int64_t column_ = 1;
  bool fast_ = false;          // nothing pending and ASCII bytes are their characters
  std::size_t fast_limit_ = 0; // limit_ when fast_, else 0: the inline path's one test
};

// ---- Output ----------------------------------------------------------------

// Where an OutputStream puts its bytes.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void write(const unsigned char* bytes, std::size_t size) = 0;
};

// Writes to an open stdio file, which the sink does not close. Write errors
// are not detected. The standard error stream's sink is one that also marks
// when it is writing.
class FileSink : public OutputSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  void write(const unsigned char* bytes, std::size_t size) override;
  std::FILE* file() const { return file_; }
 private:
  std::FILE* file_;
};

// Collects the bytes in memory (tests, and text built before it is written).
class StringSink final : public OutputSink {
 public:
  void write(const unsigned char* bytes, std::size_t size) override;
  const std::string& bytes() const { return bytes_; }
 private:
  std::string bytes_;
};

// The line ends an output stream writes; also the values of the newline
// option.
enum NewlineStyle : std::uint8_t { newline_lf, newline_crlf, newline_cr };

// Encodes characters into one output encoding with one newline style.
//
// Bytes collect in a buffer inside the stream and go to the sink when it is
// full, after every newline (unless the stream writes in blocks) and on
// flush() and destruction. Flushing at each newline keeps every complete
// line in order with text other code writes to the same stdio file (the
// driver prints to standard error and to the error file directly), and lets
// a reader of the sink see whole lines at once.
class OutputStream {
 public:
  OutputStream(std::unique_ptr<OutputSink> sink, Encoding encoding, int newline_style);
  ~OutputStream();
  OutputStream(OutputStream&& other) noexcept;
  OutputStream& operator=(OutputStream&& other) noexcept;

  void put_char(std::uint32_t c) {
    if (c < 0x80 && c != '\n' && used_ < ascii_limit_) {
      buffer_[used_++] = static_cast<unsigned char>(c);
      return;
    }
    put_char_slow(c);
  }
  // Writes each character of the UTF-8 text as put_char would, a sequence
  // that is not UTF-8 as U+FFFD. Runs that the encoding keeps as they are
  // (ASCII other than newline; in UTF-8 every well-formed character it
  // writes) are copied into the buffer at once.
  void put_utf8(std::string_view text);
  // The same for text known to hold nothing but ASCII (a line the printer
  // built of ASCII alone): in an encoding that keeps ASCII only the line
  // ends need looking for, and the rest is copied as it stands.
  void put_ascii(std::string_view text);
  // And for ASCII text without a newline: copied at once where the
  // encoding keeps ASCII.
  void put_ascii_line(std::string_view text);
  // Writes count blanks.
  void put_blanks(std::size_t count);
  // U+FEFF in the Unicode encodings; nothing in the others.
  void put_bom();
  // Hands the buffered bytes to the sink.
  void flush();
  // With blocks on, a newline no longer flushes: the sink gets the bytes
  // only as the buffer fills and on flush(), so whoever writes to the same
  // file by other means must flush the stream first.
  void set_blocks(bool blocks) { flush_at_newline_ = !blocks; }
  // The bytes written since the last flush.
  std::span<const unsigned char> buffered() const { return {buffer_.get(), used_}; }

  Encoding encoding() const { return encoding_; }
  int newline_style() const { return newline_style_; }
  // The sink, with every byte written so far delivered to it.
  OutputSink& sink() {
    flush();
    return *sink_;
  }

 private:
  static constexpr std::size_t buffer_size = 64 * 1024;

  void put_char_slow(std::uint32_t c);
  // The bytes into the buffer as they are, flushing as it fills.
  void copy_bytes(std::string_view bytes);
  std::size_t copyable_run(const unsigned char* bytes, std::size_t size) const;
  void encode(std::uint32_t c);
  void encode_utf8(std::uint32_t c);
  void encode_iso2022(std::uint32_t c);
  void encode_utf16(std::uint32_t c);
  void put_unit(std::uint32_t unit);
  void put_byte(std::uint32_t byte) {
    if (used_ == buffer_size) flush();
    buffer_[used_++] = static_cast<unsigned char>(byte);
  }

  std::unique_ptr<OutputSink> sink_;
  Encoding encoding_;
  int newline_style_;
  Iso2022State iso2022_state_{};
  // buffer_size when characters below 0x80 are their own byte, else 0: the
  // inline path of put_char makes one test for both.
  std::size_t ascii_limit_;
  bool keeps_utf8_;            // the encoding is UTF-8: put_utf8 copies its characters
  bool flush_at_newline_ = true;
  std::size_t used_ = 0;
  std::unique_ptr<unsigned char[]> buffer_;
};

// Whether an OutputStream in the encoding writes c as that character: ascii
// holds 0-127, latin1 0-255, the four single-byte code pages what their
// tables hold; the Unicode encodings and the raw and legacy multi-byte
// encodings (whose characters are codes already) hold everything.
bool encoding_can_represent(Encoding encoding, std::uint32_t c);

// Whether the open stdio file is a terminal.
bool is_terminal(std::FILE* file);

// The process-wide stream over standard error: ascii, the platform newline.
// Its lines reach the stdio stream as each ends, so they interleave correctly
// with anything else printed to standard error, until a program asks for
// blocks.
OutputStream& standard_error_stream();
// Has the standard error stream write in blocks when standard error is not
// a terminal (a terminal still gets each line as it ends): one system call
// per block, not per message. The program that asks must call
// flush_standard_error before anything else reaches standard error or
// standard output and before it ends by any path but a return from main.
void buffer_standard_error_in_blocks();
// Hands what the standard error stream holds to standard error.
void flush_standard_error();
// For a signal handler that ends the process: writes the complete lines the
// stream holds straight to standard error's descriptor, as line-by-line
// writing would already have done; nothing while the stream is handing a
// block over (those bytes are being written already). Safe in a handler.
void write_standard_error_lines_at_signal();

}  // namespace ordane
