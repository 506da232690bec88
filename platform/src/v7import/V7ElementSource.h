// The graphic elements of a V7 file, decoded when asked for
// (DgnPlatform/ElementSource.h).
//
// The import keeps the file as read (its bytes) and, for each top-level
// graphic element, its offset, its span (the element with its components)
// and its kind. An element's record is the import of the element the reader
// decodes again at its offset (DgnV7::DecodeElementAt), made exactly as the
// import in file order makes it: the shared-cell instances in it find the
// definitions that come before them (SharedCellImport.h).
//
//   V7ElementSource source;
//   source.Add(element);                // each graphic element, in file order
//   source.Finish(file, sharedCells);   // once the read is done
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DgnPlatformStandIn/ElementSource.h"
#include "DgnV7/DesignFile.h"
#include "SharedCellImport.h"

namespace standin {
namespace v7import {

class V7ElementSource final : public ElementSource {
public:
  /// Notes a top-level graphic element as the reader delivers it.
  void Add(const DgnV7::Element& element);
  /// Decodes from `file`, the file the elements came from, with the file's
  /// shared-cell definitions.
  void Finish(std::shared_ptr<const DgnV7::DesignFile> file,
              SharedCellIndex sharedCells);

  size_t Count() const override { return m_entries.size(); }
  ElementId IdAt(size_t index) const override {
    return m_entries[index].offset + 1;
  }
  ElementKind KindAt(size_t index) const override {
    return m_entries[index].kind;
  }
  bool MayHoldChild(size_t index, ElementId id) const override;
  ElementDataPtr Decode(size_t index) const override;

private:
  struct Entry {
    std::uint64_t offset = 0;
    /// Bytes from the offset to the end of the last component; at most
    /// UINT32_MAX (a longer span is taken as reaching that far).
    std::uint32_t span = 0;
    ElementKind kind = ElementKind::None;
  };

  std::vector<Entry> m_entries;
  std::shared_ptr<const DgnV7::DesignFile> m_file;
  SharedCellIndex m_sharedCells;
};

} // namespace v7import
} // namespace standin
