#pragma once
// The tokenizer: tokens out of the decoded input, character references,
// attribute scanning, the raw content of script and style, and what a
// declared document type says.
//
// Ownership: a token read_token returns belongs to its caller; the lexer owns
// `token` only while it is pushed back. Destroying the lexer frees it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "tree/tree.h"
#include "vocabulary/html5_entities.h"

namespace ordane {

// How read_token treats white space and markup.
enum LexMode : std::uint8_t {
  mode_ignore_whitespace,  // as mixed content, and leading white space dropped
  mode_mixed_content,      // white-space runs collapse to one space
  mode_preformatted,       // white space kept; U+00A0 becomes a space
  mode_ignore_markup,      // only an end tag is markup; no references resolved
  mode_cdata,              // raw content up to the container's end tag
};

// States of the tokenizer between characters; lex_content between tokens.
enum LexState : std::uint8_t {
  lex_content = 0,
  lex_tag_open = 1,   // after a less-than sign
  lex_end_tag = 2,
  lex_start_tag = 3,
  lex_comment = 4,
  lex_doctype = 5,
  lex_proc_ins = 6,
  lex_cdata = 8,
  lex_section = 9,
  lex_asp = 10,
  lex_jste = 11,
  lex_php = 12,
  lex_xml_decl = 13,
};

// What raw content that ran to the end of the input showed about the text
// after it, which is read again: where the start tags (which open a level)
// and the end tags (which close one) of the container's name lie, so that
// raw content of that name starting in that text can tell at once whether
// its nesting count would run it to the end of the input too. Tags are
// placed by their distance from the end of the input, which reading again
// does not change (see read_cdata_content).
struct RawForecast {
  Name container;
  std::vector<std::size_t> distances;    // of each tag's less-than sign; decreasing
  std::vector<int> depth_before;         // the nesting count before each tag
  std::vector<int> lowest_end_depth;     // from each tag on, the lowest count an end tag meets
  int depth_after = 0;                   // the count after the last tag
};

// Tokenizer state of one parse. A Document makes a new one for each parse
// and keeps it until the next, beside the text buffer its tokens point into.
struct Lexer {
  Lexer() = default;
  ~Lexer();
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  bool last_was_white = false;   // the last character kept in text was white space
  bool pending_space = false;    // a space trimmed from an inline element's end is owed to the next text
  bool pushed = false;           // token was handed back; the next read_token returns it
  LexState state = lex_content;
  Node* token = nullptr;         // the last token returned
  Node* cdata_parent = nullptr;  // the element whose raw content mode_cdata reads
  // The input ended inside markup and what it swallowed was given back to
  // be read again (see give_back_swallowed in the tokenizer).
  bool gave_back_swallowed = false;
  // The rest of the input is read as text: a less-than sign starts nothing.
  bool rest_is_text = false;
  std::vector<RawForecast> raw_forecasts;  // one per container name at most
  // The namespace of the svg or math content being read, set by its parser:
  // there tag and attribute names keep their case (SVG's and MathML's own
  // spelling where they have one), a tag is bound to the foreign row, and
  // only the breakout tags are read as HTML.
  ForeignNamespace foreign = namespace_html;
  // The elements inside svg or math whose content is HTML and is being read,
  // innermost last: read as HTML, the end tag of the innermost is bound to
  // its row again.
  struct HtmlPoint {
    std::string name;
    const TagSpec* tag;
    ForeignNamespace space;   // the element's own
  };
  std::vector<HtmlPoint> html_points;
};

// ---- The Document as the tokenizer sees it ------------------------------------

struct LexerDocument : DiagnosticsDocument {
  std::unique_ptr<Lexer> lexer;   // of the current parse; kept until the next
};

// ---- Character references --------------------------------------------------------

// Finishes a character reference for the tokenizer and the attribute
// scanner. Call it right after appending the ampersand to doc.buffer's
// text, with the ampersand the last byte; it reads the rest of the
// reference from doc.current_input and leaves the buffer holding either the
// character the reference stands for or the reference as literal text, and
// the input positioned at the first character after it (the semicolon
// included). The character that ends a reference without a semicolon is
// pushed back, so the caller reads it next; a lone ampersand before a number
// sign that numeric references may not start returns at once with the
// number sign pushed back. Problems are reported at the ampersand's
// position, which then also becomes the buffer's token position. mode is the
// caller's LexMode (the attribute scanner passes mode_ignore_whitespace): in
// mode_preformatted a non-breaking space becomes a space. Needs doc.lexer,
// doc.buffer and doc.current_input; does nothing without them.
//
// Read with the HTML5 vocabulary, a name is one of HTML5's references,
// matched by its rules (a legacy name without its semicolon, a name left as
// text in an attribute value, the place says which), and a numeric
// reference needs no semicolon.
void parse_char_ref(LexerDocument& doc, LexMode mode, ReferencePlace place = ReferencePlace::text);

// ---- Tokenizer -----------------------------------------------------------------
// All of these read doc.current_input and write doc.buffer; without the
// lexer, the buffer or the input they return null (or nothing).

// The next token, or null at the end of the input. The token is also kept in
// the lexer's `token`; the caller owns it.
Node* read_token(LexerDocument& doc, LexMode mode);
// The next read_token returns the last token again (and the lexer owns it
// until then).
void unget_token(LexerDocument& doc);
// The raw content of container (script, style and the like) up to its end
// tag, as one text node; null for a script with src and nothing but white
// space before its next tag.
Node* read_cdata_content(LexerDocument& doc, Node& container);
// Reads the rest of a tag name whose first letter is the last byte of the
// buffer (at token_start); returns the character that ended it, consumed.
int parse_tag_name(LexerDocument& doc);
// Reads a document type declaration after its keyword; null (reported) for
// a malformed one. When the input ends inside the declaration the result is
// null, unreported, and cut_off (when given) is set: the caller decides.
Node* parse_doctype(LexerDocument& doc, bool* cut_off = nullptr);
// Frees the pushed-back token through the Document (so anchors are kept
// right) and then the lexer itself; doc.lexer becomes null.
void free_lexer(LexerDocument& doc);

// ---- Attribute scanning -------------------------------------------------------

// Reads the attributes of the current start tag (the lexer's token) up to
// its end; is_empty is set when it ended with a slash and a greater-than
// sign. The list is in source order.
Attribute* parse_attributes(LexerDocument& doc, bool& is_empty);
// The attribute the next name starts, named and bound to its row, with no
// value yet; null when the tag ends or a server-side block was read in its
// place (returned through asp or php). Nothing of the name is left in the
// buffer.
Attribute* parse_attribute_name(LexerDocument& doc, Node*& asp, bool& is_empty, Node*& php);
// Where in the buffer's text an attribute value was read: [start, end).
struct StoredValue {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};
// The value after a name, read into the end of the buffer's text, where it
// stays; nullopt (and nothing left in the buffer) when there is none or it
// is empty. name must not be text in the buffer, which may move while the
// value is read. delimiter receives the quote used ('"' for an unquoted
// value).
std::optional<StoredValue> parse_attribute_value(LexerDocument& doc, std::string_view name, bool fold_case,
                                                 bool& is_empty, int& delimiter);
// Gives a new attribute the value parse_attribute_value read (none for
// nullopt) and the delimiter it is written with.
void give_attribute_value(Attribute& attribute, std::optional<StoredValue> value, int delimiter);
// Removes or merges attributes of the node that name the same attribute.
void dedupe_attributes(LexerDocument& doc, Node& node);
// Appends a class value after a space; a style value after the separator
// its text needs.
void join_class_values(TreeDocument& doc, Attribute& attribute, std::string_view text);
void join_style_values(TreeDocument& doc, std::string_view text, Attribute& attribute);
bool is_valid_attribute_name(LexerDocument& doc, std::string_view name);

// ---- A declared document type -----------------------------------------------------

// Reads the public identifier of the document's first doctype and returns
// its versions (0 for none or unknown). A known identifier is respelled as
// the table has it; an XHTML one marks the input as XHTML and, unless the
// output is to be HTML, switches the output to XHTML. The HTML5 document
// type is noted (see note_html5_doctype) and gives version_html5 when the
// document is read with the HTML5 vocabulary, else 0.
std::uint32_t apply_doctype_public(LexerDocument& doc, Node& doctype);

// The system identifier that generators unable to write <!DOCTYPE html>
// give the HTML5 document type.
inline constexpr std::string_view html5_legacy_system_id = "about:legacy-compat";
// <!DOCTYPE html>, the root name in any case, with no identifier or only
// SYSTEM "about:legacy-compat", and no internal subset.
bool is_html5_doctype(const Node& doctype);

}  // namespace ordane
