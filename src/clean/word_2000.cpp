// The Word 2000 cleanup. A page Word 2000 saved as HTML carries markup that
// only Word itself reads back: conditional sections for its own renderer,
// o:p placeholders, span and font wrappers, Mso classes, style and lang
// attributes, links to its file lists. The cleanup takes that away and
// rebuilds the lists and code blocks Word writes as styled paragraphs.
//
// Conventions: both passes follow the tree's links, and the cleanup keeps
// the chains it has yet to finish on an explicit stack, so any depth is
// safe. Each node is looked at a bounded number of times: a paragraph that
// joins a list or a code block is cleaned once, where it is joined, and the
// list is not walked again for every item it gains.
#include "clean/clean.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.h"
#include "parser/parse_support.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

namespace {

constexpr std::string_view no_break_space = "\xC2\xA0";

std::string_view text_in(const CleanDocument& doc, const Node& node) {
  return doc.lexer ? text_of(*doc.buffer, node) : std::string_view();
}

// The value of the attribute named name; empty when it is absent or has
// no value.
std::string_view value_named(const Node& node, std::string_view name) {
  const Attribute* attribute = find_attribute_by_name(node, name);
  return attribute && attribute->value() ? std::string_view(*attribute->value()) : std::string_view();
}

// ---- Conditional sections ----------------------------------------------------

// A marked section whose text (what follows "<![") begins with prefix.
bool is_section_with(const CleanDocument& doc, const Node* node, std::string_view prefix) {
  return node && node->type == node_section && text_in(doc, *node).starts_with(prefix);
}

// A section that opens a conditional whose content goes with it. The
// "if !vml" marker only guards the picture that stands for a VML drawing,
// which is worth keeping.
bool opens_dropped_conditional(const CleanDocument& doc, const Node* node) {
  return is_section_with(doc, node, "if") && !is_section_with(doc, node, "if !vml");
}

// Buffers reused from one sibling chain to the next.
struct SectionScratch {
  std::vector<Node*> sections;
  std::vector<std::size_t> closer;  // for each section, the index of the endif that closes it
  std::vector<std::size_t> open;
};

constexpr std::size_t unclosed = static_cast<std::size_t>(-1);

// Removes a conditional from its opening section through its endif. An
// "if !supportEmptyParas" conditional held a no-break space for browsers
// that drop empty paragraphs; in a cell that space is kept, so the cell
// does not collapse.
void remove_conditional(CleanDocument& doc, Node* opening, const Node* endif, bool in_cell) {
  for (Node* node = opening;;) {
    if (in_cell && is_section_with(doc, node, "if !supportEmptyParas"))
      insert_before(*node, new_literal_text_node(doc, no_break_space));
    const bool last = node == endif;
    node = discard_node(doc, node);
    if (last) return;
  }
}

// The sections among first and its following siblings. A section that is
// no conditional, an "if !vml" marker and every endif go alone, and what
// stands between them stays; any other conditional goes with all it holds,
// nested conditionals included, through the endif that closes it. A
// conditional that no endif of its chain closes (the parser has put its
// endif elsewhere) loses only its marker: taking the rest of the chain
// with it would take text that was never conditional. Returns the first
// node left at or after first's place.
Node* drop_sections_of_chain(CleanDocument& doc, Node* first, bool in_cell, SectionScratch& scratch) {
  Node* const before = first->prev;
  Node* const parent = first->parent;
  scratch.sections.clear();
  for (Node* node = first; node; node = node->next)
    if (node->type == node_section) scratch.sections.push_back(node);
  if (scratch.sections.empty()) return first;
  // Sections pair as brackets do: each endif closes the latest open "if".
  scratch.closer.assign(scratch.sections.size(), unclosed);
  scratch.open.clear();
  for (std::size_t i = 0; i < scratch.sections.size(); ++i) {
    if (is_section_with(doc, scratch.sections[i], "if")) {
      scratch.open.push_back(i);
    } else if (is_section_with(doc, scratch.sections[i], "endif") && !scratch.open.empty()) {
      scratch.closer[scratch.open.back()] = i;
      scratch.open.pop_back();
    }
  }
  for (std::size_t i = 0; i < scratch.sections.size();) {
    Node* section = scratch.sections[i];
    if (!opens_dropped_conditional(doc, section) || scratch.closer[i] == unclosed) {
      discard_node(doc, section);
      ++i;
      continue;
    }
    remove_conditional(doc, section, scratch.sections[scratch.closer[i]], in_cell);
    i = scratch.closer[i] + 1;
  }
  return before ? before->next : parent->content;
}

// ---- Recognising Word's paragraphs and attributes ------------------------------

bool is_zero_margin_paragraph(const Node* node) {
  if (!tag_is(node, tag_p)) return false;
  const std::string_view style = value_named(*node, "style");
  return find_nocase(style, "margin-top: 0") != std::string_view::npos &&
         find_nocase(style, "margin-bottom: 0") != std::string_view::npos;
}

bool is_list_paragraph(const Node& paragraph) {
  const std::string_view class_value = value_named(paragraph, "class");
  return equals_nocase(class_value, "MsoListBullet") || equals_nocase(class_value, "MsoListNumber") ||
         find_nocase(value_named(paragraph, "style"), "mso-list:") != std::string_view::npos;
}

bool is_code_paragraph(const Node& paragraph) { return equals_nocase(value_named(paragraph, "class"), "Code"); }

// A block that holds nothing but one space or one no-break space.
bool is_blank_block(const CleanDocument& doc, const Node* node) {
  if (!is_element(node) || !has_model(node, model_block)) return false;
  const Node* child = node->content;
  if (!is_text(child) || child->next) return false;
  const std::string_view text = text_in(doc, *child);
  return text == " " || text == no_break_space;
}

// Markup that goes with everything it holds: style sheets, meta data,
// comments (Word's conditional comments among them) and the link to the
// folder of files Word saved beside the page.
bool is_debris(const Node* node) {
  if (node->type == node_comment) return true;
  if (tag_is(node, tag_style) || tag_is(node, tag_meta)) return true;
  return tag_is(node, tag_link) && equals_nocase(value_named(*node, "rel"), "File-List");
}

bool is_office_paragraph(const Node* node) { return is_element(node) && node->element == "o:p"; }

// The class value without the names Word gave it (those beginning with
// "Mso", in that case); nullopt when it holds no such name. Only Word's
// names go: a name the author added beside one of them stays.
std::optional<std::string> without_word_classes(std::string_view value) {
  std::string kept;
  bool dropped = false;
  std::size_t at = 0;
  while (at < value.size()) {
    while (at < value.size() && is_white(static_cast<unsigned char>(value[at]))) ++at;
    std::size_t end = at;
    while (end < value.size() && !is_white(static_cast<unsigned char>(value[end]))) ++end;
    const std::string_view name = value.substr(at, end - at);
    at = end;
    if (name.empty()) continue;
    if (name.starts_with("Mso")) {
      dropped = true;
      continue;
    }
    if (!kept.empty()) kept += ' ';
    kept += name;
  }
  if (!dropped) return std::nullopt;
  return kept;
}

bool is_sized_table_part(const Node& node) {
  return tag_is(&node, tag_td) || tag_is(&node, tag_th) || tag_is(&node, tag_tr);
}

// Whether the attribute is Word's alone and goes. A class is rewritten
// first when only some of its names are Word's; a class without a value
// names nothing of Word's and stays.
bool drops_as_word_attribute(CleanDocument& doc, const Node& node, Attribute& attribute) {
  const std::string_view name = attribute.name;
  if (name == "class") {
    if (!attribute.value()) return false;
    std::optional<std::string> kept = without_word_classes(*attribute.value());
    if (!kept) return false;
    if (kept->empty()) return true;
    set_attribute_value(doc, attribute, *kept);
    return false;
  }
  if (name == "style" || name == "lang") return true;
  if ((name == "height" || name == "width") && is_sized_table_part(node)) return true;
  return name.starts_with("x:");
}

// One pass over the list; none of these attributes names an anchor.
void purge_word_attributes(CleanDocument& doc, Node& node) {
  AttributeSlot link = &node.attributes;
  while (Attribute* attribute = *link) {
    if (!drops_as_word_attribute(doc, node, *attribute)) {
      link = &attribute->next;
      continue;
    }
    *link = attribute->next;
    attribute->next = nullptr;
    free_attribute(doc, attribute);
  }
}

// ---- The cleanup walk -------------------------------------------------------------

// What a chain does once the children of its subject are clean.
enum ChainResume : std::uint8_t {
  resume_after_subject,   // go on with the subject's next sibling
  resume_after_list,      // the subject is a new list item: go on after its list
  resume_strip,           // the subject gives way to its children; go on after it
  resume_margin_run,      // the subject is a pre: join the zero-margin paragraphs after it
  resume_margin_join,     // the subject, joined to a pre, gives way to its children; join the next
  resume_code_line,       // the subject, a Code paragraph in a pre, gives way to its children and ends its line
};

// One sibling chain being cleaned.
struct ChainWalk {
  Node* node = nullptr;     // the next node to look at; null when the chain is done
  // The ul, ol or pre the chain's last Word list or Code paragraph went
  // into, and the node that ends it: the list itself, or the last of the
  // empty paragraphs kept right after it. A paragraph joins the list only
  // while it stands right after that node, so no text between them
  // changes places.
  Node* list = nullptr;
  Node* list_end = nullptr;
  Node* subject = nullptr;  // the node whose children the chain above cleans
  ChainResume resume = resume_after_subject;
  bool skip_first_rules = false;  // the next node is past a pre's run: it is neither html nor such a paragraph
};

class WordCleanup {
 public:
  explicit WordCleanup(CleanDocument& doc) : doc_(doc), bare_(option_get_bool(doc, option_bare)) {}

