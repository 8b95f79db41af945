// Configuration files: the line grammar, continuation lines, the result
// value, the unknown-option handler and home folder expansion.
#include <cstdlib>

#include "config_fixture.h"

namespace ordane::testing_config {
namespace {

// Sets an environment variable for one scope (absent: unset).
class ScopedEnvironment {
 public:
  // The old value is copied into a string before the variable changes, because the pointer getenv
  // returns may not survive a later change to the environment.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  // An old value that was empty is restored as empty, while no old value removes the variable
  // again. Nested scopes on one name unwind correctly because destructors run in reverse order.
  ~ScopedEnvironment() { set(old_ ? old_->c_str() : nullptr); }

 private:
  void set(const char* value) {
#if defined(_WIN32)
    // An empty value removes the variable here, so on Windows a null and an empty string have the
    // same effect.
    _putenv_s(name_, value ? value : "");
#else
    if (value)
      ::setenv(name_, value, 1);
    else
      ::unsetenv(name_);
#endif
  }

  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  // The value is needed only while the constructor runs.
  const char* name_;
  std::optional<std::string> old_;
};

class ConfigFileTest : public ConfigTest {
 protected:
  // Each call within a test uses the same file name but keeps the same document, so options set by
  // an earlier load stay in force unless SetUp runs again.
  int load(const std::string& content) { return document_load_config(doc(), write_file("ordane.conf", content)); }
};

TEST_F(ConfigFileTest, ReadsOptionsAndComments) {
  // The tab-size line behind the slash must have no effect, which is why 8 is expected below. The
  // indent-spaces line behind the hash proves less by value, since the later 4 would override the
  // 9 anyway.
  EXPECT_EQ(load("wrap: 72\nindent: auto\n# indent-spaces: 9\n/ tab-size: 3\nindent-spaces: 4\n"), 0);
  EXPECT_EQ(number(option_wrap), 72);
  EXPECT_EQ(number(option_indent), value_auto);
  EXPECT_EQ(number(option_indent_spaces), 4);
  EXPECT_EQ(number(option_tab_size), 8);
  EXPECT_EQ(messages(), "");
  // The reader must be detached from the document once loading ends.
  EXPECT_EQ(doc().options.config_stream, nullptr);
}

TEST_F(ConfigFileTest, CharEncodingDerivesTheOthers) {
  if (!has_encoding_table()) GTEST_SKIP() << "the encoding table is not in yet";
  EXPECT_EQ(load("wrap: 72\nindent: auto\n# a comment\nchar-encoding: utf8\n"), 0);
  EXPECT_EQ(number(option_char_encoding), encoding_utf8);
  EXPECT_EQ(number(option_input_encoding), encoding_utf8);
  EXPECT_EQ(number(option_output_encoding), encoding_utf8);
}

// One load per row: the expected return value, one option to look up afterwards with its expected
// number, and the exact message text, empty when nothing may be reported.
struct FileCase {
  const char* name;
  const char* content;
  int result;
  OptionId id;
  std::int32_t value;
  const char* messages;
};

// A wrap of 68 is the value before any file is read, as the empty file row shows, so rows
// expecting 68 check that their wrap line had no effect. Result 1 goes with a reported message,
// yet later lines still count: "indent: maybe" is reported and wrap still becomes 36.
const FileCase file_cases[] = {
  { "name ignores case",                 "Wrap: 40\n",              0, option_wrap,          40, "" },
  { "line without colon is ignored",     "wrap 40\n",               0, option_wrap,          68, "" },
  { "space before the colon is kept",    "wrap : 72\n",             1, option_wrap,          68, "Config: unknown option: wrap \n" },
  { "leading blanks of the first line",  "  \twrap: 30\n",          0, option_wrap,          30, "" },
  { "indented later line is skipped",    "tab-size: 4\n  wrap: 30\n", 0, option_wrap,        68, "" },
  { "blank lines are skipped",           "\n\n\nwrap: 31\n\n",      0, option_wrap,          31, "" },
  { "last line without newline",         "quiet: no\nwrap: 32",     0, option_wrap,          32, "" },
  { "text after the value is ignored",   "wrap: 33 columns\n",      0, option_wrap,          33, "" },
  { "CR line ends",                      "tab-size: 4\rwrap: 34\r", 0, option_wrap,          34, "" },
  { "CRLF line ends",                    "tab-size: 4\r\nwrap: 35\r\n", 0, option_wrap,      35, "" },
  { "reading goes on after a bad value", "indent: maybe\nwrap: 36\n", 1, option_wrap,        36,
    "Config: missing or malformed argument for option: indent\n" },
  { "reading goes on after an unknown",  "colour: red\nwrap: 37\n", 1, option_wrap,          37, "Config: unknown option: colour\n" },
  { "internal options are unknown",      "doctype-mode: 2\n",       1, option_doctype_mode,  doctype_auto,
    "Config: unknown option: doctype-mode\n" },
  { "indent nope means no",              "indent: nope\n",          0, option_indent,        value_no, "" },
  { "integer with trailing letters",     "indent: yes\nindent-spaces: 4x\n", 0, option_indent_spaces, 4, "" },
  { "rules run after the file",          "wrap: 0\n",               0, option_wrap,          2147483647, "" },
  { "empty name",                        ": 5\n",                   1, option_wrap,          68, "Config: unknown option: \n" },
  { "empty file",                        "",                        0, option_wrap,          68, "" },
  { "tag list stops before the next option", "new-inline-tags: a\nwrap: 38\n", 0, option_wrap, 38, "" },
  { "tag list continues, then an option", "new-inline-tags: a,\n  b\nwrap: 39\n", 0, option_wrap, 39, "" },
  { "tag list at the end of the file",   "wrap: 41\nnew-inline-tags: a", 0, option_wrap,     41, "" },
  { "tag list before a comment",         "new-inline-tags: a\n# wrap: 1\nwrap: 42\n", 0, option_wrap, 42, "" },
  { "tag list with CRLF continuation",   "new-inline-tags: a\r\n b\r\nwrap: 43\r\n", 0, option_wrap, 43, "" },
};

TEST_F(ConfigFileTest, LineGrammar) {
  for (const FileCase& c : file_cases) {
    // Called by hand so that each row starts afresh. The first row sets wrap to 40 and the second
    // expects 68, which would fail if the value carried over.
    SetUp();
    EXPECT_EQ(load(c.content), c.result) << c.name;
    EXPECT_EQ(number(c.id), c.value) << c.name;
    EXPECT_EQ(messages(), c.messages) << c.name;
  }
}

TEST_F(ConfigFileTest, TagListReadsContinuationLines) {
  // The indented line belongs to the tag list, and its line break turns into a separator, giving
  // "foo, bar, baz". After an integer option such a line is skipped instead.
  EXPECT_EQ(load("new-blocklevel-tags: foo, bar\n  baz\nnew-empty-tags: e\n"), 0);
  EXPECT_EQ(text(option_new_blocklevel_tags), "foo, bar, baz");
  EXPECT_EQ(text(option_new_empty_tags), "e");
  EXPECT_EQ(declared_tags(), "bar:block baz:block foo:block e:empty");
}

TEST_F(ConfigFileTest, StringAndDoctypeValues) {
  // A quoted value ends at its closing quote, so " and more" is dropped while both inner blanks
  // stay. The unquoted file name keeps its trailing blanks.
  EXPECT_EQ(load("alt-text: \"a  b\" and more\n"
                 "doctype: \"-//W3C//DTD HTML 4.01//EN\"\n"
                 "css-prefix: x9\n"
                 "output-file: out.html   \n"),
            0);
  EXPECT_EQ(text(option_alt_text), "a  b");
  EXPECT_EQ(text(option_doctype), "-//W3C//DTD HTML 4.01//EN");
  EXPECT_EQ(number(option_doctype_mode), doctype_user);
  EXPECT_EQ(text(option_css_prefix), "x9-");
  EXPECT_EQ(text(option_output_file), "out.html   ");
  // This second load works on the same document: the refused prefix 9x accounts for the result 1
  // and leaves the earlier "x9-" in place.
  EXPECT_EQ(load("doctype: loose\ncss-prefix: 9x\n"), 1);
  EXPECT_EQ(number(option_doctype_mode), doctype_loose);
  EXPECT_EQ(text(option_css_prefix), "x9-");
}

TEST_F(ConfigFileTest, ValuesKeepTheBytesOfTheFile) {
  // UTF-8 for a euro sign (its middle byte is 0x82) and an e acute, then
  // the Windows-1252 quotes 0x93 and 0x94: the decoder reads each byte as a
  // character, and the value gets the same bytes back.
  EXPECT_GE(load("alt-text: \xE2\x82\xAC caf\xC3\xA9 \x93q\x94\nlanguage: \xE9t\xE9\n"), 0);
  EXPECT_EQ(text(option_alt_text), "\xE2\x82\xAC caf\xC3\xA9 \x93q\x94");
  EXPECT_EQ(text(option_language), "\xE9t\xE9");
}

TEST_F(ConfigFileTest, NamesLongerThanTheLimitAreIgnored) {
  // A name of 63 characters is still read whole and reported as unknown. One more character and
  // the line is dropped without a message, so only one of the two appears.
  const std::string longest(63, 'n');
  EXPECT_EQ(load(longest + ": 1\n" + longest + "x: 1\nwrap: 44\n"), 1);
  EXPECT_EQ(messages(), "Config: unknown option: " + longest + "\n") << "the 64-character name reaches no colon";
  EXPECT_EQ(number(option_wrap), 44);
}

TEST_F(ConfigFileTest, UnknownOptionHandlerGetsTheRestOfTheLine) {
  std::string seen;
  // Returning true accepts the option silently; returning false lets it be reported as unknown.
  // Internal options such as doctype-mode arrive here too, while known ones such as wrap do not.
  doc().unknown_option_handler = [&](Document&, std::string_view name, std::string_view value) {
    seen += std::string(name) + "=[" + std::string(value) + "]";
    return name != "refused";
  };
  EXPECT_EQ(load("mine:   'x  y' z\nrefused: 1\ndoctype-mode: 3\nwrap: 45\n"), 1);
  EXPECT_EQ(seen, "mine=[x  y]refused=[1]doctype-mode=[3]");
  EXPECT_EQ(messages(), "Config: unknown option: refused\n");
  EXPECT_EQ(number(option_doctype_mode), doctype_auto);
  EXPECT_EQ(number(option_wrap), 45);
}

TEST_F(ConfigFileTest, MissingFileIsReported) {
  const std::string path = (folder() / "absent.conf").string();
  EXPECT_EQ(document_load_config(doc(), path), -1);
  EXPECT_EQ(messages(), "Config: Can't open \"" + path + "\"\n\n");
  // Configuration errors have their own counter and must not raise the document's error count.
  EXPECT_EQ(doc().config_error_count, 1u);
  EXPECT_EQ(doc().error_count, 0u);
}

TEST_F(ConfigFileTest, ResultCountsOnlyThisFile) {
  EXPECT_EQ(load("wrap: x\n"), 1);
  EXPECT_EQ(load("wrap: 46\n"), 0) << "earlier configuration messages do not count";
}

TEST_F(ConfigFileTest, TildeNamesTheHomeFolder) {
  write_file("home.conf", "wrap: 47\n");
  const ScopedEnvironment home("HOME", folder().string().c_str());
  EXPECT_EQ(document_load_config(doc(), "~/home.conf"), 0);
  EXPECT_EQ(number(option_wrap), 47);
  EXPECT_EQ(document_load_config(doc(), "~/none.conf"), -1);
  EXPECT_EQ(messages(), "Config: Can't open \"" + (folder() / "none.conf").string() + "\"\n\n")
      << "the message names the expanded path";
}

TEST(ExpandHomeTest, OnlyALeadingTildeSlashExpands) {
  {
    const ScopedEnvironment home("HOME", "/h");
    EXPECT_EQ(expand_home("~/x/y"), "/h/x/y");
    EXPECT_EQ(expand_home("~/"), "/h/");
    EXPECT_EQ(expand_home("~x"), "~x");
    EXPECT_EQ(expand_home("a/~/x"), "a/~/x");
    EXPECT_EQ(expand_home(""), "");
  }
  // The inner block has ended, so HOME is already restored before it is removed here. Without it
  // the path comes back unchanged.
  const ScopedEnvironment no_home("HOME", nullptr);
  EXPECT_EQ(expand_home("~/x"), "~/x");
}

// A configuration file is read no further than its first megabyte, so a
// file without end (a device, a pipe that keeps writing) cannot hold the
// program forever; a file cut there says so, naming the file.
TEST_F(ConfigFileTest, ReadsNoFurtherThanTheFirstMegabyte) {
  // The nine bytes of "wrap: 50" with its newline plus this padding exceed a megabyte, so the
  // tab-size line lies wholly beyond the limit.
  const std::string padding(1024 * 1024, '\0');
  EXPECT_EQ(load("wrap: 50\n" + padding + "\ntab-size: 3\n"), 1);
  EXPECT_EQ(number(option_wrap), 50);
  EXPECT_EQ(number(option_tab_size), 8) << "the line past the first megabyte is not read";
  const std::string path = (folder() / "ordane.conf").string();
  EXPECT_EQ(messages(), "Config: Config file \"" + path + "\" is read to its first megabyte only\n");
  // Nine bytes plus 1048576 - 9 blanks make exactly 1048576, the largest file read without a
  // message.
  EXPECT_EQ(load("wrap: 51\n" + std::string(1024 * 1024 - 9, ' ')), 0) << "exactly a megabyte is whole";
#if !defined(_WIN32)
  // Opened first only to find out whether the device exists; the load must then return with the
  // cut-off message, hence 1.
  if (std::FILE* zero = std::fopen("/dev/zero", "r")) {
    std::fclose(zero);
    EXPECT_EQ(document_load_config(doc(), "/dev/zero"), 1);
  }
#endif
}

}  // namespace
}  // namespace ordane::testing_config

