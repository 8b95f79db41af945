#pragma once
// The Unicode punctuation table the wrapping rules consult.

#include <cstdint>
#include <iterator>
#include <span>

namespace ordane {

// General categories of the table's characters.
enum PunctuationCategory : std::uint8_t {
  punctuation_zs,  // space separator
  punctuation_zl,  // line separator
  punctuation_zp,  // paragraph separator
  punctuation_pc,  // connector
  punctuation_pd,  // dash
  punctuation_ps,  // open
  punctuation_pe,  // close
  punctuation_pi,  // initial quote
  punctuation_pf,  // final quote
  punctuation_po,  // other
};

struct PunctuationSpec {
  std::uint32_t code;
  PunctuationCategory category;
};

std::span<const PunctuationSpec> punctuation_specs();

}  // namespace ordane
