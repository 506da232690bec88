//===- DGNPolygonMesh.cpp - A triangle mesh -------------------------------===//

#include "geometry/DGNPolygonMesh.h"

#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/DGNMeshGeometryCache.h"
#include "model/DGNRunCaches.h"
#include "producer/AssertionPoint.h"

#include "vesk/api/NumericConverter.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include "Bentley/WString.h"

#include <cstdlib>

using namespace Bentley;

namespace Vesk {

namespace {

// Both fill paths convert their points here, so the vertex map of AppendPolyface compares
// coordinates already in output units, not storage units.
PolygonVertex VertexOf(const DPoint3d &point, const UnitInfo &unit) {
  DPoint3d out{};
  DGNGeometryUtil::ToOutputUnits(point, out, unit, true);
  return PolygonVertex(out.x, out.y, out.z);
}

::Vesk::Normal NormalOf(const DVec3d &normal) {
  // A normal is a direction, so its components are copied without the unit conversion that points
  // get.
  return ::Vesk::Normal(normal.x, normal.y, normal.z);
}

/// The index of \p value in \p list through \p map, appended when new.
template <class Value, class Map>
std::uint32_t SharedIndex(const Value &value, std::vector<Value> &list,
                          Map &map) {
  // emplace leaves an existing entry alone, so the size passed in counts only for a new value, and
  // is then the position push_back gives it. With two values listed, a new one gets index 2, while
  // a repeat of the first answers 0 and adds nothing. Map and list must therefore grow together.
  auto [entry, added] = map.emplace(value, list.size());
  if (added)
    list.push_back(value);
  return static_cast<std::uint32_t>(entry->second);
}

} // namespace

DGNPolygonMesh::DGNPolygonMesh(const UTF8String &objectId)
    : Base(objectId, UTF16String(UTF8String())) {}

DGNPolygonMesh::~DGNPolygonMesh() = default;

const DGNMeshGeometry &DGNPolygonMesh::Geometry() const {
  // A mesh that was never filled reads as this shared empty geometry, so the count and lookup
  // methods need no null test of their own.
  static const DGNMeshGeometry empty;
  return geometry ? *geometry : empty;
}

DGNMeshGeometry &DGNPolygonMesh::EditableGeometry() {
  // A non-null editable means the geometry belongs to this mesh alone and can be changed in place.
  // Otherwise an existing geometry may also be held by the cache or by other meshes, so it is
  // copied first; writing to it directly would change them too.
  if (editable)
    return *editable;
  std::unique_ptr<DGNMeshGeometry> own =
      geometry ? geometry->Copy() : std::make_unique<DGNMeshGeometry>();
  // The raw pointer is taken before the move empties own. It is the mesh's only way to write,
  // because geometry points to const.
  editable = own.get();
  geometry = std::move(own);
  return *editable;
}

bool DGNPolygonMesh::HoldsOnlyTriangles(const PolyfaceQuery &polyface) {
  constexpr std::size_t kFaceEntries = 4; // three corners and the 0
  const bvector<int> &entries = polyface.PointIndex();
  if (entries.empty() || entries.size() % kFaceEntries != 0)
    return false;
  // The length test alone is not enough: 1 2 3 4 5 6 7 0 has eight entries, but a 4 where the
  // first triangle's 0 should be.
  for (std::size_t at = 0; at < entries.size(); at += kFaceEntries)
    if (entries[at] == 0 || entries[at + 1] == 0 || entries[at + 2] == 0 ||
        entries[at + 3] != 0)
      return false;
  // ReadTriangles takes normal entries from the same places as point entries, so normal indices in
  // use must run parallel for the polyface to be read unprepared.
  return !polyface.NormalIndex().Active() ||
         polyface.HasParallelNormalIndices();
}

bool DGNPolygonMesh::PrepareTriangles(PolyfaceHeader &polyface) {
  // Removing short faces and triangulating leave such a polyface as it is.
  if (HoldsOnlyTriangles(polyface))
    return true;
  // Both steps change the caller's polyface in place. Triangulate(3) runs only when the plain call
  // answers false.
  polyface.RemoveTwoEdgeFacesFromVariableSizeOneBasedMesh();
  if (polyface.Triangulate() || polyface.Triangulate(3))
    return true;
  PassAssertionPoint();
  return false;
}

// The polyface must have passed PrepareTriangles first: only the three entries before a 0 are
// looked at, so a longer face would be cut down to its last three corners.
template <class OnTriangle>
void DGNPolygonMesh::ReadTriangles(const PolyfaceQuery &polyface,
                                   bool meshHasNormals,
                                   OnTriangle &&onTriangle) {
  const bvector<int> &points = polyface.PointIndex();
  const bvector<int> &normalIndices = polyface.NormalIndex();
  const bool takeNormals = meshHasNormals && !normalIndices.empty();
  const std::size_t pointCount = polyface.GetPointCount();
  const std::size_t normalCount = polyface.GetNormalCount();
  // Starting at 3 keeps end - 3 inside the list. For 5 6 7 0, end stops at 3 and the corners
  // become the zero-based indices 4, 5 and 6.
  for (std::size_t end = 3; end < points.size(); ++end) {
    if (points[end] != 0)
      continue;
    const int entries[3] = {points[end - 3], points[end - 2], points[end - 1]};
    // A 0 here means the face had fewer than three corners and the window reaches into the face
    // before it. In 1 2 3 0 4 5 0, the last terminator sees 0 4 5 and is passed over.
    if (entries[0] == 0 || entries[1] == 0 || entries[2] == 0)
      continue;
    Triangle t{};
    bool inRange = true;
    for (int k = 0; k < 3; ++k) {
      // Widening to long long lets even the smallest int have a magnitude, and the zero test above
      // keeps the subtraction from wrapping.
      const std::size_t index =
          static_cast<std::size_t>(std::llabs(entries[k])) - 1;
      inRange = inRange && index < pointCount;
      t.vertices[k] = static_cast<std::uint32_t>(index);
    }
    if (!inRange || t.vertices[0] == t.vertices[1] ||
        t.vertices[1] == t.vertices[2] || t.vertices[0] == t.vertices[2])
      continue;
    // The normal entries read are end - 3 to end - 1, so end may equal the length of the normal
    // index list.
    t.hasNormals = takeNormals && end <= normalIndices.size();
    for (int k = 0; t.hasNormals && k < 3; ++k) {
      const long long entry =
          normalIndices[end - 3 + static_cast<std::size_t>(k)];
      // With four normals, entries 1 to 4 become 0 to 3. A 0, a negative entry or a 5 costs the
      // triangle its normals, but it is still handed on.
      if (entry < 1 || static_cast<std::size_t>(entry) > normalCount)
        t.hasNormals = false;
      else
        t.normals[k] = static_cast<std::uint32_t>(entry - 1);
    }
    onTriangle(t);
  }
}

bool DGNPolygonMesh::SetFromPolyface(PolyfaceHeaderPtr polyface,
                                     DgnPlatform::DgnModel *model,
                                     const UnitInfo &unit) {
  if (polyface.IsNull() || model == nullptr)
    return false;
  // The cache is used only while the mesh has no geometry. A hit replaces the pointer outright,
  // which would discard earlier contents, and a fill on top of them would not be the geometry of
  // this polyface alone.
  DGNRunCaches *caches = geometry ? nullptr : CurrentRunCaches();
  if (!caches)
    return FillFromPolyface(*polyface, unit);
  DGNMeshGeometryCache &cache = caches->meshGeometries;
  const std::uint64_t hash = DGNMeshGeometryCache::Key::HashOf(*polyface, unit);
  if (std::shared_ptr<const DGNMeshGeometry> kept =
          cache.Find(*polyface, unit, hash)) {
    // editable is still null here, so a later change to this mesh copies the shared geometry
    // first.
    geometry = std::move(kept);
    return true;
  }
  if (!cache.Seen(hash))
    return FillFromPolyface(*polyface, unit);
  // The key is built before the fill because FillFromPolyface triangulates the polyface and turns
  // its normals in place. Built afterwards, it would describe the changed polyface instead of the
  // one a later Find is given.
  DGNMeshGeometryCache::Key key(*polyface, unit);
  if (!FillFromPolyface(*polyface, unit))
    return false;
  cache.Keep(std::move(key), geometry);
  // The cache now shares this geometry, so the mesh gives up its write pointer. If it kept it, the
  // next append would alter what the cache hands to other meshes.
  editable = nullptr;
  return true;
}

bool DGNPolygonMesh::FillFromPolyface(PolyfaceHeader &polyface,
                                      const UnitInfo &unit) {
  if (!PrepareTriangles(polyface))
    return false;
  // The normals are turned before the copy below, which takes them as they stand.
  if (polyface.Normal().Active() && !polyface.Normal().empty()) {
    bvector<WString> annotations;
    polyface.FixupVertexNormalDirectionToFaceOrientation(annotations, true);
  }
  if (!polyface.Point().Active())
    return false;
  DGNMeshGeometry &own = EditableGeometry();
  own.vertices.reserve(own.vertices.size() + polyface.GetPointCount());
  for (const DPoint3d &point : polyface.Point())
    own.vertices.push_back(VertexOf(point, unit));
  if (polyface.Normal().Active()) {
    own.normals.reserve(own.normals.size() + polyface.GetNormalCount());
    for (const DVec3d &normal : polyface.Normal())
      own.normals.push_back(NormalOf(normal));
  }
  if (!polyface.PointIndex().Active())
    return false;
  // A triangle takes four index entries, its three corners and the 0, so 12 entries reserve room
  // for 3.
  own.ReserveTriangles(polyface.GetPointIndexCount() / 4);
  ReadTriangles(
      polyface, !own.normals.empty(),
      [&own](const Triangle &triangle) { own.AddTriangle(triangle); });
  return own.PolygonCount() != 0;
}

// The caller must pass the same two maps for every member of a group, and only with this mesh,
// because their values are positions in this mesh's vertex and normal lists.
bool DGNPolygonMesh::AppendPolyface(PolyfaceHeaderPtr polyface,
                                    std::int64_t memberPriority,
                                    DgnPlatform::DgnModel *model,
                                    VertexMap &vertexMap, NormalMap &normalMap,
                                    const UnitInfo &unit) {
  if (polyface.IsNull() || model == nullptr)
    return false;
  if (!PrepareTriangles(*polyface))
    return false;
  if (!polyface->Point().Active())
    return false;
  DGNMeshGeometry &own = EditableGeometry();
  // This table leads from a polyface point to its shared vertex. If the mesh holds five vertices
  // and three points arrive, the first equal to vertex 2 and the others new, it reads 2, 5, 6.
  std::vector<std::uint32_t> vertexOf;
  vertexOf.reserve(polyface->GetPointCount());
  for (const DPoint3d &point : polyface->Point())
    vertexOf.push_back(
        SharedIndex(VertexOf(point, unit), own.vertices, vertexMap));
  std::vector<std::uint32_t> normalOf;
  if (polyface->Normal().Active()) {
    normalOf.reserve(polyface->GetNormalCount());
    for (const DVec3d &normal : polyface->Normal())
      normalOf.push_back(SharedIndex(NormalOf(normal), own.normals, normalMap));
  }
  if (!polyface->PointIndex().Active())
    return false;
  // The triangle arrives with the polyface's own indices and is taken by value, so that they can
  // be rewritten to the mesh's shared ones before it is added.
  ReadTriangles(*polyface, !own.normals.empty(), [&](Triangle triangle) {
    for (int k = 0; k < 3; ++k) {
      triangle.vertices[k] = vertexOf[triangle.vertices[k]];
      if (triangle.hasNormals)
        triangle.normals[k] = normalOf[triangle.normals[k]];
    }
    own.AddTriangle(triangle);
  });
  // The count covers the whole mesh, so a member that adds no triangle still succeeds when earlier
  // ones did. Members of 10 and then 4 triangles record segments ending at 10 and 14.
  if (own.PolygonCount() == 0)
    return false;
  if (treatedAs2d)
    segments.AddSegment(NumericConverter::SizeToULong(own.PolygonCount()),
                        memberPriority);
  return true;
}

unsigned long DGNPolygonMesh::VertexCount() const {
  return NumericConverter::SizeToULong(Geometry().vertices.size());
}

PolygonVertex DGNPolygonMesh::VertexAt(std::uint32_t index) const {
  if (index >= VertexCount()) {
    PassAssertionPoint();
    return PolygonVertex();
  }
  return Geometry().vertices[index];
}

unsigned long DGNPolygonMesh::NormalCount() const {
  return NumericConverter::SizeToULong(Geometry().normals.size());
}

::Vesk::Normal DGNPolygonMesh::NormalAt(std::uint32_t index) const {
  if (index >= NormalCount()) {
    PassAssertionPoint();
    return ::Vesk::Normal();
  }
  return Geometry().normals[index];
}

unsigned long DGNPolygonMesh::PolygonCount() const {
  return NumericConverter::SizeToULong(Geometry().PolygonCount());
}

bool DGNPolygonMesh::PolygonAt(std::uint32_t index,
                               const EditablePolygon *&polygon) const {
  // An index out of range passes the assertion point and leaves polygon as the caller set it.
  if (index >= PolygonCount()) {
    PassAssertionPoint();
    return false;
  }
  polygon = Geometry().PolygonAt(index);
  return true;
}

IsValueSpecifiedEnum
DGNPolygonMesh::ExtensionDataByTypeId(const UTF8String &typeId,
                                      ExtensionDataContent &content) const {
  // The base class is asked first, and the segments record is offered only for a type id it does
  // not answer.
  if (Base::ExtensionDataByTypeId(typeId, content) ==
      IsValueSpecifiedEnum::Specified)
    return IsValueSpecifiedEnum::Specified;
  if (!treatedAs2d ||
      typeId != ExtensionDataTypeIdDefinition::DGNCurveDITypeId() ||
      segments.SegmentCount() == 0)
    return IsValueSpecifiedEnum::NotSpecified;
  content.SetData(segments.SerializeToString());
  content.SetTypeId(typeId);
  return IsValueSpecifiedEnum::Specified;
}

} // namespace Vesk
