// The option table and store: lookups, iteration, reset, the consistency
// rules, snapshot and restore, and the char-encoding derivation.
#include "config_fixture.h"

namespace ordane::testing_config {
namespace {

using OptionStoreTest = ConfigTest;

// Raising each name to upper case first means a hit can come only from a lookup that ignores case.
// Addresses are compared, not names, so both lookups must return the table's own row: two rows
// with the same name, or an id out of step with its row, would fail here.
TEST(OptionTableTest, LookupByNameIgnoresCaseAndMatchesTheRow) {
  for (const OptionSpec& option : option_specs()) {
    std::string upper(option.name);
    // The inner cast keeps a byte above 0x7F from reaching to_upper as a negative number where
    // char is signed.
    for (char& c : upper) c = static_cast<char>(to_upper(static_cast<unsigned char>(c)));
    EXPECT_EQ(option_by_name(upper), &option) << option.name;
    EXPECT_EQ(option_by_id(option.id), &option) << option.name;
  }
}

// A name must match whole, so the trailing blank in "wrap " is enough for a miss. The ids tried
// lie just outside the two ends of the table. A null row counts as internal, so the result of a
// failed lookup can go straight to option_is_internal.
TEST(OptionTableTest, LookupMisses) {
  EXPECT_EQ(option_by_name("wrap "), nullptr);
  EXPECT_EQ(option_by_name(""), nullptr);
  EXPECT_EQ(option_by_id(option_count), nullptr);
  EXPECT_EQ(option_by_id(-1), nullptr);
  EXPECT_TRUE(option_is_internal(nullptr));
}

TEST(OptionTableTest, OnlyTheTwoInternalRowsLackAParser) {
  std::string internal;
  for (const OptionSpec& option : option_specs())
    if (option_is_internal(&option)) internal += std::string(option.name) + " ";
  // The string is built in table order with a blank after each name, so this pins which rows are
  // internal and also their order. A new row that counts as internal has to be added here.
  EXPECT_EQ(internal, "unknown! doctype-mode ");
}

// The cursor is the next id to visit. option_next returns that row and moves the cursor on, and
// after the last row it sets the cursor to 0, which ends the loop. The result is dereferenced
// unchecked, so a nonzero cursor from option_first or option_next must name a row.
TEST_F(OptionStoreTest, IterationVisitsIdsOneTo85) {
  std::vector<std::string_view> names;
  for (int cursor = option_first(doc()); cursor;) names.push_back(option_next(doc(), cursor)->name);
  ASSERT_EQ(names.size(), 85u);
  EXPECT_EQ(names.front(), "indent-spaces");
  EXPECT_EQ(names.back(), "drop-empty-elements");
  EXPECT_EQ(listed_options().size(), 85u);
  EXPECT_EQ(listed_options().front().name, "indent-spaces");
  // The end mark 0, the table size and a negative number are all refused the same way: a null row
  // and a cursor put back to 0. A loop that begins with a bad cursor therefore stops instead of
  // running on.
  for (int bad : {0, option_count, -3}) {
    int cursor = bad;
    EXPECT_EQ(option_next(doc(), cursor), nullptr) << bad;
    EXPECT_EQ(cursor, 0) << bad;
  }
}

// Pick lists use the same cursor rule as the option table, with 0 as the end, but yield an
// optional text in place of a row pointer. The order LF, CRLF, CR matters because an option stores
// its pick as a number.
TEST(OptionTableTest, PickListIteration) {
  const OptionSpec& newline = *option_by_id(option_newline);
  std::string names;
  for (int cursor = pick_list_first(newline); cursor;) names += std::string(*pick_list_next(newline, cursor)) + " ";
  EXPECT_EQ(names, "LF CRLF CR ");
  const OptionSpec& wrap = *option_by_id(option_wrap);
  // An option without a pick list starts at 0, so a loop like the one above would not run its body
  // for it.
  EXPECT_EQ(pick_list_first(wrap), 0);
  int cursor = 1;
  EXPECT_EQ(pick_list_next(wrap, cursor), std::nullopt);
  EXPECT_EQ(cursor, 0);
  // A cursor that finds no pick gives nullopt and goes back to 0, as it does for the option
  // without a list.
  cursor = 16;
  EXPECT_EQ(pick_list_next(*option_by_id(option_char_encoding), cursor), std::nullopt);
  EXPECT_EQ(cursor, 0);
}

// The stored number selects the text from the option's pick list, so newline_crlf reads back as
// "CRLF". Numbers above or below the list, here 4 and -1, give nullopt rather than a read outside
// it, and so does wrap, which has no list. doctype-mode is not set here and shows its default.
TEST_F(OptionStoreTest, PickText) {
  option_set_int(doc(), option_newline, newline_crlf);
  EXPECT_EQ(option_pick_text(doc(), option_newline), "CRLF");
  option_set_int(doc(), option_accessibility_check, 4);
  EXPECT_EQ(option_pick_text(doc(), option_accessibility_check), std::nullopt);
  option_set_int(doc(), option_accessibility_check, -1);
  EXPECT_EQ(option_pick_text(doc(), option_accessibility_check), std::nullopt);
  EXPECT_EQ(option_pick_text(doc(), option_wrap), std::nullopt);
  EXPECT_EQ(option_pick_text(doc(), option_doctype_mode), "auto");
}

// The setters and option_reset report a bad id by returning false, and id 0 cannot be reset
// either. option_get_int has no such signal: it answers 0 for an id outside the table, so a 0 from
// it does not prove that the option exists.
TEST_F(OptionStoreTest, SetAndResetStayInsideTheTable) {
  EXPECT_FALSE(option_set_int(doc(), option_count, 1));
  EXPECT_FALSE(option_set_text(doc(), -1, "x"));
  EXPECT_FALSE(option_reset(doc(), 0));
  EXPECT_FALSE(option_reset(doc(), option_count));
  EXPECT_EQ(option_get_int(doc(), static_cast<OptionId>(200)), 0);
  option_set_int(doc(), option_wrap, 5);
  option_set_text(doc(), option_alt_text, "x");
  EXPECT_TRUE(option_reset(doc(), option_wrap));
  EXPECT_TRUE(option_reset(doc(), option_alt_text));
  // These are the defaults a reset returns to: 68 for wrap, and no text at all, rather than an
  // empty text, for alt-text.
  EXPECT_EQ(number(option_wrap), 68);
  EXPECT_EQ(text(option_alt_text), std::nullopt);
}

// The caller's string is changed after the call, so the store must hold its own copy and not a
// view of the argument. Storing nullopt takes the text away again.
TEST_F(OptionStoreTest, TextIsCopiedOnStore) {
  std::string caller = "first";
  option_set_text(doc(), option_alt_text, caller);
  caller = "changed";
  EXPECT_EQ(text(option_alt_text), "first");
  option_set_text(doc(), option_alt_text, std::nullopt);
  EXPECT_EQ(text(option_alt_text), std::nullopt);
}

// The tag list has two effects, its text and the tags declared from it, and a full reset must undo
// both. With the text alone removed, x and y would stay declared with no option to account for
// them.
TEST_F(OptionStoreTest, ResetAllRestoresDefaultsAndRemovesDeclaredTags) {
  ASSERT_TRUE(document_set_option_text(doc(), option_new_inline_tags, "x y"));
  option_set_int(doc(), option_show_errors, 1);
  options_reset_all(doc());
  EXPECT_EQ(number(option_show_errors), 6);
  EXPECT_EQ(text(option_new_inline_tags), std::nullopt);
  EXPECT_EQ(declared_tags(), "");
}

// The rules rewrite options that depend on others. With indent at no, indent-spaces becomes 0, and
// a wrap of 0 becomes 2147483647, the largest signed 32-bit number. The values are changed in
// place, so what was set before is no longer readable afterwards.
TEST_F(OptionStoreTest, DefaultsAfterTheRules) {
  options_apply_rules(doc());
  EXPECT_EQ(number(option_indent_spaces), 0) << "indent is no";
  EXPECT_EQ(number(option_wrap), 68);
  EXPECT_EQ(number(option_output_xml), value_no);
  option_set_int(doc(), option_wrap, 0);
  options_apply_rules(doc());
  EXPECT_EQ(number(option_wrap), 2147483647);
}

// The counterpart of the zeroing above: with indent at auto, the default of 2 spaces survives the
// rules.
TEST_F(OptionStoreTest, IndentKeepsItsSpaces) {
  option_set_int(doc(), option_indent, value_auto);
  options_apply_rules(doc());
  EXPECT_EQ(number(option_indent_spaces), 2);
}

// When the two settings conflict, XML input wins: XHTML output is switched off and XML output
// switched on. The explicit choices for quote-ampersand and hide-endtags are overruled as well, so
// the rules do more than fill in values left unset.
TEST_F(OptionStoreTest, XmlInputOverridesXhtmlOutput) {
  option_set_int(doc(), option_input_xml, value_yes);
  option_set_int(doc(), option_output_xhtml, value_yes);
  option_set_int(doc(), option_hide_endtags, value_yes);
  option_set_int(doc(), option_quote_ampersand, value_no);
  options_apply_rules(doc());
  EXPECT_EQ(number(option_output_xhtml), value_no);
  EXPECT_EQ(number(option_output_xml), value_yes);
  EXPECT_EQ(number(option_assume_xml_procins), value_yes);
  EXPECT_EQ(number(option_quote_ampersand), value_yes);
  EXPECT_EQ(number(option_hide_endtags), value_no);
}

TEST_F(OptionStoreTest, XhtmlOutputRules) {
  option_set_int(doc(), option_output_xhtml, value_yes);
  option_set_int(doc(), option_uppercase_tags, value_yes);
  option_set_int(doc(), option_uppercase_attributes, value_yes);
  option_set_int(doc(), option_output_encoding, encoding_latin1);
  options_apply_rules(doc());
  EXPECT_EQ(number(option_output_xml), value_yes);
  EXPECT_EQ(number(option_uppercase_tags), value_no);
  EXPECT_EQ(number(option_uppercase_attributes), value_no);
  EXPECT_EQ(number(option_add_xml_decl), value_yes) << "latin1 needs the declaration";

  // SetUp puts a new document in place of the old one, so each part starts from the defaults. The
  // old document is destroyed, and a reference kept from an earlier doc() call would dangle.
  SetUp();
  option_set_int(doc(), option_output_xhtml, value_yes);
  option_set_int(doc(), option_output_encoding, encoding_utf16);
  // An explicit no does not hold for UTF-16 output: the rules turn the byte order mark on, and no
  // XML declaration is added.
  option_set_int(doc(), option_output_bom, value_no);
  options_apply_rules(doc());
  EXPECT_EQ(number(option_output_bom), value_yes);
  EXPECT_EQ(number(option_add_xml_decl), value_no);

  SetUp();
  // Plain XML output without XHTML. UTF-8 calls for neither a declaration nor a byte order mark,
  // so output-bom is left at auto.
  option_set_int(doc(), option_output_xml, value_yes);
  option_set_int(doc(), option_output_encoding, encoding_utf8);
  options_apply_rules(doc());
  EXPECT_EQ(number(option_add_xml_decl), value_no);
  EXPECT_EQ(number(option_output_bom), value_auto);
}

TEST_F(OptionStoreTest, EncloseAndWordRules) {
  option_set_int(doc(), option_enclose_block_text, value_yes);
  option_set_int(doc(), option_word_2000, value_yes);
  // The rules run twice on purpose, since word-2000 declares the tag o:p as a side effect and a
  // repeat must not add it again. In the expected text the name is "o:p" and the kind is "inline".
  options_apply_rules(doc());
  options_apply_rules(doc());
  EXPECT_EQ(number(option_enclose_text), value_yes);
  EXPECT_EQ(declared_tags(), "o:p:inline") << "declared once however often the rules run";
}

// The snapshot covers numbers and texts, including options left at their defaults: output-file had
// no text when it was taken, so restoring removes "x.html" instead of keeping it.
TEST_F(OptionStoreTest, RestoreUndoesChangesMadeAfterTheSnapshot) {
  option_set_int(doc(), option_wrap, 50);
  option_set_text(doc(), option_alt_text, "before");
  options_take_snapshot(doc());
  option_set_int(doc(), option_wrap, 90);
  option_set_int(doc(), option_output_xhtml, value_yes);
  option_set_text(doc(), option_alt_text, "after");
  option_set_text(doc(), option_output_file, "x.html");
  options_restore_snapshot(doc());
  EXPECT_EQ(number(option_wrap), 50);
  EXPECT_EQ(number(option_output_xhtml), value_no);
  EXPECT_EQ(text(option_alt_text), "before");
  EXPECT_EQ(text(option_output_file), std::nullopt);
}

// With no snapshot taken, a restore must not fall back to the defaults, which would lose wrap 55
// and the declared tag t.
TEST_F(OptionStoreTest, RestoreWithoutASnapshotChangesNothing) {
  ASSERT_TRUE(document_set_option_text(doc(), option_new_inline_tags, "t"));
  option_set_int(doc(), option_wrap, 55);
  options_restore_snapshot(doc());
  EXPECT_EQ(number(option_wrap), 55);
  EXPECT_EQ(number(option_show_errors), 6);
  EXPECT_EQ(declared_tags(), "t:inline");
}

// Once restored, a snapshot is used up: changes made afterwards (options
// given between two documents) survive a second restore.
TEST_F(OptionStoreTest, SnapshotIsRestoredOnce) {
  option_set_int(doc(), option_wrap, 50);
  options_take_snapshot(doc());
  option_set_int(doc(), option_wrap, 60);
  options_restore_snapshot(doc());
  option_set_int(doc(), option_wrap, 70);
  // The first restore took wrap from 60 back to 50 and used up the snapshot. This one finds none
  // and leaves 70, where a snapshot still in force would give 50.
  options_restore_snapshot(doc());
  EXPECT_EQ(number(option_wrap), 70);
}

// The saved wrap is the one the rules produced. The 0 set here comes back as 2147483647, not as 0
// and not as the later 10.
TEST_F(OptionStoreTest, SnapshotAppliesTheRulesFirst) {
  option_set_int(doc(), option_wrap, 0);
  options_take_snapshot(doc());
  option_set_int(doc(), option_wrap, 10);
  options_restore_snapshot(doc());
  EXPECT_EQ(number(option_wrap), 2147483647);
}

// After the snapshot, "baz" replaces foo and bar, and an empty tag is added. Restoring must bring
// back the list texts and the tags together, and declaring them again must not print a message.
// The text returns in its stored form, joined with ", ", while declared_tags sorts by name, hence
// bar before foo.
TEST_F(OptionStoreTest, DeclaredTagsSurviveARestore) {
  ASSERT_TRUE(document_set_option_text(doc(), option_new_inline_tags, "foo bar"));
  ASSERT_TRUE(document_set_option_text(doc(), option_new_pre_tags, "code2"));
  options_take_snapshot(doc());
  ASSERT_TRUE(document_set_option_text(doc(), option_new_inline_tags, "baz"));
  ASSERT_TRUE(document_set_option_text(doc(), option_new_empty_tags, "e"));
  options_restore_snapshot(doc());
  EXPECT_EQ(text(option_new_inline_tags), "foo, bar");
  EXPECT_EQ(text(option_new_empty_tags), std::nullopt);
  EXPECT_EQ(declared_tags(), "bar:inline foo:inline code2:pre");
  EXPECT_EQ(messages(), "");
  // A second round gives the same tags, not doubled ones.
  options_take_snapshot(doc());
  options_restore_snapshot(doc());
  EXPECT_EQ(declared_tags(), "bar:inline foo:inline code2:pre");
}

// Every declared tag in declaration order, with the model and content of
// its row.
std::string declared_rows(const Document& doc) {
  std::string rows;
  std::size_t cursor = 0;
  while (const auto name = next_declared_tag(doc, declared_all, cursor)) {
    // The row is used unchecked, so each name the walk yields must also be found by name. Unlike
    // declared_tags, the rows are not sorted, so two tables with the same tags in a different
    // order compare unequal.
    const TagSpec* row = find_declared_tag(doc, *name);
    rows += std::string(*name) + '/' + std::to_string(row->model) + '/' + std::to_string(row->content) + ' ';
  }
  return rows;
}

// A restore either keeps the declared tags or declares the lists afresh; a
// kept table must be the one declaring them afresh gives, whatever order
// and kinds the lists were first given in.
struct ListsCase {
  // A vector rather than a map, because the order counts and one option may be given twice. It
  // must not be empty, as the test reads the first entry for its trace text.
  std::vector<std::pair<OptionId, std::string>> given;  // in the order given
  bool word_2000;
  bool kept;  // whether the restore left the table as it was
};

// The table is kept when the lists came in the order a fresh declaration uses (inline, block,
// empty, pre), even if a name such as kx is in two lists. It is rebuilt when block came before
// inline, when a second block list replaced one that shared ka with the inline list, when
// word-2000 added o:p, which is in no list, when a name has bytes outside ASCII, and in the last
// case, with div and a list of separators alone.
const ListsCase lists_cases[] = {
  {{{option_new_inline_tags, "ka kb"}, {option_new_blocklevel_tags, "kc"}, {option_new_pre_tags, "kd"}}, false, true},
  {{{option_new_inline_tags, "kx"}, {option_new_blocklevel_tags, "kx ky"}, {option_new_pre_tags, "ky"}}, false, true},
  {{{option_new_blocklevel_tags, "kc"}, {option_new_inline_tags, "ka kc"}}, false, false},
  {{{option_new_inline_tags, "ka"}, {option_new_blocklevel_tags, "ka"}, {option_new_blocklevel_tags, "kb"}}, false, false},
  {{{option_new_inline_tags, "ka"}}, true, false},
  {{{option_new_inline_tags, "ka \xC3\xA9t\xC3\xA9"}}, false, false},
  {{{option_new_blocklevel_tags, "div, kc"}, {option_new_empty_tags, ",,"}}, false, false},
};

TEST_F(OptionStoreTest, RestoreKeepsOnlyTheDeclaredTagsListsWouldGiveAgain) {
  for (const ListsCase& each : lists_cases) {
    SCOPED_TRACE(each.given.front().second + " ... (" + std::to_string(each.given.size()) + " lists)");
    SetUp();
    // The results are not checked because the last case gives ",,", a list without names, which
    // the parser refuses.
    for (const auto& [id, list] : each.given) document_set_option_text(doc(), id, list);
    option_set_int(doc(), option_word_2000, each.word_2000 ? value_yes : value_no);
    options_take_snapshot(doc());
    // Read after the snapshot, since taking it runs the rules and these may declare o:p. An equal
    // count after the restore then means that the restore itself left the table alone.
    const std::uint64_t changes = doc().tags.changes;
    options_restore_snapshot(doc());
    EXPECT_EQ(doc().tags.changes == changes, each.kept);

    // What declaring the restored lists afresh gives, in a new document.
    const std::unique_ptr<Document> fresh = document_create();
    // The order of the ids is part of the expected result, because declared_rows keeps declaration
    // order. Absent and empty texts are skipped, as an empty list would be refused.
    for (OptionId id : {option_new_inline_tags, option_new_blocklevel_tags, option_new_empty_tags, option_new_pre_tags})
      if (const auto list = option_get_text(doc(), id); list && !list->empty())
        document_set_option_text(*fresh, id, std::string(*list));
    // The new document is not given word-2000, so in that case equality also means that the
    // restored table holds ka without o:p.
    EXPECT_EQ(declared_rows(doc()), declared_rows(*fresh));
    // Kept or not, a second round keeps the table as it now is.
    const std::string rows = declared_rows(doc());
    options_take_snapshot(doc());
    options_restore_snapshot(doc());
    EXPECT_EQ(declared_rows(doc()), rows);
  }
}

// One choice for char-encoding with the input and output encodings it must lead to.
struct DerivationCase {
  Encoding chosen;
  Encoding input;
  Encoding output;
};

// Three patterns: ascii is read as latin1 but written as ascii; latin0, mac, win1252 and ibm858
// are read as themselves and written as ascii; the rest are used unchanged in both directions.
const DerivationCase derivation_cases[] = {
  { encoding_ascii,    encoding_latin1,   encoding_ascii    },
  { encoding_latin0,   encoding_latin0,   encoding_ascii    },
  { encoding_mac,      encoding_mac,      encoding_ascii    },
  { encoding_win1252,  encoding_win1252,  encoding_ascii    },
  { encoding_ibm858,   encoding_ibm858,   encoding_ascii    },
  { encoding_raw,      encoding_raw,      encoding_raw      },
  { encoding_latin1,   encoding_latin1,   encoding_latin1   },
  { encoding_utf8,     encoding_utf8,     encoding_utf8     },
  { encoding_iso2022,  encoding_iso2022,  encoding_iso2022  },
  { encoding_utf16le,  encoding_utf16le,  encoding_utf16le  },
  { encoding_utf16be,  encoding_utf16be,  encoding_utf16be  },
  { encoding_utf16,    encoding_utf16,    encoding_utf16    },
  { encoding_big5,     encoding_big5,     encoding_big5     },
  { encoding_shiftjis, encoding_shiftjis, encoding_shiftjis },
};

// All cases share one document, so each call must overwrite all three options. A value left from
// the previous case would show up as a mismatch.
TEST_F(OptionStoreTest, CharEncodingDerivesInputAndOutput) {
  for (const DerivationCase& c : derivation_cases) {
    derive_encodings(doc(), c.chosen);
    EXPECT_EQ(number(option_char_encoding), c.chosen) << int{c.chosen};
    EXPECT_EQ(number(option_input_encoding), c.input) << int{c.chosen};
    EXPECT_EQ(number(option_output_encoding), c.output) << int{c.chosen};
  }
}

TEST_F(OptionStoreTest, SetCharEncodingByName) {
  // An unknown name returns -22, prints one message and leaves the encodings at their defaults.
  // This part comes before the skip because the name misses whether or not the encoding table is
  // there.
  EXPECT_EQ(document_set_char_encoding(doc(), "ebcdic"), -22);
  EXPECT_EQ(messages(), "Config: missing or malformed argument for option: char-encoding\n");
  EXPECT_EQ(number(option_char_encoding), encoding_ascii);
  EXPECT_EQ(number(option_input_encoding), encoding_latin1);
  if (!has_encoding_table()) GTEST_SKIP() << "the encoding table is not in yet";
  EXPECT_EQ(document_set_char_encoding(doc(), "UTF8"), 0);
  EXPECT_EQ(number(option_input_encoding), encoding_utf8);
  EXPECT_EQ(number(option_output_encoding), encoding_utf8);
  // Going back from UTF8 to ascii must change the input too, and it becomes latin1, not ascii, as
  // in the first derivation case.
  EXPECT_EQ(document_set_char_encoding(doc(), "ascii"), 0);
  EXPECT_EQ(number(option_input_encoding), encoding_latin1);
  EXPECT_EQ(number(option_output_encoding), encoding_ascii);
  EXPECT_EQ(option_encoding_name(doc(), option_input_encoding), "latin1");
}

}  // namespace
}  // namespace ordane::testing_config
