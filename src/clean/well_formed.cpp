// XML and XHTML output must be well-formed XML whatever the input held.
// This pass, run for either form before the summary, puts right what the
// printers would otherwise write as it came: comment text that holds "--"
// or ends in a hyphen; processing instructions without a target XML
// accepts, marked sections and CDATA sections outside the document element
// (written as comments); server-side code (written as processing
// instructions, or dropped from inside a tag); attribute names that are no
// qualified names; namespace prefixes that nothing declares; control
// characters; a document type or an XML declaration where XML allows none,
// and root elements after the first; an internal subset of an HTML
// document type; and an XML declaration that names another encoding than
// the output's. Text keeps its characters in a form XML allows; what
// changes form or goes is reported. The walk follows the tree's links, so
// any depth is safe.
#include "clean/clean.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane {

namespace {

// Namespaces a prefix found undeclared is most likely meant for; any other
// prefix is declared with a name that says it was made up here.
struct KnownNamespace {
  std::string_view prefix;
  std::string_view name;
};

constexpr KnownNamespace known_namespaces[] = {
//  prefix    namespace name
  { "xlink",  "http://www.w3.org/1999/xlink"                      },
  { "svg",    "http://www.w3.org/2000/svg"                        },
  { "math",   "http://www.w3.org/1998/Math/MathML"                },
  { "xsl",    "http://www.w3.org/1999/XSL/Transform"              },
  { "rdf",    "http://www.w3.org/1999/02/22-rdf-syntax-ns#"       },
  { "dc",     "http://purl.org/dc/elements/1.1/"                  },
  { "o",      "urn:schemas-microsoft-com:office:office"           },
  { "v",      "urn:schemas-microsoft-com:vml"                     },
  { "w",      "urn:schemas-microsoft-com:office:word"             },
  { "x",      "urn:schemas-microsoft-com:office:excel"            },
  { "st1",    "urn:schemas-microsoft-com:office:smarttags"        },
};
constexpr std::string_view undeclared_namespace_base = "urn:x-undeclared-prefix:";

std::string namespace_for_prefix(std::string_view prefix) {
  for (const KnownNamespace& row : known_namespaces)
    if (row.prefix == prefix) return std::string(row.name);
  return std::string(undeclared_namespace_base) + std::string(prefix);
}

// The place of the first colon in a name, npos for none. Names are short
// and asked about several times each: a plain loop beats a call.
std::size_t colon_in(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i)
    if (name[i] == ':') return i;
  return std::string_view::npos;
}

// The part before the colon at the place colon_in found; empty for none.
std::string_view prefix_before(std::string_view name, std::size_t colon) {
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// The part of a qualified name before its colon; empty without one.
std::string_view prefix_of(std::string_view name) { return prefix_before(name, colon_in(name)); }

// A qualified name: one colon at most, with a prefix before it and a local
// part after it that starts as a name must (not with a digit, hyphen or
// full stop). colon is where colon_in found the first one.
bool is_qualified_name(std::string_view name, std::size_t colon) {
  if (colon == std::string_view::npos) return true;
  if (colon == 0 || colon + 1 == name.size() || name.find(':', colon + 1) != std::string_view::npos) return false;
  const unsigned char first = static_cast<unsigned char>(name[colon + 1]);
  return first >= 0x80 || is_letter(first) || first == '_';
}

bool is_reserved_prefix(std::string_view prefix) { return prefix == "xml" || prefix == "xmlns"; }

// A target XML accepts: a name without a colon, and not "xml" in any case
// (that one is the declaration's).
bool is_xml_target(std::string_view target) {
  return !target.empty() && is_xml_name(target) && target.find(':') == std::string_view::npos &&
         !equals_nocase(target, "xml");
}

// Comment text XML accepts: the second hyphen of each pair becomes an
// equals sign, as the tokenizer repairs such pairs, and a hyphen at the end
// is parted from the closing "--" by a space.
std::string comment_safe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size() + 1);
  for (const char c : text) safe += c == '-' && !safe.empty() && safe.back() == '-' ? '=' : c;
  if (!safe.empty() && safe.back() == '-') safe += ' ';
  return safe;
}

bool is_comment_safe(std::string_view text) {
  return text.find("--") == std::string_view::npos && !text.ends_with('-');
}

// Processing instruction text XML accepts: nothing in it ends it early.
std::string instruction_safe(std::string_view text) {
  std::string safe;
  if (!text.empty() && !is_white(static_cast<unsigned char>(text.front()))) safe += ' ';
  for (std::size_t i = 0; i < text.size(); ++i) {
    safe += text[i];
    if (text[i] == '?' && i + 1 < text.size() && text[i + 1] == '>') safe += ' ';
  }
  return safe;
}

