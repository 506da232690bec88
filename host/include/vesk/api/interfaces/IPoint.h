//===- vesk/api/interfaces/IPoint.h - A single point ----------------------===//
//
// Base: IGeometry (slots 0-18). Own slots: 19 X, 20 Y, 21 Z (0.0 by
// default).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IPOINT_H
#define VESK_API_INTERFACES_IPOINT_H

#include "vesk/Export.h"
#include "vesk/api/interfaces/IGeometry.h"

namespace Vesk {

class VESK_API_EXPORT IPoint : public IGeometry {
public:
  IPoint() = default;
  ~IPoint() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  virtual double X() const;
  virtual double Y() const;
  virtual double Z() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IPOINT_H
