// The polygon mesh object: reading triangles from polyfaces (the index
// conventions, broken indices), merging members, its host answers, and the
// geometry meshes of equal polyfaces share within a run.

#include "WalkSupport.h"

#include "geometry/DGNMeshGeometryCache.h"
#include "geometry/DGNPolygonMesh.h"

#include "vesk/api/Polygon.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DPoint3d;
using Bentley::DVec3d;
using Bentley::PolyfaceHeader;
using Bentley::PolyfaceHeaderPtr;

namespace {

// Indices are 1-based, 0 ends a face, and a negative index marks a hidden edge while still naming
// the vertex of its absolute value. Both lists are copied into the header's own arrays.
PolyfaceHeaderPtr Polyface(std::vector<DPoint3d> points,
                           std::vector<int> indices) {
  PolyfaceHeaderPtr polyface = PolyfaceHeader::CreateVariableSizeIndexed();
  polyface->Point().assign(points.begin(), points.end());
  polyface->PointIndex().assign(indices.begin(), indices.end());
  return polyface;
}

// Lays points out three to a row and lifts odd ones by 0.25, so no two coincide and a row of three
// is not collinear. Points 0, 1 and 2 are (0, 0), (1, 0.25) and (2, 0), which makes {1, 2, 3} a
// real triangle.
std::vector<DPoint3d> Grid(int count) {
  std::vector<DPoint3d> points;
  for (int i = 0; i < count; ++i)
    points.push_back({double(i % 3), double(i / 3) + (i % 2) * 0.25, 0});
  return points;
}

// A failed lookup is recorded as a test failure and gives an empty list instead of dereferencing
// null.
std::vector<std::uint32_t> VerticesOf(const DGNPolygonMesh &mesh,
                                      std::uint32_t index) {
  const EditablePolygon *polygon = nullptr;
  EXPECT_TRUE(mesh.PolygonAt(index, polygon));
  return polygon ? polygon->VertexIndices() : std::vector<std::uint32_t>();
}

const EditablePolygon *FirstPolygonOf(const DGNPolygonMesh &mesh) {
  const EditablePolygon *polygon = nullptr;
  EXPECT_TRUE(mesh.PolygonAt(0, polygon));
  return polygon;
}

build::FileBuilder OneModel() {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default");
  return file;
}

// Gives each test an opened one-model design and a scale of 1000 with the default origin, so 1000
// storage units read back as 1.0. Tests run as 2D unless a derived fixture passes false to the
// constructor.
class PolygonMesh : public ::testing::Test {
protected:
  explicit PolygonMesh(bool treatedAs2d = true) : design(OneModel(), nullptr) {
    // The flag is set on the producer before the model is fetched and before a test body creates a
    // mesh, because segments and extension data depend on it.
    design.Producer().treatedAs2d = treatedAs2d;
    model = design.Model();
  }
  OpenedDesign design;
  Bentley::DgnPlatform::DgnModel *model = nullptr;
  UnitInfo unit{1000.0, Position()};
};

TEST_F(PolygonMesh, QuadrilateralBecomesTwoTrianglesInOutputUnits) {
  DGNPolygonMesh mesh("m");
  // The four-corner face is split into two triangles over the same four vertices. Corner 3 at
  // (2000, 1000) becomes vertex 2 at (2.0, 1.0).
  ASSERT_TRUE(mesh.SetFromPolyface(
      Polyface({{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}},
               {1, 2, 3, 4, 0}),
      model, unit));
  EXPECT_EQ(mesh.VertexCount(), 4u);
  EXPECT_EQ(mesh.PolygonCount(), 2u);
  EXPECT_EQ(mesh.VertexAt(2).X(), 2.0);
  EXPECT_EQ(mesh.VertexAt(2).Y(), 1.0);
  EXPECT_EQ(mesh.ReservedFlag(), 1u);
  EXPECT_EQ(mesh.ReservedQuery(), 0);
  // The mesh's own address serves as a recognizable non-null marker and is never dereferenced.
  // Index 2 is one past the last triangle, so PolygonAt must return false and leave the pointer as
  // it was.
  const EditablePolygon *untouched =
      reinterpret_cast<const EditablePolygon *>(&mesh);
  EXPECT_FALSE(mesh.PolygonAt(2, untouched));
  EXPECT_EQ(untouched, reinterpret_cast<const EditablePolygon *>(&mesh));
}

TEST_F(PolygonMesh, TriangleEntriesFollowTheIndexConventions) {
  struct Case {
    const char *name;
    std::vector<int> indices;
    std::vector<std::vector<std::uint32_t>> triangles;
  };
  // Expected triangles are 0-based: in the first case 5, -6, 7 drops the sign and subtracts one to
  // give 4, 5, 6. Vertices keep their position in the point list even when earlier points belong
  // to no kept triangle, so 4, 5, 6 gives {3, 4, 5} and not {0, 1, 2}.
  const std::vector<Case> cases = {
      {"hidden edge sign dropped", {5, -6, 7, 0}, {{4, 5, 6}}},
      {"degenerate skipped", {2, 2, 3, 0, 1, 2, 3, 0}, {{0, 1, 2}}},
      {"vertex past the points skipped",
       {1, 2, 99, 0, 1, 2, 3, 0},
       {{0, 1, 2}}},
      {"negative past the points skipped",
       {-1, 2, -40, 0, 4, 5, 6, 0},
       {{3, 4, 5}}},
      {"a last triangle without its 0",
       {1, 2, 3, 0, 4, 5, 6},
       {{0, 1, 2}, {3, 4, 5}}},
      {"an empty face between triangles",
       {1, 2, 3, 0, 0, 4, 5, 6, 0},
       {{0, 1, 2}, {3, 4, 5}}},
      {"a two-corner face removed", {1, 2, 0, 4, 5, 6, 0}, {{3, 4, 5}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DGNPolygonMesh mesh("m");
    // Grid(8) makes 1 to 8 the valid indices, so 99 and -40 both fall outside. Every case keeps at
    // least one good triangle, which is why the fill must succeed despite the broken faces.
    ASSERT_TRUE(
        mesh.SetFromPolyface(Polyface(Grid(8), c.indices), model, unit));
    ASSERT_EQ(mesh.PolygonCount(), c.triangles.size());
    for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i)
      EXPECT_EQ(VerticesOf(mesh, i), c.triangles[i]);
  }
  // With its only face degenerate, no triangle is left, and the fill reports failure instead of an
  // empty mesh.
  DGNPolygonMesh onlyDegenerate("m");
  EXPECT_FALSE(onlyDegenerate.SetFromPolyface(Polyface(Grid(4), {2, 2, 3, 0}),
                                              model, unit));
  // The indices are good here, so the null model alone causes the failure.
  DGNPolygonMesh noModel("m");
  EXPECT_FALSE(
      noModel.SetFromPolyface(Polyface(Grid(4), {1, 2, 3, 0}), nullptr, unit));
}

TEST_F(PolygonMesh, NormalIndicesOutOfRangeAreDroppedFromTheirTriangleOnly) {
  PolyfaceHeaderPtr polyface = Polyface(Grid(6), {1, 2, 3, 0, 4, 5, 6, 0});
  polyface->Normal().SetActive(true);
  polyface->NormalIndex().SetActive(true);
  polyface->Normal().push_back(DVec3d{0, 0, 1});
  // There is one normal, so 1 is the only valid index and 7 is out of range. The second triangle
  // loses all three of its normal indices, not just the bad one, but keeps its vertices. The first
  // triangle is unaffected.
  polyface->NormalIndex().assign({1, 1, 1, 0, 1, 7, 1, 0});
  DGNPolygonMesh mesh("m");
  ASSERT_TRUE(mesh.SetFromPolyface(polyface, model, unit));
  ASSERT_EQ(mesh.PolygonCount(), 2u);
  const EditablePolygon *first = nullptr, *second = nullptr;
  mesh.PolygonAt(0, first);
  mesh.PolygonAt(1, second);
  EXPECT_EQ(first->NormalIndices().size(), 3u);
  EXPECT_TRUE(second->NormalIndices().empty());
  EXPECT_EQ(second->VertexIndices(), (std::vector<std::uint32_t>{3, 4, 5}));
}

TEST_F(PolygonMesh, TrianglesWhoseNormalIndicesAreNotParallelLoseThem) {
  // The normal-index list lacks the 0 of the face, so it is not parallel to
  // the point indices and preparing the faces drops it.
  PolyfaceHeaderPtr polyface = Polyface(Grid(3), {1, 2, 3, 0});
  polyface->Normal().SetActive(true);
  polyface->NormalIndex().SetActive(true);
  polyface->Normal().push_back(DVec3d{0, 0, 1});
  // Three entries stand against four point indices, since the closing 0 is absent. The triangle
  // itself survives without normals.
  polyface->NormalIndex().assign({1, 1, 1});
  DGNPolygonMesh mesh("m");
  ASSERT_TRUE(mesh.SetFromPolyface(polyface, model, unit));
  ASSERT_EQ(mesh.PolygonCount(), 1u);
  EXPECT_TRUE(FirstPolygonOf(mesh)->NormalIndices().empty());

  PolyfaceHeaderPtr parallel = Polyface(Grid(3), {1, 2, 3, 0});
  parallel->Normal().SetActive(true);
  parallel->NormalIndex().SetActive(true);
  parallel->Normal().push_back(DVec3d{0, 0, 1});
  // With the closing 0 both lists have four entries, so the normals are kept, and the 1-based 1
  // becomes 0 at each corner.
  parallel->NormalIndex().assign({1, 1, 1, 0});
  DGNPolygonMesh kept("k");
  ASSERT_TRUE(kept.SetFromPolyface(parallel, model, unit));
  EXPECT_EQ(FirstPolygonOf(kept)->NormalIndices(),
            (std::vector<std::uint32_t>{0, 0, 0}));
}

TEST_F(PolygonMesh, WithoutNormalsTheNormalQueriesAnswerDefaults) {
  DGNPolygonMesh mesh("m");
  ASSERT_TRUE(
      mesh.SetFromPolyface(Polyface(Grid(3), {1, 2, 3, 0}), model, unit));
  EXPECT_EQ(mesh.NormalCount(), 0u);
  // Asking for normal 0 when there are none must answer a default Normal, not read past an empty
  // list.
  EXPECT_EQ(mesh.NormalAt(0).Z(), Normal().Z());
  const EditablePolygon *polygon = nullptr;
  ASSERT_TRUE(mesh.PolygonAt(0, polygon));
  EXPECT_TRUE(polygon->NormalIndices().empty());
}

TEST_F(PolygonMesh, MembersShareVerticesAndRecordSegmentsIn2d) {
  // Two unit squares sharing the edge x = 1: 6 vertices, 2 + 2 triangles.
  DGNPolygonMesh mesh("m");
  // The same two maps go to both AppendPolyface calls, which lets the second square find vertices
  // the first one added. The corners (1000, 0) and (1000, 1000) are common, so 4 + 4 - 2 = 6
  // vertices remain. Separate maps would leave 8.
  DGNPolygonMesh::VertexMap vertices;
  DGNPolygonMesh::NormalMap normals;
  ASSERT_TRUE(mesh.AppendPolyface(
      Polyface({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}},
               {1, 2, 3, 4, 0}),
      11, model, vertices, normals, unit));
  ASSERT_TRUE(mesh.AppendPolyface(
      Polyface({{1000, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {1000, 1000, 0}},
               {1, 2, 3, 4, 0}),
      22, model, vertices, normals, unit));
  EXPECT_EQ(mesh.VertexCount(), 6u);
  EXPECT_EQ(mesh.PolygonCount(), 4u);
  // Each appended member records one segment, here for the priorities 11 and 22.
  ASSERT_EQ(mesh.Segments().SegmentCount(), 2u);
  ExtensionDataContent content;
  EXPECT_EQ(mesh.ExtensionDataByTypeId(
                ExtensionDataTypeIdDefinition::DGNCurveDITypeId(), content),
            IsValueSpecifiedEnum::Specified);
}

/// Everything a host reads of a mesh's shape.
struct Answers {
  std::vector<PolygonVertex> vertices;
  std::vector<Normal> normals;
  std::vector<std::vector<std::uint32_t>> vertexIndices, normalIndices;
  // Vertices and both index lists are compared by value, but normals only by their number, so this
  // equality says nothing about their directions.
  bool operator==(const Answers &other) const {
    return vertices == other.vertices && vertexIndices == other.vertexIndices &&
           normalIndices == other.normalIndices &&
           normals.size() == other.normals.size();
  }
};

// Copies the values out of the mesh, so the result stays a valid snapshot when the mesh is changed
// afterwards.
Answers AnswersOf(const DGNPolygonMesh &mesh) {
  Answers answers;
  for (std::uint32_t i = 0; i < mesh.VertexCount(); ++i)
    answers.vertices.push_back(mesh.VertexAt(i));
  for (std::uint32_t i = 0; i < mesh.NormalCount(); ++i)
    answers.normals.push_back(mesh.NormalAt(i));
  for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
    const EditablePolygon *polygon = nullptr;
    mesh.PolygonAt(i, polygon);
    answers.vertexIndices.push_back(polygon->VertexIndices());
    answers.normalIndices.push_back(polygon->NormalIndices());
  }
  return answers;
}

// Tests compare the returned address: the same address in two meshes means they share one
// geometry. Both meshes must still be alive at the comparison, as a freed address could be reused.
const EditablePolygon *FirstPolygon(const DGNPolygonMesh &mesh) {
  const EditablePolygon *polygon = nullptr;
  mesh.PolygonAt(0, polygon);
  return polygon;
}

// The size is in storage units, so Square(1000) has a side of 1.0 after conversion by 1000. The
// single face yields two triangles.
PolyfaceHeaderPtr Square(double size) {
  return Polyface({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}},
                  {1, 2, 3, 4, 0});
}

