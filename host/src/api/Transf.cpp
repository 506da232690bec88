//===- Transf.cpp - Affine transform in parts -----------------------------===//

#include "vesk/api/Transf.h"

#include "vesk/api/MathUtil.h"

#include <cmath>
#include <stdexcept>

namespace Vesk {
namespace {
void CheckIndex(int row, int column) {
  if (row < 0 || row > 2 || column < 0 || column > 2)
    throw std::out_of_range("Transf: linear element index out of range");
}
} // namespace

Transf::Transf() : linear{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

Transf Transf::TranslateTransf(const Vector &offset) {
  Transf result;
  result.translation = offset;
  return result;
}

Transf Transf::ScaleTransf(double factor) {
  Transf result;
  for (int i = 0; i < 3; ++i)
    result.linear[i][i] = factor;
  return result;
}

double Transf::Linear(int row, int column) const {
  CheckIndex(row, column);
  return linear[row][column];
}

void Transf::SetLinear(int row, int column, double value) {
  CheckIndex(row, column);
  linear[row][column] = value;
}

double Transf::Scaling() const {
  const double(&m)[3][3] = linear;
  double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  return std::cbrt(std::fabs(determinant));
}

bool Transf::Rotate() const {
  double scale = Scaling();
  if (scale == 0.0)
    return false;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      double identity = row == column ? 1.0 : 0.0;
      if (!MathUtil::IsEqual(linear[row][column] / scale, identity,
                             MathUtil::kZEROTOLERANCE))
        return true;
    }
  return false;
}

bool operator==(const Transf &a, const Transf &b) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (a.Linear(row, column) != b.Linear(row, column))
        return false;
  return a.Translation() == b.Translation();
}

} // namespace Vesk