// The control characters the input passes on are the escape, which
// ISO-2022 text is made of, and the form feed, which is white space. XML
// has a place for neither: an escape goes, as the other control characters
// went when read, and a form feed becomes a space.
bool is_xml_control(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

}  // namespace

bool holds_xml_controls(std::string_view text) {
  // Eight bytes at a time: (word - 0x20 in each byte) & ~word has a byte's
  // high bit set for some byte only when one is below 0x20, so a word of
  // text without one (the most of every text) is passed in a few steps.
  // Bytes 0x80 and above have their own high bit set and never count.
  constexpr std::uint64_t each_byte = 0x0101010101010101;
  constexpr std::uint64_t high_bits = 0x8080808080808080;
  const char* at = text.data();
  const char* const end = at + text.size();
  for (; end - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if (((word - 0x20 * each_byte) & ~word & high_bits) == 0) continue;
    if (std::any_of(at, at + 8, [](char c) { return is_xml_control(static_cast<unsigned char>(c)); })) return true;
  }
  return std::any_of(at, end, [](char c) { return is_xml_control(static_cast<unsigned char>(c)); });
}

namespace {

std::string without_xml_controls(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (c == '\f')
      kept += ' ';
    else if (!is_xml_control(static_cast<unsigned char>(c)))
      kept += c;
  }
  return kept;
}

void set_text(TextBuffer& buffer, Node& node, std::string_view text) {
  node.start = text_length(buffer);
  add_string(buffer, text);
  node.end = text_length(buffer);
}

void make_comment(TextBuffer& buffer, Node& node, std::string_view text) {
  node.type = node_comment;
  node.element = Name();
  node.closed = false;
  set_text(buffer, node, comment_safe(text));
}

// The prefixes declared on the elements the walk is inside. Each open
// element holds a count of the names it pushed onto one shared stack, so a
// deep tree costs one small entry per level, and only below an element
// that declares a prefix.
class PrefixScope {
 public:
  // Leaves the elements that are not the parent or an ancestor of node.
  void leave_to_parent(const Node& node) {
    while (!open_.empty() && open_.back().element != node.parent) {
      for (std::size_t i = 0; i < open_.back().declared; ++i) {
        --declared_[names_.back()];
        names_.pop_back();
      }
      open_.pop_back();
    }
  }
  // Leaves the elements that are not ancestors of node, then enters node.
  // unprefixed: no attribute of node has a prefix, so it declares none.
  void enter(const Node& node, bool unprefixed = false) {
    if (!open_.empty()) leave_to_parent(node);
    std::size_t declared = 0;
    if (unprefixed) {
      // Plain elements are kept only inside a declaring element, where
      // they tell when the walk leaves it. Outside every declaration there
      // is nothing for leaving them to undo.
      if (!names_.empty()) open_.push_back({&node, declared});
      return;
    }
    for (const Attribute* a = node.attributes; a; a = a->next) {
      if (prefix_of(a->name) != "xmlns") continue;
      names_.emplace_back(std::string_view(a->name).substr(6));
      ++declared_[names_.back()];
      ++declared;
    }
    open_.push_back({&node, declared});
  }
  bool is_declared(std::string_view prefix) const {
    const auto found = declared_.find(std::string(prefix));
    return found != declared_.end() && found->second > 0;
  }
  // A declaration made on the root element, in scope everywhere.
  void declare_everywhere(std::string_view prefix) { ++declared_[std::string(prefix)]; }

 private:
  struct Open {
    const Node* element;
    std::size_t declared;  // names it pushed
  };
  std::vector<Open> open_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> declared_;
};

struct WellFormedWalk {
  CleanDocument& doc;
  TextBuffer& buffer;
  Node* root_element;   // where undeclared prefixes get their declarations
  bool keep_controls;   // ISO-2022 output, whose escapes are its encoding
  // Whether a text or a value may hold a control character to take out:
  // not when the controls are kept, nor when the whole text buffer, where
  // every text and value lies, holds none.
  bool strip_controls;
  PrefixScope scope;
  // The svg or math whose subtree has been looked through for xlink
  // attributes, and the node after that subtree (null: the end).
  const Node* scanned_foreign = nullptr;
  const Node* scanned_foreign_end = nullptr;
};

// ---- svg and math ----------------------------------------------------------------

