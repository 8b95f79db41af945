#include "document/document.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ordane {
namespace {

namespace fs = std::filesystem;

// A page that parses without any message.
constexpr const char* clean_page = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><title>t</title><p>text";

class PipelineTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ordane-pipeline-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    doc_ = document_create();
    // Messages go to memory so tests can read them.
    doc_->owned_sink = std::make_unique<OutputStream>(std::make_unique<StringSink>(), encoding_ascii, newline_lf);
    doc_->message_sink = doc_->owned_sink.get();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string messages() { return static_cast<StringSink&>(doc_->message_sink->sink()).bytes(); }
  std::string path(const char* name) const { return (folder_ / name).string(); }
  static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  std::unique_ptr<Document> doc_;
};

TEST_F(PipelineTest, UnopenableInputIsReportedAndLeavesTheTreeAlone) {
  write(path("a.html"), clean_page);
  ASSERT_GE(document_parse_file(*doc_, path("a.html")), 0);
  ASSERT_NE(doc_->root.content, nullptr);
  EXPECT_EQ(document_parse_file(*doc_, path("missing.html")), status_cannot_open);
  EXPECT_EQ(messages(), "Error: Can't open \"" + path("missing.html") + "\"\n\n");
  EXPECT_NE(doc_->root.content, nullptr) << "the previous tree is released only by a parse proper";
  EXPECT_EQ(doc_->error_count, 1u);
}

TEST_F(PipelineTest, KeepTimeGivesTheWrittenFileTheInputsTimes) {
  write(path("in.html"), "text");
  const struct timespec old_times[2] = {{1000000000, 0}, {1100000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path("in.html").c_str(), old_times, 0), 0);
  option_set_int(*doc_, option_keep_time, value_yes);
  ASSERT_GE(document_parse_file(*doc_, path("in.html")), 0);
  ASSERT_GE(document_save_file(*doc_, path("out.html")), 0);
  struct stat status{};
  ASSERT_EQ(stat(path("out.html").c_str(), &status), 0);
  EXPECT_EQ(status.st_mtim.tv_sec, 1100000000);
  EXPECT_EQ(status.st_atim.tv_sec, 1000000000);
  EXPECT_NE(read(path("out.html")).find("\ntext\n"), std::string::npos);
}

// The times belong to the input they were read from: a document read from
// standard input after a file does not take that file's times.
TEST_F(PipelineTest, StandardInputDoesNotTakeTheTimesOfAnEarlierFile) {
  write(path("in.html"), "text");
  write(path("stdin.html"), "from standard input");
  const struct timespec old_times[2] = {{1000000000, 0}, {1100000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path("in.html").c_str(), old_times, 0), 0);
  option_set_int(*doc_, option_keep_time, value_yes);
  ASSERT_GE(document_parse_file(*doc_, path("in.html")), 0);  // saved nowhere

  const int saved_stdin = ::dup(0);
  const int input = ::open(path("stdin.html").c_str(), O_RDONLY);
  ASSERT_GE(input, 0);
  ::dup2(input, 0);
  ::close(input);
  const int status = document_parse_stdin(*doc_);
  ::dup2(saved_stdin, 0);
  ::close(saved_stdin);
  std::clearerr(stdin);
  ASSERT_GE(status, 0);

  ASSERT_GE(document_save_file(*doc_, path("out.html")), 0);
  struct stat out{};
  ASSERT_EQ(stat(path("out.html").c_str(), &out), 0);
  EXPECT_NE(out.st_mtim.tv_sec, 1100000000);
}

TEST_F(PipelineTest, SaveRestoresTheSnapshotTakenAtParse) {
  write(path("in.html"), "text");
  ASSERT_GE(document_parse_file(*doc_, path("in.html")), 0);
  option_set_int(*doc_, option_output_xhtml, value_yes);  // as the parse of XHTML input would
  ASSERT_GE(document_save_file(*doc_, path("out.html")), 0);
  EXPECT_EQ(option_get_int(*doc_, option_output_xhtml), value_no);
}

TEST_F(PipelineTest, WriteBackWithErrorsLeavesTheFileUntouched) {
  write(path("page.html"), "original");
  ASSERT_GE(document_parse_file(*doc_, path("page.html")), 0);
  doc_->error_count = 1;
  option_set_int(*doc_, option_write_back, value_yes);
  EXPECT_EQ(document_save_file(*doc_, path("page.html")), status_errors);
  EXPECT_EQ(read(path("page.html")), "original");
}

