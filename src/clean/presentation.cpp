// Presentation markup turned into structure and CSS: nested emphasis,
// lists and blockquotes used only for indentation, font, center and align,
// and style attributes moved into generated class rules.
#include "clean/clean.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <string>

#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "lexer/lexer.h"
#include "parser/parse_support.h"
#include "parser/parser.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// ---- Element surgery -------------------------------------------------------------

void lift_only_child(CleanDocument& doc, Node& node) {
  Node* child = node.content;
  if (!child || child->next) return;
  node.content = child->content;
  node.last = child->last;
  for (Node* grandchild = node.content; grandchild; grandchild = grandchild->next) grandchild->parent = &node;
  child->content = child->last = nullptr;
  child->parent = nullptr;
  free_node(doc, child);
}

Node* unwrap_element(CleanDocument& doc, Node& node) {
  assert(node.parent && "unwrap_element: node has no parent");
  Node* first = node.content;
  if (!first) return discard_node(doc, &node);
  Node* last = node.last;
  Node* parent = node.parent;
  for (Node* child = first; child; child = child->next) child->parent = parent;
  first->prev = node.prev;
  last->next = node.next;
  if (node.prev)
    node.prev->next = first;
  else if (parent)
    parent->content = first;
  if (node.next)
    node.next->prev = last;
  else if (parent)
    parent->last = last;
  node.content = node.last = nullptr;
  node.parent = node.prev = node.next = nullptr;
  free_node(doc, &node);
  return first;
}


// ---- Walking the tree ------------------------------------------------------------
// Every walk follows the tree's own links, so any depth is safe.

namespace {

Node* next_in_walk(Node* node, const Node* top) { return node->content ? node->content : next_after_subtree(node, top); }

// Gives the element the built-in tag and its name; nothing is reported.
void rename_element(Node& node, TagId id) {
  const TagSpec* tag = tag_by_id(id);
  assert(tag && "rename_element: no such built-in tag");
  node.tag = tag;
  set_element_name(node, tag->name);
}

bool has_value(const Attribute* attribute) { return attribute && attribute->value() && !attribute->value()->empty(); }

bool only_child_is(const Node& node, TagId id) { return node.content && !node.content->next && tag_is(node.content, id); }

}  // namespace

// ---- Nested emphasis, indentation lists and blockquotes ---------------------------

void remove_nested_emphasis(CleanDocument& doc, Node* first) {
  if (!first) return;
  const Node* top = first->parent;
  Node* node = first;
  while (node) {
    const bool nested = (tag_is(node, tag_b) && tag_is(node->parent, tag_b)) ||
                        (tag_is(node, tag_i) && tag_is(node->parent, tag_i));
    if (!nested) {
      node = next_in_walk(node, top);
      continue;
    }
    // The walk goes on with the first child, which now has the outer
    // element as its parent and may be nested emphasis itself.
    Node* parent = node->parent;
    const bool had_children = node->content != nullptr;
    Node* after = unwrap_element(doc, *node);
    if (had_children || after)
      node = after;
    else
      node = parent == top ? nullptr : next_after_subtree(parent, top);
  }
}

void list_to_blockquote(CleanDocument& doc, Node* first) {
  if (!first) return;
  const Node* top = first->parent;
  for (Node* node = first_children_first(first); node; node = next_children_first(node, top)) {
    if (!node->tag || node->tag->content != content_list) continue;
    Node* child = node->content;
    if (!child || child->next || !is_element(child) || !child->implicit) continue;
    lift_only_child(doc, *node);
    rename_element(*node, tag_blockquote);
    node->implicit = true;
  }
}

void blockquote_to_div(CleanDocument& doc, Node* first) {
  if (!first) return;
  const Node* top = first->parent;
  for (Node* node = first; node; node = next_in_walk(node, top)) {
    if (!tag_is(node, tag_blockquote) || !node->implicit) continue;
    int depth = 1;
    while (only_child_is(*node, tag_blockquote)) {
      lift_only_child(doc, *node);
      ++depth;
    }
    rename_element(*node, tag_div);
    add_style_property(doc, *node, "margin-left: " + std::to_string(2 * depth) + "em");
  }
}

