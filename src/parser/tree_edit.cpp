// Tree editing: linking, unlinking, renaming, trimming edge spaces, pruning
// empty elements, placing stray markup, and handing children to their
// content parsers.
//
// Every whole-tree walk here follows the links themselves (parent, next,
// content) instead of recursing, so a tree of any depth is safe.
#include "parser/parser.h"

#include <cassert>
#include <string_view>

#include "base/ascii.h"
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// ---- Queries ---------------------------------------------------------------

static bool has_tag(const Node* node, int tag_id) { return node && node->tag && node->tag->id == tag_id; }

// HTML5 elements that mean something empty: what a script or the browser
// fills (a canvas, an output, the chosen option's copy), media and
// embedded content, a template's fragment, custom elements.
static bool html5_means_something_empty(int tag_id) {
  switch (tag_id) {
    case tag_audio: case tag_canvas: case tag_datalist: case tag_math: case tag_meter: case tag_output:
    case tag_progress: case tag_selectedcontent: case tag_slot: case tag_svg: case tag_template: case tag_video:
    case tag_custom:
      return true;
    default:
      return false;
  }
}

// Whether the attribute is one that scripts and style sheets find an element
// by, or one this vocabulary does not know and so cannot judge: carrying one,
// an empty element is an icon, a mount point or a hook, not debris. Server
// code written where an attribute stands is not an attribute.
static bool is_hook_attribute(const Attribute& attribute) {
  if (attribute.has_code) return false;
  if (!attribute.spec) return true;
  const std::string_view name = attribute.name;
  for (const std::string_view hook : {"id", "class", "style", "role", "title"})
    if (equals_nocase(name, hook)) return true;
  for (const std::string_view prefix : {"aria-", "data-"})
    if (name.size() > prefix.size() && starts_with_nocase(name, prefix)) return true;
  return false;
}

static bool has_hook_attribute(const Node& node) {
  for (const Attribute* attribute = node.attributes; attribute; attribute = attribute->next)
    if (is_hook_attribute(*attribute)) return true;
  return false;
}

bool can_prune(ParserDocument& doc, const Node* node) {
  if (!node) return false;
  if (is_text(node)) return true;
  if (node->content) return false;
  const TagSpec* tag = node->tag;
  if (!tag) return false;
  // An empty element of SVG or MathML draws or means something (a path, a
  // stop, a divide); none of them goes.
  if (tag->model & model_foreign) return false;
  // Without drop-empty-elements only paragraphs go, as drop-empty-paras says.
  if (tag->id != tag_p && !option_get_bool(doc, option_drop_empty_elements)) return false;
  if (html5_vocabulary(doc) && has_hook_attribute(*node)) return false;
  // An option's value and label stand for its text: an empty one in a
  // datalist is the usual form of a suggestion.
  if (html5_vocabulary(doc) && tag->id == tag_option &&
      (find_attribute(*node, attribute_value) || find_attribute(*node, attribute_label)))
    return false;
  if ((tag->model & model_block) && node->attributes) return false;
  if (tag->id == tag_a && node->attributes) return false;
  if (tag->id == tag_p && !option_get_bool(doc, option_drop_empty_paras)) return false;
  if (tag->model & (model_row | model_empty)) return false;
  if (tag->id == tag_applet || tag->id == tag_object) return false;
  if (tag->id == tag_script && find_attribute(*node, attribute_src)) return false;
  if (tag->id == tag_title || tag->id == tag_iframe || tag->id == tag_textarea) return false;
  if (html5_means_something_empty(tag->id)) return false;
  if (find_attribute(*node, attribute_id) || find_attribute(*node, attribute_name) ||
      find_attribute(*node, attribute_datafld))
    return false;
  // Id 0 is every tag declared through the new-*-tags options: their
  // meaning is the user's, so they stay.
  if (tag->id == tag_unknown || tag->id == tag_body || tag->id == tag_colgroup) return false;
  // The frameset of the document stands where the body would: without it
  // the document would have neither, and read back it would get a body.
  if (tag->id == tag_frameset && node->parent && node->parent->tag && node->parent->tag->id == tag_html) return false;
  return true;
}