TEST_F(PipelineTest, UnopenableErrorFileKeepsTheOldSink) {
  OutputStream* before = doc_->message_sink;
  EXPECT_EQ(document_set_error_file(*doc_, path("no/such/folder.txt")), nullptr);
  EXPECT_EQ(doc_->message_sink, before);
  EXPECT_EQ(messages(), "Error: Can't open \"" + path("no/such/folder.txt") + "\"\n\n");
}

// Each input starts its counts from zero, before its file is opened and
// before its byte-order mark is checked, so a mark that contradicts the
// configured encoding counts for that input, and a file that cannot be
// opened counts its own error.
TEST_F(PipelineTest, EachInputStartsItsCountsAfresh) {
  const std::string clean_page = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<title>t</title>\n<p>text\n";
  write(path("plain.html"), clean_page);
  write(path("marked.html"), "\xEF\xBB\xBF" + clean_page);
  doc_->warning_count = 3;
  doc_->error_count = 2;
  EXPECT_EQ(document_parse_file(*doc_, path("plain.html")), status_clean);
  EXPECT_EQ(doc_->warning_count, 0u);
  EXPECT_EQ(doc_->error_count, 0u);

  EXPECT_EQ(document_parse_file(*doc_, path("marked.html")), status_warnings);
  EXPECT_EQ(doc_->warning_count, 1u);

  doc_->warning_count = 3;
  EXPECT_EQ(document_parse_file(*doc_, path("missing.html")), status_cannot_open);
  EXPECT_EQ(doc_->warning_count, 0u);
  EXPECT_EQ(doc_->error_count, 1u);
}

// One document's run over a text held in memory, step by step, so two
// documents' steps can be interleaved.
struct MemoryRun {
  std::unique_ptr<Document> doc = document_create();
  std::string text;
  std::unique_ptr<InputStream> input;

  explicit MemoryRun(bool clean) {
    doc->owned_sink = std::make_unique<OutputStream>(std::make_unique<StringSink>(), encoding_ascii, newline_lf);
    doc->message_sink = doc->owned_sink.get();
    option_set_int(*doc, option_clean, clean ? value_yes : value_no);
  }
  void parse(std::string source) {
    text = std::move(source);
    input = std::make_unique<InputStream>(std::make_unique<MemorySource>(text), encoding_utf8, 8);
    document_parse_stream(*doc, *input);
  }
  void repair() { document_clean_and_repair(*doc); }
  // The output and every message so far.
  std::string finish() {
    OutputStream out(std::make_unique<StringSink>(), encoding_utf8, newline_lf);
    document_print_tree(*doc, out);
    out.flush();
    return static_cast<StringSink&>(out.sink()).bytes() + "--\n" +
           static_cast<StringSink&>(doc->message_sink->sink()).bytes();
  }
};

std::string alone(const std::string& source, bool clean) {
  MemoryRun run(clean);
  run.parse(source);
  run.repair();
  return run.finish();
}

// Two documents in one process, their steps interleaved and each reused
// for a second input, give what separate runs give: they share no names,
// no lookups and no tree storage.
TEST(TwoDocuments, InterleavedRunsGiveWhatSeparateRunsGive) {
  const std::string first = "<center><font color=red>a<my-tag x=1>b</my-tag></font></center><blink>c</blink>";
  const std::string second = "<table><tr><td><b>d<i>e</b>f</td></tr></table><center>g</center><p id=a><p id=a>";
  for (const bool clean : {false, true}) {
    const std::string expected_first = alone(first, clean);
    const std::string expected_second = alone(second, clean);
    ASSERT_NE(expected_first.find("</my-tag>"), std::string::npos) << expected_first;
    ASSERT_NE(expected_second.find("</table>"), std::string::npos) << expected_second;
    MemoryRun a(clean);
    MemoryRun b(clean);
    a.parse(first);
    b.parse(second);
    b.repair();
    a.repair();
    EXPECT_EQ(a.finish(), expected_first) << clean;
    EXPECT_EQ(b.finish(), expected_second) << clean;
    MemoryRun c(clean);
    c.parse(second);
    a.parse(second);
    a.repair();
    c.repair();
    EXPECT_EQ(c.finish(), expected_second) << clean;
    EXPECT_NE(a.doc->store.names.size(), 0u);
    EXPECT_NE(Name(a.doc->store.names, "td").data(), Name(c.doc->store.names, "td").data());
  }
}

}  // namespace
}  // namespace ordane