// The namespace an element starts in XML output: svg and math (and an svg
// in MathML's annotation-xml) their own, an HTML element inside an element
// of svg or math that holds HTML the XHTML one again.
std::optional<ForeignNamespace> namespace_started_by(const Node& element) {
  if (!element.tag) return std::nullopt;
  if (element.tag->content == content_foreign) return element.tag->id == tag_math ? namespace_mathml : namespace_svg;
  const Node* parent = element.parent;
  if (!parent || !is_foreign_row(parent->tag)) return std::nullopt;
  if (is_foreign_row(element.tag))
    return equals_nocase(element.element, "svg") && equals_nocase(parent->element, "annotation-xml")
               ? std::optional<ForeignNamespace>(namespace_svg)
               : std::nullopt;
  if (!is_foreign_element_row(parent->tag)) return namespace_html;
  return std::nullopt;
}

// The element's default namespace is declared, and is the right one.
void declare_default_namespace(WellFormedWalk& walk, Node& element, ForeignNamespace space) {
  const std::string_view uri = namespace_uri(space);
  Attribute* xmlns = find_attribute_by_name(element, "xmlns");
  if (!xmlns) {
    add_attribute(walk.doc, element, "xmlns", uri);
    return;
  }
  if (xmlns->value() && *xmlns->value() == uri) return;
  report_attribute_error(walk.doc, element, xmlns, msg_invalid_attribute_value);
  set_attribute_value(walk.doc, *xmlns, uri);
}

bool uses_xlink(const Node& element) {
  for (const Attribute* a = element.attributes; a; a = a->next)
    if (prefix_of(a->name) == "xlink") return true;
  return false;
}

// An svg or math whose subtree uses xlink attributes declares the prefix,
// unless it is declared around it already. The subtree is looked through
// once, for the outermost of nested ones.
void declare_xlink_for(WellFormedWalk& walk, Node& top) {
  if (walk.scanned_foreign) return;
  walk.scanned_foreign = &top;
  walk.scanned_foreign_end = next_after_subtree(&top, &walk.doc.root);
  walk.scope.leave_to_parent(top);
  if (walk.scope.is_declared("xlink") || find_attribute_by_name(top, "xmlns:xlink")) return;
  for (Node* node = &top; node && node != walk.scanned_foreign_end; node = next_in_document_order(node, walk.doc.root)) {
    if (!is_element(node) || !uses_xlink(*node)) continue;
    add_attribute(walk.doc, top, "xmlns:xlink", xlink_namespace_uri);
    return;
  }
}

void declare_prefix(WellFormedWalk& walk, const Node& user, std::string_view prefix) {
  if (prefix.empty() || is_reserved_prefix(prefix) || walk.scope.is_declared(prefix) || !walk.root_element) return;
  report_node_and_name(walk.doc, msg_undeclared_prefix, user, prefix);
  add_attribute(walk.doc, *walk.root_element, "xmlns:" + std::string(prefix), namespace_for_prefix(prefix));
  walk.scope.declare_everywhere(prefix);
}

// Returns whether an attribute that stays has a prefix.
bool fix_attributes(WellFormedWalk& walk, Node& element) {
  bool reported_server_code = false;
  bool prefixed = false;
  for (Attribute* a = element.attributes; a;) {
    Attribute* next = a->next;
    const std::string_view name = a->name;
    const std::size_t colon = colon_in(name);
    if (a->asp() || a->php()) {
      if (!reported_server_code) report_tag_warning(walk.doc, nullptr, &element, msg_server_code_in_tag_dropped);
      reported_server_code = true;
      remove_attribute(walk.doc, element, a);
    } else if (!is_qualified_name(name, colon)) {
      report_attribute_error(walk.doc, element, a, msg_invalid_attribute_name);
      remove_attribute(walk.doc, element, a);
    } else if (prefix_before(name, colon) == "xmlns" && (!a->value() || a->value()->empty())) {
      // A prefix cannot be bound to no namespace; the prefix is then
      // declared as an undeclared one is.
      report_attribute_error(walk.doc, element, a, msg_invalid_attribute_value);
      remove_attribute(walk.doc, element, a);
    } else {
      prefixed = prefixed || colon != std::string_view::npos;
      if (walk.strip_controls && a->value() && holds_xml_controls(*a->value()))
        set_attribute_value(walk.doc, *a, without_xml_controls(*a->value()));
    }
    a = next;
  }
  return prefixed;
}

