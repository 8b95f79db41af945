// The encoding output stream and the process-wide standard error stream.
//
// Characters without a form in the output encoding write nothing: the
// printer chooses character references for them before they get here.
#include "io/io.h"

#include <algorithm>
#include <csignal>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "base/platform.h"
#include "io/code_pages.h"
#include "io/iso2022.h"

namespace ordane {

OutputStream::OutputStream(std::unique_ptr<OutputSink> sink, Encoding encoding, int newline_style)
    : sink_(std::move(sink)),
      encoding_(encoding),
      newline_style_(newline_style),
      ascii_limit_(encoding_keeps_ascii(encoding) ? buffer_size : 0),
      keeps_utf8_(encoding == encoding_utf8),
      buffer_(std::make_unique_for_overwrite<unsigned char[]>(buffer_size)) {}

OutputStream::~OutputStream() {
  if (sink_) flush();
}

OutputStream::OutputStream(OutputStream&& other) noexcept
    : sink_(std::move(other.sink_)),
      encoding_(other.encoding_),
      newline_style_(other.newline_style_),
      iso2022_state_(other.iso2022_state_),
      ascii_limit_(other.ascii_limit_),
      keeps_utf8_(other.keeps_utf8_),
      flush_at_newline_(other.flush_at_newline_),
      used_(other.used_),
      buffer_(std::move(other.buffer_)) {
  other.used_ = 0;
}

OutputStream& OutputStream::operator=(OutputStream&& other) noexcept {
  if (this == &other) return *this;
  if (sink_) flush();
  sink_ = std::move(other.sink_);
  encoding_ = other.encoding_;
  newline_style_ = other.newline_style_;
  iso2022_state_ = other.iso2022_state_;
  ascii_limit_ = other.ascii_limit_;
  keeps_utf8_ = other.keeps_utf8_;
  flush_at_newline_ = other.flush_at_newline_;
  used_ = other.used_;
  buffer_ = std::move(other.buffer_);
  other.used_ = 0;
  return *this;
}

void OutputStream::flush() {
  if (used_ == 0 || !sink_) return;
  sink_->write(buffer_.get(), used_);
  used_ = 0;
}

void OutputStream::put_char_slow(std::uint32_t c) {
  if (c != '\n') {
    encode(c);
    return;
  }
  if (ascii_limit_ != 0 && buffer_size - used_ >= 2) {
    // CR and LF are bytes of their own value in these encodings.
    if (newline_style_ == newline_crlf) buffer_[used_++] = '\r';
    buffer_[used_++] = newline_style_ == newline_cr ? '\r' : '\n';
  } else {
    if (newline_style_ == newline_crlf) encode('\r');
    encode(newline_style_ == newline_cr ? '\r' : '\n');
  }
  if (flush_at_newline_) flush();
}

// Whether none of the eight bytes at bytes is outside ASCII or a newline.
static bool plain_ascii_word(const unsigned char* bytes) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  constexpr std::uint64_t highs = 0x8080808080808080u;
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  // A byte of newlines is zero where the byte was a newline; the usual test
  // for a zero byte, exact once high bytes are ruled out.
  const std::uint64_t newlines = word ^ (ones * '\n');
  return (word & highs) == 0 && ((newlines - ones) & ~newlines & highs) == 0;
}

// Eight bytes at a time while none is outside ASCII or a newline; the last
// eight bytes of a run of eight or more are tested as one word too, which
// may overlap bytes tested already.
static std::size_t plain_ascii_prefix(const unsigned char* bytes, std::size_t size) {
  std::size_t at = 0;
  while (at + 8 <= size && plain_ascii_word(bytes + at)) at += 8;
  if (at != size && size >= 8 && at + 8 > size && plain_ascii_word(bytes + size - 8)) return size;
  while (at < size && bytes[at] < 0x80 && bytes[at] != '\n') ++at;
  return at;
}

// How many of the bytes, from the front, are what put_char would write for
// the characters they encode: ASCII other than newline, and in UTF-8 each
// sequence of a character encode_utf8 writes in that very form (not
// overlong, not U+FFFE or U+FFFF, at most U+10FFFF; surrogates it writes as
// three bytes like any other value). A sequence cut off at the end counts
// as not copyable.
std::size_t OutputStream::copyable_run(const unsigned char* bytes, std::size_t size) const {
  if (ascii_limit_ == 0) return 0;
  std::size_t at = plain_ascii_prefix(bytes, size);
  if (!keeps_utf8_) return at;
  while (at < size) {
    const unsigned char lead = bytes[at];
    if (lead < 0x80) {
      if (lead == '\n') return at;
      ++at;
      continue;
    }
    // encode_utf8 writes every value the decoder calls valid as the
    // sequence it was read from; a sequence cut off at the end is not.
    const Utf8Result decoded = utf8_decode(std::string_view(reinterpret_cast<const char*>(bytes + at), size - at));
    if (!decoded.valid) return at;
    at += static_cast<std::size_t>(decoded.length);
  }
  return at;
}

