// The geometry of stored elements: their curves, ranges and transforms.
//
// These functions work on element records alone (ElementData.h), in storage
// units. The handlers answer the platform's queries through them
// (ElementToCurveVector, CalcElementRange, Drop, ConvertTo2d, ToElement); the
// test builder and disk readers use them to compute stored ranges. A
// shared-cell instance has no geometry of its own here (its definition lives
// in the file's dictionary); the handlers add it.
//
// Curve elements (kind Curve): the stored points Q0 .. Qn-1 are drawn from Q2
// to Qn-3; the two points at each end only set the end tangents. The curve
// is the C1 cubic through the drawn points whose unit tangent at each Qi
// follows Akima's rule on the unit chord directions d(i-2) .. d(i+1) around
// it: t = (|d(i+1) - d(i)| d(i-1) + |d(i-1) - d(i-2)| d(i)), normalised (the
// mean of d(i-1) and d(i) when both weights are 0). Each span from Qi to
// Qi+1 is the cubic Bezier Qi, Qi + t(i) L/3, Qi+1 - t(i+1) L/3, Qi+1 with L
// the chord length. As a B-spline: order 4, poles Q2, two inner controls,
// Q3, ..., knots 0 0 0 0 1 1 1 ... m m m m divided by m (m spans), so every
// third pole is a drawn point. Consecutive equal points count once. With
// fewer than 6 (distinct) points the curve is the line string through all of
// them; with fewer than 2 it has no curves.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "DgnPlatform/TextString.h"
#include "DgnPlatformStandIn/ElementData.h"
#include "Geom/CurveVector.h"
#include "Geom/MSBsplineCurve.h"

namespace standin {

/// The element's curves (forms in Geom/CurveVector.h), or null when the
/// record has none (no curve kind, or too little data).
DGNPLATFORM_EXPORT Bentley::CurveVectorPtr CurvesOf(const ElementData& data);

/// The B-spline of a Curve element's stored points (see the header
/// comment); ERROR (curve zeroed) for fewer than 6 distinct points.
DGNPLATFORM_EXPORT Bentley::BentleyStatus
CurveElementToBspline(const Bentley::DPoint3d* points, size_t count,
                      Bentley::MSBsplineCurve& curve);
/// The curve of a stored B-spline payload (uniform knots when it stores
/// none); ERROR (curve zeroed) when it does not make a valid curve.
DGNPLATFORM_EXPORT Bentley::BentleyStatus
PayloadToBspline(const BsplineCurvePayload& payload,
                 Bentley::MSBsplineCurve& curve);
/// Every knot of a curve (as a BsplineCurvePayload stores them) from its
/// interior knots, in [0, 1]: an open curve of n poles and order k takes
/// n - k interior knots and gets k knots 0 before and k knots 1 after them;
/// a closed curve takes n - 1 and gets the periodic sequence whose period
/// 0, interior..., 1 repeats across both ends (n + 2k - 1 knots). Empty (the
/// payload then uses uniform knots) when the count does not fit.
DGNPLATFORM_EXPORT std::vector<double>
FullKnotsFromInterior(const std::vector<double>& interior, int numPoles,
                      int order, bool closed);
/// The payload storing `curve` (poles unweighted, all knots).
DGNPLATFORM_EXPORT BsplineCurvePayload
BsplineToPayload(const Bentley::MSBsplineCurve& curve);

/// The profile lines of a multi-line, one per offset, in order: the path
/// offset in the xy plane of its points (z kept) by the offset, to the left
/// of the direction of travel, with mitred corners (a corner that turns
/// back on itself takes the offset of its incoming segment). A closed
/// multi-line's lines are closed (last point = first). Consecutive equal
/// points count once; a path of fewer than 2 points has no lines.
DGNPLATFORM_EXPORT std::vector<std::vector<Bentley::DPoint3d>>
MultiLineProfileLines(const MultiLinePayload& line);

/// The text string of a stored text (or text node, whose string is empty):
/// its characters, origin, rotation and run properties.
DGNPLATFORM_EXPORT Bentley::DgnPlatform::TextString
TextStringOf(const TextPayload& text);
/// The corners of a stored text's box (DgnPlatform/TextString.h).
DGNPLATFORM_EXPORT std::array<Bentley::DPoint3d, 4>
TextBoxCorners(const TextPayload& text);

/// The range of the element's geometry (its payload's true extent and its
/// children's; a text contributes its box, a mesh its points, a solid
/// primitive its range, a B-spline surface the box of its poles, an
/// extended element the curves and polyfaces it draws), after `transform`
/// when one is given; false when it has none.
DGNPLATFORM_EXPORT bool GeometryRange(const ElementData& data,
                                      const Bentley::Transform* transform,
                                      Bentley::DRange3d& range);
/// Writes a range into the stored header range: floor of the low and
/// ceiling of the high corner, clamped to +-9e18 (non-finite values give 0).
DGNPLATFORM_EXPORT void WriteStoredRange(ElementData& data,
                                         const Bentley::DRange3d& range);

/// Applies `transform` to the element's geometry and its children's (cell
/// placements are composed: the new placement's rotation is M * rotation,
/// its scale kept; a B-rep's entity transform is premultiplied) and
/// rewrites the stored range of every element: from its geometry, or the
/// transformed corners of its stored range when it has none. Exact for
/// every kind except two, which keep their stored form: a curve element's
/// points are transformed, so its cubic is the exact image only under
/// similarities (Akima's rule is not affine invariant); a multi-line's
/// offsets are scaled by the xy area scale sqrt|m00 m11 - m01 m10|.
DGNPLATFORM_EXPORT void TransformElement(ElementData& data,
                                         const Bentley::Transform& transform);
/// Applies `transform`, then projects every point onto the plane through
/// the origin perpendicular to `direction` (a zero direction: no
/// projection), as flattening into a view plane does.
DGNPLATFORM_EXPORT void FlattenElement(ElementData& data,
                                       const Bentley::Transform& transform,
                                       const Bentley::DVec3d& direction);
/// Sets the element id of the record and of all its children to 0.
DGNPLATFORM_EXPORT void ClearElementIds(ElementData& data);

/// A new element record made from curves (forms in
/// DgnPlatform/DraftingElementSchema.h), with the template's header
/// symbology when one is given; null for curves of no supported form.
DGNPLATFORM_EXPORT std::shared_ptr<ElementData>
ElementFromCurves(const Bentley::CurveVector& curves,
                  const ElementData* templateElement);

} // namespace standin
