// A host of the installed producer: reads the design file it is given and
// prints the root file object's id and its number of children. Exits with 1
// when the file cannot be read or yields no root object with children.
#include "vesk/dgn_producer/DGNProducer.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/FileQueryResult.h"
#include "vesk/api/interfaces/IFile.h"

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: install_host FILE.dgn\n");
    return 2;
  }
  Vesk::DGNProducer producer(Vesk::UTF16String(argv[1]), nullptr);
  bool readable = false;
  producer.QueryFile()->IsReadable(readable);
  if (!readable) {
    std::fprintf(stderr, "install_host: %s is not readable\n", argv[1]);
    return 1;
  }
  producer.BeginProcess(Vesk::IdSet(), nullptr, nullptr);
  const Vesk::UTF8String rootId = producer.RootObjectId().Id();
  auto *root = dynamic_cast<Vesk::IFile *>(producer.Load(rootId));
  const std::size_t children = root ? root->NumberOfChildren() : 0;
  std::printf("%s: %zu children\n", rootId.c_str(), children);
  producer.EndProcess();
  return children > 0 ? 0 : 1;
}
