//===- DGNCurveBuilder.h - Curves, points and point clouds ----------------===//
//
// The curve builder makes at most one object from a curve element:
//
//   a multi-line (type 36)          a curve of its dropped pieces
//   a single line, ends equal       a point at its start (exact comparison)
//   a single point string           a point cloud of its points
//   any other curves                a curve
//
// (no curves and no multi-line: nothing). Each maker
// (DGNGeometryUtilCreators.h) registers what it makes and may make nothing.
// A builder given a display priority (not NoDisplayPriority) hands it to the
// curve, point or point cloud it made, which keeps it only in a model
// treated as 2D.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNCURVEBUILDER_H
#define VESK_DGN_GEOMETRY_DGNCURVEBUILDER_H

#include "geometry/DGNObjectBuilder.h"

#include "Geom/CurveVector.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace Vesk {

class DGNCurveBuilder : public DGNObjectBuilder {
public:
  /// "No display priority".
  static constexpr std::int64_t NoDisplayPriority =
      std::numeric_limits<std::int64_t>::max();

  DGNCurveBuilder(std::uint32_t orderNumber,
                  Bentley::CurveVectorPtr curveVector, bool skipFillColor,
                  std::int64_t priority = NoDisplayPriority)
      : DGNObjectBuilder(orderNumber), curves(std::move(curveVector)),
        skipFill(skipFillColor), displayPriority(priority) {}

  /// A curve builder with order 0 and no display priority.
  static std::unique_ptr<DGNCurveBuilder> Create(Bentley::CurveVectorPtr curves,
                                                 bool skipFill);

  void Build(GeometryInfo *info, LevelMemberMap &levelMembers,
             ContainmentMap &pendingSymbology,
             PendingStyleMap &pendingStyleSets,
             const Bentley::Transform *parentTransform,
             ObjectList &out) override;

  const Bentley::CurveVectorPtr &Curves() const { return curves; }
  bool SkipFill() const { return skipFill; }
  std::int64_t DisplayPriority() const { return displayPriority; }

private:
  IObject *Make(GeometryInfo *info, LevelMemberMap &levelMembers,
                ContainmentMap &pendingSymbology,
                PendingStyleMap &pendingStyleSets,
                const Bentley::Transform *parentTransform);

  Bentley::CurveVectorPtr curves;
  bool skipFill;
  std::int64_t displayPriority;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNCURVEBUILDER_H
