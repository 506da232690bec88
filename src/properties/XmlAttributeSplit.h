//===- XmlAttributeSplit.h - Cutting fragment text into attributes --------===//
//
// The text of an XML fragment, without its angle brackets, is cut after
// each attribute value: at every double quote followed by white space, the
// quote and all of that white space going. These are exactly the pieces of
// splitting at the ECMAScript regular expression  "\s+  (the texts before,
// between and after its matches; the rest after the last match only when it
// is not empty; a text without a match is one piece), with \s read as the
// "C" locale does: tab, line feed, vertical tab, form feed, carriage return
// and space. A scanner finds them in one pass, with no recursion, so a long
// text cannot exhaust the stack as a regular-expression engine can.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_XMLATTRIBUTESPLIT_H
#define VESK_DGN_PROPERTIES_XMLATTRIBUTESPLIT_H

#include "vesk/api/Strings.h"

#include <vector>

namespace Vesk {

/// The pieces of \p text (see the header comment).
std::vector<UTF16String> SplitAfterQuotedValues(const UTF16String &text);

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_XMLATTRIBUTESPLIT_H
