// GPArray: the graphics point array, a flat sequence of entries into which
// curve vectors are unrolled, read back one curve at a time.
//
// `Add` appends the curves of a vector depth first (child vectors in place):
//   line             a line string of 2 entries
//   line string      one entry per point (curve type 1)
//   arc              3 entries: the centre, centre + vector0, centre + vector90
//                    (curve type 2); the start angle and sweep ride along
//   B-spline curve   one entry per pole (curve type 3, or 4 when rational);
//                    knots and weights ride along
//   point string     one entry per point, each a lone point (curve type 0)
// Each curve ends with a break, so two curves never run together.
//
// Readers take an index to the first entry of a curve, answer true with the
// curve and advance the index past it; on an entry of another kind they
// answer false and leave the index alone. `GetLineString` reads at most
// `maxPoints` points: a longer line string is answered in pieces, each next
// piece starting at the last point of the one before (the index stops on
// that shared point), so the pieces join. `maxPoints` below 2 answers false.
//
// Arrays are pooled: `Grab` hands out an empty array and `Drop` takes it back.
#pragma once

#include <memory>
#include <vector>

#include "Bentley/Bentley.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/CurveVector.h"
#include "Geom/DEllipse3d.h"
#include "Geom/MSBsplineCurve.h"

namespace Bentley {
namespace DgnPlatform {

class DGNPLATFORM_EXPORT GPArray {
public:
  enum CurveType : int {
    CURVE_TYPE_None = 0, ///< a lone point, or no entry
    CURVE_TYPE_LineString = 1,
    CURVE_TYPE_Ellipse = 2,
    CURVE_TYPE_Bspline = 3,
    CURVE_TYPE_RationalBspline = 4,
  };

  /// An empty array from the pool (a new one when the pool is empty).
  static GPArray* Grab();
  /// Empties `array` and returns it to the pool; null is ignored.
  static void Drop(GPArray* array);

  GPArray();
  ~GPArray();
  GPArray(const GPArray&) = delete;
  GPArray& operator=(const GPArray&) = delete;

  void Empty();
  /// Appends the curves of `curves` (see the header comment); with
  /// `strokeBsplines` B-spline curves are appended as line strings of 32
  /// points per span instead. False, with nothing appended, when the vector
  /// holds no curve.
  bool Add(const CurveVector& curves, bool strokeBsplines = false);

  /// The number of entries.
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  /// The curve type of entry `index` (CURVE_TYPE_None outside the array).
  int GetCurveType(int index) const;
  /// The point of entry `index`; false outside the array.
  bool GetPoint(int index, DPoint3d& point) const;

  bool GetLineString(int* index, DPoint3d* points, int* numPoints,
                     int maxPoints) const;
  bool GetEllipse(int* index, DEllipse3d* ellipse) const;
  /// Fills `curve` with a new curve whose memory the caller frees with
  /// MSBsplineCurve::ReleaseMem (memory `curve` held before is not freed).
  bool GetBCurve(int* index, MSBsplineCurve* curve) const;

private:
  struct Entry {
    DPoint3d point;
    int curveType;
    bool curveEnd; // the last entry of its curve
    int payload;   // index into m_arcs or m_bcurves, else -1
  };
  struct ArcData {
    double start;
    double sweep;
  };
  struct BcurveData {
    int order;
    bool closed;
    std::vector<double> knots;
    std::vector<double> weights; // empty: not rational
  };

  void AddPrimitive(const ICurvePrimitive& primitive, bool strokeBsplines);
  void AddPoints(const DPoint3d* points, size_t count, int curveType,
                 int payload);
  /// The number of entries of the curve starting at `index`.
  int CurveLength(int index) const;

  std::vector<Entry> m_entries;
  std::vector<ArcData> m_arcs;
  std::vector<BcurveData> m_bcurves;
};

} // namespace DgnPlatform
} // namespace Bentley
