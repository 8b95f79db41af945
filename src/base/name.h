#pragma once
// Element and attribute names, stored once in the name store of the
// document they belong to.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ordane {

struct TagSpec;
struct AttributeSpec;

// What the tag and attribute tables hold for a name, looked up the first
// time it is asked for and kept with the stored name.
struct NameLookups {
  const TagSpec* tag = nullptr;              // the built-in tag-table row
  const AttributeSpec* attribute = nullptr;  // the attribute-table row
  bool tag_looked_up = false;
  bool attribute_looked_up = false;
  std::uint32_t number = 0;                  // the name's place in its store (see NameStore::text)
};

class NameStore;

// An element or attribute name. Every distinct name is stored once in a
// NameStore (each document has its own) and a Name points at that copy, so
// a name costs one pointer, copying it copies the pointer, and two Names
// of one store are equal exactly when they point at the same text. Each
// stored name also has a number, its place in the store, for records that
// keep 32 bits instead of a pointer (a node's element name).
// The stored names live as long as their store; a Name reads like a
// constant std::string. Names of different stores are never compared: each
// document's tree holds names of its own store only.
class Name {
 public:
  Name() noexcept : text_(empty_text()) {}
  Name(NameStore& store, std::string_view text);

  operator std::string_view() const noexcept { return {text_, size()}; }
  operator std::string() const { return std::string(text_, size()); }
  std::string_view view() const noexcept { return *this; }

  const char* data() const noexcept { return text_; }
  std::size_t size() const noexcept { return stored_size(text_); }
  bool empty() const noexcept { return size() == 0; }
  char front() const noexcept { return text_[0]; }
  char back() const noexcept { return text_[size() - 1]; }
  char operator[](std::size_t index) const noexcept { return text_[index]; }
  const char* begin() const noexcept { return text_; }
  const char* end() const noexcept { return text_ + size(); }

  friend bool operator==(const Name& a, const Name& b) noexcept { return a.text_ == b.text_; }
  friend bool operator==(const Name& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const Name& a, const std::string& b) noexcept { return a.view() == b; }
  friend bool operator==(const Name& a, const char* b) noexcept { return a.view() == b; }

  // The lookups kept with this name; null for the empty name, which has
  // no row in either table.
  NameLookups* lookups() const noexcept;
  // The name's place in its store: 0 for the empty name, and the same for
  // two Names of one store exactly when they are equal.
  std::uint32_t number() const noexcept {
    if (size() == 0) return 0;
    std::uint32_t number;
    std::memcpy(&number, text_ - sizeof(std::size_t) - sizeof(NameLookups) + offsetof(NameLookups, number),
                sizeof number);
    return number;
  }
  // The Name of a text stored by a NameStore (NameStore::text).
  static Name of_stored(const char* text) noexcept { return Name(text); }

  // The length stored in front of a stored text.
  static std::size_t stored_size(const char* text) noexcept {
    std::size_t length;
    std::memcpy(&length, text - sizeof length, sizeof length);
    return length;
  }

 private:
  explicit Name(const char* stored) noexcept : text_(stored) {}
  static const char* empty_text() noexcept;
  friend class NameStore;
  const char* text_;  // NUL-terminated; the length is stored just before it
};

// The names of one document: each distinct text kept once, with its table
// lookups, its length, its bytes and a NUL, in large chunks; an
// open-addressing hash table of pointers to the texts finds a name again.
// Names are never removed one by one: a parse sees the same few dozen names
// over and over, and the whole store goes with its document. A store is
// used by one document, so by one thread at a time.
class NameStore {
 public:
  NameStore() = default;
  NameStore(const NameStore&) = delete;
  NameStore& operator=(const NameStore&) = delete;

  // The stored copy of text, stored now if it is new.
  const char* intern(std::string_view text);
  // Distinct names stored.
  std::size_t size() const noexcept { return count_; }
  // The stored text of the name numbered number (Name::number); number 0
  // is the empty name.
  const char* text(std::uint32_t number) const noexcept { return number ? texts_[number - 1] : Name::empty_text(); }

 private:
  const char* store(std::string_view text);
  void grow();

  std::vector<const char*> slots_;  // links into chunks_, never owners
  std::vector<const char*> texts_;  // the same, by number less one
  std::size_t count_ = 0;
  char* cursor_ = nullptr;          // the uncut rest of the newest chunk
  char* limit_ = nullptr;
  std::vector<std::unique_ptr<char[]>> chunks_;
};

std::string operator+(const std::string& a, const Name& b);
std::string operator+(const Name& a, const std::string& b);
std::string operator+(const char* a, const Name& b);
std::string operator+(const Name& a, const char* b);
std::string operator+(char a, const Name& b);
std::string operator+(const Name& a, char b);
std::ostream& operator<<(std::ostream& out, const Name& name);

}  // namespace ordane
