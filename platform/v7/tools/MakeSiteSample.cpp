// Writes the sample design file samples/site.dgn: a small 2D site plan.
//
//   dgnv7_make_site_sample <output path>
#include <cstdio>

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.dgn>\n", argv[0]);
    return 2;
  }
  DgnV7::EncodedFile file = DgnV7::Encode(DgnV7::SiteSampleFile());
  if (!DgnV7::WriteBytes(argv[1], file.bytes)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("wrote %s (%zu bytes, %zu elements)\n", argv[1],
              file.bytes.size(), file.locations.size());
  return 0;
}
