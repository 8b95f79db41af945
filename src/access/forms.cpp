// Form controls: labels tied to their controls, and image buttons' alt
// text. Labels with a for and controls with an id are taken in pairs, in
// document order; at the second of each pair the association is judged
// from all that has been seen since the start of the document.
#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"

namespace ordane {

static void advance_label_pairing(Document& doc, Node& element) {
  AccessState& state = doc.access;
  if (state.pair_count == 0) {
    state.pair_count = 1;
    return;
  }
  state.pair_count = 0;
  if (state.label_has_for && state.control_has_id) return;
  int code = checkpoint_label_association;
  if (state.control_has_id) code = checkpoint_label_association_for;
  if (state.label_has_for) code = checkpoint_label_association_id;
  report_access(doc, &element, code);
}

void check_label(Document& doc, Node& label) {
  if (!runs_at(doc, 2) || !has_value(find_attribute(label, attribute_for))) return;
  doc.access.label_has_for = true;
  advance_label_pairing(doc, label);
}

void check_input(Document& doc, Node& input) {
  check_color_alone(doc, input);
  if (runs_at(doc, 2) && has_value(find_attribute(input, attribute_id))) {
    doc.access.control_has_id = true;
    advance_label_pairing(doc, input);
  }
  if (runs_at(doc, 1) && equals_nocase(value_of(find_attribute(input, attribute_type)), "image") &&
      !has_value(find_attribute(input, attribute_alt)))
    report_access(doc, &input, checkpoint_image_button_missing_alt);
}

}  // namespace ordane
