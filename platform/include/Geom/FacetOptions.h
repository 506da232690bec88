// IFacetOptions: the tolerances and switches that control how curves,
// regions and surfaces are turned into facets (polygon meshes) and strokes.
//
// A plain reference-counted record; faceting code reads it. Defaults
// (`SetDefaults`, and a new object): chord tolerance 0 (no chord limit),
// angle tolerance pi / 8, maximum edge length 0 (no limit), normals and
// parameters not required, edge hiding off, convex facets only off, at most
// 3 edges per facet (triangles). `CreateForCurves` differs only in its
// angle tolerance, pi / 12, as curve strokers use.
#pragma once

#include "Bentley/RefCounted.h"

namespace Bentley {

class IFacetOptions;
using IFacetOptionsPtr = RefCountedPtr<IFacetOptions>;

class DGNPLATFORM_EXPORT IFacetOptions : public RefCounted<IRefCounted> {
public:
  static IFacetOptionsPtr Create();
  static IFacetOptionsPtr CreateForCurves();
  IFacetOptionsPtr Clone() const;

  void SetDefaults();
  void SetChordTolerance(double tolerance) { m_chordTolerance = tolerance; }
  double GetChordTolerance() const { return m_chordTolerance; }
  /// Radians.
  void SetAngleTolerance(double radians) { m_angleTolerance = radians; }
  double GetAngleTolerance() const { return m_angleTolerance; }
  void SetMaxEdgeLength(double length) { m_maxEdgeLength = length; }
  double GetMaxEdgeLength() const { return m_maxEdgeLength; }
  void SetNormalsRequired(bool on) { m_normalsRequired = on; }
  bool GetNormalsRequired() const { return m_normalsRequired; }
  void SetParamsRequired(bool on) { m_paramsRequired = on; }
  bool GetParamsRequired() const { return m_paramsRequired; }
  void SetEdgeHiding(bool on) { m_edgeHiding = on; }
  bool GetEdgeHiding() const { return m_edgeHiding; }
  void SetConvexFacetsRequired(bool on) { m_convexFacetsRequired = on; }
  bool GetConvexFacetsRequired() const { return m_convexFacetsRequired; }
  void SetMaxPerFace(int count) { m_maxPerFace = count; }
  int GetMaxPerFace() const { return m_maxPerFace; }

private:
  IFacetOptions() { SetDefaults(); }

  double m_chordTolerance = 0.0;
  double m_angleTolerance = 0.0;
  double m_maxEdgeLength = 0.0;
  bool m_normalsRequired = false;
  bool m_paramsRequired = false;
  bool m_edgeHiding = false;
  bool m_convexFacetsRequired = false;
  int m_maxPerFace = 3;
};

} // namespace Bentley
