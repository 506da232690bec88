// The basic types of DgnPlatform and forward declarations of its classes.
//
// DgnPlatform lives in namespace `Bentley::DgnPlatform`. Ids: an element id is
// an unsigned 64-bit value (0 for elements that are not persistent), a model id
// a signed int, a level id an unsigned 32-bit value (0 means no level, 64 is
// the default level).
#pragma once

#include "Bentley/Bentley.h"
#include "Bentley/RefCounted.h"

namespace Bentley {
namespace DgnPlatform {

using ElementId = UInt64;
using ModelId = Int32;
using LevelId = UInt32;

/// Model id of no model.
constexpr ModelId kInvalidModelId = -2;
/// Level id of no level: elements on it are always visible.
constexpr LevelId kLevelNone = 0;
/// The default level.
constexpr LevelId kLevelDefault = 64;

class DgnAttachment;
class DgnAttachmentArray;
class DgnColorMap;
class DgnDocument;
class DgnFile;
class DgnModel;
class DgnModelRef;
class DisplayHandler;
class EditElementHandle;
class ElementAgenda;
class ElementHandle;
class ElementRef;
class Handler;
class LevelCache;
class LevelHandle;
class MSElementDescr;
class ModelIndex;
class ModelIndexItem;
class ModelInfo;
class ViewGroup;
class ViewGroupCollection;
class ViewInfo;
struct MSElement;

using DgnDocumentPtr = RefCountedPtr<DgnDocument>;
using DgnFilePtr = RefCountedPtr<DgnFile>;
using ViewGroupPtr = RefCountedPtr<ViewGroup>;
using ElementRefP = ElementRef*;

} // namespace DgnPlatform
} // namespace Bentley
