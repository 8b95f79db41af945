// Interim streams: bytes pass through one to one. Replaced by the full
// decoders and encoders.
#include "io/io.h"

#include <algorithm>

#include "config/config.h"
#include "document/document.h"
#include "document/platform.h"

namespace ordane {

// Feeds the lexer characters from a byte source and sends characters back out as bytes to a sink.
// next_char serves given-back characters first, then spaces owed by a tab, then fresh bytes, where
// next_byte prefers ungot bytes to the block. Line breaks become LF on the way in, and put_char
// turns LF into the stream's newline style on the way out.
std::size_t FileSource::read(unsigned char* buffer, std::size_t size) {
  return std::fread(buffer, 1, size, file_);
}

std::size_t MemorySource::read(unsigned char* buffer, std::size_t size) {
  // position_ never passes the size, so the subtraction cannot wrap; used-up text gives 0, which
  // next_byte takes as the end.
  const std::size_t count = std::min(size, text_.size() - position_);
  text_.copy(reinterpret_cast<char*>(buffer), count, position_);
  position_ += count;
  return count;
}

InputStream::InputStream(Document& doc, std::unique_ptr<InputSource> source, Encoding encoding)
    : doc_(doc), source_(std::move(source)), encoding_(encoding) {}

int InputStream::next_byte() {
  if (!byte_pushback_.empty()) {
    const int byte = byte_pushback_.back();
    byte_pushback_.pop_back();
    return byte;
  }
  if (byte_position_ == bytes_.size()) {
    if (source_done_) return -1;
    bytes_.resize(65536);
    // A short read only shrinks the block; an empty one ends the input for good.
    bytes_.resize(source_->read(bytes_.data(), bytes_.size()));
    byte_position_ = 0;
    if (bytes_.empty()) {
      source_done_ = true;
      return -1;
    }
  }
  return bytes_[byte_position_++];
}

void InputStream::unget_byte(int byte) {
  if (byte >= 0) byte_pushback_.push_back(static_cast<unsigned char>(byte));
}

int InputStream::decode_next() { return next_byte(); }

int InputStream::next_char() {
  if (!pushback_.empty()) {
    const int c = pushback_.back();
    pushback_.pop_back();
    if (c == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    return c;
  }
  previous_column_ = column_;
  if (pending_spaces_ > 0) {
    --pending_spaces_;
    ++column_;
    return ' ';
  }
  for (;;) {
    int c = decode_next();
    if (c < 0) return -1;
    if (c == '\n') {
      ++line_;
      column_ = 1;
      return c;
    }
    if (c == '\t') {
      const int tab = option_get_int(doc_, option_tab_size);
      // With tabs of 8 at column 3, 8 - 2 % 8 - 1 leaves 5 spaces owed; with the one returned now,
      // the next column is 9.
      pending_spaces_ = tab > 0 ? tab - (column_ - 1) % tab - 1 : 0;
      ++column_;
      return ' ';
    }
    if (c == '\r') {
      const int after = decode_next();
      // A lone CR ends a line too, so the byte after it goes back; unget_byte ignores -1.
      if (after != '\n') unget_byte(after);
      ++line_;
      column_ = 1;
      return '\n';
    }
    // ESC escapes the control filter below and takes no column.
    if (c == 27) return c;
    if (c < 32) continue;
    ++column_;
    return c;
  }
}

// Characters come back last in, first out. Only the column before the last fresh read is known, so
// a caller giving back two must correct the column itself.
void InputStream::push_back(int c) {
  if (c < 0) return;
  pushback_.push_back(c);
  if (c == '\n') --line_;
  column_ = previous_column_;
}

int InputStream::detect_bom() { return -1; }

// source_done_ is set by a read that finds nothing, so this stays false just after the last byte.
bool InputStream::at_end() { return pushback_.empty() && byte_pushback_.empty() && source_done_; }

void FileSink::write(const unsigned char* bytes, std::size_t size) { std::fwrite(bytes, 1, size, file_); }

void StringSink::write(const unsigned char* bytes, std::size_t size) {
  bytes_.append(reinterpret_cast<const char*>(bytes), size);
}

OutputStream::OutputStream(std::unique_ptr<OutputSink> sink, Encoding encoding, int newline_style)
    : sink_(std::move(sink)), encoding_(encoding), newline_style_(newline_style) {}

void OutputStream::put_char(std::uint32_t c) {
  if (c == '\n' && newline_style_ == 1) put_byte('\r');
  if (c == '\n' && newline_style_ == 2) c = '\r';
  put_byte(static_cast<unsigned char>(c));
}

void OutputStream::put_bom() {}

OutputStream& standard_error_stream() {
  static OutputStream stream(std::make_unique<FileSink>(stderr), encoding_ascii, platform_newline);
  return stream;
}

std::optional<Encoding> encoding_by_name(std::string_view) { return std::nullopt; }
std::string_view encoding_option_name(int) { return "unknown"; }
std::string_view encoding_charset_name(int) { return {}; }

}  // namespace ordane
