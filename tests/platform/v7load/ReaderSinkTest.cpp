// The reader's element sink, which the platform's import reads through: it
// must hand over exactly the elements a whole read keeps, in order, with the
// same file-level results, and nothing of a file whose header is damaged.
#include <gtest/gtest.h>

#include <vector>

#include "DgnV7/Damage.h"
#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"

namespace v7load {
namespace {

struct Streamed {
  DgnV7::ReadResult result;
  std::vector<std::uint64_t> ids; // of the elements handed over, in order
  std::vector<std::size_t> componentCounts;
};

Streamed ReadStreamed(const std::vector<std::uint8_t>& bytes) {
  Streamed streamed;
  streamed.result = DgnV7::ReadDesignBuffer(
      bytes, [&](const DgnV7::DesignFile& file, DgnV7::Element&& element) {
        EXPECT_TRUE(file.elements.empty());
        streamed.ids.push_back(element.id);
        streamed.componentCounts.push_back(element.components.size());
      });
  return streamed;
}

void ExpectSameRead(const std::vector<std::uint8_t>& bytes) {
  DgnV7::ReadResult whole = DgnV7::ReadDesignBuffer(bytes);
  Streamed streamed = ReadStreamed(bytes);
  ASSERT_EQ(streamed.result.status, whole.status);
  if (whole.status != DgnV7::ReadStatus::Success) {
    EXPECT_TRUE(streamed.ids.empty());
    return;
  }
  std::vector<std::uint64_t> ids;
  std::vector<std::size_t> counts;
  for (const DgnV7::Element& element : whole.file->elements) {
    ids.push_back(element.id);
    counts.push_back(element.components.size());
  }
  EXPECT_EQ(streamed.ids, ids);
  EXPECT_EQ(streamed.componentCounts, counts);
  const DgnV7::DesignFile& a = *whole.file;
  const DgnV7::DesignFile& b = *streamed.result.file;
  EXPECT_EQ(a.colorTable.has_value(), b.colorTable.has_value());
  EXPECT_EQ(a.levelSymbology.has_value(), b.levelSymbology.has_value());
  ASSERT_EQ(a.damages.size(), b.damages.size());
  for (std::size_t i = 0; i < a.damages.size(); ++i)
    EXPECT_EQ(a.damages[i].offset, b.damages[i].offset);
  EXPECT_EQ(a.endOffset, b.endOffset);
}

TEST(ReaderSink, HandsOverWhatAWholeReadKeeps) {
  for (bool is3d : {false, true}) {
    SCOPED_TRACE(is3d ? "3D" : "2D");
    const DgnV7::EncodedFile intact = DgnV7::Encode(DgnV7::ExampleFile(is3d));
    ExpectSameRead(intact.bytes);
    // Damage anywhere, the file header group included.
    for (std::size_t index = 0; index < intact.locations.size(); ++index) {
      for (DgnV7::DamageKind kind : {DgnV7::DamageKind::kLengthPastEnd,
                                     DgnV7::DamageKind::kShorterThanHeader,
                                     DgnV7::DamageKind::kTruncatedInside}) {
        DgnV7::EncodedFile file = intact;
        if (DgnV7::ApplyDamage(file, kind, index))
          ExpectSameRead(file.bytes);
      }
    }
  }
}

TEST(ReaderSink, ADamagedFileHeaderGroupHandsOverNothing) {
  DgnV7::EncodedFile file = DgnV7::Encode(DgnV7::ExampleFile(false));
  ASSERT_TRUE(DgnV7::ApplyDamage(file, DgnV7::DamageKind::kShorterThanHeader,
                                 2)); // the level symbology
  Streamed streamed = ReadStreamed(file.bytes);
  EXPECT_EQ(streamed.result.status, DgnV7::ReadStatus::DamagedHeader);
  EXPECT_TRUE(streamed.ids.empty());
}

} // namespace
} // namespace v7load