// An element name that is no qualified name keeps its characters, with
// each colon written as an underscore: the name then has no prefix at all.
// Returns where the colon of the name left stands (npos for none).
std::size_t fix_element_name(WellFormedWalk& walk, Node& element) {
  const std::size_t colon = colon_in(element.element);
  if (is_qualified_name(element.element, colon)) return colon;
  std::string renamed(element.element);
  std::replace(renamed.begin(), renamed.end(), ':', '_');
  Node before;
  before.type = element.type;
  before.element = element.element;
  before.line = element.line;
  before.column = element.column;
  set_element_name(element, renamed);
  report_tag_warning(walk.doc, &before, &element, msg_replacing_element);
  return std::string_view::npos;
}

void fix_element(WellFormedWalk& walk, Node& element) {
  // XML has one root element; one after it is dropped, as an XML reader
  // stops there.
  if (element.parent == &walk.doc.root && &element != walk.root_element) {
    report_tag_warning(walk.doc, nullptr, &element, msg_discarding_unexpected);
    return;
  }
  const std::size_t colon = fix_element_name(walk, element);
  bool prefixed = fix_attributes(walk, element);
  if (const std::optional<ForeignNamespace> space = namespace_started_by(element)) {
    declare_default_namespace(walk, element, *space);
    if (*space != namespace_html) declare_xlink_for(walk, element);
    prefixed = true;  // it may have been given an xmlns:xlink
  }
  // Most elements have no prefix in their name or their attributes' names:
  // they declare nothing and use nothing that needs declaring.
  if (!prefixed && colon == std::string_view::npos) {
    walk.scope.enter(element, true);
    return;
  }
  walk.scope.enter(element);
  declare_prefix(walk, element, prefix_before(element.element, colon));
  for (const Attribute* a = element.attributes; a; a = a->next) declare_prefix(walk, element, prefix_of(a->name));
}

// An internal subset was written for the DTD the HTML input named, which
// the output does not use, and nothing in the document relies on it (an
// entity it declares is not read as one in HTML); an XML reader would
// reject one that is not well-formed, so it goes.
void drop_internal_subset(WellFormedWalk& walk, Node& doctype) {
  if (!doctype.content || option_get_bool(walk.doc, option_input_xml)) return;
  report_tag_warning(walk.doc, nullptr, &doctype, msg_internal_subset_dropped);
  while (doctype.content) discard_node(walk.doc, doctype.content);
}

void fix_markup_node(WellFormedWalk& walk, Node& node) {
  if (walk.strip_controls && holds_xml_controls(text_of(walk.buffer, node)))
    set_text(walk.buffer, node, without_xml_controls(std::string(text_of(walk.buffer, node))));
  if (node.type == node_text) return;  // the most of the nodes, with nothing more to mend
  const std::string_view text = text_of(walk.buffer, node);
  switch (node.type) {
    case node_comment:
      if (!is_comment_safe(text)) set_text(walk.buffer, node, comment_safe(text));
      return;
    case node_proc_ins: {
      if (is_xml_target(node.element)) return;
      report_tag_warning(walk.doc, nullptr, &node, msg_proc_ins_as_comment);
      // The target may hold anything but white space.
      std::string comment(1, '?');
      comment.append(std::string_view(node.element)).append(text);
      if (node.closed) comment += '?';
      if (!walk.keep_controls) comment = without_xml_controls(comment);
      make_comment(walk.buffer, node, comment);
      return;
    }
    case node_section: {
      report_tag_warning(walk.doc, nullptr, &node, msg_section_as_comment);
      std::string section(1, '[');
      section.append(text) += ']';
      make_comment(walk.buffer, node, section);
      return;
    }
    case node_cdata:
      // Character data belongs inside the document element; outside it the
      // section is kept as a comment, as a browser reads it.
      if (node.parent != &walk.doc.root) return;
      report_tag_warning(walk.doc, nullptr, &node, msg_section_as_comment);
      make_comment(walk.buffer, node, "[CDATA[" + std::string(text) + "]]");
      return;
    case node_asp:
    case node_jste: {
      report_tag_warning(walk.doc, nullptr, &node, msg_server_code_as_proc_ins);
      const std::string safe = instruction_safe(text);
      set_element_name(node, node.type == node_asp ? "asp" : "jste");
      node.type = node_proc_ins;
      node.closed = true;
      set_text(walk.buffer, node, safe);
      return;
    }
    case node_doctype:
      drop_internal_subset(walk, node);
      return;
    case node_xml_decl:
      return;
    case node_root:
    case node_text:
    case node_start_tag:
    case node_end_tag:
    case node_start_end_tag:
    case node_php:
      return;
  }
}

