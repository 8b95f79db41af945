#pragma once
// The element and attribute vocabulary: the tag table, user-declared tags,
// the attribute table, the attributes allowed on each element, the entity
// table, XML names, the known document types, and the set of HTML versions
// a document can still conform to.
//
// The built-in tables are constant data. A row says what to do with its
// element or attribute by naming a kind (a content kind, a check kind); the
// folders above map each kind to its function. What varies per document
// (declared tags, the version state) lives in the VocabularyDocument.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/name.h"

namespace ordane {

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
  // The HTML living standard, in either syntax. Only a document read with
  // the HTML5 vocabulary has it, and nothing narrows it away: HTML5 judges
  // what it made obsolete by its own rules, not by the version set.
  version_html5 = 0x20000,

  version_all = 0x1FFF,            // every standard version
  version_html40_on = 0x1FFC,      // HTML 4.0 and later
  version_xhtml = 0x1F00,
  version_proprietary = 0xE000,
  version_initial = 0xFFFF,        // what a document starts with
};

// Named groups of versions, as the tables use them. The families first,
// then the spans and mixtures the attribute lists need; a static_assert
// below each pins the bits it stands for.
inline constexpr std::uint32_t versions_html40 = version_html40_strict | version_html40_transitional | version_html40_frameset;
inline constexpr std::uint32_t versions_html401 =
    version_html401_strict | version_html401_transitional | version_html401_frameset;
inline constexpr std::uint32_t versions_html4 = versions_html40 | versions_html401;
inline constexpr std::uint32_t versions_xhtml10 =
    version_xhtml10_strict | version_xhtml10_transitional | version_xhtml10_frameset;
inline constexpr std::uint32_t versions_xhtml = versions_xhtml10 | version_xhtml11 | version_xhtml_basic;
inline constexpr std::uint32_t versions_all = version_html20 | version_html32 | versions_html4 | versions_xhtml;
inline constexpr std::uint32_t versions_strict = version_html40_strict | version_html401_strict | version_xhtml10_strict;
inline constexpr std::uint32_t versions_transitional =
    version_html40_transitional | version_html401_transitional | version_xhtml10_transitional;
inline constexpr std::uint32_t versions_frameset =
    version_html40_frameset | version_html401_frameset | version_xhtml10_frameset;
// Transitional or frameset: the versions that keep presentational markup.
inline constexpr std::uint32_t versions_loose = versions_transitional | versions_frameset;
static_assert(versions_html4 == 0xFC && versions_xhtml10 == 0x700 && versions_xhtml == version_xhtml);
static_assert(versions_all == version_all && versions_strict == 0x124 && versions_loose == 0x6D8);

inline constexpr std::uint32_t versions_html4_to_xhtml10 = versions_html4 | versions_xhtml10;
inline constexpr std::uint32_t versions_html4_to_xhtml11 = versions_html4_to_xhtml10 | version_xhtml11;
inline constexpr std::uint32_t versions_html4_on = versions_html4 | versions_xhtml;
inline constexpr std::uint32_t versions_html32_to_xhtml10 = version_html32 | versions_html4_to_xhtml10;
inline constexpr std::uint32_t versions_html32_to_xhtml11 = version_html32 | versions_html4_to_xhtml11;
inline constexpr std::uint32_t versions_html32_on = version_html32 | versions_html4_on;
inline constexpr std::uint32_t versions_html20_to_xhtml10 = version_html20 | versions_html32_to_xhtml10;
inline constexpr std::uint32_t versions_html20_to_xhtml11 = version_html20 | versions_html32_to_xhtml11;
inline constexpr std::uint32_t versions_html20_html32 = version_html20 | version_html32;
inline constexpr std::uint32_t versions_html401_to_xhtml10 = versions_html401 | versions_xhtml10;
inline constexpr std::uint32_t versions_html401_to_xhtml11 = versions_html401_to_xhtml10 | version_xhtml11;
inline constexpr std::uint32_t versions_xhtml10_to_xhtml11 = versions_xhtml10 | version_xhtml11;
inline constexpr std::uint32_t versions_xhtml11_on = version_xhtml11 | version_xhtml_basic;
inline constexpr std::uint32_t versions_html32_loose = version_html32 | versions_loose;
inline constexpr std::uint32_t versions_html20_loose = version_html20 | versions_html32_loose;
inline constexpr std::uint32_t versions_xhtml10_loose = versions_xhtml10 & versions_loose;
inline constexpr std::uint32_t versions_html401_xhtml10_loose = versions_html401 | versions_xhtml10_loose;
inline constexpr std::uint32_t versions_html20_loose_xhtml11_on =
    versions_html20_html32 | (versions_html4 & versions_loose) | versions_xhtml11_on;
