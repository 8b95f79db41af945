// Each value parser, fed through document_set_option_text.
#include "config/parsers.h"

#include <climits>

#include "config_fixture.h"
#include "document/platform.h"

namespace ordane::testing_config {
namespace {

// Adds one helper to the fixture, which turns numbers and texts alike into a string, so that a
// single table of cases can hold the expected result for any type of option.
class ValueParserTest : public ConfigTest {
 protected:
  // The stored value as the cases write it: the number of an integer or
  // boolean option, the text of a string option ("(absent)" when unset);
  // doctype also shows doctype-mode.
  std::string stored(OptionId id) {
    // The row is dereferenced unchecked, so the id must be one from the option table.
    const OptionSpec& option = *option_by_id(id);
    // Options that store a pick are printed as their number too, so newline set to "CRLF" reads
    // "1".
    if (option.type != type_string) return std::to_string(number(id));
    std::string value = text(id).value_or("(absent)");
    // The doctype parser writes two options, and both are shown: "loose" gives "(absent) / mode
    // 3", and a quoted identifier gives its text with mode 4.
    if (id == option_doctype) value += " / mode " + std::to_string(number(option_doctype_mode));
    return value;
  }
};

// One value text with the expected return value and the state it must leave behind.
struct ValueCase {
  const char* name;
  OptionId id;
  std::string text;
  // Also decides the expected message: none for an accepted value, the malformed-argument line for
  // a refused one.
  bool accepted;
  // For a refused value this is the option's default, because each case runs on a new document.
  // That is why the refused wrap cases all expect 68.
  std::string stored;
};

// The whole output of one refused wrap value, line end included, since the tests compare the
// complete message text.
const std::string rejected_wrap = "Config: missing or malformed argument for option: wrap\n";

// Plain integers wrap round: 4294967370 is 2^32 + 74 and stores 74, and 2147483648 is 2^31 and
// becomes INT32_MIN. Names are cut at 1022 characters and strings at 8190, without a message. A
// string may be empty while a name may not. A tag list runs on to the next line only if that line
// is indented, and an empty line between does not end it, so "a\n\n c" gives "a, c" but "a\nb"
// gives just "a".
const ValueCase value_cases[] = {
  // int
  { "digits",                          option_wrap,                "72",         true,  "72"                        },
  { "blanks before the digits",        option_wrap,                " \t 72",     true,  "72"                        },
  { "digits end at the first other",   option_wrap,                "72abc",      true,  "72"                        },
  { "no digit first",                  option_wrap,                "abc",        false, "68"                        },
  { "sign is not a digit",             option_wrap,                "-5",         false, "68"                        },
  { "empty int",                       option_wrap,                "",           false, "68"                        },
  { "int wraps at 2^32",               option_wrap,                "4294967370", true,  "74"                        },
  { "int wraps into the sign bit",     option_wrap,                "2147483648", true,  std::to_string(INT32_MIN)   },
  { "leading zeros",                   option_indent_spaces,       "0004",       true,  "4"                         },
  // bool and autobool: only the first character counts
  { "bool yes",                        option_quiet,               "yes",        true,  "1"                         },
  { "bool t",                          option_quiet,               "t",          true,  "1"                         },
  { "bool Y upper",                    option_quiet,               "Y",          true,  "1"                         },
  { "bool 1",                          option_quiet,               "1",          true,  "1"                         },
  { "bool nope",                       option_markup,              "nope",       true,  "0"                         },
  { "bool False",                      option_markup,              "False",      true,  "0"                         },
  { "bool 0",                          option_markup,              "0",          true,  "0"                         },
  { "bool maybe",                      option_markup,              "maybe",      false, "1"                         },
  { "bool auto is no bool",            option_markup,              "auto",       false, "1"                         },
  { "bool empty",                      option_markup,              "",           false, "1"                         },
  { "autobool auto",                   option_indent,              "auto",       true,  "2"                         },
  { "autobool A",                      option_indent,              "A",          true,  "2"                         },
  { "autobool yes",                    option_indent,              "yes",        true,  "1"                         },
  { "autobool maybe",                  option_indent,              "maybe",      false, "0"                         },
  // name: one word
  { "name word",                       option_language,            "en",         true,  "en"                        },
  { "name stops at white space",       option_language,            "  en fr",    true,  "en"                        },
  { "name empty",                      option_language,            "   ",        false, "(absent)"                  },
  { "name keeps 1022 characters",      option_slide_style,         std::string(1100, 'x'), true, std::string(1022, 'x') },
  // string: rest of the line
  { "string quoted",                   option_alt_text,            "\"a  b\" more words", true, "a  b"             },
  { "string single quoted",            option_alt_text,            "'say \"hi\"' x", true, "say \"hi\""             },
  { "string unquoted keeps inner and trailing white", option_alt_text, "  x  y  ", true, "x  y  "              },
  { "string ends at the line end",     option_alt_text,            "one\ntwo",   true,  "one"                       },
  { "string without closing quote",    option_alt_text,            "\"open to the end", true, "open to the end"    },
  { "string empty is set",             option_alt_text,            "",           true,  ""                          },
  { "string quoted leading white dropped", option_output_file,     "\"  out.html\"", true, "out.html"             },
  { "string keeps 8190 characters",    option_alt_text,            std::string(9000, 'y'), true, std::string(8190, 'y') },
  // newline
  { "newline CRLF",                    option_newline,             "CRLF",       true,  "1"                         },
  { "newline lf",                      option_newline,             "lf",         true,  "0"                         },
  { "newline Cr",                      option_newline,             "Cr",         true,  "2"                         },
  { "newline dos",                     option_newline,             "dos",        false, std::to_string(platform_newline) },
  { "newline prefix only",             option_newline,             "crl",        false, std::to_string(platform_newline) },
  // repeated-attributes
  { "keep-first",                      option_repeated_attributes, "keep-first", true,  "0"                         },
  { "KEEP-LAST",                       option_repeated_attributes, "KEEP-LAST",  true,  "1"                         },
  { "keep alone",                      option_repeated_attributes, "keep",       false, "1"                         },
  // doctype
  { "doctype quoted identifier",       option_doctype,             "\"-//W3C//DTD HTML 4.01//EN\"", true, "-//W3C//DTD HTML 4.01//EN / mode 4" },
  { "doctype loose",                   option_doctype,             "loose",      true,  "(absent) / mode 3"         },
  { "doctype transitional",            option_doctype,             "transitional", true, "(absent) / mode 3"        },
  { "doctype Strict",                  option_doctype,             "Strict",     true,  "(absent) / mode 2"         },
  { "doctype omit",                    option_doctype,             "omit",       true,  "(absent) / mode 0"         },
  { "doctype auto",                    option_doctype,             "auto",       true,  "(absent) / mode 1"         },
  { "doctype user is no keyword",      option_doctype,             "user",       false, "(absent) / mode 1"         },
  { "doctype empty",                   option_doctype,             "",           false, "(absent) / mode 1"         },
  // css-prefix
  { "css letter",                      option_css_prefix,          "c",          true,  "c-"                        },
  { "css digit after letter",          option_css_prefix,          "x9",         true,  "x9-"                       },
  { "css digit first",                 option_css_prefix,          "9x",         false, "(absent)"                  },
  { "css hyphen first",                option_css_prefix,          "-x",         false, "(absent)"                  },
  { "css word only",                   option_css_prefix,          "ab cd",      true,  "ab-"                       },
  { "css empty",                       option_css_prefix,          "",           false, "(absent)"                  },
  // tag lists
  { "tags joined",                     option_new_inline_tags,     "foo, bar\tbaz", true, "foo, bar, baz"          },
  { "tags only separators",            option_new_inline_tags,     " , ,",       false, "(absent)"                  },
  { "tags stop at a line not indented", option_new_inline_tags,    "a\nb",       true,  "a"                         },
  { "tags continue on an indented line", option_new_inline_tags,   "a\n  b",     true,  "a, b"                      },
  { "tags continue over an empty line", option_new_inline_tags,    "a\n\n c",    true,  "a, c"                      },
  { "tags continue after CRLF",        option_new_inline_tags,     "a\r\n\tb",   true,  "a, b"                      },
};

TEST_F(ValueParserTest, EachParserAcceptsRejectsAndStores) {
  for (const ValueCase& c : value_cases) {
    // A new document for each case, since the expected values assume defaults and messages()
    // returns all the text written to the document so far.
    SetUp();
    const OptionSpec& option = *option_by_id(c.id);
    EXPECT_EQ(document_set_option_text(doc(), c.id, c.text), c.accepted) << c.name;
    EXPECT_EQ(stored(c.id), c.stored) << c.name;
    // The message uses the name from the option's row. Accepted values must print nothing, and
    // that includes the long texts that are cut to fit.
    const std::string expected =
        c.accepted ? "" : "Config: missing or malformed argument for option: " + std::string(option.name) + "\n";
    EXPECT_EQ(messages(), expected) << c.name;
    // config_stream must be null again after refused values as well as accepted ones, so a
    // parser's early return may not skip the clearing.
    EXPECT_EQ(doc().options.config_stream, nullptr) << c.name << ": the reader is cleared afterwards";
  }
}

// indent-spaces and tab-size are cut to their largest value, and say so:
// any larger value only makes the output grow (two billion blanks a level),
// and no digit string may wrap round to a small one.
TEST_F(ValueParserTest, RangedIntegersAreCutToTheirLargestValue) {
  // The flag separates a value of exactly 256, which is stored in silence, from a larger one,
  // which is stored as 256 with a message.
  struct RangeCase {
    OptionId id;
    std::string text;
    std::int32_t stored;
    bool cut;
  };
  // 256 is still allowed and 257 is the first value to be cut. In 32 bits 4294967296 would wrap to
  // 0 and 4294967295 to -1, and the twenty nines do not fit in 64 bits either, so the limit has to
  // be applied while the digits are read, not to the finished number.
  const RangeCase cases[] = {
    { option_indent_spaces, "256",                  256, false },
    { option_indent_spaces, "257",                  256, true  },
    { option_indent_spaces, "2147483647",           256, true  },
    { option_indent_spaces, "4294967296",           256, true  },
    { option_indent_spaces, "99999999999999999999", 256, true  },
    { option_tab_size,      "0",                    0,   false },
    { option_tab_size,      "4294967295",           256, true  },
  };
  for (const RangeCase& c : cases) {
    SetUp();
    // A value that is cut still counts as accepted, so the caller learns of the change from the
    // message and not from the result.
    EXPECT_TRUE(document_set_option_text(doc(), c.id, c.text)) << c.text;
    EXPECT_EQ(number(c.id), c.stored) << c.text;
    const std::string name(option_by_id(c.id)->name);
    // The message repeats the digits as they were given, even those too long for any integer type,
    // so it cannot be built from the parsed number.
    EXPECT_EQ(messages(), c.cut ? "Config: value " + c.text + " of option " + name + " is too large, using 256\n" : "")
        << c.text;
  }
}

// A parser must not touch the store before it has accepted the value. Wrap stays 40, the prefix
// stays "k-", and doctype keeps both its text and mode 4. Tag lists behave differently: a refused
// list has already cleared its option.
TEST_F(ValueParserTest, RejectedValueKeepsThePreviousValue) {
  ASSERT_TRUE(document_set_option_text(doc(), option_wrap, "40"));
  EXPECT_FALSE(document_set_option_text(doc(), option_wrap, "forty"));
  EXPECT_EQ(number(option_wrap), 40);
  ASSERT_TRUE(document_set_option_text(doc(), option_css_prefix, "k"));
  EXPECT_FALSE(document_set_option_text(doc(), option_css_prefix, "9"));
  EXPECT_EQ(text(option_css_prefix), "k-");
  ASSERT_TRUE(document_set_option_text(doc(), option_doctype, "'-//X//Y'"));
  EXPECT_FALSE(document_set_option_text(doc(), option_doctype, "nonsense"));
  EXPECT_EQ(stored(option_doctype), "-//X//Y / mode 4");
}

// A keyword changes the mode and leaves the old identifier in place. A doctype text that is
// present therefore does not mean that mode 4 is in force; the mode has to be read as well.
TEST_F(ValueParserTest, DoctypeKeywordLeavesTheIdentifierText) {
  ASSERT_TRUE(document_set_option_text(doc(), option_doctype, "\"-//A//B\""));
  ASSERT_TRUE(document_set_option_text(doc(), option_doctype, "strict"));
  EXPECT_EQ(stored(option_doctype), "-//A//B / mode 2");
}

// An absent value is refused with the same message as a malformed one and is counted as a
// configuration error. It is not the same as an empty text, which alt-text accepts and stores.
TEST_F(ValueParserTest, AbsentTextIsReported) {
  EXPECT_FALSE(document_set_option_text(doc(), option_wrap, std::nullopt));
  EXPECT_EQ(messages(), rejected_wrap);
  EXPECT_EQ(doc().config_error_count, 1u);
}

// Internal options are refused by id and by name, and are reported as unknown rather than as
// malformed. By id the message shows the name from the table; by name it repeats the caller's
// spelling, hence "Doctype-Mode" in the last line.
TEST_F(ValueParserTest, InternalOptionsAreNotSetFromText) {
  EXPECT_FALSE(document_set_option_text(doc(), option_doctype_mode, "2"));
  EXPECT_FALSE(document_set_option_from_text(doc(), "unknown!", "1"));
  EXPECT_FALSE(document_set_option_from_text(doc(), "Doctype-Mode", "2"));
  EXPECT_EQ(number(option_doctype_mode), doctype_auto);
  EXPECT_EQ(messages(),
            "Config: unknown option: doctype-mode\n"
            "Config: unknown option: unknown!\n"
            "Config: unknown option: Doctype-Mode\n");
}

// Two failures are told apart: a known option with a bad value gives the malformed-argument
// message, and a name missing from the table gives the unknown-option message.
TEST_F(ValueParserTest, OptionFromTextFindsTheNameIgnoringCase) {
  EXPECT_TRUE(document_set_option_from_text(doc(), "WRAP", "50"));
  EXPECT_EQ(number(option_wrap), 50);
  EXPECT_FALSE(document_set_option_from_text(doc(), "wrap", "x"));
  EXPECT_FALSE(document_set_option_from_text(doc(), "help", "x"));
  EXPECT_EQ(messages(), rejected_wrap + "Config: unknown option: help\n");
}

// The handler is asked about names the table does not know. When it returns true the call succeeds
// and prints nothing; when it returns false the usual unknown-option message follows and the call
// fails.
TEST_F(ValueParserTest, UnknownOptionHandlerDecides) {
  std::string seen;
  // The lambda holds a reference to seen, which lives on this test's stack, so the handler may not
  // be called after the test body ends.
  doc().unknown_option_handler = [&](Document&, std::string_view name, std::string_view value) {
    seen += std::string(name) + "=" + std::string(value) + ";";
    return name == "mine";
  };
  EXPECT_TRUE(document_set_option_from_text(doc(), "mine", "v 1"));
  EXPECT_FALSE(document_set_option_from_text(doc(), "theirs", "v2"));
  // An absent value reaches the handler as an empty view, so the handler cannot tell it from a
  // value that was given as empty text.
  EXPECT_FALSE(document_set_option_from_text(doc(), "mine2", std::nullopt));
  EXPECT_EQ(seen, "mine=v 1;theirs=v2;mine2=;");
  EXPECT_EQ(messages(), "Config: unknown option: theirs\nConfig: unknown option: mine2\n");
}

// Each tag-list option governs one kind of tag. Setting the inline list leaves the empty tag e1
// alone throughout, even when the new inline list is refused.
TEST_F(ValueParserTest, TagListDeclaresItsKindOnly) {
  ASSERT_TRUE(document_set_option_text(doc(), option_new_empty_tags, "e1"));
  ASSERT_TRUE(document_set_option_text(doc(), option_new_inline_tags, "i1 i2"));
  EXPECT_EQ(declared_tags(), "i1:inline i2:inline e1:empty");
  // A new list replaces the tags of its own kind only.
  ASSERT_TRUE(document_set_option_text(doc(), option_new_inline_tags, "i3"));
  EXPECT_EQ(declared_tags(), "i3:inline e1:empty");
  EXPECT_EQ(text(option_new_inline_tags), "i3");
  // A failing list has already cleared its kind and its text.
  EXPECT_FALSE(document_set_option_text(doc(), option_new_inline_tags, ","));
  EXPECT_EQ(declared_tags(), "e1:empty");
  EXPECT_EQ(text(option_new_inline_tags), std::nullopt);
}

// The value passed in is a view of the option's own stored text, and setting a list clears that
// text. The parser must therefore not depend on the view once the clearing starts, or it would
// read freed or changed memory. The stored form "p1, p2" must also parse back to the same two
// tags.
TEST_F(ValueParserTest, TagListAcceptsItsOwnText) {
  ASSERT_TRUE(document_set_option_text(doc(), option_new_pre_tags, "p1  p2"));
  const std::optional<std::string_view> own = option_get_text(doc(), option_new_pre_tags);
  ASSERT_TRUE(document_set_option_text(doc(), option_new_pre_tags, own));
  // Read again from the store, because the view in own may no longer be valid after the call.
  EXPECT_EQ(text(option_new_pre_tags), "p1, p2");
  EXPECT_EQ(declared_tags(), "p1:pre p2:pre");
}

// Value text is carried as raw bytes and not decoded on the way in. The sample mixes a UTF-8 pair
// with single bytes above 0x7F, so converting it from any one encoding would be likely to alter it
// or raise a warning.
TEST_F(ValueParserTest, ValueTextKeepsEveryByte) {
  // U+0101 is C4 81, and 0x81 has no Windows-1252 character.
  const std::string bytes = "out-\xC4\x81-\x93\x9D-\xE9.html";
  ASSERT_TRUE(document_set_option_text(doc(), option_output_file, bytes));
  EXPECT_EQ(text(option_output_file), bytes);
  // The byte 0x81 makes the tag name non-ASCII, and a restore declares such lists again from their
  // text. The byte thus goes through the parser a second time and must come out the same.
  ASSERT_TRUE(document_set_option_text(doc(), option_new_inline_tags, "t\x81"));
  options_take_snapshot(doc());
  options_restore_snapshot(doc());
  EXPECT_EQ(text(option_new_inline_tags), "t\x81");
  EXPECT_EQ(messages(), "");
  // A byte with no character in the assumed encoding must not count as a warning either, and the
  // empty message text alone would not show that.
  EXPECT_EQ(doc().warning_count, 0u);
}

// Calls the list parser directly, with a row that is not one of the tag lists. It must refuse the
// row as an unknown option and declare nothing, although the text "a" would be a valid list.
TEST_F(ValueParserTest, TagListParserOnAnotherOptionIsUnknown) {
  const OptionSpec& wrap = *option_by_id(option_wrap);
  // document_set_option_text normally prepares the input, so a direct call to a parser has to do
  // it here: a stream over the text, and a ConfigReading that ties it to the document. Declared in
  // this order, the reading is destroyed before the stream it refers to.
  InputStream stream(doc(), std::make_unique<MemorySource>("a"), encoding_ascii);
  ConfigReading reading(doc(), stream);
  EXPECT_FALSE(option_parse_tag_list(doc(), wrap));
  EXPECT_EQ(messages(), "Config: unknown option: wrap\n");
  EXPECT_EQ(declared_tags(), "");
}

TEST_F(ValueParserTest, EncodingNamesAreLoweredAndLookedUp) {
  // Without the encoding table even valid names would be refused, so the whole test is skipped.
  if (!has_encoding_table()) GTEST_SKIP() << "the encoding table is not in yet";
  // Setting output-encoding changes that option alone, and the input stays at its default, latin1.
  // Setting char-encoding below changes all three: mac is read as mac and written as ascii.
  EXPECT_TRUE(document_set_option_text(doc(), option_output_encoding, "UTF8"));
  EXPECT_EQ(number(option_output_encoding), encoding_utf8);
  EXPECT_EQ(number(option_input_encoding), encoding_latin1) << "only char-encoding derives the others";
  // The leading blank is skipped before the name is looked up.
  EXPECT_TRUE(document_set_option_text(doc(), option_char_encoding, " mac"));
  EXPECT_EQ(number(option_char_encoding), encoding_mac);
  EXPECT_EQ(number(option_input_encoding), encoding_mac);
  EXPECT_EQ(number(option_output_encoding), encoding_ascii);
  // An unknown name leaves mac in place, and the message names input-encoding, the option that was
  // set, not char-encoding.
  EXPECT_FALSE(document_set_option_text(doc(), option_input_encoding, "klingon"));
  EXPECT_EQ(number(option_input_encoding), encoding_mac);
  EXPECT_EQ(messages(), "Config: missing or malformed argument for option: input-encoding\n");
}

// A candidate prefix, without the hyphen that the option adds when it stores one, and whether it
// may be used.
struct CssCase {
  const char* word;
  bool valid;
};

// The doubled backslashes are single ones in the word. In "\\1234x5" the escape takes 1234, x
// closes it, and 5 is then an ordinary digit after a letter. In "\\12345" no letter comes between,
// so the fifth digit is refused. Outside an escape a word may not begin with a digit or a hyphen,
// and an underscore or a dot is refused wherever it stands.
const CssCase css_cases[] = {
  { "a",          true  },
  { "a-b",        true  },
  { "-a",         false },
  { "1a",         false },
  { "a1",         true  },
  { "_a",         false },
  { "a_b",        false },
  { "a.b",        false },
  { "\\31",       true  },  // an escaped digit may come first
  { "\\1234",     true  },  // four digits after a backslash
  { "\\12345",    false },  // the fifth fails
  { "\\1234x5",   true  },  // a letter closes the escape, a later digit is plain
  { "\\_",        true  },  // any character passes right after a backslash
  { "\\_1",       true  },
  { "\\__",       false },  // the escape covers one character only
  { "\xE9t\xE9",  true  },  // bytes from 0xA1 pass
  { "\xA0",       false },
  { "",           true  },
};

// Tests the check by itself, without the option's parser. The check passes an empty word while the
// option refuses an empty value, so the parser has to test for emptiness separately.
TEST(CssPrefixTest, ValidPrefixes) {
  for (const CssCase& c : css_cases) EXPECT_EQ(is_valid_css_prefix(c.word), c.valid) << c.word;
}

}  // namespace
}  // namespace ordane::testing_config
