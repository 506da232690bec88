//===- DGNMeshBuilder.h - Polygon meshes ----------------------------------===//
//
// The mesh builder makes polygon meshes in one of three modes, chosen by its
// fields in this order:
//
//   curve mode          (curves set) one closed curve element that the
//                       factory found to be a mesh candidate
//   merge-group mode    (key and group set) one closed merge group at the
//                       flush of the walk
//   handler-query mode  (neither) an element whose handler answers the mesh,
//                       solid-primitive or B-spline-surface query
//
// In a model treated as 2D, curves that cannot become a mesh fall back to a
// curve (DGNCurveBuilder with skipFill), so the element is still produced.
// The key and group are borrowed from the walk context's merge groups.
//
// The meshes are not built yet. DGNMeshBuilderStandIn.cpp makes no mesh:
// curve mode behaves as for a mesh that could not be made (2D: the curve
// fallback; 3D: nothing), the other two modes make nothing.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNMESHBUILDER_H
#define VESK_DGN_GEOMETRY_DGNMESHBUILDER_H

#include "geometry/CurveGroupMap.h"
#include "geometry/DGNObjectBuilder.h"

#include "Geom/CurveVector.h"

namespace Vesk {

class DGNMeshBuilder : public DGNObjectBuilder {
public:
  /// Handler-query mode.
  explicit DGNMeshBuilder(std::uint32_t orderNumber)
      : DGNObjectBuilder(orderNumber) {}
  /// Curve mode, order 0.
  explicit DGNMeshBuilder(Bentley::CurveVectorPtr curveVector)
      : DGNObjectBuilder(0), curves(std::move(curveVector)) {}
  /// Merge-group mode, order 0.
  DGNMeshBuilder(const CurveGroupKey *groupKey, CurveGroup *curveGroup)
      : DGNObjectBuilder(0), key(groupKey), group(curveGroup) {}

  void Build(GeometryInfo *info, LevelMemberMap &levelMembers,
             ContainmentMap &pendingSymbology,
             PendingStyleMap &pendingStyleSets,
             const Bentley::Transform *parentTransform,
             ObjectList &out) override;

  bool IsCurveMode() const { return curves.IsValid(); }
  bool IsMergeGroupMode() const { return !IsCurveMode() && key && group; }
  const Bentley::CurveVectorPtr &Curves() const { return curves; }

private:
  Bentley::CurveVectorPtr curves;
  const CurveGroupKey *key = nullptr;
  CurveGroup *group = nullptr;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNMESHBUILDER_H
