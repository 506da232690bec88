// Writes the reference samples (DgnV7::ReferenceSampleFiles) into a folder:
// master.dgn and the files it references.
//
//   dgnv7_make_reference_samples <output folder>
#include <cstdio>
#include <string>

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  for (const DgnV7::NamedFile& named : DgnV7::ReferenceSampleFiles()) {
    const std::string path = std::string(argv[1]) + "/" + named.name;
    DgnV7::EncodedFile file = DgnV7::Encode(named.file);
    if (!DgnV7::WriteBytes(path, file.bytes)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("wrote %s (%zu bytes)\n", path.c_str(), file.bytes.size());
  }
  return 0;
}
