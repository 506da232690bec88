//===- Matrix3d.cpp - Homogeneous 4x4 transform ---------------------------===//

#include "vesk/api/Matrix3d.h"

#include "vesk/api/MathUtil.h"

#include <cmath>
#include <stdexcept>

namespace Vesk {
namespace {

void CheckIndex(int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3)
    throw std::out_of_range("Matrix3d: element index out of range");
}

bool IsAffine(const double *values) {
  for (int i = 0; i < 16; ++i)
    if (!std::isfinite(values[i]))
      return false;
  return values[12] == 0.0 && values[13] == 0.0 && values[14] == 0.0 &&
         values[15] == 1.0;
}

} // namespace

Matrix3d::Matrix3d()
    : elements{{1.0, 0.0, 0.0, 0.0},
               {0.0, 1.0, 0.0, 0.0},
               {0.0, 0.0, 1.0, 0.0},
               {0.0, 0.0, 0.0, 1.0}} {}

Matrix3d::Matrix3d(const Transf &transf) : Matrix3d() { SetTransf(transf); }

bool Matrix3d::IsIdentity() const {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double identity = row == column ? 1.0 : 0.0;
      if (!MathUtil::IsEqual(elements[row][column], identity,
                             MathUtil::kZEROTOLERANCE))
        return false;
    }
  return true;
}

bool Matrix3d::SetHomogeneousTransf(const double *values) {
  if (!values || !IsAffine(values))
    return false;
  for (int i = 0; i < 16; ++i)
    elements[i / 4][i % 4] = values[i];
  return true;
}

bool Matrix3d::SetHomogeneousTransf(const double (&values)[4][4]) {
  return SetHomogeneousTransf(&values[0][0]);
}

void Matrix3d::SetTransf(const Transf &transf) {
  *this = Matrix3d();
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      elements[row][column] = transf.Linear(row, column);
  elements[0][3] = transf.Translation().X();
  elements[1][3] = transf.Translation().Y();
  elements[2][3] = transf.Translation().Z();
}

Transf Matrix3d::VeskTransf() const {
  Transf transf;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      transf.SetLinear(row, column, elements[row][column]);
  transf.SetTranslation(Vector(elements[0][3], elements[1][3], elements[2][3]));
  return transf;
}

double Matrix3d::Element(int row, int column) const {
  CheckIndex(row, column);
  return elements[row][column];
}

void Matrix3d::SetElement(int row, int column, double value) {
  CheckIndex(row, column);
  elements[row][column] = value;
}

Matrix3d &Matrix3d::Transform(const Matrix3d &next) {
  *this = next * *this;
  return *this;
}

Matrix3d Matrix3d::operator*(const Matrix3d &right) const {
  Matrix3d product;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k)
        sum += elements[row][k] * right.elements[k][column];
      product.elements[row][column] = sum;
    }
  return product;
}

::Vesk::Position Matrix3d::Apply(const ::Vesk::Position &point) const {
  const double in[4] = {point.X(), point.Y(), point.Z(), 1.0};
  double out[3];
  for (int row = 0; row < 3; ++row) {
    out[row] = 0.0;
    for (int k = 0; k < 4; ++k)
      out[row] += elements[row][k] * in[k];
  }
  return ::Vesk::Position(out[0], out[1], out[2]);
}

bool operator==(const Matrix3d &a, const Matrix3d &b) {
  for (int i = 0; i < 16; ++i)
    if (a.Data()[i] != b.Data()[i])
      return false;
  return true;
}

} // namespace Vesk
