// DropGeometry: what `DisplayHandler::Drop` takes apart, and how.
//
// Dropping replaces an element by simpler pieces, appended to an agenda as
// new elements (descriptors with element id 0, in the model of the source,
// children of pieces included). The option bits are this layer's:
//
//   0x01 Text         a text node gives its texts
//   0x02 Dimensions   a dimension gives its pieces (lines, arcs and texts)
//   0x04 Mlines       a multi-line gives one line string per profile line
//                     (a shape when the multi-line is closed), offset from
//                     its path in the xy plane of its points
//   0x08 NormalCells  a normal cell gives its children
//   0x20 SharedCells  a shared-cell instance gives its definition's children
//                     under the instance's placement; shared-cell instances
//                     among them are dropped the same way (16 levels deep
//                     and 10,000 definitions per drop at the most; past
//                     that an instance is kept whole), every other child
//                     (dimensions too, unless 0x02 is set) is kept whole.
//                     When the instance overrides the level of its children
//                     (override flag 0x1), the pieces take the instance's
//                     level.
//   0x40 Complex      an element with components gives them one level down:
//                     complex chains and shapes, grouped holes, associative
//                     regions, text nodes, normal cells, shared-cell
//                     instances (placed as above), multi-lines (as above)
//                     and dimensions
//
// The solids option is kept and has no effect: no element this layer stores
// drops to solids or surfaces.
//
// Drop answers SUCCESS when an option set applies to the element's kind
// (the agenda then holds its pieces, possibly none), and ERROR with the
// agenda unchanged otherwise.
#pragma once

#include "Bentley/RefCounted.h"
#include "DgnPlatform/DgnPlatform.h"

namespace Bentley {
namespace DgnPlatform {

class DropGeometry;
using DropGeometryPtr = RefCountedPtr<DropGeometry>;

class DGNPLATFORM_EXPORT DropGeometry : public RefCounted<IRefCounted> {
public:
  enum Options : UInt32 {
    OPTION_None = 0,
    OPTION_Text = 0x01,
    OPTION_Dimensions = 0x02,
    OPTION_Mlines = 0x04,
    OPTION_NormalCells = 0x08,
    OPTION_SharedCells = 0x20,
    OPTION_Complex = 0x40,
  };

  /// New options with no bit set. Never null.
  static DropGeometryPtr Create();

  void SetOptions(UInt32 options) { m_options = options; }
  UInt32 GetOptions() const { return m_options; }
  bool Has(Options option) const { return (m_options & option) != 0; }
  /// Kept; no effect (see the header comment).
  void SetSolidsOptions(UInt32 options) { m_solidsOptions = options; }
  UInt32 GetSolidsOptions() const { return m_solidsOptions; }

private:
  DropGeometry() = default;
  UInt32 m_options = OPTION_None;
  UInt32 m_solidsOptions = 0;
};

} // namespace DgnPlatform
} // namespace Bentley