void emphasis_to_logical(CleanDocument&, Node* first) {
  if (!first) return;
  const Node* top = first->parent;
  for (Node* node = first; node; node = next_in_walk(node, top)) {
    if (tag_is(node, tag_i))
      rename_element(*node, tag_em);
    else if (tag_is(node, tag_b))
      rename_element(*node, tag_strong);
  }
}

// ---- Font properties ---------------------------------------------------------------

namespace {

// Font sizes by the digit in a size value: a plain digit, a digit after a
// minus sign, and a digit after any other first character (a plus sign).
// An empty entry maps to no property.
constexpr std::array<std::string_view, 7> plain_font_sizes = {"60%", "70%", "80%", "", "120%", "150%", "200%"};
constexpr std::array<std::string_view, 7> smaller_font_sizes = {"100%", "80%", "64%", "51%", "40%", "32%", "26%"};
constexpr std::array<std::string_view, 7> larger_font_sizes = {"100%", "120%", "144%", "172%", "207%", "248%", "298%"};

constexpr int size_digit(char c) { return c >= '0' && c <= '6' ? c - '0' : -1; }

constexpr std::string_view font_size_for(std::string_view value) {
  if (value.empty()) return {};
  if (is_digit(static_cast<unsigned char>(value[0]))) {
    const int digit = size_digit(value[0]);
    return digit >= 0 ? plain_font_sizes[static_cast<std::size_t>(digit)] : "larger";
  }
  const int digit = value.size() > 1 ? size_digit(value[1]) : -1;
  if (value[0] == '-') return digit >= 0 ? smaller_font_sizes[static_cast<std::size_t>(digit)] : "smaller";
  return digit >= 0 ? larger_font_sizes[static_cast<std::size_t>(digit)] : "larger";
}

// A font attribute that becomes a declaration, and the longest declaration
// it may give.
struct FontProperty {
  AttributeId attribute;
  std::string_view property;
  std::size_t limit;
};

constexpr std::array<FontProperty, 3> font_properties = {{
    {attribute_face, "font-family: ", 255},
    {attribute_color, "color: ", 127},
    {attribute_size, "font-size: ", 63},
}};

// Cuts a declaration to at most limit bytes without splitting a UTF-8
// sequence.
std::string cut_declaration(std::string declaration, std::size_t limit) {
  if (declaration.size() <= limit) return declaration;
  std::size_t length = limit;
  while (length > 0 && (static_cast<unsigned char>(declaration[length]) & 0xC0) == 0x80) --length;
  declaration.resize(length);
  return declaration;
}

// A paragraph whose font size is 4, 5 or 6 becomes h3, h2 or h1.
TagId heading_for_size(std::string_view value) {
  if (value == "6") return tag_h1;
  if (value == "5") return tag_h2;
  if (value == "4") return tag_h3;
  return tag_unknown;
}

// The declaration a font attribute gives, or null for one that gives none.
const FontProperty* font_property_of(const Attribute& attribute) {
  if (!attribute.spec) return nullptr;
  for (const FontProperty& property : font_properties)
    if (property.attribute == attribute.spec->id) return &property;
  return nullptr;
}

// Adds the declarations of the font's attributes to target, in the order
// of the attributes. A size of 4 to 6 on a paragraph makes it a heading
// instead.
void add_font_properties(CleanDocument& doc, Node& target, const Node& font) {
  for (const Attribute* attribute = font.attributes; attribute; attribute = attribute->next) {
    const FontProperty* property = font_property_of(*attribute);
    if (!property || !has_value(attribute)) continue;
    std::string_view value = *attribute->value();
    if (property->attribute == attribute_size) {
      const TagId heading = tag_is(&target, tag_p) ? heading_for_size(value) : tag_unknown;
      if (heading != tag_unknown) {
        rename_element(target, heading);
        continue;
      }
      value = font_size_for(value);
      if (value.empty()) continue;
    }
    add_style_property(doc, target, cut_declaration(std::string(property->property) + std::string(value), property->limit));
  }
}

}  // namespace

