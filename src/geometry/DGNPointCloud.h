//===- DGNPointCloud.h - A list of points
//----------------------------------===//
//
// A DGNPointCloud holds several points: those of a point string, or those of
// the curve vectors of a merge group of point-like curves. It shares the
// behaviour of every geometry object (DGNGeometryObject); Properties,
// IsThreadSafe and the other IGeometry slots keep the host's answers, and no
// element properties are attached to it.
//
// The points are kept in storage units and converted at each PointAt, with
// the origin kept (DGNGeometryUtil::ToOutputUnits with keepOrigin true).
// PointCount answers the number of points held; PointAt past it passes the
// assertion point and leaves the outputs untouched.
//
// From curve vectors, j counting every entry from 0: a null entry adds
// nothing; otherwise each primitive adds the points of a point string, or
// the start point of a line, and nothing else. In a model treated as 2D each
// non-null entry then records the segment (points so far, priority j), where
// a j past the priorities takes priority 0; an empty priority list records
// priority 0. In 3D no segment is recorded.
//
// Extension data: in 2D the geometry-info record, and DGNCurveDITypeId the
// segments record (also when it is empty); in 3D nothing.
//
// Decisions:
// - The count is the number of points stored, so a null pointer with a
//   count above 0 gives an empty cloud.
// - A null unit information converts with scale 1.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNPOINTCLOUD_H
#define VESK_DGN_GEOMETRY_DGNPOINTCLOUD_H

#include "geometry/UnitInfo.h"
#include "model/DGNObjectFamilies.h"

#include "vesk/api/interfaces/IPointCloud.h"
#include "vesk/extension_data/DGNCurveMergeExtensionData.h"

#include "Geom/CurveVector.h"
#include "Geom/DPoint3d.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class DGNPointCloud : public DGNGeometryObject<IPointCloud> {
  using Base = DGNGeometryObject<IPointCloud>;

public:
  /// The points of \p curveVectors, one segment per non-null entry in 2D.
  DGNPointCloud(const std::vector<Bentley::CurveVectorPtr> &curveVectors,
                const UTF8String &objectId, const UnitInfo *unitInfo,
                const UTF16String &name,
                const std::vector<std::int64_t> &displayPriorities);
  /// \p points addresses \p count points (null only with count 0).
  DGNPointCloud(const Bentley::DPoint3d *points, const UTF8String &objectId,
                std::uint64_t count, const UnitInfo *unitInfo,
                const UTF16String &name);

  std::uint64_t PointCount() const override { return points.size(); }
  void PointAt(std::uint64_t index, double &x, double &y,
               double &z) const override;

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override;

  /// The points in storage units.
  const std::vector<Bentley::DPoint3d> &StoredPoints() const { return points; }

private:
  void AppendPointsOf(const Bentley::CurveVector &curves);

  std::vector<Bentley::DPoint3d> points;
  UnitInfo unitInfo;
  DGNCurveMergeExtensionData::DGNCurveSegments segments;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNPOINTCLOUD_H
