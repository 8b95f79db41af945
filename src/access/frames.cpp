// Frames: their sources, titles and long descriptions, and the noframes
// alternative a frameset should offer.
#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"

namespace ordane {

namespace {

// Every third frame asks for long descriptions unless three frames have had
// one.
constexpr int frames_per_reminder = 3;

void check_frame_source(AccessDocument& doc, Node& frame, const Attribute& src) {
  if (src.value() && !is_html_file(*src.value())) report_access(doc, &frame, checkpoint_frame_source_invalid);
}

// The first title attribute decides: one with text is good, an empty or
// blank one is reported as such.
void check_frame_attributes(AccessDocument& doc, Node& frame) {
  bool title_settled = false;
  for (const Attribute* attribute = frame.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec) continue;
    switch (attribute->spec->id) {
      case attribute_longdesc:
        if (attribute->value() && character_count(*attribute->value()) > 1) ++doc.access.frame_longdesc_count;
        break;
      case attribute_src: check_frame_source(doc, frame, *attribute); break;
      case attribute_title:
        if (title_settled) break;
        title_settled = true;
        if (has_value(attribute)) break;
        report_access(doc, &frame, value_of(attribute).empty() ? checkpoint_frame_title_null
                                                               : checkpoint_frame_title_spaces);
        break;
      default: break;
    }
  }
  if (!title_settled) report_access(doc, &frame, checkpoint_frame_missing_title);
}

// A noframes section whose text is only the usual "your browser cannot show
// frames" says nothing about the page; an empty one says nothing at all.
void check_noframes(AccessDocument& doc, Node& noframes) {
  Node* paragraph = noframes.content ? static_cast<Node*>(noframes.content->content) : nullptr;
  if (has_tag(paragraph, tag_p)) {
    if (is_text(paragraph->content) && text_of(doc, paragraph->content).find("browser") != std::string_view::npos)
      report_access(doc, paragraph, checkpoint_noframes_content);
    return;
  }
  if (!noframes.content || is_blank(text_of(doc, noframes.content)))
    report_access(doc, &noframes, checkpoint_noframes_empty);
}

}  // namespace

void check_frame(AccessDocument& doc, Node& frame) {
  AccessState& state = doc.access;
  ++state.frame_count;
  if (!runs_at(doc, 1)) return;
  check_frame_attributes(doc, frame);
  if (state.frame_count == frames_per_reminder && state.frame_longdesc_count < frames_per_reminder) {
    state.frame_count = 0;
    report_access(doc, &frame, checkpoint_frame_may_need_longdesc);
  }
}

void check_iframe(AccessDocument& doc, Node& iframe) {
  if (!runs_at(doc, 1)) return;
  if (const Attribute* src = find_attribute(iframe, attribute_src)) check_frame_source(doc, iframe, *src);
}

void check_frameset(AccessDocument& doc, Node& frameset) {
  if (!runs_at(doc, 1)) return;
  bool has_noframes = false;
  for (Node* child = frameset.content; child; child = child->next) {
    if (has_tag(child, tag_a)) report_access(doc, child, checkpoint_noframes_link);
    if (!has_tag(child, tag_noframes)) continue;
    has_noframes = true;
    check_noframes(doc, *child);
  }
  if (!has_noframes) report_access(doc, &frameset, checkpoint_frameset_missing_noframes);
}

}  // namespace ordane
