// The public library, used the way a host program uses it: through
// include/ordane/ only. Its results are held against the program's own on
// the same inputs and options, for fresh documents, one document reused
// and two documents used side by side.
#include <gtest/gtest.h>

#include <ordane/ordane.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include "../cli/case_file.h"
#include "readme_example.h"

namespace {

namespace api = ordane::api;
namespace fs = std::filesystem;
using ordane_cli::read_file;
using ordane_cli::shell_quote;
using ordane_cli::write_file;

using Options = std::vector<std::pair<std::string, std::string>>;

// Holds the library to the built program and then tests the library's own promises. run_program
// starts the binary in a shell and program_result keeps what it gave, while run_library takes a
// Collected document through parse, clean_and_repair, run_diagnostics and save, in that order.
// Both yield a Result, so output, messages and status are compared together. The later tests
// record messages as Seen values and cover options, configuration files, error files, ways of
// reading and saving, failures, moved-from documents and the host's new handler. Tests that write
// files share one scratch folder per process and remove it when they finish.
struct Input {
  const char* name;
  std::string bytes;
};

// Each input catches one way a document could leak into the next: options
// switched by the input, class numbers, a misplaced form, an encoding mark.
const Input inputs[] = {
  {"repairs", "<p>Hello <b>world"},
  {"tables and lists", "<table><tr><td>a<td>b</table><li>x"},
  {"XHTML input", "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head><title>x</title></head>\n"
                  "<body><p>a<br>b</p></body>\n</html>\n"},
  {"byte-order mark", "\xEF\xBB\xBF<title>t</title><p>caf\xC3\xA9 &amp; cr\xC3\xA8me"},
  {"presentation", "<title>t</title><font color=red>x</font><center>y</center>"},
  {"misplaced form", "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<title>t</title>\n"
                     "<table summary=\"s\"><tr><td>a</td></form></tr></table>"},
  {"stray end tag", "<title>t</title><p>x</span>"},
  {"unknown element", "<title>t</title><p><blink2>x</blink2>"},
  {"image without alt", "<title>t</title><p><img src=a.gif>"},
  {"empty", ""},
};

// The options are applied in the order written, on the command line and through set_option alike.
// The side-by-side test takes the first two sets by index, so their places matter. The third set
// forces output, so the input with an unknown element is compared by its written text too and not
// just by its messages.
const Options option_sets[] = {
  {{"quiet", "yes"}},
  {{"quiet", "yes"}, {"clean", "yes"}, {"output-xhtml", "yes"}, {"indent", "auto"}},
  {{"quiet", "yes"}, {"char-encoding", "utf8"}, {"accessibility-check", "2"}, {"force-output", "yes"}, {"wrap", "30"}},
};

struct Result {
  std::string output;
  std::string messages;  // as the program writes them: one line each
  // The program's exit code on one side and api::Status cast to int on the other, so the
  // comparison holds only while the enumerators have the numbers of the exit codes.
  int status = 0;
};

bool operator==(const Result& a, const Result& b) {
  return a.output == b.output && a.messages == b.messages && a.status == b.status;
}

// Lets a failed comparison print both results in full, with the output and the messages under
// their own headings.
std::ostream& operator<<(std::ostream& out, const Result& result) {
  return out << "status " << result.status << "\n--- output\n" << result.output << "--- messages\n" << result.messages;
}

// The process id keeps test processes that run at the same time apart. Within one process the path
// is the same at each call, so a test that holds files here must not call run_program before it is
// done with them: that function removes the whole folder.
fs::path scratch_folder() {
  const fs::path folder = fs::temp_directory_path() / ("ordane-api-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

// The program run once on one input, options given as double-dash words.
Result run_program(const Options& options, const std::string& bytes) {
  const fs::path folder = scratch_folder();
  write_file(folder / "in.html", bytes);
  // Changing into the folder lets the input be named plainly as in.html. Unsetting the variable
  // keeps the caller's environment from reaching the run and changing its result.
  std::string command = "cd " + shell_quote(folder.string()) + " && env -u HTML_ORDANE " + shell_quote(ORDANE_BINARY);
  // Only the value is quoted, so an option name has to be a plain shell word; the pair wrap and 30
  // becomes --wrap followed by the quoted 30.
  for (const auto& [name, value] : options) command += " --" + name + " " + shell_quote(value);
  // Output and messages go to separate files so that each can be compared by itself, and the empty
  // standard input keeps the run from waiting on a terminal.
  command += " in.html >out.html 2>messages.txt </dev/null";
  const int raw = std::system(command.c_str());
  // std::system returns a wait status and not the exit code, so the code has to be taken out with
  // WEXITSTATUS. A shell that could not be started or was ended by a signal gives -1.
  Result result{read_file(folder / "out.html"), read_file(folder / "messages.txt"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  fs::remove_all(folder);
  return result;
}

// The program's results are the same every time they are asked for.
const Result& program_result(std::size_t set, std::size_t input) {
  // Entries of a std::map stay where they are when others are added, so the returned reference
  // remains good for later calls. With 3 option sets and 10 inputs, at most 30 program runs serve
  // the 110 comparisons of the first three tests when they share a process.
  static std::map<std::pair<std::size_t, std::size_t>, Result> results;
  const auto key = std::make_pair(set, input);
  auto found = results.find(key);
  if (found == results.end()) found = results.emplace(key, run_program(option_sets[set], inputs[input].bytes)).first;
  return found->second;
}

// The line the program would write for a message.
std::string message_line(const api::Message& message) {
  std::string line;
  // A message without a position has line and column 0 and starts directly with its level prefix.
  if (message.line > 0 && message.column > 0)
    line = "line " + std::to_string(message.line) + " column " + std::to_string(message.column) + " - ";
  // Nothing is put between prefix and text, so the prefix has to bring its own colon and space;
  // the line end is added here.
  return line + std::string(api::level_prefix(message.level)) + std::string(message.text) + "\n";
}

// A document that collects its messages as lines instead of writing them.
struct Collected {
  api::Document doc;
  std::string messages;

  // The callback is set before the options, so a complaint about an option is collected as well.
  // It holds the address of this object, so a Collected has to stay where it was built: a copied
  // or moved one would leave the callback adding to the old object's messages.
  explicit Collected(const Options& options = {}) {
    doc.set_message_callback([this](const api::Message& message) {
      messages += message_line(message);
      // False keeps the message from being written anywhere else; it lives on only in messages.
      return false;
    });
    for (const auto& [name, value] : options) EXPECT_TRUE(doc.set_option(name, value)) << name;
  }
};

// One input through the four steps, as the program runs them.
Result run_library(Collected& collected, const std::string& bytes) {
  // Drops what the options or an earlier input reported, so the result holds this input's messages
  // alone.
  collected.messages.clear();
  api::Document& doc = collected.doc;
  Result result;
  result.status = static_cast<int>(doc.parse(bytes));
  result.status = static_cast<int>(doc.clean_and_repair());
  // Each step overwrites the status of the one before, and the value after the diagnostics is the
  // one held against the exit code. The status of save is not used.
  result.status = static_cast<int>(doc.run_diagnostics());
  // For a document with errors save leaves the output empty unless force-output is on, which has
  // to agree with what the program wrote to its standard output.
  doc.save(result.output);
  // Copied after the save, so anything reported while saving is compared too.
  result.messages = collected.messages;
  return result;
}

TEST(Library, EachInputInAFreshDocumentMatchesTheProgram) {
  for (std::size_t set = 0; set < std::size(option_sets); ++set) {
    for (std::size_t input = 0; input < std::size(inputs); ++input) {
      // Built inside the inner loop, so no input can see the state of another; this is the
      // baseline for the two tests that follow.
      Collected collected(option_sets[set]);
      EXPECT_EQ(run_library(collected, inputs[input].bytes), program_result(set, input))
          << inputs[input].name << ", option set " << set;
    }
  }
}

// Forwards and then backwards, so every input also follows every other.
TEST(Library, OneDocumentForManyInputsMatchesSeparateRuns) {
  for (std::size_t set = 0; set < std::size(option_sets); ++set) {
    // One document serves all 20 runs of an option set, so a switch or counter that outlives its
    // input shows up as a difference from the program's separate run.
    Collected collected(option_sets[set]);
    std::vector<std::size_t> order;
    for (std::size_t input = 0; input < std::size(inputs); ++input) order.push_back(input);
    // The index is unsigned, so it is tested before it is lowered: the loop enters with 10, runs
    // its body with 9 and ends after 0. Input 3 thus runs once after input 2 and once after input
    // 4, and input 9 runs twice in a row.
    for (std::size_t input = std::size(inputs); input-- > 0;) order.push_back(input);
    for (const std::size_t input : order)
      EXPECT_EQ(run_library(collected, inputs[input].bytes), program_result(set, input))
          << inputs[input].name << ", option set " << set;
  }
}

TEST(Library, TwoDocumentsSideBySideMatchTheProgram) {
  Collected first(option_sets[0]);
  Collected second(option_sets[1]);
  for (std::size_t input = 0; input < std::size(inputs); ++input) {
    const std::string& bytes = inputs[input].bytes;
    // Pairs the inputs from opposite ends, 0 with 9 and 4 with 5. With an even number of inputs
    // the two documents never hold the same one, so a mix-up between them cannot go unnoticed as
    // equal text.
    const std::size_t other = std::size(inputs) - 1 - input;
    // Every step of one document between two steps of the other.
    first.messages.clear();
    second.messages.clear();
    Result a, b;
    first.doc.parse(bytes);
    second.doc.parse(inputs[other].bytes);
    first.doc.clean_and_repair();
    second.doc.clean_and_repair();
    a.status = static_cast<int>(first.doc.run_diagnostics());
    b.status = static_cast<int>(second.doc.run_diagnostics());
    // The saves run in the opposite order to the other steps, so the first document is written
    // after the second has been through all of its own.
    second.doc.save(b.output);
    first.doc.save(a.output);
    a.messages = first.messages;
    b.messages = second.messages;
    // The set numbers must match the ones the two documents were built with: 0 for the first and 1
    // for the second.
    EXPECT_EQ(a, program_result(0, input)) << inputs[input].name;
    EXPECT_EQ(b, program_result(1, other)) << inputs[other].name;
  }
}

// ---- Messages -------------------------------------------------------------------

struct Seen {
  api::Level level;
  int code;
  int line;
  int column;
  // A copy of its own, so the record can be compared after the callback has returned.
  std::string text;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << static_cast<int>(seen.level) << " " << seen.code << " " << seen.line << ":" << seen.column << " "
             << seen.text;
}

// Keeps each message in seen, and none is written.
void collect_messages(api::Document& doc, std::vector<Seen>& seen) {
  // The vector is captured by reference, so it has to be alive during each call on the document
  // that can report something.
  doc.set_message_callback([&seen](const api::Message& message) {
    seen.push_back({message.level, message.code, message.line, message.column, std::string(message.text)});
    return false;
  });
}

TEST(Library, MessagesCarryLevelCodePositionAndText) {
  const fs::path folder = scratch_folder();
  api::Document doc;
  // The file and the callback work together: the callback sees a message first, and its return
  // value decides whether the file gets it.
  ASSERT_TRUE(doc.set_error_file((folder / "messages.txt").string()));
  std::vector<Seen> seen;
  doc.set_message_callback([&](const api::Message& message) {
    seen.push_back({message.level, message.code, message.line, message.column, std::string(message.text)});
    return message.level != api::Level::info;  // information kept out of the file
  });
  EXPECT_EQ(doc.parse("<p>Hello <b>world"), api::Status::warnings);
  doc.clean_and_repair();
  doc.run_diagnostics();
  // The messages are in the order of the steps that reported them. The missing </b> is placed at
  // the start tag left open: <p> takes columns 1 to 3, Hello and the space 4 to 9, so <b> is at
  // 10. The closing remark about the HTML version belongs to no place and has zeros.
  const std::vector<Seen> expected = {
    {api::Level::warning, 44, 1, 1, "missing <!DOCTYPE> declaration"},
    {api::Level::warning, 6, 1, 10, "missing </b>"},
    {api::Level::warning, 17, 1, 1, "inserting missing 'title' element"},
    {api::Level::info, 0, 0, 0, "Document content looks like HTML 3.2"},
  };
  EXPECT_EQ(seen, expected);
  // The line with the totals is in the file although the callback was never given it, so it does
  // not pass through the callback. The remark about HTML 3.2 is absent because the callback
  // returned false for it.
  EXPECT_EQ(read_file(folder / "messages.txt"),
            "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
            "line 1 column 10 - Warning: missing </b>\n"
            "line 1 column 1 - Warning: inserting missing 'title' element\n"
            "3 warnings, 0 errors were found!\n\n");
  fs::remove_all(folder);
}

TEST(Library, SuppressedMessagesAreStillCounted) {
  const fs::path folder = scratch_folder();
  api::Document doc;
  doc.set_option("quiet", "yes");
  ASSERT_TRUE(doc.set_error_file((folder / "messages.txt").string()));
  int calls = 0;
  // The comma expression counts the call and then returns false, so nothing reaches the error
  // file.
  doc.set_message_callback([&](const api::Message&) { return ++calls, false; });
  EXPECT_EQ(doc.parse("<title>t</title><p><blink2>x</blink2></b>"), api::Status::errors);
  EXPECT_EQ(doc.run_diagnostics(), api::Status::errors);
  EXPECT_EQ(doc.error_count(), 1u);    // the unknown element
  EXPECT_EQ(doc.warning_count(), 4u);  // no doctype, both tags of the element and </b> discarded
  // One error and four warnings, so the callback saw each counted message once.
  EXPECT_EQ(calls, 5);
  // Warnings held back by show-warnings reach no callback, but count.
  doc.set_option("show-warnings", "no");
  calls = 0;
  EXPECT_EQ(doc.parse("<p>Hello <b>world"), api::Status::warnings);
  // The counts start again with each parse: 3 here and not 4 + 3.
  EXPECT_EQ(doc.warning_count(), 3u);
  EXPECT_EQ(calls, 0);
  // Still empty after both inputs: the callback refused the first one's messages, show-warnings
  // held back the second one's, and quiet leaves out the totals.
  EXPECT_EQ(read_file(folder / "messages.txt"), "");
  fs::remove_all(folder);
}

TEST(Library, ACallbacksExceptionIsThrownWhenTheCallReturns) {
  api::Document doc;
  doc.set_option("quiet", "yes");
  int calls = 0;
  doc.set_message_callback([&](const api::Message&) -> bool {
    ++calls;
    throw std::runtime_error("host gave up");
  });
  // The exception is kept while the library works and thrown again as parse returns, so a host has
  // to expect its own exception types from calls that report messages.
  EXPECT_THROW(doc.parse("<p>Hello <b>world"), std::runtime_error);
  EXPECT_EQ(calls, 1);  // not called again during the same call
  // All three warnings are counted although the callback ran once, so the parse went on to its end
  // after the exception.
  EXPECT_EQ(doc.warning_count(), 3u);
  std::vector<Seen> seen;
  collect_messages(doc, seen);
  // The document stays usable after the throw. The new callback replaces the throwing one, and
  // only the missing doctype is left to report.
  EXPECT_EQ(doc.parse("<title>t</title><p>x"), api::Status::warnings);
  EXPECT_EQ(seen.size(), 1u);
  std::string output;
  EXPECT_EQ(doc.save(output), api::Status::warnings);
  EXPECT_NE(output.find("<p>x</p>"), std::string::npos);
}

// ---- Options ----------------------------------------------------------------------

TEST(Library, OptionsReadBackAsTheTextThatSetsThem) {
  struct Row {
    const char* name;
    const char* value;
    const char* read_back;
  };
  // Reading back gives one settled spelling and not the text as typed: y becomes yes, and a tag
  // list separated by commas or spaces comes back with a comma and a space. A doctype identifier
  // keeps its quotes, which set it apart from keywords such as strict.
  const Row rows[] = {
    {"wrap", "40", "40"},
    {"indent", "auto", "auto"},
    {"quiet", "y", "yes"},
    {"char-encoding", "utf8", "utf8"},
    {"newline", "CRLF", "CRLF"},
    {"doctype", "strict", "strict"},
    {"doctype", "\"-//ACME//DTD Catalogue//EN\"", "\"-//ACME//DTD Catalogue//EN\""},
    {"new-inline-tags", "price, sku   colour", "price, sku, colour"},
    {"accessibility-check", "2", "2"},
    {"repeated-attributes", "keep-first", "keep-first"},
    {"alt-text", "a picture", "a picture"},
  };
  for (const Row& row : rows) {
    api::Document doc;
    std::vector<Seen> seen;
    collect_messages(doc, seen);
    EXPECT_TRUE(doc.set_option(row.name, row.value)) << row.name;
    EXPECT_EQ(doc.option(row.name), row.read_back) << row.name;
    // What is read back sets the same value again.
    api::Document again;
    EXPECT_TRUE(again.set_option(row.name, *doc.option(row.name))) << row.name;
    EXPECT_EQ(again.option(row.name), row.read_back) << row.name;
    // Setting a good value, in whatever spelling, reports nothing.
    EXPECT_TRUE(seen.empty()) << row.name;
  }
  api::Document doc;
  EXPECT_EQ(doc.option("wrap"), "68");
  EXPECT_EQ(doc.option("input-encoding"), "latin1");
  EXPECT_EQ(doc.option("css-prefix"), std::nullopt);  // a text option not set
  EXPECT_EQ(doc.option("no-such-option"), std::nullopt);
  // Setting char-encoding changes input-encoding as well, which the next line reads back in place
  // of latin1.
  doc.set_option("char-encoding", "utf8");
  EXPECT_EQ(doc.option("input-encoding"), "utf8");
  doc.set_option("wrap", "20");
  // A reset returns to the built-in value 68 and not to the value before the last change; an
  // unknown name is refused with false.
  EXPECT_TRUE(doc.reset_option("wrap"));
  EXPECT_EQ(doc.option("wrap"), "68");
  EXPECT_FALSE(doc.reset_option("no-such-option"));
}

TEST(Library, RefusedOptionsSayWhyAsTheProgramDoes) {
  struct Row {
    const char* name;
    const char* value;
    const char* message;
  };
  const Row rows[] = {
    {"wrap", "wide", "missing or malformed argument for option: wrap"},
    {"indent", "perhaps", "missing or malformed argument for option: indent"},
    {"char-encoding", "ebcdic", "missing or malformed argument for option: char-encoding"},
    {"frobnicate", "1", "unknown option: frobnicate"},
    {"doctype-mode", "auto", "unknown option: doctype-mode"},  // set only through doctype
  };
  for (const Row& row : rows) {
    api::Document doc;
    std::vector<Seen> seen;
    collect_messages(doc, seen);
    // Empty for a name the library does not know, so the later comparison covers two cases: a
    // known option keeps its old value, and an unknown one still has none.
    const auto before = doc.option(row.name);
    EXPECT_FALSE(doc.set_option(row.name, row.value)) << row.name;
    EXPECT_EQ(doc.option(row.name), before) << row.name;
    // One refusal gives one message, at the config level with no code and no position. These
    // messages have a counter of their own, checked next.
    EXPECT_EQ(seen, (std::vector<Seen>{{api::Level::config, 0, 0, 0, row.message}})) << row.name;
    EXPECT_EQ(doc.config_error_count(), 1u) << row.name;
  }
}

TEST(Library, TheUnknownOptionHandlerMayAcceptNames) {
  const fs::path folder = scratch_folder();
  write_file(folder / "host.conf", "wrap: 50\nx-host-colour: blue\nx-other: 1\n");
  api::Document doc;
  std::vector<Seen> seen;
  collect_messages(doc, seen);
  std::vector<std::pair<std::string, std::string>> asked;
  // The handler is asked only about names the library does not know, so wrap never reaches it.
  // Returning true takes the option as the host's own, and returning false leaves it to be
  // reported as unknown.
  doc.set_unknown_option_handler([&](std::string_view name, std::string_view value) {
    asked.emplace_back(name, value);
    return name.starts_with("x-host-");
  });
  EXPECT_TRUE(doc.set_option("x-host-mode", "fast"));
  // The file is read to its end in spite of the refused x-other; the message about that name is
  // what makes the status differ from a plain read.
  EXPECT_EQ(doc.load_config((folder / "host.conf").string()), api::ConfigStatus::read_with_messages);
  EXPECT_EQ(doc.option("wrap"), "50");
  // The first entry comes from set_option and the other two from the file in the order of its
  // lines, so both ways in use the same handler.
  const std::vector<std::pair<std::string, std::string>> expected = {
    {"x-host-mode", "fast"}, {"x-host-colour", "blue"}, {"x-other", "1"}};
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(seen, (std::vector<Seen>{{api::Level::config, 0, 0, 0, "unknown option: x-other"}}));
  fs::remove_all(folder);
}

TEST(Library, ConfigurationFiles) {
  const fs::path folder = scratch_folder();
  write_file(folder / "good.conf", "wrap: 40\nindent: auto\n");
  api::Document doc;
  std::vector<Seen> seen;
  collect_messages(doc, seen);
  EXPECT_EQ(doc.load_config((folder / "good.conf").string()), api::ConfigStatus::read);
  EXPECT_EQ(doc.option("wrap"), "40");
  EXPECT_EQ(doc.option("indent"), "auto");
  const std::string missing = (folder / "missing.conf").string();
  EXPECT_EQ(doc.load_config(missing), api::ConfigStatus::cannot_read);
  // This text brings its own line end, unlike the messages about options.
  EXPECT_EQ(seen, (std::vector<Seen>{{api::Level::config, 0, 0, 0, "Can't open \"" + missing + "\"\n"}}));
  fs::remove_all(folder);
}

// The error-file option takes effect at once, as on the command line.
TEST(Library, TheErrorFileOptionRedirectsMessages) {
  const fs::path folder = scratch_folder();
  api::Document doc;
  doc.set_option("quiet", "yes");
  ASSERT_TRUE(doc.set_option("error-file", (folder / "errors.txt").string()));
  doc.parse("<p>x</span>");
  // The file is read while the document is still alive, so the messages have to be written out by
  // the time parse returns. Quiet leaves out the totals.
  EXPECT_EQ(read_file(folder / "errors.txt"),
            "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
            "line 1 column 5 - Warning: discarding unexpected </span>\n"
            "line 1 column 1 - Warning: inserting missing 'title' element\n");
  fs::remove_all(folder);
}

// An option set while an input is open lasts, as one set before the parse
// would; what the input switched by itself ends with it.
TEST(Library, OptionsSetDuringAnInputOutlastIt) {
  Collected collected(Options{{"quiet", "yes"}});
  api::Document& doc = collected.doc;
  // Taken by index, so the XHTML input has to stay third in the table.
  doc.parse(inputs[2].bytes);  // XHTML input: the output becomes XHTML
  EXPECT_EQ(doc.option("output-xhtml"), "yes");
  doc.set_option("uppercase-tags", "yes");
  std::string xhtml;
  doc.save(xhtml);
  // The tag shows both settings at once: the capitals come from the option set by hand, and the
  // slash from the XHTML output that the input switched on.
  EXPECT_NE(xhtml.find("<BR />"), std::string::npos) << xhtml;
  EXPECT_EQ(doc.option("output-xhtml"), "yes");  // until the input ends
  doc.parse("<title>h</title><p>a<br>b");
  // The next parse puts back what the earlier input had switched, while uppercase-tags, set by the
  // host in between, stays on.
  EXPECT_EQ(doc.option("output-xhtml"), "no");
  EXPECT_EQ(doc.option("uppercase-tags"), "yes");
  std::string html;
  doc.save(html);
  EXPECT_NE(html.find("<BR>"), std::string::npos) << html;
}

// With gnu-emacs a file's messages start with its name; the next input
// from memory has no name again, as standard input in a run of its own.
TEST(Library, AFilesNameInMessagesEndsWithIt) {
  const fs::path folder = scratch_folder();
  const std::string file = (folder / "a.html").string();
  write_file(file, "<p>x</span>");
  api::Document doc;
  doc.set_option("quiet", "yes");
  doc.set_option("gnu-emacs", "yes");
  ASSERT_TRUE(doc.set_error_file((folder / "errors.txt").string()));
  doc.parse_file(file);
  doc.parse("<p>y</span>");
  // The gnu-emacs option stays on for both inputs, but its name:line:column form needs a file
  // name, so the messages of the second input fall back to the usual form.
  EXPECT_EQ(read_file(folder / "errors.txt"),
            file + ":1:1: Warning: missing <!DOCTYPE> declaration\n" +
            file + ":1:5: Warning: discarding unexpected </span>\n" +
            file + ":1:1: Warning: inserting missing 'title' element\n"
            "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
            "line 1 column 5 - Warning: discarding unexpected </span>\n"
            "line 1 column 1 - Warning: inserting missing 'title' element\n");
  // The name of the current file is held as an option too, and it has no value once the input from
  // memory has taken over.
  EXPECT_EQ(doc.option("gnu-emacs-file"), std::nullopt);
  fs::remove_all(folder);
}

// ---- Inputs and outputs -------------------------------------------------------

TEST(Library, FilesAndMemoryGiveTheSameDocument) {
  const fs::path folder = scratch_folder();
  // UTF-16 with its mark: the bytes hold NULs, which a memory buffer keeps.
  const std::string utf16{"\xFF\xFE<\0p\0>\0\xE9\0", 10};
  write_file(folder / "in.html", utf16);
  api::Document from_file, from_memory;
  from_file.set_option("quiet", "yes");
  from_memory.set_option("quiet", "yes");
  EXPECT_EQ(from_file.parse_file((folder / "in.html").string()), api::Status::warnings);
  // The length is passed along with the pointer because every second byte after the mark is a
  // zero, where a C string would end.
  EXPECT_EQ(from_memory.parse(utf16.data(), utf16.size()), api::Status::warnings);
  std::string a, b;
  from_file.save(a);
  from_memory.save(b);
  // No encoding option is set, so the mark alone tells the library that the bytes FF FE begin
  // UTF-16 text. The letter E9 comes out as an entity under the default options.
  EXPECT_NE(a.find("<p>&eacute;</p>"), std::string::npos) << a;
  EXPECT_EQ(a, b);
  fs::remove_all(folder);
}

TEST(Library, EverySaveWritesTheSameBytes) {
  const fs::path folder = scratch_folder();
  api::Document doc;
  doc.set_option("quiet", "yes");
  doc.set_option("output-bom", "yes");
  doc.set_option("char-encoding", "utf16le");
  // Both parts are built with their lengths, 2 and 8, since the text after the mark would
  // otherwise stop at its first zero byte.
  doc.parse(std::string("\xFF\xFE", 2) + std::string("<\0p\0>\0x\0", 8));
  std::string text;
  EXPECT_EQ(doc.save(text), api::Status::warnings);
  // Makes sure there is more than the mark to compare; an output of the mark alone would agree in
  // every form of save and prove little.
  ASSERT_GT(text.size(), 4u);
  EXPECT_EQ(text.substr(0, 2), "\xFF\xFE");
  std::vector<std::byte> bytes;
  EXPECT_EQ(doc.save(bytes), api::Status::warnings);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), text);
  EXPECT_EQ(doc.save_file((folder / "out.html").string()), api::Status::warnings);
  EXPECT_EQ(read_file(folder / "out.html"), text);
  // A buffer too small gets nothing and learns the length needed.
  std::string buffer(10, '*');
  std::size_t size = buffer.size();
  // The size works both ways: it brings the room available, here 10, and takes back the length
  // needed.
  EXPECT_EQ(doc.save(buffer.data(), size), api::Status::no_room);
  EXPECT_EQ(size, text.size());
  EXPECT_EQ(buffer, std::string(10, '*'));
  // The size now holds the needed length, so five spare bytes make the buffer large enough. The
  // second call then sets it to the length written, which marks where the text ends in the larger
  // buffer.
  buffer.assign(size + 5, '*');
  EXPECT_EQ(doc.save(buffer.data(), size), api::Status::warnings);
  EXPECT_EQ(buffer.substr(0, size), text);
  fs::remove_all(folder);
}

// A document the program would not write leaves the file alone.
TEST(Library, ADocumentWithErrorsLeavesItsFileAsItWas) {
  const fs::path folder = scratch_folder();
  const std::string file = (folder / "page.html").string();
  write_file(file, "old content\n");
  api::Document doc;
  doc.set_option("quiet", "yes");
  std::vector<Seen> seen;
  collect_messages(doc, seen);
  doc.parse("<title>t</title><p><blink2>x</blink2>");
  // The status tells that there were errors, and the old content shows that the file was not even
  // emptied.
  EXPECT_EQ(doc.save_file(file), api::Status::errors);
  EXPECT_EQ(read_file(file), "old content\n");
  // The string starts out filled to show that a save that writes nothing clears it, so a caller
  // cannot mistake old text for a result.
  std::string output = "stale";
  EXPECT_EQ(doc.save(output), api::Status::errors);
  EXPECT_EQ(output, "");
  // The option works on the document already parsed. The status remains errors, so with
  // force-output that status does not mean that nothing was written.
  doc.set_option("force-output", "yes");
  EXPECT_EQ(doc.save_file(file), api::Status::errors);
  EXPECT_NE(read_file(file).find("<p>x</p>"), std::string::npos);
  fs::remove_all(folder);
}

TEST(Library, AFileThatCannotBeReadLeavesNoInput) {
  const fs::path folder = scratch_folder();
  const std::string missing = (folder / "missing.html").string();
  api::Document doc;
  doc.set_option("quiet", "yes");
  std::vector<Seen> seen;
  collect_messages(doc, seen);
  // Gives the document something to lose: without an earlier input, the later calls could not show
  // whether old content is used again.
  doc.parse("<title>t</title><p>earlier");
  EXPECT_EQ(doc.parse_file(missing), api::Status::cannot_open);
  EXPECT_EQ(seen.back(), (Seen{api::Level::error, 0, 0, 0, "Can't open \"" + missing + "\"\n"}));
  // The call itself answers cannot_open, while the document's lasting status is errors.
  EXPECT_EQ(doc.status(), api::Status::errors);
  // The earlier document is not cleaned or written again in its place.
  EXPECT_EQ(doc.clean_and_repair(), api::Status::invalid);
  EXPECT_EQ(doc.save_file((folder / "out.html").string()), api::Status::invalid);
  // The refused save does not create an empty file either.
  EXPECT_FALSE(fs::exists(folder / "out.html"));
  fs::remove_all(folder);
}

TEST(Library, AMovedFromDocumentDoesNothing) {
  api::Document doc;
  doc.set_option("wrap", "33");
  // The options move along with the document, so the new one has wrap 33. The old object may still
  // be called: its calls answer invalid, false or no value.
  api::Document moved = std::move(doc);
  EXPECT_EQ(moved.option("wrap"), "33");
  EXPECT_EQ(doc.parse("<p>x"), api::Status::invalid);  // NOLINT(bugprone-use-after-move)
  EXPECT_FALSE(doc.set_option("wrap", "40"));
  EXPECT_EQ(doc.option("wrap"), std::nullopt);
  EXPECT_EQ(doc.status(), api::Status::invalid);
  std::string output;
  EXPECT_EQ(doc.save(output), api::Status::invalid);
  // Assigning a fresh document makes the moved-from object usable again, with the default options
  // and not with the 33 it once had.
  doc = api::Document();
  EXPECT_EQ(doc.option("wrap"), "68");
}

// The library ends the process when memory runs out inside its calls, as
// the program does; the host's own handler is back in between.
void host_new_handler() { throw std::bad_alloc(); }

TEST(Library, TheHostsNewHandlerStaysInForceBetweenCalls) {
  // Keeps the handler in force before the test so that it can be put back at the end; otherwise
  // later tests in the process would run with the throwing one.
  const std::new_handler before = std::set_new_handler(host_new_handler);
  {
    api::Document doc;
    doc.set_option("quiet", "yes");
    EXPECT_EQ(std::get_new_handler(), host_new_handler);
    doc.parse("<p>x");
    std::string output;
    doc.save(output);
    // Checked after construction and setting an option, again after parsing and saving, and once
    // more after the block, when the destructor has run as well.
    EXPECT_EQ(std::get_new_handler(), host_new_handler);
  }
  EXPECT_EQ(std::get_new_handler(), host_new_handler);
  std::set_new_handler(before);
}

TEST(Library, TheReadmeExampleRepairsAString) {
  // The input holds a two-byte UTF-8 letter, which has to come out as the same two bytes and not
  // as an entity.
  std::ostringstream messages;
  const std::string output = repair_html("<p>Hello <b>w\xC3\xB6rld", messages);
  EXPECT_NE(output.find("<p>Hello <b>w\xC3\xB6rld</b></p>"), std::string::npos) << output;
  // The example writes positions in a shorter form of its own, line:column, so this text is not
  // compared with the program's. The totals do not appear in it.
  EXPECT_EQ(messages.str(),
            "1:1: Warning: missing <!DOCTYPE> declaration\n"
            "1:10: Warning: missing </b>\n"
            "1:1: Warning: inserting missing 'title' element\n");
}

}  // namespace
