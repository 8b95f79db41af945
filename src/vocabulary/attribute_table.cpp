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

static_assert(rows_follow_ids<AttributeSpec>(attribute_specs), "attribute_specs: a row is out of AttributeId order");

// Built at compile time from the classic table, so name lookups need no start-up step. The index
// belongs to this one table: spec_named passes the two together, and pairing it with
// html5_attribute_specs would answer for the wrong rows. A row added to the table enters the index
// with the next build, and nothing has to be registered by hand.
constexpr auto attribute_name_index = make_name_index(attribute_specs);
// A lookup by name returns a single row, so if two rows shared a name, one of them could not be
// reached through it, although its id would still work in attribute_by_id. The build stops here
// instead of letting that happen.
static_assert(names_are_unique(attribute_specs), "attribute_specs: a name occurs twice");

// The attributes HTML5 adds; only a document read with its vocabulary finds
// them. Their ids follow the classic ones.
// clang-format off
constexpr AttributeSpec html5_attribute_specs[] = {
//  id                                           name                                 versions       check
  // Global attributes.
  { attribute_autocapitalize,                    "autocapitalize",                    version_html5, value_check_keyword   },
  { attribute_autocorrect,                       "autocorrect",                       version_html5, value_check_keyword   },
  { attribute_autofocus,                         "autofocus",                         version_html5, value_check_boolean   },
  { attribute_contenteditable,                   "contenteditable",                   version_html5, value_check_keyword   },
  { attribute_draggable,                         "draggable",                         version_html5, value_check_keyword   },
  { attribute_enterkeyhint,                      "enterkeyhint",                      version_html5, value_check_keyword   },
  { attribute_exportparts,                       "exportparts",                       version_html5, value_check_none      },
  { attribute_headingoffset,                     "headingoffset",                     version_html5, value_check_keyword   },
  { attribute_headingreset,                      "headingreset",                      version_html5, value_check_boolean   },
  { attribute_hidden,                            "hidden",                            version_html5, value_check_keyword   },
  { attribute_inert,                             "inert",                             version_html5, value_check_boolean   },
  { attribute_inputmode,                         "inputmode",                         version_html5, value_check_keyword   },
  { attribute_is,                                "is",                                version_html5, value_check_none      },
  { attribute_itemid,                            "itemid",                            version_html5, value_check_uri       },
  { attribute_itemprop,                          "itemprop",                          version_html5, value_check_none      },
  { attribute_itemref,                           "itemref",                           version_html5, value_check_none      },
  { attribute_itemscope,                         "itemscope",                         version_html5, value_check_boolean   },
  { attribute_itemtype,                          "itemtype",                          version_html5, value_check_urls      },
  { attribute_nonce,                             "nonce",                             version_html5, value_check_none      },
  { attribute_part,                              "part",                              version_html5, value_check_none      },
  { attribute_popover,                           "popover",                           version_html5, value_check_keyword   },
  { attribute_role,                              "role",                              version_html5, value_check_none      },
  { attribute_slot,                              "slot",                              version_html5, value_check_none      },
  { attribute_spellcheck,                        "spellcheck",                        version_html5, value_check_keyword   },
  { attribute_translate,                         "translate",                         version_html5, value_check_keyword   },
  { attribute_writingsuggestions,                "writingsuggestions",                version_html5, value_check_keyword   },
  // Event handlers of every element.
  { attribute_onabort,                           "onabort",                           version_html5, value_check_script    },
  { attribute_onauxclick,                        "onauxclick",                        version_html5, value_check_script    },
  { attribute_onbeforeinput,                     "onbeforeinput",                     version_html5, value_check_script    },
  { attribute_onbeforematch,                     "onbeforematch",                     version_html5, value_check_script    },
  { attribute_onbeforetoggle,                    "onbeforetoggle",                    version_html5, value_check_script    },
  { attribute_oncancel,                          "oncancel",                          version_html5, value_check_script    },
  { attribute_oncanplay,                         "oncanplay",                         version_html5, value_check_script    },
  { attribute_oncanplaythrough,                  "oncanplaythrough",                  version_html5, value_check_script    },
  { attribute_onclose,                           "onclose",                           version_html5, value_check_script    },
  { attribute_oncommand,                         "oncommand",                         version_html5, value_check_script    },
  { attribute_oncontextlost,                     "oncontextlost",                     version_html5, value_check_script    },
  { attribute_oncontextmenu,                     "oncontextmenu",                     version_html5, value_check_script    },
  { attribute_oncontextrestored,                 "oncontextrestored",                 version_html5, value_check_script    },
  { attribute_oncopy,                            "oncopy",                            version_html5, value_check_script    },
  { attribute_oncuechange,                       "oncuechange",                       version_html5, value_check_script    },
  { attribute_oncut,                             "oncut",                             version_html5, value_check_script    },
  { attribute_ondrag,                            "ondrag",                            version_html5, value_check_script    },
  { attribute_ondragend,                         "ondragend",                         version_html5, value_check_script    },
  { attribute_ondragenter,                       "ondragenter",                       version_html5, value_check_script    },
  { attribute_ondragleave,                       "ondragleave",                       version_html5, value_check_script    },
  { attribute_ondragover,                        "ondragover",                        version_html5, value_check_script    },
  { attribute_ondragstart,                       "ondragstart",                       version_html5, value_check_script    },
  { attribute_ondrop,                            "ondrop",                            version_html5, value_check_script    },
  { attribute_ondurationchange,                  "ondurationchange",                  version_html5, value_check_script    },
  { attribute_onemptied,                         "onemptied",                         version_html5, value_check_script    },
  { attribute_onended,                           "onended",                           version_html5, value_check_script    },
  { attribute_onerror,                           "onerror",                           version_html5, value_check_script    },
  { attribute_onformdata,                        "onformdata",                        version_html5, value_check_script    },
  { attribute_oninput,                           "oninput",                           version_html5, value_check_script    },
  { attribute_oninvalid,                         "oninvalid",                         version_html5, value_check_script    },
  { attribute_onloadeddata,                      "onloadeddata",                      version_html5, value_check_script    },
  { attribute_onloadedmetadata,                  "onloadedmetadata",                  version_html5, value_check_script    },
  { attribute_onloadstart,                       "onloadstart",                       version_html5, value_check_script    },
  { attribute_onmouseenter,                      "onmouseenter",                      version_html5, value_check_script    },
  { attribute_onmouseleave,                      "onmouseleave",                      version_html5, value_check_script    },
  { attribute_onpaste,                           "onpaste",                           version_html5, value_check_script    },
  { attribute_onpause,                           "onpause",                           version_html5, value_check_script    },
  { attribute_onplay,                            "onplay",                            version_html5, value_check_script    },
  { attribute_onplaying,                         "onplaying",                         version_html5, value_check_script    },
  { attribute_onprogress,                        "onprogress",                        version_html5, value_check_script    },
  { attribute_onratechange,                      "onratechange",                      version_html5, value_check_script    },
  { attribute_onresize,                          "onresize",                          version_html5, value_check_script    },
  { attribute_onscroll,                          "onscroll",                          version_html5, value_check_script    },
  { attribute_onscrollend,                       "onscrollend",                       version_html5, value_check_script    },
  { attribute_onsecuritypolicyviolation,         "onsecuritypolicyviolation",         version_html5, value_check_script    },
  { attribute_onseeked,                          "onseeked",                          version_html5, value_check_script    },
  { attribute_onseeking,                         "onseeking",                         version_html5, value_check_script    },
  { attribute_onslotchange,                      "onslotchange",                      version_html5, value_check_script    },
  { attribute_onstalled,                         "onstalled",                         version_html5, value_check_script    },
  { attribute_onsuspend,                         "onsuspend",                         version_html5, value_check_script    },
  { attribute_ontimeupdate,                      "ontimeupdate",                      version_html5, value_check_script    },
  { attribute_ontoggle,                          "ontoggle",                          version_html5, value_check_script    },
  { attribute_onvolumechange,                    "onvolumechange",                    version_html5, value_check_script    },
  { attribute_onwaiting,                         "onwaiting",                         version_html5, value_check_script    },
  { attribute_onwheel,                           "onwheel",                           version_html5, value_check_script    },
  // Event handlers of the body (and frameset).
  { attribute_onafterprint,                      "onafterprint",                      version_html5, value_check_script    },
  { attribute_onbeforeprint,                     "onbeforeprint",                     version_html5, value_check_script    },
  { attribute_onhashchange,                      "onhashchange",                      version_html5, value_check_script    },
  { attribute_onlanguagechange,                  "onlanguagechange",                  version_html5, value_check_script    },
  { attribute_onmessage,                         "onmessage",                         version_html5, value_check_script    },
  { attribute_onmessageerror,                    "onmessageerror",                    version_html5, value_check_script    },
  { attribute_onoffline,                         "onoffline",                         version_html5, value_check_script    },
  { attribute_ononline,                          "ononline",                          version_html5, value_check_script    },
  { attribute_onpagehide,                        "onpagehide",                        version_html5, value_check_script    },
  { attribute_onpagereveal,                      "onpagereveal",                      version_html5, value_check_script    },
  { attribute_onpageshow,                        "onpageshow",                        version_html5, value_check_script    },
  { attribute_onpageswap,                        "onpageswap",                        version_html5, value_check_script    },
  { attribute_onpopstate,                        "onpopstate",                        version_html5, value_check_script    },
  { attribute_onrejectionhandled,                "onrejectionhandled",                version_html5, value_check_script    },
  { attribute_onstorage,                         "onstorage",                         version_html5, value_check_script    },
  { attribute_onunhandledrejection,              "onunhandledrejection",              version_html5, value_check_script    },
  // Attributes of particular elements.
  { attribute_allow,                             "allow",                             version_html5, value_check_none      },
  { attribute_allowfullscreen,                   "allowfullscreen",                   version_html5, value_check_boolean   },
  { attribute_alpha,                             "alpha",                             version_html5, value_check_boolean   },
  { attribute_as,                                "as",                                version_html5, value_check_none      },
  { attribute_async,                             "async",                             version_html5, value_check_boolean   },
  { attribute_autocomplete,                      "autocomplete",                      version_html5, value_check_none      },
  { attribute_autoplay,                          "autoplay",                          version_html5, value_check_boolean   },
  { attribute_blocking,                          "blocking",                          version_html5, value_check_keywords  },
  { attribute_closedby,                          "closedby",                          version_html5, value_check_keyword   },
  { attribute_colorspace,                        "colorspace",                        version_html5, value_check_keyword   },
  { attribute_command,                           "command",                           version_html5, value_check_command   },
  { attribute_commandfor,                        "commandfor",                        version_html5, value_check_none      },
  { attribute_controls,                          "controls",                          version_html5, value_check_boolean   },
  { attribute_crossorigin,                       "crossorigin",                       version_html5, value_check_keyword   },
  { attribute_decoding,                          "decoding",                          version_html5, value_check_keyword   },
  { attribute_default,                           "default",                           version_html5, value_check_boolean   },
  { attribute_dirname,                           "dirname",                           version_html5, value_check_none      },
  { attribute_download,                          "download",                          version_html5, value_check_none      },
  { attribute_fetchpriority,                     "fetchpriority",                     version_html5, value_check_keyword   },
  { attribute_form,                              "form",                              version_html5, value_check_none      },
  { attribute_formaction,                        "formaction",                        version_html5, value_check_uri       },
  { attribute_formenctype,                       "formenctype",                       version_html5, value_check_keyword   },
  { attribute_formmethod,                        "formmethod",                        version_html5, value_check_keyword   },
  { attribute_formnovalidate,                    "formnovalidate",                    version_html5, value_check_boolean   },
  { attribute_formtarget,                        "formtarget",                        version_html5, value_check_target    },
  { attribute_high,                              "high",                              version_html5, value_check_float     },
  { attribute_imagesizes,                        "imagesizes",                        version_html5, value_check_none      },
  { attribute_imagesrcset,                       "imagesrcset",                       version_html5, value_check_srcset    },
  { attribute_integrity,                         "integrity",                         version_html5, value_check_none      },
  { attribute_kind,                              "kind",                              version_html5, value_check_keyword   },
  { attribute_list,                              "list",                              version_html5, value_check_none      },
  { attribute_loading,                           "loading",                           version_html5, value_check_keyword   },
  { attribute_loop,                              "loop",                              version_html5, value_check_boolean   },
  { attribute_low,                               "low",                               version_html5, value_check_float     },
  { attribute_manifest,                          "manifest",                          version_html5, value_check_uri       },
  { attribute_max,                               "max",                               version_html5, value_check_none      },
  { attribute_min,                               "min",                               version_html5, value_check_none      },
  { attribute_minlength,                         "minlength",                         version_html5, value_check_number    },
  { attribute_muted,                             "muted",                             version_html5, value_check_boolean   },
  { attribute_nomodule,                          "nomodule",                          version_html5, value_check_boolean   },
  { attribute_novalidate,                        "novalidate",                        version_html5, value_check_boolean   },
  { attribute_open,                              "open",                              version_html5, value_check_boolean   },
  { attribute_optimum,                           "optimum",                           version_html5, value_check_float     },
  { attribute_pattern,                           "pattern",                           version_html5, value_check_none      },
  { attribute_ping,                              "ping",                              version_html5, value_check_urls      },
  { attribute_placeholder,                       "placeholder",                       version_html5, value_check_none      },
  { attribute_playsinline,                       "playsinline",                       version_html5, value_check_boolean   },
  { attribute_popovertarget,                     "popovertarget",                     version_html5, value_check_none      },
  { attribute_popovertargetaction,               "popovertargetaction",               version_html5, value_check_keyword   },
  { attribute_poster,                            "poster",                            version_html5, value_check_uri       },
  { attribute_preload,                           "preload",                           version_html5, value_check_keyword   },
  { attribute_referrerpolicy,                    "referrerpolicy",                    version_html5, value_check_keyword   },
  { attribute_required,                          "required",                          version_html5, value_check_boolean   },
  { attribute_reversed,                          "reversed",                          version_html5, value_check_boolean   },
  { attribute_sandbox,                           "sandbox",                           version_html5, value_check_keywords  },
  { attribute_shadowrootclonable,                "shadowrootclonable",                version_html5, value_check_boolean   },
  { attribute_shadowrootcustomelementregistry,   "shadowrootcustomelementregistry",   version_html5, value_check_boolean   },
  { attribute_shadowrootdelegatesfocus,          "shadowrootdelegatesfocus",          version_html5, value_check_boolean   },
  { attribute_shadowrootmode,                    "shadowrootmode",                    version_html5, value_check_keyword   },
  { attribute_shadowrootserializable,            "shadowrootserializable",            version_html5, value_check_boolean   },
  { attribute_sizes,                             "sizes",                             version_html5, value_check_none      },
  { attribute_srcdoc,                            "srcdoc",                            version_html5, value_check_none      },
  { attribute_srclang,                           "srclang",                           version_html5, value_check_lang      },
  { attribute_srcset,                            "srcset",                            version_html5, value_check_srcset    },
  { attribute_step,                              "step",                              version_html5, value_check_step      },
};
// clang-format on

