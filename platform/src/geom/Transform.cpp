/*
 * Builds, composes, inverts and applies affine maps of 3D points, held as three rows of four
 * doubles: a 3x3 matrix in columns 0 to 2 and the translation in column 3. The From factories that
 * take parts meet in FromRowValues, and the Init methods overwrite the object with such a result.
 * Points go through Applied or the AVX loop and pick up the translation; direction vectors go
 * through the matrix alone. Results are built in a temporary before being stored, so a single
 * object may serve as both input and output.
 */
#include "Geom/Transform.h"

#include <cmath>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "Geom/DEllipse3d.h"

namespace Bentley {

Transform Transform::FromIdentity() { return From(RotMatrix::FromIdentity()); }

// The arguments run row by row, so each translation component closes its row instead of following
// the nine matrix entries. For example (1,0,0,5, 0,1,0,6, 0,0,1,7) takes the origin to (5,6,7).
Transform Transform::FromRowValues(double x00, double x01, double x02,
                                   double tx, double x10, double x11,
                                   double x12, double ty, double x20,
                                   double x21, double x22, double tz) {
  return Transform{
      {{x00, x01, x02, tx}, {x10, x11, x12, ty}, {x20, x21, x22, tz}}};
}

Transform Transform::From(const RotMatrix& m, const DPoint3d& t) {
  const auto& f = m.form3d;
  return FromRowValues(f[0][0], f[0][1], f[0][2], t.x, f[1][0], f[1][1],
                       f[1][2], t.y, f[2][0], f[2][1], f[2][2], t.z);
}

Transform Transform::From(const RotMatrix& matrix) {
  return From(matrix, DPoint3d::FromZero());
}

Transform Transform::FromTranslation(const DPoint3d& translation) {
  return From(RotMatrix::FromIdentity(), translation);
}

Transform Transform::FromProduct(const Transform& a, const Transform& b) {
  Transform product;
  product.InitProduct(a, b);
  return product;
}

void Transform::InitFromRowValues(double x00, double x01, double x02, double tx,
                                  double x10, double x11, double x12, double ty,
                                  double x20, double x21, double x22,
                                  double tz) {
  *this =
      FromRowValues(x00, x01, x02, tx, x10, x11, x12, ty, x20, x21, x22, tz);
}

void Transform::InitFrom(const RotMatrix& matrix, const DPoint3d& translation) {
  *this = From(matrix, translation);
}

// The product applies b first and then a. With a moving x by 10 and b scaling by 2, x = 3 goes to
// 6 and then 16; the entries come out as scale 2 and translation 1*0 + 10 = 10.
void Transform::InitProduct(const Transform& a, const Transform& b) {
  // Collected in a local because a or b may be this object, whose entries are still being read
  // while the product is formed.
  Transform product;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      double value = a.form3d[i][0] * b.form3d[0][j] +
                     a.form3d[i][1] * b.form3d[1][j] +
                     a.form3d[i][2] * b.form3d[2][j];
      // The fourth row is implied to be 0 0 0 1, so a's own translation enters only in column 3.
      if (j == 3)
        value += a.form3d[i][3];
      product.form3d[i][j] = value;
    }
  }
  *this = product;
}

// Inverts p -> M p + t as p -> M' p - M' t, where M' is the inverse of M. Scale 2 with translation
// 10 gives scale 0.5 with translation -5, which takes 16 back to 3. On false this object keeps its
// old value, since it is assigned only after both checks; t may be this object.
bool Transform::InverseOf(const Transform& t) {
  RotMatrix inverse;
  if (!inverse.InverseOf(t.Matrix()))
    return false;
  if (!std::isfinite(t.form3d[0][3]) || !std::isfinite(t.form3d[1][3]) ||
      !std::isfinite(t.form3d[2][3]))
    return false;
  DVec3d translation{t.form3d[0][3], t.form3d[1][3], t.form3d[2][3]};
  // Turns t into M' t in place; the sign is flipped when the result is put together.
  inverse.Multiply(translation);
  *this =
      From(inverse, DPoint3d{-translation.x, -translation.y, -translation.z});
  return true;
}

void Transform::GetMatrix(RotMatrix& matrix) const { matrix = Matrix(); }

RotMatrix Transform::Matrix() const {
  const auto& f = form3d;
  return RotMatrix::FromRowValues(f[0][0], f[0][1], f[0][2], f[1][0], f[1][1],
                                  f[1][2], f[2][0], f[2][1], f[2][2]);
}

void Transform::GetTranslation(DPoint3d& translation) const {
  translation = Origin();
}

DPoint3d Transform::Origin() const {
  return DPoint3d{form3d[0][3], form3d[1][3], form3d[2][3]};
}

void Transform::SetTranslation(const DPoint3d& t) {
  form3d[0][3] = t.x;
  form3d[1][3] = t.y;
  form3d[2][3] = t.z;
}

// Gives the images of the origin and of the unit points on x, y and z, in that order: column j is
// what a unit step along axis j adds. A pure translation by (5,6,7) gives (5,6,7), (6,6,7),
// (5,7,7) and (5,6,8).
void Transform::Get4Points(DPoint3d points[4]) const {
  DPoint3d origin = Origin();
  points[0] = origin;
  for (int j = 0; j < 3; ++j)
    points[j + 1] = DPoint3d{origin.x + form3d[0][j], origin.y + form3d[1][j],
                             origin.z + form3d[2][j]};
}

