//===- vesk/api/Polygon.h - Polygons of polygon meshes --------------------===//
//
// A mesh polygon is a list of corner indices into the mesh's vertex list
// and, optionally, a list of indices into its normal list. Polygons are made
// only by PolygonFactory::Create and freed only by EditablePolygon::Destroy.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_POLYGON_H
#define VESK_API_POLYGON_H

#include "vesk/Export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vesk {

class VESK_API_EXPORT EditablePolygon {
public:
  EditablePolygon(const EditablePolygon &) = delete;
  EditablePolygon &operator=(const EditablePolygon &) = delete;

  /// Frees this polygon; it must not be used afterwards.
  void Destroy();

  /// Number of corners the polygon was created with.
  std::uint32_t CornerCount() const { return cornerCount; }

  /// Replaces the vertex indices by the \p count indices at \p indices.
  /// Throws std::invalid_argument for a null array with a count above 0 and
  /// for a negative index.
  void SetVertexIndices(std::uint32_t count, const std::uint32_t *indices);
  void SetVertexIndices(std::uint32_t count, const std::int32_t *indices);
  /// Replaces the normal indices likewise.
  void SetNormalIndices(std::uint32_t count, const std::uint32_t *indices);
  void SetNormalIndices(std::uint32_t count, const std::int32_t *indices);

  const std::vector<std::uint32_t> &VertexIndices() const {
    return vertexIndices;
  }
  const std::vector<std::uint32_t> &NormalIndices() const {
    return normalIndices;
  }

private:
  friend class PolygonFactory;
  explicit EditablePolygon(std::uint32_t cornerCountValue)
      : cornerCount(cornerCountValue) {}
  ~EditablePolygon();

  std::uint32_t cornerCount;
  std::vector<std::uint32_t> vertexIndices;
  std::vector<std::uint32_t> normalIndices;
};

class VESK_API_EXPORT PolygonFactory {
public:
  PolygonFactory() = delete;

  /// A new polygon of \p cornerCount corners with no indices yet.
  static EditablePolygon *Create(std::uint32_t cornerCount);
};

} // namespace Vesk

#endif // VESK_API_POLYGON_H
