//===- vesk/api/interfaces/SubEntityToStylesMap.h - Styles of sub-entities ===//
#ifndef VESK_API_INTERFACES_SUBENTITYTOSTYLESMAP_H
#define VESK_API_INTERFACES_SUBENTITYTOSTYLESMAP_H

#include "vesk/Export.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include <cstddef>
#include <map>

namespace Vesk {

/// Render-style ids per sub-entity (face, edge, segment) id of an object,
/// ordered by sub-entity id.
class VESK_API_EXPORT SubEntityToStylesMap {
public:
  SubEntityToStylesMap() = default;

  /// Replaces the styles of \p subEntityId.
  void SetStyles(const UTF8String &subEntityId, const IdSet &styles) {
    stylesById[subEntityId] = styles;
  }
  /// The styles of \p subEntityId; empty when it has none.
  IdSet Styles(const UTF8String &subEntityId) const {
    auto found = stylesById.find(subEntityId);
    return found == stylesById.end() ? IdSet() : found->second;
  }
  std::size_t Size() const { return stylesById.size(); }
  const std::map<UTF8String, IdSet> &Entries() const { return stylesById; }

private:
  std::map<UTF8String, IdSet> stylesById;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_SUBENTITYTOSTYLESMAP_H
