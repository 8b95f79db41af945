#pragma once
// The element and attribute vocabulary: the tag table, user-declared tags,
// the attribute table with its value checks, the attributes allowed on each
// element, and the set of HTML versions a document can still conform to.
//
// The built-in tables are constant data; what varies per document (declared
// tags, the anchor list) lives in the Document's TagTableState and
// AttributeTableState.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "parser/parser.h"

namespace ordane {

struct Document;
struct Node;
struct Attribute;

// ---- Versions ----------------------------------------------------------------
// A document's versions are a bit set; every element, attribute and some
// attribute values narrow it to what they allow.

enum HtmlVersion : std::uint32_t {
  version_html20 = 0x1,
  version_html32 = 0x2,
  version_html40_strict = 0x4,
  version_html40_transitional = 0x8,
  version_html40_frameset = 0x10,
  version_html401_strict = 0x20,
  version_html401_transitional = 0x40,
  version_html401_frameset = 0x80,
  version_xhtml10_strict = 0x100,
  version_xhtml10_transitional = 0x200,
  version_xhtml10_frameset = 0x400,
  version_xhtml11 = 0x800,
  version_xhtml_basic = 0x1000,
  version_proprietary_first = 0x2000,   // three families of vendor markup
  version_proprietary_second = 0x4000,
  version_proprietary_third = 0x8000,
  version_xml = 0x10000,

