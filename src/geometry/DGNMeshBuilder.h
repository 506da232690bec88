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
// curve (DGNCurveBuilder with skipFill), so the element is still produced;
// in 3D they are dropped. Handler-query elements have no fallback. The key
// and group are borrowed from the walk context's merge groups.
//
// Curve mode: CurveVectorToPolyface of the curves (none: nothing, no
// fallback); unless IsFilteredOut, RegisterPolygonMesh; no mesh -> the 2D
// fallback. No display priority is given.
//
// Merge-group mode: each member's polyface is appended to one mesh (id: the
// group's geometry id) with shared vertex and normal maps and the member's
// display priority (2D); a member that facets but is not taken falls back,
// in 2D, to a curve with its own priority, its element taking the place of the
// record's while it is built. With no member taken nothing is made;
// otherwise FinishMergedMesh registers the mesh with the group's label,
// the key's style, the first element's visibility and the key's level, after
// any fallback curves.
//
// Handler-query mode (CreatePolygonMeshFromIQuery), unless the element is
// filtered out, tries every query the handler answers, in order: the mesh
// query (inside the crash guard), the solid-primitive query (faceted with
// SolidPrimitiveToPolyface) and the B-spline surface query
// (GetBsplineSurfaceGuarded; a surface all of whose boundary loops have an
// area of at most 1e-6 is skipped with a warning event; otherwise it is
// faceted through the element-graphics collector with tolerances from its
// pole range, and the first mesh record is kept). Each branch makes its
// mesh without registering it; the last mesh made is the one kept: it alone
// is registered, filed under its level and given the element's properties,
// and the others are deleted. In 2D it takes the display priority of the
// element with the builder's order number.
//
// RegisterPolygonMesh (curve mode and the first two query branches): the
// mesh of one polyface with the element's geometry id, description,
// displayed flag, style set (fill not skipped), level and transform (origin
// compensation outside shared cells; the full parent transform when one
// applies).
//
// GetBsplineSurfaceGuarded catches access faults only: on Windows a
// structured exception of code EXCEPTION_ACCESS_VIOLATION ("Exception
// Caught: 0x%08X\n" with the code, which it answers); elsewhere a memory
// fault, through the crash guard every guarded platform call uses (its two
// console lines; the access-violation code is answered). Other exceptions
// pass through. Without a fault the answer is 0.
//
// Facet tolerances: DGNGeometryUtil::SetFacetTolerances of the curves' or
// the primitive's range.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNMESHBUILDER_H
#define VESK_DGN_GEOMETRY_DGNMESHBUILDER_H

#include "geometry/CurveGroupMap.h"
#include "geometry/DGNObjectBuilder.h"
#include "geometry/ElementGraphicsProcessor.h"

#include "vesk/api/IdSet.h"

#include "DgnPlatform/Handler.h"
#include "Geom/CurveVector.h"
#include "Geom/MSBsplineSurface.h"
#include "Geom/Polyface.h"
#include "Geom/SolidPrimitive.h"

#include <cstdint>

namespace Vesk {

class DGNPolygonMesh;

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

  static void CurveVectorToPolyface(Bentley::CurveVectorPtr curveVector,
                                    Bentley::PolyfaceHeaderPtr &polyface);
  static void SolidPrimitiveToPolyface(Bentley::ISolidPrimitivePtr primitive,
                                       Bentley::PolyfaceHeaderPtr &polyface);
  /// The polygon-mesh filter for the element of \p info.
  static bool IsFilteredOut(GeometryInfo *info);
  /// The registered mesh of \p polyface, or null (see the file comment).
  static DGNPolygonMesh *
  RegisterPolygonMesh(Bentley::PolyfaceHeaderPtr polyface, GeometryInfo *info,
                      LevelMemberMap &levelMembers,
                      ContainmentMap &pendingSymbology,
                      PendingStyleMap &pendingStyleSets,
                      const Bentley::Transform *parentTransform);
  /// Handler-query mode: the kept mesh in \p out (untouched when none).
  static void CreatePolygonMeshFromIQuery(
      GeometryInfo *info, LevelMemberMap &levelMembers,
      ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
      DGNPolygonMesh *&out, const Bentley::Transform *parentTransform);
  /// The surface query under the guard; 0, or the code of the fault caught.
  static std::uint32_t GetBsplineSurfaceGuarded(
      const Bentley::DgnPlatform::IBsplineSurfaceQuery &query,
      GeometryInfo *info, Bentley::MSBsplineSurfacePtr &surface,
      Bentley::BentleyStatus &status);
  /// Registers a merged mesh and files it under \p level; false (the mesh
  /// deleted) when nothing can own it.
  static bool FinishMergedMesh(DGNPolygonMesh *mesh, GeometryInfo *info,
                               const CurveGroup &group, bool visible,
                               const IdSet &styleSet, bool stylePending,
                               PendingStyleMap &pendingStyleSets,
                               const Bentley::Transform *parentTransform,
                               std::uint32_t level,
                               LevelMemberMap &levelMembers);

  bool IsCurveMode() const { return curves.IsValid(); }
  bool IsMergeGroupMode() const { return !IsCurveMode() && key && group; }
  const Bentley::CurveVectorPtr &Curves() const { return curves; }

private:
  /// The mesh of one polyface, made but not registered (RegisterPolygonMesh
  /// without its registration, style store and level entry).
  static PendingPolygonMesh
  MakePolygonMesh(Bentley::PolyfaceHeaderPtr polyface, GeometryInfo *info,
                  ContainmentMap &pendingSymbology,
                  const Bentley::Transform *parentTransform);
  friend struct MeshQueryBranches;

  void BuildFromCurves(GeometryInfo *info, LevelMemberMap &levelMembers,
                       ContainmentMap &pendingSymbology,
                       PendingStyleMap &pendingStyleSets,
                       const Bentley::Transform *parentTransform,
                       ObjectList &out);
  void BuildFromGroup(GeometryInfo *info, LevelMemberMap &levelMembers,
                      ContainmentMap &pendingSymbology,
                      PendingStyleMap &pendingStyleSets,
                      const Bentley::Transform *parentTransform,
                      ObjectList &out);

  Bentley::CurveVectorPtr curves;
  const CurveGroupKey *key = nullptr;
  CurveGroup *group = nullptr;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNMESHBUILDER_H
