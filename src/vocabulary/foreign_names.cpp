// The vocabulary of foreign content: the rows of the elements inside svg and
// math, the namespaces, and the spelling SVG and MathML give the names that
// HTML input writes in any case. The tables are keyed by the lower-case
// name, which is what a name read in any case folds to.
#include "vocabulary/vocabulary.h"

#include <array>

#include "base/ascii.h"
#include "vocabulary/name_index.h"

namespace ordane {

namespace {

constexpr TagSpec foreign_element_spec{tag_unknown, {}, version_html5, {}, model_foreign, content_none, element_check_none};
// svg script and style keep their white space, as a script or style sheet
// needs it.
constexpr TagSpec foreign_text_spec{tag_unknown, {}, version_html5, {}, model_foreign, content_preformatted,
                                    element_check_none};
// The text of svg text, tspan and textPath is written on the line.
constexpr TagSpec foreign_inline_spec{tag_unknown, {}, version_html5, {}, model_foreign | model_inline, content_none,
                                      element_check_none};
// An object's frame of the inline stack keeps the inline elements open
// around the svg or math out of the HTML inside it. MathML's token elements
// stand on the line.
constexpr TagSpec foreign_html_spec{tag_unknown, {}, version_html5, {}, model_foreign | model_object, content_block,
                                    element_check_none};
constexpr TagSpec foreign_html_inline_spec{tag_unknown, {}, version_html5, {}, model_foreign | model_object | model_inline,
                                           content_block, element_check_none};

struct ForeignName {
  std::string_view name;       // lower case
  std::string_view spelling;
};

// clang-format off
constexpr ForeignName svg_element_names[] = {
//  name                   spelling
  { "altglyph",            "altGlyph"            },
  { "altglyphdef",         "altGlyphDef"         },
  { "altglyphitem",        "altGlyphItem"        },
  { "animatecolor",        "animateColor"        },
  { "animatemotion",       "animateMotion"       },
  { "animatetransform",    "animateTransform"    },
  { "clippath",            "clipPath"            },
  { "feblend",             "feBlend"             },
  { "fecolormatrix",       "feColorMatrix"       },
  { "fecomponenttransfer", "feComponentTransfer" },
  { "fecomposite",         "feComposite"         },
  { "feconvolvematrix",    "feConvolveMatrix"    },
  { "fediffuselighting",   "feDiffuseLighting"   },
  { "fedisplacementmap",   "feDisplacementMap"   },
  { "fedistantlight",      "feDistantLight"      },
  { "fedropshadow",        "feDropShadow"        },
  { "feflood",             "feFlood"             },
  { "fefunca",             "feFuncA"             },
  { "fefuncb",             "feFuncB"             },
  { "fefuncg",             "feFuncG"             },
  { "fefuncr",             "feFuncR"             },
  { "fegaussianblur",      "feGaussianBlur"      },
  { "feimage",             "feImage"             },
  { "femerge",             "feMerge"             },
  { "femergenode",         "feMergeNode"         },
  { "femorphology",        "feMorphology"        },
  { "feoffset",            "feOffset"            },
  { "fepointlight",        "fePointLight"        },
  { "fespecularlighting",  "feSpecularLighting"  },
  { "fespotlight",         "feSpotLight"         },
  { "fetile",              "feTile"              },
  { "feturbulence",        "feTurbulence"        },
  { "foreignobject",       "foreignObject"       },
  { "glyphref",            "glyphRef"            },
  { "lineargradient",      "linearGradient"      },
  { "radialgradient",      "radialGradient"      },
  { "textpath",            "textPath"            },
};

constexpr ForeignName svg_attribute_names[] = {
//  name                   spelling
  { "attributename",       "attributeName"       },
  { "attributetype",       "attributeType"       },
  { "basefrequency",       "baseFrequency"       },
  { "baseprofile",         "baseProfile"         },
  { "calcmode",            "calcMode"            },
  { "clippathunits",       "clipPathUnits"       },
  { "diffuseconstant",     "diffuseConstant"     },
  { "edgemode",            "edgeMode"            },
  { "filterunits",         "filterUnits"         },
  { "glyphref",            "glyphRef"            },
  { "gradienttransform",   "gradientTransform"   },
  { "gradientunits",       "gradientUnits"       },
  { "kernelmatrix",        "kernelMatrix"        },
  { "kernelunitlength",    "kernelUnitLength"    },
  { "keypoints",           "keyPoints"           },
  { "keysplines",          "keySplines"          },
  { "keytimes",            "keyTimes"            },
  { "lengthadjust",        "lengthAdjust"        },
  { "limitingconeangle",   "limitingConeAngle"   },
  { "markerheight",        "markerHeight"        },
  { "markerunits",         "markerUnits"         },
  { "markerwidth",         "markerWidth"         },
  { "maskcontentunits",    "maskContentUnits"    },
  { "maskunits",           "maskUnits"           },
  { "numoctaves",          "numOctaves"          },
  { "pathlength",          "pathLength"          },
  { "patterncontentunits", "patternContentUnits" },
  { "patterntransform",    "patternTransform"    },
  { "patternunits",        "patternUnits"        },
  { "pointsatx",           "pointsAtX"           },
  { "pointsaty",           "pointsAtY"           },
  { "pointsatz",           "pointsAtZ"           },
  { "preservealpha",       "preserveAlpha"       },
  { "preserveaspectratio", "preserveAspectRatio" },
  { "primitiveunits",      "primitiveUnits"      },
  { "refx",                "refX"                },
  { "refy",                "refY"                },
  { "repeatcount",         "repeatCount"         },
  { "repeatdur",           "repeatDur"           },
  { "requiredextensions",  "requiredExtensions"  },
  { "requiredfeatures",    "requiredFeatures"    },
  { "specularconstant",    "specularConstant"    },
  { "specularexponent",    "specularExponent"    },
  { "spreadmethod",        "spreadMethod"        },
  { "startoffset",         "startOffset"         },
  { "stddeviation",        "stdDeviation"        },
  { "stitchtiles",         "stitchTiles"         },
  { "surfacescale",        "surfaceScale"        },
  { "systemlanguage",      "systemLanguage"      },
  { "tablevalues",         "tableValues"         },
  { "targetx",             "targetX"             },
  { "targety",             "targetY"             },
  { "textlength",          "textLength"          },
  { "viewbox",             "viewBox"             },
  { "viewtarget",          "viewTarget"          },
  { "xchannelselector",    "xChannelSelector"    },
  { "ychannelselector",    "yChannelSelector"    },
  { "zoomandpan",          "zoomAndPan"          },
};

constexpr ForeignName mathml_attribute_names[] = {
//  name                   spelling
  { "definitionurl",       "definitionURL"       },
};

// The attributes that belong to a namespace of their own, on the elements of
// either foreign namespace; written in lower case.
constexpr ForeignName namespaced_attribute_names[] = {
//  name                   spelling
  { "xlink:actuate",       "xlink:actuate"       },
  { "xlink:arcrole",       "xlink:arcrole"       },
  { "xlink:href",          "xlink:href"          },
  { "xlink:role",          "xlink:role"          },
  { "xlink:show",          "xlink:show"          },
  { "xlink:title",         "xlink:title"         },
  { "xlink:type",          "xlink:type"          },
  { "xml:lang",            "xml:lang"            },
  { "xml:space",           "xml:space"           },
  { "xmlns",               "xmlns"               },
  { "xmlns:xlink",         "xmlns:xlink"         },
};
// The start tags that end foreign content: they are read as HTML. font
// is among them only with a color, face or size attribute.
constexpr std::string_view breakout_names[] = {
  "b", "big", "blockquote", "body", "br", "center", "code", "dd", "div", "dl", "dt", "em", "embed",
  "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "i", "img", "li", "listing", "menu", "meta",
  "nobr", "ol", "p", "pre", "ruby", "s", "small", "span", "strong", "strike", "sub", "sup", "table",
  "tt", "u", "ul", "var",
};

// The elements whose content is HTML again.
constexpr std::string_view svg_html_names[] = {"foreignObject", "desc", "title"};
constexpr std::string_view mathml_html_names[] = {"mi", "mo", "mn", "ms", "mtext"};

// The elements whose text is written on the line, as in a paragraph.
constexpr std::string_view svg_inline_text_names[] = {"text", "tspan", "textPath"};
// MathML's token elements, and the two MathML elements that may stand among
// the HTML inside them.
constexpr std::string_view mathml_inline_names[] = {"mi", "mo", "mn", "ms", "mtext", "mglyph", "malignmark"};
constexpr std::string_view svg_text_names[] = {"script", "style"};
// clang-format on

bool is_one_of(std::span<const std::string_view> names, std::string_view name) {
  for (std::string_view candidate : names)
    if (equals_nocase(candidate, name)) return true;
  return false;
}

// The name is in the list of its namespace.
bool in_names_of(ForeignNamespace space, std::span<const std::string_view> svg, std::span<const std::string_view> mathml,
                 std::string_view name) {
  if (space == namespace_svg) return is_one_of(svg, name);
  return space == namespace_mathml && is_one_of(mathml, name);
}

template <std::size_t N>
consteval bool keys_are_folded_spellings(const ForeignName (&rows)[N]) {
  for (const ForeignName& row : rows) {
    if (row.name.size() != row.spelling.size()) return false;
    for (std::size_t i = 0; i < row.name.size(); ++i)
      if (row.name[i] != to_lower(static_cast<unsigned char>(row.spelling[i]))) return false;
  }
  return true;
}
static_assert(std::size(breakout_names) == 44);
static_assert(std::size(svg_element_names) == 37 && std::size(svg_attribute_names) == 58);
static_assert(keys_are_folded_spellings(svg_element_names) && keys_are_folded_spellings(svg_attribute_names) &&
              keys_are_folded_spellings(mathml_attribute_names) && keys_are_folded_spellings(namespaced_attribute_names),
              "foreign names: a key is not its spelling in lower case");
static_assert(names_are_unique(svg_element_names) && names_are_unique(svg_attribute_names) &&
              names_are_unique(namespaced_attribute_names));

constexpr auto svg_element_index = make_name_index(svg_element_names);
constexpr auto svg_attribute_index = make_name_index(svg_attribute_names);
constexpr auto mathml_attribute_index = make_name_index(mathml_attribute_names);
constexpr auto namespaced_attribute_index = make_name_index(namespaced_attribute_names);

// The longest key of the tables; a longer name is in none of them.
constexpr std::size_t longest_foreign_name = 19;

template <std::size_t Slots>
std::string_view spelling_in(std::span<const ForeignName> rows, const std::array<std::uint16_t, Slots>& index,
                             std::string_view folded) {
  const ForeignName* row = find_by_name(rows, index, folded);
  return row ? row->spelling : std::string_view();
}

// The name folded to lower case in the buffer; empty when it is longer than
// any key.
std::string_view fold_into(std::array<char, longest_foreign_name>& buffer, std::string_view name) {
  if (name.size() > buffer.size()) return {};
  for (std::size_t i = 0; i < name.size(); ++i) buffer[i] = static_cast<char>(to_lower(static_cast<unsigned char>(name[i])));
  return std::string_view(buffer.data(), name.size());
}

}  // namespace

std::string_view namespace_uri(ForeignNamespace space) {
  switch (space) {
    case namespace_html: return "http://www.w3.org/1999/xhtml";
    case namespace_svg: return "http://www.w3.org/2000/svg";
    case namespace_mathml: return "http://www.w3.org/1998/Math/MathML";
  }
  return {};
}

const TagSpec& foreign_element_tag(ForeignNamespace space, std::string_view name) {
  if (space == namespace_svg && is_one_of(svg_text_names, name)) return foreign_text_spec;
  return is_foreign_inline_text(space, name) ? foreign_inline_spec : foreign_element_spec;
}
const TagSpec& foreign_html_tag(ForeignNamespace space, std::string_view name) {
  return is_foreign_inline_text(space, name) ? foreign_html_inline_spec : foreign_html_spec;
}

std::string_view foreign_element_spelling(ForeignNamespace space, std::string_view name) {
  if (space != namespace_svg) return {};
  std::array<char, longest_foreign_name> buffer;
  const std::string_view folded = fold_into(buffer, name);
  if (folded.empty()) return {};
  return spelling_in(std::span<const ForeignName>(svg_element_names), svg_element_index, folded);
}

std::string_view foreign_attribute_spelling(ForeignNamespace space, std::string_view name) {
  if (space == namespace_html) return {};
  std::array<char, longest_foreign_name> buffer;
  const std::string_view folded = fold_into(buffer, name);
  if (folded.empty()) return {};
  const std::string_view namespaced =
      spelling_in(std::span<const ForeignName>(namespaced_attribute_names), namespaced_attribute_index, folded);
  if (!namespaced.empty()) return namespaced;
  if (space == namespace_svg)
    return spelling_in(std::span<const ForeignName>(svg_attribute_names), svg_attribute_index, folded);
  return spelling_in(std::span<const ForeignName>(mathml_attribute_names), mathml_attribute_index, folded);
}

bool is_foreign_breakout(std::string_view name) { return is_one_of(breakout_names, name); }

bool is_foreign_html_point(ForeignNamespace space, std::string_view name) {
  return in_names_of(space, svg_html_names, mathml_html_names, name);
}

bool is_foreign_inline_text(ForeignNamespace space, std::string_view name) {
  return in_names_of(space, svg_inline_text_names, mathml_inline_names, name);
}

bool is_mathml_among_html(std::string_view name) { return equals_nocase(name, "mglyph") || equals_nocase(name, "malignmark"); }

}  // namespace ordane
