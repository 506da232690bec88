//===- vesk/api/interfaces/IPointCloud.h - A list of points ---------------===//
//
// Base: IGeometry (slots 0-18). Own slots: 19 PointCount, 20 PointAt.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IPOINTCLOUD_H
#define VESK_API_INTERFACES_IPOINTCLOUD_H

#include "vesk/Export.h"
#include "vesk/api/interfaces/IGeometry.h"

#include <cstdint>

namespace Vesk {

class VESK_API_EXPORT IPointCloud : public IGeometry {
public:
  IPointCloud() = default;
  ~IPointCloud() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual std::uint64_t PointCount() const;
  /// Writes the point at \p index; an index past the end (every index, by
  /// default) leaves the outputs untouched.
  virtual void PointAt(std::uint64_t index, double &x, double &y,
                       double &z) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IPOINTCLOUD_H