inline constexpr std::uint32_t versions_all_and_xml = versions_all | version_xml;
// What narrowing never takes away: the vendor families, and HTML5 once the
// document fits it.
inline constexpr std::uint32_t versions_never_narrowed = version_proprietary | version_html5;
static_assert(versions_html4_to_xhtml10 == 0x7FC && versions_html4_to_xhtml11 == 0xFFC && versions_html4_on == 0x1FFC);
static_assert(versions_html32_to_xhtml10 == 0x7FE && versions_html32_to_xhtml11 == 0xFFE && versions_html32_on == 0x1FFE);
static_assert(versions_html20_to_xhtml10 == 0x7FF && versions_html20_to_xhtml11 == 0xFFF && versions_html20_html32 == 0x3);
static_assert(versions_html401_to_xhtml10 == 0x7E0 && versions_html401_to_xhtml11 == 0xFE0);
static_assert(versions_xhtml10_to_xhtml11 == 0xF00 && versions_xhtml11_on == 0x1800);
static_assert(versions_html32_loose == 0x6DA && versions_html20_loose == 0x6DB && versions_xhtml10_loose == 0x600);
static_assert(versions_html401_xhtml10_loose == 0x6E0 && versions_html20_loose_xhtml11_on == 0x18DB);

// Whether a document is read with the HTML5 vocabulary: the values of the
// html5 option.
enum Html5Mode : std::uint8_t { html5_no = 0, html5_yes = 1, html5_auto = 2 };

// What the document's content and document type say about its version;
// made afresh for each parse.
struct VersionState {
  std::uint32_t versions_seen = version_initial;  // the versions the content still fits
  // Narrowed only by what the finished tree does not show as markup:
  // character references, which become characters, and attribute values.
  // After cleaning, versions_seen is judged again from the tree and this.
  std::uint32_t versions_by_values = version_initial;
  std::uint32_t doctype_version = 0;              // the versions of the declared public identifier
  std::uint32_t chosen_version = 0;               // the version the output's document type is for
  bool xhtml_input = false;                       // an XHTML doctype or namespace was met
  std::optional<std::string> given_doctype_id;    // the public identifier the input declared
  Html5Mode html5_mode = html5_auto;              // the html5 option, taken when the parse begins
  bool html5_doctype = false;                     // the input declared the HTML5 document type
};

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
  // The elements only the HTML5 vocabulary knows, and the row of custom
  // elements (names with a hyphen), which no name finds in a table.
  tag_article = 120,
  tag_aside = 121,
  tag_audio = 122,
  tag_bdi = 123,
  tag_canvas = 124,
  tag_data = 125,
  tag_datalist = 126,
  tag_details = 127,
  tag_dialog = 128,
  tag_figcaption = 129,
  tag_figure = 130,
  tag_footer = 131,
  tag_header = 132,
  tag_hgroup = 133,
  tag_image = 134,
  tag_main = 135,
  tag_mark = 136,
  tag_math = 137,
  tag_menuitem = 138,
  tag_meter = 139,
  tag_nav = 140,
  tag_output = 141,
  tag_picture = 142,
  tag_progress = 143,
  tag_search = 144,
  tag_section = 145,
  tag_selectedcontent = 146,
  tag_slot = 147,
  tag_source = 148,
  tag_summary = 149,
  tag_svg = 150,
  tag_template = 151,
  tag_time = 152,
  tag_track = 153,
  tag_video = 154,
  tag_custom = 155,
  tag_count,
};
// The ids of the classic table (HTML 2.0 to XHTML 1.1 and vendor markup).
inline constexpr int classic_tag_count = tag_nextid;

