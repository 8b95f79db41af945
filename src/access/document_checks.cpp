// Checks of the document as a whole: its document type, style sheets,
// style attributes and mouse-only event handlers, each one walk of the
// tree; and the metadata of the head.
#include <array>

#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "parser/tree_passes.h"

namespace ordane {

namespace {

// Event handlers in groups of a mouse event and its keyboard partner (two
// have none); a group holding exactly one handler leaves keyboard users
// out. The rows are in the order their messages come.
struct EventGroup {
  std::array<AttributeId, 2> handlers;
  int code;
};

constexpr EventGroup event_groups[] = {
//  handlers                                                  message
  { { attribute_onmousedown, attribute_onkeydown     }, checkpoint_keyboard_mouse_down },
  { { attribute_onmouseup,   attribute_onkeyup       }, checkpoint_keyboard_mouse_up   },
  { { attribute_onclick,     attribute_onkeypress    }, checkpoint_keyboard_click      },
  { { attribute_onmouseout,  attribute_onblur        }, checkpoint_keyboard_mouse_out  },
  { { attribute_onmouseover, attribute_unknown       }, checkpoint_keyboard_mouse_over },
  { { attribute_onmousemove, attribute_unknown       }, checkpoint_keyboard_mouse_move },
};

int count_handlers(const Node& element, const EventGroup& group) {
  int count = 0;
  for (const Attribute* attribute = element.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec) continue;
    for (const AttributeId handler : group.handlers)
      if (handler != attribute_unknown && attribute->spec->id == handler) ++count;
  }
  return count;
}

bool is_style_sheet_rel(const Attribute* rel) { return rel && equals_nocase(value_of(rel), "stylesheet"); }

// Any sign of style sheets or of presentation that style sheets should do.
bool uses_style(const Node& node) {
  if (has_tag(&node, tag_link) || has_tag(&node, tag_style) || has_tag(&node, tag_font) ||
      has_tag(&node, tag_basefont))
    return true;
  for (const Attribute* attribute = node.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec) continue;
    switch (attribute->spec->id) {
      case attribute_style:
      case attribute_text:
      case attribute_vlink:
      case attribute_alink:
      case attribute_link: return true;
      case attribute_rel:
        if (is_style_sheet_rel(attribute)) return true;
        break;
      default: break;
    }
  }
  return false;
}

// Auto-refresh and auto-redirect take the page away from the reader.
void check_meta(Document& doc, Node& meta, bool& found) {
  bool reported = false;
  for (const Attribute* attribute = meta.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec) continue;
    const AttributeId id = attribute->spec->id;
    if (id != attribute_http_equiv && id != attribute_content) continue;
    if (has_value(attribute)) found = true;
    if (id == attribute_http_equiv && equals_nocase(value_of(attribute), "refresh")) {
      report_access(doc, &meta, checkpoint_auto_refresh);
      reported = true;
    }
    if (id == attribute_content && value_of(attribute).starts_with("http:")) {
      report_access(doc, &meta, checkpoint_auto_redirect);
      reported = true;
    }
  }
  if (reported) report_access(doc, &meta, checkpoint_metadata_missing_redirect);
}

bool gives_metadata(Document& doc, const Node& node) {
  if (has_tag(&node, tag_address)) return has_tag(node.content, tag_a) && is_element(node.content);
  if (has_tag(&node, tag_title)) return is_text(node.content) && !is_blank(text_of(doc, node.content));
  return false;
}

}  // namespace

void check_keyboard_events(Document& doc) {
  if (!runs_at(doc, 2)) return;
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root)) {
    if (!is_element(node) || !node->attributes) continue;
    for (const EventGroup& group : event_groups)
      if (count_handlers(*node, group) == 1) report_access(doc, node, group.code);
  }
}

void check_style_attributes(Document& doc) {
  if (!runs_at(doc, 1)) return;
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root))
    if (is_element(node) && has_value(find_attribute(*node, attribute_style)))
      report_access(doc, node, checkpoint_style_sheet_attribute);
}

void check_doctype(Document& doc) {
  if (!runs_at(doc, 2)) return;
  const Node* doctype = find_doctype(doc);
  const std::string_view text = text_of(doc, doctype);
  if (doctype && (text.find("HTML PUBLIC") != std::string_view::npos ||
                  text.find("html PUBLIC") != std::string_view::npos))
    return;
  report_access(doc, &doc.root, checkpoint_doctype_missing);
}

void check_style_sheets(Document& doc) {
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root))
    if (is_element(node) && uses_style(*node)) return;
  report_access(doc, &doc.root, checkpoint_use_style_sheets);
}

// The head should say something about the page: a meta element with a
// value, a title with text, a link, or an address with a link.
void check_metadata(Document& doc, Node& head) {
  if (!runs_at(doc, 2)) return;
  bool found = false;
  for (Node* node = &head; node; node = next_in_document_order(node, head)) {
    if (has_tag(node, tag_meta) && is_element(node)) {
      check_meta(doc, *node, found);
      continue;
    }
    if (has_tag(node, tag_link) && is_element(node)) {
      found = true;
      const Attribute* rel = find_attribute(*node, attribute_rel);
      if (rel && find_nocase(value_of(rel), "stylesheet") != std::string_view::npos)
        report_access(doc, node, checkpoint_metadata_missing_link);
      continue;
    }
    if (!found && gives_metadata(doc, *node)) found = true;
  }
  if (!found) report_access(doc, &head, checkpoint_metadata_missing);
}

}  // namespace ordane