static_assert(std::size(attribute_specs) == classic_attribute_count, "attribute_specs: one row per classic AttributeId");
// The ids run from 1 to attribute_count - 1, with the classic ones first. The subtraction
// therefore takes off the one value below the first row and then the classic rows, and what is
// left must equal the rows here. An id added to the enum without a row, or a row without an id,
// stops the build. attribute_by_id relies on this, since its range check uses attribute_count and
// not the size of the table.
static_assert(std::size(html5_attribute_specs) == attribute_count - 1 - classic_attribute_count,
              "html5_attribute_specs: one row per HTML5 AttributeId");
// The second argument is the id expected of the first row: classic_attribute_count + 1, held by
// autocapitalize. The next row, autocorrect, must hold classic_attribute_count + 2, and so on down
// the table. attribute_by_id finds a row by subtraction alone, so a row moved out of place would
// be returned for another attribute's id. A new attribute goes into the enum and into this table
// at the same position.
static_assert(rows_follow_ids<AttributeSpec>(std::span<const AttributeSpec>(html5_attribute_specs), classic_attribute_count + 1),
              "html5_attribute_specs: a row is out of AttributeId order");
// A separate index for the HTML5 rows, so that a search of the classic names alone cannot come
// upon one of them. row_named is the function here that reads it, and it does so after the classic
// index has missed.
constexpr auto html5_attribute_name_index = make_name_index(html5_attribute_specs);
// This looks for repeats within the HTML5 table only; a name that occurs once here and once in the
// classic table passes this check and is caught by the next one.
static_assert(names_are_unique(html5_attribute_specs), "html5_attribute_specs: a name occurs twice");

