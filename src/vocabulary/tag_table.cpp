// The built-in tag table and the lookups by name and by id.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"
#include "vocabulary/allowed_attributes_table.h"
#include "vocabulary/name_index.h"

namespace ordane {

namespace {

// Holds the element descriptions as constant rows and finds the one a document should read an
// element by. Two tables, classic and HTML5, are laid out in id order, so an id is turned into a
// row by subtraction, while a hash index beside each table finds a row by name. A lookup by name
// first finds a raw row, then row_for_document drops it or swaps it for its HTML5 form depending
// on the document, and then tags the document declares and custom elements get their turn. Static
// assertions check the order, names and attribute lists that these lookups rely on. The state
// written at run time is the cache inside a Name, which holds the raw row and not the result for
// one document.
constexpr std::span<const AllowedAttribute> no_attributes;

// clang-format off
constexpr TagSpec tag_specs[] = {
//  id              name          versions                    attributes             model                                                               content                  check
  { tag_a,          "a",          versions_all,               a_attributes,          model_inline,                                                       content_inline,          element_check_none    },
  { tag_abbr,       "abbr",       versions_html4_on,          abbr_attributes,       model_inline,                                                       content_inline,          element_check_none    },
  { tag_acronym,    "acronym",    versions_html4_on,          acronym_attributes,    model_inline,                                                       content_inline,          element_check_none    },
  { tag_address,    "address",    versions_all,               address_attributes,    model_block,                                                        content_inline,          element_check_none    },
  { tag_align,      "align",      version_proprietary_second, no_attributes,         model_block,                                                        content_block,           element_check_none    },
  { tag_applet,     "applet",     versions_html32_loose,      applet_attributes,     model_inline | model_object | model_param | model_img,              content_block,           element_check_none    },
  { tag_area,       "area",       versions_html32_to_xhtml11, area_attributes,       model_empty | model_block,                                          content_empty,           element_check_area    },
  { tag_b,          "b",          versions_html20_to_xhtml11, b_attributes,          model_inline,                                                       content_inline,          element_check_none    },
  { tag_base,       "base",       versions_all,               base_attributes,       model_empty | model_head,                                           content_empty,           element_check_none    },
  { tag_basefont,   "basefont",   versions_html32_loose,      basefont_attributes,   model_empty | model_inline,                                         content_empty,           element_check_none    },
  { tag_bdo,        "bdo",        versions_html4_to_xhtml11,  bdo_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_bgsound,    "bgsound",    version_proprietary_third,  no_attributes,         model_empty | model_head,                                           content_empty,           element_check_none    },
  { tag_big,        "big",        versions_html32_to_xhtml11, big_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_blink,      "blink",      version_proprietary,        no_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_blockquote, "blockquote", versions_all,               blockquote_attributes, model_block,                                                        content_block,           element_check_none    },
  { tag_body,       "body",       versions_all,               body_attributes,       model_html | model_opt_end | model_omit_start,                      content_body,            element_check_none    },
  { tag_br,         "br",         versions_all,               br_attributes,         model_empty | model_inline,                                         content_empty,           element_check_none    },
  { tag_button,     "button",     versions_html4_to_xhtml11,  button_attributes,     model_inline,                                                       content_block,           element_check_none    },
  { tag_caption,    "caption",    versions_html32_on,         caption_attributes,    model_table,                                                        content_inline,          element_check_caption },
  { tag_center,     "center",     versions_html32_loose,      center_attributes,     model_block,                                                        content_block,           element_check_none    },
  { tag_cite,       "cite",       versions_all,               cite_attributes,       model_inline,                                                       content_inline,          element_check_none    },
  { tag_code,       "code",       versions_all,               code_attributes,       model_inline,                                                       content_inline,          element_check_none    },
  { tag_col,        "col",        versions_html4_to_xhtml11,  col_attributes,        model_empty | model_table,                                          content_empty,           element_check_none    },
  { tag_colgroup,   "colgroup",   versions_html4_to_xhtml11,  colgroup_attributes,   model_table | model_opt_end,                                        content_column_group,    element_check_none    },
  { tag_comment,    "comment",    version_proprietary_third,  no_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_dd,         "dd",         versions_all,               dd_attributes,         model_deflist | model_opt_end | model_no_indent,                    content_block,           element_check_none    },
  { tag_del,        "del",        versions_html4_to_xhtml11,  del_attributes,        model_block | model_inline | model_mixed,                           content_inline,          element_check_none    },
  { tag_dfn,        "dfn",        versions_html32_on,         dfn_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_dir,        "dir",        versions_html20_loose,      dir_attributes,        model_block,                                                        content_list,            element_check_none    },
  { tag_div,        "div",        versions_html32_on,         div_attributes,        model_block,                                                        content_block,           element_check_none    },
  { tag_dl,         "dl",         versions_all,               dl_attributes,         model_block,                                                        content_definition_list, element_check_none    },
  { tag_dt,         "dt",         versions_all,               dt_attributes,         model_deflist | model_opt_end | model_no_indent,                    content_inline,          element_check_none    },
  { tag_em,         "em",         versions_all,               em_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_embed,      "embed",      version_proprietary_second, no_attributes,         model_empty | model_inline | model_img,                             content_empty,           element_check_none    },
  { tag_fieldset,   "fieldset",   versions_html4_to_xhtml11,  fieldset_attributes,   model_block,                                                        content_block,           element_check_none    },
  { tag_font,       "font",       versions_html32_loose,      font_attributes,       model_inline,                                                       content_inline,          element_check_none    },
  { tag_form,       "form",       versions_all,               form_attributes,       model_block,                                                        content_block,           element_check_form    },
  { tag_frame,      "frame",      versions_frameset,          frame_attributes,      model_empty | model_frames,                                         content_empty,           element_check_none    },
  { tag_frameset,   "frameset",   versions_frameset,          frameset_attributes,   model_html | model_frames,                                          content_frameset,        element_check_none    },
  { tag_h1,         "h1",         versions_all,               h1_attributes,         model_block | model_heading,                                        content_inline,          element_check_none    },
  { tag_h2,         "h2",         versions_all,               h2_attributes,         model_block | model_heading,                                        content_inline,          element_check_none    },
  { tag_h3,         "h3",         versions_all,               h3_attributes,         model_block | model_heading,                                        content_inline,          element_check_none    },
  { tag_h4,         "h4",         versions_all,               h4_attributes,         model_block | model_heading,                                        content_inline,          element_check_none    },
  { tag_h5,         "h5",         versions_all,               h5_attributes,         model_block | model_heading,                                        content_inline,          element_check_none    },
  { tag_h6,         "h6",         versions_all,               h6_attributes,         model_block | model_heading,                                        content_inline,          element_check_none    },
  { tag_head,       "head",       versions_all,               head_attributes,       model_html | model_opt_end | model_omit_start,                      content_head,            element_check_none    },
  { tag_hr,         "hr",         versions_html20_to_xhtml11, hr_attributes,         model_empty | model_block,                                          content_empty,           element_check_none    },
  { tag_html,       "html",       versions_all,               html_attributes,       model_html | model_opt_end | model_omit_start,                      content_html,            element_check_html    },
  { tag_i,          "i",          versions_html20_to_xhtml11, i_attributes,          model_inline,                                                       content_inline,          element_check_none    },
  { tag_iframe,     "iframe",     versions_loose,             iframe_attributes,     model_inline,                                                       content_block,           element_check_none    },
  { tag_ilayer,     "ilayer",     version_proprietary_second, no_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_img,        "img",        versions_all,               img_attributes,        model_empty | model_inline | model_img,                             content_empty,           element_check_img     },
  { tag_input,      "input",      versions_all,               input_attributes,      model_empty | model_inline | model_img,                             content_empty,           element_check_none    },
  { tag_ins,        "ins",        versions_html4_to_xhtml11,  ins_attributes,        model_block | model_inline | model_mixed,                           content_inline,          element_check_none    },
  { tag_isindex,    "isindex",    versions_html20_loose,      isindex_attributes,    model_empty | model_block,                                          content_empty,           element_check_none    },
  { tag_kbd,        "kbd",        versions_all,               kbd_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_keygen,     "keygen",     version_proprietary_second, no_attributes,         model_empty | model_inline,                                         content_empty,           element_check_none    },
  { tag_label,      "label",      versions_html4_on,          label_attributes,      model_inline,                                                       content_inline,          element_check_none    },
  { tag_layer,      "layer",      version_proprietary_second, no_attributes,         model_block,                                                        content_block,           element_check_none    },
  { tag_legend,     "legend",     versions_html4_to_xhtml11,  legend_attributes,     model_inline,                                                       content_inline,          element_check_none    },
  { tag_li,         "li",         versions_all,               li_attributes,         model_list | model_opt_end | model_no_indent,                       content_block,           element_check_none    },
  { tag_link,       "link",       versions_all,               link_attributes,       model_empty | model_head,                                           content_empty,           element_check_link    },
  { tag_listing,    "listing",    versions_html20_html32,     listing_attributes,    model_block,                                                        content_preformatted,    element_check_none    },
  { tag_map,        "map",        versions_html32_to_xhtml11, map_attributes,        model_inline,                                                       content_block,           element_check_none    },
  { tag_marquee,    "marquee",    version_proprietary_third,  no_attributes,         model_inline | model_opt_end,                                       content_inline,          element_check_none    },
  { tag_menu,       "menu",       versions_html20_loose,      menu_attributes,       model_block,                                                        content_list,            element_check_none    },
  { tag_meta,       "meta",       versions_all,               meta_attributes,       model_empty | model_head,                                           content_empty,           element_check_meta    },
  { tag_multicol,   "multicol",   version_proprietary_second, no_attributes,         model_block,                                                        content_block,           element_check_none    },
  { tag_nobr,       "nobr",       version_proprietary,        no_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_noembed,    "noembed",    version_proprietary_second, no_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_noframes,   "noframes",   versions_loose,             noframes_attributes,   model_block | model_frames,                                         content_noframes,        element_check_none    },
  { tag_nolayer,    "nolayer",    version_proprietary_second, no_attributes,         model_block | model_inline | model_mixed,                           content_block,           element_check_none    },
  { tag_nosave,     "nosave",     version_proprietary_second, no_attributes,         model_block,                                                        content_block,           element_check_none    },
  { tag_noscript,   "noscript",   versions_html4_to_xhtml11,  noscript_attributes,   model_block | model_inline | model_mixed,                           content_block,           element_check_none    },
  { tag_object,     "object",     versions_html4_on,          object_attributes,     model_head | model_inline | model_object | model_param | model_img, content_block, element_check_none },
  { tag_ol,         "ol",         versions_all,               ol_attributes,         model_block,                                                        content_list,            element_check_none    },
  { tag_optgroup,   "optgroup",   versions_html4_to_xhtml11,  optgroup_attributes,   model_field | model_opt_end,                                        content_option_group,    element_check_none    },
  { tag_option,     "option",     versions_all,               option_attributes,     model_field | model_opt_end,                                        content_text,            element_check_none    },
  { tag_p,          "p",          versions_all,               p_attributes,          model_block | model_opt_end,                                        content_inline,          element_check_none    },
  { tag_param,      "param",      versions_html32_on,         param_attributes,      model_empty | model_inline,                                         content_empty,           element_check_none    },
  { tag_plaintext,  "plaintext",  versions_html20_html32,     plaintext_attributes,  model_block,                                                        content_preformatted,    element_check_none    },
  { tag_pre,        "pre",        versions_all,               pre_attributes,        model_block,                                                        content_preformatted,    element_check_none    },
  { tag_q,          "q",          versions_html4_on,          q_attributes,          model_inline,                                                       content_inline,          element_check_none    },
  { tag_rb,         "rb",         version_xhtml11,            rb_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_rbc,        "rbc",        version_xhtml11,            rbc_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_rp,         "rp",         version_xhtml11,            rp_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_rt,         "rt",         version_xhtml11,            rt_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_rtc,        "rtc",        version_xhtml11,            rtc_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_ruby,       "ruby",       version_xhtml11,            ruby_attributes,       model_inline,                                                       content_inline,          element_check_none    },
  { tag_s,          "s",          versions_loose,             s_attributes,          model_inline,                                                       content_inline,          element_check_none    },
  { tag_samp,       "samp",       versions_all,               samp_attributes,       model_inline,                                                       content_inline,          element_check_none    },
  { tag_script,     "script",     versions_html32_to_xhtml11, script_attributes,     model_head | model_block | model_inline | model_mixed,              content_script,          element_check_script  },
  { tag_select,     "select",     versions_all,               select_attributes,     model_inline | model_field,                                         content_select,          element_check_none    },
  { tag_server,     "server",     version_proprietary_second, no_attributes,         model_head | model_block | model_inline | model_mixed,              content_script,          element_check_none    },
  { tag_servlet,    "servlet",    version_proprietary_first,  no_attributes,         model_inline | model_object | model_param | model_img,              content_block,           element_check_none    },
  { tag_small,      "small",      versions_html32_to_xhtml11, small_attributes,      model_inline,                                                       content_inline,          element_check_none    },
  { tag_spacer,     "spacer",     version_proprietary_second, no_attributes,         model_empty | model_inline,                                         content_empty,           element_check_none    },
  { tag_span,       "span",       versions_html4_on,          span_attributes,       model_inline,                                                       content_inline,          element_check_none    },
  { tag_strike,     "strike",     versions_html32_loose,      strike_attributes,     model_inline,                                                       content_inline,          element_check_none    },
  { tag_strong,     "strong",     versions_all,               strong_attributes,     model_inline,                                                       content_inline,          element_check_none    },
  { tag_style,      "style",      versions_html32_to_xhtml11, style_attributes,      model_head,                                                         content_script,          element_check_style   },
  { tag_sub,        "sub",        versions_html32_to_xhtml11, sub_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_sup,        "sup",        versions_html32_to_xhtml11, sup_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_table,      "table",      versions_html32_on,         table_attributes,      model_block,                                                        content_table,           element_check_table   },
  { tag_tbody,      "tbody",      versions_html4_to_xhtml11,  tbody_attributes,      model_table | model_rowgroup | model_opt_end,                       content_row_group,       element_check_none    },
  { tag_td,         "td",         versions_html32_on,         td_attributes,         model_row | model_opt_end | model_no_indent,                        content_block,           element_check_none    },
  { tag_textarea,   "textarea",   versions_all,               textarea_attributes,   model_inline | model_field,                                         content_text,            element_check_none    },
  { tag_tfoot,      "tfoot",      versions_html4_to_xhtml11,  tfoot_attributes,      model_table | model_rowgroup | model_opt_end,                       content_row_group,       element_check_none    },
  { tag_th,         "th",         versions_html32_on,         th_attributes,         model_row | model_opt_end | model_no_indent,                        content_block,           element_check_none    },
  { tag_thead,      "thead",      versions_html4_to_xhtml11,  thead_attributes,      model_table | model_rowgroup | model_opt_end,                       content_row_group,       element_check_none    },
  { tag_title,      "title",      versions_all,               title_attributes,      model_head,                                                         content_title,           element_check_none    },
  { tag_tr,         "tr",         versions_html32_on,         tr_attributes,         model_table | model_opt_end,                                        content_row,             element_check_none    },
  { tag_tt,         "tt",         versions_html20_to_xhtml11, tt_attributes,         model_inline,                                                       content_inline,          element_check_none    },
  { tag_u,          "u",          versions_html32_loose,      u_attributes,          model_inline,                                                       content_inline,          element_check_none    },
  { tag_ul,         "ul",         versions_all,               ul_attributes,         model_block,                                                        content_list,            element_check_none    },
  { tag_var,        "var",        versions_all,               var_attributes,        model_inline,                                                       content_inline,          element_check_none    },
  { tag_wbr,        "wbr",        version_proprietary,        no_attributes,         model_empty | model_inline,                                         content_empty,           element_check_none    },
  { tag_xmp,        "xmp",        versions_html20_html32,     xmp_attributes,        model_block,                                                        content_preformatted,    element_check_none    },
  { tag_nextid,     "nextid",     version_html20,             nextid_attributes,     model_empty | model_head,                                           content_empty,           element_check_none    },
};
// clang-format on

static_assert(std::size(tag_specs) == classic_tag_count, "tag_specs: one row per TagId");
// tag_by_id and html5_form both read tag_specs[id - 1], so each row must stand at its id minus
// one: tag_a has id 1 and row 0, tag_br id 17 and row 16. The size check above would still pass if
// two rows were swapped; this one would not. TagSpec is given explicitly because it cannot be
// deduced through the conversion from an array to a span.
static_assert(rows_follow_ids<TagSpec>(tag_specs), "tag_specs: a row is out of TagId order");

// Gives 512 slots for the 119 rows: four per row is 476, rounded up to a power of two so that a
// mask can replace the modulo. A slot holds a row position and not an id, so a hit is used
// directly as an index into tag_specs. The index follows the table on each build and needs no
// upkeep when a row is added.
constexpr auto tag_name_index = make_name_index(tag_specs);
// The index would take two rows of the same name without complaint, but a probe stops at the first
// match. The later row could then be reached by id and never by name.
static_assert(names_are_unique(tag_specs), "tag_specs: a name occurs twice");

// ---- HTML5 ---------------------------------------------------------------------
// The elements HTML5 adds, each with the model and parser of the element it
// behaves like; their attributes are HTML5's own (see html5_elements.cpp),
// so they carry no list.

constexpr std::uint32_t model_like_div = model_block;
// The plain inline model. Its rows, such as mark, time and output, are paired with content_inline,
// just as the classic span row is.
constexpr std::uint32_t model_like_span = model_inline;
// Block and inline at once, with model_mixed beside them, as in the classic ins and del rows.
// Besides the slot row, custom_tag_spec uses it, so a change here also changes how every custom
// element is treated.
constexpr std::uint32_t model_like_ins = model_block | model_inline | model_mixed;
// An element without content that stands inline. The source and track rows pair it with
// content_empty; model_empty and content_empty go together in the rows of both tables, so change
// them together.
constexpr std::uint32_t model_like_param = model_empty | model_inline;
// Narrower than the model of the classic object row: model_head and model_img are left out. Audio
// and video use it as it is, while the HTML5 form of object adds model_img back. Canvas spells out
// its own model because it does not take model_param.
constexpr std::uint32_t model_like_object = model_inline | model_object | model_param;

// clang-format off
constexpr TagSpec html5_tag_specs[] = {
//  id                     name               versions       attributes     model                                                 content                  check
  { tag_article,           "article",         version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_aside,             "aside",           version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_audio,             "audio",           version_html5, no_attributes, model_like_object,                                    content_block,           element_check_none },
  { tag_bdi,               "bdi",             version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_canvas,            "canvas",          version_html5, no_attributes, model_inline | model_object,                          content_block,           element_check_none },
  { tag_data,              "data",            version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_datalist,          "datalist",        version_html5, no_attributes, model_inline | model_field,                           content_select,          element_check_none },
  { tag_details,           "details",         version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_dialog,            "dialog",          version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_figcaption,        "figcaption",      version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_figure,            "figure",          version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_footer,            "footer",          version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_header,            "header",          version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_hgroup,            "hgroup",          version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_image,             "image",           version_html5, no_attributes, model_empty | model_inline | model_img,               content_empty,           element_check_none },
  { tag_main,              "main",            version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_mark,              "mark",            version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_math,              "math",            version_html5, no_attributes, model_inline | model_foreign,                         content_foreign,         element_check_none },
  { tag_menuitem,          "menuitem",        version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_meter,             "meter",           version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_nav,               "nav",             version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_output,            "output",          version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_picture,           "picture",         version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_progress,          "progress",        version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_search,            "search",          version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_section,           "section",         version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_selectedcontent,   "selectedcontent", version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_slot,              "slot",            version_html5, no_attributes, model_like_ins,                                       content_inline,          element_check_none },
  { tag_source,            "source",          version_html5, no_attributes, model_like_param,                                     content_empty,           element_check_none },
  { tag_summary,           "summary",         version_html5, no_attributes, model_like_div,                                       content_block,           element_check_none },
  { tag_svg,               "svg",             version_html5, no_attributes, model_inline | model_foreign,                         content_foreign,         element_check_none },
  { tag_template,          "template",        version_html5, no_attributes, model_head | model_block | model_inline | model_mixed, content_template,        element_check_none },
  { tag_time,              "time",            version_html5, no_attributes, model_like_span,                                      content_inline,          element_check_none },
  { tag_track,             "track",           version_html5, no_attributes, model_like_param,                                     content_empty,           element_check_none },
  { tag_video,             "video",           version_html5, no_attributes, model_like_object,                                    content_block,           element_check_none },
};
// clang-format on

static_assert(std::size(html5_tag_specs) == tag_custom - tag_article, "html5_tag_specs: one row per HTML5 TagId");
// The same rule as for the classic table, but counted from tag_article: article is row 0, aside is
// row 1 and video, the last of the 35, is row 34. tag_by_id subtracts tag_article on the strength
// of this. A new HTML5 element therefore needs its id and its row at the same place in both
// sequences, before tag_custom.
static_assert(rows_follow_ids<TagSpec>(std::span<const TagSpec>(html5_tag_specs), tag_article),
              "html5_tag_specs: a row is out of TagId order");
// A separate index, because its positions count from the start of html5_tag_specs and would point
// at the wrong rows in tag_specs. The 35 rows need at least 140 slots and get 256.
constexpr auto html5_tag_name_index = make_name_index(html5_tag_specs);
// Covers repeats inside this table; a name shared with the classic table is caught by the next
// assertion.
static_assert(names_are_unique(html5_tag_specs), "html5_tag_specs: a name occurs twice");

// table_row_named asks the classic table first and stops there on a hit. An HTML5 row with a
// classic name would never be found by name, so an element that both vocabularies know gets an
// entry in html5_forms instead of a second row.
static_assert(names_are_disjoint(html5_tag_specs, tag_specs), "html5_tag_specs: a name the classic table has");

// Custom elements (a hyphen in the name) behave like ins and take any
// attribute.
constexpr TagSpec custom_tag_spec{tag_custom, {}, version_html5, {}, model_like_ins, content_inline, element_check_none};

// The classic elements whose content HTML5 reads otherwise, in the HTML5
// form they take while the vocabulary is on: the same id, name and
// attributes, another model or parser.
constexpr TagSpec html5_form(TagId id, std::uint32_t model, ContentKind content) {
  // Works on a copy, so the classic row stays as it is for documents without the HTML5 vocabulary.
  // Versions and the element check are carried over too: the form of caption keeps
  // element_check_caption. The id must be a classic one. In the constant tables below, an index
  // outside tag_specs stops the build instead of reading past the array.
  TagSpec tag = tag_specs[id - 1];
  tag.model = model;
  tag.content = content;
  return tag;
}

// clang-format off
constexpr TagSpec html5_forms[] = {
  // Flow content where HTML 4 had phrasing only.
  html5_form(tag_address,  model_block,                                      content_block),
  html5_form(tag_caption,  model_table | model_opt_end,                      content_block),
  html5_form(tag_dt,       model_deflist | model_opt_end | model_no_indent,  content_block),
  // A legend may hold headings.
  html5_form(tag_legend,   model_inline,                                     content_block),
  // An object no longer stands in the head.
  html5_form(tag_object,   model_like_object | model_img,                    content_block),
  // Ruby text and base end where the next of them starts.
  html5_form(tag_rb,       model_inline | model_opt_end,                     content_inline),
  html5_form(tag_rp,       model_inline | model_opt_end,                     content_inline),
  html5_form(tag_rt,       model_inline | model_opt_end,                     content_inline),
  html5_form(tag_rtc,      model_inline | model_opt_end,                     content_inline),
  // No longer void: an ordinary element.
  html5_form(tag_isindex,  model_block,                                      content_block),
  // Raw text, as script content is; written as a pre, its text escaped.
  html5_form(tag_xmp,      model_block,                                      content_script),
};
// A link or meta that may stand in the body (a body-ok link, or one with
// itemprop) is flow content there as well as head content.
constexpr TagSpec html5_flow_forms[] = {
  html5_form(tag_link,     model_empty | model_head | model_inline,          content_empty),
  html5_form(tag_meta,     model_empty | model_head | model_inline,          content_empty),
};
// clang-format on

// For each classic id, its row in html5_forms plus one; 0 when HTML5 reads
// the element as HTML 4 did.
consteval std::array<std::uint8_t, classic_tag_count + 1> make_html5_form_index() {
  // The braces set each entry to 0, which means that the element has no HTML5 form. There is one
  // entry more than there are classic ids because the ids start at 1 and index the array directly,
  // leaving entry 0 unused.
  std::array<std::uint8_t, classic_tag_count + 1> index{};
  // Storing the position plus one keeps row 0 apart from the 0 for no form. Address is the first
  // form and gets 1; caption, id 19, is the second, so index[19] is 2. An 8-bit entry can number
  // up to 255 forms. If an id were listed twice in html5_forms, the later entry would win.
  for (std::size_t i = 0; i < std::size(html5_forms); ++i) index[html5_forms[i].id] = static_cast<std::uint8_t>(i + 1);
  // Link and meta still have 0 here, since their forms are in html5_flow_forms. They depend on the
  // single element and not just on its id, so html5_form_of leaves these two unchanged.
  return index;
}
// Computed while compiling, so html5_form_of costs one array read, with no search and no set-up at
// start.
constexpr auto html5_form_index = make_html5_form_index();

// A name the tables hold, of either vocabulary; the cache of a Name keeps it.
const TagSpec* table_row_named(std::string_view name) {
  // Uses the row exactly as the table has it, whether or not a document would accept it. The array
  // is wrapped in a span by hand because find_by_name deduces the row type from a span argument,
  // and an array would not match. Comparison is by exact bytes, so "BR" does not find "br"; a
  // caller that ignores case has to fold the name first.
  if (const TagSpec* tag = find_by_name(std::span<const TagSpec>(tag_specs), tag_name_index, name)) return tag;
  // Reached for names outside the classic table, so an unknown name costs a probe in both indexes
  // before null comes back. An HTML5 row can be returned for a document that does not use that
  // vocabulary; row_for_document has to filter it before use.
  return find_by_name(std::span<const TagSpec>(html5_tag_specs), html5_tag_name_index, name);
}

// The row the document reads an element of the table by: HTML5's rows only
// with its vocabulary on, and then the HTML5 form of a classic row.
const TagSpec* row_for_document(const VocabularyDocument& doc, const TagSpec* row) {
  // Passing null through lets callers hand over the result of a table lookup without testing it
  // first.
  if (!row) return nullptr;
  // Without the HTML5 vocabulary, ids from tag_article on are treated as not found, and that range
  // includes tag_custom. For "article" the callers then go on to the declared tags, so a document
  // can declare that name for itself. A classic row is returned untouched, with its classic model
  // and content.
  if (!html5_vocabulary(doc)) return row->id >= tag_article ? nullptr : row;
  // Taking the address is valid because html5_form_of returns a reference to a row of html5_forms
  // or to the very row it was given, not to a temporary. With the vocabulary on, dt therefore
  // gives a different pointer from the one tag_by_id gives, though the id is the same. Compare
  // ids, not row addresses, to tell elements apart.
  return &html5_form_of(*row);
}

// A purely proprietary element has no attribute list; every other one has.
consteval bool lists_match_versions() {
  // Compares two yes-or-no answers for each row: does it have a version in version_all, and does
  // it have a list. Both must be yes or both no. Blink passes with no_attributes and a proprietary
  // version; giving it a list, or giving br an empty one, would fail.
  for (const TagSpec& tag : tag_specs)
    if (((tag.versions & version_all) != 0) != !tag.attributes.empty()) return false;
  // The HTML5 rows are not looked at. They all carry no_attributes with version_html5, because
  // their attributes are kept elsewhere.
  return true;
}
// Stops the build when a new classic row has a standard version and no list, or a list and only
// proprietary versions. Without it, such a row would compile and the mismatch would show only when
// documents are checked.
static_assert(lists_match_versions(), "tag_specs: attribute list and versions disagree");

// Goes through the attribute list of each classic row separately. The same attribute may appear in
// the lists of many elements; what is ruled out is a repeat within one list.
consteval bool lists_name_each_attribute_once() {
  for (const TagSpec& tag : tag_specs)
    for (std::size_t i = 0; i < tag.attributes.size(); ++i) {
      // An entry with attribute_unknown names no attribute, so even a single one fails the check,
      // before any comparison with the others.
      if (tag.attributes[i].id == attribute_unknown) return false;
      // Starts at i + 1, so each pair is compared once and an entry never meets itself. For a list
      // of four entries that is six comparisons. The work grows with the square of the list
      // length, but it is done while compiling and costs nothing at run time.
      for (std::size_t j = i + 1; j < tag.attributes.size(); ++j)
        if (tag.attributes[i].id == tag.attributes[j].id) return false;
    }
  // An empty list passes, since its loop does not run; the rows with no_attributes need no
  // exception.
  return true;
}
// This also fails for an attribute_unknown entry, so when the message appears and no attribute is
// repeated, look for one of those.
static_assert(lists_name_each_attribute_once(), "allowed attributes: an attribute is listed twice");

// One row serves for XML elements, whatever their names, so it has no name and no attribute list.
// Its id is tag_unknown, for which tag_by_id returns null: the row can be reached through
// xml_element_tag and not by id or by name.
constexpr TagSpec xml_tag_spec{tag_unknown, {}, version_xml, {}, model_block, content_none, element_check_none};

}  // namespace

// A view of the classic rows alone, in id order, so element 0 has id 1. HTML5 elements, custom
// elements and the HTML5 forms are not in it. The array is static, so the view stays valid for the
// whole run and copies nothing.
std::span<const TagSpec> builtin_tags() { return tag_specs; }

// Returns the same object on each call, so the address may be kept and compared.
const TagSpec& xml_element_tag() { return xml_tag_spec; }

// Starts at the row of tag_article, so the id of an element is its position plus tag_article.
// These are the added elements only: classic elements with a changed HTML5 form, such as legend,
// have to be fetched through html5_form_of.
std::span<const TagSpec> html5_tags() { return html5_tag_specs; }

// This is the row that find_tag and tag_by_id return for a custom element, so pointers from the
// three agree. Its name is empty because all custom elements share it; take the name from the
// element and not from its row.
const TagSpec& custom_element_tag() { return custom_tag_spec; }

// Turns an id into its table row by arithmetic alone, without asking a document. The result is the
// raw row: an HTML5 element is returned even where the vocabulary is off, and a classic one comes
// without its HTML5 form. Use tag_for_id where the document matters.
const TagSpec* tag_by_id(int id) {
  // The parameter is a plain int, so values outside the enumeration can arrive. Both ends are cut
  // off here because the lines below index arrays without a further check.
  if (id <= tag_unknown || id >= tag_count) return nullptr;
  // Must come before the next test. tag_custom is also at or above tag_article, and its offset of
  // 35 would be one past the last of the 35 HTML5 rows.
  if (id == tag_custom) return &custom_tag_spec;
  // The lowest id here, tag_article, gives offset 0, and the highest left, tag_custom minus one,
  // gives 34, the row of video.
  if (id >= tag_article) return &html5_tag_specs[id - tag_article];
  // Ids start at 1 and rows at 0: tag_caption, id 19, is row 18, and tag_nextid, id 119, is row
  // 118.
  return &tag_specs[id - 1];
}

// Joins the lookup by id with the choice made for the document. For tag_caption it gives the
// classic row, or the form with content_block when the HTML5 vocabulary is on. For tag_article it
// gives null when the vocabulary is off. An id out of range is null in both steps. Declared tags
// are not consulted, unlike in find_tag.
const TagSpec* tag_for_id(const VocabularyDocument& doc, int id) { return row_for_document(doc, tag_by_id(id)); }

// Swaps a classic row for its HTML5 form by way of html5_form_index. It does not ask whether the
// vocabulary is on; row_for_document does that before calling. A row without a form comes back as
// the same object, so the argument must outlive the result and must not be a temporary. Passing a
// form returns that form again, because it has the same id.
const TagSpec& html5_form_of(const TagSpec& tag) {
  // The range tests stand before the array read, and the short circuit keeps ids such as
  // tag_custom from indexing past the end. The last test is for classic elements that HTML5 leaves
  // alone, like em, whose entry is 0.
  if (tag.id <= tag_unknown || tag.id > classic_tag_count || !html5_form_index[tag.id]) return tag;
  // Takes off the one that make_html5_form_index added: for caption the entry 2 leads to
  // html5_forms[1].
  return html5_forms[html5_form_index[tag.id] - 1];
}

// Gives the form in which link or meta also counts as inline, and null for other ids. Whether a
// particular link or meta qualifies depends on its attributes, which a row does not know, so the
// caller has to decide that as well as whether the vocabulary is on.
const TagSpec* html5_flow_form_of(const TagSpec& tag) {
  // With two rows a plain scan is enough, and no index has to be kept in step. Matching is by id,
  // so the classic row and a flow form passed in again both find the same entry.
  for (const TagSpec& form : html5_flow_forms)
    if (form.id == tag.id) return &form;
  // Null means there is no flow form, and the caller keeps the row it has. This differs from
  // html5_form_of, which hands its argument back.
  return nullptr;
}

// Declared tags come after the tables, and custom elements last, so that a
// name declared through the new-*-tags options keeps its declared form.
static const TagSpec* declared_or_custom(VocabularyDocument& doc, std::string_view name) {
  // Asked first so that a declaration beats the general custom row: if "my-box" is declared, its
  // declared content model applies even with the HTML5 vocabulary on.
  if (const TagSpec* tag = find_declared_tag(doc, name)) return tag;
  // The vocabulary test comes first and saves checking the name when custom elements cannot apply.
  // Any accepted name gets the one shared row, so "my-box" and "my-menu" cannot be told apart by
  // row or id.
  if (html5_vocabulary(doc) && is_custom_element_name(name)) return &custom_tag_spec;
  // Null here is the final answer of find_tag and find_tag_of: the name is unknown to this
  // document.
  return nullptr;
}

// Finds the row for a name given as text, in a fixed order: the built-in tables as the document
// reads them, then its declared tags, then custom elements. A built-in element that the document
// accepts therefore cannot be redefined by a declaration. Nothing is remembered between calls;
// find_tag_of does the same for a Name and keeps the table result.
const TagSpec* find_tag(VocabularyDocument& doc, std::string_view name) {
  // No table row has an empty name, so the tables would find nothing anyway. Leaving here also
  // keeps the empty name from reaching the declared tags.
  if (name.empty()) return nullptr;
  // The result of row_for_document is tested, not that of the table. With HTML5 off, "section" has
  // a row but gives null here, and the search goes on to the declared tags.
  if (const TagSpec* tag = row_for_document(doc, table_row_named(name))) return tag;
  // Nothing after this can turn up a table row, so a null from here means that no source knows the
  // name.
  return declared_or_custom(doc, name);
}

// Looks in the classic table alone and takes no document, so the answer is the same for every one:
// "video" is null even where HTML5 is on, and "xmp" comes with its classic content_preformatted.
// Declared tags are not seen either.
const TagSpec* find_classic_tag(std::string_view name) {
  // An empty name needs no test of its own: it hashes like any other, matches no row, and the
  // probe ends at an empty slot with null.
  return find_by_name(std::span<const TagSpec>(tag_specs), tag_name_index, name);
}

// Gives the answer find_tag would for the text of the name, but keeps the table search in the
// Name, so hashing and comparing happen once per cache. The choice that depends on the document is
// made afresh on each call, which lets the same cached row serve documents with HTML5 on and off.
const TagSpec* find_tag_of(VocabularyDocument& doc, const Name& name) {
  // The name is const, yet the cache behind this pointer is written below: a call that only seems
  // to read can fill it.
  NameLookups* lookups = name.lookups();
  // A name without a cache is taken to have no tag at all. It does not fall back to a search by
  // text, so the declared and custom tags are not tried for it either.
  if (!lookups) return nullptr;
  // The flag is separate from the pointer because null is a valid result. Testing the pointer
  // instead would repeat the search in both tables for each unknown or custom name.
  if (!lookups->tag_looked_up) {
    // Only the raw row is stored. Storing what row_for_document returns would fix the name to the
    // vocabulary of the first document that asked: "article" looked up with HTML5 off would stay
    // null with it on.
    lookups->tag = table_row_named(name.view());
    // Set after a miss as well as after a hit, so later calls go straight to the document's
    // choice.
    lookups->tag_looked_up = true;
  }
  // A cached null passes through row_for_document unchanged, so a hit, a miss and a row the
  // document does not accept need no separate handling.
  if (const TagSpec* tag = row_for_document(doc, lookups->tag)) return tag;
  // Searched anew on every call and not cached, since the result depends on the document's
  // declarations and vocabulary, while the cache belongs to the name alone.
  return declared_or_custom(doc, name.view());
}

// A name with a hyphen, starting with a lower-case letter, without upper
// case, and none of the SVG and MathML names that have the same form.
bool is_custom_element_name(std::string_view name) {
  // The empty test must stay first, because name[0] may not be read from an empty view. The hyphen
  // can be anywhere after the first letter: "my-box" and even "x-" pass, while "box", "-box" and
  // "1-box" fail. A name starting with a capital is already refused here.
  if (name.empty() || name[0] < 'a' || name[0] > 'z' || name.find('-') == std::string_view::npos) return false;
  // Finds capitals later in the name, so "my-Box" is refused. Other characters are not restricted:
  // digits, dots, underscores and bytes outside ASCII pass. The cast keeps bytes above 127 from
  // becoming negative where char is signed.
  for (const char c : name)
    if (is_ascii_upper(static_cast<unsigned char>(c))) return false;
  // Being static and constexpr, the list is built once while compiling and not on each call. The
  // entries are in lower case, which is enough because names with capitals have been refused by
  // now.
  static constexpr std::string_view reserved[] = {
      "annotation-xml", "color-profile", "font-face", "font-face-src",
      "font-face-uri", "font-face-format", "font-face-name", "missing-glyph",
  };
  // Whole names are compared, not prefixes: "font-face" is refused, but "font-face-x" is an
  // ordinary custom name. The scan comes last, so it runs only for names that have already passed
  // the cheaper tests.
  for (const std::string_view name_taken : reserved)
    if (name == name_taken) return false;
  // Says only that the name has the right form. Whether it is treated as a custom element also
  // depends on the vocabulary and on any declaration, which declared_or_custom checks.
  return true;
}

}  // namespace ordane