/// A mesh filled from \p polyface; the run notes a polyface at its first
/// fill and keeps its geometry from the second on, so \p fills meshes are
/// filled and the last one answered.
std::unique_ptr<DGNPolygonMesh>
FilledAfter(int fills, const PolyfaceHeaderPtr &polyface,
            Bentley::DgnPlatform::DgnModel *model, const UnitInfo &unit,
            std::vector<std::unique_ptr<DGNPolygonMesh>> &kept) {
  // At least one fill is required, because the code after the loop takes the last element of kept.
  // The earlier meshes stay in kept, so the caller holds them alive while addresses are compared.
  for (int i = 0; i < fills; ++i) {
    kept.push_back(std::make_unique<DGNPolygonMesh>("m"));
    // Each fill gets a fresh clone, so any sharing must come from equal contents and not from the
    // same polyface object.
    EXPECT_TRUE(kept.back()->SetFromPolyface(polyface->Clone(), model, unit));
  }
  // The move leaves an empty pointer at the end of the vector, and pop_back then removes it.
  std::unique_ptr<DGNPolygonMesh> last = std::move(kept.back());
  kept.pop_back();
  return last;
}

TEST_F(PolygonMesh, EqualPolyfacesShareOneGeometryFromTheirSecondFillOn) {
  DGNPolygonMesh first("a"), second("b"), third("c");
  ASSERT_TRUE(first.SetFromPolyface(Square(1000), model, unit));
  ASSERT_TRUE(second.SetFromPolyface(Square(1000), model, unit));
  ASSERT_TRUE(third.SetFromPolyface(Square(1000), model, unit));
  EXPECT_NE(FirstPolygon(first), FirstPolygon(second))
      << "the first fill only notes the polyface";
  // The second fill's geometry is the one retained, and the third fill takes it over. The first
  // mesh has equal answers but keeps separate storage.
  EXPECT_EQ(FirstPolygon(second), FirstPolygon(third));
  EXPECT_TRUE(AnswersOf(first) == AnswersOf(third));
  EXPECT_TRUE(AnswersOf(second) == AnswersOf(third));
  EXPECT_EQ(third.VertexAt(2).X(), 1.0);
  EXPECT_EQ(third.PolygonCount(), 2u);
}

