//===- DumpRun.h - One run of the producer, as a host sees it -------------===//
#ifndef VESK_TOOLS_DUMPRUN_H
#define VESK_TOOLS_DUMPRUN_H

#include "DumpArguments.h"

#include "vesk/testkit/TestkitJson.h"

#include <ostream>
#include <string>

namespace Vesk {
namespace dump {

/// Runs the producer on the file as the arguments ask and describes what the
/// host received, as one document in memory. \p failed is set when the
/// producer threw; the document then holds "error" with everything gathered
/// until then.
TestkitJson RunDump(const DumpArguments &arguments, bool &failed);

/// The same run as vesk-dgn-dump makes it: writes the document to \p out,
/// each object as the walk reaches it, so that memory does not grow with the
/// file beyond the producer's own; with --summary, the number of objects of
/// each kind, counted without describing any. When the producer threw, also
/// writes the FailureLine to \p err. Answers the exit status: 0, or 1 when
/// the producer threw.
int WriteDump(const DumpArguments &arguments, std::ostream &out,
              std::ostream &err);

/// The one line vesk-dgn-dump writes on standard error when the producer
/// threw, "vesk-dgn-dump: <path>: <why>": the why is what the platform's
/// console line about \p path says ("not loaded: a directory, not a design
/// file") when it wrote one, else the document's error in words ("no such
/// file (file error 1)").
std::string FailureLine(const TestkitJson &document, const std::string &path);

} // namespace dump
} // namespace Vesk

#endif // VESK_TOOLS_DUMPRUN_H
