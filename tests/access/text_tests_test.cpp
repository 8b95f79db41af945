// The shared tests of the accessibility checks: file extensions and what
// they say about a file, numbers in attribute values, and node text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"

namespace ordane {
namespace {

// Pins down the small helpers that the accessibility checks share. File names go through
// file_extension, and the kind tests and audio_code are held to answers that depend on that
// ending, whatever its case. Attribute text is tried as a number, as blank or valued, and by its
// count of characters. The last test needs a document with a parse begun, since it makes nodes and
// reads their text back.
struct ExtensionCase {
  const char* url;
  const char* extension;
};

const ExtensionCase extension_cases[] = {
  {"photo.jpg", ".jpg"},
  {"images/photo.tar.gz", ".gz"},
  {"page.cgi?page=2.5", ".5"},
  {"files.d/readme", ""},
  {"files.d\\readme", ""},
  {".htaccess", ""},
  {"a.b", ".b"},
  {"x.abcdefghijklmnopqrstuvwxyz", ".abcdefghijklmnopqr"},
  {"", ""},
  {"noextension", ""},
};

TEST(FileNames, ExtensionRunsFromTheLastDotUnlessASlashFollows) {
  for (const ExtensionCase& c : extension_cases) EXPECT_EQ(file_extension(c.url), c.extension) << c.url;
}

TEST(FileNames, KindsIgnoreCase) {
  EXPECT_TRUE(is_image_file("Logo.JPEG"));
  EXPECT_TRUE(is_image_file("x.bmp"));
  EXPECT_FALSE(is_image_file("x.svg"));
  EXPECT_FALSE(is_image_file("jpg"));
  EXPECT_TRUE(is_html_file("index.SHTML"));
  EXPECT_TRUE(is_html_file("run.pl"));
  EXPECT_FALSE(is_html_file("run.php()"));
  EXPECT_TRUE(is_media_file("clip.Mp2v"));
  EXPECT_TRUE(is_media_file("show.smil"));
  // The kinds are not exclusive: the same name has just passed as a media file.
  EXPECT_TRUE(is_html_file("show.smil"));
  EXPECT_FALSE(is_media_file("song.mp3"));
}

TEST(FileNames, AudioCodesFollowTheExtension) {
  EXPECT_EQ(audio_code("a.wav"), checkpoint_audio_transcript_wav);
  EXPECT_EQ(audio_code("a.AU"), checkpoint_audio_transcript_au);
  EXPECT_EQ(audio_code("a.aiff"), checkpoint_audio_transcript_aiff);
  EXPECT_EQ(audio_code("a.snd"), checkpoint_audio_transcript_snd);
  EXPECT_EQ(audio_code("a.ra"), checkpoint_audio_transcript_ra);
  EXPECT_EQ(audio_code("a.rm"), checkpoint_audio_transcript_rm);
  EXPECT_EQ(audio_code("a.mp3"), 0);
  EXPECT_EQ(audio_code("wav"), 0);
}

TEST(AttributeValues, DecimalValueReadsTheLeadingNumber) {
  EXPECT_EQ(decimal_value("30"), 30);
  EXPECT_EQ(decimal_value(" 42px"), 42);
  EXPECT_EQ(decimal_value("50%"), 50);
  EXPECT_EQ(decimal_value("-5"), -5);
  EXPECT_EQ(decimal_value("+7"), 7);
  EXPECT_EQ(decimal_value("auto"), 0);
  EXPECT_EQ(decimal_value(""), 0);
  // A number too large for int stops at INT_MAX instead of wrapping round.
  EXPECT_EQ(decimal_value("99999999999999999999"), INT_MAX);
}

TEST(AttributeValues, BlankAndValued) {
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank(" \t\r\n\f"));
  EXPECT_FALSE(is_blank(" x "));
  EXPECT_FALSE(is_blank("\xC2\xA0"));  // a no-break space is not white space here
  const auto owner = document_create();
  Document& doc = *owner;
  const Attribute* valued = make_attribute(doc, "alt", " x", '"');
  const Attribute* blank = make_attribute(doc, "alt", "  ", '"');
  // An attribute written without a value is distinct from one with blank text, yet has_value
  // refuses both, and a null pointer too.
  const Attribute* bare = make_attribute(doc, "alt", std::nullopt, '"');
  EXPECT_TRUE(has_value(valued));
  EXPECT_FALSE(has_value(blank));
  EXPECT_FALSE(has_value(bare));
  EXPECT_FALSE(has_value(nullptr));
  // The text has five bytes, but the two bytes of the accented letter count as one character.
  EXPECT_EQ(character_count("caf\xC3\xA9"), 4u);
}

TEST(NodeText, IsTheFirst127BytesOfANodesOwnText) {
  const auto owner = document_create();
  Document& doc = *owner;
  document_begin_parse(doc);
  const std::string long_text(200, 'x');
  Node* text = new_literal_text_node(doc, long_text);
  Node* element = new_inferred_node(doc, tag_p);
  EXPECT_EQ(text_of(doc, text), long_text.substr(0, 127));
  // The same node gives all 200 bytes here, so the limit of 127 belongs to text_of and not to the
  // stored text.
  EXPECT_EQ(whole_text_of(doc, text), long_text);
  EXPECT_EQ(text_of(doc, element), "");
  EXPECT_EQ(text_of(doc, nullptr), "");
  // Neither node was linked into the tree, so the test frees them itself.
  free_node(doc, text);
  free_node(doc, element);
}

}  // namespace
}  // namespace ordane