enum AttributeId : std::uint16_t {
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
  // The attributes only the HTML5 vocabulary knows: the global ones, the
  // event handlers of every element and of the body, then those of
  // particular elements.
  attribute_autocapitalize = 162,
  attribute_autocorrect = 163,
  attribute_autofocus = 164,
  attribute_contenteditable = 165,
  attribute_draggable = 166,
  attribute_enterkeyhint = 167,
  attribute_exportparts = 168,
  attribute_headingoffset = 169,
  attribute_headingreset = 170,
  attribute_hidden = 171,
  attribute_inert = 172,
  attribute_inputmode = 173,
  attribute_is = 174,
  attribute_itemid = 175,
  attribute_itemprop = 176,
  attribute_itemref = 177,
  attribute_itemscope = 178,
  attribute_itemtype = 179,
  attribute_nonce = 180,
  attribute_part = 181,
  attribute_popover = 182,
  attribute_role = 183,
  attribute_slot = 184,
  attribute_spellcheck = 185,
  attribute_translate = 186,
  attribute_writingsuggestions = 187,
  attribute_onabort = 188,
  attribute_onauxclick = 189,
  attribute_onbeforeinput = 190,
  attribute_onbeforematch = 191,
  attribute_onbeforetoggle = 192,
  attribute_oncancel = 193,
  attribute_oncanplay = 194,
  attribute_oncanplaythrough = 195,
  attribute_onclose = 196,
  attribute_oncommand = 197,
  attribute_oncontextlost = 198,
  attribute_oncontextmenu = 199,
  attribute_oncontextrestored = 200,
  attribute_oncopy = 201,
  attribute_oncuechange = 202,
  attribute_oncut = 203,
  attribute_ondrag = 204,
  attribute_ondragend = 205,
  attribute_ondragenter = 206,
  attribute_ondragleave = 207,
  attribute_ondragover = 208,
  attribute_ondragstart = 209,
  attribute_ondrop = 210,
  attribute_ondurationchange = 211,
  attribute_onemptied = 212,
  attribute_onended = 213,
  attribute_onerror = 214,
  attribute_onformdata = 215,
  attribute_oninput = 216,
  attribute_oninvalid = 217,
  attribute_onloadeddata = 218,
  attribute_onloadedmetadata = 219,
  attribute_onloadstart = 220,
  attribute_onmouseenter = 221,
  attribute_onmouseleave = 222,
  attribute_onpaste = 223,
  attribute_onpause = 224,
  attribute_onplay = 225,
  attribute_onplaying = 226,
  attribute_onprogress = 227,
  attribute_onratechange = 228,
  attribute_onresize = 229,
  attribute_onscroll = 230,
  attribute_onscrollend = 231,
  attribute_onsecuritypolicyviolation = 232,
  attribute_onseeked = 233,
  attribute_onseeking = 234,
  attribute_onslotchange = 235,
  attribute_onstalled = 236,
  attribute_onsuspend = 237,
  attribute_ontimeupdate = 238,
  attribute_ontoggle = 239,
  attribute_onvolumechange = 240,
  attribute_onwaiting = 241,
  attribute_onwheel = 242,
  attribute_onafterprint = 243,
  attribute_onbeforeprint = 244,
  attribute_onhashchange = 245,
  attribute_onlanguagechange = 246,
  attribute_onmessage = 247,
  attribute_onmessageerror = 248,
  attribute_onoffline = 249,
  attribute_ononline = 250,
  attribute_onpagehide = 251,
  attribute_onpagereveal = 252,
  attribute_onpageshow = 253,
  attribute_onpageswap = 254,
  attribute_onpopstate = 255,
  attribute_onrejectionhandled = 256,
  attribute_onstorage = 257,
  attribute_onunhandledrejection = 258,
  attribute_allow = 259,
  attribute_allowfullscreen = 260,
  attribute_alpha = 261,
  attribute_as = 262,
  attribute_async = 263,
  attribute_autocomplete = 264,
  attribute_autoplay = 265,
  attribute_blocking = 266,
  attribute_closedby = 267,
  attribute_colorspace = 268,
  attribute_command = 269,
  attribute_commandfor = 270,
  attribute_controls = 271,
  attribute_crossorigin = 272,
  attribute_decoding = 273,
  attribute_default = 274,
  attribute_dirname = 275,
  attribute_download = 276,
  attribute_fetchpriority = 277,
  attribute_form = 278,
  attribute_formaction = 279,
  attribute_formenctype = 280,
  attribute_formmethod = 281,
  attribute_formnovalidate = 282,
  attribute_formtarget = 283,
  attribute_high = 284,
  attribute_imagesizes = 285,
  attribute_imagesrcset = 286,
  attribute_integrity = 287,
  attribute_kind = 288,
  attribute_list = 289,
  attribute_loading = 290,
  attribute_loop = 291,
  attribute_low = 292,
  attribute_manifest = 293,
  attribute_max = 294,
  attribute_min = 295,
  attribute_minlength = 296,
  attribute_muted = 297,
  attribute_nomodule = 298,
  attribute_novalidate = 299,
  attribute_open = 300,
  attribute_optimum = 301,
  attribute_pattern = 302,
  attribute_ping = 303,
  attribute_placeholder = 304,
  attribute_playsinline = 305,
  attribute_popovertarget = 306,
  attribute_popovertargetaction = 307,
  attribute_poster = 308,
  attribute_preload = 309,
  attribute_referrerpolicy = 310,
  attribute_required = 311,
  attribute_reversed = 312,
  attribute_sandbox = 313,
  attribute_shadowrootclonable = 314,
  attribute_shadowrootcustomelementregistry = 315,
  attribute_shadowrootdelegatesfocus = 316,
  attribute_shadowrootmode = 317,
  attribute_shadowrootserializable = 318,
  attribute_sizes = 319,
  attribute_srcdoc = 320,
  attribute_srclang = 321,
  attribute_srcset = 322,
  attribute_step = 323,
  attribute_count,
};
// The ids of the classic table.
inline constexpr int classic_attribute_count = attribute_urn;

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
  model_foreign = 0x400000,   // svg, math and the elements inside them
};

