// What a declared document type says about the document.
#include "lexer/lexer.h"

#include "config/config.h"

namespace ordane {

bool is_html5_doctype(const Node& doctype) {
  if (!equals_nocase(doctype.element, "html") || doctype.content || find_attribute_by_name(doctype, "PUBLIC")) return false;
  const Attribute* system_id = find_attribute_by_name(doctype, "SYSTEM");
  return !system_id || (system_id->value() && equals_nocase(*system_id->value(), html5_legacy_system_id));
}

std::uint32_t apply_doctype_public(LexerDocument& doc, Node& doctype) {
  if (is_html5_doctype(doctype)) {
    note_html5_doctype(doc);
    return html5_vocabulary(doc) ? std::uint32_t{version_html5} : 0;
  }
  Attribute* public_id = find_attribute_by_name(doctype, "PUBLIC");
  if (!public_id || !public_id->value()) return 0;
  const std::uint32_t v = version_from_fpi(*public_id->value());
  if (v & version_xhtml) {
    doc.versions.xhtml_input = true;
    // Asked for HTML output, an XHTML document stays HTML: only the input is
    // marked, as the xmlns attribute of html does.
    if (!option_get_bool(doc, option_output_html)) {
      option_set_int(doc, option_output_xml, value_yes);
      option_set_int(doc, option_output_xhtml, value_yes);
    }
  }
  if (v) set_attribute_value(doc, *public_id, std::string(fpi_for_version(v)));
  return v;
}

}  // namespace ordane
