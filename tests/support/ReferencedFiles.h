// The reference samples (DgnV7::ReferenceSampleFiles, samples/references/)
// written to a fresh folder, for the end-to-end and command-line tests of
// references: the master attaches present.dgn (which attaches nested.dgn),
// missing.dgn, which is not written, and clipped.dgn.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"
#include "TemporaryFolder.h"

namespace DgnV7 {

class ReferencedFiles {
public:
  ReferencedFiles() {
    for (const NamedFile& named : ReferenceSampleFiles()) {
      const std::string path = dir.File(named.name);
      EXPECT_TRUE(WriteBytes(path, Encode(named.file).bytes)) << path;
      if (master.empty())
        master = path;
    }
    EXPECT_FALSE(master.empty()) << "no reference samples";
  }

  Vesk::testing::TemporaryFolder dir;
  std::string master;
};

} // namespace DgnV7
