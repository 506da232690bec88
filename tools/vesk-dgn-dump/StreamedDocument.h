//===- StreamedDocument.h - A JSON document written as it is made ---------===//
//
// Writes one JSON object member by member, and one of its members as an
// array element by element, so that a document of a million objects is never
// held in memory. The text is exactly what nlohmann::json's dump with an
// indent of 2 prints for the same document (invalid UTF-8 replaced).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TOOLS_STREAMEDDOCUMENT_H
#define VESK_TOOLS_STREAMEDDOCUMENT_H

#include "vesk/testkit/TestkitJson.h"

#include <ostream>
#include <string>

namespace Vesk {
namespace dump {

class StreamedDocument {
public:
  /// Writes the opening brace to \p out.
  explicit StreamedDocument(std::ostream &out);

  /// Writes the member \p key with \p value.
  void Member(const std::string &key, const TestkitJson &value);
  /// Opens the member \p key as an array; Element appends to it.
  void BeginArray(const std::string &key);
  void Element(const TestkitJson &value);
  void EndArray();
  /// Writes the closing brace and a line end.
  void End();

private:
  void Key(const std::string &key);
  /// \p value as dump(2) prints it, every line after the first indented by
  /// \p depth levels more.
  void Value(const TestkitJson &value, int depth);

  std::ostream &out;
  bool anyMember = false;
  bool anyElement = false;
};

} // namespace dump
} // namespace Vesk

#endif // VESK_TOOLS_STREAMEDDOCUMENT_H
