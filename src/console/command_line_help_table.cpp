// The command-line words as the usage text and its XML form describe them.
// This table only documents: the words the driver accepts are its own.
#include "console/listings.h"

namespace ordane {

namespace {

// clang-format off
constexpr HelpSectionSpec help_section_table[] = {
//  section                         title                    XML class
  { section_file_manipulation,      "File manipulation",     "file-manip"         },
  { section_processing_directives,  "Processing directives", "process-directives" },
  { section_character_encodings,    "Character encodings",   "char-encoding"      },
  { section_miscellaneous,          "Miscellaneous",         "misc"               },
};
// clang-format on

consteval bool sections_follow_ids(std::span<const HelpSectionSpec> rows) {
  // The row's position is its id: row 0 must hold the section whose value is 0, row 1 the one
  // whose value is 1, and so on. Swapping the first two rows fails at once at i = 0, and a
  // duplicated row fails at the second copy, because one section cannot equal two positions.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].section != static_cast<HelpSection>(i)) return false;
  // The loop sees only the rows that exist, so a table that lost its last row would still pass it:
  // three rows match ids 0 to 2. Comparing the size with the number of sections catches that, and
  // also a section newly counted in help_section_count that was given no title here.
  return rows.size() == help_section_count;
}
// With this check a section's numeric value is also a valid index of its row, and walking the
// table gives the sections in ascending id order. The check has to stand outside the function:
// inside it, rows is a parameter and not a constant expression, so the function returns a bool for
// the assertion to test. It is settled while compiling and costs nothing at run time.
static_assert(sections_follow_ids(help_section_table), "help_section_table: a row is out of HelpSection order");

// clang-format off
constexpr CommandLineHelpEntry help_table[] = {
//  names                                              description                                                                       configuration equivalent  section
  { {"-output <file>", "-o <file>"},                   "write output to the specified <file>",                                           "output-file: <file>",    section_file_manipulation     },
  { {"-config <file>"},                                "set configuration options from the specified <file>",                            "",                       section_file_manipulation     },
  { {"-file <file>", "-f <file>"},                     "write errors to the specified <file>",                                           "error-file: <file>",     section_file_manipulation     },
  { {"-modify", "-m"},                                 "modify the original input files",                                                "write-back: yes",        section_file_manipulation     },
  { {"-indent", "-i"},                                 "indent element content",                                                         "indent: auto",           section_processing_directives },
  { {"-wrap <column>", "-w <column>"},                 "wrap text at the specified <column>. 0 is assumed if <column> is missing. "
                                                       "When this option is omitted, the default of the configuration option \"wrap\" applies.",
                                                                                                                                         "wrap: <column>",         section_processing_directives },
  { {"-upper", "-u"},                                  "force tags to upper case",                                                       "uppercase-tags: yes",    section_processing_directives },
  { {"-clean", "-c"},                                  "replace FONT, NOBR and CENTER tags by CSS",                                      "clean: yes",             section_processing_directives },
  { {"-bare", "-b"},                                   "strip out smart quotes and em dashes, etc.",                                     "bare: yes",              section_processing_directives },
  { {"-numeric", "-n"},                                "output numeric rather than named entities",                                      "numeric-entities: yes",  section_processing_directives },
  { {"-errors", "-e"},                                 "only show errors",                                                               "markup: no",             section_processing_directives },
  { {"-quiet", "-q"},                                  "suppress nonessential output",                                                   "quiet: yes",             section_processing_directives },
  { {"-omit"},                                         "omit optional end tags",                                                         "hide-endtags: yes",      section_processing_directives },
  { {"-xml"},                                          "specify the input is well formed XML",                                           "input-xml: yes",         section_processing_directives },
  { {"-asxml", "-asxhtml"},                            "convert HTML to well formed XHTML",                                              "output-xhtml: yes",      section_processing_directives },
  { {"-ashtml"},                                       "force XHTML to well formed HTML",                                                "output-html: yes",       section_processing_directives },
  { {"-access <level>"},                               "do additional accessibility checks (<level> = 0, 1, 2, 3). 0 is assumed if <level> is missing.",
                                                                                                                                         "accessibility-check: <level>", section_processing_directives },
  { {"-alt-text <text>"},                              "add ALT attribute to IMG element, if missing. (<text> can include modifiers, src related: "
                                                       "%f=full name; %n name only; %p path; %s title; %x ext, if src %t time %z size.)",
                                                                                                                                         "",                       section_processing_directives },
  { {"-raw"},                                          "output values above 127 without conversion to entities",                         "",                       section_character_encodings   },
  { {"-ascii"},                                        "use ISO-8859-1 for input, US-ASCII for output",                                  "",                       section_character_encodings   },
  { {"-latin0"},                                       "use ISO-8859-15 for input, US-ASCII for output",                                 "",                       section_character_encodings   },
  { {"-latin1"},                                       "use ISO-8859-1 for both input and output",                                       "",                       section_character_encodings   },
  { {"-iso2022"},                                      "use ISO-2022 for both input and output",                                         "",                       section_character_encodings   },
  { {"-utf8"},                                         "use UTF-8 for both input and output",                                            "",                       section_character_encodings   },
  { {"-mac"},                                          "use MacRoman for input, US-ASCII for output",                                    "",                       section_character_encodings   },
  { {"-win1252"},                                      "use Windows-1252 for input, US-ASCII for output",                                "",                       section_character_encodings   },
  { {"-ibm858"},                                       "use IBM-858 (CP850+Euro) for input, US-ASCII for output",                        "",                       section_character_encodings   },
  { {"-utf16le"},                                      "use UTF-16LE for both input and output",                                         "",                       section_character_encodings   },
  { {"-utf16be"},                                      "use UTF-16BE for both input and output",                                         "",                       section_character_encodings   },
  { {"-utf16"},                                        "use UTF-16 for both input and output",                                           "",                       section_character_encodings   },
  { {"-big5"},                                         "use Big5 for both input and output",                                             "",                       section_character_encodings   },
  { {"-shiftjis"},                                     "use Shift_JIS for both input and output",                                        "",                       section_character_encodings   },
  { {"-language <lang>"},                              "set the two-letter language code <lang> (for future use)",                       "language: <lang>",       section_character_encodings   },
  { {"-version", "-v"},                                "show the version of Ordane",                                                     "",                       section_miscellaneous         },
  { {"-help", "-h", "-?"},                             "list the command line options",                                                  "",                       section_miscellaneous         },
  { {"-xml-help"},                                     "list the command line options in XML format",                                    "",                       section_miscellaneous         },
  { {"-help-config"},                                  "list all configuration options",                                                 "",                       section_miscellaneous         },
  { {"-xml-config"},                                   "list all configuration options in XML format",                                   "",                       section_miscellaneous         },
  { {"-show-config"},                                  "list the current configuration settings",                                        "",                       section_miscellaneous         },
  { {"-show-alt-text"},                                "list alt-text options.",                                                         "",                       section_miscellaneous         },
};
// clang-format on

// The usage text prints the rows section by section in table order, so the
// rows of one section must stand together and the sections in print order.
consteval bool rows_grouped_by_section(std::span<const CommandLineHelpEntry> rows) {
  // Starts at 1 because each row is compared with the one before it, so a table of no rows or one
  // row passes. Equal neighbours are fine; only a step down fails. From -modify to -indent the
  // section goes from 0 to 1 and passes, but a -raw row (section 2) placed before -wrap (section
  // 1) would make 1 < 2 true and return false. Sections that never step down are also grouped,
  // since returning to an earlier one needs such a step.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i].section < rows[i - 1].section) return false;
  // True says nothing about the order of rows inside a section, which is free and is the order
  // readers see. Nor does it prove that every section has rows: sections running 0, 0, 2, 3 would
  // pass, although section 1 is then empty.
  return true;
}
// A new row belongs inside the block of its own section; added at the end of the table it compiles
// only if it is a section_miscellaneous row. The order tested is that of the HelpSection values,
// which the check on help_section_table ties to the order of the titles, so both tables run
// through the sections in the same sequence.
static_assert(rows_grouped_by_section(help_table), "help_table: rows must follow the section order");
// Counts rows, not spellings: 4 for files, 14 for processing, 15 for encodings and 7 miscellaneous
// make 40, with "-help", "-h" and "-?" sharing one row. The array takes its size from its rows, so
// a row dropped or pasted twice by accident would otherwise go unnoticed. Adding or removing a row
// on purpose means changing this number too.
static_assert(std::size(help_table) == 40);

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run, and
// callers neither free nor change the rows.
std::span<const HelpSectionSpec> help_sections() { return help_section_table; }
std::span<const CommandLineHelpEntry> command_line_help_table() { return help_table; }

}  // namespace ordane
