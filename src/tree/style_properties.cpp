// CSS declaration lists and the registry of generated class rules.
#include <algorithm>
#include <string>

#include "tree/tree.h"
#include "config/config.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

static std::size_t skip_white(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_white(static_cast<unsigned char>(text[pos]))) ++pos;
  return pos;
}

// The list must already be sorted by name. The binary search finds either the property of that
// name or the place where it belongs, so inserting there keeps the order.
static void insert_property(StylePropertyList& list, std::string_view name, std::string_view value) {
  const auto at = std::lower_bound(list.begin(), list.end(), name,
                                   [](const StyleProperty& property, std::string_view key) { return property.name < key; });
  if (at != list.end() && at->name == name) return;
  list.insert(at, StyleProperty{std::string(name), std::string(value)});
}

void parse_style_properties(std::string_view text, StylePropertyList& list) {
  std::size_t pos = 0;
  for (;;) {
    pos = skip_white(text, pos);
    const std::size_t colon = text.find(':', pos);
    // With no colon left there is no declaration to take, so white space after a final semicolon
    // adds nothing.
    if (colon == std::string_view::npos) return;
    const std::string_view name = text.substr(pos, colon - pos);
    const std::size_t value_start = skip_white(text, colon + 1);
    // A missing semicolon gives npos, the largest value, which min cuts to the text's end. In
    // "color: red" the colon is at 5, the value starts at 7 and the end is 10, so the value is
    // "red".
    const std::size_t semicolon = std::min(text.find(';', value_start), text.size());
    insert_property(list, name, text.substr(value_start, semicolon - value_start));
    if (semicolon >= text.size()) return;
    pos = semicolon + 1;
  }
}

std::string style_properties_to_text(const StylePropertyList& list) {
  std::string text;
  for (const StyleProperty& property : list) {
    if (!text.empty()) text += "; ";
    text += property.name;
    if (property.value) {
      text += ": ";
      text += *property.value;
    }
  }
  return text;
}

// An attribute written without a value, or with an empty one, has none.
static bool has_value(const Attribute* attribute) { return attribute->value() && !attribute->value()->empty(); }

void add_style_property(TreeDocument& doc, Node& node, std::string_view declaration) {
  Attribute* style = find_attribute(node, attribute_style);
  if (!style) {
    // Stored as given: the declaration is neither parsed nor sorted while there is nothing to
    // merge it with.
    prepend_attribute(node, make_attribute(doc, "style", declaration, '"'));
    return;
  }
  if (!has_value(style)) {
    set_attribute_value(doc, *style, declaration);
    return;
  }
  StylePropertyList list;
  // The attribute's own text goes first because insert_property drops a name already listed.
  // "color: red" merged with "color: blue; margin: 0" gives "color: red; margin: 0". The list
  // holds its own strings, so it does not depend on the buffer when the new value is set.
  parse_style_properties(*style->value(), list);
  parse_style_properties(declaration, list);
  set_attribute_value(doc, *style, style_properties_to_text(list));
}

static std::string class_prefix(const TreeDocument& doc) {
  const auto prefix = option_get_text(doc, option_css_prefix);
  if (!prefix || prefix->empty()) return "c";
  return std::string(*prefix);
}

std::string find_style_class(TreeDocument& doc, std::string_view tag_name, std::string_view properties) {
  // Both texts must match byte for byte, so "color: red" and "color:red" get separate classes.
  // Without a buffer no rule is searched or recorded, and each call takes a new number.
  if (doc.buffer)
    for (const StyleRule& rule : doc.style_rules)
      if (rule.tag_name == tag_name && rule.properties == properties) return rule.class_name;
  // The counter belongs to the Document, so class numbers keep growing
  // across the inputs of one run.
  ++doc.style_class_counter;
  std::string name = class_prefix(doc) + std::to_string(doc.style_class_counter);
  // Newest first: the generated style element lists the rules in this order.
  if (doc.buffer)
    doc.style_rules.insert(doc.style_rules.begin(),
                                  StyleRule{std::string(tag_name), name, std::string(properties)});
  return name;
}

void add_class_style(TreeDocument& doc, Node& node, std::string_view declaration) {
  // The element name is part of the rule's key, so the same declaration on two different elements
  // gives two classes.
  const std::string name = find_style_class(doc, node.element, declaration);
  Attribute* class_attribute = find_attribute(node, attribute_class);
  if (!class_attribute) {
    add_attribute(doc, node, "class", name);
    return;
  }
  if (has_value(class_attribute))
    set_attribute_value(doc, *class_attribute, std::string(*class_attribute->value()) + " " + name);
  else
    set_attribute_value(doc, *class_attribute, name);
}

}  // namespace ordane