void OutputStream::put_utf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t left = text.size();
  while (left != 0) {
    if (used_ == buffer_size) flush();
    const std::size_t room = std::min(buffer_size - used_, left);
    const std::size_t run = copyable_run(bytes, room);
    std::memcpy(buffer_.get() + used_, bytes, run);
    used_ += run;
    bytes += run;
    left -= run;
    if (run == room) continue;
    // A newline, a character the encoding converts, a sequence that is not
    // UTF-8, or one cut off by the end of the room left in the buffer.
    const Utf8Result decoded = utf8_decode_in_memory(std::string_view(reinterpret_cast<const char*>(bytes), left));
    put_char(decoded.value);
    bytes += decoded.length;
    left -= static_cast<std::size_t>(decoded.length);
  }
}

void OutputStream::put_ascii(std::string_view text) {
  if (ascii_limit_ == 0) {
    put_utf8(text);
    return;
  }
  while (!text.empty()) {
    const void* const newline = std::memchr(text.data(), '\n', text.size());
    const std::size_t run =
        newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - text.data()) : text.size();
    copy_bytes(text.substr(0, run));
    text.remove_prefix(run);
    if (text.empty()) return;
    put_char('\n');
    text.remove_prefix(1);
  }
}

void OutputStream::put_ascii_line(std::string_view text) {
  if (ascii_limit_ == 0) {
    put_utf8(text);
    return;
  }
  copy_bytes(text);
}

void OutputStream::copy_bytes(std::string_view bytes) {
  while (!bytes.empty()) {
    if (used_ == buffer_size) flush();
    const std::size_t part = std::min(buffer_size - used_, bytes.size());
    std::memcpy(buffer_.get() + used_, bytes.data(), part);
    used_ += part;
    bytes.remove_prefix(part);
  }
}

void OutputStream::put_blanks(std::size_t count) {
  if (ascii_limit_ == 0) {
    for (std::size_t i = 0; i < count; ++i) put_char(' ');
    return;
  }
  while (count != 0) {
    if (used_ == buffer_size) flush();
    const std::size_t run = std::min(buffer_size - used_, count);
    std::fill_n(buffer_.get() + used_, run, static_cast<unsigned char>(' '));
    used_ += run;
    count -= run;
  }
}

void OutputStream::put_bom() {
  if (encoding_ == encoding_utf8 || encoding_ == encoding_utf16le || encoding_ == encoding_utf16be ||
      encoding_ == encoding_utf16)
    put_char(0xFEFF);
}

// The byte ISO-8859-15 has for c, or -1. Its eight letters and the euro sign
// displace the ISO-8859-1 characters of their positions.
static int latin0_byte(std::uint32_t c) {
  switch (c) {
    case 0x20AC: return 0xA4;
    case 0x0160: return 0xA6;
    case 0x0161: return 0xA8;
    case 0x017D: return 0xB4;
    case 0x017E: return 0xB8;
    case 0x0152: return 0xBC;
    case 0x0153: return 0xBD;
    case 0x0178: return 0xBE;
    case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE:
      return -1;
    default:
      return c <= 0xFF ? static_cast<int>(c) : -1;
  }
}

static int mac_byte(std::uint32_t c) { return c < 0x80 ? static_cast<int>(c) : find_code_page_byte(mac_roman_table, c); }

static int win1252_byte(std::uint32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  return find_code_page_byte(windows_1252_table, c);
}

static int ibm858_byte(std::uint32_t c) { return c < 0x80 ? static_cast<int>(c) : find_code_page_byte(ibm858_table, c); }

// The single-byte code pages write nothing for a character they lack.
static int code_page_byte(Encoding encoding, std::uint32_t c) {
  switch (encoding) {
    case encoding_latin0: return latin0_byte(c);
    case encoding_mac: return mac_byte(c);
    case encoding_win1252: return win1252_byte(c);
    default: return ibm858_byte(c);
  }
}

bool encoding_can_represent(Encoding encoding, std::uint32_t c) {
  switch (encoding) {
    case encoding_ascii: return c < 0x80;
    case encoding_latin1: return c < 0x100;
    case encoding_latin0:
    case encoding_mac:
    case encoding_win1252:
    case encoding_ibm858: return code_page_byte(encoding, c) >= 0;
    default: return true;
  }
}