// row_named asks the classic table first and stops at a match, so an HTML5 row with a classic name
// would never be found by name. With a second "type" row here, for example, the classic row would
// answer even in a document read with the HTML5 vocabulary. An attribute that exists in both
// therefore keeps its one classic row.
static_assert(names_are_disjoint(html5_attribute_specs, attribute_specs), "html5_attribute_specs: a name the classic table has");

// One colour in its two spellings. color_hex_for_name and color_name_for_hex read the same rows in
// opposite directions, so both columns must stay free of repeats: with a name or a hex value
// listed twice, the earlier row would win and a colour taken there and back could come out
// changed. No static_assert checks this, unlike the attribute tables.
struct NamedColor {
  // Kept in lower case, which is also the form color_name_for_hex returns, whatever the case of
  // the value it was asked about.
  std::string_view name;
  // A number sign and six digits, with the letters in upper case. The text is returned as it
  // stands by color_hex_for_name, so a change of spelling here changes what callers receive. The
  // sign is part of the text compared, so a value given without it does not match.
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
  // Searches the classic rows alone and gives nullptr for an HTML5 name: "href" finds its row,
  // while "srcset" does not. find_attribute_spec depends on this limit, because it has no document
  // to ask about the vocabulary. A pointer returned from here leads into a constexpr table, so it
  // stays valid for the whole run and needs no release.
  return find_by_name(std::span<const AttributeSpec>(attribute_specs), attribute_name_index, name);
}

