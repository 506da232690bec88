//===- DGNUtilLevels.h - Visibility, levels and display priority ----------===//
//
// Whether an element is shown, on which level it lies, and with which
// display priority a 2D object is drawn; and the level-members map from
// which the layers are made.
//
// Visibility of an element (IsElementVisible), in order:
//   no model or no file: hidden; not displayed: hidden; level overridden by
//   the owning shared cell: shown; else the first collected level that the
//   file's level table holds as valid (0 when none is): inside a shared cell
//   the default level 64 is shown exactly when defaultLevelVisible says so;
//   otherwise IsLevelVisible for the level, seen through the attachment when
//   one is given, else through the element's own model reference.
// Visibility of a level (IsLevelVisible): level 0 and no model reference are
//   shown; the first open view of the producer's view group (view 0 when
//   none is open) hides a level it turns off for the model reference; in
//   every other case the level's own flags decide (IsLevelDisplayed): a level
//   the table does not hold, or whose status is not 0, is shown; a frozen
//   level is hidden; otherwise its display flag.
// Display priority (GetDisplayPriority): the element's priority (0x80000000
//   counts as 0) plus its level's, then shifted into the high 32 bits, with
//   the caller's draw order in the low part, so ordering by the 64-bit value
//   orders by priority, then by draw order.
//
// Decisions:
// - The priority sum wraps as 32-bit two's complement and the shift and the
//   addition of the draw order are done on unsigned 64-bit values; for every
//   input that does not overflow the result is the plain arithmetic one.
// - Every level lookup of these functions runs inside the crash guard
//   (DGNCrashGuard.h), not only IsLevelDisplayed's, so that a level table
//   that faults costs the lookup and never the run. A faulting lookup prints
//   the guard's two console lines and counts as: no level priority
//   (GetDisplayPriority), not a valid level (FirstValidLevel and the level
//   step of IsElementVisible), displayed (IsLevelDisplayed).
// - Header reads are bounds-checked (DGNElementHeader.h): data too short
//   counts as no data (not graphic, no priority).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUTILLEVELS_H
#define VESK_DGN_MODEL_DGNUTILLEVELS_H

#include "model/DGNAttributeCollector.h"
#include "model/WalkContext.h"

#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/Levels.h"

#include <cstdint>

namespace Vesk {

namespace DGNUtil {

/// The default level, which has a rule of its own inside shared cells.
constexpr std::uint32_t DefaultLevelId = 64;

/// The element's data exists, it is graphic and not marked not displayed.
bool IsGraphicAndDisplayed(const Bentley::DgnPlatform::ElementHandle &element);

/// Marks a graphic element not displayed, in the handle's own copy of the
/// data; other elements are left as they are.
void MarkElementNotDisplayed(Bentley::DgnPlatform::ElementHandle &element);

/// The element's display priority with \p order as its draw order; false
/// (\p out untouched) for no element or a non-graphic one.
bool GetDisplayPriority(const Bentley::DgnPlatform::ElementHandle &element,
                        std::int64_t &out, std::int32_t order);

/// Looks \p level up in \p table inside the crash guard; false when the
/// lookup faulted. A production run looks each level up once
/// (DGNRunCaches.h).
bool LookUpLevel(const Bentley::DgnPlatform::LevelCache &table,
                 std::uint32_t level, Bentley::DgnPlatform::LevelHandle &out);

/// The first collected level that \p file's level table holds as valid; 0
/// when the file is null or none is.
std::uint32_t FirstValidLevel(Bentley::DgnPlatform::DgnFile *file,
                              const DGNAttributeCollector &collector);

bool IsElementVisible(const Bentley::DgnPlatform::ElementHandle &element,
                      const DGNAttributeCollector &collector, bool displayed,
                      bool levelOverriddenByCell, bool defaultLevelVisible,
                      bool inSharedCell,
                      Bentley::DgnPlatform::DgnModelRef *attachment);

bool IsLevelVisible(std::uint32_t level,
                    Bentley::DgnPlatform::DgnModelRef *modelRef);

bool IsLevelDisplayed(std::uint32_t level, Bentley::DgnPlatform::DgnFile *file);

/// Appends \p id to the members of \p level (repeats kept).
void AddIdToLevelMap(std::uint32_t level, const UTF8String &id,
                     LevelMemberMap &levelMembers);

/// The same with the attachment's level; nothing for a null attachment or
/// level 0.
void AddAttachmentIdToLevelMap(Bentley::DgnPlatform::DgnAttachment *attachment,
                               const UTF8String &id,
                               LevelMemberMap &levelMembers);

} // namespace DGNUtil

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUTILLEVELS_H