// ---- Presentation to style -----------------------------------------------------------

namespace {

// replacement takes old_attribute's place in node's list; old_attribute is
// left unlinked for the caller to free.
void splice_attribute(Node& node, Attribute* old_attribute, Attribute* replacement) {
  for (AttributeSlot link = &node.attributes; *link; link = &(*link)->next) {
    if (*link != old_attribute) continue;
    replacement->next = old_attribute->next;
    old_attribute->next = nullptr;
    *link = replacement;
    return;
  }
}

// The child's class and style values join node's: classes one after the
// other, declarations merged with node's values winning.
void merge_classes_and_styles(CleanDocument& doc, Node& node, const Node& child) {
  const Attribute* child_class = find_attribute(child, attribute_class);
  if (has_value(child_class)) {
    Attribute* node_class = find_attribute(node, attribute_class);
    if (has_value(node_class))
      set_attribute_value(doc, *node_class, std::string(*node_class->value()) + " " + std::string(*child_class->value()));
    else if (node_class)
      set_attribute_value(doc, *node_class, *child_class->value());
    else
      prepend_attribute(node, make_attribute(doc, "class", *child_class->value(), '"'));
  }
  const Attribute* child_style = find_attribute(child, attribute_style);
  if (has_value(child_style)) {
    Attribute* node_style = find_attribute(node, attribute_style);
    if (has_value(node_style)) {
      StylePropertyList list;
      parse_style_properties(*node_style->value(), list);
      parse_style_properties(*child_style->value(), list);
      set_attribute_value(doc, *node_style, style_properties_to_text(list));
    } else if (node_style) {
      set_attribute_value(doc, *node_style, *child_style->value());
    } else {
      prepend_attribute(node, make_attribute(doc, "style", *child_style->value(), '"'));
    }
  }
}

bool names_an_anchor(const Attribute& attribute) {
  return attribute.spec && (attribute.spec->id == attribute_id || attribute.spec->id == attribute_name);
}

// Enters node's id and name values in the anchor list again, after its
// attributes changed.
void renew_anchors(CleanDocument& doc, Node& node) {
  remove_anchor(doc, node);
  for (const Attribute* attribute = node.attributes; attribute; attribute = attribute->next) {
    if (!names_an_anchor(*attribute) || !has_value(attribute)) continue;
    if (attribute->spec->id == attribute_id || can_have_anchor(node)) add_anchor(doc, *attribute->value(), node);
  }
}

// The attributes of the inner div other than class and style move to the
// outer one, each replacing the outer div's attribute of the same kind.
void move_div_attributes(CleanDocument& doc, Node& outer, Node& inner) {
  bool anchors_moved = false;
  Attribute* attribute = inner.attributes;
  AttributeSlot keep = &inner.attributes;
  while (attribute) {
    Attribute* next = attribute->next;
    const bool stays = attribute->spec && (attribute->spec->id == attribute_class || attribute->spec->id == attribute_style);
    if (stays) {
      keep = &attribute->next;
      attribute = next;
      continue;
    }
    *keep = next;
    attribute->next = nullptr;
    anchors_moved = anchors_moved || names_an_anchor(*attribute);
    // An attribute the table does not know is matched by its name, so
    // the outer div never ends up with two of one name.
    Attribute* replaced = attribute->spec ? find_attribute(outer, attribute->spec->id)
                                          : find_attribute_by_name(outer, attribute->name);
    if (replaced) {
      anchors_moved = anchors_moved || names_an_anchor(*replaced);
      splice_attribute(outer, replaced, attribute);
      free_attribute(doc, replaced);
    } else {
      append_attribute(outer, attribute);
    }
    attribute = next;
  }
  if (!anchors_moved) return;
  // The inner div is freed next; none of its anchors may outlive it.
  remove_anchor(doc, inner);
  renew_anchors(doc, outer);
}

bool is_block_target(const Node& node) {
  if (!has_model(&node, model_block | model_list | model_deflist | model_table)) return false;
  return !tag_is(&node, tag_table) && !tag_is(&node, tag_tr) && !tag_is(&node, tag_li);
}

// The element takes the single formatting child's presentation: a b or i
// (when allowed) as a declaration, a font as its font properties. True
// when it applied.
bool absorb_formatting_child(CleanDocument& doc, Node& node, bool emphasis) {
  Node* child = node.content;
  if (!child || child->next) return false;
  if (emphasis && tag_is(child, tag_b)) {
    merge_classes_and_styles(doc, node, *child);
    add_style_property(doc, node, "font-weight: bold");
  } else if (emphasis && tag_is(child, tag_i)) {
    merge_classes_and_styles(doc, node, *child);
    add_style_property(doc, node, "font-style: italic");
  } else if (tag_is(child, tag_font)) {
    merge_classes_and_styles(doc, node, *child);
    add_font_properties(doc, node, *child);
  } else {
    return false;
  }
  lift_only_child(doc, node);
  return true;
}

void align_to_style(CleanDocument& doc, Node& node) {
  Attribute* align = find_attribute(node, attribute_align);
  if (!align) return;
  std::optional<std::string> value;
  if (has_value(align)) {
    value = *align->value();
    lower_in_place(*value);
  }
  remove_attribute(doc, node, align);
  if (value) add_style_property(doc, node, cut_declaration("text-align: " + *value, 127));
}

// A ul or ol whose only child holds nothing but a list of the same tag:
// the inner list takes its place. Returns the inner list, or null when it
// went on into the previous list's last item.
Node* collapse_nested_list(CleanDocument& doc, Node& node) {
  Node* middle = node.content;
  Node* inner = middle->content;
  unlink_node(inner);
  inner->parent = node.parent;
  inner->prev = node.prev;
  inner->next = node.next;
  relink_node(inner);
  node.parent = node.prev = node.next = nullptr;
  free_node(doc, &node);
  // A list right after another list belongs inside that list's last item.
  Node* previous = inner->prev;
  const bool after_list = (tag_is(previous, tag_ul) || tag_is(previous, tag_ol)) && previous->content;
  if (!after_list || !is_element(previous->last)) return inner;
  unlink_node(inner);
  append_child(*previous->last, inner);
  clean_element(doc, *inner);
  return nullptr;
}

bool is_nested_list(const Node& node) {
  if (!tag_is(&node, tag_ul) && !tag_is(&node, tag_ol)) return false;
  const Node* middle = node.content;
  if (!middle || middle->next) return false;
  const Node* inner = middle->content;
  return inner && !inner->next && inner->tag == node.tag;
}

// A center dropped with the font tags leaves its content and a line break
// after it; an empty one leaves the line break where it stood. Returns the
// line break, which is the last node in the center's place.
Node* unwrap_center(CleanDocument& doc, Node& center) {
  Node* line_break = new_inferred_node(doc, tag_br);
  Node* last = center.last;
  Node* parent = center.parent;
  Node* prev = center.prev;
  Node* next = center.next;
  unwrap_element(doc, center);
  if (last)
    insert_after(*last, line_break);
  else if (next)
    insert_before(*next, line_break);
  else if (prev)
    insert_after(*prev, line_break);
  else
    prepend_child(*parent, line_break);
  return line_break;
}

// Keeps the last style attribute and frees all the others.
void keep_only_style(CleanDocument& doc, Node& node) {
  Attribute* style = nullptr;
  for (Attribute* attribute = node.attributes; attribute; attribute = attribute->next)
    if (attribute->spec && attribute->spec->id == attribute_style) style = attribute;
  if (style) unlink_attribute(node, style);
  free_attributes(doc, node);
  if (style) append_attribute(node, style);
}

// A list around nothing but an item the parser inferred only indents.
bool is_indentation_list(const Node& node) {
  if (!tag_is(&node, tag_dir) && !tag_is(&node, tag_ul) && !tag_is(&node, tag_ol)) return false;
  return only_child_is(node, tag_li) && node.content->implicit;
}

void list_to_indented_div(CleanDocument& doc, Node& node) {
  rename_element(node, tag_div);
  add_style_property(doc, node, "margin-left: 2em");
  lift_only_child(doc, node);
}

// A div whose only child is a div takes over that child's content. With
// merge-divs auto the two stay apart when both have an id, and the
// child's other attributes move up; with yes only its class and style do.
bool merge_nested_div(CleanDocument& doc, Node& node, int merge_divs) {
  if (merge_divs == value_no || !tag_is(&node, tag_div) || !only_child_is(node, tag_div)) return false;
  Node& inner = *node.content;
  const bool both_ids = find_attribute(node, attribute_id) && find_attribute(inner, attribute_id);
  if (merge_divs == value_auto && both_ids) return false;
  if (merge_divs == value_auto) move_div_attributes(doc, node, inner);
  merge_classes_and_styles(doc, node, inner);
  lift_only_child(doc, node);
  return true;
}

// A block turns its align attribute into a style (a caption's align says
// where the caption goes, so it stays), and takes its only formatting child.
bool absorb_into_block(CleanDocument& doc, Node& node) {
  if (!is_block_target(node)) return false;
  if (!tag_is(&node, tag_caption)) align_to_style(doc, node);
  return absorb_formatting_child(doc, node, true);
}

bool absorb_into_inline(CleanDocument& doc, Node& node, bool emphasis) {
  if (tag_is(&node, tag_font) || !has_model(&node, model_inline | model_row)) return false;
  return absorb_formatting_child(doc, node, emphasis);
}

// A font that is the only child of a block is left for the block, which
// takes its properties when it is cleaned.
bool is_left_for_parent(const Node& font) {
  const Node* parent = font.parent;
  return parent && is_element(parent) && parent->content == &font && !font.next && is_block_target(*parent);
}

void font_to_span(CleanDocument& doc, Node& font) {
  add_font_properties(doc, font, font);
  keep_only_style(doc, font);
  rename_element(font, tag_span);
}

// What was the font's content is clean already: the walk goes on after
// the last of it.
Node* drop_font(CleanDocument& doc, Node& font) {
  Node* last = font.last;
  unwrap_element(doc, font);
  return last;
}

}  // namespace

