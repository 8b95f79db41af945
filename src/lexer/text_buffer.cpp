// Appending to the lexer's text buffer.
#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane {

// The first byte of a parse reserves the whole starting block; std::string
// then grows geometrically on its own.
static void reserve_first_block(Lexer& lexer) {
  if (lexer.text.capacity() < text_initial_size) lexer.text.reserve(text_initial_size);
}

void add_byte(Lexer& lexer, unsigned char byte) {
  reserve_first_block(lexer);
  lexer.text.push_back(static_cast<char>(byte));
}

void add_char(Lexer& lexer, std::uint32_t c) {
  reserve_first_block(lexer);
  if (c < 0x80) {
    lexer.text.push_back(static_cast<char>(c));  // most text is ASCII
    return;
  }
  if (c < 0x800) {
    // Latin-1 and the other two-byte characters, the rest of most text.
    const char bytes[2] = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    lexer.text.append(bytes, 2);
    return;
  }
  utf8_encode_in_memory(c, lexer.text);
}

void add_string(Lexer& lexer, std::string_view text) {
  reserve_first_block(lexer);
  while (!text.empty()) {
    const Utf8Result decoded = utf8_decode(text);
    if (decoded.valid) {
      lexer.text.append(text.substr(0, static_cast<std::size_t>(decoded.length)));
      text.remove_prefix(static_cast<std::size_t>(decoded.length));
      continue;
    }
    utf8_encode_in_memory(static_cast<unsigned char>(text.front()), lexer.text);
    text.remove_prefix(1);
  }
}

}  // namespace ordane
