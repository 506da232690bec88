//===- vesk/api/interfaces/ICurve.h - A curve made of curve data ----------===//
//
// Bases: IGeometry (primary; slots 0-18), ISubEntityStyles.
// Own slots: 19 CurveDataCount, 20 CurveDataAt, 21 IsGraphicPMI_ex.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_ICURVE_H
#define VESK_API_INTERFACES_ICURVE_H

#include "vesk/Export.h"
#include "vesk/api/interfaces/IGeometry.h"
#include "vesk/api/interfaces/ISubEntityStyles.h"

#include <cstddef>

namespace Vesk {

class ICurveData;

class VESK_API_EXPORT ICurve : public IGeometry, public ISubEntityStyles {
public:
  ICurve() = default;
  ~ICurve() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual std::size_t CurveDataCount() const;
  /// The curve data at \p index, owned by the curve; the host reaches the
  /// kind's interface by cross-cast. The default, having none, throws
  /// std::out_of_range.
  virtual ICurveData *CurveDataAt(std::size_t index) const;
  /// Whether the curve is product manufacturing information drawn as
  /// graphics; false by default.
  virtual bool IsGraphicPMI_ex() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_ICURVE_H