// A row of either table; the cache of a Name keeps it.
const AttributeSpec* row_named(std::string_view name) {
  // The classic table goes first and settles most of the older names without a second search. As
  // no name is in both tables, the order decides only the cost and not the answer. For "href" the
  // function returns here; for "srcset" this test fails and the next line finds the row.
  if (const AttributeSpec* spec = spec_named(name)) return spec;
  // The last chance for a name: a miss here means that neither table knows it, and the nullptr
  // goes back to cached_row, which stores it like any other result.
  return find_by_name(std::span<const AttributeSpec>(html5_attribute_specs), html5_attribute_name_index, name);
}

// Tells the two tables apart by number alone: the classic ids end at classic_attribute_count, so
// "urn", the last classic row, gives false and "autocapitalize", the next id, gives true. The
// versions column is not consulted. A null row also gives false, which lets the callers pass a
// failed lookup straight through without a test of their own.
bool is_html5_row(const AttributeSpec* spec) { return spec && spec->id > classic_attribute_count; }

// Gives the row for a Name from either table, searching at most once while the flag in its lookups
// record stays set. The answer is kept without regard to any document, so it may be an HTML5 row
// that the caller must not show. Both find_attribute_spec_of functions apply that filter
// afterwards; a new caller has to do the same or HTML5 attributes will appear in older documents.
const AttributeSpec* cached_row(const Name& name) {
  // The record is reached through a const Name and is still written to below, so a lookup that
  // looks read-only to its caller does change the cache.
  NameLookups* lookups = name.lookups();
  // With no record there is nowhere to keep an answer, and the name is reported as having no row
  // without either table being searched.
  if (!lookups) return nullptr;
  // The flag is needed because nullptr is a valid result: it means the name was searched for and
  // is in neither table. Testing the pointer instead would repeat both searches each time an
  // unknown attribute such as "foo" came up, and that is the dearest case, since both tables have
  // to miss.
  if (!lookups->attribute_looked_up) {
    // row_named and not spec_named, so that the cache holds the full answer. If only the classic
    // row were kept, a document with the HTML5 vocabulary would get nullptr for "srcset" and could
    // not tell it from a name that does not exist.
    lookups->attribute = row_named(name.view());
    // Set for a miss as well as for a match. From here on the stored pointer is taken as final;
    // nothing in this function clears it, so the result must depend on the text of the name and on
    // nothing that can change later.
    lookups->attribute_looked_up = true;
  }
  // May be null, or an HTML5 row; both cases are left to the caller.
  return lookups->attribute;
}

}  // namespace

