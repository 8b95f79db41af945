#pragma once
// Storing one decoded character in the lexer's text buffer, shared by the
// tokenizer, the attribute scanner and the raw content reader. Inline: it
// runs once per character the run scanner leaves to next_char.
#include "tree/tree.h"

namespace ordane {

inline void store(TextBuffer& buffer, int c) {
  if (c < 0x80) {
    buffer.text.push_back(static_cast<char>(c));
    return;
  }
  if (c < 0x800) {
    // The two-byte form of add_char, for the Latin-1 letters of most text.
    const char bytes[2] = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    buffer.text.append(bytes, 2);
    return;
  }
  add_char(buffer, static_cast<std::uint32_t>(c));
}

}  // namespace ordane
