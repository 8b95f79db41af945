// Tree editing operations on small hand-built trees; every edit is checked
// with check_tree_links as well as by the shape it leaves.
#include <gtest/gtest.h>

#include <functional>

#include "clean/clean.h"
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "tree_fixture.h"

namespace ordane::tree_testing {
namespace {

// Builds small trees by hand with element, text and put, applies one editing function or query,
// and compares the picture from tree() and the messages from reported() with what is expected.
// Each test gets a fresh document, but loops inside a test share it: options, collected messages,
// the root's children and the lexer's pending_space carry over from one round to the next, so
// rounds reset what they depend on. Nodes that never enter the tree, or are unlinked from it, are
// freed by the test itself.
class TreeEditTest : public TreeTest {};

// ---- Linking -------------------------------------------------------------------

TEST_F(TreeEditTest, LinkingOperationsKeepTheLinksConsistent) {
  // One edit on a body that holds first (a p) and second (a b). The fixture is passed in as an
  // argument, so the lambdas can create and free nodes without capturing anything.
  struct LinkCase {
    const char* name;
    std::function<void(TreeEditTest&, Node& body, Node& first, Node& second)> edit;
    const char* shape;
  };
  // The rows cover both ends of the child list, where the parent's content or last has to change
  // as well as a sibling link. In the row that discards both, the inner discard_node returns the
  // successor of p, which is b, and the outer call then discards that.
  const LinkCase cases[] = {
    {"append", [](TreeEditTest& t, Node& body, Node&, Node&) { append_child(body, t.element(tag_hr)); }, "body(p b hr)"},
    {"prepend", [](TreeEditTest& t, Node& body, Node&, Node&) { prepend_child(body, t.element(tag_hr)); }, "body(hr p b)"},
    {"before the first", [](TreeEditTest& t, Node&, Node& first, Node&) { insert_before(first, t.element(tag_hr)); }, "body(hr p b)"},
    {"before the last", [](TreeEditTest& t, Node&, Node&, Node& second) { insert_before(second, t.element(tag_hr)); }, "body(p hr b)"},
    {"after the first", [](TreeEditTest& t, Node&, Node& first, Node&) { insert_after(first, t.element(tag_hr)); }, "body(p hr b)"},
    {"after the last", [](TreeEditTest& t, Node&, Node&, Node& second) { insert_after(second, t.element(tag_hr)); }, "body(p b hr)"},
    {"wrap the first", [](TreeEditTest& t, Node&, Node& first, Node&) { wrap_node(t.element(tag_div), first); }, "body(div(p) b)"},
    {"wrap the last", [](TreeEditTest& t, Node&, Node&, Node& second) { wrap_node(t.element(tag_div), second); }, "body(p div(b))"},
    {"unlink the first", [](TreeEditTest& t, Node&, Node& first, Node&) { unlink_node(&first); free_node(t.doc, &first); }, "body(b)"},
    {"unlink the last", [](TreeEditTest& t, Node&, Node&, Node& second) { unlink_node(&second); free_node(t.doc, &second); }, "body(p)"},
    {"discard both", [](TreeEditTest& t, Node&, Node& first, Node&) { discard_node(t.doc, discard_node(t.doc, &first)); }, "body"},
  };
  for (const LinkCase& c : cases) {
    // Removes the tree the previous case left, so that each edit starts from body(p b) alone.
    free_children(doc, doc.root);
    Node* first = element(tag_p);
    Node* second = element(tag_b);
    Node* body = element(tag_body, {first, second});
    put({body});
    // The edit may free first or second, so neither pointer may be used after this call; the
    // checks below go through the root only.
    c.edit(*this, *body, *first, *second);
    EXPECT_EQ(tree(), c.shape) << c.name;
    EXPECT_TRUE(check_tree_links(doc.root)) << c.name;
  }
}

TEST_F(TreeEditTest, UnlinkClearsTheNodesOwnLinksAndDiscardReturnsTheSuccessor) {
  Node* first = element(tag_p);
  Node* middle = element(tag_hr);
  Node* last = element(tag_b);
  put({element(tag_body, {first, middle, last})});
  // The return value lets a loop over siblings go on after the node it stands on is gone.
  // Discarding null is allowed and gives null.
  EXPECT_EQ(discard_node(doc, middle), last);
  EXPECT_EQ(discard_node(doc, nullptr), nullptr);
  unlink_node(first);
  EXPECT_EQ(first->parent, nullptr);
  EXPECT_EQ(first->next, nullptr);
  EXPECT_EQ(tree(), "body(b)");
  EXPECT_TRUE(check_tree_links(doc.root));
  // Once unlinked, first can no longer be reached from the root, so it has to be freed separately.
  free_node(doc, first);
}

TEST_F(TreeEditTest, RelinkPutsANodeInAnotherNodesPlace) {
  // The inner list takes the outer one's place, as the list cleanup does.
  Node* item = element(tag_li, {text("x")});
  Node* inner = element(tag_ul, {item});
  Node* outer = element(tag_ul, {inner});
  Node* before = element(tag_p);
  Node* after = element(tag_p);
  put({element(tag_body, {before, outer, after})});
  // Copying the three links makes only inner point at its new surroundings; before, after and body
  // still point at outer. relink_node then turns those neighbours to inner, so it must come after
  // the copies.
  inner->parent = outer->parent;
  inner->prev = outer->prev;
  inner->next = outer->next;
  relink_node(inner);
  // outer still points at the neighbours and, through content and last, at inner. Clearing all
  // five links leaves it a lone node, so freeing it has no path into the live tree.
  outer->parent = outer->prev = outer->next = nullptr;
  outer->content = outer->last = nullptr;
  free_node(doc, outer);
  EXPECT_EQ(tree(), "body(p ul(li('x')) p)");
  EXPECT_TRUE(check_tree_links(doc.root));
}

// ---- The link check --------------------------------------------------------------

TEST_F(TreeEditTest, LinkCheckFindsEveryKindOfBrokenLink) {
  // A single kind of damage, done to a tree that was correct just before. The callback writes the
  // link fields directly, because the editing functions would keep them consistent.
  struct BrokenCase {
    const char* name;
    std::function<void(Node& body, Node& first, Node& second)> corrupt;
  };
  // Each row breaks an agreement between two nodes. With body.content set to second, for example,
  // second.prev still names first, so the supposed first child has a predecessor. In the sibling
  // loop, second.next names first while first.prev is null.
  const BrokenCase cases[] = {
    {"next does not point back", [](Node&, Node& first, Node&) { first.next = nullptr; }},
    {"prev does not point back", [](Node&, Node&, Node& second) { second.prev = nullptr; }},
    {"first child is not content", [](Node& body, Node&, Node& second) { body.content = &second; }},
    {"last child is not last", [](Node& body, Node& first, Node&) { body.last = &first; }},
    {"wrong parent", [](Node&, Node& first, Node& second) { second.parent = &first; }},
    {"sibling loop", [](Node&, Node& first, Node& second) { second.next = &first; }},
    {"child is its own parent's parent", [](Node& body, Node& first, Node&) {
       // Makes a cycle: body holds first, and first holds body. The check has to return false here
       // rather than descend for ever; body's parent no longer being root is what gives the cycle
       // away.
       first.content = first.last = &body;
       body.parent = &first;
     }},
  };
  for (const BrokenCase& c : cases) {
    // Links only resolve inside a pool, so the nodes come from the
    // document's; broken, they are left there for the pool to drop.
    Node& root = *new_node(doc);
    root.type = node_root;
    Node& body = *new_node(doc);
    Node& first = *new_node(doc);
    Node& second = *new_node(doc);
    body.parent = &root;
    root.content = root.last = &body;
    first.parent = second.parent = &body;
    body.content = &first;
    body.last = &second;
    first.next = &second;
    second.prev = &first;
    // Proves that the hand-made links are right before the damage. Without this, a mistake in the
    // setup would make the check below return false for the wrong reason.
    ASSERT_TRUE(check_tree_links(root)) << c.name;
    c.corrupt(body, first, second);
    EXPECT_FALSE(check_tree_links(root)) << c.name;
  }
}

TEST_F(TreeEditTest, LinkCheckLooksAtTheStartNodesOwnPlace) {
  Node* first = element(tag_p);
  Node* second = element(tag_p);
  put({first, second});
  EXPECT_TRUE(check_tree_links(*second));
  // Nothing in second itself changes: its prev still names first. The check started at second must
  // therefore look at its neighbour's link back, not only at second's own children.
  first->next = nullptr;
  EXPECT_FALSE(check_tree_links(*second));
  // Repairs the link so that the root's child list is complete again when the test ends.
  first->next = second;
}

// ---- Queries ---------------------------------------------------------------------

TEST_F(TreeEditTest, AncestorQueries) {
  // The ancestors of deep are b, pre and body, in that order, while outside has only body above
  // it. Both b elements have the same tag, so only their position can explain the different
  // answers.
  Node* deep = text("x");
  Node* inside = element(tag_b, {deep});
  Node* pre = element(tag_pre, {inside});
  Node* outside = element(tag_b);
  put({element(tag_body, {pre, outside})});
  EXPECT_TRUE(in_preformatted(deep));
  EXPECT_TRUE(in_preformatted(inside));
  EXPECT_FALSE(in_preformatted(pre));  // only ancestors count
  EXPECT_FALSE(in_preformatted(outside));
  // Null is a valid argument and counts as having no ancestors, here and in has_ancestor below.
  EXPECT_FALSE(in_preformatted(nullptr));
  EXPECT_TRUE(has_ancestor(deep, tag_body));
  EXPECT_TRUE(has_ancestor(inside, tag_pre));
  EXPECT_FALSE(has_ancestor(pre, tag_pre));
  EXPECT_FALSE(has_ancestor(nullptr, tag_body));
}

TEST_F(TreeEditTest, BlankTextAndNewTagQueries) {
  // Blank means no characters or exactly one space. Two spaces are not blank, and a node that is
  // not text is never blank, even an empty p.
  Node* empty = text("");
  Node* space = text(" ");
  Node* two = text("  ");
  Node* word = text("x");
  Node* p = element(tag_p);
  put({empty, space, two, word, p});
  EXPECT_TRUE(is_blank_text(*doc.buffer, empty));
  EXPECT_TRUE(is_blank_text(*doc.buffer, space));
  EXPECT_FALSE(is_blank_text(*doc.buffer, two));
  EXPECT_FALSE(is_blank_text(*doc.buffer, word));
  EXPECT_FALSE(is_blank_text(*doc.buffer, p));

  // A declared name and a name nobody declared both count as new tags. So does null, which means
  // that a true answer does not prove there is a node to read from.
  declare_tag(doc, "mytag", declared_inline);
  Node* declared = new_tag_node(doc, node_start_tag, "mytag");
  Node* unknown = new_tag_node(doc, node_start_tag, "nosuchtag");
  EXPECT_TRUE(is_new_tag_node(declared));
  EXPECT_TRUE(is_new_tag_node(unknown));
  EXPECT_TRUE(is_new_tag_node(nullptr));
  EXPECT_FALSE(is_new_tag_node(p));
  free_node(doc, declared);
  free_node(doc, unknown);
}

// ---- Renaming --------------------------------------------------------------------

TEST_F(TreeEditTest, RetagReportsAndRenames) {
  // The two flags choose the wording of the message. Obsolete wins when both are set, as the
  // second row shows; with neither, the message gives no reason.
  struct RetagCase {
    bool obsolete, unexpected;
    const char* message;
  };
  const RetagCase cases[] = {
    {true, false, "replacing obsolete element <dir> by <ul>\n"},
    {true, true, "replacing obsolete element <dir> by <ul>\n"},
    {false, true, "replacing unexpected <dir> by <ul>\n"},
    {false, false, "replacing <dir> by <ul>\n"},
  };
  for (const RetagCase& c : cases) {
    messages.clear();
    Node* dir = element(tag_dir);
    // The attribute and the start-end type are there to be checked after the rename: the attribute
    // must survive it, while the type must become a plain start tag.
    add_attribute(doc, *dir, "compact", std::nullopt);
    dir->type = node_start_end_tag;
    retag_node(doc, *dir, tag_ul, c.obsolete, c.unexpected);
    EXPECT_EQ(reported(), c.message);
    EXPECT_EQ(dir->element, "ul");
    EXPECT_EQ(dir->tag, tag_by_id(tag_ul));
    // The node remembers the tag it had before, so later code can still tell that this ul was
    // written as dir.
    EXPECT_EQ(tag_before_rename(*dir), tag_by_id(tag_dir));
    EXPECT_EQ(dir->type, node_start_tag);
    EXPECT_TRUE(dir->implicit);
    ASSERT_NE(dir->attributes, nullptr);
    EXPECT_EQ(dir->attributes->name, "compact");
    free_node(doc, dir);
  }
}

// ---- Pruning ---------------------------------------------------------------------

TEST_F(TreeEditTest, WhatCanBePruned) {
  // The answer for an empty p depends on this option, so it is set for the table and then reversed
  // for the one check after it.
  option_set_int(doc, option_drop_empty_paras, value_yes);
  struct PruneCase {
    const char* name;
    std::function<Node*(TreeEditTest&)> make;
    bool prunable;
  };
  // Makes an element with a single attribute, since for several tags an attribute decides the
  // answer.
  const auto with = [](TreeEditTest& t, int tag_id, const char* attribute, const char* value) {
    Node* node = t.element(tag_id);
    add_attribute(t.doc, *node, attribute, std::string_view(value));
    return node;
  };
  // Attributes weigh differently by tag: a class keeps a div but not a span, while id, name or
  // datafld keep even a span. A script stays only for its src. For text the answer is yes even
  // when it has content, so can_prune alone does not say that a text node is empty;
  // prune_empty_nodes leaves such text in place in a test further down.
  const PruneCase cases[] = {
    {"empty span", [](TreeEditTest& t) { return t.element(tag_span); }, true},
    {"span with a class", [&](TreeEditTest& t) { return with(t, tag_span, "class", "x"); }, true},
    {"text with content", [](TreeEditTest& t) { return t.text("x"); }, true},
    {"element with children", [](TreeEditTest& t) { return t.element(tag_span, {t.text("x")}); }, false},
    {"untagged element", [](TreeEditTest& t) { return new_tag_node(t.doc, node_start_tag, "nosuchtag"); }, false},
    {"div with attributes", [&](TreeEditTest& t) { return with(t, tag_div, "class", "x"); }, false},
    {"anchor with attributes", [&](TreeEditTest& t) { return with(t, tag_a, "href", "x"); }, false},
    {"empty anchor", [](TreeEditTest& t) { return t.element(tag_a); }, true},
    {"empty td", [](TreeEditTest& t) { return t.element(tag_td); }, false},
    {"br", [](TreeEditTest& t) { return t.element(tag_br); }, false},
    {"object", [](TreeEditTest& t) { return t.element(tag_object); }, false},
    {"applet", [](TreeEditTest& t) { return t.element(tag_applet); }, false},
    {"script with src", [&](TreeEditTest& t) { return with(t, tag_script, "src", "x.js"); }, false},
    {"script without src", [](TreeEditTest& t) { return t.element(tag_script); }, true},
    {"title", [](TreeEditTest& t) { return t.element(tag_title); }, false},
    {"iframe", [](TreeEditTest& t) { return t.element(tag_iframe); }, false},
    {"textarea", [](TreeEditTest& t) { return t.element(tag_textarea); }, false},
    {"span with an id", [&](TreeEditTest& t) { return with(t, tag_span, "id", "x"); }, false},
    {"span with a name", [&](TreeEditTest& t) { return with(t, tag_span, "name", "x"); }, false},
    {"span with datafld", [&](TreeEditTest& t) { return with(t, tag_span, "datafld", "x"); }, false},
    {"body", [](TreeEditTest& t) { return t.element(tag_body); }, false},
    {"colgroup", [](TreeEditTest& t) { return t.element(tag_colgroup); }, false},
    {"declared tag", [](TreeEditTest& t) {
       // The declaration comes before the node is made, so that the name is already known to the
       // document at that point.
       declare_tag(t.doc, "mytag", declared_block);
       return new_tag_node(t.doc, node_start_tag, "mytag");
     }, false},
    {"empty p, drop-empty-paras yes", [](TreeEditTest& t) { return t.element(tag_p); }, true},
  };
  for (const PruneCase& c : cases) {
    Node* node = c.make(*this);
    EXPECT_EQ(can_prune(doc, node), c.prunable) << c.name;
    free_node(doc, node);
  }
  option_set_int(doc, option_drop_empty_paras, value_no);
  Node* p = element(tag_p);
  EXPECT_FALSE(can_prune(doc, p)) << "empty p, drop-empty-paras no";
  free_node(doc, p);
}

// With the HTML5 vocabulary an empty element that scripts or style sheets can
// find, or that carries an attribute nothing here can judge, stays; without
// it the same elements are pruned as before.
TEST_F(TreeEditTest, HookAttributesKeepEmptyElementsUnderHtml5) {
  // Keeps paragraph handling on the setting under which empty elements go, as in the table of the
  // test before.
  option_set_int(doc, option_drop_empty_paras, value_yes);
  // The tag, the name of its one attribute, and whether that attribute saves the element when
  // HTML5 is on. With HTML5 off, each row is expected to be prunable.
  struct HookCase {
    int tag_id;
    const char* attribute;  // null: none
    bool kept_under_html5;
  };
  // The names in mixed case, CLASS and Data-Widget, show that case does not matter when a hook is
  // recognised.
  const HookCase cases[] = {
    {tag_span, nullptr, false},
    {tag_b, nullptr, false},
    {tag_i, "class", true},
    {tag_span, "CLASS", true},
    {tag_span, "style", true},
    {tag_span, "role", true},
    {tag_em, "title", true},
    {tag_span, "aria-hidden", true},
    {tag_span, "Data-Widget", true},
    {tag_span, "onclick-x", true},  // unknown to the vocabulary
    {tag_span, "lang", false},      // known, and no hook
    {tag_span, "dir", false},
    {tag_span, "onclick", false},
  };
  // The order matters: false comes first and true last, so the document still has the HTML5
  // vocabulary when the check after the loop runs.
  for (const bool html5 : {false, true}) {
    begin_html5_versions(doc, html5 ? html5_yes : html5_no);
    for (const HookCase& c : cases) {
      Node* node = element(c.tag_id);
      if (c.attribute) add_attribute(doc, *node, c.attribute, std::string_view("x"));
      // For a span with a class the expected value is true without HTML5 and false with it; for a
      // span with lang it is true both times, because lang is no hook.
      EXPECT_EQ(can_prune(doc, node), !(html5 && c.kept_under_html5))
          << node->element << " " << (c.attribute ? c.attribute : "") << (html5 ? " html5" : "");
      free_node(doc, node);
    }
  }
  // Server code written in a tag is no attribute, under HTML5 too.
  Node* node = element(tag_span);
  // The code is set on the attribute object directly and hung on the node by hand, because it has
  // no name that add_attribute could take.
  Attribute* code = new_attribute(doc);
  code->set_code(markup(node_asp));
  node->attributes = code;
  EXPECT_TRUE(can_prune(doc, node));
  free_node(doc, node);
}

TEST_F(TreeEditTest, WithoutDropEmptyElementsOnlyParagraphsArePruned) {
  // With this option off, an empty b, div or span is no longer dropped, yet paragraphs still
  // follow their own option. The empty text inside the div goes in both rounds and is not
  // reported, so with paragraphs kept no message is expected at all.
  option_set_int(doc, option_drop_empty_elements, value_no);
  for (const bool drop_paras : {true, false}) {
    free_children(doc, doc.root);
    messages.clear();
    option_set_int(doc, option_drop_empty_paras, drop_paras ? value_yes : value_no);
    put({element(tag_body, {element(tag_p), element(tag_div, {element(tag_b), text("")}), element(tag_span)})});
    prune_empty_nodes(doc, &doc.root);
    EXPECT_EQ(tree(), drop_paras ? "body(div(b) span)" : "body(p div(b) span)");
    EXPECT_EQ(reported(), drop_paras ? "trimming empty <p>\n" : "");
  }
}

TEST_F(TreeEditTest, PruningEmptiesFromTheLeavesUp) {
  option_set_int(doc, option_drop_empty_paras, value_yes);
  // p keeps its text and loses only the empty b, which shows that pruning looks at single children
  // and not just at whole branches.
  Node* kept = element(tag_p, {text("x"), element(tag_b)});
  put({element(tag_body, {element(tag_div, {element(tag_span, {element(tag_i), text("")})}), kept, element(tag_td)})});
  // Children are handled before their parent. Once i and the empty text are gone, span is empty
  // and goes, and then div does; the messages must come in that order. td is empty as well but may
  // not be pruned.
  prune_empty_nodes(doc, &doc.root);
  EXPECT_EQ(tree(), "body(p('x') td)");
  EXPECT_EQ(reported(),
            "trimming empty <i>\n"
            "trimming empty <span>\n"
            "trimming empty <div>\n"
            "trimming empty <b>\n");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeEditTest, PruningAChainStopsAtItsEnd) {
  // Only first and its following siblings are pruned, not the nodes before.
  Node* before = element(tag_span);
  Node* first = element(tag_em);
  // strong becomes empty only when its b has gone. The span before em is just as empty, so its
  // survival shows that the walk never turns back.
  put({element(tag_body, {before, first, element(tag_strong, {element(tag_b)})})});
  prune_empty_nodes(doc, first);
  EXPECT_EQ(tree(), "body(span)");
}

TEST_F(TreeEditTest, PruneOneNode) {
  option_set_int(doc, option_drop_empty_paras, value_yes);
  Node* p = element(tag_p);
  Node* filled = element(tag_p, {text("x")});
  Node* word = text("y");
  put({element(tag_body, {p, filled, word})});
  // The following sibling is returned whether the node went or stayed: the empty p is removed and
  // gives filled, filled is kept and gives word. p is freed by the first call and must not be used
  // after it.
  EXPECT_EQ(prune_empty_node(doc, p), filled);
  EXPECT_EQ(prune_empty_node(doc, filled), word);
  EXPECT_EQ(prune_empty_node(doc, word), nullptr);  // text always goes, silently
  EXPECT_EQ(tree(), "body(p('x'))");
  EXPECT_EQ(reported(), "trimming empty <p>\n");
}

TEST_F(TreeEditTest, EmptyParagraphsFollowTheOption) {
  // Both rounds trim the space and drop the empty text without a message; only the fate of the p
  // itself differs. With the option off it stays as an element without children.
  for (const bool drop : {true, false}) {
    free_children(doc, doc.root);
    messages.clear();
    option_set_int(doc, option_drop_empty_paras, drop ? value_yes : value_no);
    // <p> </p>: the space is trimmed, then the empty text and the p go.
    Node* p = element(tag_p, {text(" ")});
    put({element(tag_body, {p})});
    trim_edge_spaces(doc, *p);
    prune_empty_nodes(doc, &doc.root);
    EXPECT_EQ(tree(), drop ? "body" : "body(p)");
    EXPECT_EQ(reported(), drop ? "trimming empty <p>\n" : "");
  }
}

// ---- Edge spaces -----------------------------------------------------------------

TEST_F(TreeEditTest, LeadingSpaceOfAnInlineElementMovesOut) {
  // x<b> y</b>: the tokenizer leaves "x" and " y" next to each other in
  // the buffer.
  Node* x = text("x");
  Node* y = text(" y");
  Node* b = element(tag_b, {y});
  put({element(tag_p, {x, b})});
  // The two texts touch in the buffer, so the space can change hands by moving the boundary
  // between them. Counted from the start of x, its text ends at 2 instead of 1 and that of y
  // starts at 2 instead of 1, and no extra node is needed.
  trim_edge_spaces(doc, *b);
  EXPECT_EQ(tree(), "p('x ' b('y'))");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeEditTest, LeadingSpaceWithoutAdjacentTextBecomesItsOwnNode) {
  // What stands before the inline element decides where its leading space goes; text_before says
  // whether there is a text node at all.
  struct SpaceCase {
    const char* name;
    bool text_before;
    const char* before;
    const char* shape;
  };
  // With nothing before it, or with text that does not touch it in the buffer, the space becomes a
  // text node of its own. If the text before already ends in a space, the leading one is dropped,
  // so that no double space arises.
  const SpaceCase cases[] = {
    {"first child", false, "", "p(' ' b('y'))"},
    {"after text elsewhere in the buffer", true, "x", "p('x' ' ' b('y'))"},
    {"after text ending in a space", true, "x ", "p('x ' b('y'))"},
  };
  for (const SpaceCase& c : cases) {
    free_children(doc, doc.root);
    Node* p = element(tag_p);
    put({p});
    if (c.text_before) append_child(*p, text(c.before));
    // Without this filler, "x" and " y" would be neighbours in the buffer and the case would
    // repeat the previous test.
    add_string(*doc.buffer, "unrelated");  // separates the texts in the buffer
    Node* b = element(tag_b, {text(" y")});
    append_child(*p, b);
    // A copy taken before the trim. Other nodes may refer to the same buffer, so moving a space
    // must change ranges and never the bytes.
    const std::string buffer = doc.buffer->text;
    trim_edge_spaces(doc, *b);
    EXPECT_EQ(tree(), c.shape) << c.name;
    EXPECT_EQ(doc.buffer->text, buffer) << c.name << ": no byte of the buffer changes";
    EXPECT_TRUE(check_tree_links(doc.root)) << c.name;
  }
}

TEST_F(TreeEditTest, TrailingSpaceOfAnInlineElementIsOwedToTheNextText) {
  Node* b = element(tag_b, {text("y ")});
  put({element(tag_p, {b})});
  // No text follows b yet, so the trailing space has nowhere to go. It leaves the tree and is
  // remembered only as a flag in the lexer, which has to exist for this.
  trim_edge_spaces(doc, *b);
  EXPECT_EQ(tree(), "p(b('y'))");
  EXPECT_TRUE(doc.lexer->pending_space);
}

TEST_F(TreeEditTest, BlockAndFieldEdgesDropTheirSpaces) {
  for (const int tag_id : {tag_p, tag_textarea}) {
    free_children(doc, doc.root);
    // The document is kept across the rounds, so the flag is cleared here; otherwise the check at
    // the end could see a value from the round before.
    doc.lexer->pending_space = false;
    Node* element_node = element(tag_id, {text(" y ")});
    put({text("x"), element_node});
    trim_edge_spaces(doc, *element_node);
    EXPECT_EQ(shape(*element_node), "'y'") << tag_id;
    // Unlike an inline element, a p or textarea does not hand its leading space to the text before
    // it: "x" stays as it is, and the trailing space is not owed to later text either.
    EXPECT_EQ(tree(), std::string("'x' ") + element_node->element + "('y')") << "nothing moves out";
    EXPECT_FALSE(doc.lexer->pending_space);
  }
}

TEST_F(TreeEditTest, PreformattedEdgesKeepTheirSpaces) {
  // Two separate conditions: here the trimmed element is itself the pre, and below it is a b
  // inside one. in_preformatted counts ancestors only, so it would not cover the first.
  Node* pre = element(tag_pre, {text(" a ")});
  Node* b = element(tag_b, {text(" b ")});
  put({pre, element(tag_pre, {b})});
  trim_edge_spaces(doc, *pre);
  trim_edge_spaces(doc, *b);
  EXPECT_EQ(tree(), "pre(' a ') pre(b(' b '))");
  EXPECT_FALSE(doc.lexer->pending_space);
}

// ---- Placing stray markup --------------------------------------------------------

TEST_F(TreeEditTest, MiscNodesArePlacedWhereTheyStand) {
  Node* body = element(tag_body);
  put({element(tag_html, {body})});
  // A true result means the node has been linked into the tree. These kinds are appended to body
  // in the order given; those shown as a number sign and a figure are drawn by their type number.
  for (const NodeType type : {node_comment, node_proc_ins, node_cdata, node_section, node_asp, node_jste, node_php})
    EXPECT_TRUE(place_misc_node(*body, markup(type))) << type;
  // The XML declaration is the exception: it is accepted too but ends up before html, at the front
  // of the document, although body was passed.
  EXPECT_TRUE(place_misc_node(*body, markup(node_xml_decl)));
  declare_tag(doc, "myempty", declared_empty);
  // A declared empty element is placed like stray markup, while the ordinary p below is refused.
  Node* declared = new_tag_node(doc, node_start_end_tag, "myempty");
  EXPECT_TRUE(place_misc_node(*body, declared));
  EXPECT_EQ(tree(), "?xml html(body(!-- ?pi #8 #9 #10 #11 #12 myempty))");

  Node* p = element(tag_p);
  // A false result leaves the node with the caller, which is why p and the doctype are freed at
  // the end of the test.
  EXPECT_FALSE(place_misc_node(*body, p));
  Node* doctype = markup(node_doctype);
  EXPECT_FALSE(place_misc_node(*body, doctype));
  EXPECT_FALSE(place_misc_node(*body, nullptr));
  free_node(doc, p);
  free_node(doc, doctype);
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeEditTest, LateDoctypeMovesBeforeHtmlOrIsDiscarded) {
  Node* p = element(tag_p);
  put({element(tag_html, {element(tag_body, {p})})});
  // The first doctype is reported and moved in front of html. The second finds one already there
  // and is discarded, so the tree stays the same and only the message differs.
  place_late_doctype(doc, *p, markup(node_doctype));
  EXPECT_EQ(tree(), "!doctype html(body(p))");
  place_late_doctype(doc, *p, markup(node_doctype));
  EXPECT_EQ(tree(), "!doctype html(body(p))");
  EXPECT_EQ(reported(),
            "<!DOCTYPE> isn't allowed after elements\n"
            "discarding unexpected <!DOCTYPE>\n");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeEditTest, LateDoctypeWithoutHtmlGoesBeforeTheTopElement) {
  Node* p = element(tag_p);
  put({element(tag_body, {p})});
  // p lies inside body, so the doctype must climb from p to the element at the top level and go
  // before that, not directly before p.
  place_late_doctype(doc, *p, markup(node_doctype));
  EXPECT_EQ(tree(), "!doctype body(p)");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeEditTest, WithoutAHeadARelocatedElementIsDiscarded) {
  Node* body = element(tag_body);
  Node* meta = element(tag_meta);
  append_child(*body, meta);
  put({element(tag_html, {body})});
  // There is no head to receive the meta and none is created, so the element is lost and the
  // message says discarded instead of not allowed.
  relocate_to_head(doc, *body, meta);
  EXPECT_EQ(tree(), "html(body)");
  EXPECT_EQ(reported(), "discarding unexpected <meta>\n");
}

TEST_F(TreeEditTest, HeadElementsMoveToTheHead) {
  Node* head = element(tag_head, {element(tag_title)});
  Node* body = element(tag_body);
  put({element(tag_html, {head, body})});
  Node* meta = element(tag_meta);
  Node* stray = text("x");
  append_child(*body, meta);
  append_child(*body, stray);
  // The meta goes to the end of the head, after the title that was already there. The stray text
  // is not something a head can hold, so the next call discards it instead of moving it.
  relocate_to_head(doc, *body, meta);
  relocate_to_head(doc, *body, stray);
  EXPECT_EQ(tree(), "html(head(title meta) body)");
  EXPECT_EQ(reported(),
            "<meta> isn't allowed in <body> elements\n"
            "discarding unexpected plain text\n");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeEditTest, MovingToTheBodyEnd) {
  Node* div = element(tag_div);
  Node* inner_body = element(tag_body);
  Node* body = element(tag_body, {element(tag_p)});
  // The div sits beside a second body inside noframes. It has to go to the end of the document's
  // own body, after p, and not into the nested one, which stays empty.
  put({element(tag_html, {body, element(tag_noframes, {inner_body, div})})});
  relocate_to_body_end(doc, div);
  EXPECT_EQ(tree(), "html(body(p div) noframes(body))");
  relocate_to_body_end(doc, body);  // the body itself cannot move into itself
  EXPECT_EQ(tree(), "html(body(p div) noframes(body))");
  EXPECT_TRUE(check_tree_links(doc.root));
}

// ---- Inferred lists --------------------------------------------------------------

TEST_F(TreeEditTest, InferredListsAreDecoratedOnlyWhenAsked) {
  const std::string_view style = "padding-left: 2ex; margin-left: 0ex; margin-top: 0ex; margin-bottom: 0ex";
  Node* plain = element(tag_ul);
  // With the option at its default nothing is added, so the same list can be used again for the
  // next step.
  decorate_inferred_list(doc, *plain);
  EXPECT_EQ(plain->attributes, nullptr);

  option_set_int(doc, option_decorate_inferred_ul, value_yes);
  decorate_inferred_list(doc, *plain);
  // An assertion that ends the test, because the next line reads through the returned pointer.
  ASSERT_NE(find_attribute_by_name(*plain, "style"), nullptr);
  EXPECT_EQ(find_attribute_by_name(*plain, "style")->value(), style);

  // With clean on, the same properties go into a style rule of the document and the list only gets
  // the rule's class, c1. A second list is used because plain already carries a style attribute.
  option_set_int(doc, option_clean, value_yes);
  Node* classed = element(tag_ul);
  decorate_inferred_list(doc, *classed);
  ASSERT_NE(find_attribute_by_name(*classed, "class"), nullptr);
  EXPECT_EQ(find_attribute_by_name(*classed, "class")->value(), "c1");
  // Exactly one rule: the earlier call wrote its style into the attribute and must not have added
  // a rule. The size is also checked before the first rule is read.
  ASSERT_EQ(doc.style_rules.size(), 1u);
  EXPECT_EQ(doc.style_rules[0].properties, style);
  free_node(doc, plain);
  free_node(doc, classed);
}

}  // namespace
}  // namespace ordane::tree_testing
