// Surfaces, solids, cones and B-spline surfaces of V7 files as platform
// payloads.
//
// Type 23 cone: a cone (DgnConeDetail) between its two centres, the section
// axes the first two columns of its quaternion's matrix, its two radii;
// capped unless the type word's surface bit (15) is set.
//
// Types 18 (surface) and 19 (solid): the components are boundary elements
// and rule elements; rules are the components of class primary rule (4) or
// construction rule (6), boundaries the others, in file order. The header's
// "boundary elements - 1" + 1 boundary elements form the first boundary (the
// profile: their curves joined, a loop when it closes), the next as many the
// second. The rules say how one becomes the other:
//   - a rule that is an arc (or an ellipse): a rotational sweep of the
//     profile about the arc's axis (its centre, along vector0 x vector90), by
//     the arc's sweep (a negative sweep turns the axis round);
//   - otherwise a projection (extrusion): by the step from the first
//     boundary's start point to the second's, or, without a second
//     boundary, along the first rule line.
// A solid (19) whose profile closes is capped; a surface (18) is not.
// Elements whose parts do not make one of these (no profile, a zero sweep,
// a zero step) carry no payload, and their query answers nothing.
//
// Type 24 B-spline surface: the header's orders, closure (bit 7 of each
// direction's flags), rationality (bit 6 of the U flags) and pole counts;
// its components: the type 21 pole rows (V rows of U poles each, in order),
// the type 28 weight rows (one per pole row) of a rational surface, one
// type 26 element with the U interior knots followed by the V interior
// knots (as many as the header counts; none: uniform), and the type 25
// boundaries (consecutive elements of one boundary number are one loop;
// parameters as stored, fractions of the parameter square). Knots and
// weights that do not fit are left out as for B-spline curves; poles that
// do not fill the grid make no payload.
#pragma once

#include <vector>

#include "DgnPlatformStandIn/ElementData.h"
#include "DgnV7/Element.h"

namespace standin {
namespace v7import {

/// The cone of a type 23 element.
ElementPayload ConeOf(const DgnV7::Element& cone);

/// The primitive of a type 18 or 19 element whose components were imported
/// as `children` (the same order as `element.components`).
ElementPayload SurfaceOrSolidOf(const DgnV7::Element& element,
                                const std::vector<ElementDataPtr>& children);

/// The surface of a type 24 element.
ElementPayload BsplineSurfaceOf(const DgnV7::Element& header);

} // namespace v7import
} // namespace standin
