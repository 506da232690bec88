//===- CurveDataAnswers.h - The curve data's coordinate answers -----------===//
#ifndef VESK_DGN_GEOMETRY_CURVEDATAANSWERS_H
#define VESK_DGN_GEOMETRY_CURVEDATAANSWERS_H

#include "vesk/api/Enums.h"

namespace Vesk {

/// Writes the coordinates of \p value (a Position or a Vector) to the out
/// parameters of a curve-data getter and answers success.
template <class Coordinates>
DataReturnCodeEnum AnswerCoordinates(const Coordinates &value, double &x,
                                     double &y, double &z) {
  x = value.X();
  y = value.Y();
  z = value.Z();
  return DataReturnCodeEnum::Success;
}

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_CURVEDATAANSWERS_H
