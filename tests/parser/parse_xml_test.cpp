// XML input: the tree follows the markup as written.
#include <gtest/gtest.h>

#include "parse_fixture.h"

namespace ordane::parse_testing {
namespace {

// Feeds one table of markup to check_cases with input-xml set in each row and body_only false, so
// the picture is drawn from the root and no body prologue shifts the positions. Columns count from
// 1 at the token's start: in the doctype row the first doctype fills columns 1 to 12, the second
// is reported at 13 and the stray text at 25. An empty message string is a requirement too: that
// markup must parse in silence.
TEST(ParseXmlTest, FollowsTheMarkupAsWritten) {
  // Markup in, the whole tree and the message lines out.
  check_cases(
      {
      {"an end tag that matches no open element is an error and the element stays open",
       "<a><b></a>",
       "a(b)",
       "line 1 column 7 - Error: unexpected </a> in <b>\n", {{option_input_xml, 1}}},
      {"an end tag at the top level is reported",
       "</x><a/>",
       "a",
       "line 1 column 1 - Warning: unexpected </x>\n", {{option_input_xml, 1}}},
      {"names are compared as written",
       "<A><a>x</a></A>",
       "A(a('x'))",
       "", {{option_input_xml, 1}}},
      {"a space at the edges of an element is dropped",
       "<a> x <b> y </b> </a>",
       "a('x ' b('y'))",
       "", {{option_input_xml, 1}}},
      {"xml:space preserve keeps white space, whatever its case",
       "<a xml:space=\"PRESERVE\">  x  <b> y </b></a>",
       "a('  x  ' b(' y '))",
       "", {{option_input_xml, 1}}},
      {"pre keeps white space",
       "<pre>  x  </pre>",
       "pre('  x  ')",
       "", {{option_input_xml, 1}}},
      {"a second doctype and top-level text are discarded",
       "<!DOCTYPE a><!DOCTYPE b>text<a/><?pi x?>",
       "!doctype a ?pi",
       "line 1 column 13 - Warning: discarding unexpected <!DOCTYPE>\nline 1 column 25 - Warning: discarding unexpected plain text\n", {{option_input_xml, 1}}},
      },
      false);
}

}  // namespace
}  // namespace ordane::parse_testing
