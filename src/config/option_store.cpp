// The option store: reading, setting and resetting values, the consistency
// rules, and the snapshot taken at each parse and restored after each save.
#include "config/parsers.h"
#include "base/ascii.h"
#include "config/config.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>
#include <bit>

namespace ordane {

const OptionSpec* option_by_id(int id) {
  if (id < 0 || id >= option_count) return nullptr;
  return &option_specs()[static_cast<std::size_t>(id)];
}

const OptionSpec* option_by_name(std::string_view name) {
  for (const OptionSpec& option : option_specs())
    if (equals_nocase(option.name, name)) return &option;
  return nullptr;
}

bool option_is_internal(const OptionSpec* option) { return !option || !option->value_parser; }

std::optional<std::string_view> option_get_text(const ConfigDocument& doc, OptionId id) {
  if (id >= option_count) return std::nullopt;
  const auto& text = doc.options.current[id].text;
  if (!text) return std::nullopt;
  return std::string_view(*text);
}

bool option_set_int(ConfigDocument& doc, int id, std::int32_t value) {
  if (id < 0 || id >= option_count) return false;
  doc.options.current[static_cast<std::size_t>(id)].number = value;
  return true;
}

bool option_set_text(ConfigDocument& doc, int id, std::optional<std::string_view> text) {
  if (id < 0 || id >= option_count) return false;
  auto& stored = doc.options.current[static_cast<std::size_t>(id)].text;
  if (text)
    stored.emplace(*text);
  else
    stored.reset();
  return true;
}

static void reset_value(OptionValue& value, const OptionSpec& option) {
  value.text.reset();
  value.number = option.type == type_string ? 0 : option.default_value;
}

bool option_reset(ConfigDocument& doc, int id) {
  if (id <= 0 || id >= option_count) return false;
  reset_value(doc.options.current[static_cast<std::size_t>(id)], option_specs()[static_cast<std::size_t>(id)]);
  return true;
}

// Removes every declared tag; an empty table is what no lists give.
static void forget_declared_tags(ConfigDocument& doc) {
  remove_declared_tags(doc);
  doc.options.declared_lists = DeclaredListsRecord{};
  doc.options.declared_lists.changes = doc.tags.changes;
}

void options_reset_all(ConfigDocument& doc) {
  for (const OptionSpec& option : option_specs()) reset_value(doc.options.current[option.id], option);
  forget_declared_tags(doc);
}

static std::size_t declared_list_place(int kind) { return static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(kind))); }

bool declared_lists_extend(const ConfigDocument& doc, int kind) {
  const DeclaredListsRecord& record = doc.options.declared_lists;
  return record.changes == doc.tags.changes && kind > record.last_kind;
}

// Whether the list reads back as the same names: printable ASCII names
// between the ", " the parser writes. Any other byte could be read back
// differently (a raw byte above 127 against a decoded character, a name
// cut at another length), and then only building the table again is sure.
static bool reads_back_alike(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == ' ' || (byte > ' ' && byte < 0x7F);
  });
}

void note_declared_list(ConfigDocument& doc, int kind, std::string_view text, bool extends) {
  DeclaredListsRecord& record = doc.options.declared_lists;
  if (!extends || !reads_back_alike(text)) {
    record.changes = doc.tags.changes - 1;  // never valid again until the table is emptied
    return;
  }
  record.texts[declared_list_place(kind)] = std::string(text);
  record.last_kind = kind;
  record.changes = doc.tags.changes;
}

static bool is_utf16(std::int32_t encoding) {
  return encoding == encoding_utf16le || encoding == encoding_utf16be || encoding == encoding_utf16;
}

void options_apply_rules(ConfigDocument& doc) {
  const auto is_set = [&](OptionId id) { return option_get_bool(doc, id); };
  if (is_set(option_enclose_block_text)) option_set_int(doc, option_enclose_text, value_yes);
  if (option_get_int(doc, option_indent) == value_no) option_set_int(doc, option_indent_spaces, 0);
  if (option_get_int(doc, option_wrap) == 0) option_set_int(doc, option_wrap, 0x7FFFFFFF);
  if (is_set(option_word_2000)) declare_tag(doc, "o:p", declared_inline);
  if (is_set(option_input_xml)) option_set_int(doc, option_output_xhtml, value_no);
  if (is_set(option_output_xhtml)) {
    option_set_int(doc, option_output_xml, value_yes);
    option_set_int(doc, option_uppercase_tags, value_no);
    option_set_int(doc, option_uppercase_attributes, value_no);
  }
  if (is_set(option_input_xml)) {
    option_set_int(doc, option_output_xml, value_yes);
    option_set_int(doc, option_assume_xml_procins, value_yes);
  }
  const std::int32_t output = option_get_int(doc, option_output_encoding);
  if (is_set(option_output_xml) && output != encoding_raw && output != encoding_ascii &&
      output != encoding_utf8 && !is_utf16(output))
    option_set_int(doc, option_add_xml_decl, value_yes);
  if (is_set(option_output_xml)) {
    if (is_utf16(output)) option_set_int(doc, option_output_bom, value_yes);
    option_set_int(doc, option_quote_ampersand, value_yes);
    option_set_int(doc, option_hide_endtags, value_no);
  }
}

void options_take_snapshot(ConfigDocument& doc) {
  options_apply_rules(doc);
  doc.options.snapshot = doc.options.current;
  doc.options.snapshot_pending = true;
}

// The tag-list options, in the order their lists are declared again.
constexpr OptionId listed_tag_options[] = {option_new_inline_tags, option_new_blocklevel_tags, option_new_empty_tags,
                                           option_new_pre_tags};

