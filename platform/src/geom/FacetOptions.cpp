/*
 * Creates and copies sets of faceting options and assigns their default values, with angles in
 * radians.
 */
#include "Geom/FacetOptions.h"

namespace Bentley {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

IFacetOptionsPtr IFacetOptions::Create() { return new IFacetOptions(); }

IFacetOptionsPtr IFacetOptions::CreateForCurves() {
  IFacetOptionsPtr options = Create();
  // This is 15 degrees, finer than the 22.5 degrees that SetDefaults assigns.
  options->SetAngleTolerance(kPi / 12);
  return options;
}

IFacetOptionsPtr IFacetOptions::Clone() const {
  IFacetOptionsPtr copy = Create();
  *copy = *this;
  return copy;
}

void IFacetOptions::SetDefaults() {
  m_chordTolerance = 0.0;
  m_angleTolerance = kPi / 8;
  m_maxEdgeLength = 0.0;
  m_normalsRequired = false;
  m_paramsRequired = false;
  m_edgeHiding = false;
  m_convexFacetsRequired = false;
  m_maxPerFace = 3;
}

} // namespace Bentley
