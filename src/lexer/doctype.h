#pragma once
// Document types and versions: the table of known document types, what a
// declared document type says, the version a document's content fits, and
// the document type, generator meta element and XML declaration written on
// output.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ordane {

struct Document;
struct Node;

// One known document type. A lower score is the better guess when several
// fit the content.
struct DoctypeSpec {
  int score;
  std::uint32_t versions;        // HtmlVersion bits; exactly one per row
  std::string_view name;         // "HTML 4.01 Strict"
  std::string_view public_id;
  std::string_view system_id;    // empty: none published
};

// The 17 rows in their fixed order; several spellings of HTML 2.0 and 3.2
// share their version, and the first of them is the one written.
std::span<const DoctypeSpec> doctype_specs();

// The public identifier, system identifier or name of the first row whose
// versions are exactly v; empty for anything else (0, several bits).
std::string_view fpi_for_version(std::uint32_t v);
std::string_view system_id_for_version(std::uint32_t v);
std::string_view name_for_version(std::uint32_t v);
// The versions of the row whose public identifier is the text, ignoring
// ASCII case; 0 when none.
std::uint32_t version_from_fpi(std::string_view text);

// The best-scoring version the content still allows under the output
// options; 0 when none does.
std::uint32_t guess_version(Document& doc);
// The declared XHTML 1.1 or Basic version while the content allows it,
// else guess_version.
std::uint32_t apparent_version(Document& doc);
// The version name the summary reports: the apparent version's name, or
// "HTML Proprietary" when the content fits no standard version.
std::string_view content_version_name(Document& doc);

// Reads the public identifier of the document's first doctype and returns
// its versions (0 for none or unknown). A known identifier is respelled as
// the table has it; an XHTML one marks the input as XHTML and, unless the
// output is to be HTML, switches the output to XHTML.
std::uint32_t apply_doctype_public(Document& doc, Node& doctype);

// Keep, rewrite or remove the document type for the output form, following
// doctype-mode and doctype, and set the lexer's chosen_version.
void fix_doctype_for_html(Document& doc);
void fix_doctype_for_xhtml(Document& doc);
// Puts an XML declaration first, with version and (for encodings other than
// UTF-8) encoding.
void fix_xml_decl(Document& doc);

// Updates the generator meta element this program wrote before, or adds one
// as the head's first child.
void add_generator_meta(Document& doc);
// "HTML Ordane for <platform> (vers <release>), see <address>".
std::string generator_text();

}  // namespace ordane
