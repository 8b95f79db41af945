// The byte sources and sinks under the character streams.
#include "io/io.h"

#include <algorithm>

namespace ordane {

std::size_t FileSource::read(unsigned char* buffer, std::size_t size) {
  if (left_ < size) size = static_cast<std::size_t>(left_);
  if (size == 0) return 0;
  // A terminal ends its input once (Ctrl-D) and then reads on; a second
  // fread would wait for more, so the end already seen is the end.
  if (std::feof(file_)) return 0;
  const std::size_t count = std::fread(buffer, 1, size, file_);
  left_ -= count;
  return count;
}

std::size_t MemorySource::read(unsigned char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, text_.size() - position_);
  text_.copy(reinterpret_cast<char*>(buffer), count, position_);
  position_ += count;
  return count;
}

void FileSink::write(const unsigned char* bytes, std::size_t size) { std::fwrite(bytes, 1, size, file_); }

void StringSink::write(const unsigned char* bytes, std::size_t size) {
  bytes_.append(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace ordane
