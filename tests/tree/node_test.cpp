// Creating, copying, linking and freeing nodes and attributes, and the
// finders over small hand-built trees.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "config/config.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {
namespace {

// Rows standing in for the tag table: only ids and models matter here.
const TagSpec html_row{tag_html, "html", 0, {}, 0x2, content_none, element_check_none};
const TagSpec head_row{tag_head, "head", 0, {}, 0x2, content_none, element_check_none};
const TagSpec title_row{tag_title, "title", 0, {}, 0x4, content_none, element_check_none};
const TagSpec body_row{tag_body, "body", 0, {}, 0x2, content_none, element_check_none};
const TagSpec frameset_row{tag_frameset, "frameset", 0, {}, 0x2, content_none, element_check_none};
const TagSpec noframes_row{tag_noframes, "noframes", 0, {}, 0x8, content_none, element_check_none};
// The models matter to the tests below: p carries 0x8, while b and i carry 0x10. The has_model
// checks rely on p lacking 0x10, and the containing_block checks on the walk passing b and i but
// stopping at p.
const TagSpec p_row{tag_p, "p", 0, {}, 0x8, content_none, element_check_none};
const TagSpec b_row{tag_b, "b", 0, {}, 0x10, content_none, element_check_none};
const TagSpec i_row{tag_i, "i", 0, {}, 0x10, content_none, element_check_none};
const TagSpec h3_row{tag_h3, "h3", 0, {}, 0x4008, content_none, element_check_none};

// The fixture owns one document by value. Nodes appended below its root belong to the tree, while
// a test that creates a node without linking it frees that node itself.
class NodeTest : public ::testing::Test {
 protected:
  // document_begin_parse comes first because the buffer is used right after it. The position 7, 3
  // is arbitrary but not zero, so a creator that fails to stamp it is noticed.
  NodeTest() {
    document_begin_parse(doc);
    doc.buffer->token_line = 7;
    doc.buffer->token_column = 3;
  }

  // An element with the row, appended as the last child of parent.
  Node* element(Node& parent, const TagSpec& row) {
    Node* node = new_node(doc);
    node->type = node_start_tag;
    // The row is bound directly, so the element carries exactly the id and model given above,
    // whatever the real tag table says.
    node->tag = &row;
    set_element_name(*node, row.name);
    append(parent, node);
    return node;
  }

  // Expects a node that is in no list: it sets parent and prev but leaves next as it is, which is
  // null for a fresh node. A node with a leftover next would drag its old siblings along.
  static void append(Node& parent, Node* node) {
    node->parent = &parent;
    node->prev = parent.last;
    if (parent.last)
      parent.last->next = node;
    else
      parent.content = node;
    // This must come last, as the lines before it still need the old last child, both for prev and
    // to tell whether the list was empty.
    parent.last = node;
  }

