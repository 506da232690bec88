/*
 * Builds, combines, inverts and applies 3 x 3 matrices stored by rows in form3d, acting on column
 * vectors. The factories funnel into FromRowValues, so the storage order is settled in one place.
 * Operations that write a whole matrix work in a local first, which lets the target also be an
 * operand. Inversion is the one operation that can fail, and it reports this through its result.
 */
#include "Geom/RotMatrix.h"

#include <cmath>

namespace Bentley {
namespace {

constexpr double kHalfPi = 1.57079632679489661923;
// Relative size of |det| below which a matrix counts as singular.
constexpr double kSingularRatio = 1e-14;

double RowLength(const RotMatrix& m, int row) {
  return std::sqrt(m.form3d[row][0] * m.form3d[row][0] +
                   m.form3d[row][1] * m.form3d[row][1] +
                   m.form3d[row][2] * m.form3d[row][2]);
}

bool AllFinite(const RotMatrix& m) {
  for (const auto& row : m.form3d)
    for (double v : row)
      if (!std::isfinite(v))
        return false;
  return true;
}

// Cosine and sine, exact for whole quarter turns.
void CosSin(double radians, double& c, double& s) {
  double quarters = radians / kHalfPi;
  double whole = std::round(quarters);
  // The angle is measured in quarter turns, so pi gives 2 and takes the table values -1 and 0,
  // where std::sin would leave a residue near 1e-16. NaN and infinity fail this comparison and go
  // on to the library functions.
  if (std::fabs(quarters - whole) < 1e-14) {
    static constexpr double kCos[4] = {1, 0, -1, 0};
    static constexpr double kSin[4] = {0, 1, 0, -1};
    // The remainder is taken before the cast, so a large count of turns cannot overflow int. It
    // keeps the sign of its operand: -pi/2 gives -1, raised to 3, hence cosine 0 and sine -1.
    int k = static_cast<int>(std::fmod(whole, 4.0));
    if (k < 0)
      k += 4;
    c = kCos[k];
    s = kSin[k];
    return;
  }
  c = std::cos(radians);
  s = std::sin(radians);
}

} // namespace

RotMatrix RotMatrix::FromIdentity() { return FromScaleFactors(1, 1, 1); }

RotMatrix RotMatrix::FromRowValues(double x00, double x01, double x02,
                                   double x10, double x11, double x12,
                                   double x20, double x21, double x22) {
  return RotMatrix{{{x00, x01, x02}, {x10, x11, x12}, {x20, x21, x22}}};
}

RotMatrix RotMatrix::FromRowVectors(const DVec3d& row0, const DVec3d& row1,
                                    const DVec3d& row2) {
  return FromRowValues(row0.x, row0.y, row0.z, row1.x, row1.y, row1.z, row2.x,
                       row2.y, row2.z);
}

// The arguments are interleaved because storage runs by rows: the first row takes the x of each
// column.
RotMatrix RotMatrix::FromColumnVectors(const DVec3d& c0, const DVec3d& c1,
                                       const DVec3d& c2) {
  return FromRowValues(c0.x, c1.x, c2.x, c0.y, c1.y, c2.y, c0.z, c1.z, c2.z);
}

RotMatrix RotMatrix::FromScaleFactors(double sx, double sy, double sz) {
  return FromRowValues(sx, 0, 0, 0, sy, 0, 0, 0, sz);
}

// Right-handed turn about x for 0, y for 1 and z for any other value. The sine signs look swapped
// for y because a positive turn there carries z towards x.
RotMatrix RotMatrix::FromAxisAndRotationAngle(int axis, double radians) {
  double c, s;
  CosSin(radians, c, s);
  switch (axis) {
  case 0:
    return FromRowValues(1, 0, 0, 0, c, -s, 0, s, c);
  case 1:
    return FromRowValues(c, 0, s, 0, 1, 0, -s, 0, c);
  default:
    return FromRowValues(c, -s, 0, s, c, 0, 0, 0, 1);
  }
}

DVec3d RotMatrix::GetRow(int row) const {
  return DVec3d{form3d[row][0], form3d[row][1], form3d[row][2]};
}

DVec3d RotMatrix::GetColumn(int column) const {
  return DVec3d{form3d[0][column], form3d[1][column], form3d[2][column]};
}

// The index is not checked, here or in the other row and column accessors: it must be 0, 1 or 2.
void RotMatrix::SetRow(int row, const DVec3d& values) {
  form3d[row][0] = values.x;
  form3d[row][1] = values.y;
  form3d[row][2] = values.z;
}

void RotMatrix::SetColumn(int column, const DVec3d& values) {
  form3d[0][column] = values.x;
  form3d[1][column] = values.y;
  form3d[2][column] = values.z;
}

// Applying the product equals applying b first and then a. The local keeps the operands intact
// when either of them is this matrix.
void RotMatrix::InitProduct(const RotMatrix& a, const RotMatrix& b) {
  RotMatrix product;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      product.form3d[i][j] = a.form3d[i][0] * b.form3d[0][j] +
                             a.form3d[i][1] * b.form3d[1][j] +
                             a.form3d[i][2] * b.form3d[2][j];
  *this = product;
}

void RotMatrix::TransposeOf(const RotMatrix& m) {
  RotMatrix t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      t.form3d[i][j] = m.form3d[j][i];
  *this = t;
}

// Expansion along the first row. The sign matters to callers as well as the size: a negative value
// means that the matrix mirrors.
double RotMatrix::Determinant() const {
  const auto& f = form3d;
  return f[0][0] * (f[1][1] * f[2][2] - f[1][2] * f[2][1]) -
         f[0][1] * (f[1][0] * f[2][2] - f[1][2] * f[2][0]) +
         f[0][2] * (f[1][0] * f[2][1] - f[1][1] * f[2][0]);
}

// On false this matrix keeps its former values. m may be this matrix, since nothing is written
// until the result is complete.
bool RotMatrix::InverseOf(const RotMatrix& m) {
  if (!AllFinite(m))
    return false;
  double det = m.Determinant();
  // The product of the row lengths is the largest |det| these rows could give, so the test does
  // not depend on scale: multiplying the matrix by 0.001 shrinks both sides by 1e-9. For scale
  // factors 2, 4, 5 both are 40.
  double bound = RowLength(m, 0) * RowLength(m, 1) * RowLength(m, 2);
  // Written as a negated "greater than" so that a NaN determinant, and a zero matrix with 0
  // against 0, are refused too.
  if (!(std::fabs(det) > kSingularRatio * bound))
    return false;
  const auto& f = m.form3d;
  // These are the cofactors already transposed, so dividing by the determinant gives the inverse
  // directly.
  RotMatrix adjugate = FromRowValues(f[1][1] * f[2][2] - f[1][2] * f[2][1],
                                     f[0][2] * f[2][1] - f[0][1] * f[2][2],
                                     f[0][1] * f[1][2] - f[0][2] * f[1][1],
                                     f[1][2] * f[2][0] - f[1][0] * f[2][2],
                                     f[0][0] * f[2][2] - f[0][2] * f[2][0],
                                     f[0][2] * f[1][0] - f[0][0] * f[1][2],
                                     f[1][0] * f[2][1] - f[1][1] * f[2][0],
                                     f[0][1] * f[2][0] - f[0][0] * f[2][1],
                                     f[0][0] * f[1][1] - f[0][1] * f[1][0]);
  for (auto& row : adjugate.form3d)
    for (double& v : row)
      v /= det;
  *this = adjugate;
  return true;
}

void RotMatrix::Multiply(DPoint3d& point) const {
  DVec3d v{point.x, point.y, point.z};
  Multiply(v);
  point = DPoint3d{v.x, v.y, v.z};
}

void RotMatrix::Multiply(DVec3d& v) const {
  const auto& f = form3d;
  v = DVec3d{f[0][0] * v.x + f[0][1] * v.y + f[0][2] * v.z,
             f[1][0] * v.x + f[1][1] * v.y + f[1][2] * v.z,
             f[2][0] * v.x + f[2][1] * v.y + f[2][2] * v.z};
}

// Applies the transpose without building it. For a pure rotation that is the inverse: a quarter
// turn about z takes (1, 0, 0) to (0, 1, 0), and this takes it back.
void RotMatrix::MultiplyTranspose(DVec3d& v) const {
  const auto& f = form3d;
  v = DVec3d{f[0][0] * v.x + f[1][0] * v.y + f[2][0] * v.z,
             f[0][1] * v.x + f[1][1] * v.y + f[2][1] * v.z,
             f[0][2] * v.x + f[1][2] * v.y + f[2][2] * v.z};
}

// Compares exactly, with no tolerance; a turn by a whole 2 pi still passes because CosSin yields
// exact values there.
bool RotMatrix::IsIdentity() const { return IsEqual(FromIdentity()); }

bool RotMatrix::IsEqual(const RotMatrix& other) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (form3d[i][j] != other.form3d[i][j])
        return false;
  return true;
}

// The tolerance is absolute and applies per entry, so its meaning depends on the scale of the
// matrices.
bool RotMatrix::IsEqual(const RotMatrix& other, double tolerance) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(form3d[i][j] - other.form3d[i][j]) > tolerance)
        return false;
  return true;
}

} // namespace Bentley
