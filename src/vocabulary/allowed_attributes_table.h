#pragma once
// The attributes each built-in element may carry, with the versions that
// allow each one there. Only the tag table includes this file. Elements whose
// versions are purely proprietary have no list. The ten mouse and key event
// handlers come as a run at the end of their version group.

#include "vocabulary/vocabulary.h"

namespace ordane {

// clang-format off
constexpr AllowedAttribute a_attributes[] = {
  { attribute_href, 0x1FFF }, { attribute_rel, 0x1FFF }, { attribute_rev, 0x1FFF }, { attribute_title, 0x1FFF },
  { attribute_accesskey, 0x1FFC }, { attribute_charset, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_hreflang, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_tabindex, 0x1FFC },
  { attribute_type, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_coords, 0xFFC }, { attribute_shape, 0xFFC }, { attribute_style, 0xFFC },
  { attribute_name, 0x7FF },
  { attribute_dir, 0x7FC }, { attribute_lang, 0x7FC }, { attribute_onblur, 0x7FC }, { attribute_onfocus, 0x7FC }, { attribute_onclick, 0x7FC }, { attribute_ondblclick, 0x7FC },
  { attribute_onkeydown, 0x7FC }, { attribute_onkeypress, 0x7FC }, { attribute_onkeyup, 0x7FC }, { attribute_onmousedown, 0x7FC }, { attribute_onmousemove, 0x7FC }, { attribute_onmouseout, 0x7FC },
  { attribute_onmouseover, 0x7FC }, { attribute_onmouseup, 0x7FC },
  { attribute_target, 0x6D8 },
  { attribute_methods, 0x1 }, { attribute_sdapref, 0x1 }, { attribute_urn, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute abbr_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute acronym_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute address_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute applet_attributes[] = {
  { attribute_align, 0x6DA }, { attribute_alt, 0x6DA }, { attribute_code, 0x6DA }, { attribute_codebase, 0x6DA }, { attribute_height, 0x6DA }, { attribute_hspace, 0x6DA },
  { attribute_name, 0x6DA }, { attribute_vspace, 0x6DA }, { attribute_width, 0x6DA },
  { attribute_archive, 0x6D8 }, { attribute_class, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_object, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute area_attributes[] = {
  { attribute_alt, 0xFFE }, { attribute_coords, 0xFFE }, { attribute_href, 0xFFE }, { attribute_nohref, 0xFFE }, { attribute_shape, 0xFFE },
  { attribute_accesskey, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_tabindex, 0xFFC },
  { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC },
  { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC }, { attribute_onblur, 0x7FC }, { attribute_onfocus, 0x7FC },
  { attribute_target, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute b_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute base_attributes[] = {
  { attribute_href, 0x1FFF },
  { attribute_xmlns, 0x1800 },
  { attribute_id, 0x700 },
  { attribute_target, 0x6D8 },
};
// clang-format on
constexpr AllowedAttribute basefont_attributes[] = {
  { attribute_size, 0x6DA },
  { attribute_color, 0x6D8 }, { attribute_face, 0x6D8 }, { attribute_id, 0x6D8 },
};
// clang-format off
constexpr AllowedAttribute bdo_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
  { attribute_onclick, 0x700 }, { attribute_ondblclick, 0x700 }, { attribute_onkeydown, 0x700 }, { attribute_onkeypress, 0x700 }, { attribute_onkeyup, 0x700 }, { attribute_onmousedown, 0x700 },
  { attribute_onmousemove, 0x700 }, { attribute_onmouseout, 0x700 }, { attribute_onmouseover, 0x700 }, { attribute_onmouseup, 0x700 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute big_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute blockquote_attributes[] = {
  { attribute_cite, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute body_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC }, { attribute_onload, 0x7FC }, { attribute_onunload, 0x7FC },
  { attribute_alink, 0x6DA }, { attribute_background, 0x6DA }, { attribute_bgcolor, 0x6DA }, { attribute_link, 0x6DA }, { attribute_text, 0x6DA }, { attribute_vlink, 0x6DA },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute br_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xmlns, 0x1800 },
  { attribute_style, 0xFFC },
  { attribute_clear, 0x6DA },
  { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute button_attributes[] = {
  { attribute_accesskey, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_disabled, 0xFFC }, { attribute_id, 0xFFC }, { attribute_name, 0xFFC },
  { attribute_style, 0xFFC }, { attribute_tabindex, 0xFFC }, { attribute_title, 0xFFC }, { attribute_type, 0xFFC }, { attribute_value, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC }, { attribute_onblur, 0x7FC }, { attribute_onfocus, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute caption_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute center_attributes[] = {
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_onclick, 0x6D8 }, { attribute_ondblclick, 0x6D8 }, { attribute_onkeydown, 0x6D8 }, { attribute_onkeypress, 0x6D8 }, { attribute_onkeyup, 0x6D8 }, { attribute_onmousedown, 0x6D8 },
  { attribute_onmousemove, 0x6D8 }, { attribute_onmouseout, 0x6D8 }, { attribute_onmouseover, 0x6D8 }, { attribute_onmouseup, 0x6D8 },
  { attribute_xml_lang, 0x600 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute cite_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute code_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute col_attributes[] = {
  { attribute_align, 0xFFC }, { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC },
  { attribute_span, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_valign, 0xFFC }, { attribute_width, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute colgroup_attributes[] = {
  { attribute_align, 0xFFC }, { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC },
  { attribute_span, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_valign, 0xFFC }, { attribute_width, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute dd_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute del_attributes[] = {
  { attribute_cite, 0xFFC }, { attribute_class, 0xFFC }, { attribute_datetime, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC },
  { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC },
  { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute dfn_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute dir_attributes[] = {
  { attribute_compact, 0x6DB },
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_onclick, 0x6D8 }, { attribute_ondblclick, 0x6D8 }, { attribute_onkeydown, 0x6D8 }, { attribute_onkeypress, 0x6D8 }, { attribute_onkeyup, 0x6D8 }, { attribute_onmousedown, 0x6D8 },
  { attribute_onmousemove, 0x6D8 }, { attribute_onmouseout, 0x6D8 }, { attribute_onmouseover, 0x6D8 }, { attribute_onmouseup, 0x6D8 },
  { attribute_xml_lang, 0x600 },
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute div_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute dl_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_compact, 0x6DB },
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute dt_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute em_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute fieldset_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute font_attributes[] = {
  { attribute_color, 0x6DA }, { attribute_size, 0x6DA },
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_face, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 },
  { attribute_title, 0x6D8 },
  { attribute_xml_lang, 0x600 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute form_attributes[] = {
  { attribute_action, 0x1FFF }, { attribute_enctype, 0x1FFF }, { attribute_method, 0x1FFF },
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_accept_charset, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC },
  { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC },
  { attribute_onmouseup, 0xFFC },
  { attribute_accept, 0xFE0 },
  { attribute_lang, 0x7FC }, { attribute_onreset, 0x7FC }, { attribute_onsubmit, 0x7FC },
  { attribute_name, 0x6E0 },
  { attribute_target, 0x6D8 },
  { attribute_sdapref, 0x1 }, { attribute_sdasuff, 0x1 },
};
// clang-format on
constexpr AllowedAttribute frame_attributes[] = {
  { attribute_class, 0x490 }, { attribute_frameborder, 0x490 }, { attribute_id, 0x490 }, { attribute_longdesc, 0x490 }, { attribute_marginheight, 0x490 }, { attribute_marginwidth, 0x490 },
  { attribute_name, 0x490 }, { attribute_noresize, 0x490 }, { attribute_scrolling, 0x490 }, { attribute_src, 0x490 }, { attribute_style, 0x490 }, { attribute_title, 0x490 },
};
constexpr AllowedAttribute frameset_attributes[] = {
  { attribute_class, 0x490 }, { attribute_cols, 0x490 }, { attribute_id, 0x490 }, { attribute_onload, 0x490 }, { attribute_onunload, 0x490 }, { attribute_rows, 0x490 },
  { attribute_style, 0x490 }, { attribute_title, 0x490 },
};
// clang-format off
constexpr AllowedAttribute h1_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute h2_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute h3_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute h4_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute h5_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute h6_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute head_attributes[] = {
  { attribute_profile, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_id, 0x700 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute hr_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC },
  { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC },
  { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_dir, 0xFE0 },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7E0 },
  { attribute_align, 0x6DA }, { attribute_noshade, 0x6DA }, { attribute_size, 0x6DA }, { attribute_width, 0x6DA },
  { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute html_attributes[] = {
  { attribute_xml_lang, 0x1F00 }, { attribute_xmlns, 0x1F00 },
  { attribute_version, 0x18DB },
  { attribute_dir, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_id, 0x700 },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute i_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute iframe_attributes[] = {
  { attribute_align, 0x6D8 }, { attribute_class, 0x6D8 }, { attribute_frameborder, 0x6D8 }, { attribute_height, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_longdesc, 0x6D8 },
  { attribute_marginheight, 0x6D8 }, { attribute_marginwidth, 0x6D8 }, { attribute_name, 0x6D8 }, { attribute_scrolling, 0x6D8 }, { attribute_src, 0x6D8 }, { attribute_style, 0x6D8 },
  { attribute_title, 0x6D8 }, { attribute_width, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute img_attributes[] = {
  { attribute_alt, 0x1FFF }, { attribute_src, 0x1FFF },
  { attribute_height, 0x1FFE }, { attribute_width, 0x1FFE },
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_longdesc, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_ismap, 0xFFF },
  { attribute_usemap, 0xFFE },
  { attribute_style, 0xFFC },
  { attribute_dir, 0x7FC }, { attribute_lang, 0x7FC }, { attribute_onclick, 0x7FC }, { attribute_ondblclick, 0x7FC }, { attribute_onkeydown, 0x7FC }, { attribute_onkeypress, 0x7FC },
  { attribute_onkeyup, 0x7FC }, { attribute_onmousedown, 0x7FC }, { attribute_onmousemove, 0x7FC }, { attribute_onmouseout, 0x7FC }, { attribute_onmouseover, 0x7FC }, { attribute_onmouseup, 0x7FC },
  { attribute_name, 0x6E0 },
  { attribute_align, 0x6DB },
  { attribute_border, 0x6DA }, { attribute_hspace, 0x6DA }, { attribute_vspace, 0x6DA },
  { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute input_attributes[] = {
  { attribute_checked, 0x1FFF }, { attribute_maxlength, 0x1FFF }, { attribute_name, 0x1FFF }, { attribute_size, 0x1FFF }, { attribute_src, 0x1FFF }, { attribute_type, 0x1FFF },
  { attribute_value, 0x1FFF },
  { attribute_accesskey, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_accept, 0xFFC }, { attribute_alt, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_disabled, 0xFFC }, { attribute_readonly, 0xFFC }, { attribute_style, 0xFFC },
  { attribute_tabindex, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC },
  { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC }, { attribute_onblur, 0x7FC }, { attribute_onchange, 0x7FC }, { attribute_onfocus, 0x7FC }, { attribute_onselect, 0x7FC }, { attribute_usemap, 0x7FC },
  { attribute_align, 0x6DB },
  { attribute_ismap, 0xE0 },
  { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute ins_attributes[] = {
  { attribute_cite, 0xFFC }, { attribute_class, 0xFFC }, { attribute_datetime, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC },
  { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC },
  { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute isindex_attributes[] = {
  { attribute_prompt, 0x6DA },
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_xml_lang, 0x600 },
  { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute kbd_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute label_attributes[] = {
  { attribute_accesskey, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_for, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC }, { attribute_onblur, 0x7FC }, { attribute_onfocus, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute legend_attributes[] = {
  { attribute_accesskey, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC },
  { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC },
  { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute li_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_type, 0x6DA }, { attribute_value, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute link_attributes[] = {
  { attribute_href, 0x1FFF }, { attribute_rel, 0x1FFF }, { attribute_rev, 0x1FFF }, { attribute_title, 0x1FFF },
  { attribute_charset, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_hreflang, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_media, 0x1FFC }, { attribute_type, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_target, 0x6D8 },
  { attribute_methods, 0x1 }, { attribute_sdapref, 0x1 }, { attribute_urn, 0x1 },
};
// clang-format on
constexpr AllowedAttribute listing_attributes[] = {
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format off
constexpr AllowedAttribute map_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_name, 0x7FE },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute menu_attributes[] = {
  { attribute_compact, 0x6DB },
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_onclick, 0x6D8 }, { attribute_ondblclick, 0x6D8 }, { attribute_onkeydown, 0x6D8 }, { attribute_onkeypress, 0x6D8 }, { attribute_onkeyup, 0x6D8 }, { attribute_onmousedown, 0x6D8 },
  { attribute_onmousemove, 0x6D8 }, { attribute_onmouseout, 0x6D8 }, { attribute_onmouseover, 0x6D8 }, { attribute_onmouseup, 0x6D8 },
  { attribute_xml_lang, 0x600 },
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute meta_attributes[] = {
  { attribute_content, 0x1FFF }, { attribute_http_equiv, 0x1FFF }, { attribute_name, 0x1FFF },
  { attribute_scheme, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_id, 0x700 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute noframes_attributes[] = {
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_onclick, 0x6D8 }, { attribute_ondblclick, 0x6D8 }, { attribute_onkeydown, 0x6D8 }, { attribute_onkeypress, 0x6D8 }, { attribute_onkeyup, 0x6D8 }, { attribute_onmousedown, 0x6D8 },
  { attribute_onmousemove, 0x6D8 }, { attribute_onmouseout, 0x6D8 }, { attribute_onmouseover, 0x6D8 }, { attribute_onmouseup, 0x6D8 },
  { attribute_xml_lang, 0x600 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute noscript_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute object_attributes[] = {
  { attribute_archive, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_classid, 0x1FFC }, { attribute_codebase, 0x1FFC }, { attribute_codetype, 0x1FFC }, { attribute_data, 0x1FFC },
  { attribute_declare, 0x1FFC }, { attribute_height, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_name, 0x1FFC }, { attribute_standby, 0x1FFC }, { attribute_tabindex, 0x1FFC },
  { attribute_title, 0x1FFC }, { attribute_type, 0x1FFC }, { attribute_width, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC }, { attribute_usemap, 0x7FC },
  { attribute_align, 0x6D8 }, { attribute_border, 0x6D8 }, { attribute_hspace, 0x6D8 }, { attribute_vspace, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute ol_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_compact, 0x6DB },
  { attribute_start, 0x6DA }, { attribute_type, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute optgroup_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_disabled, 0xFFC }, { attribute_id, 0xFFC }, { attribute_label, 0xFFC }, { attribute_style, 0xFFC },
  { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC },
  { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute option_attributes[] = {
  { attribute_selected, 0x1FFF }, { attribute_value, 0x1FFF },
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_disabled, 0xFFC }, { attribute_label, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC },
  { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC },
  { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute p_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute param_attributes[] = {
  { attribute_name, 0x1FFE }, { attribute_value, 0x1FFE },
  { attribute_id, 0x1FFC }, { attribute_type, 0x1FFC }, { attribute_valuetype, 0x1FFC },
  { attribute_xmlns, 0x1800 },
};
// clang-format on
constexpr AllowedAttribute plaintext_attributes[] = {
  { attribute_sdaform, 0x1 },
};
// clang-format off
constexpr AllowedAttribute pre_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 }, { attribute_xml_space, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_width, 0x6DB },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute q_attributes[] = {
  { attribute_cite, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute rb_attributes[] = {
  { attribute_class, 0x800 }, { attribute_dir, 0x800 }, { attribute_id, 0x800 }, { attribute_style, 0x800 }, { attribute_title, 0x800 }, { attribute_xml_lang, 0x800 },
  { attribute_xmlns, 0x800 }, { attribute_onclick, 0x800 }, { attribute_ondblclick, 0x800 }, { attribute_onkeydown, 0x800 }, { attribute_onkeypress, 0x800 }, { attribute_onkeyup, 0x800 },
  { attribute_onmousedown, 0x800 }, { attribute_onmousemove, 0x800 }, { attribute_onmouseout, 0x800 }, { attribute_onmouseover, 0x800 }, { attribute_onmouseup, 0x800 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute rbc_attributes[] = {
  { attribute_class, 0x800 }, { attribute_dir, 0x800 }, { attribute_id, 0x800 }, { attribute_style, 0x800 }, { attribute_title, 0x800 }, { attribute_xml_lang, 0x800 },
  { attribute_xmlns, 0x800 }, { attribute_onclick, 0x800 }, { attribute_ondblclick, 0x800 }, { attribute_onkeydown, 0x800 }, { attribute_onkeypress, 0x800 }, { attribute_onkeyup, 0x800 },
  { attribute_onmousedown, 0x800 }, { attribute_onmousemove, 0x800 }, { attribute_onmouseout, 0x800 }, { attribute_onmouseover, 0x800 }, { attribute_onmouseup, 0x800 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute rp_attributes[] = {
  { attribute_class, 0x800 }, { attribute_dir, 0x800 }, { attribute_id, 0x800 }, { attribute_style, 0x800 }, { attribute_title, 0x800 }, { attribute_xml_lang, 0x800 },
  { attribute_xmlns, 0x800 }, { attribute_onclick, 0x800 }, { attribute_ondblclick, 0x800 }, { attribute_onkeydown, 0x800 }, { attribute_onkeypress, 0x800 }, { attribute_onkeyup, 0x800 },
  { attribute_onmousedown, 0x800 }, { attribute_onmousemove, 0x800 }, { attribute_onmouseout, 0x800 }, { attribute_onmouseover, 0x800 }, { attribute_onmouseup, 0x800 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute rt_attributes[] = {
  { attribute_class, 0x800 }, { attribute_dir, 0x800 }, { attribute_id, 0x800 }, { attribute_rbspan, 0x800 }, { attribute_style, 0x800 }, { attribute_title, 0x800 },
  { attribute_xml_lang, 0x800 }, { attribute_xmlns, 0x800 }, { attribute_onclick, 0x800 }, { attribute_ondblclick, 0x800 }, { attribute_onkeydown, 0x800 }, { attribute_onkeypress, 0x800 },
  { attribute_onkeyup, 0x800 }, { attribute_onmousedown, 0x800 }, { attribute_onmousemove, 0x800 }, { attribute_onmouseout, 0x800 }, { attribute_onmouseover, 0x800 }, { attribute_onmouseup, 0x800 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute rtc_attributes[] = {
  { attribute_class, 0x800 }, { attribute_dir, 0x800 }, { attribute_id, 0x800 }, { attribute_style, 0x800 }, { attribute_title, 0x800 }, { attribute_xml_lang, 0x800 },
  { attribute_xmlns, 0x800 }, { attribute_onclick, 0x800 }, { attribute_ondblclick, 0x800 }, { attribute_onkeydown, 0x800 }, { attribute_onkeypress, 0x800 }, { attribute_onkeyup, 0x800 },
  { attribute_onmousedown, 0x800 }, { attribute_onmousemove, 0x800 }, { attribute_onmouseout, 0x800 }, { attribute_onmouseover, 0x800 }, { attribute_onmouseup, 0x800 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute ruby_attributes[] = {
  { attribute_class, 0x800 }, { attribute_dir, 0x800 }, { attribute_id, 0x800 }, { attribute_style, 0x800 }, { attribute_title, 0x800 }, { attribute_xml_lang, 0x800 },
  { attribute_xmlns, 0x800 }, { attribute_onclick, 0x800 }, { attribute_ondblclick, 0x800 }, { attribute_onkeydown, 0x800 }, { attribute_onkeypress, 0x800 }, { attribute_onkeyup, 0x800 },
  { attribute_onmousedown, 0x800 }, { attribute_onmousemove, 0x800 }, { attribute_onmouseout, 0x800 }, { attribute_onmouseover, 0x800 }, { attribute_onmouseup, 0x800 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute s_attributes[] = {
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_onclick, 0x6D8 }, { attribute_ondblclick, 0x6D8 }, { attribute_onkeydown, 0x6D8 }, { attribute_onkeypress, 0x6D8 }, { attribute_onkeyup, 0x6D8 }, { attribute_onmousedown, 0x6D8 },
  { attribute_onmousemove, 0x6D8 }, { attribute_onmouseout, 0x6D8 }, { attribute_onmouseover, 0x6D8 }, { attribute_onmouseup, 0x6D8 },
  { attribute_xml_lang, 0x600 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute samp_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute script_attributes[] = {
  { attribute_charset, 0xFFC }, { attribute_defer, 0xFFC }, { attribute_src, 0xFFC }, { attribute_type, 0xFFC },
  { attribute_xml_space, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_id, 0x700 },
  { attribute_language, 0x6D8 },
  { attribute_event, 0xFC }, { attribute_for, 0xFC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute select_attributes[] = {
  { attribute_multiple, 0x1FFF }, { attribute_name, 0x1FFF }, { attribute_size, 0x1FFF },
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_disabled, 0xFFC }, { attribute_style, 0xFFC }, { attribute_tabindex, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC },
  { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC },
  { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC }, { attribute_onblur, 0x7FC }, { attribute_onchange, 0x7FC }, { attribute_onfocus, 0x7FC },
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute small_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute span_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute strike_attributes[] = {
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_onclick, 0x6D8 }, { attribute_ondblclick, 0x6D8 }, { attribute_onkeydown, 0x6D8 }, { attribute_onkeypress, 0x6D8 }, { attribute_onkeyup, 0x6D8 }, { attribute_onmousedown, 0x6D8 },
  { attribute_onmousemove, 0x6D8 }, { attribute_onmouseout, 0x6D8 }, { attribute_onmouseover, 0x6D8 }, { attribute_onmouseup, 0x6D8 },
  { attribute_xml_lang, 0x600 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute strong_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute style_attributes[] = {
  { attribute_dir, 0xFFC }, { attribute_media, 0xFFC }, { attribute_title, 0xFFC }, { attribute_type, 0xFFC },
  { attribute_xml_lang, 0xF00 }, { attribute_xml_space, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
  { attribute_id, 0x700 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute sub_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute sup_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute table_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_summary, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_border, 0xFFE }, { attribute_cellpadding, 0xFFE }, { attribute_cellspacing, 0xFFE }, { attribute_width, 0xFFE },
  { attribute_dir, 0xFFC }, { attribute_frame, 0xFFC }, { attribute_rules, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC },
  { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC },
  { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_align, 0x6DA },
  { attribute_bgcolor, 0x6D8 },
  { attribute_datapagesize, 0xFC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute tbody_attributes[] = {
  { attribute_align, 0xFFC }, { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC },
  { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_valign, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC },
  { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC },
  { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute td_attributes[] = {
  { attribute_align, 0x1FFE }, { attribute_colspan, 0x1FFE }, { attribute_rowspan, 0x1FFE }, { attribute_valign, 0x1FFE },
  { attribute_abbr, 0x1FFC }, { attribute_axis, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_headers, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_scope, 0x1FFC },
  { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC },
  { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC },
  { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_height, 0x6DA }, { attribute_nowrap, 0x6DA }, { attribute_width, 0x6DA },
  { attribute_bgcolor, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute textarea_attributes[] = {
  { attribute_cols, 0x1FFF }, { attribute_name, 0x1FFF }, { attribute_rows, 0x1FFF },
  { attribute_accesskey, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_disabled, 0xFFC }, { attribute_readonly, 0xFFC }, { attribute_style, 0xFFC }, { attribute_tabindex, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC }, { attribute_onblur, 0x7FC }, { attribute_onchange, 0x7FC }, { attribute_onfocus, 0x7FC }, { attribute_onselect, 0x7FC },
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute tfoot_attributes[] = {
  { attribute_align, 0xFFC }, { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC },
  { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_valign, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC },
  { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC },
  { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute th_attributes[] = {
  { attribute_align, 0x1FFE }, { attribute_colspan, 0x1FFE }, { attribute_rowspan, 0x1FFE }, { attribute_valign, 0x1FFE },
  { attribute_abbr, 0x1FFC }, { attribute_axis, 0x1FFC }, { attribute_class, 0x1FFC }, { attribute_headers, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_scope, 0x1FFC },
  { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC },
  { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC },
  { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_height, 0x6DA }, { attribute_nowrap, 0x6DA }, { attribute_width, 0x6DA },
  { attribute_bgcolor, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute thead_attributes[] = {
  { attribute_align, 0xFFC }, { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC },
  { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_valign, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC },
  { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC },
  { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute title_attributes[] = {
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_id, 0x700 },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute tr_attributes[] = {
  { attribute_align, 0x1FFE }, { attribute_valign, 0x1FFE },
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_char, 0xFFC }, { attribute_charoff, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC },
  { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC },
  { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_bgcolor, 0x6D8 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute tt_attributes[] = {
  { attribute_class, 0xFFC }, { attribute_dir, 0xFFC }, { attribute_id, 0xFFC }, { attribute_style, 0xFFC }, { attribute_title, 0xFFC }, { attribute_onclick, 0xFFC },
  { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC }, { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC },
  { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_xml_lang, 0xF00 },
  { attribute_xmlns, 0x800 },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute u_attributes[] = {
  { attribute_class, 0x6D8 }, { attribute_dir, 0x6D8 }, { attribute_id, 0x6D8 }, { attribute_lang, 0x6D8 }, { attribute_style, 0x6D8 }, { attribute_title, 0x6D8 },
  { attribute_onclick, 0x6D8 }, { attribute_ondblclick, 0x6D8 }, { attribute_onkeydown, 0x6D8 }, { attribute_onkeypress, 0x6D8 }, { attribute_onkeyup, 0x6D8 }, { attribute_onmousedown, 0x6D8 },
  { attribute_onmousemove, 0x6D8 }, { attribute_onmouseout, 0x6D8 }, { attribute_onmouseover, 0x6D8 }, { attribute_onmouseup, 0x6D8 },
  { attribute_xml_lang, 0x600 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute ul_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_compact, 0x6DB },
  { attribute_type, 0x6DA },
  { attribute_sdaform, 0x1 },
};
// clang-format on
// clang-format off
constexpr AllowedAttribute var_attributes[] = {
  { attribute_class, 0x1FFC }, { attribute_id, 0x1FFC }, { attribute_title, 0x1FFC },
  { attribute_xml_lang, 0x1F00 },
  { attribute_xmlns, 0x1800 },
  { attribute_dir, 0xFFC }, { attribute_style, 0xFFC }, { attribute_onclick, 0xFFC }, { attribute_ondblclick, 0xFFC }, { attribute_onkeydown, 0xFFC }, { attribute_onkeypress, 0xFFC },
  { attribute_onkeyup, 0xFFC }, { attribute_onmousedown, 0xFFC }, { attribute_onmousemove, 0xFFC }, { attribute_onmouseout, 0xFFC }, { attribute_onmouseover, 0xFFC }, { attribute_onmouseup, 0xFFC },
  { attribute_lang, 0x7FC },
  { attribute_sdaform, 0x1 },
};
// clang-format on
constexpr AllowedAttribute xmp_attributes[] = {
  { attribute_sdaform, 0x1 }, { attribute_sdapref, 0x1 },
};
constexpr AllowedAttribute nextid_attributes[] = {
  { attribute_n, 0x1 },
};

}  // namespace ordane
