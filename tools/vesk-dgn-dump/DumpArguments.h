//===- DumpArguments.h - Command line of vesk-dgn-dump --------------------===//
#ifndef VESK_TOOLS_DUMPARGUMENTS_H
#define VESK_TOOLS_DUMPARGUMENTS_H

#include "vesk/api/Options.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesk {
namespace dump {

/// What the command line asks for. Every producer option is optional: an
/// option left out keeps the options object's default.
struct DumpArguments {
  std::string file;
  bool noOptions = false;
  bool summary = false;
  bool help = false;
  bool noEvents = false;

  std::optional<bool> produceFileForComponent;
  std::optional<int> levelSymbologyType;
  std::optional<int> mergeCurveStrategyType;
  std::optional<int> propertySearchScope;
  std::optional<int> rootModelProduceOption;
  std::vector<unsigned short> linkageIds;

  bool requestModelInfo = false;
  bool requestIsFromDGN = false;
  /// The filter options handed to BeginProcess; none by default (the
  /// command line sets none, the whole-run fuzz target does).
  std::optional<FilterOptions> filter;
};

/// Reads the command line; on a usage error returns false with a one-line
/// message in \p error.
bool ParseDumpArguments(const std::vector<std::string> &args,
                        DumpArguments &parsed, std::string &error);

/// The text of --help.
const char *DumpUsage();

} // namespace dump
} // namespace Vesk

#endif // VESK_TOOLS_DUMPARGUMENTS_H
