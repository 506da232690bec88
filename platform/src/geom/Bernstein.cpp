/*
 * Does arithmetic on polynomials given by their Bernstein coefficients and locates their sign
 * changes in (0, 1). Isolate counts the sign changes among the coefficients of a piece, drops the
 * piece if there are none, and halves it while the count leaves the roots undecided. A settled
 * interval goes to Bisect, which evaluates the whole polynomial, so rounding from the halvings
 * does not reach the root. Left halves are visited before right ones, which yields the roots in
 * increasing order.
 */
#include "geom/Bernstein.h"

#include <cmath>

namespace Bentley {
namespace bernstein {
namespace {

// Multiplying before dividing keeps each intermediate result a whole number: n = 4, k = 2 gives 3,
// then 3 * 4 / 2 = 6.
double Binomial(int n, int k) {
  double value = 1.0;
  for (int i = 1; i <= k; ++i)
    value = value * (n - k + i) / i;
  return value;
}

int Sign(double value) { return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0); }

int CountSignChanges(const std::vector<double>& c) {
  int changes = 0;
  int last = 0;
  for (double value : c) {
    int sign = Sign(value);
    // Zeros are passed over and last keeps the sign before them, so 1, 0, -2, 3 counts two
    // changes.
    if (sign == 0)
      continue;
    if (last != 0 && sign != last)
      ++changes;
    last = sign;
  }
  return changes;
}

// Splits the polynomial on [0, 1] at 1/2 into its two halves, each again in
// Bernstein form on [0, 1].
void Halve(const std::vector<double>& c, std::vector<double>& left,
           std::vector<double>& right) {
  size_t n = c.size();
  std::vector<double> work = c;
  left.assign(n, 0.0);
  right.assign(n, 0.0);
  for (size_t level = 0; level < n; ++level) {
    // Each level of averaging yields one coefficient for each half. For 0, 4, 0 the left half
    // becomes 0, 2, 2 and the right half 2, 2, 0; both contain the value at 1/2.
    left[level] = work[0];
    right[n - 1 - level] = work[n - 1 - level];
    for (size_t i = 0; i + 1 < n - level; ++i)
      work[i] = 0.5 * (work[i] + work[i + 1]);
  }
}

// The one sign change of c on [a, b] (c is the polynomial of the whole
// interval), by bisection to the precision of doubles.
double Bisect(const std::vector<double>& c, double a, double b) {
  int signA = Sign(Evaluate(c, a));
  for (int i = 0; i < 200 && b - a > 0.0; ++i) {
    double m = 0.5 * (a + b);
    // Once a and b are neighbouring doubles, the midpoint rounds to one of them and halving makes
    // no more progress.
    if (m <= a || m >= b)
      break;
    int signM = Sign(Evaluate(c, m));
    if (signM == 0)
      return m;
    if (signM == signA)
      a = m;
    else
      b = m;
  }
  return 0.5 * (a + b);
}

void Isolate(const std::vector<double>& whole, const std::vector<double>& piece,
             double a, double b, int depth, std::vector<double>& roots) {
  int changes = CountSignChanges(piece);
  if (changes == 0)
    return;
  // Bisect needs strictly opposite signs at the two ends. A root exactly on an end makes the
  // product zero, and the piece is halved further.
  if (changes == 1 && Sign(Evaluate(whole, a)) * Sign(Evaluate(whole, b)) < 0) {
    roots.push_back(Bisect(whole, a, b));
    return;
  }
  // Bounds the recursion for pieces that never settle. The width limit takes effect first, at
  // depth 50, where the interval is about 8.9e-16 wide.
  if (depth >= 60 || b - a < 1e-15) {
    roots.push_back(0.5 * (a + b));
    return;
  }
  std::vector<double> left, right;
  Halve(piece, left, right);
  double m = 0.5 * (a + b);
  Isolate(whole, left, a, m, depth + 1, roots);
  Isolate(whole, right, m, b, depth + 1, roots);
}

} // namespace

double Evaluate(const std::vector<double>& coefficients, double t) {
  if (coefficients.empty())
    return 0.0;
  std::vector<double> work = coefficients;
  // Repeatedly blends neighbours in place: 0, 4, 0 at t = 0.5 becomes 2, 2 and then 2.
  for (size_t level = 1; level < work.size(); ++level)
    for (size_t i = 0; i + level < work.size(); ++i)
      work[i] = (1.0 - t) * work[i] + t * work[i + 1];
  return work[0];
}

std::vector<double> Multiply(const std::vector<double>& a,
                             const std::vector<double>& b) {
  if (a.empty() || b.empty())
    return {};
  int p = static_cast<int>(a.size()) - 1;
  int q = static_cast<int>(b.size()) - 1;
  std::vector<double> product(static_cast<size_t>(p + q + 1), 0.0);
  // The binomial factors keep the product in Bernstein form. Multiplying 0, 1 by itself, which is
  // t times t, gives 0, 0, 1.
  for (int i = 0; i <= p; ++i)
    for (int j = 0; j <= q; ++j)
      product[static_cast<size_t>(i + j)] +=
          Binomial(p, i) * Binomial(q, j) / Binomial(p + q, i + j) *
          a[static_cast<size_t>(i)] * b[static_cast<size_t>(j)];
  return product;
}

std::vector<double> Derivative(const std::vector<double>& coefficients) {
  if (coefficients.size() < 2)
    return {0.0};
  double degree = static_cast<double>(coefficients.size() - 1);
  std::vector<double> derivative(coefficients.size() - 1);
  // For 0, 0, 1, which is t squared, the degree is 2 and the result is 0, 2, which is 2t.
  for (size_t i = 0; i + 1 < coefficients.size(); ++i)
    derivative[i] = degree * (coefficients[i + 1] - coefficients[i]);
  return derivative;
}

std::vector<double> Subtract(const std::vector<double>& a,
                             const std::vector<double>& b) {
  std::vector<double> difference(a.size());
  // Subtracting index by index is valid because both inputs are of one degree and so share a
  // basis.
  for (size_t i = 0; i < a.size(); ++i)
    difference[i] = a[i] - (i < b.size() ? b[i] : 0.0);
  return difference;
}

std::vector<double> SignChanges(const std::vector<double>& coefficients) {
  std::vector<double> roots;
  Isolate(coefficients, coefficients, 0.0, 1.0, 0, roots);
  std::vector<double> inside;
  // Roots at exactly 0 or 1 are dropped, so a caller that joins several spans must look at the
  // shared ends itself, as PlaneCrossings does.
  for (double t : roots)
    if (t > 0.0 && t < 1.0)
      inside.push_back(t);
  return inside;
}

} // namespace bernstein
} // namespace Bentley
