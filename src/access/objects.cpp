// Programmatic objects (applets, objects, scripts, embedded media): the
// reminders every one of them draws for a manual review, and the checks of
// the alternative content each should carry.
#include <array>
#include <initializer_list>

#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"

namespace ordane {

namespace {

enum Reminder : std::uint8_t {
  reminder_text_equivalent,
  reminder_programmatic_testing,
  reminder_programmatic_access,
  reminder_flicker,
  reminder_color_alone,
  reminder_count,
};

// The review reminders of one kind of element, by Reminder; 0 where it
// draws none.
struct ObjectReminders {
  TagId tag;
  std::array<int, reminder_count> codes;
};

constexpr ObjectReminders object_reminders[] = {
//  tag           text equivalents                     programmatic testing                     programmatic access                     flicker                    colour alone
  { tag_applet, { checkpoint_text_equivalent_applet, checkpoint_programmatic_testing_applet, checkpoint_programmatic_access_applet, checkpoint_flicker_applet, checkpoint_color_alone_applet } },
  { tag_object, { checkpoint_text_equivalent_object, checkpoint_programmatic_testing_object, checkpoint_programmatic_access_object, checkpoint_flicker_object, checkpoint_color_alone_object } },
  { tag_script, { checkpoint_text_equivalent_script, checkpoint_programmatic_testing_script, checkpoint_programmatic_access_script, checkpoint_flicker_script, checkpoint_color_alone_script } },
  { tag_embed,  { 0,                                 checkpoint_programmatic_testing_embed,  checkpoint_programmatic_access_embed,  checkpoint_flicker_embed,  0                             } },
  { tag_img,    { 0,                                 0,                                      0,                                     0,                         checkpoint_color_alone_image  } },
  { tag_input,  { 0,                                 0,                                      0,                                     0,                         checkpoint_color_alone_input  } },
};

// Reminders ask for a review of every such element, whatever it holds.
void remind(AccessDocument& doc, Node& element, std::initializer_list<Reminder> reminders) {
  if (!runs_at(doc, 1) || !element.tag) return;
  for (const ObjectReminders& row : object_reminders) {
    if (row.tag != element.tag->id) continue;
    for (const Reminder reminder : reminders)
      if (const int code = row.codes[reminder]) report_access(doc, &element, code);
    return;
  }
}

// The text of a node, or of its first child when that is not an element.
std::string_view own_or_first_child_text(AccessDocument& doc, const Node* node) {
  if (node && node->content && !is_element(node->content)) return text_of(doc, node->content);
  return text_of(doc, node);
}

bool has_text_alternative(AccessDocument& doc, const Node* node) { return is_text(node) && !is_blank(text_of(doc, node)); }

}  // namespace

void check_color_alone(AccessDocument& doc, Node& element) { remind(doc, element, {reminder_color_alone}); }

void check_image_flicker(AccessDocument& doc, Node& img) {
  if (!runs_at(doc, 1)) return;
  const Attribute* src = find_attribute(img, attribute_src);
  if (src && src->value() && equals_nocase(file_extension(*src->value()), ".gif"))
    report_access(doc, &img, checkpoint_flicker_animated_gif);
}

// An applet's alt attribute, even an empty one, or text inside it stands
// in for it.
void check_applet(AccessDocument& doc, Node& applet) {
  check_deprecated(doc, applet);
  remind(doc, applet, {reminder_programmatic_testing, reminder_text_equivalent, reminder_programmatic_access,
                       reminder_flicker, reminder_color_alone});
  if (!runs_at(doc, 1) || find_attribute(applet, attribute_alt)) return;
  if (!is_blank(own_or_first_child_text(doc, applet.content))) return;
  report_access(doc, &applet, checkpoint_applet_missing_alternate);
}

// An object's first child stands in for it: an element with alt, or text
// (directly or inside that child).
void check_object(AccessDocument& doc, Node& object) {
  remind(doc, object, {reminder_programmatic_testing, reminder_text_equivalent, reminder_programmatic_access,
                       reminder_flicker, reminder_color_alone});
  if (!runs_at(doc, 1)) return;
  const Node* first = object.content;
  if (is_element(first) && find_attribute(*first, attribute_alt)) return;
  if (has_text_alternative(doc, first) || (first && has_text_alternative(doc, first->content))) return;
  report_access(doc, &object, checkpoint_object_missing_alternate);
}

void check_script_element(AccessDocument& doc, Node& script) {
  remind(doc, script, {reminder_text_equivalent, reminder_programmatic_testing, reminder_programmatic_access,
                       reminder_flicker, reminder_color_alone});
  if (runs_at(doc, 1) && !has_tag(script.next, tag_noscript))
    report_access(doc, &script, checkpoint_script_missing_noscript);
}

void check_embed(AccessDocument& doc, Node& embed) {
  if (runs_at(doc, 1)) {
    const Attribute* src = find_attribute(embed, attribute_src);
    if (src && src->value() && is_media_file(*src->value()))
      report_access(doc, &embed, checkpoint_multimedia_needs_captions);
  }
  remind(doc, embed, {reminder_programmatic_testing, reminder_programmatic_access, reminder_flicker});
}

}  // namespace ordane
