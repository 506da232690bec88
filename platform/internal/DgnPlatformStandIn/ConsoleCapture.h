// The capture of the Bentley console (Bentley/BeConsole.h), which lets tests
// and hosts read back what was written to it.
//
// Every `BeConsole::Printf` appends its formatted text to a process-wide
// capture buffer; when echo is on the text is also written to stdout. The
// buffer keeps the text exactly as formatted, so tests can compare whole
// console lines such as "Signal 11 \n".
#pragma once

#include <string>
#include <vector>

#include "Bentley/Bentley.h"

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

} // namespace standin
