// Links: audio without a transcript beside it, multimedia, links that open
// new windows, and link text that says too little or too much.
#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"

namespace ordane {

namespace {

constexpr std::size_t longest_audio_extension = 5;  // ".aiff"
constexpr std::size_t shortest_link_text = 6;
constexpr std::size_t longest_link_text = 60;

// Text right after the link counts as the transcript of the audio it names.
bool has_transcript_after(AccessDocument& doc, const Node& anchor) {
  return anchor.next && !is_element(anchor.next) && !is_blank(text_of(doc, anchor.next));
}

// The audio file a link names wants a transcript right after the link.
// Returns whether one was found, which settles the question for the link's
// later href attributes too.
bool check_audio_transcript(AccessDocument& doc, Node& anchor, std::string_view href) {
  const std::string_view extension = file_extension(href);
  const int audio = audio_code(href);
  if (extension.empty() || extension.size() > longest_audio_extension || !audio) return false;
  if (has_transcript_after(doc, anchor)) return true;
  report_access(doc, &anchor, audio);
  return false;
}

void check_link_text(AccessDocument& doc, Node& anchor) {
  if (!anchor.content) {
    report_access(doc, &anchor, checkpoint_link_text_missing);
    return;
  }
  if (is_element(anchor.content)) return;
  const std::string_view text = text_of(doc, anchor.content);
  if (is_blank(text)) return;
  if (text == "click here") report_access(doc, &anchor, checkpoint_link_text_click_here);
  if (text != "more" && text.size() < shortest_link_text)
    report_access(doc, &anchor, checkpoint_link_text_not_meaningful);
  if (text.size() > longest_link_text) report_access(doc, &anchor, checkpoint_link_text_too_long);
}

}  // namespace

void check_new_window(AccessDocument& doc, Node& element, const Attribute& target) {
  if (equals_nocase(value_of(&target), "_new")) report_access(doc, &element, checkpoint_new_window_new);
  if (equals_nocase(value_of(&target), "_blank")) report_access(doc, &element, checkpoint_new_window_blank);
}

void check_anchor(AccessDocument& doc, Node& anchor) {
  bool transcript_found = false;
  for (const Attribute* attribute = anchor.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec) continue;
    if (attribute->spec->id == attribute_href && attribute->value() && runs_at(doc, 1)) {
      if (is_media_file(*attribute->value())) report_access(doc, &anchor, checkpoint_multimedia_needs_captions);
      if (!transcript_found) transcript_found = check_audio_transcript(doc, anchor, *attribute->value());
    }
    if (attribute->spec->id == attribute_target && runs_at(doc, 2)) check_new_window(doc, anchor, *attribute);
  }
  if (runs_at(doc, 2)) check_link_text(doc, anchor);
}

}  // namespace ordane
