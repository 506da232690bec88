#include "V7ElementSource.h"

#include <limits>

#include "DgnV7/Reader.h"
#include "ElementImport.h"

namespace standin {
namespace v7import {

void V7ElementSource::Add(const DgnV7::Element& element) {
  constexpr std::size_t kLongest = std::numeric_limits<std::uint32_t>::max();
  Entry entry;
  entry.offset = element.offset;
  entry.span = static_cast<std::uint32_t>(
      element.spanSize < kLongest ? element.spanSize : kLongest);
  entry.kind = KindOf(element);
  m_entries.push_back(entry);
}

void V7ElementSource::Finish(std::shared_ptr<const DgnV7::DesignFile> file,
                             SharedCellIndex sharedCells) {
  m_file = std::move(file);
  m_sharedCells = std::move(sharedCells);
  m_entries.shrink_to_fit();
}

bool V7ElementSource::MayHoldChild(size_t index, ElementId id) const {
  // Element ids are offsets plus one, and components lie inside the span.
  const Entry& entry = m_entries[index];
  const ElementId first = entry.offset + 1;
  return id > first &&
         (entry.span == std::numeric_limits<std::uint32_t>::max() ||
          id - first < entry.span);
}

ElementDataPtr V7ElementSource::Decode(size_t index) const {
  const Entry& entry = m_entries[index];
  // One element per thread to decode into: the reader reuses its storage.
  thread_local DgnV7::Element element;
  const std::size_t span =
      entry.span == std::numeric_limits<std::uint32_t>::max() ? 0 : entry.span;
  if (m_file == nullptr ||
      !DgnV7::DecodeElementAt(*m_file, entry.offset, span, element)) {
    // The reader delivered an element here: only a changed buffer could get
    // here. The record keeps what the reference answers.
    auto empty = std::make_shared<ElementData>();
    empty->kind = entry.kind;
    empty->Element()->SetElementId(IdAt(index));
    return empty;
  }
  return ImportElement(element, m_file->header.is3d, false, &m_sharedCells);
}

} // namespace v7import
} // namespace standin
