// BeConsole: the Bentley console, and the capture that lets tests and hosts
// read back what was written to it.
//
// Every `BeConsole::Printf` appends its formatted text to a process-wide
// capture buffer; when echo is on the text is also written to stdout. The
// buffer keeps the text exactly as formatted (a line is whatever the format
// made it, "\n" included), so tests can compare whole console lines such as
// "Signal 11 \n". Capture and echo are controlled through `standin::Console`.
//
// Printf is safe to call from a signal handler's context in the sense the
// crash guard needs (it runs on the faulting thread after the fault, never
// inside the faulting instruction), but it takes a mutex and allocates: it is
// not async-signal-safe, as the vendor console is not either.
#pragma once

#include <string>
#include <vector>

#include "Bentley/Bentley.h"

#if defined(__GNUC__) || defined(__clang__)
#define BE_PRINTF_FORMAT(fmtIndex, argIndex) __attribute__((format(printf, fmtIndex, argIndex)))
#else
#define BE_PRINTF_FORMAT(fmtIndex, argIndex)
#endif

namespace Bentley {

class DGNPLATFORM_EXPORT BeConsole {
 public:
  /// Formats like printf and writes the text to the console.
  static void Printf(const char* format, ...) BE_PRINTF_FORMAT(1, 2);
};

}  // namespace Bentley

namespace standin {

/// Controls and reads the capture of the Bentley console.
class DGNPLATFORM_EXPORT Console {
 public:
  /// Everything written since the last Clear, as one text.
  static std::string CapturedText();
  /// The captured text split after each "\n"; each line keeps its "\n". Text
  /// after the last "\n" is the last line.
  static std::vector<std::string> CapturedLines();
  /// Empties the capture buffer.
  static void Clear();
  /// Echo to stdout on or off (off when the library loads).
  static void SetEcho(bool on);
  static bool IsEchoOn();
};

}  // namespace standin
