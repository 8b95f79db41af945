// The attribute table, the named colours and the lookups over them.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"
#include "vocabulary/name_index.h"

namespace ordane {

namespace {

// clang-format off
constexpr AttributeSpec attribute_specs[] = {
//  id                           name                 versions                    check
  { attribute_abbr,              "abbr",              versions_html4_to_xhtml10,  value_check_none            },
  { attribute_accept,            "accept",            versions_all,               value_check_none            },
  { attribute_accept_charset,    "accept-charset",    versions_html4_to_xhtml10,  value_check_none            },
  { attribute_accesskey,         "accesskey",         versions_html4_to_xhtml10,  value_check_none            },
  { attribute_action,            "action",            versions_all,               value_check_action_uri      },
  { attribute_add_date,          "add_date",          version_proprietary_second, value_check_none            },
  { attribute_align,             "align",             versions_all,               value_check_align           },
  { attribute_alink,             "alink",             versions_html20_loose,      value_check_color           },
  { attribute_alt,               "alt",               versions_all,               value_check_none            },
  { attribute_archive,           "archive",           versions_html4_to_xhtml10,  value_check_none            },
  { attribute_axis,              "axis",              versions_html4_to_xhtml10,  value_check_none            },
  { attribute_background,        "background",        versions_html20_loose,      value_check_uri             },
  { attribute_bgcolor,           "bgcolor",           versions_html20_loose,      value_check_color           },
  { attribute_bgproperties,      "bgproperties",      version_proprietary,        value_check_none            },
  { attribute_border,            "border",            versions_all,               value_check_bool            },
  { attribute_bordercolor,       "bordercolor",       version_proprietary_third,  value_check_color           },
  { attribute_bottommargin,      "bottommargin",      version_proprietary_third,  value_check_number          },
  { attribute_cellpadding,       "cellpadding",       versions_html32_to_xhtml10, value_check_length          },
  { attribute_cellspacing,       "cellspacing",       versions_html32_to_xhtml10, value_check_length          },
  { attribute_char,              "char",              versions_html4_to_xhtml10,  value_check_none            },
  { attribute_charoff,           "charoff",           versions_html4_to_xhtml10,  value_check_length          },
  { attribute_charset,           "charset",           versions_html4_to_xhtml10,  value_check_none            },
  { attribute_checked,           "checked",           versions_all,               value_check_bool            },
  { attribute_cite,              "cite",              versions_html4_to_xhtml10,  value_check_uri             },
  { attribute_class,             "class",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_classid,           "classid",           versions_html4_to_xhtml10,  value_check_uri             },
  { attribute_clear,             "clear",             versions_html20_loose,      value_check_clear           },
  { attribute_code,              "code",              versions_html20_loose,      value_check_none            },
  { attribute_codebase,          "codebase",          versions_html4_to_xhtml10,  value_check_uri             },
  { attribute_codetype,          "codetype",          versions_html4_to_xhtml10,  value_check_none            },
  { attribute_color,             "color",             versions_html20_loose,      value_check_color           },
  { attribute_cols,              "cols",              versions_loose,             value_check_none            },
  { attribute_colspan,           "colspan",           versions_html32_to_xhtml10, value_check_number          },
  { attribute_compact,           "compact",           versions_all,               value_check_bool            },
  { attribute_content,           "content",           versions_all,               value_check_none            },
  { attribute_coords,            "coords",            versions_html32_to_xhtml10, value_check_none            },
  { attribute_data,              "data",              versions_html4_to_xhtml10,  value_check_uri             },
  { attribute_datafld,           "datafld",           version_proprietary_third,  value_check_none            },
  { attribute_dataformatas,      "dataformatas",      version_proprietary_third,  value_check_none            },
  { attribute_datapagesize,      "datapagesize",      version_proprietary_third,  value_check_number          },
  { attribute_datasrc,           "datasrc",           version_proprietary_third,  value_check_uri             },
  { attribute_datetime,          "datetime",          versions_html4_to_xhtml10,  value_check_none            },
  { attribute_declare,           "declare",           versions_html4_to_xhtml10,  value_check_bool            },
  { attribute_defer,             "defer",             versions_html4_to_xhtml10,  value_check_bool            },
  { attribute_dir,               "dir",               versions_html4_to_xhtml10,  value_check_dir             },
  { attribute_disabled,          "disabled",          versions_html4_to_xhtml10,  value_check_bool            },
  { attribute_encoding,          "encoding",          version_xml,                value_check_none            },
  { attribute_enctype,           "enctype",           versions_all,               value_check_none            },
  { attribute_face,              "face",              versions_html20_loose,      value_check_none            },
  { attribute_for,               "for",               versions_html4_to_xhtml10,  value_check_none            },
  { attribute_frame,             "frame",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_frameborder,       "frameborder",       versions_frameset,          value_check_none            },
  { attribute_framespacing,      "framespacing",      version_proprietary,        value_check_number          },
  { attribute_gridx,             "gridx",             version_proprietary,        value_check_number          },
  { attribute_gridy,             "gridy",             version_proprietary,        value_check_number          },
  { attribute_headers,           "headers",           versions_html4_to_xhtml10,  value_check_none            },
  { attribute_height,            "height",            versions_all,               value_check_length          },
  { attribute_href,              "href",              versions_all,               value_check_uri             },
  { attribute_hreflang,          "hreflang",          versions_html4_to_xhtml10,  value_check_lang            },
  { attribute_hspace,            "hspace",            versions_all,               value_check_number          },
  { attribute_http_equiv,        "http-equiv",        versions_all,               value_check_none            },
  { attribute_id,                "id",                versions_html4_to_xhtml10,  value_check_id              },
  { attribute_ismap,             "ismap",             versions_all,               value_check_bool            },
  { attribute_label,             "label",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_lang,              "lang",              versions_html4_to_xhtml10,  value_check_lang            },
  { attribute_language,          "language",          versions_html20_loose,      value_check_none            },
  { attribute_last_modified,     "last_modified",     version_proprietary_second, value_check_none            },
  { attribute_last_visit,        "last_visit",        version_proprietary_second, value_check_none            },
  { attribute_leftmargin,        "leftmargin",        version_proprietary_third,  value_check_number          },
  { attribute_link,              "link",              versions_html20_loose,      value_check_color           },
  { attribute_longdesc,          "longdesc",          versions_html4_to_xhtml10,  value_check_uri             },
  { attribute_lowsrc,            "lowsrc",            version_proprietary,        value_check_uri             },
  { attribute_marginheight,      "marginheight",      versions_loose,             value_check_number          },
  { attribute_marginwidth,       "marginwidth",       versions_loose,             value_check_number          },
  { attribute_maxlength,         "maxlength",         versions_all,               value_check_number          },
  { attribute_media,             "media",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_method,            "method",            versions_all,               value_check_method          },
  { attribute_multiple,          "multiple",          versions_all,               value_check_bool            },
  { attribute_name,              "name",              versions_all,               value_check_name            },
  { attribute_nohref,            "nohref",            versions_html32_to_xhtml10, value_check_bool            },
  { attribute_noresize,          "noresize",          versions_frameset,          value_check_bool            },
  { attribute_noshade,           "noshade",           versions_html20_loose,      value_check_bool            },
  { attribute_nowrap,            "nowrap",            versions_html20_loose,      value_check_bool            },
  { attribute_object,            "object",            versions_transitional,      value_check_none            },
  { attribute_onafterupdate,     "onafterupdate",     version_proprietary_third,  value_check_script          },
  { attribute_onbeforeunload,    "onbeforeunload",    version_proprietary_third,  value_check_script          },
  { attribute_onbeforeupdate,    "onbeforeupdate",    version_proprietary_third,  value_check_script          },
  { attribute_onblur,            "onblur",            versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onchange,          "onchange",          versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onclick,           "onclick",           versions_html4_to_xhtml11,  value_check_script          },
  { attribute_ondataavailable,   "ondataavailable",   version_proprietary_third,  value_check_script          },
  { attribute_ondatasetchanged,  "ondatasetchanged",  version_proprietary_third,  value_check_script          },
  { attribute_ondatasetcomplete, "ondatasetcomplete", version_proprietary_third,  value_check_script          },
  { attribute_ondblclick,        "ondblclick",        versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onerrorupdate,     "onerrorupdate",     version_proprietary_third,  value_check_script          },
  { attribute_onfocus,           "onfocus",           versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onkeydown,         "onkeydown",         versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onkeypress,        "onkeypress",        versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onkeyup,           "onkeyup",           versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onload,            "onload",            versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onmousedown,       "onmousedown",       versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onmousemove,       "onmousemove",       versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onmouseout,        "onmouseout",        versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onmouseover,       "onmouseover",       versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onmouseup,         "onmouseup",         versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onreset,           "onreset",           versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onrowenter,        "onrowenter",        version_proprietary_third,  value_check_script          },
  { attribute_onrowexit,         "onrowexit",         version_proprietary_third,  value_check_script          },
  { attribute_onselect,          "onselect",          versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onsubmit,          "onsubmit",          versions_html4_to_xhtml11,  value_check_script          },
  { attribute_onunload,          "onunload",          versions_html4_to_xhtml11,  value_check_script          },
  { attribute_profile,           "profile",           versions_html4_to_xhtml10,  value_check_uri             },
  { attribute_prompt,            "prompt",            versions_html20_loose,      value_check_none            },
  { attribute_rbspan,            "rbspan",            version_xhtml11,            value_check_number          },
  { attribute_readonly,          "readonly",          versions_html4_to_xhtml10,  value_check_bool            },
  { attribute_rel,               "rel",               versions_all,               value_check_none            },
  { attribute_rev,               "rev",               versions_all,               value_check_none            },
  { attribute_rightmargin,       "rightmargin",       version_proprietary_third,  value_check_number          },
  { attribute_rows,              "rows",              versions_all,               value_check_number          },
  { attribute_rowspan,           "rowspan",           versions_all,               value_check_number          },
  { attribute_rules,             "rules",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_scheme,            "scheme",            versions_html4_to_xhtml10,  value_check_none            },
  { attribute_scope,             "scope",             versions_html4_to_xhtml10,  value_check_scope           },
  { attribute_scrolling,         "scrolling",         versions_loose,             value_check_scrolling       },
  { attribute_selected,          "selected",          versions_all,               value_check_bool            },
  { attribute_shape,             "shape",             versions_html32_to_xhtml10, value_check_shape           },
  { attribute_showgrid,          "showgrid",          version_proprietary,        value_check_bool            },
  { attribute_showgridx,         "showgridx",         version_proprietary,        value_check_bool            },
  { attribute_showgridy,         "showgridy",         version_proprietary,        value_check_bool            },
  { attribute_size,              "size",              versions_html20_loose,      value_check_number          },
  { attribute_span,              "span",              versions_html4_to_xhtml10,  value_check_number          },
  { attribute_src,               "src",               versions_all,               value_check_uri             },
  { attribute_standby,           "standby",           versions_html4_to_xhtml10,  value_check_none            },
  { attribute_start,             "start",             versions_all,               value_check_number          },
  { attribute_style,             "style",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_summary,           "summary",           versions_html4_to_xhtml10,  value_check_none            },
  { attribute_tabindex,          "tabindex",          versions_html4_to_xhtml10,  value_check_number          },
  { attribute_target,            "target",            versions_html4_to_xhtml10,  value_check_target          },
  { attribute_text,              "text",              versions_html20_loose,      value_check_color           },
  { attribute_title,             "title",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_topmargin,         "topmargin",         version_proprietary_third,  value_check_number          },
  { attribute_type,              "type",              versions_html32_to_xhtml10, value_check_type            },
  { attribute_usemap,            "usemap",            versions_all,               value_check_uri             },
  { attribute_valign,            "valign",            versions_html32_to_xhtml10, value_check_valign          },
  { attribute_value,             "value",             versions_all,               value_check_none            },
  { attribute_valuetype,         "valuetype",         versions_html4_to_xhtml10,  value_check_param_valuetype },
  { attribute_version,           "version",           versions_all_and_xml,       value_check_none            },
  { attribute_vlink,             "vlink",             versions_html20_loose,      value_check_color           },
  { attribute_vspace,            "vspace",            versions_html20_loose,      value_check_number          },
  { attribute_width,             "width",             versions_all,               value_check_length          },
  { attribute_wrap,              "wrap",              version_proprietary_second, value_check_none            },
  { attribute_xml_lang,          "xml:lang",          version_xml,                value_check_lang            },
  { attribute_xml_space,         "xml:space",         version_xml,                value_check_none            },
  { attribute_xmlns,             "xmlns",             versions_all,               value_check_none            },
  { attribute_event,             "event",             versions_html4_to_xhtml10,  value_check_none            },
  { attribute_methods,           "methods",           version_html20,             value_check_none            },
  { attribute_n,                 "n",                 version_html20,             value_check_none            },
  { attribute_sdaform,           "sdaform",           version_html20,             value_check_none            },
  { attribute_sdapref,           "sdapref",           version_html20,             value_check_none            },
  { attribute_sdasuff,           "sdasuff",           version_html20,             value_check_none            },
  { attribute_urn,               "urn",               version_html20,             value_check_none            },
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
