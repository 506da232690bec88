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
Bentley::DgnPlatform::ElementRefP
FindSharedCellDefinition(Bentley::DgnPlatform::ElementId id,
                         Bentley::DgnPlatform::DgnFile* file);

/// The file an element's model belongs to, or null.
Bentley::DgnPlatform::DgnFile*
FileOf(const Bentley::DgnPlatform::ElementHandle& element);

/// How deep the operations follow shared cells placed inside definitions.
constexpr int kMaxNesting = 16;

/// How many definitions one operation expands at the most. A definition that
/// places itself several times (a damaged or crafted file) would otherwise
/// cost a power of its placements down to kMaxNesting; real files expand far
/// fewer.
constexpr int kMaxExpansions = 10000;

/// The expansions left to one operation.
class ExpansionBudget {
public:
  /// Takes one expansion; false when none is left.
  bool Take() {
    if (m_left == 0)
      return false;
    --m_left;
    return true;
  }

private:
  int m_left = kMaxExpansions;
};

} // namespace detail
} // namespace standin