// A view of the static table, not a copy, so it can be kept for as long as the program runs. The
// rows come in id order, so position i holds id i + 1: position 0 is "abbr" with id 1 and position
// 4 is "action" with id 5. The HTML5 rows are not part of it, and a caller that wants every
// attribute has to walk both tables.
std::span<const AttributeSpec> attribute_table() { return attribute_specs; }

// Position i here holds id classic_attribute_count + 1 + i, so a position in this span must not be
// used as an id. No check of the vocabulary is made: the rows are given whatever kind of document
// the caller is working on.
std::span<const AttributeSpec> html5_attribute_table() { return html5_attribute_specs; }

// Looks up plain text in the classic table on each call, with no cache. Since there is no document
// to say which vocabulary applies, an HTML5 name such as "srcset" gives nullptr, the same as an
// unknown one. Code that holds a Name can use find_attribute_spec_of and reuse the earlier search.
const AttributeSpec* find_attribute_spec(std::string_view name) {
  // An empty name is answered here, so the index is never asked about one.
  if (name.empty()) return nullptr;
  // Going through row_named instead would let HTML5 rows out to is_uri_attribute and
  // is_event_handler_attribute, and would change their answers for names such as "poster" and
  // "onerror".
  return spec_named(name);
}

// The form for callers with no document at hand. It treats HTML5 attributes as unknown, as
// find_attribute_spec does for plain text, but takes the row from the cache of the Name.
const AttributeSpec* find_attribute_spec_of(const Name& name) {
  // The lookup may store an HTML5 row even though this function will hide it. That is intended to
  // be harmless: a later call with a document finds the row already cached and decides afresh
  // whether to show it.
  const AttributeSpec* spec = cached_row(name);
  // For "href" the classic row is returned, for "srcset" nullptr. For an unknown name spec is
  // null, the test is false, and the null pointer is returned as it is.
  return is_html5_row(spec) ? nullptr : spec;
}

