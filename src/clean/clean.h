#pragma once
// Cleaning and repair: the passes run over a parsed tree before printing,
// and the document type, generator and XML declaration the output form
// asks for.

#include <string>
#include <string_view>

#include "parser/parser.h"

namespace ordane {

// The cleaning passes keep no state of their own (the generated class rules
// belong to the tree): the Document as they see it is the parser's.
using CleanDocument = ParserDocument;

// ---- Element surgery -------------------------------------------------------------

// node takes over the children of its only child, which is then freed with
// its attributes. Nothing happens unless node has exactly one child.
void lift_only_child(CleanDocument& doc, Node& node);
// Replaces node by its children in its parent's chain and frees node with
// its attributes; returns the first child, or, when node had none, its
// former next sibling (node is then discarded). node must have a parent.
Node* unwrap_element(CleanDocument& doc, Node& node);

// ---- Presentation to style ------------------------------------------------------
// Each pass with a first node walks that node, its following siblings and
// all their descendants; none of them reports anything.

// A b inside a b, or an i inside an i, gives way to its content.
void remove_nested_emphasis(CleanDocument& doc, Node* first);
// A list whose only child is an inferred element (an li the parser added)
// becomes an implicit blockquote holding that child's content.
void list_to_blockquote(CleanDocument& doc, Node* first);
// An implicit blockquote and the chain of blockquotes that are each the only
// child of the one before become one div, indented 2em for each level.
void blockquote_to_div(CleanDocument& doc, Node* first);
// i becomes em and b becomes strong.
void emphasis_to_logical(CleanDocument& doc, Node* first);

// font, center, align and single formatting children become style
// properties, nested divs merge, and with clean every style attribute
// becomes a generated class listed in a style element in the head.
void clean_presentation(CleanDocument& doc);
// Cleans node's descendants, children before parents, then node itself;
// returns what clean_element returned for node.
Node* clean_subtree(CleanDocument& doc, Node& node);
// Applies the conversions to one element whose children are clean already.
// Returns the last node that now stands where node stood (node itself, the
// element that replaced it, or the last of the nodes it was unwrapped
// into), or null when nothing stands there any more; the caller goes on
// after it.
Node* clean_element(CleanDocument& doc, Node& node);
// A style attribute becomes (or joins) the class of a generated rule; a
// style attribute without value is removed.
void style_attribute_to_class(CleanDocument& doc, Node& node);
// Writes the generated rules, and the rules for the body's colour
// attributes (which it takes off the body), into a new style element at the
// end of the head. Nothing when there is neither.
void add_style_element(CleanDocument& doc);

// ---- Word 2000 -------------------------------------------------------------------
// Pages Microsoft Word 2000 saved as HTML. The passes follow the tree's
// links or an explicit stack, so any depth is safe.

// True when html carries the Office namespace (an attribute named exactly
// xmlns:o), or the head has a generator meta element naming Microsoft.
bool is_word_2000(CleanDocument& doc);
// Takes Word's conditional sections out of first, its following siblings
// and all their descendants: a conditional goes with its content through
// its endif, except that an "if !vml" marker goes alone and leaves the
// picture it guards; any other section goes alone. An emptied
// "if !supportEmptyParas" conditional in a cell leaves one no-break space.
void drop_word_sections(CleanDocument& doc, Node* first);
// The Word cleanup over first, its following siblings and their
// descendants: o:p, span and font give way to their content, style, meta,
// comments and File-List links go, Word's list paragraphs become ul or ol
// items and its Code paragraphs lines of one pre, paragraphs without
// margins become pre, and Word's attributes go. It stops at an html element
// without the Office namespace unless bare is on.
void clean_word_2000(CleanDocument& doc, Node* first);

// ---- Output-mode fixups ----------------------------------------------------------

// Passes over the whole tree (from `first` to the end of the document) that
// adapt it to the output form. An attribute counts as allowed when the
// version chosen for output allows it on the element.

// Renames the charset part of each Content-Type meta element in the head
// (head, or the document's when head is not one), and the charset of each
// meta element that has one, to the output encoding's.
void fix_charset_meta(CleanDocument& doc, Node* head);
// Gives html the XHTML namespace for XHTML output, takes xmlns away for any
// other.
void fix_xhtml_namespace(CleanDocument& doc, bool xhtml);
// In one walk from first, on each element in turn: copies id to name and
// name to id on elements that carry anchors, where the output allows it,
// reporting pairs that disagree; then copies lang to xml:lang (XHTML
// output) and xml:lang to lang, and drops xml:lang from output that is not
// XHTML. Each element's own attributes decide both, so one walk leaves the
// tree and the messages as two would.
void fix_anchor_names_and_lang(CleanDocument& doc, Node* first, bool xhtml);

// Before printing: CDATA sections become text; comments go; font elements
// give way to their content and wbr to a space; typographic dashes and
// quotes become ASCII; no-break spaces become spaces everywhere or only in
// preformatted elements. Those returning a flag tell whether they changed
// the tree: the white space they leave behind must then be settled.
bool cdata_to_text(CleanDocument& doc, Node* first);
bool remove_comments(CleanDocument& doc, Node* first);
bool remove_font_elements(CleanDocument& doc, Node* first);
bool wbr_to_space(CleanDocument& doc, Node* first);
void downgrade_typography(CleanDocument& doc, Node* first);
bool nbsp_to_space(CleanDocument& doc, Node* first);
void nbsp_to_space_in_pre(CleanDocument& doc, Node* first);
// No-break spaces become spaces in the text below element.
void nbsp_to_space_within(CleanDocument& doc, Node& element);

// ---- Document type and generator ---------------------------------------------------

// Keep, rewrite or remove the document type for the output form, following
// doctype-mode and doctype, and set the version state's chosen_version.
void fix_doctype_for_html(CleanDocument& doc);
void fix_doctype_for_xhtml(CleanDocument& doc);
// Updates the generator meta element this program wrote before, or adds one
// as the head's first child.
void add_generator_meta(CleanDocument& doc);
// "HTML Ordane for <platform> (vers <release>), see <address>".
std::string generator_text();

// For XML and XHTML output: whatever XML does not accept as it stands is
// written in a form it does (comments without "--", instructions without a
// target and marked sections as comments, server-side code as processing
// instructions, undeclared namespace prefixes declared on the root
// element), and an XML declaration names the output encoding.
void make_well_formed_xml(CleanDocument& doc);
// Whether the text holds a control character XML has no place for: a byte
// below 0x20 other than tab, line feed and carriage return.
bool holds_xml_controls(std::string_view text);
// An XML document is its one root element; a tree that holds other nodes
// but no element has nothing XML could be written from.
bool lacks_document_element(const CleanDocument& doc);

}  // namespace ordane
