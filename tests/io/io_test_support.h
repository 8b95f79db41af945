#pragma once
// Helpers for the character stream tests: decoding bytes through a source
// that hands over the whole text at once or one byte per read, and encoding
// characters into a string.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "io/io.h"

namespace ordane::testing_io {

using Chars = std::vector<std::uint32_t>;

// Delivers one byte per read call, so every block boundary falls between
// two bytes somewhere in the text.
class TrickleSource final : public InputSource {
 public:
  explicit TrickleSource(std::string_view text) : text_(text) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override {
    if (position_ == text_.size() || size == 0) return 0;
    buffer[0] = static_cast<unsigned char>(text_[position_++]);
    return 1;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

enum Feed { feed_whole, feed_trickle };
inline constexpr Feed both_feeds[] = {feed_whole, feed_trickle};
inline const char* feed_name(Feed feed) { return feed == feed_whole ? "whole" : "one byte per read"; }

inline std::unique_ptr<InputSource> make_source(std::string_view bytes, Feed feed) {
  if (feed == feed_whole) return std::make_unique<MemorySource>(bytes);
  return std::make_unique<TrickleSource>(bytes);
}

inline Chars read_all(InputStream& stream) {
  Chars chars;
  for (int c = stream.next_char(); c >= 0; c = stream.next_char()) chars.push_back(static_cast<std::uint32_t>(c));
  return chars;
}

inline Chars decode(Document& doc, std::string_view bytes, Encoding encoding, Feed feed) {
  InputStream stream(make_source(bytes, feed), encoding, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  return read_all(stream);
}

inline std::string encode(const Chars& chars, Encoding encoding, int newline_style = 0) {
  OutputStream stream(std::make_unique<StringSink>(), encoding, newline_style);
  for (std::uint32_t c : chars) stream.put_char(c);
  return static_cast<StringSink&>(stream.sink()).bytes();
}

// Messages go to memory, placed at the lexer's position.
struct MessageCapture {
  explicit MessageCapture(Document& doc) : doc_(doc) {
    doc.owned_sink = std::make_unique<OutputStream>(std::make_unique<StringSink>(), encoding_ascii, 0);
    doc.message_sink = doc.owned_sink.get();
    document_begin_parse(doc);
  }
  std::string text() { return static_cast<StringSink&>(doc_.message_sink->sink()).bytes(); }
  Document& doc_;
};

}  // namespace ordane::testing_io