// An attribute an element may carry and the versions that allow it there.
struct AllowedAttribute {
  AttributeId id;
  std::uint32_t versions;
};

// How an element's content is parsed; the parser maps each kind to its
// content parser.
enum ContentKind : std::uint8_t {
  content_none,             // no parser: the XML catch-all row
  content_html,
  content_head,
  content_title,
  content_script,           // raw script and style text
  content_body,
  content_frameset,
  content_noframes,
  content_block,
  content_inline,
  content_empty,
  content_text,             // text only (option, textarea)
  content_preformatted,
  content_list,
  content_definition_list,
  content_table,
  content_column_group,
  content_row_group,
  content_row,
  content_select,
  content_option_group,
  content_template,         // a fragment kept as written (HTML5 template)
  content_foreign,          // svg and math: the foreign content below them
};

// The check that runs after an element's attributes are scanned, checking
// them as a whole; element_check_none checks each attribute on its own.
enum ElementCheck : std::uint8_t {
  element_check_none,
  element_check_html,
  element_check_img,
  element_check_caption,
  element_check_area,
  element_check_table,
  element_check_script,
  element_check_style,
  element_check_link,
  element_check_form,
  element_check_meta,
};

// The check (sometimes a repair) of one attribute's value.
enum ValueCheck : std::uint8_t {
  value_check_none,
  value_check_uri,
  value_check_action_uri,
  value_check_script,
  value_check_bool,
  value_check_name,
  value_check_id,
  value_check_valign,
  value_check_align,
  value_check_length,
  value_check_number,
  value_check_color,
  value_check_target,
  value_check_method,
  value_check_clear,
  value_check_shape,
  value_check_scope,
  value_check_param_valuetype,
  value_check_scrolling,
  value_check_dir,
  value_check_lang,
  value_check_type,
  // The value types of HTML5 (its own attributes, and some old ones read
  // with its vocabulary).
  value_check_boolean,      // empty or the attribute's own name
  value_check_keyword,      // one of a list (an empty value where the list has "")
  value_check_keywords,     // space-separated words of a list
  value_check_integer,      // an optional minus sign and digits
  value_check_float,        // a floating-point number
  value_check_urls,         // space-separated URLs
  value_check_srcset,       // image candidates: a URL and a width or density
  value_check_step,         // a number or "any"
  value_check_command,      // one of a list, or a custom command starting "--"
};