// ---- Renaming --------------------------------------------------------------

void retag_node(ParserDocument& doc, Node& node, int tag_id, bool obsolete, bool unexpected) {
  const TagSpec* tag = tag_for_id(doc, tag_id);
  assert(tag && "retag_node: no such built-in tag");
  if (!tag) return;
  // The message names the new element as a node would read; a short-lived
  // inferred node gives it that form.
  Node* renamed = new_inferred_node(doc, tag_id);
  const MessageCode code = obsolete ? msg_replacing_obsolete : unexpected ? msg_replacing_unexpected : msg_replacing_element;
  report_tag_warning(doc, &node, renamed, code);
  free_node(doc, renamed);
  remember_tag_before_rename(node, node.tag);
  node.tag = tag;
  node.type = node_start_tag;
  node.implicit = true;
  set_element_name(node, tag->name);
}

// ---- Pruning ---------------------------------------------------------------

Node* prune_empty_node(ParserDocument& doc, Node* node) {
  if (!node) return nullptr;
  if (!can_prune(doc, node)) return node->next;
  if (!is_text(node)) report_tag_warning(doc, node, nullptr, msg_trimming_empty);
  return discard_node(doc, node);
}

// The pruning test for one node whose children have been handled already.
static void prune_if_empty(ParserDocument& doc, Node* node) {
  const bool empty_text = is_text(node) && node->start >= node->end;
  if (!is_element(node) && !empty_text) return;
  if (node->content || !can_prune(doc, node)) return;  // an element with content stays
  if (!is_text(node)) report_tag_warning(doc, node, nullptr, msg_trimming_empty);
  discard_node(doc, node);
}

void prune_empty_nodes(ParserDocument& doc, Node* first) {
  if (!first) return;
  // Children before their parent; the next node is found before the node
  // may be freed.
  const Node* top = first->parent;
  for (Node* node = first_children_first(first); node;) {
    Node* next = next_children_first(node, top);
    prune_if_empty(doc, node);
    node = next;
  }
}

// ---- Edge spaces -------------------------------------------------------------

static bool is_inline_outside_field(const Node& element) {
  return has_model(&element, model_inline) && !has_model(&element, model_field);
}

static char first_byte(const TextBuffer& buffer, const Node& text) { return buffer.text[text.start]; }
static char last_byte(const TextBuffer& buffer, const Node& text) { return buffer.text[text.end - 1]; }

// The leading space of an inline element's text moves out in front of the
// element, so "x<b> y</b>" keeps its words apart once the space is gone
// from inside. The space byte itself is reused, never a neighbour's byte.
static void move_space_before(ParserDocument& doc, Node& element, Node& text) {
  const TextBuffer& buffer = *doc.buffer;
  Node* prev = element.prev;
  if (is_text(prev)) {
    if (prev->end > prev->start && last_byte(buffer, *prev) == ' ') return;  // a space is already there
    if (prev->end == text.start) {
      ++prev->end;  // the space follows the text directly in the buffer
      return;
    }
  }
  Node* space = new_node(doc);
  space->start = text.start;
  space->end = text.start + 1;
  insert_before(element, space);
}

void trim_leading_space(ParserDocument& doc, Node& element, Node* text) {
  if (!doc.lexer || !is_text(text) || text->start >= text->end) return;
  if (first_byte(*doc.buffer, *text) != ' ') return;
  if (is_inline_outside_field(element) && element.parent) move_space_before(doc, element, *text);
  ++text->start;
}

void trim_trailing_space(ParserDocument& doc, Node& element, Node* last) {
  if (!doc.lexer || !is_text(last) || last->end <= last->start) return;
  if (last_byte(*doc.buffer, *last) != ' ') return;
  --last->end;
  // The space is owed to whatever text follows the element.
  if (is_inline_outside_field(element)) doc.lexer->pending_space = true;
}