// The form to use when the document is known, since it is the one lookup by name here that can
// return an HTML5 row. The same Name can give different answers for two documents: "srcset" has a
// row under the HTML5 vocabulary and none otherwise, while "href" has its row under both.
const AttributeSpec* find_attribute_spec_of(const VocabularyDocument& doc, const Name& name) {
  // The row is fetched before the document is considered, because the cache belongs to the name
  // and must not take on the vocabulary of whichever document asked first.
  const AttributeSpec* spec = cached_row(name);
  // The condition of the choice is the whole "and" expression, so the row is dropped only when it
  // is an HTML5 one and the document lacks that vocabulary. Because "and" stops early, the
  // document is not asked at all for classic rows or for names without a row.
  return is_html5_row(spec) && !html5_vocabulary(doc) ? nullptr : spec;
}

// A direct map from id to row over both tables, filled in by a lambda that runs during
// compilation. It can hold addresses because the tables are constexpr objects with static storage.
// The array has attribute_count slots and is indexed by the id itself, with no subtraction, so one
// subscript serves classic and HTML5 ids alike. There is no range check in it; attribute_by_id is
// the form for an id that may be out of range.
constexpr std::array<const AttributeSpec*, attribute_count> attribute_rows_by_id = [] {
  // The braces set every slot to null first. Slot 0 belongs to no row, as the first row has id 1,
  // and so stays null; a reader of the array has to allow for that.
  std::array<const AttributeSpec*, attribute_count> rows{};
  // Each row is placed by its own id and not by its position. An id of attribute_count or more
  // would index past the array, which is not allowed in a constant expression, so it would stop
  // the build and not corrupt memory. The loops take references, since a copy of the row would
  // leave a pointer to an object that is gone.
  for (const AttributeSpec& row : attribute_specs) rows[row.id] = &row;
  // The ids of this table begin after the classic ones, so this loop fills the slots the first one
  // left empty and overwrites none of them.
  for (const AttributeSpec& row : html5_attribute_specs) rows[row.id] = &row;
  return rows;
}();