  void run(Node* first) {
    walks_.push_back(ChainWalk{first});
    while (!walks_.empty()) {
      if (!walks_.back().node) {
        walks_.pop_back();
        if (!walks_.empty()) resume(walks_.back());
        continue;
      }
      if (!step(walks_.back())) return;
    }
  }

 private:
  // Applies the first rule that fits walk.node. False when the cleanup ends
  // here: at an html element without the Office namespace, unless bare.
  bool step(ChainWalk& walk) {
    Node* node = walk.node;
    const bool first_rules = !walk.skip_first_rules;
    walk.skip_first_rules = false;
    if (first_rules && tag_is(node, tag_html)) {
      if (!bare_ && !find_attribute_by_name(*node, "xmlns:o")) return false;
      free_attributes(doc_, *node);
    } else if (first_rules && is_zero_margin_paragraph(node)) {
      retag_node(doc_, *node, tag_pre, false, true);
      purge_word_attributes(doc_, *node);
      descend(walk, *node, resume_margin_run);
      return true;
    }
    if (is_blank_block(doc_, node)) {
      walk.node = strip(*node);
      return true;
    }
    if (is_debris(node)) {
      walk.node = discard_node(doc_, node);
      return true;
    }
    if (tag_is(node, tag_span) || tag_is(node, tag_font)) {
      descend(walk, *node, resume_strip);
      return true;
    }
    if (is_office_paragraph(node)) {
      walk.node = unwrap_element(doc_, *node);
      return true;
    }
    if (tag_is(node, tag_p) && !node->content) {
      if (can_prune(doc_, node)) {
        walk.node = prune_empty_node(doc_, node);
        return true;
      }
      // An empty paragraph that must stay (it has attributes, or empty
      // paragraphs are kept) still loses Word's attributes, and ends no
      // list, as a pruned one would not.
      if (walk.list && node->prev == walk.list_end) walk.list_end = node;
      purge_word_attributes(doc_, *node);
      walk.node = node->next;
      return true;
    }
    if (tag_is(node, tag_p) && is_list_paragraph(*node)) {
      join_list(walk, *node);
      return true;
    }
    if (tag_is(node, tag_p) && is_code_paragraph(*node)) {
      join_code(walk, *node);
      return true;
    }
    walk.list = nullptr;
    if (is_element(node)) purge_word_attributes(doc_, *node);
    if (node->content) {
      descend(walk, *node, resume_after_subject);
      return true;
    }
    walk.node = node->next;
    return true;
  }

