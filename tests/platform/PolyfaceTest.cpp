// The polyface and its operations: triangulation (convex, concave, broken
// faces), removal of short faces, appending, normal fix-up and reversal.

#include "MeshTestSupport.h"

using namespace Bentley;
using namespace mesh_test;

namespace {

PolyfaceHeaderPtr MeshOf(std::vector<DPoint3d> points,
                         std::vector<int> indices) {
  PolyfaceHeaderPtr mesh = PolyfaceHeader::CreateVariableSizeIndexed();
  mesh->Point().assign(points.begin(), points.end());
  mesh->PointIndex().assign(indices.begin(), indices.end());
  return mesh;
}

const std::vector<DPoint3d> kLShape = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0},
                                       {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};

TEST(Polyface, QuadrilateralBecomesTwoTrianglesWithTheDiagonalHidden) {
  PolyfaceHeaderPtr mesh =
      MeshOf({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {1, 2, 3, 4, 0});
  ASSERT_TRUE(mesh->Triangulate());
  EXPECT_EQ(mesh->PointIndex(), (bvector<int>{1, 2, -3, 0, -1, 3, 4, 0}));
  EXPECT_DOUBLE_EQ(mesh->SumFacetAreas(), 2.0);
}

TEST(Polyface, ConcaveFaceIsCoveredExactlyWithNoTriangleOutside) {
  PolyfaceHeaderPtr mesh = MeshOf(kLShape, {1, 2, 3, 4, 5, 6, 0});
  ASSERT_TRUE(mesh->Triangulate());
  ASSERT_TRUE(AllTriangles(*mesh));
  EXPECT_EQ(Faces(*mesh).size(), 4u);
  EXPECT_NEAR(mesh->SumFacetAreas(), ShoelaceArea(kLShape), 1e-12);
  for (const auto& face : Faces(*mesh)) {
    const DPoint3d a = At(*mesh, face[0]), b = At(*mesh, face[1]),
                   c = At(*mesh, face[2]);
    EXPECT_TRUE(Inside(kLShape, (a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3));
    EXPECT_GT(TriangleNormal(a, b, c).z, 0.0)
        << "each triangle keeps the face's winding";
  }
}

TEST(Polyface, BrokenFacesFallBackToFans) {
  // A self-intersecting face cannot be triangulated in its plane; the fan
  // fallback still splits it. A face with an index past the points is fanned
  // without being measured.
  PolyfaceHeaderPtr bowTie =
      MeshOf({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, {1, 2, 3, 4, 0});
  const bvector<int> before = bowTie->PointIndex();
  EXPECT_FALSE(bowTie->Triangulate());
  EXPECT_EQ(bowTie->PointIndex(), before);
  EXPECT_TRUE(bowTie->Triangulate(3));
  EXPECT_EQ(Faces(*bowTie).size(), 2u);
  EXPECT_FALSE(bowTie->Triangulate(2));

  PolyfaceHeaderPtr outOfRange =
      MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 2, 3, 9, 0});
  ASSERT_TRUE(outOfRange->Triangulate());
  EXPECT_EQ(outOfRange->PointIndex(), (bvector<int>{1, 2, -3, 0, -1, 3, 9, 0}));
}

TEST(Polyface, ShortFacesAreRemovedWithTheirNormalIndices) {
  PolyfaceHeaderPtr mesh =
      MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 2, 0, 1, 2, 3, 0, 3, 0});
  mesh->Normal().SetActive(true);
  mesh->NormalIndex().SetActive(true);
  mesh->Normal().push_back(DVec3d{0, 0, 1});
  mesh->NormalIndex().assign({1, 1, 0, 1, 1, 1, 0, 1, 0});
  mesh->RemoveTwoEdgeFacesFromVariableSizeOneBasedMesh();
  EXPECT_EQ(mesh->PointIndex(), (bvector<int>{1, 2, 3, 0}));
  EXPECT_EQ(mesh->NormalIndex(), (bvector<int>{1, 1, 1, 0}));
}

TEST(Polyface, AppendingShiftsIndicesKeepingSignsOnlyForMatchingLayouts) {
  PolyfaceHeaderPtr first =
      MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 2, 3, 0});
  PolyfaceHeaderPtr second =
      MeshOf({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, {-1, 2, 3, 0});
  ASSERT_TRUE(first->AddIfMatchedLayout(*second));
  EXPECT_EQ(first->PointIndex(), (bvector<int>{1, 2, 3, 0, -4, 5, 6, 0}));
  EXPECT_EQ(first->GetPointCount(), 6u);

  // Indices beyond whole groups of four, signs and face ends mixed.
  PolyfaceHeaderPtr third =
      MeshOf({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}}, {1, -2, 3, 0, -3, 2, -1, 0, 2});
  ASSERT_TRUE(first->AddIfMatchedLayout(*third));
  EXPECT_EQ(first->PointIndex(), (bvector<int>{1, 2, 3, 0, -4, 5, 6, 0, 7, -8,
                                               9, 0, -9, 8, -7, 0, 8}));

  second->Normal().SetActive(true);
  EXPECT_FALSE(first->AddIfMatchedLayout(*second));
  EXPECT_EQ(first->GetPointCount(), 9u);
}

TEST(Polyface, NormalFixupFlipsDisagreeingNormalsAndSplitsSharedOnes) {
  // Two triangles facing +z; normal 1 points down for both corners of the
  // first, normal 2 is shared by a corner that agrees and one that does not.
  PolyfaceHeaderPtr mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                  {1, 2, 3, 0, 1, 3, 4, 0});
  mesh->Normal().SetActive(true);
  mesh->NormalIndex().SetActive(true);
  mesh->Normal().assign({DVec3d{0, 0, -1}, DVec3d{0, 0, 1}});
  mesh->NormalIndex().assign({1, 1, 2, 0, 2, 2, 2, 0});
  mesh->Normal()[1] = DVec3d{0, 0, 1};
  bvector<WString> notes;
  mesh->FixupVertexNormalDirectionToFaceOrientation(notes, true);
  EXPECT_FALSE(notes.empty());
  EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
}

TEST(Polyface, ReversalKeepsEachEdgesVisibility) {
  // Edge 2->3 is hidden (entry -2); reversed, the same edge runs 3->2 and
  // its sign moves to corner 3.
  PolyfaceHeaderPtr mesh =
      MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, -2, 3, 0});
  mesh->ReverseIndicesAllFaces();
  EXPECT_EQ(mesh->PointIndex(), (bvector<int>{1, -3, 2, 0}));
}

} // namespace