// Whether node, a child of the root, comes before the root element.
bool comes_before(const Node& node, const Node* root_element) {
  for (const Node* sibling = node.next; sibling; sibling = sibling->next)
    if (sibling == root_element) return true;
  return !root_element;
}

Node* first_element_child(Node& node) {
  for (Node* child = node.content; child; child = child->next)
    if (is_element(child)) return child;
  return nullptr;
}

// "1." and digits.
bool is_xml_version(const std::optional<std::string_view>& value) {
  if (!value || value->size() < 3 || !value->starts_with("1.")) return false;
  return std::all_of(value->begin() + 2, value->end(), [](char c) { return is_digit(static_cast<unsigned char>(c)); });
}

// The declaration names the encoding the output is written in, as the
// charset of a Content-Type meta element does, and holds only what XML
// reads there: a version number, and standalone only as yes or no.
void fix_xml_declaration(CleanDocument& doc) {
  Node* decl = find_xml_decl(doc);
  if (!decl) return;
  Attribute* version = find_attribute_by_name(*decl, "version");
  if (!version) version = add_attribute(doc, *decl, "version", "1.0");
  if (!is_xml_version(version->value())) set_attribute_value(doc, *version, "1.0");
  Attribute* standalone = find_attribute_by_name(*decl, "standalone");
  if (standalone && (!standalone->value() || (*standalone->value() != "yes" && *standalone->value() != "no")))
    remove_attribute(doc, *decl, standalone);
  Attribute* encoding = find_attribute_by_name(*decl, "encoding");
  const std::string_view charset = encoding_charset_name(option_get_int(doc, option_output_encoding));
  if (!encoding || charset.empty()) return;
  if (!encoding->value() || !equals_nocase(*encoding->value(), charset)) set_attribute_value(doc, *encoding, std::string(charset));
}

}  // namespace

bool lacks_document_element(const CleanDocument& doc) {
  for (const Node* child = doc.root.content; child; child = child->next)
    if (is_element(child)) return false;
  return true;
}

// An XML declaration further down the top level moves to the very start,
// the one place XML allows it, when there is none there.
static void move_declaration_to_start(CleanDocument& doc) {
  if (!doc.root.content || doc.root.content->type == node_xml_decl) return;
  for (Node* child = doc.root.content; child; child = child->next) {
    if (child->type != node_xml_decl) continue;
    unlink_node(child);
    prepend_child(doc.root, child);
    return;
  }
}

// Whether XML allows the node where it stands: a document type only before
// the root element, alone, and an XML declaration only at the very start.
static bool is_misplaced_prolog_node(CleanDocument& doc, const Node& node, const Node* root_element, bool& doctype_seen) {
  if (node.type == node_doctype) {
    const bool misplaced = doctype_seen || node.parent != &doc.root || !comes_before(node, root_element);
    doctype_seen = true;
    return misplaced;
  }
  return node.type == node_xml_decl && &node != doc.root.content;
}

void make_well_formed_xml(CleanDocument& doc) {
  if (!doc.lexer) return;
  if (lacks_document_element(doc)) report_tag_error(doc, nullptr, nullptr, msg_no_document_element);
  const bool keep_controls = option_get_int(doc, option_output_encoding) == encoding_iso2022;
  const bool strip_controls = !keep_controls && holds_xml_controls(doc.buffer->text);
  WellFormedWalk walk{doc, *doc.buffer, first_element_child(doc.root), keep_controls, strip_controls, {}};
  move_declaration_to_start(doc);
  bool doctype_seen = false;
  for (Node* node = doc.root.content; node;) {
    if (node == walk.scanned_foreign_end) walk.scanned_foreign = nullptr;
    if (is_misplaced_prolog_node(doc, *node, walk.root_element, doctype_seen)) {
      Node* next = next_after_subtree(node, &doc.root);
      report_tag_warning(doc, nullptr, node, msg_discarding_unexpected);
      discard_node(doc, node);
      node = next;
      continue;
    }
    if (is_element(node) && node->parent == &doc.root && node != walk.root_element) {
      Node* next = next_after_subtree(node, &doc.root);
      fix_element(walk, *node);
      discard_node(doc, node);
      node = next;
      continue;
    }
    if (is_element(node))
      fix_element(walk, *node);
    else
      fix_markup_node(walk, *node);
    node = next_in_document_order(node, doc.root);
  }
  fix_xml_declaration(doc);
}

}  // namespace ordane
