//===- DumpRun.h - One run of the producer, as a host sees it -------------===//
#ifndef VESK_TOOLS_DUMPRUN_H
#define VESK_TOOLS_DUMPRUN_H

#include "DumpArguments.h"

#include "vesk/testkit/TestkitJson.h"

#include <string>

namespace Vesk {
namespace dump {

/// Runs the producer on the file as the arguments ask and describes what the
/// host received. \p failed is set when the producer threw; the document then
/// holds "error" with everything gathered until then.
TestkitJson RunDump(const DumpArguments &arguments, bool &failed);

/// The one line vesk-dgn-dump writes on standard error when the producer
/// threw, "vesk-dgn-dump: <path>: <why>": the why is what the platform's
/// console line about \p path says ("not loaded: a directory, not a design
/// file") when it wrote one, else the document's error in words ("no such
/// file (file error 1)").
std::string FailureLine(const TestkitJson &document, const std::string &path);

/// The --summary form of a full document: objects per kind and the number
/// of events.
TestkitJson Summarize(const TestkitJson &document);

} // namespace dump
} // namespace Vesk

#endif // VESK_TOOLS_DUMPRUN_H
