#pragma once
// The checks of attributes against the vocabulary: each attribute's value
// (repaired where that is safe) and the attributes of some elements taken
// as a whole. They narrow the document's versions and report what they
// find; the tag and attribute tables name them by kind.

#include "diagnostics/diagnostics.h"
#include "tree/tree.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// The element's check when its tag names one, else check_attributes.
void check_element(DiagnosticsDocument& doc, Node& element);

// Narrows the document's versions by each attribute of the node, runs the
// value checks and reports attributes no standard version allows there.
void check_attributes(DiagnosticsDocument& doc, Node& node);
void check_attribute(DiagnosticsDocument& doc, Node& node, Attribute& attribute);

// The value checks the attribute table names.
void check_uri(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_action_uri(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_script(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_bool(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_name(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_id(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_valign(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_align(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_length(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_number(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_color(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_target(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_method(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_clear(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_shape(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_scope(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_param_valuetype(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_scrolling(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_dir(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_lang(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_type(DiagnosticsDocument& doc, Node& node, Attribute& attribute);

// The element checks the tag table names.
void check_html_attributes(DiagnosticsDocument& doc, Node& element);
void check_img_attributes(DiagnosticsDocument& doc, Node& element);
void check_caption_attributes(DiagnosticsDocument& doc, Node& element);
void check_area_attributes(DiagnosticsDocument& doc, Node& element);
void check_table_attributes(DiagnosticsDocument& doc, Node& element);
void check_script_attributes(DiagnosticsDocument& doc, Node& element);
void check_style_attributes(DiagnosticsDocument& doc, Node& element);
void check_link_attributes(DiagnosticsDocument& doc, Node& element);
void check_form_attributes(DiagnosticsDocument& doc, Node& element);
void check_meta_attributes(DiagnosticsDocument& doc, Node& element);

// The function of a kind; null for the none kinds.
using ValueChecker = void (*)(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
using ElementChecker = void (*)(DiagnosticsDocument& doc, Node& element);
ValueChecker value_checker(ValueCheck check);
ElementChecker element_checker(ElementCheck check);

}  // namespace ordane
