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
// value checks and reports attributes no standard version allows there (or,
// read with the HTML5 vocabulary, attributes HTML5 does not allow there and
// those it made obsolete).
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
// HTML5's value types; the keywords of an element's attribute come from its
// html5_value_rule.
void check_boolean(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_keyword(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_keywords(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_integer(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_float(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_urls(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_srcset(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_step(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
void check_command(DiagnosticsDocument& doc, Node& node, Attribute& attribute);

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

// The function of a kind; null for the none kinds. Asked for every
// attribute and element checked, so inline.
using ValueChecker = void (*)(DiagnosticsDocument& doc, Node& node, Attribute& attribute);
using ElementChecker = void (*)(DiagnosticsDocument& doc, Node& element);
inline ValueChecker value_checker(ValueCheck check) {
  switch (check) {
    case value_check_none: return nullptr;
    case value_check_uri: return check_uri;
    case value_check_action_uri: return check_action_uri;
    case value_check_script: return check_script;
    case value_check_bool: return check_bool;
    case value_check_name: return check_name;
    case value_check_id: return check_id;
    case value_check_valign: return check_valign;
    case value_check_align: return check_align;
    case value_check_length: return check_length;
    case value_check_number: return check_number;
    case value_check_color: return check_color;
    case value_check_target: return check_target;
    case value_check_method: return check_method;
    case value_check_clear: return check_clear;
    case value_check_shape: return check_shape;
    case value_check_scope: return check_scope;
    case value_check_param_valuetype: return check_param_valuetype;
    case value_check_scrolling: return check_scrolling;
    case value_check_dir: return check_dir;
    case value_check_lang: return check_lang;
    case value_check_type: return check_type;
    case value_check_boolean: return check_boolean;
    case value_check_keyword: return check_keyword;
    case value_check_keywords: return check_keywords;
    case value_check_integer: return check_integer;
    case value_check_float: return check_float;
    case value_check_urls: return check_urls;
    case value_check_srcset: return check_srcset;
    case value_check_step: return check_step;
    case value_check_command: return check_command;
  }
  return nullptr;
}

inline ElementChecker element_checker(ElementCheck check) {
  switch (check) {
    case element_check_none: return nullptr;
    case element_check_html: return check_html_attributes;
    case element_check_img: return check_img_attributes;
    case element_check_caption: return check_caption_attributes;
    case element_check_area: return check_area_attributes;
    case element_check_table: return check_table_attributes;
    case element_check_script: return check_script_attributes;
    case element_check_style: return check_style_attributes;
    case element_check_link: return check_link_attributes;
    case element_check_form: return check_form_attributes;
    case element_check_meta: return check_meta_attributes;
  }
  return nullptr;
}

}  // namespace ordane
