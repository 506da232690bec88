/*
 * Brings open and closed B-spline curves into one form with homogeneous poles, then cuts them into
 * Bezier spans, finds plane crossings and copies segments. Blossom is the common tool: the
 * parameters passed to it decide whether it yields a Bezier pole of a span or a pole over a new
 * knot vector. The span given to it must be one that FindSpan returns or a non-empty one from the
 * form's own range.
 */
#include "geom/BsplineOpenForm.h"

#include <algorithm>

#include "geom/Bernstein.h"

namespace Bentley {
namespace bspline {

OpenForm ToOpenForm(const MSBsplineCurve& curve) {
  OpenForm form;
  form.order = curve.params.order;
  // Only the pointer is taken, so the curve's knots must outlive the form.
  form.knots = curve.knots;
  int n = curve.params.numPoles;
  auto pole = [&](int i) {
    const DPoint3d& p = curve.poles[i];
    return Homogeneous{p.x, p.y, p.z, curve.GetWeight(i)};
  };
  if (!curve.IsClosed()) {
    for (int i = 0; i < n; ++i)
      form.poles.push_back(pole(i));
    return form;
  }
  // A closed curve repeats its poles cyclically from a shifted start. Order 4 with 5 poles gives 8
  // poles with the indexes 3, 4, 0, 1, 2, 3, 4, 0. Adding n before the second remainder is needed
  // because -2 % 5 is -2 in C++.
  int shift = curve.params.order / 2;
  for (int i = 0; i < n + curve.params.order - 1; ++i)
    form.poles.push_back(pole(((i - shift) % n + n) % n));
  return form;
}

// Reads as many values from t as the degree and uses the poles from span - p to span. With all
// values equal to u, the result is the curve's point at u.
Homogeneous Blossom(const OpenForm& form, int span, const double* t) {
  int p = form.Degree();
  std::vector<Homogeneous> d(form.poles.begin() + (span - p),
                             form.poles.begin() + (span + 1));
  const double* U = form.knots;
  for (int r = 1; r <= p; ++r) {
    // Counting j down keeps d[j - 1] at its value from the previous round until it has been read.
    for (int j = p; j >= r; --j) {
      int i = span - p + j;
      double denominator = U[i + p - r + 1] - U[i];
      double alpha = denominator != 0.0 ? (t[r - 1] - U[i]) / denominator : 0.0;
      d[static_cast<size_t>(j)] =
          d[static_cast<size_t>(j - 1)].Blend(d[static_cast<size_t>(j)], alpha);
    }
  }
  return d[static_cast<size_t>(p)];
}

// Picks the last non-empty span that starts at or before u, so a parameter on an inner knot
// belongs to the span beginning there. Values before the start give the first span, and values at
// or past the end give the last non-empty one.
int FindSpan(const OpenForm& form, double u) {
  int span = form.FirstSpan();
  for (int s = form.FirstSpan(); s <= form.LastSpan(); ++s)
    if (form.knots[s] < form.knots[s + 1] && form.knots[s] <= u)
      span = s;
  return span;
}

std::vector<Homogeneous> BezierOfSpan(const OpenForm& form, int span) {
  int p = form.Degree();
  std::vector<Homogeneous> bezier;
  std::vector<double> t(static_cast<size_t>(std::max(p, 1)));
  // Pole m takes p - m copies of the span's start and m of its end; for a cubic, m = 1 means
  // start, start, end.
  for (int m = 0; m <= p; ++m) {
    for (int r = 0; r < p; ++r)
      t[static_cast<size_t>(r)] =
          r < p - m ? form.knots[span] : form.knots[span + 1];
    bezier.push_back(Blossom(form, span, t.data()));
  }
  return bezier;
}

std::vector<double> PlaneCrossings(const OpenForm& form, const DVec3d& normal,
                                   double distance) {
  std::vector<double> crossings;
  const double* U = form.knots;
  for (int span = form.FirstSpan(); span <= form.LastSpan(); ++span) {
    if (!(U[span] < U[span + 1]))
      continue;
    std::vector<double> numerator;
    // Scaling the distance by the weight keeps the plane equation polynomial for rational curves,
    // with no division by w.
    for (const Homogeneous& h : BezierOfSpan(form, span))
      numerator.push_back(normal.x * h.x + normal.y * h.y + normal.z * h.z -
                          distance * h.w);
    for (double tau : bernstein::SignChanges(numerator))
      crossings.push_back(U[span] + tau * (U[span + 1] - U[span]));
    // SignChanges leaves out span ends, so a zero on an inner knot is picked up here; the last
    // Bezier coefficient is the value at the span's end. The curve's own two ends are not
    // reported.
    if (numerator.back() == 0.0 && U[span + 1] < form.End())
      crossings.push_back(U[span + 1]);
  }
  // Sorting must come first, because unique removes only neighbouring duplicates.
  std::sort(crossings.begin(), crossings.end());
  crossings.erase(std::unique(crossings.begin(), crossings.end()),
                  crossings.end());
  return crossings;
}

BentleyStatus CopySegment(const OpenForm& form, bool rational, double u0,
                          double u1, MSBsplineCurve& out) {
  out.Zero();
  const int k = form.order;
  // Written as a negation, the test also refuses NaN. The output has already been cleared, so a
  // failure leaves no old curve in it.
  if (!(u0 < u1))
    return ERROR;
  // Order-fold knots at both ends make the segment start and end on its end poles. A cubic with
  // one inner knot gets 4 + 1 + 4 = 9 knots and so 5 poles.
  std::vector<double> knots(static_cast<size_t>(k), u0);
  for (int i = form.FirstSpan() + 1; i <= form.LastSpan(); ++i)
    if (form.knots[i] > u0 && form.knots[i] < u1)
      knots.push_back(form.knots[i]);
  knots.insert(knots.end(), static_cast<size_t>(k), u1);
  const int numPoles = static_cast<int>(knots.size()) - k;

  std::vector<DPoint3d> poles(static_cast<size_t>(numPoles));
  std::vector<double> weights(static_cast<size_t>(numPoles));
  for (int i = 0; i < numPoles; ++i) {
    // Any non-empty span of the new knots inside the pole's support lies in
    // one span of the curve, whose blossom gives the pole.
    int j = std::clamp(i, k - 1, numPoles - 1);
    int span = FindSpan(form, 0.5 * (knots[static_cast<size_t>(j)] +
                                     knots[static_cast<size_t>(j + 1)]));
    // Pole i is the blossom of the k - 1 knots that follow knot i, hence the offset of one.
    Homogeneous h = Blossom(form, span, knots.data() + i + 1);
    poles[static_cast<size_t>(i)] = h.ToPoint();
    weights[static_cast<size_t>(i)] = h.w;
  }
  return out.Populate(poles.data(), rational ? weights.data() : nullptr,
                      numPoles, knots.data(), k, false);
}

} // namespace bspline
} // namespace Bentley
