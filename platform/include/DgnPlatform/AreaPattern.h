// Area patterns: the parameters of an element's hatch or pattern fill, as
// `IAreaFillPropertiesQuery::GetPattern` answers them.
//
// Elements store only whether they are patterned; their
// parameters are the defaults below: one hatch of parallel lines at angle 0,
// spacing 0 meaning "the element's own default spacing".
#pragma once

#include "Bentley/RefCounted.h"
#include "Bentley/bvector.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/DPoint2d.h"
#include "Geom/RotMatrix.h"

namespace Bentley {
namespace DgnPlatform {

class PatternParams;
using PatternParamsPtr = RefCountedPtr<PatternParams>;

/// The parameters of an area pattern.
class DGNPLATFORM_EXPORT PatternParams : public RefCounted<IRefCounted> {
public:
  static PatternParamsPtr Create() { return new PatternParams(); }

  RotMatrix rotation = RotMatrix::FromIdentity();
  double primaryAngle = 0.0;   ///< radians
  double primarySpacing = 0.0; ///< storage units; 0: the element's default
  double scale = 1.0;
  UInt32 color = 0; ///< an element colour value

private:
  PatternParams() = default;
};

/// One line family of a hatch definition.
struct DwgHatchDefLine {
  double angle = 0.0;
  DPoint2d through{0, 0};
  DPoint2d offset{0, 0};
  bvector<double> dashes;
};

} // namespace DgnPlatform
} // namespace Bentley
