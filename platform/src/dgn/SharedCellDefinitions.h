// Finding the definition of a shared-cell instance in its file's dictionary,
// for the handler operations that look through instances (ranges, dropping,
// the property query).
#pragma once

#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/ElementHandle.h"

namespace standin {
namespace detail {

/// The definition with that id in the dictionary of `file` (filled on
/// demand), or null when there is no file or no such definition.
Bentley::DgnPlatform::ElementRefP FindSharedCellDefinition(Bentley::DgnPlatform::ElementId id,
                                                           Bentley::DgnPlatform::DgnFile* file);

/// The file an element's model belongs to, or null.
Bentley::DgnPlatform::DgnFile* FileOf(const Bentley::DgnPlatform::ElementHandle& element);

/// How deep the operations follow shared cells placed inside definitions
/// (a definition that places itself would otherwise never end).
constexpr int kMaxNesting = 16;

}  // namespace detail
}  // namespace standin
