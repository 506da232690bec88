/*
 * Formats printf-style arguments into a string sized to fit and hands it to the console sink in
 * one call.
 */
#include "Bentley/BeConsole.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "bentley/ConsoleSink.h"

namespace {

std::string FormatV(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // Measuring consumes a va_list, so it uses a copy and leaves `args` intact for the writing pass.
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0)
    return std::string();
  std::string out(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(length));
  return out;
}

} // namespace

namespace Bentley {

void BeConsole::Printf(const char* format, ...) {
  if (format == nullptr)
    return;
  va_list args;
  va_start(args, format);
  std::string text = FormatV(format, args);
  va_end(args);
  standin::WriteToConsole(text);
}

} // namespace Bentley
