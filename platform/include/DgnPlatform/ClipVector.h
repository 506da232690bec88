// ClipVector and ClipPrimitive: the clip of a reference attachment.
//
// A ClipPrimitive is a prism: a polygon in the xy plane of its own frame,
// swept along that frame's z axis and bounded there by optional depths, held
// as a ClipPlaneSet (Geom/ClipPlaneSet.h) in the coordinates the clip is used
// in. A mask primitive (`outside`) keeps what lies outside its prism; any
// other keeps what lies inside. A ClipVector keeps the points that every one
// of its primitives keeps (an empty vector keeps everything).
//
// Decisions:
// - AppendShape's `transform` maps the clip's own frame (in which the
//   polygon and the depths are given) to the coordinates the clip is used
//   in; null is the identity. `invisible` is kept and has no effect.
// - The planes are made when the primitive is made; ParseClipPlanes has
//   nothing left to do.
// - Ranges: a primitive's range is its prism's; a prism unbounded in depth
//   answers the range of its polygon at depth 0 (and at the one depth it
//   has) when its depth axis is the z axis, so that ranges compared in x and
//   y only stay right, and a null range when its depth axis is tilted. A
//   mask answers no range unless asked for it (`returnMaskRange`). The
//   vector's range is the overlap of its primitives' ranges; null when no
//   primitive has one, or when the ranges do not overlap.
// - ClassifyPointContainment answers StronglyInside (1) when the vector keeps
//   every point, StronglyOutside (3) when it keeps none, Ambiguous (2)
//   otherwise; points on a boundary are kept unless `onIsOutside`.
// - CreateFromElement takes an element whose curves are one closed loop of
//   lines and line strings (a shape, a closed complex shape of linear
//   components) and makes the prism of its corners' x and y, unbounded in
//   depth; any other element gives null. The viewport, pass, view settings
//   and the last flag are accepted and have no effect.
#pragma once

#include "Bentley/RefCounted.h"
#include "Bentley/bvector.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/ClipPlaneSet.h"
#include "Geom/DPoint2d.h"
#include "Geom/DRange3d.h"
#include "Geom/Transform.h"

namespace Bentley {
namespace DgnPlatform {

class ClipPrimitive;
class ClipVector;
class DynamicViewSettings;
class Viewport;
using ClipPrimitivePtr = RefCountedPtr<ClipPrimitive>;
using ClipVectorPtr = RefCountedPtr<ClipVector>;

/// Which pass of a clip volume a clip is made for (accepted and unused).
enum class ClipVolumePass : int {
  None = 0,
  InsideForward = 1,
  InsideBackward = 2,
  Outside = 3,
  Maximum = 4,
};

class DGNPLATFORM_EXPORT ClipPrimitive : public RefCounted<IRefCounted> {
public:
  /// The prism of `points` (see ClipPlaneSet::FromPrism) in the frame that
  /// `transform` maps to the clip's coordinates (null: identity); null when
  /// the transform is not invertible or a value is not finite.
  static ClipPrimitivePtr CreateFromShape(const DPoint2d* points, size_t count,
                                          bool outside, const double* zLow,
                                          const double* zHigh,
                                          const Transform* transform,
                                          bool invisible);

  bool IsMask() const { return m_outside; }
  bool IsInvisible() const { return m_invisible; }
  /// The planes, in the clip's coordinates.
  const ClipPlaneSet* GetClipPlanes() const { return &m_planes; }
  /// The range (see the header comment), after `transform` when given.
  /// False when there is none.
  bool GetRange(DRange3d& range, const Transform* transform,
                bool returnMaskRange) const;
  /// Whether the primitive keeps the point.
  bool PointInside(const DPoint3d& point, bool onIsOutside) const;

private:
  ClipPrimitive() = default;

  ClipPlaneSet m_planes;
  bvector<DPoint3d>
      m_corners; // the polygon's corners at the depths, in the clip's coordinates
  bool m_outside = false;
  bool m_invisible = false;
  bool m_boundedBelow = false;
  bool m_boundedAbove = false;
  bool m_depthAlongZ = true;
};

class DGNPLATFORM_EXPORT ClipVector : public RefCounted<IRefCounted>,
                                      public bvector<ClipPrimitivePtr> {
public:
  static ClipVectorPtr Create();
  /// The clip of a clip element (see the header comment), or null.
  static ClipVectorPtr CreateFromElement(const ElementHandle& element,
                                         DgnModelRef* modelRef,
                                         Viewport* viewport,
                                         ClipVolumePass pass,
                                         const DynamicViewSettings* settings,
                                         bool displayCutGeometry);
  /// Appends the prism of a polygon to `clip` (made when null). SUCCESS, or
  /// ERROR (clip unchanged) for a primitive that cannot be made.
  static BentleyStatus AppendShape(ClipVectorPtr& clip, const DPoint2d* points,
                                   size_t count, bool outside,
                                   const double* zLow, const double* zHigh,
                                   const Transform* transform, bool invisible);

  /// Nothing to do: the planes are made with the primitives.
  void ParseClipPlanes() {}
  /// The range of what the clip keeps (see the header comment), after
  /// `transform` when given. False, with a null range, when there is none.
  bool GetRange(DRange3d& range, const Transform* transform) const;
  /// Whether every primitive keeps the point.
  bool PointInside(const DPoint3d& point, bool onIsOutside) const;
  ClipPlaneContainment ClassifyPointContainment(const DPoint3d* points,
                                                size_t count,
                                                bool onIsOutside) const;
  /// Appends to `pieces` the parts of `curves` that the vector keeps (inside
  /// every boundary, outside every mask), exactly as
  /// ClipPlaneSet::ClipCurveVector cuts them. `whollyInside` (when given)
  /// tells whether all of the curves is kept; the one piece is then the
  /// curves themselves. False, with nothing appended, for curves that cannot
  /// be clipped.
  bool ClipCurveVector(const CurveVector& curves,
                       bvector<CurveVectorPtr>& pieces,
                       bool* whollyInside = nullptr) const;

private:
  ClipVector() = default;
};

} // namespace DgnPlatform
} // namespace Bentley
