// The decoding input stream.
//
// Conventions: read_char delivers one character after line-end folding, tab
// expansion and the checks of the input encoding; decode_next turns bytes
// into one raw value of the encoding (a code point, a UTF-16 unit, a
// double-byte code) before any of that. Problems go to the handler with the
// stream's position, and the work goes on: nothing here stops a parse.
#include "io/io.h"

#include <algorithm>
#include <cstring>

#include "io/code_pages.h"
#include "io/iso2022.h"

namespace ordane {

InputStream::InputStream(std::unique_ptr<InputSource> source, Encoding encoding, int tab_size,
                         InputProblemHandler on_problem)
    : on_problem_(std::move(on_problem)), tab_size_(tab_size), source_(std::move(source)), encoding_(encoding), keeps_ascii_(encoding_keeps_ascii(encoding)) {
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

// push_back where the block cannot take c back: onto the stack.
void InputStream::push_back_slow(int c) {
  if (c < 0) return;
  // A character the reader makes up (a tag end it supplies) is not taken
  // for the one read last.
  if (keeping_ && !kept_.empty() && kept_.back() == c) kept_.pop_back();
  pushback_.push_back(c);
  if (c == '\n') --line_;
  column_ = previous_column_;
  set_fast(false);
}

// How many bytes the character at `at` takes when a run may take it: one for
// a byte the stops let through; in UTF-8 input, the whole sequence when it
// decodes with no message to a character nothing checks (not a C1 control,
// a surrogate, a noncharacter or U+FEFF); 0 where the run must stop, also
// for a sequence the block cuts off.
std::size_t InputStream::taken_length(const RunStops& stops, std::size_t at) const {
  const unsigned char lead = buffer_[at];
  if (!stops[lead]) return 1;
  if (lead < 0x80 || !stops.takes_outside_ascii()) return 0;
  if (encoding_ != encoding_utf8) return 0;
  // A sequence the block cuts off is not valid yet: the run stops before it.
  const Utf8Result decoded =
      utf8_decode(std::string_view(reinterpret_cast<const char*>(&buffer_[at]), fast_limit_ - at));
  if (!decoded.valid) return 0;
  const std::uint32_t c = decoded.value;
  const auto length = static_cast<std::size_t>(decoded.length);
  if (c > 0xA0 && c < 0xD800) return length;  // the letters of nearly all text
  if (c == 0xA0) return stops.takes_no_break_space() ? length : 0;
  const bool checked = c < 0xA0 || c <= 0xDFFF || (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFEFF || (c & 0xFFFE) == 0xFFFE;
  return checked ? 0 : length;
}

// The bytes of the line end at `at` (LF, CR LF, or a CR the next byte shows
// to be alone); 0 when the block ends before that can be told.
std::size_t InputStream::line_end_length(std::size_t at) const {
  if (buffer_[at] == '\n') return 1;
  if (at + 1 >= fast_limit_) return 0;
  return buffer_[at + 1] == '\n' ? 2 : 1;
}

// The part of append_run past the first byte its stops mark: characters
// outside ASCII and the white space the gaps allow. The column is counted
// from the start of the run's last line: a byte each, less the bytes of
// UTF-8 sequences after their first.
void InputStream::append_run_on(const RunStops& stops, std::string& out, RunGaps gaps, std::size_t end) {
  const std::size_t limit = fast_limit_;
  const bool takes_spaces = gaps == RunGaps::spaced_words || gaps == RunGaps::words_and_lines_as_space ||
                            gaps == RunGaps::words_and_lines;
  const bool takes_line_ends = gaps == RunGaps::words_and_lines_as_space || gaps == RunGaps::words_and_lines ||
                               gaps == RunGaps::lines;
  const char line_feed = gaps == RunGaps::words_and_lines_as_space ? ' ' : '\n';
  std::size_t copied = position_;      // the first byte not yet appended
  std::size_t line_begin = position_;  // where the run's last line begins, at line_column
  std::int64_t line_column = column_;
  std::size_t inner_bytes = 0;         // bytes since line_begin that take no column
  std::int64_t line = line_;
  std::int64_t column_at_line_end = 0;
  const auto append_to = [&](std::size_t to) {
    out.append(reinterpret_cast<const char*>(&buffer_[copied]), to - copied);
    copied = to;
  };
  const auto takes_at = [&](std::size_t at) {
    return at < limit && (!stops[buffer_[at]] || taken_length(stops, at) > 0);
  };
  for (;;) {
    while (end < limit && !stops[buffer_[end]]) ++end;
    if (end == limit) break;
    const unsigned char byte = buffer_[end];
    if (byte >= 0x80) {
      const std::size_t length = taken_length(stops, end);
      if (length == 0) break;
      end += length;
      inner_bytes += length - 1;
      continue;
    }
    if (byte == ' ' && takes_spaces) {
      if (!takes_at(end + 1)) break;
      ++end;
      continue;
    }
    if ((byte == '\n' || byte == '\r') && takes_line_ends) {
      const std::size_t length = line_end_length(end);
      if (length == 0) break;
      // A lone CR makes the stream look at the character after it at once,
      // and one it checks would be reported on the CR's line.
      const bool needs_follower = gaps != RunGaps::lines || (byte == '\r' && length == 1);
      if (needs_follower && !takes_at(end + length)) break;
      append_to(end);
      out.push_back(line_feed);
      column_at_line_end = line_column + static_cast<std::int64_t>(end - line_begin - inner_bytes);
      end += length;
      copied = line_begin = end;
      line_column = 1;
      inner_bytes = 0;
      ++line;
      continue;
    }
    break;
  }
  append_to(end);
  if (end == position_) return;
  position_ = end;
  line_ = line;
  column_ = line_column + static_cast<std::int64_t>(end - line_begin - inner_bytes);
  // As next_char leaves it: the column before the last character read.
  previous_column_ = end == line_begin ? column_at_line_end : column_ - 1;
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
      const int tab = std::min(tab_size_, largest_tab_size);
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
    report_error(input_invalid_utf16, 0, true);
    return 0;
  }
  const std::uint32_t c = combine_surrogates(static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(low));
  if ((c & 0xFFFE) == 0xFFFE) {
    report_error(input_invalid_utf16, 0, true);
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
    if (replacement == 0) report_error(input_vendor_specific_character, static_cast<std::uint32_t>(c), true);
    return replacement;
  }
  report_error(input_invalid_character, static_cast<std::uint32_t>(c), replacement == 0);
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
  report_error(input_invalid_utf8, value, false);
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

void InputStream::report_error(InputProblemKind kind, std::uint32_t value, bool discarded) {
  if (!on_problem_) return;
  on_problem_(InputProblem{kind, value, discarded, encoding_, encoding_raw, line(), column()});
}

void InputStream::report_mismatch(Encoding detected) {
  if (!on_problem_) return;
  on_problem_(InputProblem{input_encoding_mismatch, 0, false, encoding_, detected, line(), column()});
}

}  // namespace ordane
