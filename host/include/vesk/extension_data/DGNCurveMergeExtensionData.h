//===- vesk/extension_data/DGNCurveMergeExtensionData.h ------------------===//
//
// DGNCurveSegments: how one merged object (a curve, a polygon mesh or a
// point cloud made from several DGN elements) divides into the elements it
// came from.
//
// A segment is (end count, display priority) for one source element: the
// number of items the object holds once that element was added. Segment k
// covers the items from the end count of segment k - 1 (0 for the first) up
// to, not including, its own. A segment property ties a property id to the
// segment of the source element at that index.
//
// Text: {"segments":[[end,priority],...],"segmentProperties":[[index,"id"],...]}
// with both lists in the order added (either may be empty).
//
// Decisions:
// - Segments are kept as added, repeats included (two elements may end at
//   the same count).
// - A (segment index, property id) pair that the record holds already is not
//   added again. The producer adds its pairs anew at every query; dropping
//   repeats keeps the answer the same however often it is asked.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_DGNCURVEMERGEEXTENSIONDATA_H
#define VESK_EXTENSION_DATA_DGNCURVEMERGEEXTENSIONDATA_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Vesk {
namespace DGNCurveMergeExtensionData {

class VESK_EXTENSION_DATA_EXPORT DGNCurveSegments {
public:
  struct Segment {
    unsigned long endCount = 0;
    std::int64_t displayPriority = 0;
  };
  struct SegmentProperty {
    unsigned long segmentIndex = 0;
    UTF8String propertyId;
  };

  void AddSegment(unsigned long endCount, std::int64_t displayPriority);
  /// Adds the pair unless the record holds it already.
  void AddSegmentProperty(unsigned long segmentIndex,
                          const UTF8String &propertyId);

  std::size_t SegmentCount() const { return segments.size(); }
  const std::vector<Segment> &Segments() const { return segments; }
  const std::vector<SegmentProperty> &SegmentProperties() const {
    return properties;
  }

  /// Compact JSON text; the same for equal records.
  UTF8String SerializeToString() const;

private:
  std::vector<Segment> segments;
  std::vector<SegmentProperty> properties;
  std::set<std::pair<unsigned long, UTF8String>> knownProperties;
};

} // namespace DGNCurveMergeExtensionData
} // namespace Vesk

#endif // VESK_EXTENSION_DATA_DGNCURVEMERGEEXTENSIONDATA_H
