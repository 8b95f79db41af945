// The content of svg and math: SVG and MathML, kept as written. Nothing in
// it is inferred, moved or pruned; an end tag closes the innermost open
// element of its name (in any case), and a tag closed by a slash is an empty
// element. The breakout tags end the whole of it and are handed back to the
// enclosing parser as HTML; the elements whose content is HTML (foreignObject
// and the like) hand that content to the block parser. The foreign elements
// are kept on a list rather than on the call stack, so any depth of them is
// safe.
#include <string>
#include <unordered_map>
#include <vector>

#include "parser/parse_support.h"

namespace ordane {

namespace {

struct OpenForeign {
  Node* element;
  ForeignNamespace space;
};

// The open foreign elements, innermost last, with a count of them by name
// (in lower case): an end tag that names none of them is known at once, so
// stray end tags under deep nesting cost no search.
class OpenElements {
 public:
  explicit OpenElements(OpenForeign root) { push(root); }
  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }
  const OpenForeign& back() const { return list_.back(); }
  const OpenForeign& front() const { return list_.front(); }
  const OpenForeign& operator[](std::size_t at) const { return list_[at]; }
  void push(OpenForeign open) {
    list_.push_back(open);
    ++counts_[folded(open.element->element)];
  }
  void pop() {
    --counts_[folded(list_.back().element->element)];
    list_.pop_back();
  }
  bool holds(std::string_view name) const {
    const auto found = counts_.find(folded(name));
    return found != counts_.end() && found->second > 0;
  }

 private:
  static std::string folded(std::string_view name) {
    std::string key(name);
    lower_in_place(key);
    return key;
  }
  std::vector<OpenForeign> list_;
  std::unordered_map<std::string, std::size_t> counts_;
};

// Sets the namespace the lexer reads in while the parser runs; the one
// before is given back at the end.
class ForeignReading {
 public:
  explicit ForeignReading(Lexer& lexer) : lexer_(lexer), saved_(lexer.foreign) {}
  ~ForeignReading() { lexer_.foreign = saved_; }
  ForeignReading(const ForeignReading&) = delete;
  ForeignReading& operator=(const ForeignReading&) = delete;
  void read_in(ForeignNamespace space) { lexer_.foreign = space; }

