// The typed reporting operations: each finds its code's row in the
// catalogue, gathers the row's arguments from the nodes it was given,
// places the message as the row says and hands the line to report_message.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "diagnostics/message_table.h"
#include "io/io.h"

#include <string>

namespace ordane {

namespace {

// Everything a row's arguments may draw on; each operation fills its part.
struct MessageContext {
  const Node* element = nullptr;
  const Node* node = nullptr;
  const Attribute* attribute = nullptr;
  std::string_view name;
  std::optional<std::string_view> entity;
  std::uint32_t character = 0;
  bool discarded = false;
  Encoding stream_encoding = encoding_raw;
  Encoding detected_encoding = encoding_raw;
};

struct Position {
  int line = 0;
  int column = 0;
};

}  // namespace

namespace {

// What a description is made of: "<" name ">", "</" name ">" or a fixed text.
struct NodeDescription {
  std::string_view open;
  std::string_view name;
  std::string_view close;

  std::size_t size() const { return open.size() + name.size() + close.size(); }
};

}  // namespace

static NodeDescription node_description(const Node& node) {
  switch (node.type) {
    case node_start_tag:
    case node_start_end_tag: return {"<", node.element, ">"};
    case node_end_tag: return {"</", node.element, ">"};
    case node_doctype: return {"<!DOCTYPE>", {}, {}};
    case node_text: return {"plain text", {}, {}};
    case node_xml_decl: return {"XML declaration", {}, {}};
    case node_root:
    case node_comment:
    case node_proc_ins:
    case node_cdata:
    case node_section:
    case node_asp:
    case node_jste:
    case node_php: return {{}, node.element, {}};
  }
  return {};
}

std::string describe_node(const Node* node, std::size_t limit) {
  if (!node || limit == 0) return {};
  const NodeDescription description = node_description(*node);
  std::string text;
  text.reserve(description.size());
  text.append(description.open).append(description.name).append(description.close);
  text.resize(cut_to_size(text, limit - 1).size());
  return text;
}

// A description that fits its buffer is copied straight into the body; a
// longer one (a name of hundreds of bytes) is cut first.
static void append_description(MessageBody& body, const Node* node, std::size_t limit) {
  if (!node || limit == 0) return;
  const NodeDescription description = node_description(*node);
  if (description.size() >= limit) return body.append(describe_node(node, limit));
  body.append(description.open);
  body.append(description.name);
  body.append(description.close);
}

static std::string_view name_of(const Node* node) { return node ? std::string_view(node->element) : std::string_view(); }

static std::string_view encoding_name(Encoding encoding) {
  const std::string_view name = encoding_charset_name(encoding);
  return name.empty() ? "unknown" : name;
}

static void append_argument(MessageBody& body, const MessageSpec& spec, MessageArgument argument,
                            const MessageContext& context) {
  // Attribute messages describe their node in fewer bytes than the others.
  const std::size_t limit = spec.family == family_attribute ? attribute_description_size : element_description_size;
  const Attribute* attribute = context.attribute;
  switch (argument) {
    case argument_none: return;
    case argument_node: return append_description(body, context.node, limit);
    case argument_element: return append_description(body, context.element, limit);
    case argument_node_name: return body.append(name_of(context.node));
    case argument_element_name: return body.append(name_of(context.element));
    case argument_attribute: return body.append(attribute ? std::string_view(attribute->name) : "NULL");
    case argument_value: return body.append(attribute && attribute->value() ? *attribute->value() : "NULL");
    case argument_name: return body.append(context.name);
    case argument_entity: return body.append(context.entity.value_or("NULL"));
    case argument_action: return body.append(context.discarded ? "discarding" : "replacing");
    case argument_decimal: return body.append_decimal(context.character);
    case argument_unicode:
      body.append("U+");
      return body.append_hex(context.character, 4);
    case argument_stream_encoding: return body.append(encoding_name(context.stream_encoding));
    case argument_detected_encoding: return body.append(encoding_name(context.detected_encoding));
  }
}

static Position lexer_position(const DiagnosticsDocument& doc) {
  if (!doc.buffer) return {};
  return {doc.buffer->token_line, doc.buffer->token_column};
}

static Position node_position(const DiagnosticsDocument& doc, const Node* node) {
  if (!node) return lexer_position(doc);
  return {node->line, node->column};
}

// The end of the input is where the attributes ran out, not where the tag
// began; the lexer is moved there too, so later messages agree.
static Position input_position(DiagnosticsDocument& doc) {
  if (!doc.current_input) return lexer_position(doc);
  const Position position{doc.current_input->line(), doc.current_input->column()};
  if (doc.buffer) {
    doc.buffer->token_line = position.line;
    doc.buffer->token_column = position.column;
  }
  return position;
}

static Position message_position(DiagnosticsDocument& doc, MessagePosition position, const MessageContext& context) {
  switch (position) {
    case position_none: return {};
    case position_lexer: return lexer_position(doc);
    case position_node: return node_position(doc, context.node);
    case position_element: return node_position(doc, context.element);
    case position_element_or_node: return node_position(doc, context.element ? context.element : context.node);
    case position_input: return input_position(doc);
  }
  return {};
}

// The body is composed in place, each argument written where its "%s"
// stands; what lies past the longest body is never copied.
static void compose_body(MessageBody& body, const MessageSpec& spec, const MessageContext& context) {
  const char* text = spec.text.data();
  std::size_t run = 0;
  for (std::size_t i = 0; i < spec.placeholder_count; ++i) {
    body.append(std::string_view(text + run, spec.placeholders[i] - run));
    append_argument(body, spec, spec.arguments[i], context);
    run = spec.placeholders[i] + std::size_t{2};
  }
  body.append(std::string_view(text + run, spec.text.size() - run));
}

// A character message's body is taken from those composed before when its
// slot holds it, and kept there once composed.
static void compose_character_body(DiagnosticsDocument& doc, MessageBody& body, const MessageSpec& spec,
                                   const MessageContext& context) {
  if (!doc.character_bodies) doc.character_bodies = std::make_unique<CharacterBodies>();
  const std::size_t index = (context.character * 2 + (context.discarded ? 1u : 0u) + static_cast<std::size_t>(spec.code) * 37) %
                            doc.character_bodies->slots.size();
  CharacterBodies::Slot& slot = doc.character_bodies->slots[index];
  if (slot.code == spec.code && slot.character == context.character && slot.discarded == context.discarded)
    return body.append(std::string_view(slot.text.data(), slot.size));
  compose_body(body, spec, context);
  const std::string_view composed = body.view();
  if (composed.size() > slot.text.size()) return;
  slot.code = static_cast<std::uint16_t>(spec.code);
  slot.character = context.character;
  slot.discarded = context.discarded;
  slot.size = static_cast<std::uint8_t>(composed.size());
  std::copy(composed.begin(), composed.end(), slot.text.begin());
}

static void report_spec_at(DiagnosticsDocument& doc, const MessageSpec& spec, MessageLevel level,
                           const MessageContext& context, Position position) {
  if (!count_message(doc, level)) return;
  MessageBody body;
  if (spec.by_character)
    compose_character_body(doc, body, spec, context);
  else
    compose_body(body, spec, context);
  write_message(doc, level, spec.code, position.line, position.column, body, spec.ascii);
}

static void report_spec(DiagnosticsDocument& doc, const MessageSpec& spec, MessageLevel level, const MessageContext& context) {
  const Position position = message_position(doc, spec.position, context);
  report_spec_at(doc, spec, level, context, position);
}

// The char_flags bit a character or encoding message sets, 0 for others.
static std::uint32_t char_flag_of(int code) {
  switch (code) {
    case msg_vendor_specific_character: return chars_vendor_specific;
    case msg_invalid_character: return chars_invalid;
    case msg_invalid_utf8: return chars_invalid_utf8;
    case msg_invalid_utf16: return chars_invalid_utf16;
    case msg_encoding_mismatch: return chars_encoding_mismatch;
    case msg_invalid_numeric_reference: return chars_invalid_ncr;
    default: return 0;
  }
}

// The character and encoding messages, at the lexer's token or, for a
// problem the input stream found, where the stream had got to.
static void report_encoding(DiagnosticsDocument& doc, MessageCode code, const MessageContext& context,
                            const Position* at) {
  const MessageSpec* spec = find_message_spec(code);
  if (!spec) return;
  doc.char_flags |= char_flag_of(code);
  const MessageLevel level = spec->level.value_or(level_warning);
  if (at) return report_spec_at(doc, *spec, level, context, *at);
  report_spec(doc, *spec, level, context);
}

static MessageContext character_context(std::uint32_t value, bool discarded) {
  MessageContext context;
  context.character = value;
  context.discarded = discarded;
  return context;
}

static MessageContext mismatch_context(Encoding configured, Encoding detected) {
  MessageContext context;
  context.stream_encoding = configured;
  context.detected_encoding = detected;
  return context;
}

void report_encoding_error(DiagnosticsDocument& doc, MessageCode code, std::uint32_t value, bool discarded) {
  report_encoding(doc, code, character_context(value, discarded), nullptr);
}

void report_encoding_mismatch(DiagnosticsDocument& doc, MessageCode code, Encoding configured, Encoding detected) {
  if (code != msg_encoding_mismatch) return;
  report_encoding(doc, code, mismatch_context(configured, detected), nullptr);
}

static std::string_view declaration_name(DeclarationKind kind) {
  switch (kind) {
    case declared_by_xml_declaration: return "XML declaration";
    case declared_by_meta_charset: return "<meta charset>";
    case declared_by_content_type: return "Content-Type <meta>";
  }
  return {};
}

// Information only, like the other Info lines it is left out when quiet.
void report_declared_encoding(DiagnosticsDocument& doc, Encoding encoding, DeclarationKind kind) {
  if (option_get_bool(doc, option_quiet)) return;
  const MessageSpec* spec = find_message_spec(msg_reading_declared_encoding);
  if (!spec) return;
  MessageContext context;
  context.detected_encoding = encoding;
  context.name = declaration_name(kind);
  report_spec(doc, *spec, level_info, context);
}

void report_entity_error(DiagnosticsDocument& doc, MessageCode code, std::optional<std::string_view> entity) {
  const MessageSpec* spec = find_message_spec(code);
  if (!spec) return;
  MessageContext context;
  context.entity = entity;
  report_spec(doc, *spec, spec->level.value_or(level_warning), context);
}

void report_attribute_error(DiagnosticsDocument& doc, const Node& node, const Attribute* attribute, MessageCode code) {
  const MessageSpec* spec = find_message_spec(code);
  if (!spec) return;
  if (code == msg_server_side_image_map) doc.access_flags |= access_server_map;
  MessageContext context;
  context.node = &node;
  context.attribute = attribute;
  report_spec(doc, *spec, spec->level.value_or(level_warning), context);
}

void report_node_and_name(DiagnosticsDocument& doc, MessageCode code, const Node& node, std::string_view name) {
  const MessageSpec* spec = find_message_spec(code);
  if (!spec) return;
  MessageContext context;
  context.node = &node;
  context.name = name;
  report_spec(doc, *spec, spec->level.value_or(level_warning), context);
}

void report_missing_attribute(DiagnosticsDocument& doc, const Node& node, std::string_view name) {
  report_node_and_name(doc, msg_missing_attribute, node, name);
}

// Any accessibility finding switches the advice from the classic paragraphs
// to the pointer at the checks, so the flag word becomes exactly 1.
void report_access(DiagnosticsDocument& doc, const Node* node, int code) {
  doc.access_flags = 1;
  const MessageSpec* spec = find_message_spec(code);
  if (!spec) return;
  MessageContext context;
  context.node = node;
  report_spec(doc, *spec, spec->level.value_or(level_access), context);
}

void report_tag_warning(DiagnosticsDocument& doc, const Node* element, const Node* node, MessageCode code) {
  const MessageSpec* spec = find_message_spec(code);
  if (!spec) return;
  MessageLevel level = spec->level.value_or(level_warning);
  // Once a form is known to be misnested, discarded tags are likely to be
  // its pieces, which the user has to put right.
  if (code == msg_discarding_unexpected && doc.bad_form) level = level_error;
  MessageContext context;
  context.element = element;
  context.node = node;
  report_spec(doc, *spec, level, context);
}

void report_tag_error(DiagnosticsDocument& doc, const Node* element, const Node* node, MessageCode code) {
  const MessageSpec* spec = find_message_spec(code);
  if (!spec) return;
  MessageContext context;
  context.element = element;
  context.node = node;
  report_spec(doc, *spec, spec->level.value_or(level_error), context);
}

void report_unknown_option(DiagnosticsDocument& doc, std::string_view name) {
  report_general(doc, level_config, format_message(text_unknown_option, {name}));
}

void report_bad_option_value(DiagnosticsDocument& doc, std::string_view name) {
  report_general(doc, level_config, format_message(text_bad_option_value, {name}));
}

void report_file_error(DiagnosticsDocument& doc, std::string_view path, MessageLevel level) {
  report_general(doc, level, format_message(text_cannot_open, {path}));
}

void report_write_error(DiagnosticsDocument& doc, std::string_view path) {
  report_general(doc, level_error, format_message(text_cannot_write, {path}));
}

void report_error_file_is_input(DiagnosticsDocument& doc, std::string_view path) {
  report_general(doc, level_error, format_message(text_error_file_is_input, {path}));
}

void report_option_value_cut(DiagnosticsDocument& doc, std::string_view name, std::string_view given, std::string_view used) {
  report_general(doc, level_config, format_message(text_option_value_cut, {given, name, used}));
}

void report_config_file_cut(DiagnosticsDocument& doc, std::string_view path) {
  report_general(doc, level_config, format_message(text_config_file_cut, {path}));
}

// ---- Problems from below -------------------------------------------------------

static MessageCode code_of(InputProblemKind kind) {
  switch (kind) {
    case input_vendor_specific_character: return msg_vendor_specific_character;
    case input_invalid_character: return msg_invalid_character;
    case input_invalid_utf8: return msg_invalid_utf8;
    case input_invalid_utf16: return msg_invalid_utf16;
    case input_encoding_mismatch: return msg_encoding_mismatch;
  }
  return msg_invalid_character;
}

// A message about the input names the place the stream has reached, not
// the start of the token being read (which its node is stamped with).
// Before the first parse there is no lexer position, and no position.
void report_input_problem(DiagnosticsDocument& doc, const InputProblem& problem) {
  const Position position = doc.buffer ? Position{problem.line, problem.column} : Position{};
  if (problem.kind == input_encoding_mismatch)
    return report_encoding(doc, msg_encoding_mismatch, mismatch_context(problem.configured, problem.detected), &position);
  report_encoding(doc, code_of(problem.kind), character_context(problem.value, problem.discarded), &position);
}

static void report_option(ConfigDocument& config, OptionProblem problem, std::string_view name, std::string_view given,
                          std::string_view used) {
  // Every ConfigDocument that has this hook is a DiagnosticsDocument: the
  // constructor below sets it.
  auto& doc = static_cast<DiagnosticsDocument&>(config);
  switch (problem) {
    case option_problem_unknown: return report_unknown_option(doc, name);
    case option_problem_bad_value: return report_bad_option_value(doc, name);
    case option_problem_no_file: return report_file_error(doc, name, level_config);
    case option_problem_value_cut: return report_option_value_cut(doc, name, given, used);
    case option_problem_file_cut: return report_config_file_cut(doc, name);
  }
}

static void report_input(ConfigDocument& config, const InputProblem& problem) {
  report_input_problem(static_cast<DiagnosticsDocument&>(config), problem);
}

DiagnosticsDocument::DiagnosticsDocument() {
  report_option_problem = report_option;
  report_input_problem = report_input;
}

}  // namespace ordane
