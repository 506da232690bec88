// The segments record of merged curves, meshes and point clouds.

#include "vesk/extension_data/DGNCurveMergeExtensionData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

using Vesk::DGNCurveMergeExtensionData::DGNCurveSegments;

TEST(CurveSegmentsTest, EmptyRecordHasBothLists) {
  DGNCurveSegments segments;
  EXPECT_EQ(segments.SegmentCount(), 0u);
  EXPECT_EQ(segments.SerializeToString().Str(),
            R"({"segments":[],"segmentProperties":[]})");
}

TEST(CurveSegmentsTest, KeepsSegmentsInOrderWithRepeats) {
  DGNCurveSegments segments;
  segments.AddSegment(1, 5);
  segments.AddSegment(3, -2);
  segments.AddSegment(3, -2); // an element that added nothing
  segments.AddSegment(ULONG_MAX, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(segments.SegmentCount(), 4u);
  EXPECT_EQ(segments.SerializeToString().Str(),
            R"({"segments":[[1,5],[3,-2],[3,-2],[)" +
                std::to_string(ULONG_MAX) +
                R"(,9223372036854775807]],"segmentProperties":[]})");
}

TEST(CurveSegmentsTest, RepeatedPropertyPairsAreKeptOnce) {
  DGNCurveSegments segments;
  segments.AddSegment(2, 0);
  segments.AddSegment(4, 1);
  // A producer adds its pairs anew at every query: the text stays the same.
  for (int query = 0; query < 3; ++query) {
    segments.AddSegmentProperty(1, "p_b");
    segments.AddSegmentProperty(0, "p_a");
    segments.AddSegmentProperty(1, "p_a");
    EXPECT_EQ(
        segments.SerializeToString().Str(),
        R"({"segments":[[2,0],[4,1]],"segmentProperties":[[1,"p_b"],[0,"p_a"],[1,"p_a"]]})");
  }
  EXPECT_EQ(segments.SegmentProperties().size(), 3u);
}

} // namespace
