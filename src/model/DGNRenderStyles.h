//===- DGNRenderStyles.h - Element colours as render styles ---------------===//
//
// The geometry makers ask here for the render styles of an element: its
// colour and transparency become one shared DGNStyle (DGNStyle.h), whose id
// goes into the object's style set and, once, into the style set of the root
// file object (DGNProducerImpl::styleIds).
//
// Element colour values: 0xFFFFFFFF is by level, 0xFFFFFFFE by cell; every
// other value is looked up in the file's colour map.
//
//   ResolveRenderStyle      the one place where a colour becomes a style:
//                           the level's colour and transparency rules, the
//                           colour-map lookup, find or create the style
//   ResolveRenderStyleForSymbology
//                           the same for a cell's own symbology (solid fill
//                           wins), for the cell walk
//   ResolveElementStyleSet  the style set of the element of \p info (empty or
//                           one id); \p pending tells whether the owner is to
//                           resolve it again per instance path (elements in
//                           shared cells); \p skipFill keeps the element's own
//                           colour when it has a solid fill
//   ResolveSharedElementStyleSet
//                           the same set, shared (DGNRunCaches.h)
//   ResolveElementStyleSetFromColor
//                           the same with colour, transparency and level given
//   StoreStyleSet           records \p styleIds for the registered object
//                           \p objectId in \p pendingStyleSets
//   AppendToList            appends to the list under a key (duplicates
//                           kept), while the map is recording
//   Mark/HasInheritedSymbology
//                           the process-wide set of geometry ids whose colour
//                           comes from their cell or level
//   ClearInheritedSymbology empties that set
//   GetSolidFillColor       the element's solid-fill colour, when its
//                           handler has fill properties and a solid fill
//
// Decisions:
// - Without a current producer, or while it has no file style set (no root
//   file object exists yet), no style is resolved: the element's set stays
//   empty and nothing is registered, since the host could not reach the
//   style through the file.
// - A level lookup that faults (DGNCrashGuard) counts as an invalid level.
// - inheritedSymbologyIds lives until the library unloads and is emptied
//   when a production run starts (BeginProcess), so that a run never takes
//   the marks of an earlier run's geometry for its own; it is meant for the
//   one producing thread, like the producer context.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNRENDERSTYLES_H
#define VESK_DGN_MODEL_DGNRENDERSTYLES_H

#include "model/DGNAttributeCollector.h"
#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnColorMap.h"
#include "DgnPlatform/ElementHandle.h"

#include <cstdint>
#include <memory>

namespace Vesk {

class IRenderStyle;

/// Element colour values that are not colours.
inline constexpr std::uint32_t ColorByLevel = 0xFFFFFFFF;
inline constexpr std::uint32_t ColorByCell = 0xFFFFFFFE;

/// The colour bytes of \p color in \p file's colour map; appends to \p name
/// "book:colour", or the one of the two that is not empty. False (nothing
/// changed) without a file or for a value the map does not resolve.
bool GetColorInfo(std::uint32_t color,
                  const Bentley::DgnPlatform::DgnFile *file,
                  Bentley::DgnPlatform::IntColorDef &bytes, UTF16String &name);

/// Finds or creates the style of \p color and \p transparency as seen on
/// \p level, and adds its id to \p fileStyles and \p elementStyles (each once).
/// Null when the element has no model or file, or the colour does not resolve.
IRenderStyle *
ResolveRenderStyle(IdSet &fileStyles,
                   const Bentley::DgnPlatform::ElementHandle &element,
                   std::uint32_t color, double transparency,
                   std::uint32_t level, IdSet &elementStyles);

IRenderStyle *ResolveRenderStyleForSymbology(
    IdSet &fileStyles, const DGNAttributeCollector &symbology,
    const Bentley::DgnPlatform::ElementHandle &element, IdSet &elementStyles);

IdSet ResolveElementStyleSet(const GeometryInfo *info,
                             const DGNAttributeCollector &symbology,
                             ContainmentMap &pendingSymbology, bool &pending,
                             bool skipFill);

/// ResolveElementStyleSet's set as the run's shared copy (ShareStyleSet);
/// null for an empty set. A style kept for the run keeps its shared set, so
/// the elements of one colour share it without looking it up.
std::shared_ptr<const IdSet> ResolveSharedElementStyleSet(
    const GeometryInfo *info, const DGNAttributeCollector &symbology,
    ContainmentMap &pendingSymbology, bool &pending, bool skipFill);

IdSet ResolveElementStyleSetFromColor(const GeometryInfo *info,
                                      std::uint32_t color, double transparency,
                                      std::uint32_t level,
                                      ContainmentMap &pendingSymbology,
                                      bool &pending);

void StoreStyleSet(const UTF8String &objectId, const IdSet &styleIds,
                   PendingStyleMap &pendingStyleSets);

void AppendToList(const UTF8String &key, const UTF8String &value,
                  ContainmentMap &lists);

void MarkInheritedSymbology(const UTF8String &geometryId);
bool HasInheritedSymbology(const UTF8String &geometryId);
void ClearInheritedSymbology();

/// The last colour of \p symbology is by level / by cell (false without one).
bool IsColorByLevel(const DGNAttributeCollector &symbology);
bool IsColorByCell(const DGNAttributeCollector &symbology);
/// By level, and the first valid level of \p symbology is the default level.
bool IsColorByLevelOnDefaultLevel(const DGNAttributeCollector &symbology,
                                  Bentley::DgnPlatform::DgnFile *file);

bool GetSolidFillColor(const Bentley::DgnPlatform::ElementHandle &element,
                       std::uint32_t &color);

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNRENDERSTYLES_H
