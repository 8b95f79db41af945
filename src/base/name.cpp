// The name stores behind Name: one per document.
#include <cstring>
#include <new>
#include <ostream>

#include "base/name.h"

#include <memory>
#include <vector>

namespace ordane {

namespace {

constexpr std::size_t length_size = sizeof(std::size_t);
// The lookups and the length in front of each stored text.
constexpr std::size_t prefix_size = sizeof(NameLookups) + length_size;
static_assert(sizeof(NameLookups) % alignof(std::size_t) == 0 && alignof(NameLookups) <= alignof(std::size_t),
              "NameLookups: the length after it must stay aligned");

// A length of zero and an empty text, for the Name of nothing.
alignas(std::size_t) constexpr char empty_storage[length_size + 1] = {};

std::size_t stored_length(const char* text) { return Name::stored_size(text); }

// Eight bytes at a time, multiplied and folded: most names take one or two
// steps.
std::size_t hash_of(std::string_view text) {
  constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15u;
  std::uint64_t hash = text.size() * multiplier;
  const char* bytes = text.data();
  std::size_t left = text.size();
  const auto mix = [&](std::uint64_t word) {
    hash = (hash ^ word) * multiplier;
    hash ^= hash >> 29;
  };
  for (; left >= 8; bytes += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    mix(word);
  }
  if (left) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < left; ++i) word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    mix(word);
  }
  return static_cast<std::size_t>(hash);
}

// Names are short: a plain loop beats a call.
bool same_bytes(const char* a, const char* b, std::size_t size) {
  if (size > 16) return std::memcmp(a, b, size) == 0;
  for (std::size_t i = 0; i < size; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

constexpr std::size_t initial_slots = 1024;
constexpr std::size_t chunk_size = 64 * 1024;

}  // namespace

const char* NameStore::intern(std::string_view text) {
  if (slots_.empty()) slots_.assign(initial_slots, nullptr);
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash_of(text) & mask;
  for (; slots_[slot]; slot = (slot + 1) & mask) {
    const char* stored = slots_[slot];
    if (stored_length(stored) == text.size() && same_bytes(stored, text.data(), text.size())) return stored;
  }
  const char* stored = store(text);
  slots_[slot] = stored;
  // Kept at most half full, so probes stay short and always end.
  if (++count_ * 2 > slots_.size()) grow();
  return stored;
}

const char* NameStore::store(std::string_view text) {
  const std::size_t needed = prefix_size + text.size() + 1;
  // Each entry starts aligned for its length.
  const std::size_t rounded = (needed + alignof(std::size_t) - 1) / alignof(std::size_t) * alignof(std::size_t);
  char* place;
  if (rounded > chunk_size / 4) {
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(rounded));
    place = chunks_.back().get();
  } else {
    if (static_cast<std::size_t>(limit_ - cursor_) < rounded) {
      // The new chunk goes in front of the big entries' own blocks, which
      // are never cut further.
      chunks_.push_back(std::make_unique_for_overwrite<char[]>(chunk_size));
      cursor_ = chunks_.back().get();
      limit_ = cursor_ + chunk_size;
    }
    place = cursor_;
    cursor_ += rounded;
  }
  char* stored = place + prefix_size;
  texts_.push_back(stored);
  new (place) NameLookups{.number = static_cast<std::uint32_t>(texts_.size())};
  const std::size_t length = text.size();
  std::memcpy(stored - length_size, &length, length_size);
  if (length) std::memcpy(stored, text.data(), length);
  stored[length] = '\0';
  return stored;
}

void NameStore::grow() {
  std::vector<const char*> old(slots_.size() * 2, nullptr);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const char* stored : old) {
    if (!stored) continue;
    std::size_t slot = hash_of(std::string_view(stored, stored_length(stored))) & mask;
    while (slots_[slot]) slot = (slot + 1) & mask;
    slots_[slot] = stored;
  }
}

Name::Name(NameStore& store, std::string_view text) : text_(text.empty() ? empty_text() : store.intern(text)) {}

const char* Name::empty_text() noexcept { return empty_storage + length_size; }

NameLookups* Name::lookups() const noexcept {
  if (text_ == empty_text()) return nullptr;
  // Every other text was stored by NameStore::store, behind its lookups in
  // writable storage.
  return std::launder(reinterpret_cast<NameLookups*>(const_cast<char*>(text_) - prefix_size));
}


static std::string joined(std::string_view a, std::string_view b) {
  std::string text;
  text.reserve(a.size() + b.size());
  text.append(a).append(b);
  return text;
}

std::string operator+(const std::string& a, const Name& b) { return joined(a, b); }
std::string operator+(const Name& a, const std::string& b) { return joined(a, b); }
std::string operator+(const char* a, const Name& b) { return joined(a, b); }
std::string operator+(const Name& a, const char* b) { return joined(a, b); }
std::string operator+(char a, const Name& b) { return joined(std::string_view(&a, 1), b); }
std::string operator+(const Name& a, char b) { return joined(a, std::string_view(&b, 1)); }
std::ostream& operator<<(std::ostream& out, const Name& name) { return out << name.view(); }

}  // namespace ordane
