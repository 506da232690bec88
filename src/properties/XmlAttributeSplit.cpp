//===- XmlAttributeSplit.cpp - Cutting fragment text into attributes ------===//

#include "properties/XmlAttributeSplit.h"

namespace Vesk {

namespace {

bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

} // namespace

std::vector<UTF16String> SplitAfterQuotedValues(const UTF16String &text) {
  const std::u16string &s = text.Str();
  std::vector<UTF16String> pieces;
  std::size_t start = 0;
  std::size_t at = 0;
  // A cut needs a character after the quote, so a quote at the very end stays in its piece: a="1"
  // b="2" gives a="1 and b="2".
  while (at + 1 < s.size()) {
    if (s[at] != u'"' || !IsSpace(s[at + 1])) {
      ++at;
      continue;
    }
    pieces.emplace_back(s.substr(start, at - start));
    at += 2;
    while (at < s.size() && IsSpace(s[at]))
      ++at;
    start = at;
  }
  // The first test makes an empty text come back as one empty piece, so the result is never an
  // empty vector.
  if (pieces.empty() || start < s.size())
    pieces.emplace_back(s.substr(start));
  return pieces;
}

} // namespace Vesk
