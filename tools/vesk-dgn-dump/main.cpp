//===- main.cpp - vesk-dgn-dump: what a host sees of a design file --------===//
//
// Constructs the DGN producer on a file as a host does, runs it and prints
// one JSON document: the file query, the root id, the universe, every object
// reached from the root through the host interfaces (each printed as the
// walk reaches it), the events the host received and the platform's console
// lines. When the producer throws it
// also writes one line on standard error that names the file and says why.
//
//===----------------------------------------------------------------------===//

#include "DumpArguments.h"
#include "DumpRun.h"

#include <iostream>

int main(int argc, char **argv) {
  using namespace Vesk::dump;
  std::vector<std::string> args(argv + 1, argv + argc);
  DumpArguments arguments;
  std::string error;
  if (!ParseDumpArguments(args, arguments, error)) {
    std::cerr << "vesk-dgn-dump: " << error << "\n";
    return 2;
  }
  if (arguments.help) {
    std::cout << DumpUsage();
    return 0;
  }
  return WriteDump(arguments, std::cout, std::cerr);
}
