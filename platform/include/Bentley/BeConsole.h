// BeConsole: the Bentley console.
//
// `BeConsole::Printf` formats like printf and writes the text to the console
// exactly as formatted: a line is whatever the format made it, "\n" included
// (the producer writes whole lines such as "Signal 11 \n").
//
// Printf is safe to call from a signal handler's context in the sense the
// crash guard needs (it runs on the faulting thread after the fault, never
// inside the faulting instruction), but it takes a mutex and allocates: it is
// not async-signal-safe, as the vendor console is not either.
#pragma once

#include "Bentley/Bentley.h"

#if defined(__GNUC__) || defined(__clang__)
#define BE_PRINTF_FORMAT(fmtIndex, argIndex)                                   \
  __attribute__((format(printf, fmtIndex, argIndex)))
#else
#define BE_PRINTF_FORMAT(fmtIndex, argIndex)
#endif

namespace Bentley {

class DGNPLATFORM_EXPORT BeConsole {
public:
  /// Formats like printf and writes the text to the console.
  static void Printf(const char* format, ...) BE_PRINTF_FORMAT(1, 2);
};

} // namespace Bentley