void OutputStream::encode(std::uint32_t c) {
  switch (encoding_) {
    case encoding_raw:
    case encoding_ascii:
    case encoding_latin1:
      put_byte(c);
      return;
    case encoding_latin0:
    case encoding_mac:
    case encoding_win1252:
    case encoding_ibm858:
      if (const int byte = code_page_byte(encoding_, c); byte >= 0) put_byte(static_cast<std::uint32_t>(byte));
      return;
    case encoding_utf8:
      encode_utf8(c);
      return;
    case encoding_iso2022:
      encode_iso2022(c);
      return;
    case encoding_utf16le:
    case encoding_utf16be:
    case encoding_utf16:
      encode_utf16(c);
      return;
    case encoding_big5:
    case encoding_shiftjis:
      // One byte for ASCII, for single-byte katakana in Shift_JIS and for
      // any other value below 0x100 (the decoder never gives those; a zero
      // lead byte before them would only corrupt the text); else lead, trail.
      if (c > 0xFF) put_byte(c >> 8 & 0xFF);
      put_byte(c);
      return;
  }
}

void OutputStream::encode_utf8(std::uint32_t c) {
  if (c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) return;
  if (c < 0x80) {
    put_byte(c);
  } else if (c < 0x800) {
    put_byte(0xC0 | c >> 6);
    put_byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put_byte(0xE0 | c >> 12);
    put_byte(0x80 | (c >> 6 & 0x3F));
    put_byte(0x80 | (c & 0x3F));
  } else {
    put_byte(0xF0 | c >> 18);
    put_byte(0x80 | (c >> 12 & 0x3F));
    put_byte(0x80 | (c >> 6 & 0x3F));
    put_byte(0x80 | (c & 0x3F));
  }
}

void OutputStream::encode_iso2022(std::uint32_t c) {
  const bool code_byte = is_iso2022_code_byte(iso2022_state_, c);
  iso2022_state_ = iso2022_state_after(iso2022_state_, c);
  put_byte(code_byte ? c & 0x7F : c);
}

void OutputStream::encode_utf16(std::uint32_t c) {
  if (c >= 0x110000) return;
  if (c <= 0xFFFF) {
    put_unit(c);
    return;
  }
  if ((c & 0xFFFE) == 0xFFFE) return;
  const SurrogatePair pair = split_surrogates(c);
  put_unit(pair.high);
  put_unit(pair.low);
}

void OutputStream::put_unit(std::uint32_t unit) {
  if (encoding_ == encoding_utf16le) {
    put_byte(unit & 0xFF);
    put_byte(unit >> 8);
  } else {
    put_byte(unit >> 8);
    put_byte(unit & 0xFF);
  }
}

namespace {

// Set while the standard error stream hands a block to stdio, so that a
// signal handler does not write the same bytes a second time.
volatile std::sig_atomic_t standard_error_writing = 0;
// The standard error stream once it writes in blocks; until then a line
// never waits in it, and a handler has nothing to write.
OutputStream* blocked_standard_error = nullptr;

class StandardErrorSink final : public FileSink {
 public:
  StandardErrorSink() : FileSink(stderr) {}
  void write(const unsigned char* bytes, std::size_t size) override {
    standard_error_writing = 1;
    FileSink::write(bytes, size);
    standard_error_writing = 0;
  }
};

}  // namespace

bool is_terminal(std::FILE* file) {
#if defined(_WIN32)
  return _isatty(_fileno(file)) != 0;
#else
  return isatty(fileno(file)) != 0;
#endif
}

// Standard error ends its lines as the platform does. On Windows it stays in
// text mode, where the C library makes each LF a CR LF: the lines the
// program writes there itself (and those of a program that embeds the
// library) end the same way as the messages, and the mode of a host's
// standard error is never changed.
static OutputStream make_standard_error_stream() {
#if defined(_WIN32)
  return OutputStream(std::make_unique<StandardErrorSink>(), encoding_ascii, newline_lf);
#else
  return OutputStream(std::make_unique<StandardErrorSink>(), encoding_ascii, platform_newline);
#endif
}

OutputStream& standard_error_stream() {
  static OutputStream stream = make_standard_error_stream();
  return stream;
}

void buffer_standard_error_in_blocks() {
  if (is_terminal(stderr)) return;
  standard_error_stream().set_blocks(true);
  blocked_standard_error = &standard_error_stream();
}

void flush_standard_error() { standard_error_stream().flush(); }

void write_standard_error_lines_at_signal() {
  if (!blocked_standard_error || standard_error_writing) return;
  const std::span<const unsigned char> bytes = blocked_standard_error->buffered();
  std::size_t end = bytes.size();
  while (end > 0 && bytes[end - 1] != '\n') --end;
  std::size_t done = 0;
  while (done < end) {
#if defined(_WIN32)
    const int written = _write(2, bytes.data() + done, static_cast<unsigned>(end - done));
#else
    const ssize_t written = ::write(STDERR_FILENO, bytes.data() + done, end - done);
#endif
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

}  // namespace ordane