// Turns an id into its row by arithmetic, without a search. It takes an int, so a value outside
// the enum can arrive and is answered with nullptr. HTML5 rows are returned without asking about a
// document; a caller that must respect the vocabulary has to check it separately. The result is
// right only while both tables stay in id order, which the static_asserts above enforce.
const AttributeSpec* attribute_by_id(int id) {
  // Both ends are tested before any subscript. attribute_unknown has no row, and neither has
  // attribute_count, which is one past the last id; without this test, id - 1 would turn an id of
  // 0 into the subscript -1.
  if (id <= attribute_unknown || id >= attribute_count) return nullptr;
  // The first HTML5 id, classic_attribute_count + 1, gives subscript 0, the "autocapitalize" row.
  // The last, attribute_count - 1, gives attribute_count - 2 - classic_attribute_count, which is
  // the last subscript of the table because its size is one more than that.
  if (id > classic_attribute_count) return &html5_attribute_specs[id - classic_attribute_count - 1];
  // The classic ids start at 1 and the subscripts at 0: id 1 gives subscript 0, "abbr", and id 5
  // gives subscript 4, "action". An id equal to classic_attribute_count also comes here and gets
  // the last row, "urn".
  return &attribute_specs[id - 1];
}

// Answers from the check column of the classic table, so the table is the one place to change when
// an attribute should count as a URI. "href", "src" and "cite" give true. A name without a classic
// row gives false, and so does an HTML5 name, even where its row has the same check.
bool is_uri_attribute(std::string_view name) {
  const AttributeSpec* spec = find_attribute_spec(name);
  // The null test must come first, as an unknown name has no row to read. The comparison is with
  // this one check only: "action" has value_check_action_uri and so gives false.
  return spec && spec->check == value_check_uri;
}

// Decides by the check column for a name given as text: "onclick" gives true, while "event" gives
// false because its row has no check. The search covers classic names only, so "onerror" gives
// false here; is_event_attribute_row, which works from a row, covers the handlers of both tables.
bool is_event_handler_attribute(std::string_view name) {
  const AttributeSpec* spec = find_attribute_spec(name);
  // The prefix "on" is not looked at. A name that merely begins that way and has no classic row
  // leaves spec null and gives false.
  return spec && spec->check == value_check_script;
}

// Recognises event handlers by two unbroken runs of ids, one in each table, so it needs no search
// and no document. Every row from onafterupdate to onunload is a handler, and so is every row from
// onabort to onunhandledrejection, across the two groups for all elements and for the body. Both
// ends of each run are included.
bool is_event_attribute_row(const AttributeSpec& spec) {
  // A handler added at the edge of a run, before the first or after the last, is missed unless the
  // bound here is moved to it, and a row of another kind placed inside a run would be taken for a
  // handler. The static_asserts on id order do not notice either case.
  return (spec.id >= attribute_onafterupdate && spec.id <= attribute_onunload) ||
         (spec.id >= attribute_onabort && spec.id <= attribute_onunhandledrejection);
}

// Finds the hex form of a colour name, as "Navy" gives "#000080". The view returned refers to a
// string literal in the table, so it does not depend on the argument and can be kept after the
// caller's text is gone.
std::optional<std::string_view> color_hex_for_name(std::string_view name) {
  // A plain scan from the top is enough for a table this small and leaves the row order free, in
  // contrast to the attribute tables, whose order carries the ids.
  for (const NamedColor& color : named_colors)
    if (equals_nocase(color.name, name)) return color.hex;
  // No row matched. A separate empty result is used so that it cannot be mistaken for a colour
  // value; a hex value passed in as the name also ends here, as it is compared with the names
  // only.
  return std::nullopt;
}

// The reverse lookup: "#ff0000" gives "red". The text has to match a table entry in full, so the
// three-digit form "#F00" is not expanded and finds nothing, even though it means the same colour.
// The name returned is again a view of a literal.
std::optional<std::string_view> color_name_for_hex(std::string_view hex) {
  // The comparison ignores case because the table has its hex letters in upper case, while a
  // document may write them either way. No two rows share a hex value, so the first match is the
  // only one.
  for (const NamedColor& color : named_colors)
    if (equals_nocase(color.hex, hex)) return color.name;
  // The usual outcome for a colour value, since only the few in the table have a name here; the
  // caller should be ready to keep the hex form.
  return std::nullopt;
}

}  // namespace ordane