Node* clean_element(CleanDocument& doc, Node& node) {
  if (!is_element(&node)) return &node;
  const bool drop_fonts = option_get_bool(doc, option_drop_font_tags);
  const bool emphasis = option_get_bool(doc, option_logical_emphasis);
  const int merge_divs = option_get_int(doc, option_merge_divs);
  // Each conversion that changes node starts the rules again, since the
  // element it became may take another.
  for (;;) {
    if (is_indentation_list(node)) {
      list_to_indented_div(doc, node);
      continue;
    }
    if (is_nested_list(node)) return collapse_nested_list(doc, node);
    if (tag_is(&node, tag_center)) {
      if (drop_fonts) return unwrap_center(doc, node);
      rename_element(node, tag_div);
      add_style_property(doc, node, "text-align: center");
      continue;
    }
    if (merge_nested_div(doc, node, merge_divs)) continue;
    if (absorb_into_block(doc, node)) continue;
    if (absorb_into_inline(doc, node, emphasis)) continue;
    if (!tag_is(&node, tag_font)) return &node;
    if (drop_fonts) return drop_font(doc, node);
    if (is_left_for_parent(node)) return &node;
    font_to_span(doc, node);
  }
}

Node* clean_subtree(CleanDocument& doc, Node& top) {
  Node* node = first_children_first(&top);
  for (;;) {
    const bool is_top = node == &top;
    Node* parent = node->parent;
    Node* next = node->next;
    Node* in_place = clean_element(doc, *node);
    if (is_top) return in_place;
    Node* following = in_place ? in_place->next : next;
    node = following ? first_children_first(following) : parent;
  }
}