  // Cleans the children of subject as a chain of their own, then resumes
  // walk. walk must not be used after this call (the stack may move).
  void descend(ChainWalk& walk, Node& subject, ChainResume then) {
    walk.subject = &subject;
    walk.resume = then;
    walks_.push_back(ChainWalk{subject.content});
  }

  void resume(ChainWalk& walk) {
    Node* subject = walk.subject;
    switch (walk.resume) {
      case resume_after_subject:
        walk.node = subject->next;
        return;
      case resume_after_list:
        walk.node = subject->parent->next;
        return;
      case resume_strip:
        walk.node = strip(*subject);
        return;
      case resume_margin_run:
        join_next_margin_paragraph(walk, *subject);
        return;
      case resume_margin_join: {
        Node& pre = *subject->parent;
        strip(*subject);
        join_next_margin_paragraph(walk, pre);
        return;
      }
      case resume_code_line: {
        Node& pre = *subject->parent;
        strip(*subject);
        append_child(pre, new_line_break_node(doc_));
        walk.node = pre.next;
        return;
      }
    }
  }

  // The element's children take its place in order; returns what followed
  // the element.
  Node* strip(Node& element) {
    Node* after = element.next;
    unwrap_element(doc_, element);
    return after;
  }

  // The list or pre the paragraph joins: the chain's current one when it
  // is of the kind and ends right before the paragraph, else a new one put
  // where the paragraph is.
  Node* list_for(ChainWalk& walk, Node& paragraph, TagId kind) {
    if (walk.list && walk.list_end == paragraph.prev && tag_is(walk.list, kind)) return walk.list;
    Node* list = new_inferred_node(doc_, kind);
    insert_before(paragraph, list);
    walk.list = walk.list_end = list;
    return list;
  }

