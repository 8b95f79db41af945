#pragma once
// A document whose messages go to memory, and a private temporary folder
// for configuration files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/config.h"
#include "document/document.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

namespace ordane::testing_config {

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = document_create();
    doc_->owned_sink = std::make_unique<OutputStream>(std::make_unique<StringSink>(), encoding_ascii, newline_lf);
    doc_->message_sink = doc_->owned_sink.get();
  }
  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  Document& doc() { return *doc_; }
  std::string messages() { return static_cast<StringSink&>(doc_->message_sink->sink()).bytes(); }
  std::int32_t number(OptionId id) { return option_get_int(*doc_, id); }
  std::optional<std::string> text(OptionId id) {
    const auto value = option_get_text(*doc_, id);
    return value ? std::optional<std::string>(*value) : std::nullopt;
  }

  // The declared tags as "name:kind" words: inline, block, empty, then pre
  // tags, each kind in name order.
  std::string declared_tags() {
    static constexpr std::pair<DeclaredKind, const char*> kinds[] = {
        {declared_inline, "inline"}, {declared_block, "block"}, {declared_empty, "empty"}, {declared_pre, "pre"}};
    std::string list;
    for (const auto& [kind, kind_name] : kinds) {
      std::vector<std::string> names;
      std::size_t cursor = 0;
      while (const auto name = next_declared_tag(*doc_, kind, cursor)) names.emplace_back(*name);
      std::sort(names.begin(), names.end());
      for (const std::string& name : names) list += (list.empty() ? "" : " ") + name + ':' + kind_name;
    }
    return list;
  }

  const std::filesystem::path& folder() {
    if (folder_.empty()) {
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      folder_ = std::filesystem::temp_directory_path() /
                ("ordane-config-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
      std::filesystem::remove_all(folder_);
      std::filesystem::create_directories(folder_);
    }
    return folder_;
  }
  std::string write_file(const std::string& name, const std::string& content) {
    const std::string path = (folder() / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // The encoding table belongs to the io folder; tests that need names
  // resolved wait for it rather than fail.
  static bool has_encoding_table() { return encoding_by_name("utf8").has_value(); }

 private:
  std::unique_ptr<Document> doc_;
  std::filesystem::path folder_;
};

}  // namespace ordane::testing_config
