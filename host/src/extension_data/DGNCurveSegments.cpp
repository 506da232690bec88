//===- DGNCurveSegments.cpp - Segments of a merged object ----------------===//

#include "vesk/extension_data/DGNCurveMergeExtensionData.h"

#include "RecordText.h"

namespace Vesk {
namespace DGNCurveMergeExtensionData {

using RecordText::Json;

// Collects the segments of a merged curve and the property ids attached to them, and writes both
// as one compact JSON record. Both lists keep insertion order, and a property names its segment by
// the index it was given. The two add methods only gather; text is built anew at each
// serialization.
void DGNCurveSegments::AddSegment(unsigned long endCount,
                                  std::int64_t displayPriority) {
  segments.push_back({endCount, displayPriority});
}

void DGNCurveSegments::AddSegmentProperty(unsigned long segmentIndex,
                                          const UTF8String &propertyId) {
  // The result of the set's insert decides: a pair of segment and property seen before is not
  // appended, so it is written once, at the place of its first addition.
  if (knownProperties.emplace(segmentIndex, propertyId).second)
    properties.push_back({segmentIndex, propertyId});
}

UTF8String DGNCurveSegments::SerializeToString() const {
  Json segmentList = Json::array();
  for (const Segment &segment : segments)
    segmentList.push_back(
        Json::array({segment.endCount, segment.displayPriority}));
  Json propertyList = Json::array();
  for (const SegmentProperty &property : properties)
    propertyList.push_back(
        Json::array({property.segmentIndex, property.propertyId.Str()}));

  Json record = Json::object();
  record["segments"] = std::move(segmentList);
  record["segmentProperties"] = std::move(propertyList);
  return RecordText::Compact(record);
}

} // namespace DGNCurveMergeExtensionData
} // namespace Vesk
