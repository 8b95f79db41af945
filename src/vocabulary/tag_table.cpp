// The built-in tag table and the lookups by name and by id.
#include "document/document.h"
#include "vocabulary/allowed_attributes_table.h"
#include "vocabulary/name_index.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

namespace {

constexpr std::span<const AllowedAttribute> no_attributes;

constexpr TagSpec tag_specs[] = {
//  id              name          versions attributes            model                                                               parser                      checker
  { tag_a,          "a",          0x1FFF, a_attributes,          model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_abbr,       "abbr",       0x1FFC, abbr_attributes,       model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_acronym,    "acronym",    0x1FFC, acronym_attributes,    model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_address,    "address",    0x1FFF, address_attributes,    model_block,                                                        parse_inline_content,       nullptr                  },
  { tag_align,      "align",      0x4000, no_attributes,         model_block,                                                        parse_block_content,        nullptr                  },
  { tag_applet,     "applet",     0x6DA,  applet_attributes,     model_inline | model_object | model_param | model_img,              parse_block_content,        nullptr                  },
  { tag_area,       "area",       0xFFE,  area_attributes,       model_empty | model_block,                                          parse_empty_element,        check_area_attributes    },
  { tag_b,          "b",          0xFFF,  b_attributes,          model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_base,       "base",       0x1FFF, base_attributes,       model_empty | model_head,                                           parse_empty_element,        nullptr                  },
  { tag_basefont,   "basefont",   0x6DA,  basefont_attributes,   model_empty | model_inline,                                         parse_empty_element,        nullptr                  },
  { tag_bdo,        "bdo",        0xFFC,  bdo_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_bgsound,    "bgsound",    0x8000, no_attributes,         model_empty | model_head,                                           parse_empty_element,        nullptr                  },
  { tag_big,        "big",        0xFFE,  big_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_blink,      "blink",      0xE000, no_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_blockquote, "blockquote", 0x1FFF, blockquote_attributes, model_block,                                                        parse_block_content,        nullptr                  },
  { tag_body,       "body",       0x1FFF, body_attributes,       model_html | model_opt_end | model_omit_start,                      parse_body_content,         nullptr                  },
  { tag_br,         "br",         0x1FFF, br_attributes,         model_empty | model_inline,                                         parse_empty_element,        nullptr                  },
  { tag_button,     "button",     0xFFC,  button_attributes,     model_inline,                                                       parse_block_content,        nullptr                  },
  { tag_caption,    "caption",    0x1FFE, caption_attributes,    model_table,                                                        parse_inline_content,       check_caption_attributes },
  { tag_center,     "center",     0x6DA,  center_attributes,     model_block,                                                        parse_block_content,        nullptr                  },
  { tag_cite,       "cite",       0x1FFF, cite_attributes,       model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_code,       "code",       0x1FFF, code_attributes,       model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_col,        "col",        0xFFC,  col_attributes,        model_empty | model_table,                                          parse_empty_element,        nullptr                  },
  { tag_colgroup,   "colgroup",   0xFFC,  colgroup_attributes,   model_table | model_opt_end,                                        parse_column_group,         nullptr                  },
  { tag_comment,    "comment",    0x8000, no_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_dd,         "dd",         0x1FFF, dd_attributes,         model_deflist | model_opt_end | model_no_indent,                    parse_block_content,        nullptr                  },
  { tag_del,        "del",        0xFFC,  del_attributes,        model_block | model_inline | model_mixed,                           parse_inline_content,       nullptr                  },
  { tag_dfn,        "dfn",        0x1FFE, dfn_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_dir,        "dir",        0x6DB,  dir_attributes,        model_block,                                                        parse_list_items,           nullptr                  },
  { tag_div,        "div",        0x1FFE, div_attributes,        model_block,                                                        parse_block_content,        nullptr                  },
  { tag_dl,         "dl",         0x1FFF, dl_attributes,         model_block,                                                        parse_definition_list,      nullptr                  },
  { tag_dt,         "dt",         0x1FFF, dt_attributes,         model_deflist | model_opt_end | model_no_indent,                    parse_inline_content,       nullptr                  },
  { tag_em,         "em",         0x1FFF, em_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_embed,      "embed",      0x4000, no_attributes,         model_empty | model_inline | model_img,                             parse_empty_element,        nullptr                  },
  { tag_fieldset,   "fieldset",   0xFFC,  fieldset_attributes,   model_block,                                                        parse_block_content,        nullptr                  },
  { tag_font,       "font",       0x6DA,  font_attributes,       model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_form,       "form",       0x1FFF, form_attributes,       model_block,                                                        parse_block_content,        check_form_attributes    },
  { tag_frame,      "frame",      0x490,  frame_attributes,      model_empty | model_frames,                                         parse_empty_element,        nullptr                  },
  { tag_frameset,   "frameset",   0x490,  frameset_attributes,   model_html | model_frames,                                          parse_frameset_content,     nullptr                  },
  { tag_h1,         "h1",         0x1FFF, h1_attributes,         model_block | model_heading,                                        parse_inline_content,       nullptr                  },
  { tag_h2,         "h2",         0x1FFF, h2_attributes,         model_block | model_heading,                                        parse_inline_content,       nullptr                  },
  { tag_h3,         "h3",         0x1FFF, h3_attributes,         model_block | model_heading,                                        parse_inline_content,       nullptr                  },
  { tag_h4,         "h4",         0x1FFF, h4_attributes,         model_block | model_heading,                                        parse_inline_content,       nullptr                  },
  { tag_h5,         "h5",         0x1FFF, h5_attributes,         model_block | model_heading,                                        parse_inline_content,       nullptr                  },
  { tag_h6,         "h6",         0x1FFF, h6_attributes,         model_block | model_heading,                                        parse_inline_content,       nullptr                  },
  { tag_head,       "head",       0x1FFF, head_attributes,       model_html | model_opt_end | model_omit_start,                      parse_head_content,         nullptr                  },
  { tag_hr,         "hr",         0xFFF,  hr_attributes,         model_empty | model_block,                                          parse_empty_element,        nullptr                  },
  { tag_html,       "html",       0x1FFF, html_attributes,       model_html | model_opt_end | model_omit_start,                      parse_html_element,         check_html_attributes    },
  { tag_i,          "i",          0xFFF,  i_attributes,          model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_iframe,     "iframe",     0x6D8,  iframe_attributes,     model_inline,                                                       parse_block_content,        nullptr                  },
  { tag_ilayer,     "ilayer",     0x4000, no_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_img,        "img",        0x1FFF, img_attributes,        model_empty | model_inline | model_img,                             parse_empty_element,        check_img_attributes     },
  { tag_input,      "input",      0x1FFF, input_attributes,      model_empty | model_inline | model_img,                             parse_empty_element,        nullptr                  },
  { tag_ins,        "ins",        0xFFC,  ins_attributes,        model_block | model_inline | model_mixed,                           parse_inline_content,       nullptr                  },
  { tag_isindex,    "isindex",    0x6DB,  isindex_attributes,    model_empty | model_block,                                          parse_empty_element,        nullptr                  },
  { tag_kbd,        "kbd",        0x1FFF, kbd_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_keygen,     "keygen",     0x4000, no_attributes,         model_empty | model_inline,                                         parse_empty_element,        nullptr                  },
  { tag_label,      "label",      0x1FFC, label_attributes,      model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_layer,      "layer",      0x4000, no_attributes,         model_block,                                                        parse_block_content,        nullptr                  },
  { tag_legend,     "legend",     0xFFC,  legend_attributes,     model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_li,         "li",         0x1FFF, li_attributes,         model_list | model_opt_end | model_no_indent,                       parse_block_content,        nullptr                  },
  { tag_link,       "link",       0x1FFF, link_attributes,       model_empty | model_head,                                           parse_empty_element,        check_link_attributes    },
  { tag_listing,    "listing",    0x3,    listing_attributes,    model_block,                                                        parse_preformatted_content, nullptr                  },
  { tag_map,        "map",        0xFFE,  map_attributes,        model_inline,                                                       parse_block_content,        nullptr                  },
  { tag_marquee,    "marquee",    0x8000, no_attributes,         model_inline | model_opt_end,                                       parse_inline_content,       nullptr                  },
  { tag_menu,       "menu",       0x6DB,  menu_attributes,       model_block,                                                        parse_list_items,           nullptr                  },
  { tag_meta,       "meta",       0x1FFF, meta_attributes,       model_empty | model_head,                                           parse_empty_element,        check_meta_attributes    },
  { tag_multicol,   "multicol",   0x4000, no_attributes,         model_block,                                                        parse_block_content,        nullptr                  },
  { tag_nobr,       "nobr",       0xE000, no_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_noembed,    "noembed",    0x4000, no_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_noframes,   "noframes",   0x6D8,  noframes_attributes,   model_block | model_frames,                                         parse_noframes_content,     nullptr                  },
  { tag_nolayer,    "nolayer",    0x4000, no_attributes,         model_block | model_inline | model_mixed,                           parse_block_content,        nullptr                  },
  { tag_nosave,     "nosave",     0x4000, no_attributes,         model_block,                                                        parse_block_content,        nullptr                  },
  { tag_noscript,   "noscript",   0xFFC,  noscript_attributes,   model_block | model_inline | model_mixed,                           parse_block_content,        nullptr                  },
  { tag_object,     "object",     0x1FFC, object_attributes,     model_head | model_inline | model_object | model_param | model_img, parse_block_content,        nullptr                  },
  { tag_ol,         "ol",         0x1FFF, ol_attributes,         model_block,                                                        parse_list_items,           nullptr                  },
  { tag_optgroup,   "optgroup",   0xFFC,  optgroup_attributes,   model_field | model_opt_end,                                        parse_option_group,         nullptr                  },
  { tag_option,     "option",     0x1FFF, option_attributes,     model_field | model_opt_end,                                        parse_text_content,         nullptr                  },
  { tag_p,          "p",          0x1FFF, p_attributes,          model_block | model_opt_end,                                        parse_inline_content,       nullptr                  },
  { tag_param,      "param",      0x1FFE, param_attributes,      model_empty | model_inline,                                         parse_empty_element,        nullptr                  },
  { tag_plaintext,  "plaintext",  0x3,    plaintext_attributes,  model_block,                                                        parse_preformatted_content, nullptr                  },
  { tag_pre,        "pre",        0x1FFF, pre_attributes,        model_block,                                                        parse_preformatted_content, nullptr                  },
  { tag_q,          "q",          0x1FFC, q_attributes,          model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_rb,         "rb",         0x800,  rb_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_rbc,        "rbc",        0x800,  rbc_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_rp,         "rp",         0x800,  rp_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_rt,         "rt",         0x800,  rt_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_rtc,        "rtc",        0x800,  rtc_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_ruby,       "ruby",       0x800,  ruby_attributes,       model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_s,          "s",          0x6D8,  s_attributes,          model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_samp,       "samp",       0x1FFF, samp_attributes,       model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_script,     "script",     0xFFE,  script_attributes,     model_head | model_block | model_inline | model_mixed,              parse_script_content,       check_script_attributes  },
  { tag_select,     "select",     0x1FFF, select_attributes,     model_inline | model_field,                                         parse_select_options,       nullptr                  },
  { tag_server,     "server",     0x4000, no_attributes,         model_head | model_block | model_inline | model_mixed,              parse_script_content,       nullptr                  },
  { tag_servlet,    "servlet",    0x2000, no_attributes,         model_inline | model_object | model_param | model_img,              parse_block_content,        nullptr                  },
  { tag_small,      "small",      0xFFE,  small_attributes,      model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_spacer,     "spacer",     0x4000, no_attributes,         model_empty | model_inline,                                         parse_empty_element,        nullptr                  },
  { tag_span,       "span",       0x1FFC, span_attributes,       model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_strike,     "strike",     0x6DA,  strike_attributes,     model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_strong,     "strong",     0x1FFF, strong_attributes,     model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_style,      "style",      0xFFE,  style_attributes,      model_head,                                                         parse_script_content,       check_style_attributes   },
  { tag_sub,        "sub",        0xFFE,  sub_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_sup,        "sup",        0xFFE,  sup_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_table,      "table",      0x1FFE, table_attributes,      model_block,                                                        parse_table_element,        check_table_attributes   },
  { tag_tbody,      "tbody",      0xFFC,  tbody_attributes,      model_table | model_rowgroup | model_opt_end,                       parse_table_row_group,      nullptr                  },
  { tag_td,         "td",         0x1FFE, td_attributes,         model_row | model_opt_end | model_no_indent,                        parse_block_content,        nullptr                  },
  { tag_textarea,   "textarea",   0x1FFF, textarea_attributes,   model_inline | model_field,                                         parse_text_content,         nullptr                  },
  { tag_tfoot,      "tfoot",      0xFFC,  tfoot_attributes,      model_table | model_rowgroup | model_opt_end,                       parse_table_row_group,      nullptr                  },
  { tag_th,         "th",         0x1FFE, th_attributes,         model_row | model_opt_end | model_no_indent,                        parse_block_content,        nullptr                  },
  { tag_thead,      "thead",      0xFFC,  thead_attributes,      model_table | model_rowgroup | model_opt_end,                       parse_table_row_group,      nullptr                  },
  { tag_title,      "title",      0x1FFF, title_attributes,      model_head,                                                         parse_title_content,        nullptr                  },
  { tag_tr,         "tr",         0x1FFE, tr_attributes,         model_table | model_opt_end,                                        parse_table_row,            nullptr                  },
  { tag_tt,         "tt",         0xFFF,  tt_attributes,         model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_u,          "u",          0x6DA,  u_attributes,          model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_ul,         "ul",         0x1FFF, ul_attributes,         model_block,                                                        parse_list_items,           nullptr                  },
  { tag_var,        "var",        0x1FFF, var_attributes,        model_inline,                                                       parse_inline_content,       nullptr                  },
  { tag_wbr,        "wbr",        0xE000, no_attributes,         model_empty | model_inline,                                         parse_empty_element,        nullptr                  },
  { tag_xmp,        "xmp",        0x3,    xmp_attributes,        model_block,                                                        parse_preformatted_content, nullptr                  },
  { tag_nextid,     "nextid",     0x1,    nextid_attributes,     model_empty | model_head,                                           parse_empty_element,        nullptr                  },
};

static_assert(std::size(tag_specs) == tag_count - 1, "tag_specs: one row per TagId");
static_assert(rows_follow_ids<TagSpec>(tag_specs), "tag_specs: a row is out of TagId order");

constexpr auto tag_name_index = make_name_index(tag_specs);
static_assert(names_are_unique(tag_specs), "tag_specs: a name occurs twice");

// A purely proprietary element has no attribute list; every other one has.
consteval bool lists_match_versions() {
  for (const TagSpec& tag : tag_specs)
    if (((tag.versions & version_all) != 0) != !tag.attributes.empty()) return false;
  return true;
}
static_assert(lists_match_versions(), "tag_specs: attribute list and versions disagree");

consteval bool lists_name_each_attribute_once() {
  for (const TagSpec& tag : tag_specs)
    for (std::size_t i = 0; i < tag.attributes.size(); ++i) {
      if (tag.attributes[i].id == attribute_unknown) return false;
      for (std::size_t j = i + 1; j < tag.attributes.size(); ++j)
        if (tag.attributes[i].id == tag.attributes[j].id) return false;
    }
  return true;
}
static_assert(lists_name_each_attribute_once(), "allowed attributes: an attribute is listed twice");

constexpr TagSpec xml_tag_spec{tag_unknown, {}, version_xml, {}, model_block, nullptr, nullptr};

}  // namespace

