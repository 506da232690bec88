// The polygon mesh object: reading triangles from polyfaces (the index
// conventions, broken indices), merging members, and its host answers.

#include "WalkSupport.h"

#include "geometry/DGNPolygonMesh.h"

#include "vesk/api/Polygon.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DPoint3d;
using Bentley::DVec3d;
using Bentley::PolyfaceHeader;
using Bentley::PolyfaceHeaderPtr;

namespace {

PolyfaceHeaderPtr Polyface(std::vector<DPoint3d> points, std::vector<int> indices) {
  PolyfaceHeaderPtr polyface = PolyfaceHeader::CreateVariableSizeIndexed();
  polyface->Point().assign(points.begin(), points.end());
  polyface->PointIndex().assign(indices.begin(), indices.end());
  return polyface;
}

std::vector<DPoint3d> Grid(int count) {
  std::vector<DPoint3d> points;
  for (int i = 0; i < count; ++i)
    points.push_back({double(i % 3), double(i / 3) + (i % 2) * 0.25, 0});
  return points;
}

std::vector<std::uint32_t> VerticesOf(const DGNPolygonMesh &mesh, std::uint32_t index) {
  const EditablePolygon *polygon = nullptr;
  EXPECT_TRUE(mesh.PolygonAt(index, polygon));
  return polygon ? polygon->VertexIndices() : std::vector<std::uint32_t>();
}

build::FileBuilder OneModel() {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default");
  return file;
}

class PolygonMesh : public ::testing::Test {
protected:
  explicit PolygonMesh(bool treatedAs2d = true) : design(OneModel(), nullptr) {
    design.Producer().treatedAs2d = treatedAs2d;
    model = design.Model();
  }
  OpenedDesign design;
  Bentley::DgnPlatform::DgnModel *model = nullptr;
  UnitInfo unit{1000.0, Position()};
};

TEST_F(PolygonMesh, QuadrilateralBecomesTwoTrianglesInOutputUnits) {
  DGNPolygonMesh mesh("m");
  ASSERT_TRUE(mesh.SetFromPolyface(
      Polyface({{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}}, {1, 2, 3, 4, 0}), model, unit));
  EXPECT_EQ(mesh.VertexCount(), 4u);
  EXPECT_EQ(mesh.PolygonCount(), 2u);
  EXPECT_EQ(mesh.VertexAt(2).X(), 2.0);
  EXPECT_EQ(mesh.VertexAt(2).Y(), 1.0);
  EXPECT_EQ(mesh.ReservedFlag(), 1u);
  EXPECT_EQ(mesh.ReservedQuery(), 0);
  const EditablePolygon *untouched = reinterpret_cast<const EditablePolygon *>(&mesh);
  EXPECT_FALSE(mesh.PolygonAt(2, untouched));
  EXPECT_EQ(untouched, reinterpret_cast<const EditablePolygon *>(&mesh));
}

TEST_F(PolygonMesh, TriangleEntriesFollowTheIndexConventions) {
  struct Case {
    const char *name;
    std::vector<int> indices;
    std::vector<std::vector<std::uint32_t>> triangles;
  };
  const std::vector<Case> cases = {
      {"hidden edge sign dropped", {5, -6, 7, 0}, {{4, 5, 6}}},
      {"degenerate skipped", {2, 2, 3, 0, 1, 2, 3, 0}, {{0, 1, 2}}},
      {"vertex past the points skipped", {1, 2, 99, 0, 1, 2, 3, 0}, {{0, 1, 2}}},
      {"negative past the points skipped", {-1, 2, -40, 0, 4, 5, 6, 0}, {{3, 4, 5}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DGNPolygonMesh mesh("m");
    ASSERT_TRUE(mesh.SetFromPolyface(Polyface(Grid(8), c.indices), model, unit));
    ASSERT_EQ(mesh.PolygonCount(), c.triangles.size());
    for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i)
      EXPECT_EQ(VerticesOf(mesh, i), c.triangles[i]);
  }
  DGNPolygonMesh onlyDegenerate("m");
  EXPECT_FALSE(onlyDegenerate.SetFromPolyface(Polyface(Grid(4), {2, 2, 3, 0}), model, unit));
  DGNPolygonMesh noModel("m");
  EXPECT_FALSE(noModel.SetFromPolyface(Polyface(Grid(4), {1, 2, 3, 0}), nullptr, unit));
}

TEST_F(PolygonMesh, NormalIndicesOutOfRangeAreDroppedFromTheirTriangleOnly) {
  PolyfaceHeaderPtr polyface = Polyface(Grid(6), {1, 2, 3, 0, 4, 5, 6, 0});
  polyface->Normal().SetActive(true);
  polyface->NormalIndex().SetActive(true);
  polyface->Normal().push_back(DVec3d{0, 0, 1});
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

TEST_F(PolygonMesh, WithoutNormalsTheNormalQueriesAnswerDefaults) {
  DGNPolygonMesh mesh("m");
  ASSERT_TRUE(mesh.SetFromPolyface(Polyface(Grid(3), {1, 2, 3, 0}), model, unit));
  EXPECT_EQ(mesh.NormalCount(), 0u);
  EXPECT_EQ(mesh.NormalAt(0).Z(), Normal().Z());
  const EditablePolygon *polygon = nullptr;
  ASSERT_TRUE(mesh.PolygonAt(0, polygon));
  EXPECT_TRUE(polygon->NormalIndices().empty());
}

TEST_F(PolygonMesh, MembersShareVerticesAndRecordSegmentsIn2d) {
  // Two unit squares sharing the edge x = 1: 6 vertices, 2 + 2 triangles.
  DGNPolygonMesh mesh("m");
  DGNPolygonMesh::VertexMap vertices;
  DGNPolygonMesh::NormalMap normals;
  ASSERT_TRUE(mesh.AppendPolyface(
      Polyface({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, {1, 2, 3, 4, 0}), 11, model, vertices,
      normals, unit));
  ASSERT_TRUE(mesh.AppendPolyface(
      Polyface({{1000, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {1000, 1000, 0}}, {1, 2, 3, 4, 0}), 22, model,
      vertices, normals, unit));
  EXPECT_EQ(mesh.VertexCount(), 6u);
  EXPECT_EQ(mesh.PolygonCount(), 4u);
  ASSERT_EQ(mesh.Segments().SegmentCount(), 2u);
  ExtensionDataContent content;
  EXPECT_EQ(mesh.ExtensionDataByTypeId(ExtensionDataTypeIdDefinition::DGNCurveDITypeId(), content),
            IsValueSpecifiedEnum::Specified);
}

class PolygonMesh3d : public PolygonMesh {
protected:
  PolygonMesh3d() : PolygonMesh(false) {}
};

TEST_F(PolygonMesh3d, RecordsNoSegmentsAndAnswersNoExtensionData) {
  DGNPolygonMesh mesh("m");
  DGNPolygonMesh::VertexMap vertices;
  DGNPolygonMesh::NormalMap normals;
  ASSERT_TRUE(mesh.AppendPolyface(Polyface(Grid(3), {1, 2, 3, 0}), 5, model, vertices, normals, unit));
  EXPECT_EQ(mesh.Segments().SegmentCount(), 0u);
  ExtensionDataContent content;
  EXPECT_EQ(mesh.ExtensionDataByTypeId(ExtensionDataTypeIdDefinition::DGNCurveDITypeId(), content),
            IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(mesh.ExtensionDataByTypeId(ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(), content),
            IsValueSpecifiedEnum::NotSpecified);
}

} // namespace