struct TagSpec {
  TagId id = tag_unknown;         // tag_unknown for declared tags and XML elements
  std::string_view name;          // lower case; empty for the XML catch-all row
  std::uint32_t versions = 0;     // HtmlVersion bits
  std::span<const AllowedAttribute> attributes;  // empty: no list
  std::uint32_t model = 0;        // ContentModel bits
  ContentKind content = content_none;
  ElementCheck check = element_check_none;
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
// owned string, so a DeclaredTag never moves once made (it lives in one of
// the table's blocks).
struct DeclaredTag {
  std::string name;
  // The DeclaredKind bits the row counts as, from its model and content: a
  // tag declared block and then pre is a pre tag only.
  std::uint8_t kind = 0;
  TagSpec spec;
  std::size_t hash = 0;  // of the name, for the table's slots
};

struct TagTableState {
  std::vector<DeclaredTag*> declared;   // in declaration order
  // The same tags by name: open addressing over a power-of-two number of
  // slots, at most half of them used, so declaring and finding a tag take
  // the same time however many there are. Empty slots are null.
  std::vector<DeclaredTag*> slots;
  // Where the tags live: blocks of records that never move, and the
  // records of removed tags, handed out again first.
  std::vector<std::unique_ptr<DeclaredTag[]>> blocks;
  std::size_t block_used = 0;           // records handed out of the last block
  std::vector<DeclaredTag*> spare;
  // Counts the calls that may have changed the declared tags, so that a
  // caller can tell whether the table is still as it left it.
  std::uint64_t changes = 0;
};

// ---- The Document as the vocabulary sees it -----------------------------------

struct VocabularyDocument {
  TagTableState tags;
  VersionState versions;
};

// Whether the document being parsed is read with the HTML5 vocabulary: its
// elements, attributes and references known, and its rules for what it made
// obsolete. With html5 auto, once the input has declared the HTML5 document
// type; with yes always; with no never.
inline bool html5_vocabulary(const VersionState& state) {
  return state.html5_mode == html5_yes || (state.html5_mode == html5_auto && state.html5_doctype);
}
inline bool html5_vocabulary(const VocabularyDocument& doc) { return html5_vocabulary(doc.versions); }
// Starts a parse under the html5 option's value: with yes the document fits
// HTML5 from the start.
void begin_html5_versions(VocabularyDocument& doc, Html5Mode mode);
// The input declared the HTML5 document type; with auto, the vocabulary is
// on from here.
void note_html5_doctype(VocabularyDocument& doc);

// versions_seen &= versions, except that the proprietary bits (and HTML5)
// always stay.
void constrain_versions(VocabularyDocument& doc, std::uint32_t versions);
// The same for a reference or an attribute value, which the versions are
// judged by again once the document is cleaned (versions_by_values).
void constrain_versions_by_value(VocabularyDocument& doc, std::uint32_t versions);

// The 119 built-in rows, in id order (row i has id i + 1).
std::span<const TagSpec> builtin_tags();
// The row every element of XML input is bound to.
const TagSpec& xml_element_tag();

// ---- Foreign content --------------------------------------------------------------
// In a document read with the HTML5 vocabulary an svg or math element holds
// SVG or MathML, whose names are case-sensitive and whose elements the HTML
// rules do not repair.

enum ForeignNamespace : std::uint8_t { namespace_html, namespace_svg, namespace_mathml };

// The namespace name XML gives the namespace ("http://www.w3.org/2000/svg").
std::string_view namespace_uri(ForeignNamespace space);
inline constexpr std::string_view xlink_namespace_uri = "http://www.w3.org/1999/xlink";

// The row of an element of that name inside svg or math, except those whose
// content is HTML: no parser of its own (the foreign-content parser reads
// it); inline for the elements whose text stays on the line, preformatted
// for svg script and style.
const TagSpec& foreign_element_tag(ForeignNamespace space, std::string_view name);
// The row of an element inside svg or math whose content is HTML
// (foreignObject, desc and title in SVG; annotation-xml for HTML and the
// token elements in MathML): its content is parsed as a block's, within a
// frame of the inline stack of its own.
const TagSpec& foreign_html_tag(ForeignNamespace space, std::string_view name);
// A row of the elements inside svg or math (not svg and math themselves).
inline bool is_foreign_row(const TagSpec* tag) {
  return tag && (tag->model & model_foreign) && tag->content != content_foreign;
}
// A row of an element inside svg or math whose content is SVG or MathML
// (not HTML).
inline bool is_foreign_element_row(const TagSpec* tag) { return is_foreign_row(tag) && tag->content != content_block; }

// The spelling of an element or attribute name of the namespace as the
// foreign vocabulary has it ("foreignObject" for "FOREIGNOBJECT" in SVG,
// "xlink:href" for "XLink:Href" anywhere), compared without ASCII case;
// empty when the tables do not know the name.
std::string_view foreign_element_spelling(ForeignNamespace space, std::string_view name);
std::string_view foreign_attribute_spelling(ForeignNamespace space, std::string_view name);
// A start tag of that name (any case) ends foreign content and is read as
// HTML (font only with a color, face or size attribute: not here).
bool is_foreign_breakout(std::string_view name);
// An element of the namespace whose content is HTML by its name alone
// (annotation-xml depends on its encoding attribute: not here).
bool is_foreign_html_point(ForeignNamespace space, std::string_view name);
// An element whose text stays on the line when printed: svg text, tspan and
// textPath, and MathML's token elements (with mglyph and malignmark).
bool is_foreign_inline_text(ForeignNamespace space, std::string_view name);
// mglyph and malignmark, which stay MathML among the HTML of a token element.
bool is_mathml_among_html(std::string_view name);

// The built-in row of that exact (case-sensitive) name, else the declared
// tag; null when neither exists or the name is empty. A document read with
// the HTML5 vocabulary also finds HTML5's elements, reads the classic ones
// in their HTML5 form, and finds the custom-element row for a custom
// element name that is not declared.
const TagSpec* find_tag(VocabularyDocument& doc, std::string_view name);
// find_tag for a Name: the built-in row is looked up once per distinct name.
const TagSpec* find_tag_of(VocabularyDocument& doc, const Name& name);
// The classic row of the name, whatever the vocabulary; null when none.
const TagSpec* find_classic_tag(std::string_view name);
// The built-in row of the id (classic, HTML5, or the custom-element row);
// null for 0 and ids beyond the tables.
const TagSpec* tag_by_id(int id);
// The row of the id as the document reads it: null for an HTML5 element
// without that vocabulary, the HTML5 form of a classic one with it.
const TagSpec* tag_for_id(const VocabularyDocument& doc, int id);

// ---- The HTML5 vocabulary ------------------------------------------------------

// The 35 rows of the elements HTML5 adds, svg and math among them (ids
// tag_article to tag_video), in id order.
std::span<const TagSpec> html5_tags();
// The row of custom elements: behaves like ins, takes any attribute.
const TagSpec& custom_element_tag();
// A valid custom element name: a lower-case letter first, a hyphen, no
// upper case, and not one of the SVG and MathML names of that form.
bool is_custom_element_name(std::string_view name);
// The row HTML5 reads a classic element by: its HTML5 form (same id, name
// and attributes, other model or content) where HTML5's content model for
// it changed, else the row itself.
const TagSpec& html5_form_of(const TagSpec& tag);
// For link and meta, the form that may also stand in the body (a body-ok
// link, a meta with itemprop); null for other elements.
const TagSpec* html5_flow_form_of(const TagSpec& tag);

// What HTML5 says of an element of the tables.
enum Html5Status : std::uint8_t {
  html5_conforming,     // part of HTML5 (embed and wbr among them)
  html5_obsolete,       // made obsolete: kept, and reported
  html5_not_in_html5,   // vendor markup HTML5 never had: read as before
};
struct Html5ElementRule {
  Html5Status status = html5_not_in_html5;
  // What takes an obsolete element's place, as the message names it ("CSS",
  // "<abbr>"); empty when nothing does.
  std::string_view use_instead;
  std::span<const AttributeId> added;     // attributes HTML5 gives the element
  std::span<const AttributeId> obsolete;  // attributes HTML5 made obsolete on it
  bool any_attribute = false;             // every attribute is allowed (embed, custom and foreign elements)
};
// The rule of a built-in element; ids without one (0, a declared tag) get a
// rule of status html5_not_in_html5.
const Html5ElementRule& html5_element_rule(int tag_id);

// Whether HTML5 allows an attribute (its row, null for a name no table
// knows, and its name) on an element.
enum Html5AttributeUse : std::uint8_t {
  html5_attribute_allowed,
  html5_attribute_obsolete,
  html5_attribute_not_allowed,
};
Html5AttributeUse html5_attribute_use(const TagSpec& tag, const AttributeSpec* spec, std::string_view name);

// Whether the attribute's value means what its row says on the element. On
// an element that takes any attribute (a custom element, say) a name that is
// neither global nor the element's own is the element's author's, and its
// value is not checked.
bool html5_value_known(const TagSpec& tag, const AttributeSpec& spec);

// How HTML5 checks an attribute's value on an element, where that differs
// from the row's own check: the check, and the list its keywords come from.
struct Html5ValueRule {
  AttributeId attribute;
  TagId tag;            // tag_unknown: on every element
  ValueCheck check;
  std::span<const std::string_view> keywords;
};
// The rule for the attribute on the element, or null when the row's check
// holds.
const Html5ValueRule* html5_value_rule(int attribute_id, int tag_id);

// Declares name as a new tag of the kind. A built-in name stays as it is;
// declaring one name under two kinds gives it both models and the content
// kind of the later one.
void declare_tag(VocabularyDocument& doc, std::string_view name, DeclaredKind kind);
// The row of the tag declared under that exact name; null when none is.
const TagSpec* find_declared_tag(const VocabularyDocument& doc, std::string_view name);
// Removes the declared tags of the given kinds (0 or declared_all: all).
void remove_declared_tags(VocabularyDocument& doc, int kinds = declared_all);
// Walks the declared tags of one kind; cursor starts at 0. nullopt at the end.
std::optional<std::string_view> next_declared_tag(const VocabularyDocument& doc, DeclaredKind kind, std::size_t& cursor);

// ---- Attributes ------------------------------------------------------------------

struct AttributeSpec {
  AttributeId id = attribute_unknown;
  std::string_view name;          // lower case
  std::uint32_t versions = 0;     // HtmlVersion bits; version_xml marks an XML attribute
  ValueCheck check = value_check_none;
};


// The 161 classic rows, in id order (row i has id i + 1).
std::span<const AttributeSpec> attribute_table();
// The 162 rows of the attributes HTML5 adds (ids from 162), in id order.
std::span<const AttributeSpec> html5_attribute_table();
// The classic row of that exact (case-sensitive) name; null when unknown or
// empty.
const AttributeSpec* find_attribute_spec(std::string_view name);
// find_attribute_spec for a Name, looked up once per distinct name.
const AttributeSpec* find_attribute_spec_of(const Name& name);
// The row as the document reads the name: HTML5's rows too when it is read
// with that vocabulary.
const AttributeSpec* find_attribute_spec_of(const VocabularyDocument& doc, const Name& name);
// The row of an id of either table.
const AttributeSpec* attribute_by_id(int id);
// The same as a table, null for attribute_unknown: read inline where a
// record keeps a row's id in place of a pointer to it.
extern const std::array<const AttributeSpec*, attribute_count> attribute_rows_by_id;

// The versions that allow the attribute id on the tag; 0 when the tag has no
// list or does not list it.
std::uint32_t allowed_attribute_versions(const TagSpec& tag, int attribute_id);
// Whether some version in `versions` allows the attribute on the tag.
bool is_attribute_allowed(const TagSpec& tag, int attribute_id, std::uint32_t versions = version_all);

bool is_uri_attribute(std::string_view name);
bool is_event_handler_attribute(std::string_view name);
// An event handler among the attribute rows (onafterupdate to onunload, and
// HTML5's).
bool is_event_attribute_row(const AttributeSpec& spec);
// An ASCII letter, then only letters, digits and "-.:_".
bool is_valid_id(std::string_view value);

// The sixteen named colours, ASCII case-insensitive both ways; nullopt when
// there is no such colour.
std::optional<std::string_view> color_hex_for_name(std::string_view name);
std::optional<std::string_view> color_name_for_hex(std::string_view hex);

// ---- Character entities ------------------------------------------------------------

// One row of the entity table: a name, the versions (HtmlVersion bits, with
// 0x10000 for XML) that define it, and its code point.
struct EntitySpec {
  std::string_view name;
  std::uint32_t versions;
  std::uint32_t code;
};

// The 253 rows in their fixed order: quot, amp, apos, lt, gt; the Latin-1
// set; the symbols; the special characters.
std::span<const EntitySpec> entity_specs();
// The row with exactly this name (case-sensitive), or null.
const EntitySpec* lookup_entity(std::string_view name);

struct ResolvedEntity {
  bool found;
  std::uint32_t code;
  std::uint32_t versions;
};
// Resolves reference text that starts at the ampersand ("&amp", "&#65",
// "&#x41"), without the semicolon. Numeric forms are always found; a
// capital X marks hex only outside XML input. An unknown name gives code 0
// with the versions 0x10000 in XML input and 0xE000 otherwise.
ResolvedEntity resolve_entity(std::string_view text, bool xml_input);

// The name to write for a character: that of the first row with this code,
// when its versions meet the given ones; else empty.
std::string_view entity_name_for(std::uint32_t code, std::uint32_t versions);

// ---- XML names -------------------------------------------------------------------

// XML 1.0 names and name tokens, on UTF-8 text.
bool is_xml_letter(std::uint32_t c);
bool is_xml_name_char(std::uint32_t c);
bool is_xml_name(std::string_view text);
bool is_xml_nmtoken(std::string_view text);

// ---- Document types ----------------------------------------------------------------

// One known document type. A lower score is the better guess when several
// fit the content.
struct DoctypeSpec {
  int score;
  std::uint32_t versions;        // HtmlVersion bits; exactly one per row
  std::string_view name;         // "HTML 4.01 Strict"
  std::string_view public_id;    // empty only for HTML5
  std::string_view system_id;    // empty: none published
};

// The 18 rows in their fixed order; several spellings of HTML 2.0 and 3.2
// share their version, and the first of them is the one written. The last,
// HTML5, has neither identifier.
std::span<const DoctypeSpec> doctype_specs();

// The public identifier, system identifier or name of the first row whose
// versions are exactly v; empty for anything else (0, several bits).
std::string_view fpi_for_version(std::uint32_t v);
std::string_view system_id_for_version(std::uint32_t v);
std::string_view name_for_version(std::uint32_t v);
// The versions of the row whose public identifier is the text, ignoring
// ASCII case; 0 when none.
std::uint32_t version_from_fpi(std::string_view text);

// The values of the doctype-mode option.
enum DoctypeMode : std::uint8_t { doctype_omit, doctype_auto, doctype_strict, doctype_loose, doctype_user };

// What the version guesses choose for: the doctype-mode option and whether
// the output is XHTML.
struct VersionGoal {
  int doctype_mode;
  bool xhtml_output;
};
// The best-scoring version the content still allows for the goal; 0 when
// none does.
std::uint32_t guess_version(const VersionState& state, VersionGoal goal);
// The declared XHTML 1.1 or Basic version while the content allows it; 0
// otherwise.
std::uint32_t declared_xhtml11_or_basic(const VersionState& state);
// declared_xhtml11_or_basic, or failing that guess_version.
std::uint32_t apparent_version(const VersionState& state, VersionGoal goal);
// The version name the summary reports: the apparent version's name, or
// "HTML Proprietary" when the content fits no standard version.
std::string_view content_version_name(const VersionState& state, VersionGoal goal);

}  // namespace ordane
