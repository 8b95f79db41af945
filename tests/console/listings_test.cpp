/*
 * Tests the text and XML listings of options that the program prints, the table of option
 * documentation behind them, and the splitting of text into columns. Some tests compare a listing
 * with literal text. Others pull the rows of a column table out of it with table_rows, or pass XML
 * to XmlChecker, a recursive-descent checker whose error text is empty on success. The
 * ListingsTest fixture supplies the document whose option values and declared tags the listings
 * read, so a test changes that document first and produces the listing afterwards. The expected
 * option counts, column positions and literals are tied to the option tables and must change with
 * them.
 */
#include "console/listings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "config/config.h"
#include "document/document.h"
#include "base/platform.h"
#include "vocabulary/vocabulary.h"

namespace ordane {
namespace {

// ---- A small XML well-formedness checker --------------------------------------
// Enough XML for the listings: one optional declaration, then one element
// with nested elements, text, the five predefined entities and character
// references. Returns an empty text when the document is well-formed, else
// what is wrong and where.

class XmlChecker {
 public:
  // Keeps a view and copies nothing, so the text must outlive the checker. A temporary string is
  // enough when check() is called in the same full expression, as the tests do.
  explicit XmlChecker(std::string_view text) : text_(text) {}

  // Good for one call per checker, because neither pos_ nor error_ is reset. The order follows the
  // grammar: optional declaration, white space, one root element, white space, end of text.
  std::string check() {
    if (text_.starts_with("<?xml")) {
      const std::size_t end = text_.find("?>");
      if (end == std::string_view::npos) return fail("unterminated XML declaration");
      // Skips the declaration without looking inside it; whatever stands before the first "?>" is
      // accepted.
      pos_ = end + 2;
    }
    skip_white();
    if (!element()) return error_;
    skip_white();
    // Without this test a second root would pass. For "<a></a><b></b>" the root element ends at
    // byte 7, the text is longer, and the answer is "content after the root element at byte 7".
    if (pos_ != text_.size()) return fail("content after the root element");
    return {};
  }