  void join_list(ChainWalk& walk, Node& paragraph) {
    const TagId kind = equals_nocase(value_named(paragraph, "class"), "MsoListNumber") ? tag_ol : tag_ul;
    retag_node(doc_, paragraph, tag_li, false, true);
    Node* list = list_for(walk, paragraph, kind);
    purge_word_attributes(doc_, paragraph);
    unlink_node(&paragraph);
    append_child(*list, &paragraph);
    descend(walk, paragraph, resume_after_list);
  }

  // The paragraph's text becomes one line of a pre; no-break spaces Word
  // wrote for indentation become plain spaces.
  void join_code(ChainWalk& walk, Node& paragraph) {
    nbsp_to_space_within(doc_, paragraph);
    Node* pre = list_for(walk, paragraph, tag_pre);
    unlink_node(&paragraph);
    append_child(*pre, &paragraph);
    descend(walk, paragraph, resume_code_line);
  }

  // A zero-margin paragraph right after the pre joins it on a new line;
  // the walk goes on after the run.
  void join_next_margin_paragraph(ChainWalk& walk, Node& pre) {
    Node* next = pre.next;
    if (!is_zero_margin_paragraph(next)) {
      walk.node = next;
      walk.skip_first_rules = true;
      return;
    }
    unlink_node(next);
    append_child(pre, new_line_break_node(doc_));
    append_child(pre, next);
    descend(walk, *next, resume_margin_join);
  }

  CleanDocument& doc_;
  const bool bare_;
  std::vector<ChainWalk> walks_;  // the chains begun and not yet finished, outermost first
};

}  // namespace

bool is_word_2000(CleanDocument& doc) {
  const Node* html = find_html(doc);
  if (html && find_attribute_by_name(*html, "xmlns:o")) return true;
  const Node* head = find_head(doc);
  for (const Node* child = head ? static_cast<const Node*>(head->content) : nullptr; child; child = child->next) {
    if (!tag_is(child, tag_meta)) continue;
    if (equals_nocase(value_named(*child, "name"), "generator") &&
        find_nocase(value_named(*child, "content"), "Microsoft") != std::string_view::npos)
      return true;
  }
  return false;
}

void drop_word_sections(CleanDocument& doc, Node* first) {
  if (!first || !first->parent) return;
  Node* const top = first->parent;
  SectionScratch scratch;
  // How many of the ancestors of the chain being looked at are cells.
  unsigned cells = tag_is(top, tag_td) || has_ancestor(top, tag_td) ? 1 : 0;
  Node* node = drop_sections_of_chain(doc, first, cells > 0, scratch);
  while (node) {
    if (node->content) {
      const bool cell = tag_is(node, tag_td);
      Node* child = drop_sections_of_chain(doc, node->content, cells > 0 || cell, scratch);
      if (child) {
        if (cell) ++cells;
        node = child;
        continue;
      }
    }
    while (!node->next) {
      node = node->parent;
      if (node == top) return;
      if (tag_is(node, tag_td)) --cells;
    }
    node = node->next;
  }
}

void clean_word_2000(CleanDocument& doc, Node* first) {
  if (!first) return;
  WordCleanup(doc).run(first);
}

}  // namespace ordane
