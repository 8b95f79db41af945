// The order of the accessibility checks: the banner, the checks of the
// document as a whole, then one walk over every element in document order
// that applies the checks of the element's tag before it visits the
// children. The walk follows the tree's links, so any depth is safe.
#include "access/access.h"
#include "access/access_checks.h"
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "parser/tree_passes.h"

namespace ordane {

// Runs the accessibility checks on one document: run_access_checks resets the state, reads the
// level and runs the document-wide checks, then check_access_tree hands each node to this
// dispatcher. The switch picks the checks by tag id, and most checks shown test the level
// themselves through runs_at, so none is tested here. Findings kept in doc.access carry over from
// one element to later ones, which makes the visiting order part of the result.
static void check_element(Document& doc, Node& node, LinkTargets& targets) {
  // Text nodes and elements without a known tag have nothing to dispatch on, and the switch reads
  // node.tag.
  if (!is_element(&node) || !node.tag) return;
  switch (node.tag->id) {
    case tag_body: check_colors(doc, node); return;
    case tag_head: check_metadata(doc, node); return;
    case tag_a: check_anchor(doc, node); return;
    case tag_img:
      check_image_flicker(doc, node);
      check_color_alone(doc, node);
      check_image(doc, node);
      return;
    case tag_map: check_client_map(doc, node, targets); return;
    case tag_area: check_area(doc, node); return;
    // Applet is a deprecated tag too, but check_applet calls check_deprecated itself, so it stays
    // out of the group below.
    case tag_applet: check_applet(doc, node); return;
    case tag_object: check_object(doc, node); return;
    case tag_frame: check_frame(doc, node); return;
    case tag_iframe: check_iframe(doc, node); return;
    case tag_script: check_script_element(doc, node); return;
    case tag_table:
      check_colors(doc, node);
      check_table(doc, node);
      return;
    case tag_pre:
    case tag_xmp: check_ascii_art(doc, node); return;
    case tag_label: check_label(doc, node); return;
    case tag_input: check_input(doc, node); return;
    case tag_frameset: check_frameset(doc, node); return;
    case tag_h1:
    case tag_h2:
    case tag_h3:
    case tag_h4:
    case tag_h5:
    case tag_h6: check_heading(doc, node); return;
    case tag_p: check_potential_heading(doc, node); return;
    case tag_html: check_language(doc, node); return;
    case tag_blink:
    case tag_marquee: check_blink(doc, node); return;
    case tag_link: check_style_sheet_link(doc, node); return;
    case tag_style: check_style_element(doc, node); return;
    case tag_embed: check_embed(doc, node); return;
    case tag_basefont:
    case tag_center:
    case tag_isindex:
    case tag_u:
    case tag_font:
    case tag_dir:
    case tag_s:
    case tag_strike:
    case tag_menu: check_deprecated(doc, node); return;
    case tag_th: check_header_abbreviation(doc, node); return;
    case tag_li:
    case tag_ol:
    case tag_ul: check_list(doc, node); return;
    default: return;
  }
}

static void check_access_tree(Document& doc) {
  // One set of targets serves the whole walk, so each map check gets what earlier maps left in it.
  LinkTargets targets;
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root))
    check_element(doc, *node, targets);
}

void run_access_checks(Document& doc) {
  // The reset must come first: it clears the header findings and the count of header tests that
  // tables add to, which would otherwise carry over from an earlier run on the same document. It
  // also clears the level, so the level is set after it and before any check calls runs_at.
  doc.access = AccessState{};
  doc.access.level = option_get_int(doc, option_accessibility_check);
  print_summary_text(doc, "\nAccessibility Checks: Version 0.1\n\n");
  check_keyboard_events(doc);
  check_style_attributes(doc);
  check_doctype(doc);
  check_style_sheets(doc);
  check_access_tree(doc);
}

}  // namespace ordane