 private:
  // Records the first failure and ignores later ones, so the message names the place where parsing
  // stopped even if callers further out fail as well. It returns the text for check(); the bool
  // methods discard it with the comma operator and yield false, as in "return fail(...), false".
  std::string fail(const std::string& why) {
    if (error_.empty()) error_ = why + " at byte " + std::to_string(pos_);
    return error_;
  }
  bool at_end() const { return pos_ >= text_.size(); }
  void skip_white() {
    while (!at_end() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  // The cast to unsigned char is needed because the character classification functions are
  // undefined for negative values other than EOF, which a plain char above 127 can have.
  static bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
  }
  // Reads a name at pos_ and moves past it. An empty result means that no name starts here, and
  // pos_ is then unchanged. The first character must be an ASCII letter (in the C locale) or "_";
  // digits, "-", ":" and "." are accepted only after it.
  std::string name() {
    const std::size_t start = pos_;
    if (at_end() || !(std::isalpha(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) return {};
    while (!at_end() && is_name_char(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }
  // Expects pos_ to be on the "&" and leaves it just after the ";". The search for ";" runs
  // through the rest of the text, so a bare ampersand fails in one of two ways: no ";" is found,
  // as in "<a>x & y</a>", or the stretch up to a later ";" is no known name.
  bool reference() {
    const std::size_t end = text_.find(';', pos_);
    if (end == std::string_view::npos) return fail("unterminated reference"), false;
    const std::string_view body = text_.substr(pos_ + 1, end - pos_ - 1);
    static constexpr std::string_view predefined[] = {"lt", "gt", "amp", "quot", "apos"};
    bool valid = std::find(std::begin(predefined), std::end(predefined), body) != std::end(predefined);
    // Accepts decimal character references only: "#65" passes, while "#x41" fails on the "x". The
    // size test keeps a lone "#" out, since all_of over an empty range would be true.
    if (body.size() > 1 && body[0] == '#')
      valid = std::all_of(body.begin() + 1, body.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!valid) return fail("unknown reference &" + std::string(body) + ";"), false;
    pos_ = end + 1;
    return true;
  }
  // Advances to the stop character without consuming it, checking references on the way. The end
  // of the text also counts as success, so callers must test at_end() to tell a found stop from a
  // text that ran out.
  bool text_until(char stop) {
    while (!at_end() && text_[pos_] != stop) {
      if (text_[pos_] == '&') {
        if (!reference()) return false;
        // reference() has already moved past the ";", so the step at the end of the loop must be
        // skipped or one character would go unchecked.
        continue;
      }
      // A ">" is refused both in content and in attribute values, which is stricter than XML
      // itself. A "<" is refused only inside a value; in content it is the stop character and ends
      // the loop above.
      if (text_[pos_] == '>' || (stop != '<' && text_[pos_] == '<')) return fail("bare markup character"), false;
      ++pos_;
    }
    return true;
  }
  // Reads name="value" pairs up to the end of the tag and stops on the ">" or "/", which element()
  // consumes. A tag without attributes returns true on the first pass.
  bool attributes() {
    for (;;) {
      skip_white();
      if (at_end()) return fail("unterminated tag"), false;
      if (text_[pos_] == '>' || text_[pos_] == '/') return true;
      if (name().empty()) return fail("bad attribute name"), false;
      if (at_end() || text_[pos_] != '=') return fail("attribute without value"), false;
      ++pos_;
      if (at_end() || (text_[pos_] != '"' && text_[pos_] != '\'')) return fail("unquoted attribute value"), false;
      // Remembers which quote opened the value, so the other kind may appear inside it: a='"' is
      // accepted.
      const char quote = text_[pos_++];
      if (!text_until(quote)) return false;
      if (at_end()) return fail("unterminated attribute value"), false;
      ++pos_;
    }
  }
  // Parses one element from its "<" to just after its end tag or "/>", calling itself for each
  // child. Recursion depth therefore equals nesting depth, which is fine for these shallow
  // listings.
  bool element() {
    if (at_end() || text_[pos_] != '<') return fail("element expected"), false;
    ++pos_;
    const std::string tag = name();
    if (tag.empty()) return fail("bad element name"), false;
    if (!attributes()) return false;
    if (text_.substr(pos_, 2) == "/>") {
      pos_ += 2;
      return true;
    }
    ++pos_;  // '>'
    // Each turn reads text up to the next "<", which is either this element's own end tag or the
    // start of a child. The end tag must be tested first, because element() would reject "</" as a
    // bad name.
    for (;;) {
      if (!text_until('<')) return false;
      if (at_end()) return fail("<" + tag + "> is not closed"), false;
      if (text_.substr(pos_, 2) == "</") {
        pos_ += 2;
        // The open tag names live in the recursion, each call comparing with its own. In
        // "<a><b></a>" the call for b reads "a" and reports the mismatch, so this case fails here
        // and not as an element left unclosed. A missing name reads as empty and never equals tag,
        // which is not empty.
        if (name() != tag) return fail("end tag does not match <" + tag + ">"), false;
        skip_white();
        if (at_end() || text_[pos_] != '>') return fail("unterminated end tag"), false;
        ++pos_;
        return true;
      }
      if (!element()) return false;
    }
  }

  std::string_view text_;
  // Index of the next unread byte. The methods move it forward only, and fail() reports it as the
  // place of the error.
  std::size_t pos_ = 0;
  // Empty as long as nothing has failed, which is also how check() signals success.
  std::string error_;
};

// Tests the checker itself, because the XML listing tests below prove nothing if it accepts broken
// input. The one well-formed case combines a declaration, nesting, both kinds of reference, an
// empty-element tag and a trailing newline.
TEST(XmlCheckerTest, RejectsTheFaultsItIsMeantToCatch) {
  struct Case { const char* name; const char* text; bool well_formed; };
  const Case cases[] = {
    { "nested and closed",        "<?xml version=\"1.0\"?>\n<a x=\"1\"><b>t &lt; &#65;</b><c /></a>\n", true  },
    { "unclosed element",         "<a><b></a>",                                                   false },
    { "end tag of another name",  "<a></b>",                                                      false },
    { "unquoted attribute",       "<a x=1></a>",                                                  false },
    { "bare ampersand",           "<a>x & y</a>",                                                 false },
    { "unknown entity",           "<a>&trade;</a>",                                               false },
    { "bare less-than in value",  "<a x=\"<\"></a>",                                              false },
    { "two roots",                "<a></a><b></b>",                                               false },
  };
  for (const Case& c : cases) EXPECT_EQ(XmlChecker(c.text).check().empty(), c.well_formed) << c.name;
}

// ---- Fixtures -------------------------------------------------------------------

class ListingsTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each TEST_F, so every test starts with a fresh
  // document and options set in one test don't reach the next.
  std::unique_ptr<Document> doc_ = document_create();
};

// Splits at newlines and drops them. A final newline adds no empty line, and an empty text gives
// no lines. Trailing blanks are kept, which matters for the padded rows of the tables.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The rows of a column listing after its "=" rule, up to the first empty line.
std::vector<std::string> table_rows(const std::string& text) {
  std::vector<std::string> rows;
  bool in_table = false;
  for (const std::string& line : lines_of(text)) {
    // The rule itself is not a row. Anything before it, such as a title or the column headings, is
    // skipped, and a text without a rule gives no rows.
    if (line.starts_with("=====")) {
      in_table = true;
      continue;
    }
    if (!in_table) continue;
    // Tests for a truly empty line; a row made only of padding blanks would still count as part of
    // the table.
    if (line.empty()) break;
    rows.push_back(line);
  }
  return rows;
}

// ---- Column splitting -------------------------------------------------------------

TEST(SplitColumnTextTest, BreaksAtTheLastSpaceThatFits) {
  struct Case { const char* name; std::string_view text; std::size_t width; std::string_view piece, rest; };
  // The space at which the text is broken belongs to neither part. With width 6, "a b c d e f" has
  // spaces at 1, 3 and 5 within reach, so it breaks at 5 into "a b c" and "d e f". A space at
  // index 0 is no break point, since it would give an empty piece: " abcdefgh" is cut hard after
  // five characters and keeps its space.
  const Case cases[] = {
    { "empty text",                 "",                 5, "",         ""        },
    { "fits exactly",               "abcde",            5, "abcde",    ""        },
    { "space just past the width",  "abcde fg",         5, "abcde",    "fg"      },
    { "space inside the width",     "ab cd efgh",       5, "ab cd",    "efgh"    },
    { "last of several spaces",     "a b c d e f",      6, "a b c",    "d e f"   },
    { "no space: hard cut",         "abcdefgh",         5, "abcde",    "fgh"     },
    { "only a leading space",       " abcdefgh",        5, " abcd",    "efgh"    },
  };
  for (const Case& c : cases) {
    // A changeable copy is needed because split_column_text takes the piece off the front of its
    // argument. The second expectation reads what the call left behind.
    std::string_view text = c.text;
    EXPECT_EQ(split_column_text(text, c.width), c.piece) << c.name;
    EXPECT_EQ(text, c.rest) << c.name;
  }
}

// ---- Describing options --------------------------------------------------------

TEST_F(ListingsTest, DescribesEachKindOfOption) {
  // A null pointer in allowable or current stands for "no value", which is distinct from an empty
  // string. Options with a pick list have a null allowable and yet shows_allowable true, so the
  // two fields must be checked separately.
  struct Case { OptionId id; const char* type; const char* allowable; const char* current; bool shows_allowable; };
  const Case cases[] = {
    { option_char_encoding,       "Encoding",  nullptr,                                    "ascii",                       true  },
    { option_input_encoding,      "Encoding",  nullptr,                                    "latin1",                      true  },
    { option_newline,             "enum",      nullptr,                                    "<em>Platform dependent</em>", true  },
    { option_repeated_attributes, "enum",      nullptr,                                    "keep-last",                   true  },
    { option_accessibility_check, "enum",      nullptr,                                    "0 (Ordane Classic)",          true  },
    { option_doctype,             "DocType",   nullptr,                                    "auto",                        true  },
    { option_new_pre_tags,        "Tag names", "tagX, tagY, ...",                          nullptr,                       true  },
    { option_alt_text,            "String",    nullptr,                                    nullptr,                       false },
    { option_indent,              "AutoBool",  "auto, y/n, yes/no, t/f, true/false, 1/0", "no",                          true  },
    { option_merge_divs,          "AutoBool",  "auto, y/n, yes/no, t/f, true/false, 1/0", "auto",                        true  },
    { option_wrap,                "Integer",   "0 (no wrapping), 1, 2, ...",               "68",                          true  },
    { option_doctype_mode,        "Integer",   "0, 1, 2, ...",                             "1",                           true  },
    { option_show_errors,         "Integer",   "0, 1, 2, ...",                             "6",                           true  },
    { option_quiet,               "Boolean",   "y/n, yes/no, t/f, true/false, 1/0",       "no",                          true  },
  };
  for (const Case& c : cases) {
    const OptionHelpRow row = describe_option(*doc_, *option_by_id(c.id));
    const std::string name(option_by_id(c.id)->name);
    EXPECT_EQ(row.type, c.type) << name;
    // Comparing optionals makes a missing value and an empty text differ; a plain string
    // comparison could not tell them apart.
    EXPECT_EQ(row.allowable, c.allowable ? std::optional<std::string>(c.allowable) : std::nullopt) << name;
    EXPECT_EQ(row.current, c.current ? std::optional<std::string>(c.current) : std::nullopt) << name;
    EXPECT_EQ(row.shows_allowable, c.shows_allowable) << name;
  }
}

TEST_F(ListingsTest, CurrentValuesFollowTheStore) {
  option_set_int(*doc_, option_wrap, -1);
  // -1 comes out as 4294967295, which is 2 to the power 32 minus 1, the same bits read as an
  // unsigned 32-bit number.
  EXPECT_EQ(describe_option(*doc_, *option_by_id(option_wrap)).current, "4294967295") << "integers print unsigned";
  option_set_int(*doc_, option_doctype_mode, doctype_user);
  option_set_text(*doc_, option_doctype, "-//ACME//DTD X//EN");
  // The row shows the name of the doctype mode and not the identifier set just before it.
  EXPECT_EQ(describe_option(*doc_, *option_by_id(option_doctype)).current, "user");
  option_set_int(*doc_, option_accessibility_check, 7);
  EXPECT_EQ(describe_option(*doc_, *option_by_id(option_accessibility_check)).current, std::nullopt)
      << "a value past the pick list has no name";
  option_set_text(*doc_, option_css_prefix, "c");
  EXPECT_EQ(describe_option(*doc_, *option_by_id(option_css_prefix)).current, "c");
}

// ---- Documentation table -----------------------------------------------------------

TEST(OptionDocTest, EveryOptionThatCanBeSetIsDocumentedOnce) {
  // Checks the table in both directions: an internal option must have no documentation, and any
  // other option must have some. Adding an option without its entry fails here.
  for (const OptionSpec& option : option_specs()) {
    const OptionDoc* doc = option_doc(option.id);
    if (option_is_internal(&option)) {
      EXPECT_EQ(doc, nullptr) << option.name;
      continue;
    }
    // Must be an ASSERT, because the next lines dereference doc. It ends the whole test, so
    // options after the first undocumented one are not examined in that run.
    ASSERT_NE(doc, nullptr) << option.name;
    EXPECT_EQ(doc->id, option.id);
    for (OptionId other : doc->see_also) EXPECT_NE(option_by_id(other), nullptr) << option.name;
  }
  // option_count is used as an id that belongs to no option; the lookup must answer null for it.
  EXPECT_EQ(option_doc(static_cast<OptionId>(option_count)), nullptr);
}

TEST(OptionDocTest, SeeAlsoListsPointBothWaysWhereTheyPair) {
  // Options named as each other's relatives: a one-sided list is a typo.
  const std::pair<OptionId, OptionId> pairs[] = {
    { option_indent, option_indent_spaces },
    { option_wrap_attributes, option_wrap_script_literals },
    { option_error_file, option_output_file },
    { option_join_classes, option_join_styles },
    { option_new_inline_tags, option_new_pre_tags },
    { option_new_blocklevel_tags, option_new_empty_tags },
  };
  // Tells whether the documentation of one option names the other. Both ids must be documented, as
  // the pointer is dereferenced at once.
  const auto lists = [](OptionId from, OptionId to) {
    const auto see = option_doc(from)->see_also;
    return std::find(see.begin(), see.end(), to) != see.end();
  };
  // The option named in the failure message is the one whose list lacks the other.
  for (const auto& [a, b] : pairs) {
    EXPECT_TRUE(lists(a, b)) << option_by_id(a)->name;
    EXPECT_TRUE(lists(b, a)) << option_by_id(b)->name;
  }
}

// ---- Whole listings -----------------------------------------------------------------

TEST(UsageTest, WholeText) {
  // The blanks at the ends of the rows are part of the expected text, so an editor that strips
  // trailing white space breaks this test. Each option row is 79 columns wide: descriptions start
  // at index 21 and are padded to 58 columns, a width that the first -access line fills exactly.
  // The address, platform and release come from the program's constants, so a new release needs no
  // change here.
  const std::string expected =
      "ordane [option...] [file...] [option...] [file...]\n"
      "Utility to clean up and pretty print HTML/XHTML/XML\n"
      "See " + std::string(home_page_address) + " for the latest release\n"
      "\n"
      "Options for HTML Ordane for " + std::string(platform_name) + " released on " + std::string(release_text) + ":\n"
      "\n" +
      R"(File manipulation
-----------------
 -output <file>, -o  write output to the specified <file>                      
 <file>                                                                        
 -config <file>      set configuration options from the specified <file>       
 -file <file>, -f    write errors to the specified <file>                      
 <file>                                                                        
 -modify, -m         modify the original input files                           

Processing directives
---------------------
 -indent, -i         indent element content                                    
 -wrap <column>, -w  wrap text at the specified <column>. 0 is assumed if      
 <column>            <column> is missing. When this option is omitted, the     
                     default of the configuration option "wrap" applies.       
 -upper, -u          force tags to upper case                                  
 -clean, -c          replace FONT, NOBR and CENTER tags by CSS                 
 -bare, -b           strip out smart quotes and em dashes, etc.                
 -numeric, -n        output numeric rather than named entities                 
 -errors, -e         only show errors                                          
 -quiet, -q          suppress nonessential output                              
 -omit               omit optional end tags                                    
 -xml                specify the input is well formed XML                      
 -asxml, -asxhtml    convert HTML to well formed XHTML                         
 -ashtml             force XHTML to well formed HTML                           
 -access <level>     do additional accessibility checks (<level> = 0, 1, 2, 3).
                     0 is assumed if <level> is missing.                       
 -alt-text <text>    add ALT attribute to IMG element, if missing. (<text> can 
                     include modifiers, src related: %f=full name; %n name     
                     only; %p path; %s title; %x ext, if src %t time %z size.) 

Character encodings
-------------------
 -raw                output values above 127 without conversion to entities    
 -ascii              use ISO-8859-1 for input, US-ASCII for output             
 -latin0             use ISO-8859-15 for input, US-ASCII for output            
 -latin1             use ISO-8859-1 for both input and output                  
 -iso2022            use ISO-2022 for both input and output                    
 -utf8               use UTF-8 for both input and output                       
 -mac                use MacRoman for input, US-ASCII for output               
 -win1252            use Windows-1252 for input, US-ASCII for output           
 -ibm858             use IBM-858 (CP850+Euro) for input, US-ASCII for output   
 -utf16le            use UTF-16LE for both input and output                    
 -utf16be            use UTF-16BE for both input and output                    
 -utf16              use UTF-16 for both input and output                      
 -big5               use Big5 for both input and output                        
 -shiftjis           use Shift_JIS for both input and output                   
 -language <lang>    set the two-letter language code <lang> (for future use)  

Miscellaneous
-------------
 -version, -v        show the version of Ordane                                
 -help, -h, -?       list the command line options                             
 -xml-help           list the command line options in XML format               
 -help-config        list all configuration options                            
 -xml-config         list all configuration options in XML format              
 -show-config        list the current configuration settings                   
 -show-alt-text      list alt-text options.                                    

Use --blah blarg for any configuration option "blah" with argument "blarg"

Input/Output default to stdin/stdout respectively
Single letter options apart from -f may be combined
as in:  ordane -f errs.txt -imu foo.html
For further info on HTML see https://www.w3.org/MarkUp/

)";
  EXPECT_EQ(usage_text("ordane"), expected);
}

TEST(UsageTest, NamesTheProgramAsCalled) {
  // The name is printed exactly as given, directory included, and is not cut down to its last
  // part.
  EXPECT_TRUE(usage_text("/usr/bin/x").starts_with("/usr/bin/x [option...] [file...] [option...] [file...]\n"));
}

TEST(CommandLineXmlTest, IsWellFormedAndEscapesMarkupButNotAmpersands) {
  const std::string xml = command_line_xml_text();
  EXPECT_EQ(XmlChecker(xml).check(), "");
  // Each spelling of an option gets its own name element, with the argument repeated for the short
  // one and its angle brackets escaped.
  EXPECT_NE(xml.find("  <name>-output &lt;file&gt;</name>\n  <name>-o &lt;file&gt;</name>\n"), std::string::npos);
  EXPECT_NE(xml.find("the configuration option &quot;wrap&quot; applies."), std::string::npos);
  // An option with three spellings gives three name elements in a row. The element eqconfig is
  // present but empty for -help.
  EXPECT_NE(xml.find(" <option class=\"misc\">\n  <name>-help</name>\n  <name>-h</name>\n  <name>-?</name>\n"
                     "  <description>list the command line options</description>\n  <eqconfig />\n </option>\n"),
            std::string::npos);
}

TEST_F(ListingsTest, ConfigHelpListsSettableOptionsByName) {
  std::vector<std::string> names;
  for (const std::string& row : table_rows(config_help_text(*doc_))) {
    // A continuation row begins with a blank, so find returns 0 and the name comes out empty; such
    // rows are skipped and an option is counted once however many rows it takes.
    const std::string name = row.substr(0, row.find(' '));
    if (!name.empty()) names.push_back(name);
  }
  // One less than the 85 rows of the current settings tested below, because doctype-mode is left
  // out of this listing. A new settable option changes both numbers.
  EXPECT_EQ(names.size(), 84u);
  EXPECT_EQ(names.front(), "accessibility-check");
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::count(names.begin(), names.end(), "doctype-mode"), 0);
}

TEST_F(ListingsTest, ConfigXmlIsWellFormedEvenWithMarkupInAValue) {
  // With the document's starting values first, so that a fault in the fixed text is told apart
  // from one caused by the value set next.
  EXPECT_EQ(XmlChecker(config_xml_text(*doc_)).check(), "");
  // A user's text may hold markup characters; the listing must stay XML.
  option_set_text(*doc_, option_alt_text, "<b> & \"c\"");
  const std::string xml = config_xml_text(*doc_);
  EXPECT_EQ(XmlChecker(xml).check(), "");
  EXPECT_NE(xml.find("  <default>&lt;b&gt; &amp; &quot;c&quot;</default>\n"), std::string::npos);
}

TEST_F(ListingsTest, ConfigXmlShowsTheValueInForce) {
  // 72 differs from the 68 that a fresh document has, so the test can tell the value in force from
  // the built-in one. The listing prints it in the element named default all the same.
  option_set_int(*doc_, option_wrap, 72);
  const std::string xml = config_xml_text(*doc_);
  EXPECT_NE(xml.find("  <name>wrap</name>\n  <type>Integer</type>\n  <default>72</default>\n"), std::string::npos);
}

TEST_F(ListingsTest, ConfigXmlNamesNoUndocumentedOption) {
  std::vector<std::string_view> undocumented;
  // The second argument is optional and collects option names for the caller; the XML text itself
  // is not needed here.
  config_xml_text(*doc_, &undocumented);
  EXPECT_TRUE(undocumented.empty());
}

// Two inline tags should fill two rows under one option name, and a block-level tag should land
// under its own option. The test relies on the fixed column positions of the table.
TEST_F(ListingsTest, CurrentConfigGivesEachDeclaredTagARow) {
  declare_tag(*doc_, "alpha", declared_inline);
  declare_tag(*doc_, "beta", declared_inline);
  declare_tag(*doc_, "gamma", declared_block);
  const auto rows = table_rows(current_config_text(*doc_));
  const auto at = std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.starts_with("new-inline-tags"); });
  ASSERT_NE(at, rows.end());
  // The row after the match is read below, so it must exist as well.
  ASSERT_LT(at + 1, rows.end());
  // The width of everything before the value: 27 columns of name, a blank, 9 of type ("Tag names"
  // fills them), then a blank and the marker column. That makes 39, so values start at index 39.
  const std::string blank_name(27 + 1 + 9 + 2, ' ');
  // Cuts out the value without its padding. For "alpha" the last non-blank is at index 43, so 44 -
  // 39 = 5 characters are taken. The row must have a non-blank at index 39 or later, or the length
  // would be wrong.
  const auto value_of = [](const std::string& row) { return row.substr(39, row.find_last_not_of(' ') + 1 - 39); };
  EXPECT_TRUE(at->starts_with("new-inline-tags             Tag names ")) << *at;
  EXPECT_TRUE((at + 1)->starts_with(blank_name)) << *(at + 1);
  std::vector<std::string> values = {value_of(*at), value_of(*(at + 1))};
  // Sorted before comparing, so the test does not depend on the order in which the declared tags
  // are listed.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_TRUE((at + 2)->starts_with("new-pre-tags")) << "gamma is a block-level tag, not an inline one";
  const auto block = std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.starts_with("new-blocklevel-tags"); });
  ASSERT_NE(block, rows.end());
  EXPECT_EQ(value_of(*block), "gamma");
}

TEST_F(ListingsTest, CurrentConfigMarksOnlyTheInternalOption) {
  const auto rows = table_rows(current_config_text(*doc_));
  // In a fresh document each option takes exactly one row: the 84 settable ones and doctype-mode.
  // A value long enough to wrap would raise this number too.
  EXPECT_EQ(rows.size(), 85u);
  for (const std::string& row : rows) {
    // Index 38 is the marker column, directly before the value. The size test keeps a short row
    // from being read past its end.
    const bool marked = row.size() > 38 && row[38] == '*';
    // Comparing the two truth values checks both directions: doctype-mode must carry the star and
    // no other row may. The blank after the name keeps a longer name with the same beginning from
    // matching.
    EXPECT_EQ(marked, row.starts_with("doctype-mode ")) << row;
  }
}

}  // namespace
}  // namespace ordane