// Once parsing is over no text is read any more to take the space an
// inline element owes; it moves out behind the element instead, reusing
// the byte just dropped from the element's text.
static void move_space_after(ParserDocument& doc, Node& element, Node& text) {
  Node* next = element.next;
  if (is_text(next) && next->end > next->start && first_byte(*doc.buffer, *next) == ' ') return;
  Node* space = new_node(doc);
  space->start = text.end;
  space->end = text.end + 1;
  insert_after(element, space);
}

void trim_parsed_edge_spaces(ParserDocument& doc, Node& element) {
  if (!doc.lexer) return;
  if (is_text(element.content)) {
    Node* first = element.content;
    trim_leading_space(doc, element, first);
    if (first->start >= first->end) discard_node(doc, first);
  }
  Node* last = element.last;
  if (!is_text(last) || last->end <= last->start || last_byte(*doc.buffer, *last) != ' ') return;
  --last->end;
  if (is_inline_outside_field(element) && element.parent) move_space_after(doc, element, *last);
  if (last->start >= last->end) discard_node(doc, last);
}

// While content parsers run, an element can lie inside preformatted content
// only below a running preformatted parser; otherwise the walk up the tree
// is skipped, so trimming deep in a tree stays cheap.
static bool may_be_preformatted(const ParserDocument& doc, const Node& element) {
  if (doc.lexer && doc.parse.content_depth > 0 && doc.parse.preformatted_depth == 0) return false;
  return in_preformatted(&element);
}

void trim_edge_spaces(ParserDocument& doc, Node& element) {
  if (has_tag(&element, tag_pre) || may_be_preformatted(doc, element)) return;
  if (is_text(element.content)) trim_leading_space(doc, element, element.content);
  if (is_text(element.last)) trim_trailing_space(doc, element, element.last);
}

// ---- Placing stray markup ----------------------------------------------------

static bool is_misc_markup(NodeType type) {
  switch (type) {
  case node_comment:
  case node_proc_ins:
  case node_cdata:
  case node_section:
  case node_asp:
  case node_jste:
  case node_php:
    return true;
  case node_root:
  case node_doctype:
  case node_text:
  case node_start_tag:
  case node_end_tag:
  case node_start_end_tag:
  case node_xml_decl:
    return false;
  }
  return false;
}

// An empty tag the user declared through new-empty-tags: it may stand
// anywhere, like a comment.
static bool is_declared_empty_tag(const Node& node) {
  const TagSpec* tag = node.tag;
  return is_element(&node) && tag && (tag->model & model_empty) && tag->id == tag_unknown &&
         (tag->versions & version_proprietary);
}

bool place_misc_node(Node& element, Node* node) {
  if (!node) return false;
  if (is_misc_markup(node->type) || is_declared_empty_tag(*node)) {
    append_child(element, node);
    return true;
  }
  if (node->type == node_xml_decl) {
    Node* top = &element;
    while (top->parent) top = top->parent;
    prepend_child(*top, node);
    return true;
  }
  return false;
}

// ---- Handing a child to its parser -----------------------------------------

void ContentNestingLevel::refuse(ParserDocument& doc, const Node& element) {
  if (parse_->reported_nesting_limit) return;
  parse_->reported_nesting_limit = true;
  report_tag_warning(doc, &element, nullptr, msg_nested_too_deeply);
}

void parse_element_content(ParserDocument& doc, Node& node, LexMode mode) {
  parse_element_content_with(doc, node, mode, node.tag ? content_parser(node.tag->content) : nullptr);
}

// HTML5 reads <div/> as <div>: only void and foreign elements end at
// their "/>", and what follows an HTML element written so is its content.
// Block-level elements only: an inline one (<i class="icon"/>) would be
// re-opened in every block after it, which a browser does for a few
// formatting elements at most, so those stay empty as before.
static bool opens_despite_slash(ParserDocument& doc, const Node& node) {
  const TagSpec* tag = node.tag;
  if (!doc.lexer || !tag || !html5_vocabulary(doc) || option_get_int(doc, option_input_xml)) return false;
  return !(tag->model & (model_empty | model_foreign | model_inline));
}