  Document doc;
};

// Joins the names in list order with single blanks, so one comparison checks both content and
// order. An attribute with an empty name after others shows as a trailing blank, as in "class
// title ".
std::string attribute_names(const Node& node) {
  std::string names;
  for (const Attribute* attribute = node.attributes; attribute; attribute = attribute->next)
    names += (names.empty() ? "" : " ") + attribute->name;
  return names;
}

// Text and markup nodes take the token range with its end excluded, so 2 to 5 of the digits is
// "234". A tag node takes only the start and has an empty range, its name being kept apart from
// the text.
TEST_F(NodeTest, CreatorsStampTheTokenPositionAndTakeTheTokenRange) {
  doc.buffer->text = "0123456789";
  doc.buffer->token_start = 2;
  doc.buffer->token_end = 5;

  Node* text = new_text_node(doc);
  EXPECT_EQ(text->type, node_text);
  EXPECT_EQ(text->line, 7);
  EXPECT_EQ(text->column, 3);
  EXPECT_EQ(text_of(*doc.buffer, *text), "234");

  Node* comment = new_markup_node(doc, node_comment);
  EXPECT_EQ(comment->type, node_comment);
  EXPECT_EQ(text_of(*doc.buffer, *comment), "234");

  Node* tag = new_tag_node(doc, node_end_tag, "p");
  EXPECT_EQ(tag->type, node_end_tag);
  EXPECT_EQ(tag->element, "p");
  EXPECT_EQ(tag->start, 2u);
  EXPECT_EQ(tag->end, 2u);

  Node* fresh = new_node(doc);
  EXPECT_EQ(fresh->type, node_text);
  EXPECT_EQ(fresh->start, fresh->end);
  EXPECT_FALSE(fresh->parent || fresh->prev || fresh->next || fresh->content || fresh->attributes);

  // None of the four was linked into the tree, so each is freed on its own.
  for (Node* node : {text, comment, tag, fresh}) free_node(doc, node);
}

// These two creators ignore the token range and add their text at the end of the buffer. The line
// break therefore starts at 3, the length of "abc".
TEST_F(NodeTest, LiteralAndLineBreakNodesAppendTheirText) {
  doc.buffer->text = "abc";
  Node* line_break = new_line_break_node(doc);
  // The single byte 0xA0 is read as the character U+00A0 and stored as the two bytes C2 A0, so the
  // node's range is four bytes long for three characters.
  Node* literal = new_literal_text_node(doc, "x\xA0y");
  EXPECT_EQ(text_of(*doc.buffer, *line_break), "\n");
  EXPECT_EQ(line_break->start, 3u);
  EXPECT_EQ(text_of(*doc.buffer, *literal), "x\xC2\xA0y");
  EXPECT_EQ(doc.buffer->text, "abc\nx\xC2\xA0y");
  free_node(doc, line_break);
  free_node(doc, literal);
}

// With no buffer to hold text, creation still returns a usable node, but its range is empty and
// its line is 0. Cloning null likewise gives a plain text node and not null.
TEST_F(NodeTest, CreatorsWorkWithoutALexer) {
  doc.lexer.reset();
  doc.buffer.reset();
  Node* literal = new_literal_text_node(doc, "lost");
  EXPECT_EQ(literal->line, 0);
  EXPECT_EQ(literal->start, literal->end);
  Node* clone = clone_node(doc, nullptr);
  EXPECT_EQ(clone->type, node_text);
  free_node(doc, literal);
  free_node(doc, clone);
}

// The source is given every kind of state first, so the checks can separate what a clone takes
// over (type, row, parent, closed, implicit, attributes) from what it does not (children,
// siblings, the rename record, linebreak).
TEST_F(NodeTest, CloneOwnsSeparateCopiesOfNameAndAttributes) {
  Node* source = element(doc.root, b_row);
  source->closed = true;
  source->implicit = true;
  remember_tag_before_rename(*source, &i_row);
  source->linebreak = true;
  Node* child = element(*source, i_row);
  add_attribute(doc, *source, "class", "big");
  add_attribute(doc, *source, "title", std::nullopt);
  Attribute* coded = add_attribute(doc, *source, "", std::nullopt);
  // new_markup_node takes its text from the token range, so the range is moved onto the word just
  // added before the node is made.
  doc.buffer->token_start = add_text(*doc.buffer, "code");
  doc.buffer->token_end = text_length(*doc.buffer);
  coded->set_code(new_markup_node(doc, node_asp));

  const std::uint32_t end_before = text_length(*doc.buffer);
  Node* clone = clone_node(doc, source);
  EXPECT_EQ(clone->type, node_start_tag);
  EXPECT_EQ(clone->tag, &b_row);
  // The clone names the source's parent but is not in that parent's child list: its prev and next
  // are null. A caller has to link it in, or free it as done below.
  EXPECT_EQ(clone->parent, &doc.root);
  EXPECT_TRUE(clone->closed);
  EXPECT_TRUE(clone->implicit);
  EXPECT_FALSE(tag_before_rename(*clone) || clone->linebreak || clone->content || clone->last || clone->prev || clone->next);
  EXPECT_EQ(clone->start, end_before);
  EXPECT_EQ(clone->end, end_before);
  EXPECT_EQ(attribute_names(*clone), "class title ");
  EXPECT_NE(clone->attributes, source->attributes);
  EXPECT_EQ(clone->attributes->value(), "big");
  EXPECT_FALSE(clone->attributes->next->value());
  const Attribute* cloned_code = clone->attributes->next->next;
  ASSERT_NE(cloned_code->asp(), nullptr);
  // The code node is copied too. It is a different node with the same text, so freeing the clone
  // cannot take the source's code away.
  EXPECT_NE(cloned_code->asp(), coded->asp());
  EXPECT_EQ(cloned_code->asp()->type, node_asp);
  EXPECT_EQ(text_of(*doc.buffer, *cloned_code->asp()), "code");

  // Changing and then freeing the clone shows the separation: the source must still read "big" and
  // keep its child and its code.
  set_attribute_value(doc, *clone->attributes, "changed");
  free_node(doc, clone);
  EXPECT_EQ(source->attributes->value(), "big");
  EXPECT_EQ(attribute_names(*source), "class title ");
  EXPECT_EQ(source->content, child);
  EXPECT_EQ(text_of(*doc.buffer, *coded->asp()), "code");

  // An attribute's code is kept aside by the attribute's place in its pool;
  // a new attribute given that place has none.
  remove_attribute(doc, *source, coded);
  Attribute* plain = add_attribute(doc, *source, "lang", "en");
  EXPECT_EQ(plain->code(), nullptr);
  EXPECT_EQ(attribute_names(*source), "class title lang");
}

TEST_F(NodeTest, FreeingTheRootEmptiesItAndFreeingOneNodeSparesItsSiblings) {
  Node* first = element(doc.root, p_row);
  Node* middle = element(doc.root, p_row);
  Node* last = element(doc.root, p_row);
  element(*middle, b_row);

  // Unlink the middle node by hand, then free it alone.
  first->next = last;
  last->prev = first;
  // The neighbours already point past the middle node. Clearing its own links as well leaves no
  // way from it to its siblings. The root needs no change, since the node was neither first nor
  // last.
  middle->prev = middle->next = nullptr;
  free_node(doc, middle);
  EXPECT_EQ(doc.root.content, first);
  EXPECT_EQ(first->next, last);

  add_attribute(doc, doc.root, "stray", "x");
  // The root is part of the document, so freeing it means emptying it: children and attributes go,
  // while the node and its type stay usable.
  free_node(doc, &doc.root);
  EXPECT_EQ(doc.root.type, node_root);
  EXPECT_EQ(doc.root.content, nullptr);
  EXPECT_EQ(doc.root.last, nullptr);
  EXPECT_EQ(doc.root.attributes, nullptr);
}

// Recursion would need about a million nested calls here and overflow an ordinary stack, so
// cloning and freeing must work by iteration.
TEST_F(NodeTest, AMillionLevelsDeepTreeIsClonedAndFreedWithoutRecursion) {
  Node* node = &doc.root;
  // Each new element becomes the parent of the next one, which gives a single chain with the last
  // node at the bottom.
  for (int depth = 0; depth < 1000000; ++depth) node = element(*node, b_row);
  add_attribute(doc, *node, "id", "deepest");
  // Only the innermost node is cloned, with its attribute; the clone stands apart from the chain
  // and is freed before it.
  Node* clone = clone_node(doc, node);
  EXPECT_EQ(clone->attributes->value(), "deepest");
  free_node(doc, clone);
  free_children(doc, doc.root);
  EXPECT_EQ(doc.root.content, nullptr);
}

// A link holds an index, which means a node only in its own pool: it can
// be assigned but not copied, so no copy can resolve it elsewhere.
static_assert(!std::is_copy_constructible_v<NodeLink>);
// The conversion lets a link be passed wherever a plain node pointer is expected.
static_assert(std::is_convertible_v<const NodeLink&, Node*>);
// So do a node's first attribute and its element name, which resolve
// through the node's store.
static_assert(!std::is_copy_constructible_v<NodeAttributeLink>);
static_assert(std::is_convertible_v<const NodeAttributeLink&, Attribute*>);
static_assert(!std::is_copy_constructible_v<NodeName>);
static_assert(std::is_convertible_v<const NodeName&, Name>);

TEST_F(NodeTest, LinksResolveInTheirOwnPoolAcrossPages) {
  // Two documents whose children are made in turn: the same index names a
  // different node in each, and both trees span several pages.
  Document other;
  document_begin_parse(other);
  // Large enough to pass the end of a page, so an index is also resolved outside the first one.
  constexpr int count = 5000;
  std::vector<Node*> ours, theirs;
  for (int i = 0; i < count; ++i) {
    ours.push_back(element(doc.root, p_row));
    theirs.push_back(new_node(other));
    append(other.root, theirs.back());
    // The start offset serves as a serial number here and refers to no text; the walk below reads
    // it back to prove the order.
    ours.back()->start = theirs.back()->start = static_cast<std::uint32_t>(i);
    // Their names and attributes are numbered alike in both documents as
    // well, and ours span several attribute pages.
    const std::string number = std::to_string(i);
    set_element_name(*theirs.back(), "t" + number);
    add_attribute(doc, *ours.back(), "o" + number, number);
    add_attribute(other, *theirs.back(), "t" + number, "x" + number);
  }
  // Equal indexes are what give the test its force. If the two pools numbered their nodes
  // differently, resolving a link in the wrong pool would not be put to the test.
  EXPECT_EQ(RecordPool<Node>::index_of(ours[count - 1]), RecordPool<Node>::index_of(theirs[count - 1]));
  EXPECT_EQ(ours[count - 1]->attributes.index(), theirs[count - 1]->attributes.index());
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(i);
    ASSERT_EQ(ours[i]->element, "p");
    ASSERT_EQ(theirs[i]->element, "t" + number);
    // The name and the first attribute's name were both made from the same number, so they must
    // agree although they are reached by different ways.
    ASSERT_EQ(theirs[i]->element, theirs[i]->attributes->name);
    ASSERT_EQ(ours[i]->attributes->name, "o" + number);
    ASSERT_EQ(ours[i]->attributes->value(), number);
    ASSERT_EQ(theirs[i]->attributes->value(), "x" + number);
  }
  for (Document* d : {&doc, &other}) {
    const std::vector<Node*>& nodes = d == &doc ? ours : theirs;
    int i = 0;
    for (Node* node = d->root.content; node; node = node->next, ++i) {
      // Checked before nodes[i] is read, so a list that is too long or runs in a circle stops the
      // test instead of reading past the vector.
      ASSERT_LT(i, count);
      ASSERT_EQ(node, nodes[i]);
      ASSERT_EQ(node->parent, &d->root);
      ASSERT_EQ(node->start, static_cast<std::uint32_t>(i));
    }
    EXPECT_EQ(i, count);
    // The count goes up to 5000 along next and must come back to 0 along prev, so a break in
    // either direction shows.
    for (Node* node = d->root.last; node; node = node->prev) --i;
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(check_tree_links(d->root));
  }