  version_all = 0x1FFF,            // every standard version
  version_html40_on = 0x1FFC,      // HTML 4.0 and later
  version_xhtml = 0x1F00,
  version_proprietary = 0xE000,
  version_initial = 0xFFFF,        // what a document starts with
};

// versions_seen &= versions, except that the proprietary bits always stay.
void constrain_versions(Document& doc, std::uint32_t versions);
// The same for a reference or an attribute value, which the versions are
// judged by again once the document is cleaned (versions_by_values).
void constrain_versions_by_value(Document& doc, std::uint32_t versions);

// ---- Tags ------------------------------------------------------------------------

enum TagId : std::uint8_t {
  tag_unknown = 0,
  tag_a = 1,
  tag_abbr = 2,
  tag_acronym = 3,
  tag_address = 4,
  tag_align = 5,
  tag_applet = 6,
  tag_area = 7,
  tag_b = 8,
  tag_base = 9,
  tag_basefont = 10,
  tag_bdo = 11,
  tag_bgsound = 12,
  tag_big = 13,
  tag_blink = 14,
  tag_blockquote = 15,
  tag_body = 16,
  tag_br = 17,
  tag_button = 18,
  tag_caption = 19,
  tag_center = 20,
  tag_cite = 21,
  tag_code = 22,
  tag_col = 23,
  tag_colgroup = 24,
  tag_comment = 25,
  tag_dd = 26,
  tag_del = 27,
  tag_dfn = 28,
  tag_dir = 29,
  tag_div = 30,
  tag_dl = 31,
  tag_dt = 32,
  tag_em = 33,
  tag_embed = 34,
  tag_fieldset = 35,
  tag_font = 36,
  tag_form = 37,
  tag_frame = 38,
  tag_frameset = 39,
  tag_h1 = 40,
  tag_h2 = 41,
  tag_h3 = 42,
  tag_h4 = 43,
  tag_h5 = 44,
  tag_h6 = 45,
  tag_head = 46,
  tag_hr = 47,
  tag_html = 48,
  tag_i = 49,
  tag_iframe = 50,
  tag_ilayer = 51,
  tag_img = 52,
  tag_input = 53,
  tag_ins = 54,
  tag_isindex = 55,
  tag_kbd = 56,
  tag_keygen = 57,
  tag_label = 58,
  tag_layer = 59,
  tag_legend = 60,
  tag_li = 61,
  tag_link = 62,
  tag_listing = 63,
  tag_map = 64,
  tag_marquee = 65,
  tag_menu = 66,
  tag_meta = 67,
  tag_multicol = 68,
  tag_nobr = 69,
  tag_noembed = 70,
  tag_noframes = 71,
  tag_nolayer = 72,
  tag_nosave = 73,
  tag_noscript = 74,
  tag_object = 75,
  tag_ol = 76,
  tag_optgroup = 77,
  tag_option = 78,
  tag_p = 79,
  tag_param = 80,
  tag_plaintext = 81,
  tag_pre = 82,
  tag_q = 83,
  tag_rb = 84,
  tag_rbc = 85,
  tag_rp = 86,
  tag_rt = 87,
  tag_rtc = 88,
  tag_ruby = 89,
  tag_s = 90,
  tag_samp = 91,
  tag_script = 92,
  tag_select = 93,
  tag_server = 94,
  tag_servlet = 95,
  tag_small = 96,
  tag_spacer = 97,
  tag_span = 98,
  tag_strike = 99,
  tag_strong = 100,
  tag_style = 101,
  tag_sub = 102,
  tag_sup = 103,
  tag_table = 104,
  tag_tbody = 105,
  tag_td = 106,
  tag_textarea = 107,
  tag_tfoot = 108,
  tag_th = 109,
  tag_thead = 110,
  tag_title = 111,
  tag_tr = 112,
  tag_tt = 113,
  tag_u = 114,
  tag_ul = 115,
  tag_var = 116,
  tag_wbr = 117,
  tag_xmp = 118,
  tag_nextid = 119,
  tag_count,
};

enum AttributeId : std::uint8_t {
  attribute_unknown = 0,
  attribute_abbr = 1,
  attribute_accept = 2,
  attribute_accept_charset = 3,
  attribute_accesskey = 4,
  attribute_action = 5,
  attribute_add_date = 6,
  attribute_align = 7,
  attribute_alink = 8,
  attribute_alt = 9,
  attribute_archive = 10,
  attribute_axis = 11,
  attribute_background = 12,
  attribute_bgcolor = 13,
  attribute_bgproperties = 14,
  attribute_border = 15,
  attribute_bordercolor = 16,
  attribute_bottommargin = 17,
  attribute_cellpadding = 18,
  attribute_cellspacing = 19,
  attribute_char = 20,
  attribute_charoff = 21,
  attribute_charset = 22,
  attribute_checked = 23,
  attribute_cite = 24,
  attribute_class = 25,
  attribute_classid = 26,
  attribute_clear = 27,
  attribute_code = 28,
  attribute_codebase = 29,
  attribute_codetype = 30,
  attribute_color = 31,
  attribute_cols = 32,
  attribute_colspan = 33,
  attribute_compact = 34,
  attribute_content = 35,
  attribute_coords = 36,
  attribute_data = 37,
  attribute_datafld = 38,
  attribute_dataformatas = 39,
  attribute_datapagesize = 40,
  attribute_datasrc = 41,
  attribute_datetime = 42,
  attribute_declare = 43,
  attribute_defer = 44,
  attribute_dir = 45,
  attribute_disabled = 46,
  attribute_encoding = 47,
  attribute_enctype = 48,
  attribute_face = 49,
  attribute_for = 50,
  attribute_frame = 51,
  attribute_frameborder = 52,
  attribute_framespacing = 53,
  attribute_gridx = 54,
  attribute_gridy = 55,
  attribute_headers = 56,
  attribute_height = 57,
  attribute_href = 58,
  attribute_hreflang = 59,
  attribute_hspace = 60,
  attribute_http_equiv = 61,
  attribute_id = 62,
  attribute_ismap = 63,
  attribute_label = 64,
  attribute_lang = 65,
  attribute_language = 66,
  attribute_last_modified = 67,
  attribute_last_visit = 68,
  attribute_leftmargin = 69,
  attribute_link = 70,
  attribute_longdesc = 71,
  attribute_lowsrc = 72,
  attribute_marginheight = 73,
  attribute_marginwidth = 74,
  attribute_maxlength = 75,
  attribute_media = 76,
  attribute_method = 77,
  attribute_multiple = 78,
  attribute_name = 79,
  attribute_nohref = 80,
  attribute_noresize = 81,
  attribute_noshade = 82,
  attribute_nowrap = 83,
  attribute_object = 84,
  attribute_onafterupdate = 85,
  attribute_onbeforeunload = 86,
  attribute_onbeforeupdate = 87,
  attribute_onblur = 88,
  attribute_onchange = 89,
  attribute_onclick = 90,
  attribute_ondataavailable = 91,
  attribute_ondatasetchanged = 92,
  attribute_ondatasetcomplete = 93,
  attribute_ondblclick = 94,
  attribute_onerrorupdate = 95,
  attribute_onfocus = 96,
  attribute_onkeydown = 97,
  attribute_onkeypress = 98,
  attribute_onkeyup = 99,
  attribute_onload = 100,
  attribute_onmousedown = 101,
  attribute_onmousemove = 102,
  attribute_onmouseout = 103,
  attribute_onmouseover = 104,
  attribute_onmouseup = 105,
  attribute_onreset = 106,
  attribute_onrowenter = 107,
  attribute_onrowexit = 108,
  attribute_onselect = 109,
  attribute_onsubmit = 110,
  attribute_onunload = 111,
  attribute_profile = 112,
  attribute_prompt = 113,
  attribute_rbspan = 114,
  attribute_readonly = 115,
  attribute_rel = 116,
  attribute_rev = 117,
  attribute_rightmargin = 118,
  attribute_rows = 119,
  attribute_rowspan = 120,
  attribute_rules = 121,
  attribute_scheme = 122,
  attribute_scope = 123,
  attribute_scrolling = 124,
  attribute_selected = 125,
  attribute_shape = 126,
  attribute_showgrid = 127,
  attribute_showgridx = 128,
  attribute_showgridy = 129,
  attribute_size = 130,
  attribute_span = 131,
  attribute_src = 132,
  attribute_standby = 133,
  attribute_start = 134,
  attribute_style = 135,
  attribute_summary = 136,
  attribute_tabindex = 137,
  attribute_target = 138,
  attribute_text = 139,
  attribute_title = 140,
  attribute_topmargin = 141,
  attribute_type = 142,
  attribute_usemap = 143,
  attribute_valign = 144,
  attribute_value = 145,
  attribute_valuetype = 146,
  attribute_version = 147,
  attribute_vlink = 148,
  attribute_vspace = 149,
  attribute_width = 150,
  attribute_wrap = 151,
  attribute_xml_lang = 152,
  attribute_xml_space = 153,
  attribute_xmlns = 154,
  attribute_event = 155,
  attribute_methods = 156,
  attribute_n = 157,
  attribute_sdaform = 158,
  attribute_sdapref = 159,
  attribute_sdasuff = 160,
  attribute_urn = 161,
  attribute_count,
};

enum ContentModel : std::uint32_t {
  model_empty = 0x1,          // no content and no end tag
  model_html = 0x2,           // html, head, body, frameset
  model_head = 0x4,           // may appear in head
  model_block = 0x8,
  model_inline = 0x10,        // kept on the inline stack
  model_list = 0x20,          // li
  model_deflist = 0x40,       // dt, dd
  model_table = 0x80,         // caption, col, colgroup, tr and the row groups
  model_rowgroup = 0x100,     // thead, tbody, tfoot
  model_row = 0x200,          // td, th
  model_field = 0x400,        // select, textarea, option, optgroup
  model_object = 0x800,       // object, applet, servlet
  model_param = 0x1000,       // may contain param
  model_frames = 0x2000,      // frameset, frame, noframes
  model_heading = 0x4000,     // h1 to h6
  model_opt_end = 0x8000,     // end tag may be omitted
  model_img = 0x10000,        // img-like: align takes vertical values
  model_mixed = 0x20000,      // allowed in block and inline context
  model_no_indent = 0x40000,  // indented only when holding block content
  model_new = 0x100000,       // declared through a new-*-tags option
  model_omit_start = 0x200000,// start tag may be omitted
};

// An attribute an element may carry and the versions that allow it there.
struct AllowedAttribute {
  AttributeId id;
  std::uint32_t versions;
};

// Runs after an element's attributes are scanned: checks them as a whole.
using AttributeChecker = void (*)(Document& doc, Node& element);
// Checks (and sometimes repairs) one attribute's value.
using ValueChecker = void (*)(Document& doc, Node& node, Attribute& attribute);

struct TagSpec {
  TagId id = tag_unknown;         // tag_unknown for declared tags and XML elements
  std::string_view name;          // lower case; empty for the XML catch-all row
  std::uint32_t versions = 0;     // HtmlVersion bits
  std::span<const AllowedAttribute> attributes;  // empty: no list
  std::uint32_t model = 0;        // ContentModel bits
  ContentParser parser = nullptr;
  AttributeChecker checker = nullptr;
};

// The kinds of tags the new-*-tags options declare.
enum DeclaredKind : std::uint8_t {
  declared_inline = 1,   // new-inline-tags
  declared_block = 2,    // new-blocklevel-tags
  declared_empty = 4,    // new-empty-tags
  declared_pre = 8,      // new-pre-tags
  declared_all = 15,
};

// A tag declared through the new-*-tags options. The row's name views the
// owned string, so a DeclaredTag never moves once made (it lives behind a
// unique_ptr).
struct DeclaredTag {
  std::string name;
  // The DeclaredKind bits the row counts as, from its model and parser: a
  // tag declared block and then pre is a pre tag only.
  std::uint8_t kind = 0;
  TagSpec spec;
};

struct TagTableState {
  std::vector<std::unique_ptr<DeclaredTag>> declared;   // in declaration order
  // The same tags by name (the key views the tag's own name), so declaring
  // and finding a tag take the same time however many there are.
  std::unordered_map<std::string_view, DeclaredTag*> by_name;
};

// The 119 built-in rows, in id order (row i has id i + 1).
std::span<const TagSpec> builtin_tags();
// The row every element of XML input is bound to.
const TagSpec& xml_element_tag();

// The built-in row of that exact (case-sensitive) name, else the declared
// tag; null when neither exists or the name is empty.
const TagSpec* find_tag(Document& doc, std::string_view name);
// find_tag for a Name: the built-in row is looked up once per distinct name.
const TagSpec* find_tag_of(Document& doc, const Name& name);
// The built-in row of the id; null for 0 and ids beyond the table.
const TagSpec* tag_by_id(int id);
// Sets node.tag: the XML catch-all row in XML input, else find_tag of the
// element name. Returns whether a row was bound.
bool bind_tag(Document& doc, Node& node);
// The content parser of the row found for the node's element name.
ContentParser tag_parser(Document& doc, const Node& node);

// Declares name as a new tag of the kind. A built-in name stays as it is;
// declaring one name under two kinds gives it both models and the parser of
// the later kind.
void declare_tag(Document& doc, std::string_view name, DeclaredKind kind);
// The row of the tag declared under that exact name; null when none is.
const TagSpec* find_declared_tag(const Document& doc, std::string_view name);
// Removes the declared tags of the given kinds (0 or declared_all: all).
void remove_declared_tags(Document& doc, int kinds = declared_all);
// Walks the declared tags of one kind; cursor starts at 0. nullopt at the end.
std::optional<std::string_view> next_declared_tag(const Document& doc, DeclaredKind kind, std::size_t& cursor);

// ---- Attributes ------------------------------------------------------------------

struct AttributeSpec {
  AttributeId id = attribute_unknown;
  std::string_view name;          // lower case
  std::uint32_t versions = 0;     // HtmlVersion bits; version_xml marks an XML attribute
  ValueChecker checker = nullptr;
};

// The document's anchors: id values, and name values on elements that can
// be link targets, lower-cased. Both ways are indexed, since a large document
// has thousands and every freed element with an id or name removes its own.
struct AttributeTableState {
  // Each name with the elements that hold it, the first holder first.
  std::unordered_map<std::string, std::vector<const Node*>> anchors_by_name;
  std::unordered_multimap<const Node*, std::string> anchor_names_by_node;
};

// The 161 rows, in id order (row i has id i + 1).
std::span<const AttributeSpec> attribute_table();
// The row of that exact (case-sensitive) name; null when unknown or empty.
const AttributeSpec* find_attribute_spec(std::string_view name);
// find_attribute_spec for a Name, looked up once per distinct name.
const AttributeSpec* find_attribute_spec_of(const Name& name);
const AttributeSpec* attribute_by_id(int id);
// Sets attribute.spec from its name and returns it.
const AttributeSpec* bind_attribute(Attribute& attribute);

// The versions that allow the attribute on the node: the listed ones when
// the node's tag lists it; its row's own when the node has no tag or the tag
// no list. An attribute the list leaves out gets 0 when its row has standard
// versions and its row's bits otherwise (proprietary or XML-only). 0 for an
// unknown name.
std::uint32_t attribute_versions(const Attribute& attribute, const Node* node);
// The versions that allow the attribute id on the tag; 0 when the tag has no
// list or does not list it.
std::uint32_t allowed_attribute_versions(const TagSpec& tag, int attribute_id);
// The same for the node's tag; 0 when the node has no tag.
std::uint32_t tag_attribute_versions(const Node* node, int attribute_id);
// Whether some version in `versions` allows the attribute on the tag.
bool is_attribute_allowed(const TagSpec& tag, int attribute_id, std::uint32_t versions = version_all);

// Narrows the document's versions by each attribute of the node, runs the
// value checks and reports attributes no standard version allows there.
void check_attributes(Document& doc, Node& node);
void check_attribute(Document& doc, Node& node, Attribute& attribute);

// The value checkers named by the attribute table.
void check_uri(Document& doc, Node& node, Attribute& attribute);
void check_action_uri(Document& doc, Node& node, Attribute& attribute);
void check_script(Document& doc, Node& node, Attribute& attribute);
void check_bool(Document& doc, Node& node, Attribute& attribute);
void check_name(Document& doc, Node& node, Attribute& attribute);
void check_id(Document& doc, Node& node, Attribute& attribute);
void check_valign(Document& doc, Node& node, Attribute& attribute);
void check_align(Document& doc, Node& node, Attribute& attribute);
void check_length(Document& doc, Node& node, Attribute& attribute);
void check_number(Document& doc, Node& node, Attribute& attribute);
void check_color(Document& doc, Node& node, Attribute& attribute);
void check_target(Document& doc, Node& node, Attribute& attribute);
void check_method(Document& doc, Node& node, Attribute& attribute);
void check_clear(Document& doc, Node& node, Attribute& attribute);
void check_shape(Document& doc, Node& node, Attribute& attribute);
void check_scope(Document& doc, Node& node, Attribute& attribute);
void check_param_valuetype(Document& doc, Node& node, Attribute& attribute);
void check_scrolling(Document& doc, Node& node, Attribute& attribute);
void check_dir(Document& doc, Node& node, Attribute& attribute);
void check_lang(Document& doc, Node& node, Attribute& attribute);
void check_type(Document& doc, Node& node, Attribute& attribute);

bool is_uri_attribute(std::string_view name);
bool is_event_handler_attribute(std::string_view name);
bool is_boolean_attribute(const Attribute& attribute);
bool is_event_attribute(const Attribute& attribute);
// An ASCII letter, then only letters, digits and "-.:_".
bool is_valid_id(std::string_view value);

// The sixteen named colours, ASCII case-insensitive both ways; nullopt when
// there is no such colour.
std::optional<std::string_view> color_hex_for_name(std::string_view name);
std::optional<std::string_view> color_name_for_hex(std::string_view hex);

// ---- Anchors ---------------------------------------------------------------------

bool can_have_anchor(const Node& node);
void add_anchor(Document& doc, std::string_view name, const Node& node);
// The element holding the anchor, compared after lower-casing; null if none.
const Node* find_anchor(Document& doc, std::string_view name);
// Removes every anchor of the node, so none outlives it.
void remove_anchor(Document& doc, const Node& node);
void free_anchors(Document& doc);
std::size_t anchor_count(const Document& doc);

// ---- Element checks ------------------------------------------------------------

void check_html_attributes(Document& doc, Node& element);
void check_img_attributes(Document& doc, Node& element);
void check_caption_attributes(Document& doc, Node& element);
void check_area_attributes(Document& doc, Node& element);
void check_table_attributes(Document& doc, Node& element);
void check_script_attributes(Document& doc, Node& element);
void check_style_attributes(Document& doc, Node& element);
void check_link_attributes(Document& doc, Node& element);
void check_form_attributes(Document& doc, Node& element);
void check_meta_attributes(Document& doc, Node& element);

}  // namespace ordane
