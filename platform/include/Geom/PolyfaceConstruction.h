// IPolyfaceConstruction: builds one polyface from regions, solid primitives
// and B-spline surfaces, as the facet options ask.
//
// Every piece added goes into the one client mesh (GetClientMeshPtr); within
// a piece, points (and normals) are shared where they are exactly equal. Faces are
// triangles (whatever IFacetOptions::GetMaxPerFace says, triangles satisfy
// it). With normals required, every corner has a normal index: a plane face
// the normal of its plane, curved surfaces the surface normal at the corner
// (cone sides, spheres, B-spline surfaces; extrusion and sweep sides take
// the normal of each facet). With edge hiding, edges that are not edges of
// the piece's boundary are hidden.
//
// Stroking (the curves of regions, profiles, circles):
// - lines and line strings are kept exactly;
// - an arc of sweep s on an ellipse whose larger radius is r takes
//   n = max(ceil(|s| / angle tolerance), ceil(|s| / (2 acos(1 - c / r))))
//   equal steps, c the chord tolerance (a term is left out when its
//   tolerance is 0, or c >= r; n >= 1, and >= 4 for a whole turn, at most
//   10000); without both tolerances the angle tolerance is pi / 8;
// - a B-spline curve takes, in every knot span, as many equal steps as its
//   control polygon's turning (angle tolerance) and its poles' distance from
//   their chord (sqrt(distance / c)) ask, at least order - 1, at most 256.
// Circles of solid primitives and sweep angles use the arc rule; a B-spline
// surface's grid takes each direction's steps by the B-spline rule applied
// to the rows and columns of its control net.
//
// AddRegion facets a closed loop (outer or inner), a parity region (its
// loops, first outer; holes stay holes) or a union region (each region),
// in the plane of its largest loop (Newell's method); the facets face the
// way the outer loop runs (counter-clockwise about the normal). The
// triangles are those of the loops' stroked points (PlanarTriangulation in
// the layer's sources): for a region of straight edges their areas add up
// to the region's area exactly but for rounding. False, with nothing added,
// for open curves, loops without area and curves with non-finite
// coordinates.
#pragma once

#include "Bentley/RefCounted.h"
#include "Geom/CurveVector.h"
#include "Geom/FacetOptions.h"
#include "Geom/MSBsplineSurface.h"
#include "Geom/Polyface.h"
#include "Geom/SolidPrimitive.h"

namespace Bentley {

class IPolyfaceConstruction;
using IPolyfaceConstructionPtr = RefCountedPtr<IPolyfaceConstruction>;

class DGNPLATFORM_EXPORT IPolyfaceConstruction
    : public RefCounted<IRefCounted> {
public:
  /// A construction with its own copy of the options.
  static IPolyfaceConstructionPtr Create(const IFacetOptions& options);

  const IFacetOptions& GetFacetOptions() const { return *m_options; }
  /// Facets a closed region (see the header).
  bool AddRegion(const CurveVector& region);
  /// Facets a solid primitive (see SolidPrimitive.h).
  bool AddSolidPrimitive(const ISolidPrimitive& primitive);
  /// Facets a B-spline surface within its boundary loops (see
  /// MSBsplineSurface.h); false when nothing of it remains.
  bool AddBsplineSurface(const MSBsplineSurface& surface);
  /// The mesh built so far.
  PolyfaceHeaderPtr GetClientMeshPtr() const { return m_mesh; }

  /// The stroke points of a primitive (and of a child curve vector's
  /// primitives), start to end, by the options (see the header).
  static void StrokePrimitive(const ICurvePrimitive& primitive,
                              const IFacetOptions& options,
                              bvector<DPoint3d>& points);
  /// The number of equal steps for an arc of `sweep` radians on an ellipse
  /// of larger radius `radius` (see the header).
  static size_t ArcStepCount(double radius, double sweep,
                             const IFacetOptions& options);

private:
  explicit IPolyfaceConstruction(const IFacetOptions& options);

  IFacetOptionsPtr m_options;
  PolyfaceHeaderPtr m_mesh;
};

} // namespace Bentley
