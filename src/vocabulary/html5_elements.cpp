// What the HTML5 vocabulary says of each element: whether HTML5 has it,
// made it obsolete or never had it, the attributes it adds to the element
// and those it made obsolete there, which attributes every element takes,
// and how some values are checked otherwise than the attribute rows say.
#include <array>
#include <iterator>

#include "vocabulary/vocabulary.h"
#include "base/ascii.h"

namespace ordane {

namespace {

// ---- Attributes of every element ---------------------------------------------

// The classic rows that HTML5 allows on every element; its own global
// attributes and event handlers are ranges of its rows.
constexpr AttributeId classic_globals[] = {
  attribute_accesskey, attribute_class, attribute_dir, attribute_id, attribute_lang, attribute_style,
  attribute_tabindex, attribute_title, attribute_xml_lang, attribute_xml_space, attribute_xmlns,
  attribute_onblur, attribute_onchange, attribute_onclick, attribute_ondblclick, attribute_onfocus,
  attribute_onkeydown, attribute_onkeypress, attribute_onkeyup, attribute_onload, attribute_onmousedown,
  attribute_onmousemove, attribute_onmouseout, attribute_onmouseover, attribute_onmouseup, attribute_onreset,
  attribute_onselect, attribute_onsubmit,
};

// Every attribute id that every element takes, marked once: nearly every
// attribute of a page is asked about, most of them classic ones.
constexpr std::array<bool, attribute_count> global_attributes = [] {
  // The braces set all entries to false, so an id that none of the three loops below reaches is
  // not global. Marking an id twice does no harm, so the ranges and the classic list may overlap.
  std::array<bool, attribute_count> global{};
  // This loop relies on the order of the AttributeId values: whatever lies between the two named
  // ids, both included, becomes allowed on every element. A new attribute that belongs to a few
  // elements only must not be placed inside this range.
  for (int id = attribute_autocapitalize; id <= attribute_writingsuggestions; ++id) global[id] = true;
  // The same holds for the event handlers. The window's handlers have a range of their own in
  // is_body_handler. If they were moved in between these two ids, they would count as global and
  // pass on any element before that function is asked.
  for (int id = attribute_onabort; id <= attribute_onwheel; ++id) global[id] = true;
  // The classic ids are named one by one, so they need no particular place in the enum.
  for (const AttributeId id : classic_globals) global[id] = true;
  return global;
}();

// The bound is tested before the array is read, so attribute_count and anything above it gives
// false instead of a read past the end.
bool is_global(AttributeId id) { return id < attribute_count && global_attributes[id]; }

// The handlers of the window, which only body and frameset take.
bool is_body_handler(AttributeId id) {
  // The first half again depends on enum order, while onbeforeunload and onunload are tested by
  // name as they are not counted on to lie in that range. html5_attribute_use asks this after
  // is_global, so a handler that is in both sets is treated as global.
  return (id >= attribute_onafterprint && id <= attribute_onunhandledrejection) || id == attribute_onbeforeunload ||
         id == attribute_onunload;
}

// data-* with a name after the prefix, and aria-* (every ARIA name, those of
// drafts included).
bool is_prefixed_global(std::string_view name) {
  // Both prefixes are five characters long, so the size test demands at least one character after
  // the hyphen: "data-" alone is refused and "data-x" passes. The comparison is case sensitive and
  // expects the name in lower case.
  return (name.size() > 5 && name.starts_with("data-")) || (name.size() > 5 && name.starts_with("aria-"));
}

// ---- Attribute lists -------------------------------------------------------------
// HTML5's additions to an element come first, then what it made obsolete.

constexpr AttributeId a_added[] = {attribute_download, attribute_ping, attribute_referrerpolicy};
// html5_attribute_use consults the obsolete list before anything that could allow the attribute.
// An HTML 4 attribute such as name is therefore reported as obsolete here, and an id entered in
// both lists of an element would be too.
constexpr AttributeId a_obsolete[] = {attribute_charset, attribute_coords, attribute_shape, attribute_rev,
                                      attribute_name, attribute_methods, attribute_urn};
// Only what HTML 4 did not give the element has to be listed as added. For the rest
// html5_attribute_use falls back on allowed_attribute_versions, so a missing id here does not by
// itself mean that the attribute is refused.
constexpr AttributeId area_added[] = {attribute_download, attribute_ping, attribute_rel, attribute_referrerpolicy};
constexpr AttributeId area_obsolete[] = {attribute_nohref, attribute_hreflang, attribute_type};
constexpr AttributeId audio_added[] = {attribute_src,  attribute_crossorigin, attribute_preload, attribute_autoplay,
                                       attribute_loop, attribute_muted,       attribute_controls};
// These are the seven attributes of audio_added followed by four that only video takes: poster,
// playsinline, width and height. The lists are separate arrays, so a change to what both media
// elements share has to be made in both.
constexpr AttributeId video_added[] = {attribute_src,      attribute_crossorigin, attribute_preload,
                                       attribute_autoplay, attribute_loop,        attribute_muted,
                                       attribute_controls, attribute_poster,      attribute_playsinline,
                                       attribute_width,    attribute_height};
constexpr AttributeId source_added[] = {attribute_src,   attribute_type,  attribute_srcset, attribute_sizes,
                                        attribute_media, attribute_width, attribute_height};
constexpr AttributeId track_added[] = {attribute_kind, attribute_src, attribute_srclang, attribute_label,
                                       attribute_default};
constexpr AttributeId img_added[] = {attribute_srcset,  attribute_sizes,         attribute_crossorigin,
                                     attribute_decoding, attribute_loading,      attribute_fetchpriority,
                                     attribute_referrerpolicy, attribute_controls};
constexpr AttributeId img_obsolete[] = {attribute_align, attribute_border, attribute_hspace, attribute_vspace,
                                        attribute_name,  attribute_longdesc, attribute_lowsrc};
constexpr AttributeId iframe_added[] = {attribute_srcdoc,  attribute_sandbox, attribute_allow, attribute_allowfullscreen,
                                        attribute_loading, attribute_referrerpolicy};
constexpr AttributeId iframe_obsolete[] = {attribute_align,        attribute_frameborder, attribute_longdesc,
                                           attribute_marginheight, attribute_marginwidth, attribute_scrolling};
// The rule for embed also sets any_attribute, so this list does not decide whether an attribute is
// allowed there. It is read by html5_value_known, which uses it to tell the attributes whose
// values can be judged from the arbitrary ones.
constexpr AttributeId embed_added[] = {attribute_src, attribute_type, attribute_width, attribute_height};
// These are reported although embed takes any attribute, because the obsolete test runs before the
// any_attribute test.
constexpr AttributeId embed_obsolete[] = {attribute_align, attribute_hspace, attribute_vspace, attribute_name};
constexpr AttributeId object_added[] = {attribute_form};
constexpr AttributeId object_obsolete[] = {attribute_archive,  attribute_classid, attribute_code,   attribute_codebase,
                                           attribute_codetype, attribute_declare, attribute_standby, attribute_align,
                                           attribute_border,   attribute_hspace,  attribute_vspace};
constexpr AttributeId canvas_added[] = {attribute_width, attribute_height};
// The value rules for blocking, crossorigin, disabled, fetchpriority and referrerpolicy apply on
// any element, so listing those ids here is enough to have their values checked on link as well.
constexpr AttributeId link_added[] = {attribute_as,           attribute_blocking,    attribute_color,
                                      attribute_crossorigin,  attribute_disabled,    attribute_fetchpriority,
                                      attribute_imagesrcset,  attribute_imagesizes,  attribute_integrity,
                                      attribute_referrerpolicy, attribute_sizes};
constexpr AttributeId link_obsolete[] = {attribute_charset, attribute_rev, attribute_target, attribute_methods,
                                         attribute_urn};
// Being obsolete is a matter of the element, not of the attribute: charset is added here but
// stands in the obsolete lists of a, link and script. That is why the obsolete_somewhere filter
// has to be followed by a look at the element's own list.
constexpr AttributeId meta_added[] = {attribute_charset, attribute_media};
constexpr AttributeId meta_obsolete[] = {attribute_scheme};
// defer is not here because HTML 4 already has it on script, so the fallback in
// html5_attribute_use lets it through.
constexpr AttributeId script_added[] = {attribute_async,     attribute_nomodule,       attribute_crossorigin,
                                        attribute_integrity, attribute_referrerpolicy, attribute_blocking,
                                        attribute_fetchpriority};
constexpr AttributeId script_obsolete[] = {attribute_charset, attribute_language, attribute_event, attribute_for};
constexpr AttributeId style_added[] = {attribute_blocking};
constexpr AttributeId html_obsolete[] = {attribute_version, attribute_manifest};
constexpr AttributeId head_obsolete[] = {attribute_profile};
constexpr AttributeId body_obsolete[] = {attribute_alink, attribute_background, attribute_bgcolor,
                                         attribute_link,  attribute_text,       attribute_vlink};
constexpr AttributeId form_added[] = {attribute_autocomplete, attribute_novalidate, attribute_rel};
constexpr AttributeId form_obsolete[] = {attribute_accept};
// This is the longest of the lists, with 23 entries. Some of these attributes make sense for
// certain input types only, but the rule knows nothing of the type: min is allowed on any input.
constexpr AttributeId input_added[] = {
  attribute_autocomplete,   attribute_dirname,    attribute_form,          attribute_formaction,
  attribute_formenctype,    attribute_formmethod, attribute_formnovalidate, attribute_formtarget,
  attribute_list,           attribute_min,        attribute_max,           attribute_step,
  attribute_minlength,      attribute_multiple,   attribute_pattern,       attribute_placeholder,
  attribute_required,       attribute_width,      attribute_height,        attribute_popovertarget,
  attribute_popovertargetaction, attribute_alpha, attribute_colorspace,
};
constexpr AttributeId input_obsolete[] = {attribute_align, attribute_ismap, attribute_usemap};
constexpr AttributeId button_added[] = {attribute_form,           attribute_formaction,     attribute_formenctype,
                                        attribute_formmethod,     attribute_formnovalidate, attribute_formtarget,
                                        attribute_popovertarget,  attribute_popovertargetaction, attribute_command,
                                        attribute_commandfor};
constexpr AttributeId select_added[] = {attribute_autocomplete, attribute_form, attribute_required};
// wrap has a value rule tied to textarea, so the entry here allows the attribute and the rule then
// limits it to the words in wrap_words.
constexpr AttributeId textarea_added[] = {attribute_autocomplete, attribute_dirname,     attribute_form,
                                          attribute_maxlength,    attribute_minlength,   attribute_placeholder,
                                          attribute_required,     attribute_wrap};
constexpr AttributeId fieldset_added[] = {attribute_disabled, attribute_form, attribute_name};
constexpr AttributeId output_added[] = {attribute_for, attribute_form, attribute_name};
constexpr AttributeId meter_added[] = {attribute_value, attribute_min,  attribute_max,
                                       attribute_low,   attribute_high, attribute_optimum};
constexpr AttributeId progress_added[] = {attribute_value, attribute_max};
constexpr AttributeId ol_added[] = {attribute_reversed};
// Shared by dl, menu and ol. ul needs its own list because type is obsolete there as well.
constexpr AttributeId compact_obsolete[] = {attribute_compact};
// type is obsolete on li and ul but not on ol, whose rule uses compact_obsolete. value is not
// listed for li either, and it has an integer rule of its own among the value rules.
constexpr AttributeId li_obsolete[] = {attribute_type};
constexpr AttributeId ul_obsolete[] = {attribute_compact, attribute_type};
constexpr AttributeId details_added[] = {attribute_open, attribute_name};
constexpr AttributeId dialog_added[] = {attribute_open, attribute_closedby};
constexpr AttributeId template_added[] = {attribute_shadowrootmode, attribute_shadowrootdelegatesfocus,
                                          attribute_shadowrootclonable, attribute_shadowrootserializable,
                                          attribute_shadowrootcustomelementregistry};
constexpr AttributeId name_added[] = {attribute_name};
constexpr AttributeId value_added[] = {attribute_value};
constexpr AttributeId datetime_added[] = {attribute_datetime};
constexpr AttributeId table_obsolete[] = {attribute_summary, attribute_align,       attribute_bgcolor,
                                          attribute_border,  attribute_cellpadding, attribute_cellspacing,
                                          attribute_frame,   attribute_rules,       attribute_width,
                                          attribute_datapagesize};
// This is the th list plus abbr and scope, which HTML5 keeps on header cells only. An attribute
// that becomes obsolete on both kinds of cell has to be entered in both arrays.
constexpr AttributeId td_obsolete[] = {attribute_axis,    attribute_align,   attribute_valign, attribute_char,
                                       attribute_charoff, attribute_bgcolor, attribute_height, attribute_width,
                                       attribute_nowrap,  attribute_abbr,    attribute_scope};
constexpr AttributeId th_obsolete[] = {attribute_axis,    attribute_align,   attribute_valign, attribute_char,
                                       attribute_charoff, attribute_bgcolor, attribute_height, attribute_width,
                                       attribute_nowrap};
// Used by tr and by the three row groups thead, tbody and tfoot alike. An id added here becomes
// obsolete on all four.
constexpr AttributeId row_obsolete[] = {attribute_align, attribute_valign, attribute_char, attribute_charoff,
                                        attribute_bgcolor};
// Used by col and colgroup. It holds the five ids of row_obsolete and also width.
constexpr AttributeId column_obsolete[] = {attribute_align,   attribute_valign,  attribute_char,
                                           attribute_charoff, attribute_bgcolor, attribute_width};
// Shared by caption, div, legend, p and the six headings. An element that gains a second obsolete
// attribute needs a list of its own, or the new id would be reported on all the others too.
constexpr AttributeId align_obsolete[] = {attribute_align};
constexpr AttributeId hr_obsolete[] = {attribute_align, attribute_noshade, attribute_size, attribute_width};
constexpr AttributeId br_obsolete[] = {attribute_clear};
constexpr AttributeId pre_obsolete[] = {attribute_width};

// ---- The rules ---------------------------------------------------------------------

struct RuleRow {
  // The lookup goes by position and does not read this field. It is there so that rules_follow_ids
  // can prove at compile time that each row stands where the lookup expects it.
  TagId id;
  // The spans in the rule do not own their ids. They point at the constexpr arrays above, which
  // last as long as the program, so a rule may be handed out by reference without copying a list.
  Html5ElementRule rule;
};

// An empty list. lists() finds nothing in it, so a rule that uses it neither adds an attribute nor
// makes one obsolete.
constexpr std::span<const AttributeId> none;

// The order of the arguments matters, as both have the same type. An element with obsolete
// attributes only must pass none first, as br does with conforming(none, br_obsolete);
// conforming(br_obsolete) would compile and turn clear into an added attribute.
constexpr Html5ElementRule conforming(std::span<const AttributeId> added = none, std::span<const AttributeId> obsolete = none) {
  return {html5_conforming, {}, added, obsolete, false};
}
// The text names the replacement and stays empty where the table gives none, as for frameset or
// keygen. Both lists are empty, so the attributes of an obsolete element are not called obsolete
// themselves; they are judged by the global, window handler and HTML 4 tests.
constexpr Html5ElementRule obsolete_element(std::string_view use_instead = {}) {
  return {html5_obsolete, use_instead, none, none, false};
}
// The status alone settles the attributes: html5_attribute_use allows them all on such an element
// before it looks at the lists, so these can stay empty.
constexpr Html5ElementRule not_in_html5() { return {html5_not_in_html5, {}, none, none, false}; }
// It takes no added list, as used for math, svg and custom elements. html5_value_known then
// recognises only global attributes and those that allowed_attribute_versions reports. embed needs
// an added list together with the last flag, so its row writes the braces out.
constexpr Html5ElementRule any_attribute(std::span<const AttributeId> obsolete = none) {
  return {html5_conforming, {}, none, obsolete, true};
}

// clang-format off
constexpr RuleRow rule_rows[] = {
  { tag_a,               conforming(a_added, a_obsolete) },
  { tag_abbr,            conforming() },
  { tag_acronym,         obsolete_element("<abbr>") },
  { tag_address,         conforming() },
  { tag_align,           not_in_html5() },
  { tag_applet,          obsolete_element("<object> or <embed>") },
  { tag_area,            conforming(area_added, area_obsolete) },
  { tag_b,               conforming() },
  { tag_base,            conforming() },
  { tag_basefont,        obsolete_element("CSS") },
  { tag_bdo,             conforming() },
  { tag_bgsound,         obsolete_element("<audio>") },
  { tag_big,             obsolete_element("CSS") },
  { tag_blink,           obsolete_element("CSS") },
  { tag_blockquote,      conforming() },
  { tag_body,            conforming(none, body_obsolete) },
  { tag_br,              conforming(none, br_obsolete) },
  { tag_button,          conforming(button_added) },
  { tag_caption,         conforming(none, align_obsolete) },
  { tag_center,          obsolete_element("CSS") },
  { tag_cite,            conforming() },
  { tag_code,            conforming() },
  { tag_col,             conforming(none, column_obsolete) },
  { tag_colgroup,        conforming(none, column_obsolete) },
  { tag_comment,         not_in_html5() },
  { tag_dd,              conforming() },
  { tag_del,             conforming() },
  { tag_dfn,             conforming() },
  { tag_dir,             obsolete_element("<ul>") },
  { tag_div,             conforming(none, align_obsolete) },
  { tag_dl,              conforming(none, compact_obsolete) },
  { tag_dt,              conforming() },
  { tag_em,              conforming() },
  { tag_embed,           { html5_conforming, {}, embed_added, embed_obsolete, true } },
  { tag_fieldset,        conforming(fieldset_added) },
  { tag_font,            obsolete_element("CSS") },
  { tag_form,            conforming(form_added, form_obsolete) },
  { tag_frame,           obsolete_element("<iframe>") },
  { tag_frameset,        obsolete_element() },
  { tag_h1,              conforming(none, align_obsolete) },
  { tag_h2,              conforming(none, align_obsolete) },
  { tag_h3,              conforming(none, align_obsolete) },
  { tag_h4,              conforming(none, align_obsolete) },
  { tag_h5,              conforming(none, align_obsolete) },
  { tag_h6,              conforming(none, align_obsolete) },
  { tag_head,            conforming(none, head_obsolete) },
  { tag_hr,              conforming(none, hr_obsolete) },
  { tag_html,            conforming(none, html_obsolete) },
  { tag_i,               conforming() },
  { tag_iframe,          conforming(iframe_added, iframe_obsolete) },
  { tag_ilayer,          not_in_html5() },
  { tag_img,             conforming(img_added, img_obsolete) },
  { tag_input,           conforming(input_added, input_obsolete) },
  { tag_ins,             conforming() },
  { tag_isindex,         obsolete_element("a <form> with an <input>") },
  { tag_kbd,             conforming() },
  { tag_keygen,          obsolete_element() },
  { tag_label,           conforming() },
  { tag_layer,           not_in_html5() },
  { tag_legend,          conforming(none, align_obsolete) },
  { tag_li,              conforming(none, li_obsolete) },
  { tag_link,            conforming(link_added, link_obsolete) },
  { tag_listing,         obsolete_element("<pre>") },
  { tag_map,             conforming() },
  { tag_marquee,         obsolete_element("CSS") },
  { tag_menu,            conforming(none, compact_obsolete) },
  { tag_meta,            conforming(meta_added, meta_obsolete) },
  { tag_multicol,        obsolete_element("CSS") },
  { tag_nobr,            obsolete_element("CSS") },
  { tag_noembed,         obsolete_element("the fallback content of <object>") },
  { tag_noframes,        obsolete_element() },
  { tag_nolayer,         not_in_html5() },
  { tag_nosave,          not_in_html5() },
  { tag_noscript,        conforming() },
  { tag_object,          conforming(object_added, object_obsolete) },
  { tag_ol,              conforming(ol_added, compact_obsolete) },
  { tag_optgroup,        conforming() },
  { tag_option,          conforming() },
  { tag_p,               conforming(none, align_obsolete) },
  { tag_param,           obsolete_element("the data attribute of <object>") },
  { tag_plaintext,       obsolete_element("<pre>") },
  { tag_pre,             conforming(none, pre_obsolete) },
  { tag_q,               conforming() },
  { tag_rb,              obsolete_element("the base text inside <ruby>") },
  { tag_rbc,             not_in_html5() },
  { tag_rp,              conforming() },
  { tag_rt,              conforming() },
  { tag_rtc,             obsolete_element("<rt>") },
  { tag_ruby,            conforming() },
  { tag_s,               conforming() },
  { tag_samp,            conforming() },
  { tag_script,          conforming(script_added, script_obsolete) },
  { tag_select,          conforming(select_added) },
  { tag_server,          not_in_html5() },
  { tag_servlet,         not_in_html5() },
  { tag_small,           conforming() },
  { tag_spacer,          obsolete_element("CSS") },
  { tag_span,            conforming() },
  { tag_strike,          obsolete_element("<s> or <del>") },
  { tag_strong,          conforming() },
  { tag_style,           conforming(style_added) },
  { tag_sub,             conforming() },
  { tag_sup,             conforming() },
  { tag_table,           conforming(none, table_obsolete) },
  { tag_tbody,           conforming(none, row_obsolete) },
  { tag_td,              conforming(none, td_obsolete) },
  { tag_textarea,        conforming(textarea_added) },
  { tag_tfoot,           conforming(none, row_obsolete) },
  { tag_th,              conforming(none, th_obsolete) },
  { tag_thead,           conforming(none, row_obsolete) },
  { tag_title,           conforming() },
  { tag_tr,              conforming(none, row_obsolete) },
  { tag_tt,              obsolete_element("<code>, <kbd> or <samp>") },
  { tag_u,               conforming() },
  { tag_ul,              conforming(none, ul_obsolete) },
  { tag_var,             conforming() },
  { tag_wbr,             conforming() },
  { tag_xmp,             obsolete_element("<pre>") },
  { tag_nextid,          obsolete_element("id attributes") },
  { tag_article,         conforming() },
  { tag_aside,           conforming() },
  { tag_audio,           conforming(audio_added) },
  { tag_bdi,             conforming() },
  { tag_canvas,          conforming(canvas_added) },
  { tag_data,            conforming(value_added) },
  { tag_datalist,        conforming() },
  { tag_details,         conforming(details_added) },
  { tag_dialog,          conforming(dialog_added) },
  { tag_figcaption,      conforming() },
  { tag_figure,          conforming() },
  { tag_footer,          conforming() },
  { tag_header,          conforming() },
  { tag_hgroup,          conforming() },
  { tag_image,           obsolete_element("<img>") },
  { tag_main,            conforming() },
  { tag_mark,            conforming() },
  { tag_math,            any_attribute() },
  { tag_menuitem,        obsolete_element() },
  { tag_meter,           conforming(meter_added) },
  { tag_nav,             conforming() },
  { tag_output,          conforming(output_added) },
  { tag_picture,         conforming() },
  { tag_progress,        conforming(progress_added) },
  { tag_search,          conforming() },
  { tag_section,         conforming() },
  { tag_selectedcontent, conforming() },
  { tag_slot,            conforming(name_added) },
  { tag_source,          conforming(source_added) },
  { tag_summary,         conforming() },
  { tag_svg,             any_attribute() },
  { tag_template,        conforming(template_added) },
  { tag_time,            conforming(datetime_added) },
  { tag_track,           conforming(track_added) },
  { tag_video,           conforming(video_added) },
  { tag_custom,          any_attribute() },
};
// clang-format on

static_assert(std::size(rule_rows) == tag_count - 1, "rule_rows: one row per TagId");
// Row i must hold id i + 1, because html5_element_rule reads row tag_id - 1. For instance tag_a
// stands at index 0 and must have the value 1. Two rows that are swapped would silently exchange
// the rules of two elements without this check.
consteval bool rules_follow_ids() {
  // The size assertion above does not catch rows in the wrong order, nor one row entered twice in
  // place of another. This comparison of each row with its index does.
  for (std::size_t i = 0; i < std::size(rule_rows); ++i)
    if (static_cast<std::size_t>(rule_rows[i].id) != i + 1) return false;
  return true;
}
// With both assertions holding, an id from 1 to tag_count - 1 has exactly one row, at a known
// place. A new TagId therefore needs its row at the matching position before the program compiles
// again.
static_assert(rules_follow_ids(), "rule_rows: a row is out of TagId order");

// A named object with static lifetime is needed because html5_element_rule returns a reference and
// must have something to refer to for ids without a row.
constexpr Html5ElementRule unknown_rule = not_in_html5();

// Whether any element's rule lists the attribute as obsolete there: most
// attributes are obsolete nowhere and skip the element's list.
constexpr std::array<bool, attribute_count> obsolete_somewhere = [] {
  // The array is built from the rule rows at compile time, so a change to an obsolete list is
  // picked up without a second table to maintain.
  std::array<bool, attribute_count> listed{};
  // Ids that occur in several lists, such as align, are simply set again. The element is lost in
  // this step, so true only means that the list of the element at hand has to be searched; false
  // settles that the attribute is not obsolete on any element.
  for (const auto& row : rule_rows)
    for (const AttributeId id : row.rule.obsolete) listed[id] = true;
  return listed;
}();

// A plain scan, so the order of ids in a list has no effect on the answer and an empty list gives
// false.
bool lists(std::span<const AttributeId> list, AttributeId id) {
  for (const AttributeId listed : list)
    if (listed == id) return true;
  return false;
}

// ---- Values ----------------------------------------------------------------------

constexpr std::string_view autocapitalize_words[] = {"off", "none", "on", "sentences", "words", "characters"};
constexpr std::string_view on_off_empty[] = {"on", "off", ""};
constexpr std::string_view true_false_empty[] = {"true", "false", ""};
constexpr std::string_view contenteditable_words[] = {"true", "false", "plaintext-only", ""};
constexpr std::string_view true_false[] = {"true", "false"};
constexpr std::string_view enterkeyhint_words[] = {"enter", "done", "go", "next", "previous", "search", "send"};
// The allowed numbers are spelled out as words, so the keyword check covers both ends of the
// range: "8" is in the list and "9" is not.
constexpr std::string_view heading_offsets[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view hidden_words[] = {"", "hidden", "until-found"};
constexpr std::string_view inputmode_words[] = {"none", "text", "tel", "url", "email", "numeric", "decimal", "search"};
constexpr std::string_view popover_words[] = {"auto", "manual", "", "hint"};
constexpr std::string_view yes_no_empty[] = {"yes", "no", ""};
constexpr std::string_view closedby_words[] = {"any", "closerequest", "none"};
constexpr std::string_view colorspace_words[] = {"limited-srgb", "display-p3"};
// command has a check kind of its own instead of the plain keyword check. HTML5 also lets authors
// use their own commands that start with two hyphens, which a fixed list of words cannot hold.
constexpr std::string_view command_words[] = {"toggle-popover", "show-popover", "hide-popover", "show-modal", "close", "request-close"};
constexpr std::string_view crossorigin_words[] = {"", "anonymous", "use-credentials"};
constexpr std::string_view decoding_words[] = {"sync", "async", "auto"};
constexpr std::string_view fetchpriority_words[] = {"high", "low", "auto"};
// Used for enctype on the form and for formenctype on the control that submits it, so both accept
// the same words.
constexpr std::string_view enctype_words[] = {"application/x-www-form-urlencoded", "multipart/form-data", "text/plain"};
// Shared by method and formmethod. dialog is new in HTML5, which is why the classic method
// attribute needs a value rule here at all.
constexpr std::string_view method_words[] = {"get", "post", "dialog"};
constexpr std::string_view kind_words[] = {"subtitles", "captions", "descriptions", "chapters", "metadata"};
constexpr std::string_view loading_words[] = {"lazy", "eager"};
constexpr std::string_view popovertargetaction_words[] = {"toggle", "show", "hide"};
constexpr std::string_view preload_words[] = {"none", "metadata", "auto", ""};
constexpr std::string_view referrerpolicy_words[] = {"",
                                           "no-referrer",
                                           "no-referrer-when-downgrade",
                                           "same-origin",
                                           "origin",
                                           "strict-origin",
                                           "origin-when-cross-origin",
                                           "strict-origin-when-cross-origin",
                                           "unsafe-url"};
constexpr std::string_view shadowrootmode_words[] = {"open", "closed"};
// One word only, yet it is checked with value_check_keywords, the kind for lists, because the
// attribute holds a set of tokens separated by spaces.
constexpr std::string_view blocking_words[] = {"render"};
// sandbox is also a set of tokens, so a value such as "allow-forms allow-scripts" is to be matched
// word by word. As a single keyword it would match none of these entries.
constexpr std::string_view sandbox_words[] = {"allow-downloads",
                                    "allow-forms",
                                    "allow-modals",
                                    "allow-orientation-lock",
                                    "allow-pointer-lock",
                                    "allow-popups",
                                    "allow-popups-to-escape-sandbox",
                                    "allow-presentation",
                                    "allow-same-origin",
                                    "allow-scripts",
                                    "allow-top-navigation",
                                    "allow-top-navigation-by-user-activation",
                                    "allow-top-navigation-to-custom-protocols"};
// HTML 4 knows only ltr and rtl. HTML5 adds auto, so the rule has to take the place of the classic
// check.
constexpr std::string_view dir_words[] = {"ltr", "rtl", "auto"};
// The rule that uses these words is tied to input. type means other things on other elements, such
// as a media type on source, and gets no rule from this list there.
constexpr std::string_view input_types[] = {"hidden", "text",     "search", "tel",   "url",            "email",
                                  "password", "date",   "month",  "week",  "time",           "datetime-local",
                                  "number", "range",    "color",  "checkbox", "radio",       "file",
                                  "submit", "image",    "reset",  "button"};
constexpr std::string_view wrap_words[] = {"soft", "hard"};

// For the checks that need no words: integer, float and boolean. The rows name it so that the
// keyword column stays filled.
constexpr std::span<const std::string_view> no_keywords;

// clang-format off
constexpr Html5ValueRule value_rules[] = {
//  attribute                           on element     check                 keywords
  // HTML5's own keyword attributes.
  { attribute_autocapitalize,           tag_unknown,   value_check_keyword,  autocapitalize_words },
  { attribute_autocorrect,              tag_unknown,   value_check_keyword,  on_off_empty },
  { attribute_contenteditable,          tag_unknown,   value_check_keyword,  contenteditable_words },
  { attribute_draggable,                tag_unknown,   value_check_keyword,  true_false },
  { attribute_enterkeyhint,             tag_unknown,   value_check_keyword,  enterkeyhint_words },
  { attribute_headingoffset,            tag_unknown,   value_check_keyword,  heading_offsets },
  { attribute_hidden,                   tag_unknown,   value_check_keyword,  hidden_words },
  { attribute_inputmode,                tag_unknown,   value_check_keyword,  inputmode_words },
  { attribute_popover,                  tag_unknown,   value_check_keyword,  popover_words },
  { attribute_spellcheck,               tag_unknown,   value_check_keyword,  true_false_empty },
  { attribute_translate,                tag_unknown,   value_check_keyword,  yes_no_empty },
  { attribute_writingsuggestions,       tag_unknown,   value_check_keyword,  true_false_empty },
  { attribute_blocking,                 tag_unknown,   value_check_keywords, blocking_words },
  { attribute_closedby,                 tag_unknown,   value_check_keyword,  closedby_words },
  { attribute_colorspace,               tag_unknown,   value_check_keyword,  colorspace_words },
  { attribute_command,                  tag_unknown,   value_check_command,  command_words },
  { attribute_crossorigin,              tag_unknown,   value_check_keyword,  crossorigin_words },
  { attribute_decoding,                 tag_unknown,   value_check_keyword,  decoding_words },
  { attribute_fetchpriority,            tag_unknown,   value_check_keyword,  fetchpriority_words },
  { attribute_formenctype,              tag_unknown,   value_check_keyword,  enctype_words },
  { attribute_formmethod,               tag_unknown,   value_check_keyword,  method_words },
  { attribute_kind,                     tag_unknown,   value_check_keyword,  kind_words },
  { attribute_loading,                  tag_unknown,   value_check_keyword,  loading_words },
  { attribute_popovertargetaction,      tag_unknown,   value_check_keyword,  popovertargetaction_words },
  { attribute_preload,                  tag_unknown,   value_check_keyword,  preload_words },
  { attribute_referrerpolicy,           tag_unknown,   value_check_keyword,  referrerpolicy_words },
  { attribute_sandbox,                  tag_unknown,   value_check_keywords, sandbox_words },
  { attribute_shadowrootmode,           tag_unknown,   value_check_keyword,  shadowrootmode_words },
  { attribute_min,                      tag_meter,     value_check_float,    no_keywords },
  { attribute_max,                      tag_meter,     value_check_float,    no_keywords },
  { attribute_max,                      tag_progress,  value_check_float,    no_keywords },
  // Classic attributes that HTML5 reads otherwise.
  { attribute_dir,                      tag_unknown,   value_check_keyword,  dir_words },
  { attribute_method,                   tag_unknown,   value_check_keyword,  method_words },
  { attribute_enctype,                  tag_unknown,   value_check_keyword,  enctype_words },
  { attribute_type,                     tag_input,     value_check_keyword,  input_types },
  { attribute_wrap,                     tag_textarea,  value_check_keyword,  wrap_words },
  { attribute_tabindex,                 tag_unknown,   value_check_integer,  no_keywords },
  { attribute_start,                    tag_ol,        value_check_integer,  no_keywords },
  { attribute_value,                    tag_li,        value_check_integer,  no_keywords },
  { attribute_value,                    tag_meter,     value_check_float,    no_keywords },
  { attribute_value,                    tag_progress,  value_check_float,    no_keywords },
  { attribute_checked,                  tag_unknown,   value_check_boolean,  no_keywords },
  { attribute_defer,                    tag_unknown,   value_check_boolean,  no_keywords },
  { attribute_disabled,                 tag_unknown,   value_check_boolean,  no_keywords },
  { attribute_ismap,                    tag_img,       value_check_boolean,  no_keywords },
  { attribute_multiple,                 tag_unknown,   value_check_boolean,  no_keywords },
  { attribute_readonly,                 tag_unknown,   value_check_boolean,  no_keywords },
  { attribute_selected,                 tag_unknown,   value_check_boolean,  no_keywords },
};
// clang-format on

}  // namespace

// Takes any int and gives back a usable rule for each. The reference is to a constant with static
// lifetime, so callers may keep it and need not test for null.
const Html5ElementRule& html5_element_rule(int tag_id) {
  // Ids at either end that have no row are answered here, before the subtraction below could
  // produce an index outside the table. They get the same rule as vendor elements, so
  // html5_attribute_use allows whatever they carry.
  if (tag_id <= tag_unknown || tag_id >= tag_count) return unknown_rule;
  // The table has no row for tag_unknown, so ids are shifted by one: id 1 reads row 0 and id
  // tag_count - 1 reads the last row.
  return rule_rows[tag_id - 1].rule;
}

// The tests run from the strongest statement to the weakest and the first that applies decides, so
// their order is part of the result. spec may be null for an attribute that has no row; name is
// then all there is to go by, and it is read only for the data- and aria- prefixes.
Html5AttributeUse html5_attribute_use(const TagSpec& tag, const AttributeSpec* spec, std::string_view name) {
  const Html5ElementRule& rule = html5_element_rule(tag.id);
  // Vendor elements keep whatever they carry, as they always have.
  if (rule.status == html5_not_in_html5) return html5_attribute_allowed;
  // The null test must come first because the id is used as an index. This line stands before the
  // tests that allow: further down, align on embed would pass through any_attribute and bgcolor on
  // body through the HTML 4 fallback. On meta, charset passes the filter, is not found in
  // meta_obsolete and goes on.
  if (spec && obsolete_somewhere[spec->id] && lists(rule.obsolete, spec->id)) return html5_attribute_obsolete;
  // This has to precede the null test: an attribute like data-price, or an arbitrary one on a
  // custom element, may have no spec and is still allowed.
  if (rule.any_attribute || is_prefixed_global(name)) return html5_attribute_allowed;
  // An unknown name on an ordinary element ends here. From this point on spec can be followed
  // without another test.
  if (!spec) return html5_attribute_not_allowed;
  // For download on a, is_global gives false and the scan of a_added finds it. Global ids are
  // answered by one array read, without a scan.
  if (is_global(spec->id) || lists(rule.added, spec->id)) return html5_attribute_allowed;
  // Both outcomes return, so a window handler on another element is refused at once and the HTML 4
  // fallback below is not asked about it.
  if (is_body_handler(spec->id))
    return tag.id == tag_body || tag.id == tag_frameset ? html5_attribute_allowed : html5_attribute_not_allowed;
  // What HTML 4 allowed there stays allowed, unless HTML5 says otherwise
  // above; what only HTML 2.0 and 3.2 had does not.
  if (allowed_attribute_versions(tag, spec->id) & versions_html4_on) return html5_attribute_allowed;
  // What remains are attributes with a row of their own that HTML5 does not add to this element
  // and that none of the versions in versions_html4_on gives to it.
  return html5_attribute_not_allowed;
}

// Whether any value rule names the attribute: most attributes a page
// carries have none, and are answered without a scan of the rules.
constexpr std::array<bool, attribute_count> attributes_with_value_rules = [] {
  // Derived from value_rules at compile time, so a new rule takes effect in the filter by itself.
  std::array<bool, attribute_count> named{};
  // The element of the rule is ignored here. value is marked because of its rows for li, meter and
  // progress, so true for value on a button only leads to a scan that finds nothing.
  for (const Html5ValueRule& rule : value_rules) named[rule.attribute] = true;
  return named;
}();

// Being allowed and being understood differ on elements that take any attribute. There an
// attribute may share its name with one known from elsewhere and mean something else, so this
// tells whether the known meaning, and with it a check of the value, applies.
bool html5_value_known(const TagSpec& tag, const AttributeSpec& spec) {
  const Html5ElementRule& rule = html5_element_rule(tag.id);
  // Elements without that freedom are answered true with no look at the attribute. The answer says
  // nothing about whether the attribute is allowed there; that is left to html5_attribute_use.
  if (!rule.any_attribute) return true;
  // width on embed is known through embed_added, and class on svg because it is global. The
  // version test accepts any version at all, unlike the fallback in html5_attribute_use, which
  // wants one of versions_html4_on.
  return is_global(spec.id) || lists(rule.added, spec.id) || allowed_attribute_versions(tag, spec.id) != 0;
}

// Null means that no value rule applies to this attribute on this element. A result points into
// value_rules, which lasts as long as the program, so the caller must not free it.
const Html5ValueRule* html5_value_rule(int attribute_id, int tag_id) {
  // The two range tests must stay in front of the array read, as the id is a plain int and may be
  // negative or too large. Attributes without any rule leave here without the scan.
  if (attribute_id < 0 || attribute_id >= attribute_count || !attributes_with_value_rules[attribute_id]) return nullptr;
  // The first matching row wins, and tag_unknown in a row stands for any element. A row for one
  // element must therefore come before a general row for the same attribute, or it would not be
  // reached. For value on li the scan stops at the integer rule; on meter it passes that row and
  // stops at the float rule.
  for (const Html5ValueRule& rule : value_rules)
    if (rule.attribute == attribute_id && (rule.tag == tag_unknown || rule.tag == tag_id)) return &rule;
  // Reached when the attribute has rules for other elements only, such as min on input, whose
  // single rule is for meter.
  return nullptr;
}

}  // namespace ordane