 private:
  Lexer& lexer_;
  ForeignNamespace saved_;
};

bool is_foreign_token(const Node* node) { return node && is_foreign_element_row(node->tag); }

bool is_annotation_xml(const Node& element) { return equals_nocase(element.element, "annotation-xml"); }

// annotation-xml holds HTML when its encoding says so.
bool is_html_annotation(const Node& element) {
  if (!is_annotation_xml(element)) return false;
  const Attribute* encoding = find_attribute_by_name(element, "encoding");
  const std::optional<std::string_view> value = encoding ? encoding->value() : std::nullopt;
  return value && (equals_nocase(*value, "text/html") || equals_nocase(*value, "application/xhtml+xml"));
}

bool holds_html(const Node& element, ForeignNamespace space) {
  return is_foreign_html_point(space, element.element) || (space == namespace_mathml && is_html_annotation(element));
}

// The namespace of a child: its parent's, but an svg in MathML's
// annotation-xml starts SVG.
ForeignNamespace child_space(const OpenForeign& parent, const Node& child) {
  if (parent.space == namespace_mathml && is_annotation_xml(*parent.element) && equals_nocase(child.element, "svg"))
    return namespace_svg;
  return parent.space;
}

// White space between elements means nothing in SVG and MathML outside the
// elements that hold text, and is not kept there.
bool keeps_blank_text(const OpenForeign& open) {
  return open.element->tag->content == content_preformatted || is_foreign_inline_text(open.space, open.element->element);
}

// Outside those elements the white space at the edges of a text goes too
// (it may be all there is), so that the line breaks the printer puts
// around markup there read back as nothing.
void trim_white_edges(ParserDocument& doc, Node& text) {
  const std::string& buffer = doc.buffer->text;
  while (text.start < text.end && is_white(static_cast<unsigned char>(buffer[text.start]))) ++text.start;
  while (text.start < text.end && is_white(static_cast<unsigned char>(buffer[text.end - 1]))) --text.end;
}

// svg script and style keep their white space.
LexMode reading_mode(const OpenForeign& open) {
  return open.element->tag->content == content_preformatted ? mode_preformatted : mode_mixed_content;
}

// Reads the HTML content of an element of svg or math; its end tag, read as
// HTML, is bound to the element's row again (see the lexer's html_points).
void parse_html_point(ParserDocument& doc, ForeignReading& reading, Node& element, ForeignNamespace space) {
  Lexer& lexer = lexer_of(doc);
  element.tag = &foreign_html_tag(space, element.element);
  lexer.html_points.push_back({std::string(element.element), element.tag, space});
  reading.read_in(namespace_html);
  hand_to_parser(doc, element, mode_ignore_whitespace);
  if (!lexer.html_points.empty()) lexer.html_points.pop_back();
}

// The HTML row of an end tag's name when an HTML element of that name is
// open around the foreign content; null otherwise.
const TagSpec* enclosing_html_tag(ParserDocument& doc, const Node& root, const Node& token) {
  std::string name(token.element);
  lower_in_place(name);
  const TagSpec* tag = find_tag(doc, name);
  if (!tag || tag->id == tag_unknown || !has_ancestor(&root, tag->id)) return nullptr;
  return tag;
}

// Closes the open elements down to index at; reports those it closes
// without their end tag.
void close_down_to(ParserDocument& doc, OpenElements& open, std::size_t at, const Node* token) {
  while (open.size() > at + 1) {
    report_tag_warning(doc, open.back().element, token, msg_missing_end_tag_before);
    open.pop();
  }
  open.back().element->closed = true;
  open.pop();
}

enum class Outcome { go_on, ended };

// An end tag: closes what it names, or ends the foreign content when it
// belongs to the HTML around it.
Outcome foreign_end_tag(ParserDocument& doc, OpenElements& open, Node* token) {
  Node& root = *open.front().element;
  if (open.holds(token->element)) {
    std::size_t at = open.size() - 1;
    while (!equals_nocase(open[at].element->element, token->element)) --at;
    close_down_to(doc, open, at, token);
    free_node(doc, token);
    return open.empty() ? Outcome::ended : Outcome::go_on;
  }
  const bool breakout = !is_foreign_token(token) && (tag_is(token, tag_br) || tag_is(token, tag_p));
  if (const TagSpec* html = breakout ? token->tag : enclosing_html_tag(doc, root, *token)) {
    std::string name(token->element);
    lower_in_place(name);
    set_element_name(*token, name);
    token->tag = html;
    report_tag_warning(doc, &root, token, msg_missing_end_tag_before);
    unget_token(doc);
    return Outcome::ended;
  }
  discard_token(doc, *open.back().element, token);
  return Outcome::go_on;
}

}  // namespace

void parse_foreign_content(ParserDocument& doc, Node& root, LexMode) {
  if (!doc.lexer || root.type == node_start_end_tag) return;
  clear_reopen_cursor(doc);
  ForeignReading reading(lexer_of(doc));
  OpenElements open({&root, tag_is(&root, tag_math) ? namespace_mathml : namespace_svg});
  while (!open.empty()) {
    const OpenForeign current = open.back();
    reading.read_in(current.space);
    Node* token = next_token(doc, reading_mode(current));
    if (!token) {
      report_tag_warning(doc, &root, nullptr, msg_missing_end_tag);
      return;
    }
    if (is_text(token)) {
      if (!keeps_blank_text(current)) trim_white_edges(doc, *token);
      if (token->start < token->end)
        append_child(*current.element, token);
      else
        free_node(doc, token);
      continue;
    }
    if (place_misc_node(*current.element, token)) continue;
    if (token->type == node_doctype) {
      discard_token(doc, *current.element, token);
      continue;
    }
    if (is_end(token)) {
      if (foreign_end_tag(doc, open, token) == Outcome::ended) return;
      continue;
    }
    if (!is_foreign_token(token)) {
      // A breakout tag: the foreign content ends before it.
      report_tag_warning(doc, &root, token, msg_missing_end_tag_before);
      unget_token(doc);
      return;
    }
    append_child(*current.element, token);
    if (token->type == node_start_end_tag) continue;
    if (holds_html(*token, current.space)) {
      parse_html_point(doc, reading, *token, current.space);
      continue;
    }
    open.push({token, child_space(current, *token)});
  }
}

}  // namespace ordane