// ---- Classes for style attributes, and the style element ------------------------------

void style_attribute_to_class(CleanDocument& doc, Node& node) {
  Attribute* style = find_attribute(node, attribute_style);
  if (!style) return;
  if (!has_value(style)) {
    remove_attribute(doc, node, style);
    return;
  }
  const std::string name = find_style_class(doc, node.element, *style->value());
  Attribute* class_attribute = find_attribute(node, attribute_class);
  if (!class_attribute) {
    // The style attribute becomes the class, where it stood.
    Attribute* replacement = make_attribute(doc, "class", name, style->delimiter);
    splice_attribute(node, style, replacement);
    free_attribute(doc, style);
    return;
  }
  if (has_value(class_attribute))
    set_attribute_value(doc, *class_attribute, std::string(*class_attribute->value()) + " " + name);
  else
    set_attribute_value(doc, *class_attribute, name);
  remove_attribute(doc, node, style);
}

namespace {

// Takes the attribute off the body; its value, when it had one.
std::optional<std::string> take_body_attribute(CleanDocument& doc, Node& body, AttributeId id) {
  Attribute* attribute = find_attribute(body, id);
  if (!attribute) return std::nullopt;
  std::optional<std::string> value;
  if (has_value(attribute)) value = *attribute->value();
  remove_attribute(doc, body, attribute);
  return value;
}

constexpr std::array<AttributeId, 6> body_color_attributes = {
    attribute_background, attribute_bgcolor, attribute_text, attribute_link, attribute_vlink, attribute_alink};

struct LinkColor {
  AttributeId attribute;
  std::string_view selector;
};
constexpr std::array<LinkColor, 3> link_colors = {{
    {attribute_link, " :link"},
    {attribute_vlink, " :visited"},
    {attribute_alink, " :active"},
}};

// The rules that replace the body's colour attributes, which are taken off.
std::string body_color_rules(CleanDocument& doc, Node& body) {
  std::string rules;
  const std::optional<std::string> background = take_body_attribute(doc, body, attribute_background);
  const std::optional<std::string> bgcolor = take_body_attribute(doc, body, attribute_bgcolor);
  const std::optional<std::string> text = take_body_attribute(doc, body, attribute_text);
  if (background || bgcolor || text) {
    rules += " body {\n";
    if (background) rules += "  background-image: url(" + *background + ");\n";
    if (bgcolor) rules += "  background-color: " + *bgcolor + ";\n";
    if (text) rules += "  color: " + *text + ";\n";
    rules += " }\n";
  }
  for (const LinkColor& link : link_colors) {
    const std::optional<std::string> color = take_body_attribute(doc, body, link.attribute);
    if (color) rules += std::string(link.selector) + " { color: " + *color + " }\n";
  }
  return rules;
}

}  // namespace

