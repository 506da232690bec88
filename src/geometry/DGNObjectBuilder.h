//===- DGNObjectBuilder.h - Builders and the build entry ------------------===//
//
// Every graphic element a walk admits reaches element conversion through one
// entry, DGNObjectBuilder::BuildElement: it asks the factory Create for the
// builder that suits the element, runs its Build once and deletes it. Each
// builder class has one job (DGNAnnotationBuilder, DGNBrepBuilder,
// DGNGeometricSetBuilder, DGNCurveBuilder, DGNMeshBuilder); whatever it
// makes is registered by the function that creates it and appended to the
// caller's list in the order made.
//
// The factory, first rule that applies:
//   1. no record, no handler, or a broken stored range   none
//   2. an annotation element            annotation builder, new order number
//   3. (the treated-as-2D flag of the current producer context is read)
//   4. the handler answers IBRepQuery    brep builder
//   5. ... IMeshQuery, ISolidPrimitiveQuery or IBsplineSurfaceQuery
//                                        mesh builder (handler-query mode),
//                                        new order number
//   6. type 106: skipped as invisible -> none; else geometric-set builder,
//      new order number
//   7. (whether curve merging is on is read)
//   8. type 36 (multi-line): merging on -> the element joins a merge group
//      (2D: with a new order number; 3D: with its curves, possibly none) and
//      none is made; merging off -> a curve builder without curves
//   9. any other type: its curves (guarded extraction); none -> none; merging
//      on -> it joins a group as in 8; off -> a mesh builder in curve mode
//      for a mesh candidate, else a curve builder with the curves.
//
// Order numbers come from BuilderOrderCounter, one process-wide counter that
// starts at 0 when the library loads and is never reset; taking a number
// increments it and uses the new value. Every other builder has order 0. The
// order becomes the draw order (low 32 bits) of a display priority.
//
// Decisions:
// - Without a walk context there are no maps to build into: BuildElement
//   then makes nothing, and the factory treats merging as off.
// - A builder is held by std::unique_ptr; builders are never shared.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNOBJECTBUILDER_H
#define VESK_DGN_GEOMETRY_DGNOBJECTBUILDER_H

#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "Geom/Transform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk {

class IGeometry;
class IObject;

using ObjectList = std::vector<IObject *>;
using GeometryList = std::vector<IGeometry *>;

class DGNObjectBuilder {
public:
  virtual ~DGNObjectBuilder();

  DGNObjectBuilder(const DGNObjectBuilder &) = delete;
  DGNObjectBuilder &operator=(const DGNObjectBuilder &) = delete;

  /// Makes the builder's objects from the element of \p info into \p out.
  virtual void Build(GeometryInfo *info, LevelMemberMap &levelMembers,
                     ContainmentMap &pendingSymbology,
                     PendingStyleMap &pendingStyleSets,
                     const Bentley::Transform *parentTransform,
                     ObjectList &out) = 0;

  /// The builder for the element of \p info, or null (see the file comment).
  static std::unique_ptr<DGNObjectBuilder>
  Create(WalkContext *context, GeometryInfo *info,
         const Bentley::Transform *parentTransform);
  /// Builds the element of \p info into \p out; always true.
  static bool BuildElement(WalkContext *context, GeometryInfo *info,
                           ObjectList &out,
                           const Bentley::Transform *parentTransform);

  /// Whether \p context holds merge groups.
  static bool HasPendingMergeGroups(const WalkContext *context);
  /// Turns every merge group of \p context into objects appended to \p out
  /// and empties the groups.
  static void FlushMergeGroups(WalkContext *context, GeometryInfo *info,
                               const Bentley::Transform *parentTransform,
                               GeometryList &out);

  /// Takes the next builder order number.
  static std::uint32_t TakeOrderNumber();
  /// The last number taken (0 before the first).
  static std::uint32_t LastOrderNumber();

  std::uint32_t Order() const { return order; }

protected:
  explicit DGNObjectBuilder(std::uint32_t orderNumber) : order(orderNumber) {}

  std::uint32_t order;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNOBJECTBUILDER_H
