// The element checkers: required attributes, inserted attributes, version
// narrowing, and the alt-text substitutions.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "../lexer/tokenizer_test_support.h"
#include "vocabulary/vocabulary.h"

namespace ordane {
namespace {

using testing_tokenizer::describe_token;
using testing_tokenizer::Tokenizer;

// Runs one element checker at a time on a single start tag and compares the resulting tag, the
// messages and the recorded state with fixed expectations. run_check tokenizes the markup, calls
// the checker directly and copies the outcome into a Checked, because the document does not
// outlive the call. Options a checker depends on must be set through the setup callback. The
// AltText fixture builds on the same helper and adds a temporary folder with a page in it, so that
// image paths can be resolved against real files.
struct Checked {
  std::string element;   // describe_token after the check
  std::string messages;
  std::uint32_t access_flags;
  std::uint32_t versions;
};

// The token is read without a parser, so no tree exists around the node when the checker sees it.
// The markup must therefore begin with the tag under test, as only the first token is read.
Checked run_check(const char* markup, ElementChecker checker, const std::function<void(Document&)>& setup = {}) {
  Tokenizer tokenizer(markup, false, setup);
  Document& doc = tokenizer.doc;
  Node* node = read_token(doc, mode_mixed_content);
  // Tokenizing can already report problems. Without this clear they would mix with the checker's
  // own messages and break the exact comparisons.
  tokenizer.messages.clear();  // only the checker's messages
  checker(doc, *node);
  // Everything is copied before free_node, since describe_token needs the live node and the flags
  // and versions sit in a document that ends with this function.
  Checked result{describe_token(doc, node), tokenizer.messages, doc.access_flags, doc.versions.versions_seen};
  free_node(doc, node);
  return result;
}

void accessibility(Document& doc, int level) { option_set_int(doc, option_accessibility_check, level); }

// The accessibility level decides who handles a missing alt. At level 0 the checker warns and sets
// access_img_alt; at level 1 it does neither, while the missing src is reported at both levels.
TEST(ElementChecks, ImgRequiresAltAndSrc) {
  const Checked bare = run_check("<img>", check_img_attributes, [](Document& doc) { accessibility(doc, 0); });
  EXPECT_EQ(bare.messages,
            "1:1 Warning: <img> lacks \"alt\" attribute\n"
            "1:1 Warning: <img> lacks \"src\" attribute\n");
  EXPECT_TRUE(bare.access_flags & access_img_alt);

  const Checked later = run_check("<img>", check_img_attributes, [](Document& doc) { accessibility(doc, 1); });
  EXPECT_EQ(later.messages, "1:1 Warning: <img> lacks \"src\" attribute\n");
  EXPECT_FALSE(later.access_flags & access_img_alt);

  // datafld stands in for src (it is only reported as proprietary).
  EXPECT_EQ(run_check("<img datafld=x alt=y>", check_img_attributes).messages,
            "1:1 Warning: <img> proprietary attribute \"datafld\"\n");
}

TEST(ElementChecks, ImgServerSideMap) {
  // ismap alone gives the warning and sets access_server_map. Adding usemap supplies the
  // client-side map, so the same tag then passes without a message.
  const Checked map = run_check("<img src=a alt=b ismap>", check_img_attributes);
  EXPECT_EQ(map.messages, "1:1 Warning: <img> should use client-side image map\n");
  EXPECT_TRUE(map.access_flags & access_server_map);
  EXPECT_EQ(run_check("<img src=a alt=b ismap usemap=#m>", check_img_attributes).messages, "");
}

TEST(ElementChecks, AreaTableFormMeta) {
  EXPECT_EQ(run_check("<area>", check_area_attributes).messages,
            "1:1 Warning: <area> lacks \"alt\" attribute\n"
            "1:1 Warning: <area> lacks \"href\" attribute\n");
  // nohref answers the href requirement, just as alt=x answers the other one, so both warnings of
  // the bare tag disappear.
  EXPECT_EQ(run_check("<area alt=x nohref>", check_area_attributes).messages, "");
  const Checked table = run_check("<table>", check_table_attributes);
  EXPECT_EQ(table.messages, "1:1 Warning: <table> lacks \"summary\" attribute\n");
  EXPECT_TRUE(table.access_flags & access_table_summary);
  EXPECT_EQ(run_check("<table summary=s>", check_table_attributes).messages, "");
  EXPECT_EQ(run_check("<form>", check_form_attributes).messages, "1:1 Warning: <form> lacks \"action\" attribute\n");
  EXPECT_EQ(run_check("<meta>", check_meta_attributes).messages, "1:1 Warning: <meta> lacks \"content\" attribute\n");
  EXPECT_EQ(run_check("<html>", check_html_attributes).messages, "");
}

// XML has no attributes without a value, so a bare border becomes border="1" when XML output is
// on. Otherwise it stays bare. The summary is there to satisfy the table check's other
// requirement.
TEST(ElementChecks, TableBorderGetsAValueForXml) {
  const auto xml = [](Document& doc) { option_set_int(doc, option_output_xml, 1); };
  EXPECT_EQ(run_check("<table summary=s border>", check_table_attributes, xml).element,
            "1:1 start table [summary=\"s\"] [border=\"1\"]");
  EXPECT_EQ(run_check("<table summary=s border>", check_table_attributes).element,
            "1:1 start table [summary=\"s\"] [border]");
}

TEST(ElementChecks, ScriptType) {
  struct ScriptCase {
    const char* markup;
    const char* element;
    const char* messages;
  };
  // The type is derived from language: none at all, JavaScript1.2 and JScript give
  // text/javascript, VBScript gives text/vbscript. An unknown language such as tcl inserts nothing
  // and the message changes from "inserting" to "lacks". An existing type is left as it is, even
  // an unfamiliar one.
  const ScriptCase cases[] = {
      {"<script>", "1:1 start script [type=\"text/javascript\"]",
       "1:1 Warning: <script> inserting \"type\" attribute\n"},
      {"<script language=JavaScript1.2>", "1:1 start script [language=\"JavaScript1.2\"] [type=\"text/javascript\"]",
       "1:1 Warning: <script> inserting \"type\" attribute\n"},
      {"<script language=JScript>", "1:1 start script [language=\"JScript\"] [type=\"text/javascript\"]",
       "1:1 Warning: <script> inserting \"type\" attribute\n"},
      {"<script language=VBScript>", "1:1 start script [language=\"VBScript\"] [type=\"text/vbscript\"]",
       "1:1 Warning: <script> inserting \"type\" attribute\n"},
      {"<script language=tcl>", "1:1 start script [language=\"tcl\"]",
       "1:1 Warning: <script> lacks \"type\" attribute\n"},
      {"<script type=text/x>", "1:1 start script [type=\"text/x\"]", ""},
  };
  for (const ScriptCase& c : cases) {
    const Checked result = run_check(c.markup, check_script_attributes);
    EXPECT_EQ(result.element, c.element) << c.markup;
    EXPECT_EQ(result.messages, c.messages) << c.markup;
  }
}

TEST(ElementChecks, StyleAndLinkType) {
  // An empty type counts as missing, but its value is filled in on the existing attribute, so the
  // element does not end up with two.
  const Checked empty_type = run_check("<style type=\"\">", check_style_attributes);
  EXPECT_EQ(empty_type.element, "1:1 start style [type=\"text/css\"]");
  EXPECT_EQ(empty_type.messages, "1:1 Warning: <style> inserting \"type\" attribute\n");
  EXPECT_EQ(run_check("<style type=text/css>", check_style_attributes).messages, "");
  // The rel value is matched without regard to case, so StyleSheet qualifies and type is appended
  // last. With rel=next the link is no style sheet and nothing is demanded.
  const Checked link = run_check("<link rel=StyleSheet href=a.css>", check_link_attributes);
  EXPECT_EQ(link.element, "1:1 start link [rel=\"StyleSheet\"] [href=\"a.css\"] [type=\"text/css\"]");
  EXPECT_EQ(link.messages, "1:1 Warning: <link> inserting \"type\" attribute\n");
  EXPECT_EQ(run_check("<link rel=next href=a>", check_link_attributes).messages, "");
}

TEST(ElementChecks, CaptionAlignNarrowsVersions) {
  // An invalid value narrows nothing beyond what the attribute checks did.
  const Checked middle = run_check("<caption align=middle>", check_caption_attributes);
  EXPECT_EQ(middle.messages, "1:1 Warning: <caption> attribute \"align\" has invalid value \"middle\"\n");
  // The invalid value's result serves as the baseline, so these expectations hold only what align
  // itself removes. left keeps just the bits in the mask, while BOTTOM, matched without regard to
  // case, clears the two lowest bits and keeps the rest.
  EXPECT_EQ(run_check("<caption align=left>", check_caption_attributes).versions,
            middle.versions & (0x248u | version_proprietary));
  EXPECT_EQ(run_check("<caption align=BOTTOM>", check_caption_attributes).versions, middle.versions & ~0x3u);
}

// ---- alt-text ---------------------------------------------------------------

class AltText : public ::testing::Test {
 protected:
  AltText() {
    // The fixture's address is part of the folder name, so fixtures alive together in one process
    // get separate folders.
    folder = std::filesystem::temp_directory_path() /
             ("ordane-alt-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder / "images");
    page = (folder / "page.html").string();
    std::ofstream(page) << "<img>";
  }
  ~AltText() override {
    // With an error_code, remove_all reports failure without throwing a filesystem error, which
    // would end the program if it left a destructor.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }

  // Returns the described tag after the checker has filled in alt from the pattern. With from_file
  // false the document gets no input file name, so there is no page to resolve the image against.
  std::string alt_for(const char* markup, const char* pattern, bool from_file = true) {
    return run_check(markup, check_img_attributes, [&](Document& doc) {
             option_set_text(doc, option_alt_text, pattern);
             if (from_file) doc.input_file_name = page;
           })
        .element;
  }

  std::filesystem::path folder;
  std::string page;
};

TEST_F(AltText, Substitutions) {
  const char* img = "<img src=\"images/My%20Photo.jpg\">";
  EXPECT_EQ(alt_for(img, "%n (%z)"),
            "1:1 start img [src=\"images/My%20Photo.jpg\"] [alt=\"My Photo.jpg (size unknown)\"]");
  EXPECT_EQ(alt_for(img, "%n (%z)", false), "1:1 start img [src=\"images/My%20Photo.jpg\"] [alt=\"My Photo.jpg ()\"]");
  // Traced in order: %p gives images/, %s My Photo, %x jpg, %f the whole decoded path and %% one
  // percent sign. The unknown %q and the lone % at the end give nothing, hence the two bars with
  // nothing after them.
  EXPECT_EQ(alt_for(img, "%p|%s|%x|%f|%%|%q|%"),
            "1:1 start img [src=\"images/My%20Photo.jpg\"] [alt=\"images/|My Photo|jpg|images/My Photo.jpg|%||\"]");
  EXPECT_EQ(alt_for("<img src=a%4Ab>", "%f"), "1:1 start img [src=\"a%4Ab\"] [alt=\"a%4Ab\"]");
  EXPECT_EQ(alt_for("<img src=noext>", "%s.%x"), "1:1 start img [src=\"noext\"] [alt=\"noext.noext\"]");
  EXPECT_EQ(alt_for("<img src=x.gif>", "plain"), "1:1 start img [src=\"x.gif\"] [alt=\"plain\"]");
  // Without a src there is nothing to substitute, so the pattern itself becomes the alt text.
  EXPECT_EQ(alt_for("<img>", "%n"), "1:1 start img [alt=\"%n\"]");
}

TEST_F(AltText, FileSizeAndTime) {
  // The temporary stream closes at the end of this statement, so the five characters are on disk
  // before the size is asked for. The relative src is found from the page's folder, not the
  // working directory.
  std::ofstream(folder / "images" / "pic.gif") << "12345";
  const char* img = "<img src=images/pic.gif>";
  EXPECT_EQ(alt_for(img, "%z bytes"), "1:1 start img [src=\"images/pic.gif\"] [alt=\"5 bytes\"]");
  const std::string timed = alt_for(img, "%t");
  // Only the shape of the time is checked, since the value depends on when the test runs. The day
  // may be padded with a space, as in " 5".
  EXPECT_TRUE(std::regex_search(timed, std::regex(R"(\[alt="[A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3]\d \d\d:\d\d:\d\d \d{4}"\])")))
      << timed;
  EXPECT_EQ(alt_for("<img src=images/none.gif>", "%t"),
            "1:1 start img [src=\"images/none.gif\"] [alt=\"time unknown\"]");
}

TEST_F(AltText, ValuesStayUtf8AndPathsStayShort) {
  // %99 gives a lone byte, taken as the Latin-1 character; %00 goes.
  EXPECT_EQ(alt_for("<img src=a%99b%00c>", "%f"), "1:1 start img [src=\"a%99b%00c\"] [alt=\"a\xC2\x99" "bc\"]");
  // 300 characters exceed the 255 that common file systems allow for a name. The lookup must end
  // in "size unknown", with the src unchanged.
  const std::string long_name(300, 'x');
  const std::string markup = "<img src=" + long_name + ">";
  EXPECT_EQ(alt_for(markup.c_str(), "%z"), "1:1 start img [src=\"" + long_name + "\"] [alt=\"size unknown\"]");
}

}  // namespace
}  // namespace ordane
