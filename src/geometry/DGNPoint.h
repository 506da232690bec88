//===- DGNPoint.h - One point
//----------------------------------------------===//
//
// A DGNPoint is the host point the element makers produce for a zero-length
// line and for a merge group that stands for a single point. It shares the
// behaviour of every geometry object (DGNGeometryObject: id, label,
// visibility, metres, tolerances -1.0, owned transform, styles, the
// treated-as-2D flag, display priority and the geometry-info answer in 2D);
// Properties, IsThreadSafe and the other IGeometry slots keep the host's
// answers.
//
// The point is converted once, at construction, with the origin kept
// (DGNGeometryUtil::ToOutputUnits with keepOrigin true); X, Y and Z answer
// the converted values. The constructor's display priority is kept only when
// the object is treated as 2D.
//
// Decision: a null unit information converts with scale 1 (the point as
// stored).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNPOINT_H
#define VESK_DGN_GEOMETRY_DGNPOINT_H

#include "geometry/UnitInfo.h"
#include "model/DGNObjectFamilies.h"

#include "vesk/api/interfaces/IPoint.h"

#include "Geom/DPoint3d.h"

#include <cstdint>

namespace Vesk {

class DGNPoint : public DGNGeometryObject<IPoint> {
  using Base = DGNGeometryObject<IPoint>;

public:
  DGNPoint(const Bentley::DPoint3d &point, const UTF8String &objectId,
           const UnitInfo *unitInfo, const UTF16String &name,
           std::int64_t priority);

  double X() const override { return point.x; }
  double Y() const override { return point.y; }
  double Z() const override { return point.z; }

  /// The point as given to the constructor, in storage units.
  const Bentley::DPoint3d &SourcePoint() const { return sourcePoint; }

private:
  Bentley::DPoint3d sourcePoint;
  Bentley::DPoint3d point;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNPOINT_H
