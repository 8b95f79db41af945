// Repairs the HTML given as its one argument (a small broken page when
// there is none), writes the indented result to standard output and each
// message to standard error with its position, level and code. Exits with
// the document's status: 0 clean, 1 warnings, 2 errors.
//   clean_string '<p>Hello <b>world'
#include <ordane/ordane.h>

#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
  const std::string_view html = argc > 1 ? argv[1] : "<title>Sample</title><p>Hello <b>world";

  ordane::api::Document doc;
  doc.set_option("char-encoding", "utf8");  // the string is UTF-8
  doc.set_option("indent", "auto");
  doc.set_option("newline", "LF");          // std::cout makes them CR LF on Windows
  doc.set_option("quiet", "yes");           // the messages, not the summary lines
  doc.set_message_callback([](const ordane::api::Message& message) {
    if (message.line > 0) std::cerr << message.line << ':' << message.column << ": ";
    std::cerr << ordane::api::level_prefix(message.level) << message.text;
    if (message.code != 0) std::cerr << " [" << message.code << ']';
    std::cerr << '\n';
    return false;  // printed here, so not written to standard error again
  });

  doc.parse(html);
  doc.clean_and_repair();
  doc.run_diagnostics();
  std::string output;
  const ordane::api::Status status = doc.save(output);
  std::cout << output;
  std::cerr << doc.warning_count() << " warnings, " << doc.error_count() << " errors\n";
  return static_cast<int>(status) < 0 ? 2 : static_cast<int>(status);
}
