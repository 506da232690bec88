//===- vesk/api/interfaces/IPolygonMesh.h - A mesh of polygons ------------===//
//
// Base: IGeometry (slots 0-18). Own slots: 19 VertexCount, 20 VertexAt,
// 21 NormalCount, 22 NormalAt, 23 VertexTextureSetCount,
// 24 VertexTextureSetAt, 25 PolygonCount, 26 PolygonAt, 27 ReservedFlag,
// 28 ReservedQuery, 29 LodId, 30 FaceSegmentCount, 31 FaceSegmentAt,
// 32 EdgeSegmentCount, 33 EdgeSegmentAt, 34 VertexStyles, 35 PolygonStyleAt,
// 36 PolygonStyles, 37 IsSingleSided, 38 IsGraphicPMI_ex.
//
// A polygon lists indices into the vertex list and, optionally, into the
// normal list. A segment is a run of polygons (faces) or of edges, given as
// its first index and count.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IPOLYGONMESH_H
#define VESK_API_INTERFACES_IPOLYGONMESH_H

#include "vesk/Export.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Vectors.h"
#include "vesk/api/interfaces/IGeometry.h"

#include <cstdint>

namespace Vesk {

class EditablePolygon;

class VESK_API_EXPORT IPolygonMesh : public IGeometry {
public:
  IPolygonMesh() = default;
  ~IPolygonMesh() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual unsigned long VertexCount() const;
  /// The vertex at \p index; (0, 0, 0) by default.
  virtual PolygonVertex VertexAt(std::uint32_t index) const;
  /// 0 by default.
  virtual unsigned long NormalCount() const;
  /// The normal at \p index; (0, 0, 0) by default.
  virtual ::Vesk::Normal NormalAt(std::uint32_t index) const;
  /// 0 by default.
  virtual unsigned long VertexTextureSetCount() const;
  /// The id of the texture-coordinate set at \p index; not specified by
  /// default.
  virtual IsValueSpecifiedEnum
  VertexTextureSetAt(std::uint32_t index, UTF8String &textureSetId) const;
  /// 0 by default.
  virtual unsigned long PolygonCount() const;
  /// Writes the polygon at \p index, owned by the mesh, and answers true;
  /// false with \p polygon untouched past the end (every index, by default).
  virtual bool PolygonAt(std::uint32_t index,
                         const EditablePolygon *&polygon) const;
  /// Reserved; 0 by default.
  virtual std::uint32_t ReservedFlag() const;
  /// Reserved; 0 by default.
  virtual std::int32_t ReservedQuery() const;
  /// The level-of-detail id; not specified by default.
  virtual IsValueSpecifiedEnum LodId(UTF8String &lodId) const;
  /// 0 by default.
  virtual unsigned long FaceSegmentCount() const;
  /// Not specified by default.
  virtual IsValueSpecifiedEnum FaceSegmentAt(std::uint32_t index,
                                             std::uint32_t &first,
                                             std::uint32_t &count) const;
  /// 0 by default.
  virtual unsigned long EdgeSegmentCount() const;
  /// Not specified by default.
  virtual IsValueSpecifiedEnum EdgeSegmentAt(std::uint32_t index,
                                             std::uint32_t &first,
                                             std::uint32_t &count) const;
  /// Empty by default.
  virtual IdSet VertexStyles() const;
  /// Empty by default.
  virtual IdSet PolygonStyleAt(std::uint32_t index) const;
  /// Empty by default.
  virtual IdSet PolygonStyles() const;
  /// false by default.
  virtual bool IsSingleSided() const;
  /// false by default.
  virtual bool IsGraphicPMI_ex() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IPOLYGONMESH_H