void parse_element_content_with(ParserDocument& doc, Node& node, LexMode mode, ContentParser parser) {
  const TagSpec* tag = node.tag;
  if (doc.lexer) {
    if (tag && (tag->model & model_empty)) {
      doc.lexer->last_was_white = false;
      if (!parser) return;
    } else if (!tag || !(tag->model & model_inline)) {
      doc.lexer->pending_space = false;
    }
  }
  if (node.type == node_start_end_tag && opens_despite_slash(doc, node)) {
    report_tag_warning(doc, nullptr, &node, msg_slash_ignored);
    node.type = node_start_tag;
  }
  if (!parser || node.type == node_start_end_tag) return;
  if (!doc.lexer) {
    parser(doc, node, mode);
    return;
  }
  // The content parsers call each other through here for nested elements.
  const ContentNestingLevel level(doc, node);
  if (level.allowed()) parser(doc, node, mode);
}

// ---- Moving misplaced nodes ------------------------------------------------

void place_late_doctype(ParserDocument& doc, Node& element, Node* doctype) {
  if (!doctype) return;
  if (find_doctype(doc)) {
    report_tag_warning(doc, &element, doctype, msg_discarding_unexpected);
    free_node(doc, doctype);
    return;
  }
  report_tag_warning(doc, &element, nullptr, msg_doctype_after_elements);
  Node* html = &element;
  while (html && !has_tag(html, tag_html)) html = html->parent;
  if (html && html->parent) {
    insert_before(*html, doctype);
    return;
  }
  // No html element above: the doctype goes in front of the top-level node.
  Node* top = &element;
  while (top->parent && top->parent->parent) top = top->parent;
  if (top->parent)
    insert_before(*top, doctype);
  else
    prepend_child(*top, doctype);
}

// The document's head, found through the html element that holds element
// when there is one: the root may hold many nodes before html (declarations
// moved out of the body, say), and a page that keeps sending head elements
// into its body would otherwise pass over all of them each time.
static Node* head_above(ParserDocument& doc, Node& element) {
  Node* top = &element;
  while (top->parent && top->parent != &doc.root) top = top->parent;
  if (top->parent == &doc.root && has_tag(top, tag_html)) {
    for (Node* child = top->content; child; child = child->next)
      if (has_tag(child, tag_head)) return child;
    return nullptr;
  }
  return find_head(doc);
}

void relocate_to_head(ParserDocument& doc, Node& element, Node* node) {
  if (!node) return;
  unlink_node(node);
  Node* head = head_above(doc, element);
  if (!is_element(node) || !head) {
    report_tag_warning(doc, &element, node, msg_discarding_unexpected);
    free_node(doc, node);
    return;
  }
  report_tag_warning(doc, &element, node, msg_not_allowed_in);
  append_child(*head, node);
  if (node->tag && node->tag->content != content_none) parse_element_content(doc, *node, mode_ignore_whitespace);
}

void relocate_to_body_end(ParserDocument& doc, Node* node) {
  Node* body = find_body(doc);
  if (!body || !node) return;
  // Moving the body, or an element that holds it, into the body would make
  // a loop.
  for (const Node* up = body; up; up = up->parent)
    if (up == node) return;
  unlink_node(node);
  append_child(*body, node);
}

constexpr std::string_view inferred_list_style =
    "padding-left: 2ex; margin-left: 0ex; margin-top: 0ex; margin-bottom: 0ex";

void decorate_inferred_list(ParserDocument& doc, Node& node) {
  if (!option_get_bool(doc, option_decorate_inferred_ul)) return;
  if (option_get_bool(doc, option_clean))
    add_class_style(doc, node, inferred_list_style);
  else
    add_style_property(doc, node, inferred_list_style);
}

}  // namespace ordane
