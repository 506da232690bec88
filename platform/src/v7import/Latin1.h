// One-byte V7 strings (names, text characters, file specs) as wide text.
//
// V7 files carry no code page; each byte is taken as the Latin-1 character
// of its value, so ASCII stays ASCII and no byte is lost.
#pragma once

#include <string>

namespace standin {
namespace v7import {

inline std::wstring FromLatin1(const std::string& bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (char c : bytes)
    text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return text;
}

} // namespace v7import
} // namespace standin
