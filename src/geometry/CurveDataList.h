//===- CurveDataList.h - The owned curve data of one curve ----------------===//
//
// Most curves hold one piece of curve data (one line, polyline, ellipse or
// B-spline); a merged or unrolled curve holds several. The list keeps a lone
// piece inline and makes an array only for a second one, so that the common
// curve costs no allocation for its list.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_CURVEDATALIST_H
#define VESK_DGN_GEOMETRY_CURVEDATALIST_H

#include "vesk/api/interfaces/CurveData.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Vesk {

class CurveDataList {
public:
  std::size_t Size() const { return many ? many->size() : one ? 1 : 0; }
  /// The piece at \p index, below Size().
  ICurveData *At(std::size_t index) const {
    return many ? (*many)[index].get() : one.get();
  }

  void Append(std::unique_ptr<ICurveData> data) {
    if (!one && !many) {
      one = std::move(data);
      return;
    }
    if (!many) {
      many = std::make_unique<std::vector<std::unique_ptr<ICurveData>>>();
      many->push_back(std::move(one));
    }
    many->push_back(std::move(data));
  }

private:
  /// The lone piece, while there is only one.
  std::unique_ptr<ICurveData> one;
  /// Every piece, once there are two or more.
  std::unique_ptr<std::vector<std::unique_ptr<ICurveData>>> many;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_CURVEDATALIST_H
