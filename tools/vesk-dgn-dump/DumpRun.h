//===- DumpRun.h - One run of the producer, as a host sees it -------------===//
#ifndef VESK_TOOLS_DUMPRUN_H
#define VESK_TOOLS_DUMPRUN_H

#include "DumpArguments.h"

#include "vesk/testkit/TestkitJson.h"

namespace Vesk {
namespace dump {

/// Runs the producer on the file as the arguments ask and describes what the
/// host received. \p failed is set when the producer threw; the document then
/// holds "error" with everything gathered until then.
TestkitJson RunDump(const DumpArguments &arguments, bool &failed);

/// The --summary form of a full document: objects per kind and the number
/// of events.
TestkitJson Summarize(const TestkitJson &document);

} // namespace dump
} // namespace Vesk

#endif // VESK_TOOLS_DUMPRUN_H
