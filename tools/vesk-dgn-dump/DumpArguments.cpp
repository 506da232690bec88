//===- DumpArguments.cpp - Command line of vesk-dgn-dump ------------------===//

#include "DumpArguments.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

namespace Vesk {
namespace dump {

// Turns the argument list into a DumpArguments and holds the help text. ParseDumpArguments looks
// each argument up in a table of plain flags, then in a table of options that take a number, and
// takes what is left as FILE. The tables hold lambdas that write straight into the caller's
// structure, and parseInt checks a number against the range its table entry gives. Options and
// FILE may come in any order.
const char *DumpUsage() {
  return "usage: vesk-dgn-dump [options] FILE\n"
         "\n"
         "Opens FILE with the DGN producer as a host would: asks the file "
         "query,\n"
         "runs BeginProcess, walks every object from the root id through the "
         "host\n"
         "interfaces and prints one JSON document on stdout.\n"
         "\n"
         "producer options:\n"
         "  --produce-file-for-component   a missing reference becomes a file "
         "object\n"
         "  --level-symbology N            level symbology type (1: level "
         "override colour)\n"
         "  --merge-curve-strategy N       0 merges curves of one symbology, "
         "others do not\n"
         "  --property-search-scope N      property search scope (default 3)\n"
         "  --root-model-option N          which models become roots (1 to 5, "
         "default 1)\n"
         "  --linkage-id N                 request user-data linkage id N "
         "(repeatable)\n"
         "  --no-options                   pass no options object at all\n"
         "\n"
         "requested ids:\n"
         "  --request-model-info           request the model-info extension "
         "data\n"
         "  --request-is-from-dgn          request the universe property "
         "IsFromDGN\n"
         "\n"
         "output:\n"
         "  --no-events                    pass no event manager\n"
         "  --summary                      print only the number of objects of "
         "each kind\n"
         "                                 and the number of events\n"
         "  --help                         print this text\n"
         "\n"
         "exit status: 0 done, 1 the producer threw (the document has "
         "\"error\",\n"
         "and one line on stderr names FILE and says why), 2 usage error.\n";
}

// Accepts a decimal number only if the whole text is used up and it lies within low and high, both
// included. For example "12" passes, while "12x" stops at the x and is refused.
static bool parseInt(const std::string &text, long low, long high,
                     long &value) {
  // Without this test an empty text would pass as 0, since strtol would consume nothing and end
  // would already point at the terminator.
  if (text.empty())
    return false;
  char *end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure here.
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value >= low && value <= high;
}

bool ParseDumpArguments(const std::vector<std::string> &args,
                        DumpArguments &parsed, std::string &error) {
  using Flag = std::function<void()>;
  // The lambdas capture by reference, so both tables are usable only during this call.
  const std::map<std::string, Flag> flags = {
      {"--produce-file-for-component",
       [&] { parsed.produceFileForComponent = true; }},
      {"--no-options", [&] { parsed.noOptions = true; }},
      {"--no-events", [&] { parsed.noEvents = true; }},
      {"--summary", [&] { parsed.summary = true; }},
      {"--help", [&] { parsed.help = true; }},
      {"--request-model-info", [&] { parsed.requestModelInfo = true; }},
      {"--request-is-from-dgn", [&] { parsed.requestIsFromDGN = true; }},
  };
  using Valued = std::function<bool(long)>;
  // The minimum is written as a subtraction because 2147483648 does not fit a 32-bit long. These
  // bounds make the narrowing casts to int below lossless.
  const long intMin = -2147483647L - 1, intMax = 2147483647L;
  const std::map<std::string, std::pair<std::pair<long, long>, Valued>> valued =
      {
          {"--level-symbology",
           {{intMin, intMax},
            [&](long v) {
              parsed.levelSymbologyType = int(v);
              return true;
            }}},
          {"--merge-curve-strategy",
           {{intMin, intMax},
            [&](long v) {
              parsed.mergeCurveStrategyType = int(v);
              return true;
            }}},
          {"--property-search-scope",
           {{intMin, intMax},
            [&](long v) {
              parsed.propertySearchScope = int(v);
              return true;
            }}},
          {"--root-model-option",
           {{intMin, intMax},
            [&](long v) {
              parsed.rootModelProduceOption = int(v);
              return true;
            }}},
          {"--linkage-id",
           {{0, 65535},
            [&](long v) {
              // Repeated ids accumulate in the order given, whereas repeating one of the other
              // numeric options keeps the last value. The range 0 to 65535 makes the cast to
              // unsigned short lossless.
              parsed.linkageIds.push_back(static_cast<unsigned short>(v));
              return true;
            }}},
      };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (auto flag = flags.find(arg); flag != flags.end()) {
      flag->second();
      continue;
    }
    if (auto option = valued.find(arg); option != valued.end()) {
      long value = 0;
      const auto [low, high] = option->second.first;
      // The next argument is taken as the value whatever it looks like, so "--level-symbology -3"
      // reads -3, and "--linkage-id --summary" is an error about the number.
      if (i + 1 >= args.size() || !parseInt(args[i + 1], low, high, value)) {
        error = arg + " needs a whole number from " + std::to_string(low) +
                " to " + std::to_string(high);
        return false;
      }
      option->second.second(value);
      // Skips the value just used, so that the loop does not read it as an option or as FILE.
      ++i;
      continue;
    }
    // A lone "-" is not an option and is taken as FILE.
    if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg + " (see --help)";
      return false;
    }
    if (!parsed.file.empty()) {
      error = "more than one FILE given";
      return false;
    }
    parsed.file = arg;
  }
  // Help is the one request that needs no FILE. It does not stop the parsing, so a bad argument
  // next to --help is still a usage error.
  if (!parsed.help && parsed.file.empty()) {
    error = "no FILE given (see --help)";
    return false;
  }
  return true;
}

} // namespace dump
} // namespace Vesk
