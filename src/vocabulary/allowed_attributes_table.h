/*
 * Pairs attribute ids with masks of versions, one constant list per element, all built at compile
 * time. The lookup in allowed_attributes.cpp scans an element's list from the front and returns
 * the mask of the first entry whose id matches, or 0 when none does; the caller then ANDs that
 * mask with the versions it asks about. An attribute missing from a list is therefore refused in
 * every version, and a second entry for the same id would never be reached, so all versions for
 * one attribute belong in one mask. The order of distinct ids changes only how long the scan
 * takes, not its answer.
 */
#pragma once
// The attributes each built-in element may carry, with the versions that
// allow each one there. Only the tag table includes this file. Elements whose
// versions are purely proprietary have no list. A list that takes the ten
// mouse and key event handlers names the versions that allow them there and
// gets them joined to its end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "vocabulary/vocabulary.h"

namespace ordane {

// The ten mouse and key event handlers, which most elements take together.
constexpr AttributeId mouse_and_key_events[] = {
  attribute_onclick, attribute_ondblclick, attribute_onkeydown, attribute_onkeypress, attribute_onkeyup,
  attribute_onmousedown, attribute_onmousemove, attribute_onmouseout, attribute_onmouseover, attribute_onmouseup,
};

// The element's own attributes followed by the ten event handlers, each
// allowed in the versions given.
template <std::size_t N>
constexpr std::array<AllowedAttribute, N + std::size(mouse_and_key_events)> with_mouse_and_key_events(
    std::uint32_t versions, const AllowedAttribute (&own)[N]) {
  // The length is fixed at compile time from the argument: N is deduced from the braced list, so
  // adding a row to an element needs no count to be updated. abbr_attributes passes 8 entries of
  // its own and gets an array of 18; a_attributes passes 25 and gets 35. The empty braces give
  // every slot a value before the loops run, which constant evaluation requires before C++20,
  // where a constexpr function may not declare an uninitialized variable. Both loops together then
  // overwrite every slot, so no blank entry is left for a lookup to meet.
  std::array<AllowedAttribute, N + std::size(mouse_and_key_events)> list{};
  // A built-in array cannot be assigned to a std::array, so the entries are copied one at a time,
  // keeping their order in slots 0 to N - 1. Being in front matters if an element ever lists one
  // of the ten handlers itself: the lookup stops at the first match, so the element's own mask
  // would win over the joined one, and the two masks would not be combined. N is at least 1,
  // because an empty braced list cannot bind to the array parameter; an element with nothing but
  // the ten handlers could not be built through this call.
  for (std::size_t i = 0; i < N; ++i) list[i] = own[i];
  // Fills the slots from N to the end, so with abbr_attributes, where N is 8, onclick lands in
  // slot 8 and onmouseup in slot 17. The ten handlers share the one mask passed in, which is
  // independent of the masks in the element's own entries: bdo_attributes passes versions_xhtml10
  // for them while its class and dir entries carry versions_html4_to_xhtml11. An element that
  // needs a different mask for just one handler cannot express that through this argument. The
  // braces set the id first and the versions second, the same order the hand-written rows use.
  for (std::size_t i = 0; i < std::size(mouse_and_key_events); ++i) list[N + i] = {mouse_and_key_events[i], versions};
  // Returned by value, and since the callers below initialize constexpr variables with it, the
  // whole join happens during compilation and costs nothing at startup. The result is a std::array
  // whose type includes its length, so the joined lists differ in type from each other when their
  // lengths differ, and from the plain arrays used for elements that do not take the handlers.
  // Code that reads these lists has to accept both forms and take the length from the list itself.
  return list;
}

// clang-format off
constexpr auto a_attributes = with_mouse_and_key_events(versions_html4_to_xhtml10, {
  { attribute_href, versions_all }, { attribute_rel, versions_all }, { attribute_rev, versions_all }, { attribute_title, versions_all },
  { attribute_accesskey, versions_html4_on }, { attribute_charset, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_hreflang, versions_html4_on },
  { attribute_id, versions_html4_on }, { attribute_tabindex, versions_html4_on }, { attribute_type, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_coords, versions_html4_to_xhtml11 }, { attribute_shape, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_name, versions_html20_to_xhtml10 },
  { attribute_dir, versions_html4_to_xhtml10 }, { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onblur, versions_html4_to_xhtml10 }, { attribute_onfocus, versions_html4_to_xhtml10 },
  { attribute_target, versions_loose },
  { attribute_methods, version_html20 }, { attribute_sdapref, version_html20 }, { attribute_urn, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto abbr_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto acronym_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto address_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute applet_attributes[] = {
  { attribute_align, versions_html32_loose }, { attribute_alt, versions_html32_loose }, { attribute_code, versions_html32_loose }, { attribute_codebase, versions_html32_loose },
  { attribute_height, versions_html32_loose }, { attribute_hspace, versions_html32_loose }, { attribute_name, versions_html32_loose }, { attribute_vspace, versions_html32_loose },
  { attribute_width, versions_html32_loose },
  { attribute_archive, versions_loose }, { attribute_class, versions_loose }, { attribute_id, versions_loose }, { attribute_object, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
};
// clang-format on
// clang-format off
constexpr auto area_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_alt, versions_html32_to_xhtml11 }, { attribute_coords, versions_html32_to_xhtml11 }, { attribute_href, versions_html32_to_xhtml11 }, { attribute_nohref, versions_html32_to_xhtml11 },
  { attribute_shape, versions_html32_to_xhtml11 },
  { attribute_accesskey, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 },
  { attribute_style, versions_html4_to_xhtml11 }, { attribute_tabindex, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onblur, versions_html4_to_xhtml10 }, { attribute_onfocus, versions_html4_to_xhtml10 },
  { attribute_target, versions_loose },
});
// clang-format on
// clang-format off
constexpr auto b_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute base_attributes[] = {
  { attribute_href, versions_all },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_id, versions_xhtml10 },
  { attribute_target, versions_loose },
};
// clang-format on
constexpr AllowedAttribute basefont_attributes[] = {
  { attribute_size, versions_html32_loose },
  { attribute_color, versions_loose }, { attribute_face, versions_loose }, { attribute_id, versions_loose },
};
// clang-format off
constexpr auto bdo_attributes = with_mouse_and_key_events(versions_xhtml10, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto big_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto blockquote_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_cite, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto body_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onload, versions_html4_to_xhtml10 }, { attribute_onunload, versions_html4_to_xhtml10 },
  { attribute_alink, versions_html32_loose }, { attribute_background, versions_html32_loose }, { attribute_bgcolor, versions_html32_loose }, { attribute_link, versions_html32_loose },
  { attribute_text, versions_html32_loose }, { attribute_vlink, versions_html32_loose },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute br_attributes[] = {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_style, versions_html4_to_xhtml11 },
  { attribute_clear, versions_html32_loose },
  { attribute_sdapref, version_html20 },
};
// clang-format on
// clang-format off
constexpr auto button_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_accesskey, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_disabled, versions_html4_to_xhtml11 },
  { attribute_id, versions_html4_to_xhtml11 }, { attribute_name, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_tabindex, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 }, { attribute_type, versions_html4_to_xhtml11 }, { attribute_value, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onblur, versions_html4_to_xhtml10 }, { attribute_onfocus, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto caption_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
});
// clang-format on
// clang-format off
constexpr auto center_attributes = with_mouse_and_key_events(versions_loose, {
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
});
// clang-format on
// clang-format off
constexpr auto cite_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto code_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto col_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html4_to_xhtml11 }, { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_span, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 }, { attribute_valign, versions_html4_to_xhtml11 }, { attribute_width, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto colgroup_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html4_to_xhtml11 }, { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_span, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 }, { attribute_valign, versions_html4_to_xhtml11 }, { attribute_width, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto dd_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto del_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_cite, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 }, { attribute_datetime, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 },
  { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto dfn_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto dir_attributes = with_mouse_and_key_events(versions_loose, {
  { attribute_compact, versions_html20_loose },
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto div_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
});
// clang-format on
// clang-format off
constexpr auto dl_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_compact, versions_html20_loose },
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto dt_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto em_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto fieldset_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute font_attributes[] = {
  { attribute_color, versions_html32_loose }, { attribute_size, versions_html32_loose },
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_face, versions_loose }, { attribute_id, versions_loose },
  { attribute_lang, versions_loose }, { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
};
// clang-format on
// clang-format off
constexpr auto form_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_action, versions_all }, { attribute_enctype, versions_all }, { attribute_method, versions_all },
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_accept_charset, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_accept, versions_html401_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onreset, versions_html4_to_xhtml10 }, { attribute_onsubmit, versions_html4_to_xhtml10 },
  { attribute_name, versions_html401_xhtml10_loose },
  { attribute_target, versions_loose },
  { attribute_sdapref, version_html20 }, { attribute_sdasuff, version_html20 },
});
// clang-format on
constexpr AllowedAttribute frame_attributes[] = {
  { attribute_class, versions_frameset }, { attribute_frameborder, versions_frameset }, { attribute_id, versions_frameset }, { attribute_longdesc, versions_frameset },
  { attribute_marginheight, versions_frameset }, { attribute_marginwidth, versions_frameset }, { attribute_name, versions_frameset }, { attribute_noresize, versions_frameset },
  { attribute_scrolling, versions_frameset }, { attribute_src, versions_frameset }, { attribute_style, versions_frameset }, { attribute_title, versions_frameset },
};
// A plain array, so the ten mouse and key handlers are not joined here: looking up onclick in this
// list runs off its end and gives 0, which means not allowed. The only event handlers it takes are
// onload and onunload, and they carry versions_frameset like the other entries, whereas
// body_attributes gives the same two versions_html4_to_xhtml10. Switching this list to the joining
// function would start allowing all ten handlers in whatever versions were passed, so a single
// extra handler should be added as a row instead.
constexpr AllowedAttribute frameset_attributes[] = {
  { attribute_class, versions_frameset }, { attribute_cols, versions_frameset }, { attribute_id, versions_frameset }, { attribute_onload, versions_frameset },
  { attribute_onunload, versions_frameset }, { attribute_rows, versions_frameset }, { attribute_style, versions_frameset }, { attribute_title, versions_frameset },
};
// clang-format off
constexpr auto h1_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto h2_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto h3_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto h4_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto h5_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto h6_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute head_attributes[] = {
  { attribute_profile, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_id, versions_xhtml10 },
};
// clang-format on
// clang-format off
constexpr auto hr_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_dir, versions_html401_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html401_to_xhtml10 },
  { attribute_align, versions_html32_loose }, { attribute_noshade, versions_html32_loose }, { attribute_size, versions_html32_loose }, { attribute_width, versions_html32_loose },
  { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute html_attributes[] = {
  { attribute_xml_lang, versions_xhtml }, { attribute_xmlns, versions_xhtml },
  { attribute_version, versions_html20_loose_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_id, versions_xhtml10 },
  { attribute_sdaform, version_html20 },
};
// clang-format on
// clang-format off
constexpr auto i_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute iframe_attributes[] = {
  { attribute_align, versions_loose }, { attribute_class, versions_loose }, { attribute_frameborder, versions_loose }, { attribute_height, versions_loose },
  { attribute_id, versions_loose }, { attribute_longdesc, versions_loose }, { attribute_marginheight, versions_loose }, { attribute_marginwidth, versions_loose },
  { attribute_name, versions_loose }, { attribute_scrolling, versions_loose }, { attribute_src, versions_loose }, { attribute_style, versions_loose },
  { attribute_title, versions_loose }, { attribute_width, versions_loose },
};
// clang-format on
// clang-format off
constexpr auto img_attributes = with_mouse_and_key_events(versions_html4_to_xhtml10, {
  { attribute_alt, versions_all }, { attribute_src, versions_all },
  { attribute_height, versions_html32_on }, { attribute_width, versions_html32_on },
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_longdesc, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_ismap, versions_html20_to_xhtml11 },
  { attribute_usemap, versions_html32_to_xhtml11 },
  { attribute_style, versions_html4_to_xhtml11 },
  { attribute_dir, versions_html4_to_xhtml10 }, { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_name, versions_html401_xhtml10_loose },
  { attribute_align, versions_html20_loose },
  { attribute_border, versions_html32_loose }, { attribute_hspace, versions_html32_loose }, { attribute_vspace, versions_html32_loose },
  { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto input_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_checked, versions_all }, { attribute_maxlength, versions_all }, { attribute_name, versions_all }, { attribute_size, versions_all },
  { attribute_src, versions_all }, { attribute_type, versions_all }, { attribute_value, versions_all },
  { attribute_accesskey, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_accept, versions_html4_to_xhtml11 }, { attribute_alt, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_disabled, versions_html4_to_xhtml11 },
  { attribute_readonly, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_tabindex, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onblur, versions_html4_to_xhtml10 }, { attribute_onchange, versions_html4_to_xhtml10 }, { attribute_onfocus, versions_html4_to_xhtml10 },
  { attribute_onselect, versions_html4_to_xhtml10 }, { attribute_usemap, versions_html4_to_xhtml10 },
  { attribute_align, versions_html20_loose },
  { attribute_ismap, versions_html401 },
  { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto ins_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_cite, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 }, { attribute_datetime, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 },
  { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute isindex_attributes[] = {
  { attribute_prompt, versions_html32_loose },
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
  { attribute_sdapref, version_html20 },
};
// clang-format on
// clang-format off
constexpr auto kbd_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto label_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_accesskey, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_for, versions_html4_on }, { attribute_id, versions_html4_on },
  { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onblur, versions_html4_to_xhtml10 }, { attribute_onfocus, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto legend_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_accesskey, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 },
  { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_loose },
});
// clang-format on
// clang-format off
constexpr auto li_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_type, versions_html32_loose }, { attribute_value, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto link_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_href, versions_all }, { attribute_rel, versions_all }, { attribute_rev, versions_all }, { attribute_title, versions_all },
  { attribute_charset, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_hreflang, versions_html4_on }, { attribute_id, versions_html4_on },
  { attribute_media, versions_html4_on }, { attribute_type, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_target, versions_loose },
  { attribute_methods, version_html20 }, { attribute_sdapref, version_html20 }, { attribute_urn, version_html20 },
});
// clang-format on
constexpr AllowedAttribute listing_attributes[] = {
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
};
// clang-format off
constexpr auto map_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_name, versions_html32_to_xhtml10 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto menu_attributes = with_mouse_and_key_events(versions_loose, {
  { attribute_compact, versions_html20_loose },
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute meta_attributes[] = {
  { attribute_content, versions_all }, { attribute_http_equiv, versions_all }, { attribute_name, versions_all },
  { attribute_scheme, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_id, versions_xhtml10 },
};
// clang-format on
// clang-format off
constexpr auto noframes_attributes = with_mouse_and_key_events(versions_loose, {
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
});
// clang-format on
// clang-format off
constexpr auto noscript_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto object_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_archive, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_classid, versions_html4_on }, { attribute_codebase, versions_html4_on },
  { attribute_codetype, versions_html4_on }, { attribute_data, versions_html4_on }, { attribute_declare, versions_html4_on }, { attribute_height, versions_html4_on },
  { attribute_id, versions_html4_on }, { attribute_name, versions_html4_on }, { attribute_standby, versions_html4_on }, { attribute_tabindex, versions_html4_on },
  { attribute_title, versions_html4_on }, { attribute_type, versions_html4_on }, { attribute_width, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_usemap, versions_html4_to_xhtml10 },
  { attribute_align, versions_loose }, { attribute_border, versions_loose }, { attribute_hspace, versions_loose }, { attribute_vspace, versions_loose },
});
// clang-format on
// clang-format off
constexpr auto ol_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_compact, versions_html20_loose },
  { attribute_start, versions_html32_loose }, { attribute_type, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto optgroup_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_disabled, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 },
  { attribute_label, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto option_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_selected, versions_all }, { attribute_value, versions_all },
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_disabled, versions_html4_to_xhtml11 }, { attribute_label, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto p_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute param_attributes[] = {
  { attribute_name, versions_html32_on }, { attribute_value, versions_html32_on },
  { attribute_id, versions_html4_on }, { attribute_type, versions_html4_on }, { attribute_valuetype, versions_html4_on },
  { attribute_xmlns, versions_xhtml11_on },
};
// clang-format on
constexpr AllowedAttribute plaintext_attributes[] = {
  { attribute_sdaform, version_html20 },
};
// clang-format off
constexpr auto pre_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml }, { attribute_xml_space, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_width, versions_html20_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto q_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_cite, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto rb_attributes = with_mouse_and_key_events(version_xhtml11, {
  { attribute_class, version_xhtml11 }, { attribute_dir, version_xhtml11 }, { attribute_id, version_xhtml11 }, { attribute_style, version_xhtml11 },
  { attribute_title, version_xhtml11 }, { attribute_xml_lang, version_xhtml11 }, { attribute_xmlns, version_xhtml11 },
});
// clang-format on
// clang-format off
constexpr auto rbc_attributes = with_mouse_and_key_events(version_xhtml11, {
  { attribute_class, version_xhtml11 }, { attribute_dir, version_xhtml11 }, { attribute_id, version_xhtml11 }, { attribute_style, version_xhtml11 },
  { attribute_title, version_xhtml11 }, { attribute_xml_lang, version_xhtml11 }, { attribute_xmlns, version_xhtml11 },
});
// clang-format on
// clang-format off
constexpr auto rp_attributes = with_mouse_and_key_events(version_xhtml11, {
  { attribute_class, version_xhtml11 }, { attribute_dir, version_xhtml11 }, { attribute_id, version_xhtml11 }, { attribute_style, version_xhtml11 },
  { attribute_title, version_xhtml11 }, { attribute_xml_lang, version_xhtml11 }, { attribute_xmlns, version_xhtml11 },
});
// clang-format on
// clang-format off
constexpr auto rt_attributes = with_mouse_and_key_events(version_xhtml11, {
  { attribute_class, version_xhtml11 }, { attribute_dir, version_xhtml11 }, { attribute_id, version_xhtml11 }, { attribute_rbspan, version_xhtml11 },
  { attribute_style, version_xhtml11 }, { attribute_title, version_xhtml11 }, { attribute_xml_lang, version_xhtml11 }, { attribute_xmlns, version_xhtml11 },
});
// clang-format on
// clang-format off
constexpr auto rtc_attributes = with_mouse_and_key_events(version_xhtml11, {
  { attribute_class, version_xhtml11 }, { attribute_dir, version_xhtml11 }, { attribute_id, version_xhtml11 }, { attribute_style, version_xhtml11 },
  { attribute_title, version_xhtml11 }, { attribute_xml_lang, version_xhtml11 }, { attribute_xmlns, version_xhtml11 },
});
// clang-format on
// clang-format off
constexpr auto ruby_attributes = with_mouse_and_key_events(version_xhtml11, {
  { attribute_class, version_xhtml11 }, { attribute_dir, version_xhtml11 }, { attribute_id, version_xhtml11 }, { attribute_style, version_xhtml11 },
  { attribute_title, version_xhtml11 }, { attribute_xml_lang, version_xhtml11 }, { attribute_xmlns, version_xhtml11 },
});
// clang-format on
// clang-format off
constexpr auto s_attributes = with_mouse_and_key_events(versions_loose, {
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
});
// clang-format on
// clang-format off
constexpr auto samp_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute script_attributes[] = {
  { attribute_charset, versions_html4_to_xhtml11 }, { attribute_defer, versions_html4_to_xhtml11 }, { attribute_src, versions_html4_to_xhtml11 }, { attribute_type, versions_html4_to_xhtml11 },
  { attribute_xml_space, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_id, versions_xhtml10 },
  { attribute_language, versions_loose },
  { attribute_event, versions_html4 }, { attribute_for, versions_html4 },
};
// clang-format on
// clang-format off
constexpr auto select_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_multiple, versions_all }, { attribute_name, versions_all }, { attribute_size, versions_all },
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_disabled, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_tabindex, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onblur, versions_html4_to_xhtml10 }, { attribute_onchange, versions_html4_to_xhtml10 }, { attribute_onfocus, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto small_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto span_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto strike_attributes = with_mouse_and_key_events(versions_loose, {
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
});
// clang-format on
// clang-format off
constexpr auto strong_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute style_attributes[] = {
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_media, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 }, { attribute_type, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 }, { attribute_xml_space, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_id, versions_xhtml10 },
};
// clang-format on
// clang-format off
constexpr auto sub_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto sup_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto table_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_summary, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_border, versions_html32_to_xhtml11 }, { attribute_cellpadding, versions_html32_to_xhtml11 }, { attribute_cellspacing, versions_html32_to_xhtml11 }, { attribute_width, versions_html32_to_xhtml11 },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_frame, versions_html4_to_xhtml11 }, { attribute_rules, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_align, versions_html32_loose },
  { attribute_bgcolor, versions_loose },
  { attribute_datapagesize, versions_html4 },
});
// clang-format on
// clang-format off
constexpr auto tbody_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html4_to_xhtml11 }, { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_valign, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto td_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html32_on }, { attribute_colspan, versions_html32_on }, { attribute_rowspan, versions_html32_on }, { attribute_valign, versions_html32_on },
  { attribute_abbr, versions_html4_on }, { attribute_axis, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_headers, versions_html4_on },
  { attribute_id, versions_html4_on }, { attribute_scope, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_height, versions_html32_loose }, { attribute_nowrap, versions_html32_loose }, { attribute_width, versions_html32_loose },
  { attribute_bgcolor, versions_loose },
});
// clang-format on
// clang-format off
constexpr auto textarea_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_cols, versions_all }, { attribute_name, versions_all }, { attribute_rows, versions_all },
  { attribute_accesskey, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_disabled, versions_html4_to_xhtml11 }, { attribute_readonly, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_tabindex, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 }, { attribute_onblur, versions_html4_to_xhtml10 }, { attribute_onchange, versions_html4_to_xhtml10 }, { attribute_onfocus, versions_html4_to_xhtml10 },
  { attribute_onselect, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto tfoot_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html4_to_xhtml11 }, { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_valign, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr auto th_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html32_on }, { attribute_colspan, versions_html32_on }, { attribute_rowspan, versions_html32_on }, { attribute_valign, versions_html32_on },
  { attribute_abbr, versions_html4_on }, { attribute_axis, versions_html4_on }, { attribute_class, versions_html4_on }, { attribute_headers, versions_html4_on },
  { attribute_id, versions_html4_on }, { attribute_scope, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_height, versions_html32_loose }, { attribute_nowrap, versions_html32_loose }, { attribute_width, versions_html32_loose },
  { attribute_bgcolor, versions_loose },
});
// clang-format on
// clang-format off
constexpr auto thead_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html4_to_xhtml11 }, { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_class, versions_html4_to_xhtml11 },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 }, { attribute_title, versions_html4_to_xhtml11 },
  { attribute_valign, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
});
// clang-format on
// clang-format off
constexpr AllowedAttribute title_attributes[] = {
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_id, versions_xhtml10 },
  { attribute_sdaform, version_html20 },
};
// clang-format on
// clang-format off
constexpr auto tr_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_align, versions_html32_on }, { attribute_valign, versions_html32_on },
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_char, versions_html4_to_xhtml11 }, { attribute_charoff, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_bgcolor, versions_loose },
});
// clang-format on
// clang-format off
constexpr auto tt_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_to_xhtml11 }, { attribute_dir, versions_html4_to_xhtml11 }, { attribute_id, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_title, versions_html4_to_xhtml11 },
  { attribute_xml_lang, versions_xhtml10_to_xhtml11 },
  { attribute_xmlns, version_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto u_attributes = with_mouse_and_key_events(versions_loose, {
  { attribute_class, versions_loose }, { attribute_dir, versions_loose }, { attribute_id, versions_loose }, { attribute_lang, versions_loose },
  { attribute_style, versions_loose }, { attribute_title, versions_loose },
  { attribute_xml_lang, versions_xhtml10_loose },
});
// clang-format on
// clang-format off
constexpr auto ul_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_compact, versions_html20_loose },
  { attribute_type, versions_html32_loose },
  { attribute_sdaform, version_html20 },
});
// clang-format on
// clang-format off
constexpr auto var_attributes = with_mouse_and_key_events(versions_html4_to_xhtml11, {
  { attribute_class, versions_html4_on }, { attribute_id, versions_html4_on }, { attribute_title, versions_html4_on },
  { attribute_xml_lang, versions_xhtml },
  { attribute_xmlns, versions_xhtml11_on },
  { attribute_dir, versions_html4_to_xhtml11 }, { attribute_style, versions_html4_to_xhtml11 },
  { attribute_lang, versions_html4_to_xhtml10 },
  { attribute_sdaform, version_html20 },
});
// clang-format on
constexpr AllowedAttribute xmp_attributes[] = {
  { attribute_sdaform, version_html20 }, { attribute_sdapref, version_html20 },
};
// One entry with a single version: a lookup of attribute_n gives version_html20, and the AND with
// a set of versions that lacks that bit gives 0, so the attribute is refused there. Any other id,
// including class, id and title, which many lists above carry, gives 0 in every version. It stays
// a plain array because joining the handlers would add ten more entries. Its place after
// xmp_attributes, outside the alphabetical run of the other lists, has no effect, since each list
// is a separate named constant and none depends on the one before it.
constexpr AllowedAttribute nextid_attributes[] = {
  { attribute_n, version_html20 },
};

}  // namespace ordane