TEST_F(PolygonMesh, PolyfacesThatDifferInAnyArrayOrScaleDoNotShare) {
  struct Case {
    const char *name;
    std::function<void(PolyfaceHeader &)> change;
    double scale;
  };
  const std::vector<Case> cases = {
      {"a point moved by one unit in the last place",
       [](PolyfaceHeader &p) {
         // Moves x from 1000 to the next larger double, so a comparison with any tolerance would
         // wrongly treat the two polyfaces as equal.
         p.Point()[2].x = std::nextafter(p.Point()[2].x, 1e9);
       },
       1000.0},
      {"another corner order",
       [](PolyfaceHeader &p) {
         // The outline is the same but starts at another corner, so the index arrays differ and
         // that is enough to prevent sharing.
         p.PointIndex().assign({2, 3, 4, 1, 0});
       },
       1000.0},
      {"a hidden edge", [](PolyfaceHeader &p) { p.PointIndex()[0] = -1; },
       1000.0},
      {"normals",
       [](PolyfaceHeader &p) {
         p.Normal().SetActive(true);
         p.Normal().push_back(DVec3d{0, 0, 1});
       },
       1000.0},
      {"another unit scale", [](PolyfaceHeader &) {}, 500.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<DGNPolygonMesh>> meshes;
    // Two fills are needed so that the original's geometry is already kept when the changed
    // polyface arrives. With one, nothing would be available to share and the test would pass
    // without proving anything.
    const auto original = FilledAfter(2, Square(1000), model, unit, meshes);
    PolyfaceHeaderPtr other = Square(1000);
    c.change(*other);
    const UnitInfo otherUnit{c.scale, Position()};
    const auto changed = FilledAfter(2, other, model, otherUnit, meshes);
    // A third fill of the changed polyface must find the geometry kept at its second. This shows
    // that the change leads to a separate entry and does not merely prevent sharing.
    const auto again = FilledAfter(1, other, model, otherUnit, meshes);
    EXPECT_NE(FirstPolygon(*original), FirstPolygon(*changed));
    EXPECT_EQ(FirstPolygon(*changed), FirstPolygon(*again));
  }
}

TEST_F(PolygonMesh, AMeshChangedAfterSharingWorksOnACopyOfItsOwn) {
  std::vector<std::unique_ptr<DGNPolygonMesh>> meshes;
  const auto shared = FilledAfter(2, Square(1000), model, unit, meshes);
  DGNPolygonMesh &kept = *shared;
  DGNPolygonMesh changed("b");
  // This is the third fill of an equal polyface, so it takes the geometry that kept already uses.
  // The assertion after it makes sure the append below really starts from a shared state.
  ASSERT_TRUE(changed.SetFromPolyface(Square(1000), model, unit));
  ASSERT_EQ(FirstPolygon(kept), FirstPolygon(changed));
  const Answers before = AnswersOf(kept);
  DGNPolygonMesh::VertexMap vertices;
  DGNPolygonMesh::NormalMap normals;
  // Appending must first detach the mesh from the shared geometry, or kept would change as well.
  // The maps start empty, so the corner at (0, 0, 0) is not merged with the existing one and the
  // count is 4 + 4 = 8 vertices.
  ASSERT_TRUE(
      changed.AppendPolyface(Square(3000), 7, model, vertices, normals, unit));
  EXPECT_TRUE(AnswersOf(kept) == before);
  EXPECT_EQ(changed.VertexCount(), 8u);
  EXPECT_EQ(changed.PolygonCount(), 4u);
  EXPECT_NE(FirstPolygon(kept), FirstPolygon(changed));
  // The first polygon now lives at another address but has the same indices, so the copy carried
  // over the old contents before the new square was added.
  EXPECT_EQ(FirstPolygon(changed)->VertexIndices(),
            FirstPolygon(kept)->VertexIndices());
}

TEST_F(PolygonMesh,
       AFailedFillIsNotSharedAndTheRunKeepsTheLastDistinctPolyfaces) {
  PolyfaceHeaderPtr noIndices = Square(1000);
  // Without indices no triangle can be made. The fill is tried twice because the second one is
  // where a geometry would be kept, and a failure must not turn into a shared success there.
  noIndices->PointIndex().clear();
  DGNPolygonMesh failed("f"), again("g");
  EXPECT_FALSE(failed.SetFromPolyface(noIndices->Clone(), model, unit));
  EXPECT_FALSE(again.SetFromPolyface(noIndices->Clone(), model, unit));

  std::vector<std::unique_ptr<DGNPolygonMesh>> meshes;
  const auto oldest = FilledAfter(2, Square(1), model, unit, meshes);
  std::unique_ptr<DGNPolygonMesh> newest;
  // Fills as many other distinct polyfaces as the cache holds, each twice so that it is really
  // kept. Sizes start at 2.0 and never equal Square(1), whose entry is therefore pushed out.
  for (std::size_t i = 0; i < DGNMeshGeometryCache::kMeshGeometries; ++i)
    newest = FilledAfter(2, Square(2.0 + double(i)), model, unit, meshes);
  // One fill would be enough to share if the entry were still there. The oldest mesh still owns
  // its geometry, so the different address proves a rebuild, while the answers stay equal.
  const auto forgotten = FilledAfter(1, Square(1), model, unit, meshes);
  // The size repeats the loop's last one, with i = kMeshGeometries - 1, so this single fill must
  // reuse the newest entry.
  const auto recent = FilledAfter(
      1, Square(2.0 + double(DGNMeshGeometryCache::kMeshGeometries - 1)), model,
      unit, meshes);
  EXPECT_NE(FirstPolygon(*forgotten), FirstPolygon(*oldest));
  EXPECT_TRUE(AnswersOf(*forgotten) == AnswersOf(*oldest));
  EXPECT_EQ(FirstPolygon(*recent), FirstPolygon(*newest));
}

// Reuses the whole fixture with the 2D flag off.
class PolygonMesh3d : public PolygonMesh {
protected:
  PolygonMesh3d() : PolygonMesh(false) {}
};

TEST_F(PolygonMesh3d, RecordsNoSegmentsAndAnswersNoExtensionData) {
  DGNPolygonMesh mesh("m");
  DGNPolygonMesh::VertexMap vertices;
  DGNPolygonMesh::NormalMap normals;
  ASSERT_TRUE(mesh.AppendPolyface(Polyface(Grid(3), {1, 2, 3, 0}), 5, model,
                                  vertices, normals, unit));
  // The priority 5 passed to the append is not recorded in 3D, so both the curve query and the
  // geometry info query below must answer NotSpecified.
  EXPECT_EQ(mesh.Segments().SegmentCount(), 0u);
  ExtensionDataContent content;
  EXPECT_EQ(mesh.ExtensionDataByTypeId(
                ExtensionDataTypeIdDefinition::DGNCurveDITypeId(), content),
            IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(
      mesh.ExtensionDataByTypeId(
          ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(), content),
      IsValueSpecifiedEnum::NotSpecified);
}

} // namespace
