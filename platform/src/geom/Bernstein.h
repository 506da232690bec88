// Polynomials in Bernstein form on [0, 1], and their roots.
//
// The B-spline range finds the extremes of each coordinate of a rational
// Bezier span as the roots of the numerator of its derivative. In Bernstein
// form a polynomial has no more roots in [0, 1] than its coefficients have
// sign changes, and halving it (de Casteljau) is numerically stable, so
// subdividing until each piece has at most one sign change isolates every
// simple root; each is then found by bisection.
#pragma once

#include <vector>

namespace Bentley {
namespace bernstein {

/// The value of the polynomial with these Bernstein coefficients at t.
double Evaluate(const std::vector<double>& coefficients, double t);

/// The product of two polynomials, in Bernstein form of the summed degree.
std::vector<double> Multiply(const std::vector<double>& a,
                             const std::vector<double>& b);

/// The derivative (degree one lower; a constant gives the zero constant).
std::vector<double> Derivative(const std::vector<double>& coefficients);

/// a - b, both of the same degree.
std::vector<double> Subtract(const std::vector<double>& a,
                             const std::vector<double>& b);

/// The parameters in (0, 1) where the polynomial changes sign, in increasing
/// order. A polynomial that is zero everywhere has none.
std::vector<double> SignChanges(const std::vector<double>& coefficients);

} // namespace bernstein
} // namespace Bentley