  // Assigning one link from another links the same node; a chained
  // assignment links every one of them.
  Node* first = ours.front();
  Node* last = ours.back();
  first->content = last->prev;
  EXPECT_EQ(first->content, ours[count - 2]);
  // The right-hand assignment runs first and its result is itself a link, so the left-hand one has
  // to link to the same node from it.
  first->content = first->last = last;
  EXPECT_EQ(first->content, last);
  EXPECT_EQ(first->last, last);
  // Until here the first node names its own sibling as its child. Clearing both links makes the
  // tree well formed again before the document is destroyed.
  first->content = first->last = nullptr;
  EXPECT_FALSE(first->content);
  EXPECT_EQ(first->last, nullptr);
}

// One list passes through all the operations, so each step relies on the order the previous one
// left. Names are compared in full each time, to catch a change that disturbs a neighbour.
TEST_F(NodeTest, AttributeListOperations) {
  Node* node = element(doc.root, p_row);
  Attribute* a = add_attribute(doc, *node, "a", "1");
  Attribute* b = add_attribute(doc, *node, "b", std::nullopt);
  EXPECT_EQ(b->delimiter, '"');
  prepend_attribute(*node, make_attribute(doc, "z", "0", '\''));
  EXPECT_EQ(attribute_names(*node), "z a b");
  EXPECT_EQ(node->attributes->delimiter, '\'');

  EXPECT_EQ(find_attribute_by_name(*node, "a"), a);
  EXPECT_EQ(find_attribute_by_name(*node, "A"), nullptr);  // names match exactly
  EXPECT_EQ(find_attribute_by_name(*node, "q"), nullptr);

  EXPECT_EQ(set_attribute(doc, *node, "a", "2"), a);
  EXPECT_EQ(a->value(), "2");
  // Setting no value keeps the attribute and its place and removes only the value; it does not
  // remove the attribute.
  EXPECT_EQ(set_attribute(doc, *node, "a", std::nullopt), a);
  EXPECT_FALSE(a->value());
  // A name not yet present is added at the end, so set_attribute either updates in place or
  // appends.
  Attribute* added = set_attribute(doc, *node, "c", "3");
  EXPECT_EQ(attribute_names(*node), "z a b c");
  EXPECT_EQ(added->value(), "3");

  // Unlinking takes the attribute out but leaves it alive with a null next, which is why the same
  // pointer can be appended again below.
  unlink_attribute(*node, a);
  EXPECT_EQ(attribute_names(*node), "z b c");
  EXPECT_EQ(a->next, nullptr);
  unlink_attribute(*node, a);  // not in the list: nothing happens
  EXPECT_EQ(attribute_names(*node), "z b c");
  append_attribute(*node, a);
  EXPECT_EQ(attribute_names(*node), "z b c a");

  // Removing the first attribute must move the head of the list to the next one.
  remove_attribute(doc, *node, node->attributes);
  EXPECT_EQ(attribute_names(*node), "b c a");
  remove_attribute(doc, *node, nullptr);
  EXPECT_EQ(attribute_names(*node), "b c a");
  remove_attribute(doc, *node, a);
  EXPECT_EQ(attribute_names(*node), "b c");
  free_attributes(doc, *node);
  EXPECT_EQ(node->attributes, nullptr);
}

