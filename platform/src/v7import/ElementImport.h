// One V7 element, with its components, as a platform element record.
//
// The header is rebuilt in the platform's layout (MSElement.h), not copied:
//   type            the V7 type number
//   flags           graphic (DgnV7::IsGraphic: displayable and not a type 5,
//                   8, 34, 56 or 66 element); component for the components
//                   of a complex element (found by the header's length, not
//                   by the V7 complex bit, which some writers also set on
//                   top-level headers)
//   level           the V7 level (1-63); graphic elements and components
//                   on level 0, which V7 does not number (GDAL's writer puts
//                   every element without a level there, other writers
//                   their components), go on the platform's default level
//                   (kLevelDefault, 64, named "Default"); the other
//                   elements keep their stored level, which for type 5 and
//                   66 elements says what they are
//   element id      the element's byte offset in the file plus one
//   colour          the colour index (0-255), a colour-table value
//   weight, style   as stored (0-31, 0-7)
//   class           properties bits 0-3
//   graphic group   as stored
//   range           as stored (storage units); in a 2D file z is 0..0
//   priority 0, displayed, opaque.
// Elements without a display header answer 0 for colour, weight, style,
// class and graphic group. The V7 properties bits other than the class (hole,
// snappable, planar, view-independent, locked, new, modified) have no place
// in the platform's header and are not kept. The linkage area holds the
// element's attribute linkages in file order (LinkageImport.h). A shape-fill
// linkage (user id 0x0041) gives a solid fill of its colour index.
//
// Element kinds, by V7 type: 2 NormalCell, 3 Line, 4 LineString, 6 Shape,
// 7 TextNode, 11 Curve, 12 ComplexChain, 14 ComplexShape, 15 Ellipse, 16 Arc,
// 17 Text, 18 and 19 (surfaces and solids of projection or revolution) and
// 23 (cone) SolidPrimitive, 22 PointString, 24 BsplineSurface,
// 27 BsplineCurve, 33 Dimension, 34 SharedCellDefinition,
// 35 SharedCellInstance, 36 MultiLine; every non-graphic element NonGraphic.
// Elements of other types (B-spline poles, knots, weights and boundaries
// outside their header, tag values 37, raster and unknown types) keep kind
// None: they are in their model and counted, without a handler.
//
// The components of complex elements (cells, text nodes, complex chains and
// shapes, surfaces, solids, B-spline headers, shared cell definitions) are
// the record's children, in file order, each imported the same way.
//
// A complex chain or shape (types 12 and 14) is one element, drawn in its
// header's symbology: its components take the header's level, colour,
// weight and style (writers such as GDAL's leave the components' own at
// level 0 and colour 0). The components of cells, text nodes and the other
// complex elements keep their own.
#pragma once

#include "DgnPlatformStandIn/ElementData.h"
#include "DgnV7/Element.h"
#include "SharedCellImport.h"

namespace standin {
namespace v7import {

/// The platform kind of a V7 element (see the header comment).
ElementKind KindOf(const DgnV7::Element& element);

/// The record of `element` and its components. `is3d`: the file's dimension;
/// `isComponent`: whether it is a component of a complex element.
ElementDataPtr ImportElement(const DgnV7::Element& element, bool is3d,
                             bool isComponent,
                             const SharedCellIndex* sharedCells = nullptr);

} // namespace v7import
} // namespace standin