// Whether the declared tags are already what the tag-list texts of the
// current options would declare.
static bool declared_tags_follow_lists(const ConfigDocument& doc) {
  const DeclaredListsRecord& record = doc.options.declared_lists;
  if (record.changes != doc.tags.changes) return false;
  for (std::size_t place = 0; place < std::size(listed_tag_options); ++place) {
    const auto text = option_get_text(doc, listed_tag_options[place]);
    if (text.value_or(std::string_view()) != record.texts[place]) return false;
  }
  return true;
}

// Tags declared through the tag-list options are read again from their
// option text, which also rebuilds that text.
static void declare_listed_tags(ConfigDocument& doc) {
  for (OptionId id : listed_tag_options) {
    const auto text = option_get_text(doc, id);
    if (!text || text->empty()) continue;
    const std::string copy(*text);
    document_set_option_text(doc, id, copy);
  }
}

void options_restore_snapshot(ConfigDocument& doc) {
  // Without a pending snapshot there is nothing to go back to: before the
  // first one the zeroed copy would set every option to 0, and after a
  // restore the options set since then would be lost.
  if (!doc.options.snapshot_pending) return;
  doc.options.snapshot_pending = false;
  doc.options.current = doc.options.snapshot;
  // Declaring the same lists again would make the same table, at the cost
  // of every name in them.
  if (declared_tags_follow_lists(doc)) return;
  forget_declared_tags(doc);
  declare_listed_tags(doc);
}

int option_first(const ConfigDocument&) { return 1; }

const OptionSpec* option_next(const ConfigDocument&, int& cursor) {
  if (cursor < 1 || cursor >= option_count) {
    cursor = 0;
    return nullptr;
  }
  const OptionSpec* option = option_by_id(cursor);
  cursor = cursor + 1 < option_count ? cursor + 1 : 0;
  return option;
}

std::span<const OptionSpec> listed_options() { return option_specs().subspan(1); }

int pick_list_first(const OptionSpec& option) { return option.pick_list.empty() ? 0 : 1; }

std::optional<std::string_view> pick_list_next(const OptionSpec& option, int& cursor) {
  const auto size = static_cast<int>(option.pick_list.size());
  if (cursor < 1 || cursor > size) {
    cursor = 0;
    return std::nullopt;
  }
  const std::string_view name = option.pick_list[static_cast<std::size_t>(cursor - 1)];
  cursor = cursor < size ? cursor + 1 : 0;
  return name;
}

std::optional<std::string_view> option_pick_text(const ConfigDocument& doc, OptionId id) {
  const OptionSpec* option = option_by_id(id);
  if (!option || option->pick_list.empty()) return std::nullopt;
  const std::int32_t value = option_get_int(doc, id);
  if (value < 0 || static_cast<std::size_t>(value) >= option->pick_list.size()) return std::nullopt;
  return option->pick_list[static_cast<std::size_t>(value)];
}

std::optional<std::string> option_value_text(const ConfigDocument& doc, OptionId id) {
  const OptionSpec* option = option_by_id(id);
  if (!option || id == option_unknown) return std::nullopt;
  if (id == option_doctype) {
    // The doctype option stores its mode beside the identifier it may give.
    const auto identifier = option_get_text(doc, id);
    if (option_get_int(doc, option_doctype_mode) == doctype_user && identifier) {
      const char quote = identifier->find('"') == std::string_view::npos ? '"' : '\'';
      return quote + std::string(*identifier) + quote;
    }
    return option_value_text(doc, option_doctype_mode);
  }
  if (option->type == type_string) {
    const auto text = option_get_text(doc, id);
    if (!text) return std::nullopt;
    return std::string(*text);
  }
  // A number with names for some values (accessibility-check) reads digits.
  if (option->value_parser != option_parse_int)
    if (const auto name = option_pick_text(doc, id)) return std::string(*name);
  return std::to_string(static_cast<std::uint32_t>(option_get_int(doc, id)));
}

std::string_view option_encoding_name(const ConfigDocument& doc, OptionId id) {
  return encoding_option_name(option_get_int(doc, id));
}

// char-encoding names the encoding of both sides, except that the 8-bit
// vendor and ASCII settings write ASCII (with references for the rest).
void derive_encodings(ConfigDocument& doc, Encoding encoding) {
  option_set_int(doc, option_char_encoding, encoding);
  doc.options.input_encoding_given = doc.options.output_encoding_given = true;
  Encoding input = encoding;
  Encoding output = encoding;
  switch (encoding) {
    case encoding_ascii: input = encoding_latin1; output = encoding_ascii; break;
    case encoding_latin0:
    case encoding_mac:
    case encoding_win1252:
    case encoding_ibm858: output = encoding_ascii; break;
    default: break;
  }
  option_set_int(doc, option_input_encoding, input);
  option_set_int(doc, option_output_encoding, output);
}

int document_set_char_encoding(ConfigDocument& doc, std::string_view name) {
  const auto encoding = encoding_by_name(name);
  if (!encoding) {
    report_option_problem(doc, option_problem_bad_value, "char-encoding");
    return -22;
  }
  derive_encodings(doc, *encoding);
  return 0;
}

VersionGoal version_goal(const ConfigDocument& doc) {
  const bool xml_form = option_get_bool(doc, option_output_xml) || doc.versions.xhtml_input;
  return {option_get_int(doc, option_doctype_mode), xml_form && !option_get_bool(doc, option_output_html)};
}

}  // namespace ordane
