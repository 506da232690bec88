//===- Polygon.cpp - Polygons of polygon meshes ---------------------------===//

#include "vesk/api/Polygon.h"

#include <stdexcept>

namespace Vesk {
namespace {

// Copies callers' index arrays into an editable polygon, for vertices and normals alike. Each
// setter passes its array to the CopyIndices overload for unsigned or signed indices, and the
// vector that comes back replaces the old list. The copy is finished before the assignment, so a
// throw leaves the previous indices in place.
std::vector<std::uint32_t> CopyIndices(std::uint32_t count,
                                       const std::uint32_t *indices) {
  if (count > 0 && !indices)
    throw std::invalid_argument("EditablePolygon: null index array");
  return count > 0 ? std::vector<std::uint32_t>(indices, indices + count)
                   : std::vector<std::uint32_t>();
}

// Signed indices are checked one by one, because the cast would turn -1 into 4294967295. A count
// of 0 gives an empty list, even for a null array.
std::vector<std::uint32_t> CopyIndices(std::uint32_t count,
                                       const std::int32_t *indices) {
  if (count > 0 && !indices)
    throw std::invalid_argument("EditablePolygon: null index array");
  std::vector<std::uint32_t> copy;
  copy.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (indices[i] < 0)
      throw std::invalid_argument("EditablePolygon: negative index");
    copy.push_back(static_cast<std::uint32_t>(indices[i]));
  }
  return copy;
}

} // namespace

EditablePolygon::~EditablePolygon() = default;

// The object must come from new, as PolygonFactory::Create makes it, and must not be used after
// this call.
void EditablePolygon::Destroy() { delete this; }

void EditablePolygon::SetVertexIndices(std::uint32_t count,
                                       const std::uint32_t *indices) {
  vertexIndices = CopyIndices(count, indices);
}

void EditablePolygon::SetVertexIndices(std::uint32_t count,
                                       const std::int32_t *indices) {
  vertexIndices = CopyIndices(count, indices);
}

void EditablePolygon::SetNormalIndices(std::uint32_t count,
                                       const std::uint32_t *indices) {
  normalIndices = CopyIndices(count, indices);
}

void EditablePolygon::SetNormalIndices(std::uint32_t count,
                                       const std::int32_t *indices) {
  normalIndices = CopyIndices(count, indices);
}

EditablePolygon *PolygonFactory::Create(std::uint32_t cornerCount) {
  return new EditablePolygon(cornerCount);
}

} // namespace Vesk
