//===- DGNPointCloud.cpp - A list of points
//--------------------------------===//

#include "geometry/DGNPointCloud.h"

#include "geometry/DGNGeometryUtilUnits.h"
#include "producer/AssertionPoint.h"

#include "vesk/api/NumericConverter.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

namespace Vesk {

/// Entry \p index of \p priorities; entry 0 past the end, 0 for none.
static std::int64_t priorityAt(const std::vector<std::int64_t> &priorities,
                               std::size_t index) {
  // With priorities {7, 9}, index 1 gives 9 and index 2 gives 7.
  if (index < priorities.size())
    return priorities[index];
  return priorities.empty() ? 0 : priorities.front();
}

DGNPointCloud::DGNPointCloud(
    const std::vector<Bentley::CurveVectorPtr> &curveVectors,
    const UTF8String &objectId, const UnitInfo *unit, const UTF16String &name,
    const std::vector<std::int64_t> &displayPriorities)
    : Base(objectId, name), unitInfo(unit ? *unit : UnitInfo()) {
  // j also advances over null entries, so priorities line up with curveVectors and not with the
  // recorded segments. Entries of 3 points, null and 2 points with priorities {7, 8, 9} record (3,
  // 7) and (5, 9).
  for (std::size_t j = 0; j < curveVectors.size(); ++j) {
    if (curveVectors[j].IsNull())
      continue;
    AppendPointsOf(*curveVectors[j]);
    // Must follow AppendPointsOf, because the segment stores the running total as its end, not its
    // own length. An entry that added no points repeats the previous end.
    if (treatedAs2d)
      segments.AddSegment(NumericConverter::SizeToULong(points.size()),
                          priorityAt(displayPriorities, j));
  }
}

// Copies the points, so the array need not outlive the call. No segment is recorded here, even in
// 2D.
DGNPointCloud::DGNPointCloud(const Bentley::DPoint3d *first,
                             const UTF8String &objectId, std::uint64_t count,
                             const UnitInfo *unit, const UTF16String &name)
    : Base(objectId, name), unitInfo(unit ? *unit : UnitInfo()) {
  if (first && count > 0)
    points.assign(first, first + count);
}

void DGNPointCloud::AppendPointsOf(const Bentley::CurveVector &curves) {
  for (const Bentley::ICurvePrimitivePtr &primitive : curves) {
    if (primitive.IsNull())
      continue;
    // The point string is tried first; for a line only point[0] is kept, and other primitive kinds
    // add nothing.
    if (const auto *pointString = primitive->GetPointStringCP())
      points.insert(points.end(), pointString->begin(), pointString->end());
    else if (const Bentley::DSegment3d *line = primitive->GetLineCP())
      points.push_back(line->point[0]);
  }
}

void DGNPointCloud::PointAt(std::uint64_t index, double &x, double &y,
                            double &z) const {
  // The index is unsigned, so one comparison covers the whole range; it also ensures the cast to
  // size_t below loses nothing.
  if (index >= points.size()) {
    PassAssertionPoint();
    return;
  }
  Bentley::DPoint3d out{};
  DGNGeometryUtil::ToOutputUnits(points[static_cast<std::size_t>(index)], out,
                                 unitInfo, true);
  x = out.x;
  y = out.y;
  z = out.z;
}

IsValueSpecifiedEnum
DGNPointCloud::ExtensionDataByTypeId(const UTF8String &typeId,
                                     ExtensionDataContent &content) const {
  // The base class is asked first and its answer wins; the segments are considered only for a type
  // it does not specify.
  if (Base::ExtensionDataByTypeId(typeId, content) ==
      IsValueSpecifiedEnum::Specified)
    return IsValueSpecifiedEnum::Specified;
  if (!treatedAs2d ||
      typeId != ExtensionDataTypeIdDefinition::DGNCurveDITypeId())
    return IsValueSpecifiedEnum::NotSpecified;
  // Serialized anew on each request from the segments gathered during construction.
  content.SetData(segments.SerializeToString());
  content.SetTypeId(typeId);
  return IsValueSpecifiedEnum::Specified;
}

} // namespace Vesk