void add_style_element(CleanDocument& doc) {
  if (!doc.lexer) return;
  Node* head = find_head(doc);
  if (!head) return;
  Node* body = find_body(doc);
  const std::vector<StyleRule>& rules = doc.style_rules;
  if (rules.empty()) {
    const bool has_colors =
        body && std::any_of(body_color_attributes.begin(), body_color_attributes.end(),
                            [&](AttributeId id) { return find_attribute(*body, id) != nullptr; });
    if (!has_colors) return;
    doc.layout_flags |= layout_colors;
  }
  std::string text = body ? body_color_rules(doc, *body) : std::string();
  for (const StyleRule& rule : rules)
    text += " " + rule.tag_name + "." + rule.class_name + " {" + rule.properties + "}\n";
  Node* style = new_inferred_node(doc, tag_style);
  add_attribute(doc, *style, "type", "text/css");
  append_child(*style, new_literal_text_node(doc, text));
  append_child(*head, style);
}

void clean_presentation(CleanDocument& doc) {
  for (Node* child = doc.root.content; child;) {
    Node* next = child->next;
    Node* in_place = clean_subtree(doc, *child);
    child = in_place ? in_place->next : next;
  }
  if (!option_get_bool(doc, option_clean)) return;
  Node& root = doc.root;
  if (root.content)
    for (Node* node = first_children_first(root.content); node; node = next_children_first(node, &root))
      if (is_element(node) && node->attributes) style_attribute_to_class(doc, *node);
  add_style_element(doc);
}

}  // namespace ordane
