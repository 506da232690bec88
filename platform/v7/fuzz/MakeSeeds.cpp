// Writes the seed corpus of the V7 reader's fuzz target: the example files in
// 2D and 3D, one small file per element kind, and the site sample.
//
//   dgnv7_fuzz_seeds <output directory>
#include <cstdio>
#include <string>

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

namespace {

bool Write(const std::string& path, const DgnV7::FileDescription& description) {
  if (DgnV7::WriteBytes(path, DgnV7::Encode(description).bytes)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  bool ok = Write(dir + "/site.dgn", DgnV7::SiteSampleFile());
  for (bool is3d : {false, true}) {
    std::string dimension = is3d ? "3d" : "2d";
    ok = Write(dir + "/all-" + dimension + ".dgn", DgnV7::ExampleFile(is3d)) && ok;
    int index = 0;
    for (DgnV7::ExampleKind& kind : DgnV7::ExampleElementKinds(is3d)) {
      DgnV7::FileDescription file;
      file.is3d = is3d;
      file.elements.push_back(std::move(kind.element));
      ok = Write(dir + "/kind-" + dimension + "-" + std::to_string(index++) + ".dgn", file) && ok;
    }
  }
  return ok ? 0 : 1;
}
