//===- DumpRunner.h - Running the command-line host from a test -----------===//
#ifndef VESK_TESTS_TOOLS_DUMPRUNNER_H
#define VESK_TESTS_TOOLS_DUMPRUNNER_H

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace Vesk {
namespace testing {

/// What one run of vesk-dgn-dump gave: its exit status and its stdout.
struct ToolRun {
  int status = -1;
  std::string out;
};

/// Runs vesk-dgn-dump with \p arguments (shell words) and collects its
/// stdout; stderr is dropped.
inline ToolRun RunDump(const std::string &arguments) {
  ToolRun run;
  const std::string command = std::string(VESK_DGN_DUMP) + " " + arguments + " 2>/dev/null";
  FILE *pipe = popen(command.c_str(), "r");
  if (!pipe)
    return run;
  std::array<char, 4096> buffer;
  size_t read;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_TOOLS_DUMPRUNNER_H
