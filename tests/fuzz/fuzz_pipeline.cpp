// libFuzzer target: runs parse, clean and repair, diagnostics and printing
// on arbitrary bytes. The first byte picks options, so the fuzzer explores
// the XML, XHTML and encoding paths as well as plain HTML.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/document.h"

namespace {

// One entry for each value of the three low bits of the option byte. The index is bits & 7, so
// with fewer than eight entries some bytes would read past the end.
constexpr ordane::Encoding input_encodings[] = {
    ordane::encoding_latin1, ordane::encoding_utf8,    ordane::encoding_utf16le, ordane::encoding_utf16,
    ordane::encoding_win1252, ordane::encoding_iso2022, ordane::encoding_shiftjis, ordane::encoding_mac,
};

// Bits 0 to 2 pick the input encoding, bit 3 the output encoding, and each higher bit switches on
// one option or a group of them. Byte 25 (16 + 8 + 1), for example, gives UTF-8 input, UTF-8
// output and XML input.
void apply_option_byte(ordane::Document& doc, std::uint8_t bits) {
  using namespace ordane;
  option_set_int(doc, option_input_encoding, input_encodings[bits & 7]);
  option_set_int(doc, option_output_encoding, (bits & 8) ? encoding_utf8 : encoding_ascii);
  if (bits & 16) option_set_int(doc, option_input_xml, value_yes);
  if (bits & 32) option_set_int(doc, option_output_xhtml, value_yes);
  if (bits & 64) {
    option_set_int(doc, option_indent, value_auto);
    option_set_int(doc, option_wrap, 20);
    option_set_int(doc, option_clean, value_yes);
  }
  if (bits & 128) {
    option_set_int(doc, option_word_2000, value_yes);
    option_set_int(doc, option_accessibility_check, 3);
    option_set_int(doc, option_bare, value_yes);
    option_set_int(doc, option_escape_cdata, value_yes);
    option_set_int(doc, option_hide_comments, value_yes);
    option_set_int(doc, option_drop_font_tags, value_yes);
    option_set_int(doc, option_logical_emphasis, value_yes);
    option_set_int(doc, option_merge_divs, value_yes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ordane;
  // The option byte must exist before data[0] is read. An input of one byte goes on, with an empty
  // text.
  if (size == 0) return 0;
  auto doc = document_create();
  doc->owned_sink = std::make_unique<OutputStream>(std::make_unique<StringSink>(), encoding_utf8, newline_lf);
  doc->message_sink = doc->owned_sink.get();
  option_set_int(*doc, option_force_output, value_yes);
  option_set_int(*doc, option_show_errors, 1000000);
  apply_option_byte(*doc, data[0]);

  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // The encoding and the tab size are read back from the document, so the stream has to be built
  // after apply_option_byte has run.
  InputStream input(std::make_unique<MemorySource>(text), static_cast<Encoding>(option_get_int(*doc, option_input_encoding)), option_get_int(*doc, option_tab_size), input_problem_handler(*doc));
  // A negative status ends the chain, so each later step, and the printing, runs only when the
  // steps before it gave none.
  if (document_parse_stream(*doc, input) >= 0 && document_clean_and_repair(*doc) >= 0 &&
      document_run_diagnostics(*doc) >= 0) {
    OutputStream output(std::make_unique<StringSink>(), static_cast<Encoding>(option_get_int(*doc, option_output_encoding)),
                        newline_lf);
    document_print_tree(*doc, output);
  }
  return 0;
}