namespace {

/// T * p, each row summed left to right: m0 x + m1 y + m2 z, then + t. Every
/// scalar way of applying a transform to points goes through here, and the
/// AVX loop below adds in the same order, so that they all give the same
/// bits.
inline DPoint3d Applied(const double (&f)[3][4], const DPoint3d& p) {
  return DPoint3d{f[0][0] * p.x + f[0][1] * p.y + f[0][2] * p.z + f[0][3],
                  f[1][0] * p.x + f[1][1] * p.y + f[1][2] * p.z + f[1][3],
                  f[2][0] * p.x + f[2][1] * p.y + f[2][2] * p.z + f[2][3]};
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VESK_TRANSFORM_WITH_AVX 1

/// Whether the processor runs AVX instructions (asked once).
bool HasAvx() {
  static const bool has = __builtin_cpu_supports("avx");
  return has;
}

/// All three rows in the lanes of one AVX vector, a point at a time (the
/// fourth lane is not stored). Each lane multiplies and adds in Applied's
/// order, and AVX has no fused multiply-add, so the bits agree.
__attribute__((target("avx"))) void MultiplyWithAvx(const double (&f)[3][4],
                                                    DPoint3d* out,
                                                    const DPoint3d* in,
                                                    size_t count) {
  // _mm256_set_pd takes the highest lane first, so the rows are listed backwards to put row 0 in
  // lane 0.
  const __m256d column0 = _mm256_set_pd(0, f[2][0], f[1][0], f[0][0]);
  const __m256d column1 = _mm256_set_pd(0, f[2][1], f[1][1], f[0][1]);
  const __m256d column2 = _mm256_set_pd(0, f[2][2], f[1][2], f[0][2]);
  const __m256d translation = _mm256_set_pd(0, f[2][3], f[1][3], f[0][3]);
  for (size_t i = 0; i < count; ++i) {
    // All three coordinates are loaded before anything is stored, so out may equal in.
    const __m256d x = _mm256_broadcast_sd(&in[i].x);
    const __m256d y = _mm256_broadcast_sd(&in[i].y);
    const __m256d z = _mm256_broadcast_sd(&in[i].z);
    const __m256d sum =
        _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(column0, x),
                                                  _mm256_mul_pd(column1, y)),
                                    _mm256_mul_pd(column2, z)),
                      translation);
    // Stores exactly three doubles, lanes 0 and 1 to x and y and lane 2 to z. A full four-lane
    // store would run into the next point, or past the end of the array on the last one.
    _mm_storeu_pd(&out[i].x, _mm256_castpd256_pd128(sum));
    _mm_store_sd(&out[i].z, _mm256_extractf128_pd(sum, 1));
  }
}
#endif

} // namespace

void Transform::Multiply(DPoint3d& point) const {
  point = Applied(form3d, point);
}

void Transform::Multiply(DPoint3d& out, const DPoint3d& in) const {
  out = Applied(form3d, in);
}

void Transform::Multiply(DPoint3d* points, size_t count) const {
  Multiply(points, points, count);
}

void Transform::Multiply(DPoint3d* out, const DPoint3d* in,
                         size_t count) const {
  const auto& f = form3d;
#if defined(VESK_TRANSFORM_WITH_AVX)
  // Asked at run time because only MultiplyWithAvx is compiled for AVX by its target attribute; on
  // a processor without it, those instructions would fault.
  if (HasAvx()) {
    MultiplyWithAvx(f, out, in, count);
    return;
  }
#endif
  // The entries are read once, not again for each point (a store through
  // `out` could otherwise alias them).
  double entries[3][4];
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      entries[row][column] = f[row][column];
  for (size_t i = 0; i < count; ++i)
    out[i] = Applied(entries, in[i]);
}

void Transform::MultiplyMatrixOnly(DVec3d& vector) const {
  Matrix().Multiply(vector);
}

// The centre moves as a point, while the two axis vectors take only the matrix, or the translation
// would stretch and turn them. Starting from a copy carries over the ellipse's other fields and
// lets out be in.
void Transform::Multiply(DEllipse3d& out, const DEllipse3d& in) const {
  DEllipse3d result = in;
  Multiply(result.center);
  MultiplyMatrixOnly(result.vector0);
  MultiplyMatrixOnly(result.vector90);
  out = result;
}

bool Transform::IsFinite() const {
  for (const auto& row : form3d)
    for (double value : row)
      if (!std::isfinite(value))
        return false;
  return true;
}

bool Transform::IsIdentity() const { return IsEqual(FromIdentity()); }

// Compares exactly, with no allowance for rounding: 0.0 equals -0.0, but a transform holding a NaN
// is not equal even to itself.
bool Transform::IsEqual(const Transform& other) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      if (form3d[i][j] != other.form3d[i][j])
        return false;
  return true;
}

// Column 3 is a distance and is held to pointTolerance, the other columns to matrixTolerance. A
// difference equal to its tolerance still passes.
bool Transform::IsEqual(const Transform& other, double matrixTolerance,
                        double pointTolerance) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(form3d[i][j] - other.form3d[i][j]) >
          (j == 3 ? pointTolerance : matrixTolerance))
        return false;
  return true;
}

} // namespace Bentley
