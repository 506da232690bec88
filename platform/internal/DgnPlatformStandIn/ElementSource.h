// Elements a reader decodes only when they are asked for.
//
// A disk reader need not turn every element into its record when a file is
// opened: it can keep the file's bytes and where each top-level element lies,
// and make an element's record when something asks for it. A model filled
// from an `ElementSource` (ModelRecord::graphicSource) gives each element a
// reference that knows its id and kind without its record; the record is
// made when a handle first needs it, and let go again once no handle holds
// it and the model has decoded a few others since (DgnModel.h). A handle
// therefore answers the same as with a record made at the open, and a held
// handle keeps its record.
//
// A source answers the same record for an element every time it is asked
// (it is only made again), and its records never set the handle flag
// (ElementData::reservedFlag).
#pragma once

#include <cstddef>

#include "DgnPlatformStandIn/ElementData.h"

namespace standin {

class ElementSource {
public:
  virtual ~ElementSource() = default;

  /// The number of top-level elements, in model order.
  virtual size_t Count() const = 0;
  /// The id and the kind of element `index` (what its record would answer).
  virtual ElementId IdAt(size_t index) const = 0;
  virtual ElementKind KindAt(size_t index) const = 0;
  /// False when no child of element `index`, at any depth, has id `id`;
  /// true when one may have.
  virtual bool MayHoldChild(size_t index, ElementId id) const = 0;
  /// The record of element `index` with its children, made anew.
  virtual ElementDataPtr Decode(size_t index) const = 0;
};

} // namespace standin
