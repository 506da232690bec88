//===- DGNElementUtil.h - What kind of element an element is --------------===//
//
// The walks and builders recognise a few kinds of element before they convert
// them, from the element's handler: its query interfaces (by run-time type
// test) and its description (DGNUtil::GetHandlerDescription).
//
//   IsLabelCell          a cell whose description is exactly "Label"
//   IsDimensionElement   a dimension
//   IsCalloutElement     the description contains "Section Callout",
//                        "Detail Callout", "Elevation Callout", "Plan Callout"
//                        or "Drawing Boundary" (whatever the handler)
//   HasAreaFillPattern   a closed element with an area pattern
//   IsAnnotationElement  the first that holds of: a fill pattern, a label
//                        cell, a dimension, a text table, a callout, a text;
//                        given a GeometryInfo, the same for its element,
//                        with the description it keeps for the element
//                        (GeometryInfo::ElementDescription)
//   DropToSimpleGeometry drops the element to simpler elements (drop options
//                        32); 1 dropped, 0 not
//   CollectCellsWithDimensions
//                        finds the outermost shared cells whose definitions
//                        hold a dimension (directly or in nested cells);
//                        normal cells are searched but never collected, and
//                        shared cells inside a collected definition are not
//                        collected themselves
//
// Decisions (CollectCellsWithDimensions):
// - Whether a shared-cell definition holds a dimension is searched once per
//   run and definition and remembered in the current producer context's
//   book (model/DGNCellDefinitionBook.h); without a context every search is
//   made afresh.
// - A definition that places itself, directly or through others, answers
//   false where the search meets it again, as does a definition nested
//   deeper than DGNCellDefinitionBook::kMaxWalkDepth; files without such
//   cycles are searched exactly as above.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNELEMENTUTIL_H
#define VESK_DGN_GEOMETRY_DGNELEMENTUTIL_H

#include "model/GeometryInfo.h"

#include "Bentley/bvector.h"
#include "DgnPlatform/ElementHandle.h"

namespace Vesk {

namespace DGNElementUtil {

bool IsAnnotationElement(const Bentley::DgnPlatform::ElementHandle &element);
bool IsAnnotationElement(const GeometryInfo &info);
bool IsCalloutElement(const Bentley::DgnPlatform::ElementHandle &element);
bool IsDimensionElement(const Bentley::DgnPlatform::ElementHandle &element);
bool IsLabelCell(const Bentley::DgnPlatform::ElementHandle &element);
bool HasAreaFillPattern(const Bentley::DgnPlatform::ElementHandle &element);
int DropToSimpleGeometry(const Bentley::DgnPlatform::ElementHandle &element,
                         Bentley::DgnPlatform::ElementAgenda &out);
bool CollectCellsWithDimensions(
    const Bentley::DgnPlatform::ElementHandle &cell,
    Bentley::bvector<Bentley::DgnPlatform::ElementHandle> &out,
    bool insideDefinition, bool collect);

} // namespace DGNElementUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNELEMENTUTIL_H