// An attribute keeps its row as the row's id: every row of both tables
// reads back as itself, and no row as null.
TEST_F(NodeTest, AnAttributeReadsBackEveryRowItIsGiven) {
  Node* node = element(doc.root, p_row);
  Attribute* attribute = add_attribute(doc, *node, "x", "y");
  // Runs over the ids strictly between attribute_unknown and attribute_count, so a row added to
  // the tables is covered without a change here.
  for (int id = attribute_unknown + 1; id < attribute_count; ++id) {
    attribute->spec = attribute_by_id(id);
    ASSERT_NE(attribute->spec, nullptr) << id;
    ASSERT_EQ(attribute->spec, attribute_by_id(id)) << id;
    ASSERT_EQ(attribute->spec.id(), id);
  }
  attribute->spec = nullptr;
  EXPECT_FALSE(attribute->spec);
  EXPECT_EQ(attribute->spec, nullptr);
  // The node has an attribute without a row at this point, and asking for the unknown id must
  // still not find it.
  EXPECT_EQ(find_attribute(*node, attribute_unknown), nullptr);
}

// The attributes share the name "class" but differ in their rows, which shows that the search goes
// by id and not by name.
TEST_F(NodeTest, FindAttributeMatchesTheRowId) {
  Node* node = element(doc.root, p_row);
  const AttributeSpec class_row{attribute_class, "class", 0, value_check_none};
  const AttributeSpec id_row{attribute_id, "id", 0, value_check_none};
  Attribute* unknown = add_attribute(doc, *node, "class", "x");
  unknown->spec = nullptr;  // as if no row were bound
  Attribute* first = add_attribute(doc, *node, "class", "y");
  Attribute* second = add_attribute(doc, *node, "class", "z");
  first->spec = second->spec = &class_row;
  // The ids are written as plain numbers, so this test also fails if the numbering of the ids
  // changes. Two attributes match, and the earlier one in the list is returned.
  EXPECT_EQ(find_attribute(*node, 25), first);
  EXPECT_EQ(find_attribute(*node, 62), nullptr);
  unknown->spec = &id_row;
  EXPECT_EQ(find_attribute(*node, 62), unknown);
}