namespace ordane::testing_config {
namespace {

// Random lines built from the characters the grammar cares about: whatever
// the text, every parser and the file reader finish and clear the reader.
TEST_F(ConfigFileTest, ArbitraryTextIsReadToTheEnd) {
  static constexpr std::string_view pieces[] = {
      ":", "#", "/", " ", "\t", "\n", "\r", "\r\n", ",", "\"", "'", "\\", "0", "9", "y", "a", "x-", "\xE9", "\x93",
      "wrap", "new-inline-tags", "doctype", "css-prefix", "alt-text", "char-encoding", "newline", "indent"};
  // A fixed seed makes every run build the same texts, so a failure can be repeated.
  std::uint32_t seed = 12345;
  // Unsigned arithmetic wraps by definition. The shift discards the low bits, which repeat quickly
  // in a generator of this kind, and leaves 0 to 65535.
  const auto next_random = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 150; ++round) {
    std::string content;
    // Between 0 and 39 pieces, so an empty file can occur as well.
    const std::uint32_t length = next_random() % 40;
    for (std::uint32_t i = 0; i < length; ++i) content += pieces[next_random() % std::size(pieces)];
    const int result = load(content);
    EXPECT_TRUE(result == 0 || result == 1) << content;
    // The same text also goes straight to the parser of each listed option, line breaks included.
    // The outcome is not checked, only that the call returns and leaves no reader behind. Options
    // are not reset between rounds, so later rounds start from whatever earlier ones set.
    for (const OptionSpec& option : listed_options()) document_set_option_text(doc(), option.id, content);
    EXPECT_EQ(doc().options.config_stream, nullptr);
  }
}

}  // namespace
}  // namespace ordane::testing_config
