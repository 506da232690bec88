//===- DumpRunner.h - Running the command-line host from a test -----------===//
#ifndef VESK_TESTS_TOOLS_DUMPRUNNER_H
#define VESK_TESTS_TOOLS_DUMPRUNNER_H

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace Vesk {
namespace testing {

/// What one run of vesk-dgn-dump gave: its exit status, its stdout and its
/// stderr.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

/// Runs vesk-dgn-dump with \p arguments (shell words) and collects its
/// stdout and stderr.
inline ToolRun RunDump(const std::string &arguments) {
  ToolRun run;
  char errPath[] = "/tmp/vesk-dgn-dump-stderr-XXXXXX";
  const int errFile = mkstemp(errPath);
  if (errFile < 0)
    return run;
  close(errFile);
  const std::string command =
      std::string(VESK_DGN_DUMP) + " " + arguments + " 2>" + errPath;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    size_t read;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      run.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream err(errPath, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(err),
                 std::istreambuf_iterator<char>());
  std::remove(errPath);
  return run;
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_TOOLS_DUMPRUNNER_H