TEST_F(NodeTest, Predicates) {
  Node* p = element(doc.root, p_row);
  Node* h3 = element(doc.root, h3_row);
  Node* text = new_node(doc);
  append(*p, text);
  Node* end_tag = new_tag_node(doc, node_end_tag, "p");
  Node* empty = new_tag_node(doc, node_start_end_tag, "br");

  EXPECT_TRUE(is_text(text));
  EXPECT_FALSE(is_text(p));
  EXPECT_FALSE(is_text(nullptr));
  EXPECT_TRUE(is_element(p));
  EXPECT_TRUE(is_element(empty));
  EXPECT_FALSE(is_element(end_tag));
  EXPECT_FALSE(is_element(text));
  EXPECT_FALSE(is_element(nullptr));

  // One shared bit is enough: p has 0x8 but not 0x10, and the combined mask still matches.
  EXPECT_TRUE(has_model(p, 0x8 | 0x10));
  EXPECT_FALSE(has_model(p, 0x10));
  // A node without a row has no model at all, so even a mask with all bits set fails.
  EXPECT_FALSE(has_model(text, ~0u));
  EXPECT_FALSE(has_model(nullptr, ~0u));

  EXPECT_TRUE(is_heading(h3));
  EXPECT_EQ(heading_level(h3), 3);
  EXPECT_FALSE(is_heading(p));
  EXPECT_EQ(heading_level(p), 0);
  EXPECT_EQ(heading_level(nullptr), 0);
  // These two were never linked into the tree, unlike the text node, which goes with its parent.
  free_node(doc, end_tag);
  free_node(doc, empty);
}

