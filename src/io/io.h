#pragma once
// Character input and output: byte sources and sinks, the decoding input
// stream, the encoding output stream, the encoding table and the UTF-8 and
// UTF-16 primitives every other folder reuses.
//
// Characters are 32-bit values: Unicode code points for most encodings; for
// big5 and shiftjis the raw one- or two-byte code (lead * 256 + trail); for
// iso2022 the raw byte, with bit 0x80 set inside two-byte mode. -1 is the end
// of input.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordane {

struct Document;

enum Encoding : std::uint8_t {
  encoding_raw,
  encoding_ascii,
  encoding_latin0,
  encoding_latin1,
  encoding_utf8,
  encoding_iso2022,
  encoding_mac,
  encoding_win1252,
  encoding_ibm858,
  encoding_utf16le,
  encoding_utf16be,
  encoding_utf16,
  encoding_big5,
  encoding_shiftjis,
};
inline constexpr int encoding_count = 14;

// The id of an encoding option name ("latin1"), compared ignoring ASCII case.
std::optional<Encoding> encoding_by_name(std::string_view name);
// "latin1", "utf8", ... ; "unknown" for a value outside the table.
std::string_view encoding_option_name(int encoding);
// The charset name written into XML declarations and meta elements
// ("iso-8859-1"); empty for raw and iso2022.
std::string_view encoding_charset_name(int encoding);

// ---- UTF-8 and UTF-16 primitives -------------------------------------------

struct Utf8Result {
  std::uint32_t value;  // the code point, or what was decoded before the fault
  int length;           // bytes consumed (at least 1)
  bool valid;
};
// Decodes one sequence from the front of bytes (which must not be empty).
Utf8Result utf8_decode(std::string_view bytes);
// Appends the UTF-8 form of c; false (nothing appended) for U+FFFE, U+FFFF
// and values above U+10FFFF.
bool utf8_encode(std::uint32_t c, std::string& out);
// As utf8_encode, but appends U+FFFD in place of a value it cannot encode.
void utf8_encode_in_memory(std::uint32_t c, std::string& out);
// Decodes text the program itself encoded; U+FFFD for an invalid sequence.
Utf8Result utf8_decode_in_memory(std::string_view bytes);

constexpr bool is_high_surrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool is_low_surrogate(std::uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr std::uint32_t combine_surrogates(std::uint32_t high, std::uint32_t low) {
  return (high - 0xD800) * 1024 + (low - 0xDC00) + 0x10000;
}
struct SurrogatePair { std::uint32_t high, low; };
constexpr SurrogatePair split_surrogates(std::uint32_t c) {
  return {0xD800 + ((c - 0x10000) >> 10), 0xDC00 + (c & 0x3FF)};
}
// The Unicode character of a Windows-1252 byte 128..159; 0 for the five
// undefined positions; other values unchanged.
std::uint32_t windows_1252_to_unicode(std::uint32_t c);

// ---- Byte sources ----------------------------------------------------------

// Where an InputStream gets its bytes: read in blocks, so the decoder's loop
// makes no call per byte.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Reads up to size bytes into buffer; 0 at the end of the data.
  virtual std::size_t read(unsigned char* buffer, std::size_t size) = 0;
};

// Reads an open stdio file; the file stays open (its opener closes it).
class FileSource final : public InputSource {
 public:
  explicit FileSource(std::FILE* file) : file_(file) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override;
 private:
  std::FILE* file_;
};

// Reads text the caller keeps alive for the source's lifetime.
class MemorySource final : public InputSource {
 public:
  explicit MemorySource(std::string_view text) : text_(text) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override;
 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// ---- Input -----------------------------------------------------------------

// Decodes the bytes of a source into characters, folding line ends,
// expanding tabs, dropping control characters, tracking line and column and
// reporting what it repairs to its document.
class InputStream {
 public:
  InputStream(Document& doc, std::unique_ptr<InputSource> source, Encoding encoding);

  int next_char();
  void push_back(int c);  // -1 is ignored
  int detect_bom();       // an Encoding, or -1
  bool at_end();

  Encoding encoding() const { return encoding_; }
  void set_encoding(Encoding encoding) { encoding_ = encoding; }
  int line() const { return line_; }
  int column() const { return column_; }
  void set_column(int column) { column_ = column; }

 private:
  int next_byte();
  void unget_byte(int byte);
  int decode_next();

  Document& doc_;
  std::unique_ptr<InputSource> source_;
  std::vector<unsigned char> bytes_;     // the block being decoded
  std::size_t byte_position_ = 0;
  std::vector<unsigned char> byte_pushback_;
  std::vector<int> pushback_;            // characters given back by the reader
  Encoding encoding_;
  int iso2022_state_ = 0;
  int pending_spaces_ = 0;
  int previous_column_ = 1;
  int line_ = 1;
  int column_ = 1;
  bool source_done_ = false;
};

// ---- Output ----------------------------------------------------------------

// Where an OutputStream puts its bytes.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void write(const unsigned char* bytes, std::size_t size) = 0;
};

// Writes to an open stdio file, which the sink does not close.
class FileSink final : public OutputSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  void write(const unsigned char* bytes, std::size_t size) override;
  std::FILE* file() const { return file_; }
 private:
  std::FILE* file_;
};

// Collects the bytes in memory (tests, and text built before it is written).
class StringSink final : public OutputSink {
 public:
  void write(const unsigned char* bytes, std::size_t size) override;
  const std::string& bytes() const { return bytes_; }
 private:
  std::string bytes_;
};

// Encodes characters into one output encoding with one newline style
// (0 LF, 1 CRLF, 2 CR).
class OutputStream {
 public:
  OutputStream(std::unique_ptr<OutputSink> sink, Encoding encoding, int newline_style);

  void put_char(std::uint32_t c);
  void put_bom();
  Encoding encoding() const { return encoding_; }
  int newline_style() const { return newline_style_; }
  OutputSink& sink() { return *sink_; }

 private:
  void put_byte(unsigned char byte) { sink_->write(&byte, 1); }

  std::unique_ptr<OutputSink> sink_;
  Encoding encoding_;
  int newline_style_;
  int iso2022_state_ = 0;
};

// The process-wide stream over standard error: ascii, the platform newline.
OutputStream& standard_error_stream();

}  // namespace ordane
