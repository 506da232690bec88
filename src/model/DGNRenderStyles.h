//===- DGNRenderStyles.h - Element colours as render styles ---------------===//
//
// The geometry makers ask here for the render styles of an element: its
// colour and transparency become one shared style, whose id goes into the
// object's style set; inside shared cells the element may instead ask for a
// later style pass per instance path (the pending flag), for which the maker
// stores the set with StoreStyleSet.
//
//   ResolveElementStyleSet  the style set of the element of \p info (empty or
//                           one id); \p pending tells whether a later pass is
//                           due; \p skipFill keeps the element's own colour
//                           when it has a solid fill
//   StoreStyleSet           records \p styleIds for the object \p objectId
//                           in \p pendingStyleSets
//   GetSolidFillColor       the element's solid-fill colour, when its
//                           handler has fill properties and a solid fill
//
// The render styles themselves are not built yet. DGNRenderStylesStandIn.cpp
// answers the first two with no style (an empty set, no pending pass, nothing
// stored); GetSolidFillColor is answered there from the handler as it will
// stay.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNRENDERSTYLES_H
#define VESK_DGN_MODEL_DGNRENDERSTYLES_H

#include "model/DGNAttributeCollector.h"
#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/ElementHandle.h"

#include <cstdint>

namespace Vesk {

IdSet ResolveElementStyleSet(const GeometryInfo *info,
                             const DGNAttributeCollector &symbology,
                             ContainmentMap &pendingSymbology, bool &pending,
                             bool skipFill);

void StoreStyleSet(const UTF8String &objectId, const IdSet &styleIds,
                   PendingStyleMap &pendingStyleSets);

bool GetSolidFillColor(Bentley::DgnPlatform::ElementHandle element,
                       std::uint32_t &color);

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNRENDERSTYLES_H
