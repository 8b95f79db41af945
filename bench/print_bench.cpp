// Printing throughput: a generated document of a few megabytes (sections of
// headings, paragraphs with inline markup and attributes, lists, tables and
// preformatted blocks) printed by the markup printer, indented and wrapped,
// and by the XML printer. Reports the output bytes per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "config/config.h"
#include "document/document.h"
#include "printer/printer.h"

namespace ordane {
namespace {

// Scales the tree linearly: each section adds 15 elements and 11 text nodes, so 4000 sections give
// 104,000 nodes below body.
constexpr int section_count = 4000;

// Counts the bytes and forgets them, so printing alone is measured.
class CountingSink final : public OutputSink {
 public:
  void write(const unsigned char* bytes, std::size_t size) override {
    // Makes the pointer count as used, so the compiler cannot drop the work that produced the
    // bytes.
    benchmark::DoNotOptimize(bytes);
    count += size;
  }
  std::size_t count = 0;
};

// Builds a tree by linking nodes directly, without the parser, so the tree has exactly the shape
// of the calls. Nodes can only be appended, so children must be added in document order.
class TreeBuilder {
 public:
  explicit TreeBuilder(Document& doc) : doc_(doc) {}

  Node* add(Node& parent, std::string_view name) {
    return link(parent, new_tag_node(doc_, node_start_tag, name));
  }
  Node* add_text(Node& parent, std::string_view text) { return link(parent, new_literal_text_node(doc_, text)); }
  void add_attribute(Node& node, std::string_view name, std::string_view value) {
    append_attribute(node, make_attribute(doc_, name, value, '"'));
  }

 private:
  // Appends child after the parent's current last child. parent.last must be read for prev and
  // next before it is overwritten; for a first child it is null, and content, the head of the
  // list, is set instead. child->next is left as the new node has it.
  static Node* link(Node& parent, Node* child) {
    child->parent = &parent;
    child->prev = parent.last;
    if (parent.last) {
      parent.last->next = child;
    } else {
      parent.content = child;
    }
    parent.last = child;
    return child;
  }

  Document& doc_;
};

void build_document(Document& doc) {
  // Comes before any node is made or linked under doc.root.
  document_begin_parse(doc);
  TreeBuilder tree(doc);
  Node* html = tree.add(doc.root, "html");
  Node* head = tree.add(*html, "head");
  tree.add_text(*tree.add(*head, "title"), "A generated document");
  Node* body = tree.add(*html, "body");
  for (int i = 0; i < section_count; ++i) {
    Node* section = tree.add(*body, "div");
    tree.add_attribute(*section, "class", "section");
    tree.add_text(*tree.add(*section, "h2"), "Section heading with a few words");
    Node* p = tree.add(*section, "p");
    // The curly quotes here and the accented letter in the link give the ASCII run characters its
    // encoding cannot hold.
    tree.add_text(*p, "The quick brown fox jumps over the lazy dog, \u201Cthen\u201D rests a while. ");
    Node* link = tree.add(*p, "a");
    tree.add_attribute(*link, "href", "http://example.com/some/path?query=1&other=2");
    tree.add_text(*link, "a link caf\u00E9");
    // Raw markup characters in a text node, so the printer has to escape them.
    tree.add_text(*p, " and more text <with> markup characters & entities that wraps at the margin.");
    tree.add(*p, "br");
    tree.add_text(*tree.add(*p, "b"), "bold words");
    Node* list = tree.add(*section, "ul");
    for (int item = 0; item < 3; ++item) tree.add_text(*tree.add(*list, "li"), "list item text");
    Node* row = tree.add(*tree.add(*section, "table"), "tr");
    tree.add_text(*tree.add(*row, "td"), "cell one");
    tree.add_text(*tree.add(*row, "td"), "cell two");
    tree.add_text(*tree.add(*section, "pre"), "  preformatted\n    text kept as is\n");
  }
}

// Builds the tree once, outside the timed loop, and prints that same tree in every iteration. The
// encoding goes both to the option and to the stream, and the two must agree.
void print_benchmark(benchmark::State& state, Encoding encoding, int indent, bool xml) {
  const auto doc = document_create();
  build_document(*doc);
  option_set_int(*doc, option_output_encoding, encoding);
  option_set_int(*doc, option_indent, indent);
  option_set_int(*doc, option_output_xml, xml);
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto sink = std::make_unique<CountingSink>();
    // Taken before the move; the stream then owns the sink, so the count must be read inside this
    // block.
    CountingSink& counter = *sink;
    {
      OutputStream stream(std::move(sink), encoding, newline_lf);
      doc->current_output = &stream;
      if (xml) {
        print_xml_tree(*doc, 0, 0, doc->root);
      } else {
        print_tree(*doc, 0, 0, doc->root);
      }
      // The last pending line goes to the stream first, then the stream is flushed to the sink;
      // counting earlier could miss bytes.
      flush_line(*doc, 0);
      // The stream is a local, so the document must not keep its address past this block.
      doc->current_output = nullptr;
      stream.flush();
      bytes += counter.count;
    }
  }
  // bytes is already the sum over all iterations, so it is not multiplied by their number.
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// Differs from the ASCII run only in encoding and from the flat run only in indent, so each pair
// isolates one cost.
void BM_PrintMarkupIndentedUtf8(benchmark::State& state) { print_benchmark(state, encoding_utf8, value_auto, false); }
void BM_PrintMarkupIndentedAscii(benchmark::State& state) { print_benchmark(state, encoding_ascii, value_auto, false); }
void BM_PrintMarkupFlatUtf8(benchmark::State& state) { print_benchmark(state, encoding_utf8, value_no, false); }
void BM_PrintXmlUtf8(benchmark::State& state) { print_benchmark(state, encoding_utf8, value_auto, true); }

BENCHMARK(BM_PrintMarkupIndentedUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintMarkupIndentedAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintMarkupFlatUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintXmlUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordane
