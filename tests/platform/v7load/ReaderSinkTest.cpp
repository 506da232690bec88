// The reader's element sink, which the platform's import reads through: it
// must hand over exactly the elements a whole read keeps, in order, with the
// same file-level results, and nothing of a file whose header is damaged;
// graphic elements handed over in frames (without their geometry) must be
// found, framed and found damaged exactly as whole ones.
#include <gtest/gtest.h>

#include <vector>

#include "DgnV7/Damage.h"
#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"

namespace v7load {
namespace {

// What a sink is handed of one element.
struct Handed {
  std::uint64_t id = 0;
  std::size_t spanSize = 0;
  int type = 0;
  std::uint16_t properties = 0;
  std::size_t linkageCount = 0;
  std::size_t componentCount = 0; // 0 for graphic elements in frames
  bool operator==(const Handed& other) const {
    return id == other.id && spanSize == other.spanSize && type == other.type &&
           properties == other.properties &&
           linkageCount == other.linkageCount &&
           componentCount == other.componentCount;
  }
};

struct Streamed {
  DgnV7::ReadResult result;
  std::vector<Handed> handed; // in order
};

Handed HandedOf(const DgnV7::Element& element, DgnV7::GraphicDetail detail) {
  bool framed =
      detail == DgnV7::GraphicDetail::kFrame && DgnV7::IsGraphic(element);
  return Handed{element.id,
                element.spanSize,
                element.type,
                element.properties,
                element.linkages.size(),
                framed ? 0 : element.components.size()};
}

Streamed ReadStreamed(const std::vector<std::uint8_t>& bytes,
                      DgnV7::GraphicDetail detail) {
  Streamed streamed;
  streamed.result = DgnV7::ReadDesignBuffer(
      bytes,
      [&](const DgnV7::DesignFile& file, DgnV7::Element&& element) {
        EXPECT_TRUE(file.elements.empty());
        streamed.handed.push_back(HandedOf(element, detail));
        if (detail == DgnV7::GraphicDetail::kFrame &&
            DgnV7::IsGraphic(element)) {
          EXPECT_TRUE(element.components.empty());
        }
      },
      detail);
  return streamed;
}

void ExpectSameRead(const std::vector<std::uint8_t>& bytes) {
  DgnV7::ReadResult whole = DgnV7::ReadDesignBuffer(bytes);
  for (DgnV7::GraphicDetail detail :
       {DgnV7::GraphicDetail::kWhole, DgnV7::GraphicDetail::kFrame}) {
    SCOPED_TRACE(detail == DgnV7::GraphicDetail::kWhole ? "whole" : "frames");
    Streamed streamed = ReadStreamed(bytes, detail);
    ASSERT_EQ(streamed.result.status, whole.status);
    if (whole.status != DgnV7::ReadStatus::Success) {
      EXPECT_TRUE(streamed.handed.empty());
      continue;
    }
    std::vector<Handed> kept;
    for (const DgnV7::Element& element : whole.file->elements)
      kept.push_back(HandedOf(element, detail));
    EXPECT_TRUE(streamed.handed == kept);
    const DgnV7::DesignFile& a = *whole.file;
    const DgnV7::DesignFile& b = *streamed.result.file;
    EXPECT_EQ(a.colorTable.has_value(), b.colorTable.has_value());
    EXPECT_EQ(a.levelSymbology.has_value(), b.levelSymbology.has_value());
    ASSERT_EQ(a.damages.size(), b.damages.size());
    for (std::size_t i = 0; i < a.damages.size(); ++i) {
      EXPECT_EQ(a.damages[i].offset, b.damages[i].offset);
      EXPECT_EQ(a.damages[i].message, b.damages[i].message);
      EXPECT_EQ(a.damages[i].endsStream, b.damages[i].endsStream);
    }
    EXPECT_EQ(a.endOffset, b.endOffset);
    EXPECT_EQ(a.deletedElementCount, b.deletedElementCount);
  }
}

TEST(ReaderSink, HandsOverWhatAWholeReadKeeps) {
  for (bool is3d : {false, true}) {
    SCOPED_TRACE(is3d ? "3D" : "2D");
    const DgnV7::EncodedFile intact = DgnV7::Encode(DgnV7::ExampleFile(is3d));
    ExpectSameRead(intact.bytes);
    // Damage anywhere, the file header group included.
    for (std::size_t index = 0; index < intact.locations.size(); ++index) {
      for (DgnV7::DamageKind kind : DgnV7::kAllDamageKinds) {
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
  Streamed streamed = ReadStreamed(file.bytes, DgnV7::GraphicDetail::kWhole);
  EXPECT_EQ(streamed.result.status, DgnV7::ReadStatus::DamagedHeader);
  EXPECT_TRUE(streamed.handed.empty());
}

} // namespace
} // namespace v7load
