// The attribute table, the named colours and the lookups over them.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"
#include "vocabulary/name_index.h"

namespace ordane {

namespace {

// clang-format off
constexpr AttributeSpec attribute_specs[] = {
//  id                           name                 versions check
  { attribute_abbr,              "abbr",              0x7FC,   value_check_none            },
  { attribute_accept,            "accept",            0x1FFF,  value_check_none            },
  { attribute_accept_charset,    "accept-charset",    0x7FC,   value_check_none            },
  { attribute_accesskey,         "accesskey",         0x7FC,   value_check_none            },
  { attribute_action,            "action",            0x1FFF,  value_check_action_uri      },
  { attribute_add_date,          "add_date",          0x4000,  value_check_none            },
  { attribute_align,             "align",             0x1FFF,  value_check_align           },
  { attribute_alink,             "alink",             0x6DB,   value_check_color           },
  { attribute_alt,               "alt",               0x1FFF,  value_check_none            },
  { attribute_archive,           "archive",           0x7FC,   value_check_none            },
  { attribute_axis,              "axis",              0x7FC,   value_check_none            },
  { attribute_background,        "background",        0x6DB,   value_check_uri             },
  { attribute_bgcolor,           "bgcolor",           0x6DB,   value_check_color           },
  { attribute_bgproperties,      "bgproperties",      0xE000,  value_check_none            },
  { attribute_border,            "border",            0x1FFF,  value_check_bool            },
  { attribute_bordercolor,       "bordercolor",       0x8000,  value_check_color           },
  { attribute_bottommargin,      "bottommargin",      0x8000,  value_check_number          },
  { attribute_cellpadding,       "cellpadding",       0x7FE,   value_check_length          },
  { attribute_cellspacing,       "cellspacing",       0x7FE,   value_check_length          },
  { attribute_char,              "char",              0x7FC,   value_check_none            },
  { attribute_charoff,           "charoff",           0x7FC,   value_check_length          },
  { attribute_charset,           "charset",           0x7FC,   value_check_none            },
  { attribute_checked,           "checked",           0x1FFF,  value_check_bool            },
  { attribute_cite,              "cite",              0x7FC,   value_check_uri             },
  { attribute_class,             "class",             0x7FC,   value_check_none            },
  { attribute_classid,           "classid",           0x7FC,   value_check_uri             },
  { attribute_clear,             "clear",             0x6DB,   value_check_clear           },
  { attribute_code,              "code",              0x6DB,   value_check_none            },
  { attribute_codebase,          "codebase",          0x7FC,   value_check_uri             },
  { attribute_codetype,          "codetype",          0x7FC,   value_check_none            },
  { attribute_color,             "color",             0x6DB,   value_check_color           },
  { attribute_cols,              "cols",              0x6D8,   value_check_none            },
  { attribute_colspan,           "colspan",           0x7FE,   value_check_number          },
  { attribute_compact,           "compact",           0x1FFF,  value_check_bool            },
  { attribute_content,           "content",           0x1FFF,  value_check_none            },
  { attribute_coords,            "coords",            0x7FE,   value_check_none            },
  { attribute_data,              "data",              0x7FC,   value_check_uri             },
  { attribute_datafld,           "datafld",           0x8000,  value_check_none            },
  { attribute_dataformatas,      "dataformatas",      0x8000,  value_check_none            },
  { attribute_datapagesize,      "datapagesize",      0x8000,  value_check_number          },
  { attribute_datasrc,           "datasrc",           0x8000,  value_check_uri             },
  { attribute_datetime,          "datetime",          0x7FC,   value_check_none            },
  { attribute_declare,           "declare",           0x7FC,   value_check_bool            },
  { attribute_defer,             "defer",             0x7FC,   value_check_bool            },
  { attribute_dir,               "dir",               0x7FC,   value_check_dir             },
  { attribute_disabled,          "disabled",          0x7FC,   value_check_bool            },
  { attribute_encoding,          "encoding",          0x10000, value_check_none            },
  { attribute_enctype,           "enctype",           0x1FFF,  value_check_none            },
  { attribute_face,              "face",              0x6DB,   value_check_none            },
  { attribute_for,               "for",               0x7FC,   value_check_none            },
  { attribute_frame,             "frame",             0x7FC,   value_check_none            },
  { attribute_frameborder,       "frameborder",       0x490,   value_check_none            },
  { attribute_framespacing,      "framespacing",      0xE000,  value_check_number          },
  { attribute_gridx,             "gridx",             0xE000,  value_check_number          },
  { attribute_gridy,             "gridy",             0xE000,  value_check_number          },
  { attribute_headers,           "headers",           0x7FC,   value_check_none            },
  { attribute_height,            "height",            0x1FFF,  value_check_length          },
  { attribute_href,              "href",              0x1FFF,  value_check_uri             },
  { attribute_hreflang,          "hreflang",          0x7FC,   value_check_lang            },
  { attribute_hspace,            "hspace",            0x1FFF,  value_check_number          },
  { attribute_http_equiv,        "http-equiv",        0x1FFF,  value_check_none            },
  { attribute_id,                "id",                0x7FC,   value_check_id              },
  { attribute_ismap,             "ismap",             0x1FFF,  value_check_bool            },
  { attribute_label,             "label",             0x7FC,   value_check_none            },
  { attribute_lang,              "lang",              0x7FC,   value_check_lang            },
  { attribute_language,          "language",          0x6DB,   value_check_none            },
  { attribute_last_modified,     "last_modified",     0x4000,  value_check_none            },
  { attribute_last_visit,        "last_visit",        0x4000,  value_check_none            },
  { attribute_leftmargin,        "leftmargin",        0x8000,  value_check_number          },
  { attribute_link,              "link",              0x6DB,   value_check_color           },
  { attribute_longdesc,          "longdesc",          0x7FC,   value_check_uri             },
  { attribute_lowsrc,            "lowsrc",            0xE000,  value_check_uri             },
  { attribute_marginheight,      "marginheight",      0x6D8,   value_check_number          },
  { attribute_marginwidth,       "marginwidth",       0x6D8,   value_check_number          },
  { attribute_maxlength,         "maxlength",         0x1FFF,  value_check_number          },
  { attribute_media,             "media",             0x7FC,   value_check_none            },
  { attribute_method,            "method",            0x1FFF,  value_check_method          },
  { attribute_multiple,          "multiple",          0x1FFF,  value_check_bool            },
  { attribute_name,              "name",              0x1FFF,  value_check_name            },
  { attribute_nohref,            "nohref",            0x7FE,   value_check_bool            },
  { attribute_noresize,          "noresize",          0x490,   value_check_bool            },
  { attribute_noshade,           "noshade",           0x6DB,   value_check_bool            },
  { attribute_nowrap,            "nowrap",            0x6DB,   value_check_bool            },
  { attribute_object,            "object",            0x248,   value_check_none            },
  { attribute_onafterupdate,     "onafterupdate",     0x8000,  value_check_script          },
  { attribute_onbeforeunload,    "onbeforeunload",    0x8000,  value_check_script          },
  { attribute_onbeforeupdate,    "onbeforeupdate",    0x8000,  value_check_script          },
  { attribute_onblur,            "onblur",            0xFFC,   value_check_script          },
  { attribute_onchange,          "onchange",          0xFFC,   value_check_script          },
  { attribute_onclick,           "onclick",           0xFFC,   value_check_script          },
  { attribute_ondataavailable,   "ondataavailable",   0x8000,  value_check_script          },
  { attribute_ondatasetchanged,  "ondatasetchanged",  0x8000,  value_check_script          },
  { attribute_ondatasetcomplete, "ondatasetcomplete", 0x8000,  value_check_script          },
  { attribute_ondblclick,        "ondblclick",        0xFFC,   value_check_script          },
  { attribute_onerrorupdate,     "onerrorupdate",     0x8000,  value_check_script          },
  { attribute_onfocus,           "onfocus",           0xFFC,   value_check_script          },
  { attribute_onkeydown,         "onkeydown",         0xFFC,   value_check_script          },
  { attribute_onkeypress,        "onkeypress",        0xFFC,   value_check_script          },
  { attribute_onkeyup,           "onkeyup",           0xFFC,   value_check_script          },
  { attribute_onload,            "onload",            0xFFC,   value_check_script          },
  { attribute_onmousedown,       "onmousedown",       0xFFC,   value_check_script          },
  { attribute_onmousemove,       "onmousemove",       0xFFC,   value_check_script          },
  { attribute_onmouseout,        "onmouseout",        0xFFC,   value_check_script          },
  { attribute_onmouseover,       "onmouseover",       0xFFC,   value_check_script          },
  { attribute_onmouseup,         "onmouseup",         0xFFC,   value_check_script          },
  { attribute_onreset,           "onreset",           0xFFC,   value_check_script          },
  { attribute_onrowenter,        "onrowenter",        0x8000,  value_check_script          },
  { attribute_onrowexit,         "onrowexit",         0x8000,  value_check_script          },
  { attribute_onselect,          "onselect",          0xFFC,   value_check_script          },
  { attribute_onsubmit,          "onsubmit",          0xFFC,   value_check_script          },
  { attribute_onunload,          "onunload",          0xFFC,   value_check_script          },
  { attribute_profile,           "profile",           0x7FC,   value_check_uri             },
  { attribute_prompt,            "prompt",            0x6DB,   value_check_none            },
  { attribute_rbspan,            "rbspan",            0x800,   value_check_number          },
  { attribute_readonly,          "readonly",          0x7FC,   value_check_bool            },
  { attribute_rel,               "rel",               0x1FFF,  value_check_none            },
  { attribute_rev,               "rev",               0x1FFF,  value_check_none            },
  { attribute_rightmargin,       "rightmargin",       0x8000,  value_check_number          },
  { attribute_rows,              "rows",              0x1FFF,  value_check_number          },
  { attribute_rowspan,           "rowspan",           0x1FFF,  value_check_number          },
  { attribute_rules,             "rules",             0x7FC,   value_check_none            },
  { attribute_scheme,            "scheme",            0x7FC,   value_check_none            },
  { attribute_scope,             "scope",             0x7FC,   value_check_scope           },
  { attribute_scrolling,         "scrolling",         0x6D8,   value_check_scrolling       },
  { attribute_selected,          "selected",          0x1FFF,  value_check_bool            },
  { attribute_shape,             "shape",             0x7FE,   value_check_shape           },
  { attribute_showgrid,          "showgrid",          0xE000,  value_check_bool            },
  { attribute_showgridx,         "showgridx",         0xE000,  value_check_bool            },
  { attribute_showgridy,         "showgridy",         0xE000,  value_check_bool            },
  { attribute_size,              "size",              0x6DB,   value_check_number          },
  { attribute_span,              "span",              0x7FC,   value_check_number          },
  { attribute_src,               "src",               0x1FFF,  value_check_uri             },
  { attribute_standby,           "standby",           0x7FC,   value_check_none            },
  { attribute_start,             "start",             0x1FFF,  value_check_number          },
  { attribute_style,             "style",             0x7FC,   value_check_none            },
  { attribute_summary,           "summary",           0x7FC,   value_check_none            },
  { attribute_tabindex,          "tabindex",          0x7FC,   value_check_number          },
  { attribute_target,            "target",            0x7FC,   value_check_target          },
  { attribute_text,              "text",              0x6DB,   value_check_color           },
  { attribute_title,             "title",             0x7FC,   value_check_none            },
  { attribute_topmargin,         "topmargin",         0x8000,  value_check_number          },
  { attribute_type,              "type",              0x7FE,   value_check_type            },
  { attribute_usemap,            "usemap",            0x1FFF,  value_check_uri             },
  { attribute_valign,            "valign",            0x7FE,   value_check_valign          },
  { attribute_value,             "value",             0x1FFF,  value_check_none            },
  { attribute_valuetype,         "valuetype",         0x7FC,   value_check_param_valuetype },
  { attribute_version,           "version",           0x11FFF, value_check_none            },
  { attribute_vlink,             "vlink",             0x6DB,   value_check_color           },
  { attribute_vspace,            "vspace",            0x6DB,   value_check_number          },
  { attribute_width,             "width",             0x1FFF,  value_check_length          },
  { attribute_wrap,              "wrap",              0x4000,  value_check_none            },
  { attribute_xml_lang,          "xml:lang",          0x10000, value_check_lang            },
  { attribute_xml_space,         "xml:space",         0x10000, value_check_none            },
  { attribute_xmlns,             "xmlns",             0x1FFF,  value_check_none            },
  { attribute_event,             "event",             0x7FC,   value_check_none            },
  { attribute_methods,           "methods",           0x1,     value_check_none            },
  { attribute_n,                 "n",                 0x1,     value_check_none            },
  { attribute_sdaform,           "sdaform",           0x1,     value_check_none            },
  { attribute_sdapref,           "sdapref",           0x1,     value_check_none            },
  { attribute_sdasuff,           "sdasuff",           0x1,     value_check_none            },
  { attribute_urn,               "urn",               0x1,     value_check_none            },
};
// clang-format on

static_assert(std::size(attribute_specs) == attribute_count - 1, "attribute_specs: one row per AttributeId");
static_assert(rows_follow_ids<AttributeSpec>(attribute_specs), "attribute_specs: a row is out of AttributeId order");

constexpr auto attribute_name_index = make_name_index(attribute_specs);
static_assert(names_are_unique(attribute_specs), "attribute_specs: a name occurs twice");

struct NamedColor {
  std::string_view name;
  std::string_view hex;
};

// clang-format off
constexpr NamedColor named_colors[] = {
  { "black",   "#000000" },
  { "green",   "#008000" },
  { "silver",  "#C0C0C0" },
  { "lime",    "#00FF00" },
  { "gray",    "#808080" },
  { "olive",   "#808000" },
  { "white",   "#FFFFFF" },
  { "yellow",  "#FFFF00" },
  { "maroon",  "#800000" },
  { "navy",    "#000080" },
  { "red",     "#FF0000" },
  { "blue",    "#0000FF" },
  { "purple",  "#800080" },
  { "teal",    "#008080" },
  { "fuchsia", "#FF00FF" },
  { "aqua",    "#00FFFF" },
};
// clang-format on

const AttributeSpec* spec_named(std::string_view name) {
  return find_by_name(std::span<const AttributeSpec>(attribute_specs), attribute_name_index, name);
}

}  // namespace

std::span<const AttributeSpec> attribute_table() { return attribute_specs; }

const AttributeSpec* find_attribute_spec(std::string_view name) {
  if (name.empty()) return nullptr;
  return spec_named(name);
}

const AttributeSpec* find_attribute_spec_of(const Name& name) {
  NameLookups* lookups = name.lookups();
  if (!lookups) return nullptr;
  if (!lookups->attribute_looked_up) {
    lookups->attribute = spec_named(name.view());
    lookups->attribute_looked_up = true;
  }
  return lookups->attribute;
}

const AttributeSpec* attribute_by_id(int id) {
  if (id <= attribute_unknown || id >= attribute_count) return nullptr;
  return &attribute_specs[id - 1];
}

bool is_uri_attribute(std::string_view name) {
  const AttributeSpec* spec = find_attribute_spec(name);
  return spec && spec->check == value_check_uri;
}

bool is_event_handler_attribute(std::string_view name) {
  const AttributeSpec* spec = find_attribute_spec(name);
  return spec && spec->check == value_check_script;
}

bool is_event_attribute_row(const AttributeSpec& spec) {
  return spec.id >= attribute_onafterupdate && spec.id <= attribute_onunload;
}

std::optional<std::string_view> color_hex_for_name(std::string_view name) {
  for (const NamedColor& color : named_colors)
    if (equals_nocase(color.name, name)) return color.hex;
  return std::nullopt;
}

std::optional<std::string_view> color_name_for_hex(std::string_view hex) {
  for (const NamedColor& color : named_colors)
    if (equals_nocase(color.hex, hex)) return color.name;
  return std::nullopt;
}

}  // namespace ordane