TEST_F(NodeTest, FindersWalkRootHtmlHeadAndBody) {
  EXPECT_EQ(find_html(doc), nullptr);
  EXPECT_EQ(find_head(doc), nullptr);
  EXPECT_EQ(find_body(doc), nullptr);
  EXPECT_EQ(find_doctype(doc), nullptr);
  EXPECT_EQ(new_doctype(doc), nullptr);  // no html to stand before

  Node* declaration = new_markup_node(doc, node_xml_decl);
  append(doc.root, declaration);
  Node* html = element(doc.root, html_row);
  Node* head = element(*html, head_row);
  // The paragraph stands before the title, so find_title has to look past the head's first child.
  element(*head, p_row);
  Node* title = element(*head, title_row);
  Node* body = element(*html, body_row);

  EXPECT_EQ(find_xml_decl(doc), declaration);
  EXPECT_EQ(find_html(doc), html);
  EXPECT_EQ(find_head(doc), head);
  EXPECT_EQ(find_title(doc), title);
  EXPECT_EQ(find_body(doc), body);

  // The new node goes directly before html and not to the front of the root. With an XML
  // declaration present the order becomes declaration, doctype, html, and both neighbours' links
  // are checked.
  Node* doctype = new_doctype(doc);
  ASSERT_NE(doctype, nullptr);
  EXPECT_EQ(doctype->type, node_doctype);
  EXPECT_EQ(find_doctype(doc), doctype);
  EXPECT_EQ(doctype->parent, &doc.root);
  EXPECT_EQ(doctype->prev, declaration);
  EXPECT_EQ(declaration->next, doctype);
  EXPECT_EQ(doctype->next, html);
  EXPECT_EQ(html->prev, doctype);
  EXPECT_EQ(doc.root.content, declaration);
}

TEST_F(NodeTest, NewDoctypeBeforeAFirstHtmlBecomesTheFirstChild) {
  Node* html = element(doc.root, html_row);
  Node* doctype = new_doctype(doc);
  EXPECT_EQ(doc.root.content, doctype);
  EXPECT_EQ(doctype->next, html);
  EXPECT_EQ(doctype->prev, nullptr);
  // The last child is unchanged, because the insertion happens in front of html.
  EXPECT_EQ(doc.root.last, html);
}

TEST_F(NodeTest, FindBodyInAFramesetNeedsNoframesAndBody) {
  Node* html = element(doc.root, html_row);
  element(*html, head_row);
  Node* frameset = element(*html, frameset_row);
  EXPECT_EQ(find_body(doc), nullptr);  // a frameset without noframes

  Node* noframes = element(*frameset, noframes_row);
  EXPECT_EQ(find_body(doc), nullptr);  // noframes without body
  // The paragraph ahead of the body makes find_body search the children of noframes and not just
  // take the first.
  element(*noframes, p_row);
  Node* body = element(*noframes, body_row);
  EXPECT_EQ(find_body(doc), body);
}

// The search begins at the parent, never at the node itself, so a block such as p gets the root
// and not itself. For the root, which has no parent, the answer is null.
TEST_F(NodeTest, ContainingBlockSkipsInlineAncestors) {
  Node* p = element(doc.root, p_row);
  Node* b = element(*p, b_row);
  Node* i = element(*b, i_row);
  Node* text = new_node(doc);
  append(*i, text);
  EXPECT_EQ(containing_block(text), p);
  EXPECT_EQ(containing_block(b), p);
  EXPECT_EQ(containing_block(p), &doc.root);  // the root has no tag
  EXPECT_EQ(containing_block(&doc.root), nullptr);
  EXPECT_EQ(containing_block(nullptr), nullptr);

  Node* unknown = new_tag_node(doc, node_start_tag, "blah");
  append(*b, unknown);
  // The real block p lies further up, beyond unknown and b. The walk must not reach it, since an
  // element without a row cannot be taken for inline.
  Node* inside = element(*unknown, i_row);
  EXPECT_EQ(containing_block(inside), unknown);  // an untagged ancestor stops the walk
}

}  // namespace
}  // namespace ordane
