//===- NamedIds.h - The ids an object names, for the walker ---------------===//
//
// What the walker follows from an object, apart from describing it: its
// kind, its children (read one at a time, so that a walk never copies a
// large child list) and every other id it names, in the order the walk
// follows them.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_NAMEDIDS_H
#define VESK_TESTKIT_NAMEDIDS_H

#include "vesk/api/Strings.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Vesk {

class IObject;

namespace testkit {

class ObjectInterfaces;

/// "File", "Part", ... as the walk writes the kind (see ObjectWalker.h).
const char *KindOf(const IObject &object);
const char *KindOf(const ObjectInterfaces &object);

/// The children of an object by index: those of the file, assembly, part,
/// geometric set or callout interfaces, or the instanced child.
class ChildCursor {
public:
  explicit ChildCursor(const IObject &object);
  explicit ChildCursor(const ObjectInterfaces &object);

  std::size_t Count() const { return count; }
  /// The id of child \p index (below Count()).
  UTF8String IdAt(std::size_t index) const { return idAt(index); }

private:
  std::size_t count = 0;
  std::function<UTF8String(std::size_t)> idAt;
};

/// Appends every id \p object names besides its children, in the order the
/// walk follows them: the attribute sets, component, instance and geometry
/// styles and materials, overriding styles, layer members, view members,
/// their styles and cameras, sub-entity styles, mesh styles and callout
/// materials and styles. A getter that throws ends the list there.
void AppendOtherNamedIds(const IObject &object, std::vector<UTF8String> &out);
void AppendOtherNamedIds(const ObjectInterfaces &object,
                         std::vector<UTF8String> &out);

} // namespace testkit
} // namespace Vesk

#endif // VESK_TESTKIT_NAMEDIDS_H
