// The typed payload of a V7 element, in the platform's payload types.
//
// Coordinates stay in storage units (UOR) as the file holds them; 2D files
// have z = 0. By V7 type:
//   3 line                  LinePayload
//   4 line string, 6 shape  PointsPayload
//   11 curve                PointsPayload with every stored point, the two
//                           end-tangent points at each end included
//   21 B-spline poles       PointsPayload (also inside a B-spline header)
//   22 point string         PointsPayload (the per-point orientations are
//                           not kept)
//   15 ellipse              ArcPayload: a full turn from the primary axis
//   16 arc                  ArcPayload: start and sweep in radians, measured
//                           from the primary axis (a negative sweep runs
//                           clockwise)
//   17 text                 TextPayload: the characters and the lower-left
//                           origin. One-byte characters are taken as Latin-1
//                           (V7 files carry no code page); 16-bit strings
//                           (FF FD) as UTF-16
//   2 cell                  CellPayload: the RAD-50 name, not anonymous, the
//                           placement from the stored matrix and origin
//   34 shared cell def.     CellPayload (SharedCellImport.h); too short
//                           for the cell header's layout: anonymous, no
//                           name, identity placement
//   35 shared cell inst.    SharedCellPayload (SharedCellImport.h); too
//                           short for that layout: anonymous, no definition
//                           (id 0), identity placement, no overrides
//   27 B-spline curve       BsplineCurvePayload from its pole, knot and
//                           weight components (see BsplineCurveOf)
//   23 cone                 SolidPrimitivePayload (SolidImport.h)
//   24 B-spline surface     BsplineSurfacePayload (SolidImport.h)
//   18 surface, 19 solid    SolidPrimitivePayload, made from the imported
//                           components by ImportElement (SolidImport.h)
// and no payload for the others (text nodes, complex chains and shapes,
// B-spline boundaries, knots and weights outside their header, dimensions,
// multi-lines, tag values and every non-graphic element).
//
// Orientations: an arc's, ellipse's or text's stored angle or quaternion
// gives its local axes (DgnV7::Orientation::Matrix). A cell's matrix is read
// row-major with the cell's axes as its columns (files written by other
// tools agree); its placement takes the column lengths as the scale and the
// normalised columns as the rotation, a mirrored matrix giving a negative x
// scale and a proper rotation.
#pragma once

#include "DgnPlatformStandIn/ElementData.h"
#include "DgnV7/Element.h"

namespace standin {
namespace v7import {

Bentley::DPoint3d ToPoint(const DgnV7::Point3d& point);

class SharedCellIndex;

/// The payload of `element` (see the header comment); a shared-cell
/// instance finds its definition in `sharedCells` (none: no definition).
ElementPayload PayloadOf(const DgnV7::Element& element,
                         const SharedCellIndex* sharedCells = nullptr);

/// The placement of a cell: origin, rotation and scale of its matrix.
Placement PlacementOf(const DgnV7::CellPayload& cell);

/// The platform payload of a B-spline curve header and its components: the
/// poles of its type 21 components in order, the weights of its type 28
/// component when the curve is rational, and its knots. V7 stores only the
/// interior knots (poles - order of them for an open curve, poles - 1 for a
/// closed one; none for uniform knots); the payload holds every knot: an
/// open curve is clamped (order zeros, the interior, order ones), a closed
/// one periodic over [0, 1]. Interior knots that do not fit (a wrong count,
/// values out of order or outside [0, 1]) give uniform knots, weights that
/// do not fit a non-rational curve. NoPayload when the poles do not make a
/// curve of the order (fewer poles than the order).
ElementPayload BsplineCurveOf(const DgnV7::Element& header);

} // namespace v7import
} // namespace standin
