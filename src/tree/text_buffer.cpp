// Appending to the text buffer.
#include "io/io.h"
#include "tree/tree.h"

#include <functional>

namespace ordane {

// The first byte of a parse reserves the whole starting block; std::string
// then grows geometrically on its own.
static void reserve_first_block(TextBuffer& buffer) {
  if (buffer.text.capacity() < text_initial_size) buffer.text.reserve(text_initial_size);
}

void add_byte(TextBuffer& buffer, unsigned char byte) {
  reserve_first_block(buffer);
  buffer.text.push_back(static_cast<char>(byte));
}

// Whether text lies in the buffer's own bytes.
static bool lies_in(const std::string& stored, std::string_view text) {
  const std::less_equal<const char*> not_after;
  return !text.empty() && not_after(stored.data(), text.data()) &&
         not_after(text.data() + text.size(), stored.data() + stored.size());
}

std::uint32_t add_text(TextBuffer& buffer, std::string_view text) {
  std::string& stored = buffer.text;
  // Text that lies in the buffer is appended by its place, which stays
  // right when the buffer moves to grow, reserving the first block too: so
  // the place is taken before anything can move it.
  const bool inside = lies_in(stored, text);
  const std::size_t place = inside ? static_cast<std::size_t>(text.data() - stored.data()) : 0;
  reserve_first_block(buffer);
  const auto start = text_length(buffer);
  if (inside)
    stored.append(stored, place, text.size());
  else
    stored.append(text);
  return start;
}

void add_char(TextBuffer& buffer, std::uint32_t c) {
  reserve_first_block(buffer);
  if (c < 0x80) {
    buffer.text.push_back(static_cast<char>(c));  // most text is ASCII
    return;
  }
  if (c < 0x800) {
    // Latin-1 and the other two-byte characters, the rest of most text.
    const char bytes[2] = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    buffer.text.append(bytes, 2);
    return;
  }
  utf8_encode_in_memory(c, buffer.text);
}

void add_string(TextBuffer& buffer, std::string_view text) {
  // The buffer may move while it grows: text of its own is copied first.
  if (lies_in(buffer.text, text)) return add_string(buffer, std::string(text));
  reserve_first_block(buffer);
  while (!text.empty()) {
    const Utf8Result decoded = utf8_decode(text);
    if (decoded.valid) {
      buffer.text.append(text.substr(0, static_cast<std::size_t>(decoded.length)));
      text.remove_prefix(static_cast<std::size_t>(decoded.length));
      continue;
    }
    utf8_encode_in_memory(static_cast<unsigned char>(text.front()), buffer.text);
    text.remove_prefix(1);
  }
}

}  // namespace ordane
