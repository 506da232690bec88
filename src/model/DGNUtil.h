//===- DGNUtil.h - Shared helpers of the producer core --------------------===//
//
// Decisions about the design file that several parts of the producer share:
// initialising the platform, which models become roots, whether a model has
// components, and small element queries.
//
// DGNUtil, like DGNGeometryUtil and DGNElementUtil, is a namespace rather than
// a class, so that each concept's functions can be declared in a header of
// its own while callers still write DGNUtil::Function:
//
//   DGNUtil.h               platform host, root models, small element queries
//   DGNUtilIds.h            object ids and the model key
//   DGNUtilReferences.h     reference identity, chains, multi-root records
//   DGNUtilExtensionData.h  the extension-data records
//   DGNUtilUnits.h          master unit to host unit
//   DGNUtilLevels.h         visibility, levels, display priority, level maps
//   DGNCrashGuard.h         the guard around faulting platform calls
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUTIL_H
#define VESK_DGN_MODEL_DGNUTIL_H

#include "vesk/api/Strings.h"

#include "Bentley/WString.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ElementHandle.h"

namespace Vesk {

namespace DGNUtil {

/// Initialises the platform with the library's host object.
void InitializeDgnPlatform();

/// Loads the model of \p item when the root-model option admits it, else
/// null. Hidden models are never admitted; a model loaded and then refused
/// for its dimension is emptied again.
Bentley::DgnPlatform::DgnModel *
LoadRootModel(Bentley::DgnPlatform::DgnFilePtr file,
              const Bentley::DgnPlatform::ModelIndexItem &item);

/// True when the options ask for every model, the 2D ones or the 3D ones.
bool IsMultiRootOption();

/// Whether the file yields an assembly: two or more admitted models, or
/// one that has components.
bool FileHasAssemblyContent(Bentley::DgnPlatform::DgnFilePtr file);

/// A model has components when it has reference attachments or a cell
/// that is not a label.
bool ModelHasComponents(Bentley::DgnPlatform::DgnModel *model);
bool ModelHasNonLabelCell(Bentley::DgnPlatform::DgnModel *model);

/// Empties the producer's record of which roots reference which
/// components.
void ClearRootReferences();

/// The file of the element's model, or null.
Bentley::DgnPlatform::DgnFile *
ElementFile(const Bentley::DgnPlatform::ElementHandle &element);

/// The handler's description of \p element; \p out keeps its text when
/// the description is empty.
void GetHandlerDescription(const Bentley::DgnPlatform::ElementHandle &element,
                           UTF16String &out);

/// Bit 0 of the first byte of a shared-cell instance's override record (the
/// instance overrides its children's level); false for other elements and
/// for instances without a record.
bool SharedCellOverridesFirstFlag(
    const Bentley::DgnPlatform::ElementHandle &element);

/// \p out = \p folder followed by "\DGNFonts\".
void AppendFontFolder(const UTF16String &folder, Bentley::WString &out);

} // namespace DGNUtil

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUTIL_H
