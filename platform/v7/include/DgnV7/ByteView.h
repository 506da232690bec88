// ByteView: a non-owning view of a run of bytes inside a loaded design file.
//
// Every decoded element points into the one buffer that holds the whole file,
// so the views stay valid for as long as the owning DesignFile lives.
#pragma once

#include <cstddef>
#include <cstdint>

namespace DgnV7 {

struct ByteView {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;

  const std::uint8_t* begin() const { return data; }
  const std::uint8_t* end() const { return data + size; }
  bool empty() const { return size == 0; }
  std::uint8_t operator[](std::size_t i) const { return data[i]; }

  // True when [offset, offset + count) lies inside the view.
  bool Contains(std::size_t offset, std::size_t count) const {
    return offset <= size && count <= size - offset;
  }

  // The sub-view [offset, offset + count); the caller checks Contains first.
  ByteView Slice(std::size_t offset, std::size_t count) const {
    return ByteView{data + offset, count};
  }
};

} // namespace DgnV7
