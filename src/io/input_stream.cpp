// The decoding input stream.
//
// Conventions: read_char delivers one character after line-end folding, tab
// expansion and the checks of the input encoding; decode_next turns bytes
// into one raw value of the encoding (a code point, a UTF-16 unit, a
// double-byte code) before any of that. Problems are reported through the
// diagnostics with the stream's position stamped on the lexer, and the work
// goes on: nothing here stops a parse.
#include "io/io.h"

#include <algorithm>
#include <cstring>

#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "io/code_pages.h"
#include "io/iso2022.h"
#include "lexer/lexer.h"

namespace ordane {

InputStream::InputStream(Document& doc, std::unique_ptr<InputSource> source, Encoding encoding)
    : doc_(doc), source_(std::move(source)), encoding_(encoding), keeps_ascii_(encoding_keeps_ascii(encoding)) {
  pushback_.reserve(5);
  set_encoding(encoding);
}

void InputStream::set_encoding(Encoding encoding) {
  encoding_ = encoding;
  keeps_ascii_ = encoding_keeps_ascii(encoding);
  high_bytes_as_is_ = encoding == encoding_raw || encoding == encoding_ascii || encoding == encoding_latin1 ||
                      encoding == encoding_win1252;
  is_utf16_ = encoding == encoding_utf16le || encoding == encoding_utf16be || encoding == encoding_utf16;
  update_fast_path();
}

void InputStream::update_fast_path() {
  set_fast(pushback_.empty() && pending_char_ < 0 && pending_spaces_ == 0 && keeps_ascii_);
}

// Moves the last bytes read to the front, ahead of the new block, so they can
// still be given back; then reads the block.
bool InputStream::refill() {
  if (source_done_) return false;
  if (!buffer_) buffer_ = std::make_unique<unsigned char[]>(kept_bytes + block_size);
  const std::size_t keep = std::min(kept_bytes, limit_ - start_);
  std::memmove(&buffer_[kept_bytes - keep], &buffer_[limit_ - keep], keep);
  start_ = kept_bytes - keep;
  position_ = limit_ = kept_bytes;
  limit_ += source_->read(&buffer_[kept_bytes], block_size);
  if (limit_ == position_) source_done_ = true;
  set_fast(fast_);
  return !source_done_;
}

bool InputStream::at_end_of_source() {
  if (!pushback_.empty() || pending_char_ >= 0 || pending_spaces_ > 0) return false;
  return !refill();
}

void InputStream::start_keeping() {
  keeping_ = true;
  kept_.clear();
  kept_line_ = line_;
  kept_column_ = column_;
  set_fast(false);
}

void InputStream::stop_keeping() {
  keeping_ = false;
  kept_.clear();
  update_fast_path();
}

void InputStream::give_back_kept(std::size_t from, std::string_view prefix) {
  std::int64_t line = kept_line_;
  std::int64_t column = kept_column_ - static_cast<std::int64_t>(prefix.size());
  for (std::size_t i = 0; i < from && i < kept_.size(); ++i) {
    if (kept_[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  // The characters given back are read before anything still pending,
  // since they came first.
  for (std::size_t i = kept_.size(); i > from; --i) pushback_.push_back(kept_[i - 1]);
  for (std::size_t i = prefix.size(); i > 0; --i) pushback_.push_back(static_cast<unsigned char>(prefix[i - 1]));
  line_ = line;
  column_ = previous_column_ = column;
  keeping_ = false;
  kept_.clear();
  set_fast(false);
}

void InputStream::push_back(int c) {
  if (c < 0) return;
  // A character the reader makes up (a tag end it supplies) is not taken
  // for the one read last.
  if (keeping_ && !kept_.empty() && kept_.back() == c) kept_.pop_back();
  pushback_.push_back(c);
  if (c == '\n') --line_;
  column_ = previous_column_;
  set_fast(false);
}

// UTF-16 units of printable ASCII come straight from the buffer.
int InputStream::next_utf16_ascii() {
  if (limit_ - position_ < 2 || !pushback_.empty() || pending_char_ >= 0 || pending_spaces_ > 0) return -1;
  const unsigned first = buffer_[position_];
  const unsigned second = buffer_[position_ + 1];
  const unsigned unit = encoding_ == encoding_utf16le ? first | second << 8 : first << 8 | second;
  if (unit < 32 || unit >= 128) return -1;
  position_ += 2;
  previous_column_ = column_++;
  return static_cast<int>(unit);
}

int InputStream::next_char_slow() {
  int c = is_utf16_ ? next_utf16_ascii() : -1;
  if (c < 0) {
    c = read_char();
    update_fast_path();
  }
  if (keeping_ && c >= 0) kept_.push_back(c);
  return c;
}

int InputStream::read_char() {
  if (!pushback_.empty()) {
    const int c = pushback_.back();
    pushback_.pop_back();
    // A character read again can be given back again to the same place.
    previous_column_ = column_;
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
      // Tab stops lie at most largest_tab_size columns apart: a tab-size of two
      // billion would otherwise make one tab that many spaces.
      const int tab = std::min(option_get_int(doc_, option_tab_size), largest_tab_size);
      pending_spaces_ = tab > 0 ? tab - static_cast<int>((column_ - 1) % tab) - 1 : 0;
      ++column_;
      return ' ';
    }
    if (c == '\r') {
      // The character after a lone CR is kept undelivered, so it still gets
      // every check of its own (it may be another CR, a tab, a bad byte).
      const int after = decode_next();
      if (after != '\n') pending_char_ = after;
      ++line_;
      column_ = 1;
      return '\n';
    }
    if (c == 27) return c;  // ISO-2022 escapes take no column
    // A form feed is white space in HTML; dropped with the other control
    // characters, it would join the words on either side of it.
    if (c == '\f') {
      ++column_;
      return c;
    }
    if (c < 32) continue;
    switch (encoding_) {
      case encoding_raw:
      case encoding_utf8:
      case encoding_iso2022:
      case encoding_big5:
      case encoding_shiftjis:
        ++column_;
        return c;
      case encoding_utf16le:
      case encoding_utf16be:
      case encoding_utf16:
        if (is_high_surrogate(static_cast<std::uint32_t>(c))) c = combine_utf16(c);
        break;
      case encoding_latin0: c = static_cast<int>(latin0_to_unicode(static_cast<std::uint32_t>(c))); break;
      case encoding_mac: c = static_cast<int>(mac_roman_to_unicode(static_cast<std::uint32_t>(c))); break;
      case encoding_ibm858: c = static_cast<int>(ibm858_to_unicode(static_cast<std::uint32_t>(c))); break;
      case encoding_ascii:
      case encoding_latin1:
      case encoding_win1252:
        break;
    }
    if (c == -2) return -1;                       // a surrogate without its pair at the end
    if (c >= 128 && c <= 159) c = map_c1_control(c);
    if (c <= 0) continue;                         // dropped
    ++column_;
    return c;
  }
}

// A high surrogate takes the next unit with it. A valid pair gives its code
// point; an invalid one is dropped (0). When the next unit is not a low
// surrogate only the high one is dropped: the unit after it is a character
// of its own and is delivered next. -2 is the end of the input.
int InputStream::combine_utf16(int high) {
  const int low = decode_next();
  if (low < 0) return -2;
  if (!is_low_surrogate(static_cast<std::uint32_t>(low))) {
    pending_char_ = low;
    report_error(msg_invalid_utf16, 0, true);
    return 0;
  }
  const std::uint32_t c = combine_surrogates(static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(low));
  if ((c & 0xFFFE) == 0xFFFE) {
    report_error(msg_invalid_utf16, 0, true);
    return 0;
  }
  return static_cast<int>(c);
}

// Codes 128..159 are C1 controls, which HTML does not allow; they almost
// always mean the Windows-1252 character of that byte. In win1252 and mac
// input that reading is the encoding's own, so only an undefined byte is
// worth a warning.
int InputStream::map_c1_control(int c) {
  const auto replacement = static_cast<int>(windows_1252_to_unicode(static_cast<std::uint32_t>(c)));
  const bool vendor = encoding_ == encoding_win1252 || encoding_ == encoding_mac;
  if (vendor) {
    if (replacement == 0) report_error(msg_vendor_specific_character, static_cast<std::uint32_t>(c), true);
    return replacement;
  }
  report_error(msg_invalid_character, static_cast<std::uint32_t>(c), replacement == 0);
  return replacement;
}

int InputStream::decode_next() {
  if (pending_char_ >= 0) {
    const int c = pending_char_;
    pending_char_ = -1;
    return c;
  }
  const int byte = next_byte();
  if (byte < 0) return -1;
  switch (encoding_) {
    case encoding_iso2022:
      return decode_iso2022(byte);
    case encoding_utf16le: {
      const int second = next_byte();
      return second < 0 ? -1 : byte | second << 8;
    }
    case encoding_utf16be:
    case encoding_utf16: {
      const int second = next_byte();
      return second < 0 ? -1 : byte << 8 | second;
    }
    case encoding_utf8:
      return byte < 0x80 ? byte : decode_utf8(byte);
    case encoding_shiftjis:
      if (byte >= 0xA1 && byte <= 0xDF) return byte;  // single-byte katakana
      [[fallthrough]];
    case encoding_big5: {
      if (byte < 0x80) return byte;
      const int trail = next_byte();
      return trail < 0 ? -1 : byte << 8 | trail;
    }
    case encoding_raw:
    case encoding_ascii:
    case encoding_latin0:
    case encoding_latin1:
    case encoding_mac:
    case encoding_win1252:
    case encoding_ibm858:
      return byte;
  }
  return byte;
}

int InputStream::decode_iso2022(int byte) {
  const bool code_byte = is_iso2022_code_byte(iso2022_state_, static_cast<std::uint32_t>(byte));
  iso2022_state_ = iso2022_state_after(iso2022_state_, static_cast<std::uint32_t>(byte));
  return code_byte ? byte | 0x80 : byte;
}

// A byte that cannot continue the sequence is given back to start the next
// one; a sequence cut short by the end of the input is one fault.
int InputStream::decode_utf8(int lead) {
  const auto lead_byte = static_cast<unsigned char>(lead);
  const int length = utf8_sequence_length(lead_byte);
  std::uint32_t value = length == 0 ? lead_byte : utf8_lead_bits(lead_byte, length);
  bool complete = length > 0;
  for (int used = 1; complete && used < length; ++used) {
    const int byte = next_byte();
    if (byte < 0 || (byte & 0xC0) != 0x80) {
      if (byte >= 0) unget_byte();
      complete = false;
      break;
    }
    value = value << 6 | static_cast<std::uint32_t>(byte & 0x3F);
  }
  if (complete && utf8_value_is_valid(value, length)) return static_cast<int>(value);
  report_error(msg_invalid_utf8, value, false);
  return 0xFFFD;
}

int InputStream::detect_bom() {
  const int first = next_byte();
  if (first < 0) return -1;
  const int second = next_byte();
  if (second < 0) {
    unget_byte();
    return -1;
  }
  if (first == 0xFE && second == 0xFF) {
    if (encoding_ != encoding_utf16be && encoding_ != encoding_utf16) report_mismatch(encoding_utf16be);
    return encoding_utf16be;
  }
  if (first == 0xFF && second == 0xFE) {
    if (encoding_ != encoding_utf16le && encoding_ != encoding_utf16) report_mismatch(encoding_utf16le);
    return encoding_utf16le;
  }
  const int third = next_byte();
  if (third < 0) {
    unget_byte();
    unget_byte();
    return -1;
  }
  if (first == 0xEF && second == 0xBB && third == 0xBF) {
    if (encoding_ != encoding_utf8) report_mismatch(encoding_utf8);
    return encoding_utf8;
  }
  unget_byte();
  unget_byte();
  unget_byte();
  return -1;
}

std::string_view InputStream::buffered_bytes() {
  if (position_ == limit_) refill();
  if (!buffer_) return {};
  return {reinterpret_cast<const char*>(&buffer_[position_]), limit_ - position_};
}

// Messages are placed at the lexer's position. A message about the input
// names the place the stream has reached, and the token being read keeps the
// position where it began, which its node is stamped with.
class LexerPositionScope {
 public:
  LexerPositionScope(Document& doc, int line, int column) : lexer_(doc.lexer.get()) {
    if (!lexer_) return;
    saved_line_ = lexer_->token_line;
    saved_column_ = lexer_->token_column;
    lexer_->token_line = line;
    lexer_->token_column = column;
  }
  ~LexerPositionScope() {
    if (!lexer_) return;
    lexer_->token_line = saved_line_;
    lexer_->token_column = saved_column_;
  }
  LexerPositionScope(const LexerPositionScope&) = delete;
  LexerPositionScope& operator=(const LexerPositionScope&) = delete;

 private:
  Lexer* lexer_;
  int saved_line_ = 0;
  int saved_column_ = 0;
};

void InputStream::report_error(int code, std::uint32_t value, bool discarded) {
  LexerPositionScope position(doc_, line(), column());
  report_encoding_error(doc_, static_cast<MessageCode>(code), value, discarded);
}

void InputStream::report_mismatch(Encoding detected) {
  LexerPositionScope position(doc_, line(), column());
  report_encoding_mismatch(doc_, msg_encoding_mismatch, encoding_, detected);
}

}  // namespace ordane