std::span<const TagSpec> builtin_tags() { return tag_specs; }

const TagSpec& xml_element_tag() { return xml_tag_spec; }

const TagSpec* tag_by_id(int id) {
  if (id <= tag_unknown || id >= tag_count) return nullptr;
  return &tag_specs[id - 1];
}

const TagSpec* find_tag(Document& doc, std::string_view name) {
  if (name.empty()) return nullptr;
  if (const TagSpec* tag = find_by_name(std::span<const TagSpec>(tag_specs), tag_name_index, name)) return tag;
  return find_declared_tag(doc, name);
}

const TagSpec* find_tag_of(Document& doc, const Name& name) {
  NameLookups* lookups = name.lookups();
  if (!lookups) return nullptr;
  if (!lookups->tag_looked_up) {
    lookups->tag = find_by_name(std::span<const TagSpec>(tag_specs), tag_name_index, name.view());
    lookups->tag_looked_up = true;
  }
  if (lookups->tag) return lookups->tag;
  return find_declared_tag(doc, name.view());
}

bool bind_tag(Document& doc, Node& node) {
  if (option_get_bool(doc, option_input_xml)) {
    node.tag = &xml_tag_spec;
    return true;
  }
  if (node.element.empty()) return false;
  node.tag = find_tag_of(doc, node.element);
  return node.tag != nullptr;
}

ContentParser tag_parser(Document& doc, const Node& node) {
  const TagSpec* tag = find_tag_of(doc, node.element);
  return tag ? tag->parser : nullptr;
}

}  // namespace ordane
