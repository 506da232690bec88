//===- StreamedDocument.cpp - A JSON document written as it is made -------===//

#include "StreamedDocument.h"

namespace Vesk {
namespace dump {

// Writes a JSON object to a stream piece by piece, keeping only two flags that tell whether a
// comma is due. Elements belong between BeginArray and EndArray, other members come before or
// after that pair, and End comes last; the class does not check this order.
StreamedDocument::StreamedDocument(std::ostream &stream) : out(stream) {
  out << '{';
}

void StreamedDocument::Key(const std::string &key) {
  out << (anyMember ? ",\n  " : "\n  ") << TestkitJson(key).dump() << ": ";
  anyMember = true;
}

void StreamedDocument::Value(const TestkitJson &value, int depth) {
  // The replace handler matters because the default one throws on invalid UTF-8.
  const std::string text =
      value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
  std::size_t start = 0;
  // JSON escapes line breaks inside strings, so each one found here is layout. At depth 2, a line
  // indented by 2 ends up indented by 6.
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start))
    out.write(text.data() + start,
              static_cast<std::streamsize>(end + 1 - start))
        << indent;
  out.write(text.data() + start,
            static_cast<std::streamsize>(text.size() - start));
}

void StreamedDocument::Member(const std::string &key,
                              const TestkitJson &value) {
  Key(key);
  Value(value, 1);
}

void StreamedDocument::BeginArray(const std::string &key) {
  Key(key);
  out << '[';
  anyElement = false;
}

void StreamedDocument::Element(const TestkitJson &value) {
  out << (anyElement ? ",\n    " : "\n    ");
  anyElement = true;
  Value(value, 2);
}

// An array without elements closes on the same line, as [].
void StreamedDocument::EndArray() { out << (anyElement ? "\n  ]" : "]"); }

void StreamedDocument::End() { out << (anyMember ? "\n}\n" : "}\n"); }

} // namespace dump
} // namespace Vesk
