// The element-graphics collector: its records, the mesh-merge key, the
// colour rules of texts and fills, and the two creators.

#include "WalkSupport.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNPointCloud.h"
#include "geometry/DGNPolygonMesh.h"
#include "geometry/ElementGraphicsProcessor.h"

#include "vesk/api/ObjectCollector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using namespace Bentley;
using namespace Bentley::DgnPlatform;
using standin::GraphicsPiece;

namespace {

// Runs the graphics collector over designs of one element and checks the mesh and curve records it
// leaves. Most tests describe the element as a list of pieces, or as a filled shape, and hand it
// to Collected, which builds the design, walks it and runs the processor before the checks begin.
// Two tests go a step further and pass the records to the static creators, checking the objects
// that come out. The test of the key order needs no design and compares keys directly.
constexpr ElementId kId = 10;

// Gives a polyface of one face, with one-based point indices. Each call creates a new header, so a
// test may change the one it got, for instance its normals, without touching another piece.
PolyfaceHeaderPtr Triangle(double z = 0) {
  PolyfaceHeaderPtr triangle = PolyfaceHeader::CreateVariableSizeIndexed();
  triangle->Point().assign(
      {DPoint3d{0, 0, z}, DPoint3d{1000, 0, z}, DPoint3d{0, 1000, z}});
  triangle->AddIndexedFacet(bvector<int>{1, 2, 3});
  return triangle;
}

// A piece without a transform and one with an identity transform are different inputs here, though
// the collector is expected to put both in the same record.
GraphicsPiece PolyfacePiece(PolyfaceHeaderPtr polyface,
                            standin::GraphicsParams params = {},
                            std::optional<Transform> transform = std::nullopt) {
  GraphicsPiece piece;
  piece.kind = GraphicsPiece::Kind::Polyface;
  piece.polyface = std::move(polyface);
  piece.params = params;
  piece.transform = transform;
  return piece;
}

// Line and fill get the same colour, so the record's colour, which later serves as the group key,
// does not depend on which of the two the collector reads.
GraphicsPiece CurvePiece(CurveVectorPtr curves, std::uint32_t lineColour) {
  GraphicsPiece piece;
  piece.curves = std::move(curves);
  piece.params.lineColor = lineColour;
  piece.params.fillColor = lineColour;
  return piece;
}

CurveVectorPtr Line(DPoint3d a, DPoint3d b) {
  return CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Open,
      ICurvePrimitive::CreateLine(DSegment3d::From(a, b)));
}

/// A walk over one element whose graphics the processor collects.
struct Collected {
  // Process runs in the constructor body, so the records can be read as soon as the object exists.
  Collected(ElementBuilder element, bool is3d = true)
      : walk(File(std::move(element), is3d), !is3d),
        processor(IFacetOptions::Create(), walk.levelMembers,
                  walk.pendingSymbology, walk.pendingStyleSets,
                  &walk.Record(kId)) {
    processor.Process(walk.info.element, walk.info.element.GetModelRef());
  }
  // Stamps kId on whatever element the test passes in, since the constructor looks up the walk's
  // record by that id. With 1000 units to the metre, a triangle side of 1000 is one metre long.
  static build::FileBuilder File(ElementBuilder element, bool is3d) {
    build::FileBuilder file = DesignFile();
    file.Model(0, L"Default")
        .Is3d(is3d)
        .TreatAs3d(is3d)
        .UorPerMeter(1000)
        .Add(element.Id(kId));
    return file;
  }
  // Must stay declared before the processor: members are constructed in declaration order, and the
  // processor's initialiser takes its arguments from this walk.
  ElementWalk walk;
  ElementGraphicsProcessor processor;
};

TEST(GraphicsCollector, PolyfacesOfOneKeyMergeUnlessTheirLayoutsDiffer) {
  PolyfaceHeaderPtr withNormals = Triangle();
  // Active normals change only the layout. Colours and placement stay those of the other pieces,
  // so nothing else can keep this one apart.
  withNormals->Normal().SetActive(true);
  withNormals->NormalIndex().SetActive(true);
  Collected c(Extended(
      {PolyfacePiece(Triangle()), PolyfacePiece(withNormals),
       PolyfacePiece(Triangle()),
       PolyfacePiece(Triangle(), {}, Transform::FromTranslation({0, 0, 0}))}));
  // The first and third (and the fourth: an identity transform) merge; the
  // second starts a record of its own, which nothing joins.
  ASSERT_EQ(c.processor.MeshRecordCount(), 2u);
  EXPECT_GE(c.processor.MeshRecordAt(0)->mesh->GetFaceCount(), 3u)
      << "the three glyphs in one record";
  EXPECT_EQ(c.processor.MeshRecordAt(1)->mesh->GetFaceCount(), 1u);
  // An index equal to the count gives null rather than failing.
  EXPECT_EQ(c.processor.MeshRecordAt(2), nullptr);
}

TEST(GraphicsCollector, TransformsThatDifferOnlyAlongZDoNotMerge) {
  Transform tall = Transform::FromIdentity();
  // Doubles z only. The triangle lies at z = 0, so both placements give the same points, and only
  // a comparison of the transforms themselves, z row included, can tell the two pieces apart.
  tall.form3d[2][2] = 2;
  Collected c(
      Extended({PolyfacePiece(Triangle(), {}, Transform::FromIdentity()),
                PolyfacePiece(Triangle(), {}, tall)}));
  EXPECT_EQ(c.processor.MeshRecordCount(), 2u);
}

// An ordered container needs a key order that is irreflexive, asymmetric and transitive. NaN
// threatens this because every plain < with it is false, so the three loops check all eight keys
// singly, in pairs and in triples.
TEST(GraphicsCollector, MeshKeysAreAStrictWeakOrderWithNaNs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<MeshKey> keys;
  for (double t : {0.0, 1.0, nan, -nan}) {
    Transform placed = Transform::FromIdentity();
    // Each value is tried in two places: here as the z translation, and below as the last field of
    // a key with an identity transform.
    placed.form3d[2][3] = t;
    keys.push_back(MeshKey{placed, 1, 2, 0.5});
    keys.push_back(MeshKey{Transform::FromIdentity(), 1, 2, t});
  }
  for (const MeshKey &a : keys) {
    EXPECT_FALSE(ElementGraphicsProcessor::MeshKeyLess(a, a));
    for (const MeshKey &b : keys) {
      if (ElementGraphicsProcessor::MeshKeyLess(a, b)) {
        EXPECT_FALSE(ElementGraphicsProcessor::MeshKeyLess(b, a));
        for (const MeshKey &c : keys)
          if (ElementGraphicsProcessor::MeshKeyLess(b, c)) {
            EXPECT_TRUE(ElementGraphicsProcessor::MeshKeyLess(a, c));
          }
      }
    }
  }
}

TEST(GraphicsCollector,
     TextBoxOf255OverColour0IsDroppedAndGlyphsTakeTheTextColour) {
  // A text drawn with a background: fill 255, line (text) colour 0; "AB C"
  // has three glyphs, so after the box and three glyphs the count restarts.
  GraphicsPiece text;
  text.kind = GraphicsPiece::Kind::Text;
  text.text = L"AB C";
  text.background = true;
  text.params.fillColor = 255;
  text.params.lineColor = 0;
  standin::GraphicsParams later;
  // Fill and line colour differ so that the result shows which one was taken: 9 means the polyface
  // counted as a box, 0 that it still counted as a glyph.
  later.fillColor = 9;
  later.lineColor = 0;
  Collected c(Extended({text, PolyfacePiece(Triangle(), later)}));
  // Glyphs: colour 0 (one merged record). Then the count restarted: the
  // next polyface counts as a box and takes its fill colour 9.
  ASSERT_EQ(c.processor.MeshRecordCount(), 2u);
  // With two records in all, one of colour 0 and one of colour 9, no record is left for the box
  // and its colour 255.
  EXPECT_EQ(c.processor.MeshRecordAt(0)->colour, 0u);
  EXPECT_GE(c.processor.MeshRecordAt(0)->mesh->GetFaceCount(), 3u)
      << "the three glyphs in one record";
  EXPECT_EQ(c.processor.MeshRecordAt(1)->colour, 9u);
}

TEST(GraphicsCollector, FilledRegionIsRefusedUnlessPatternedWithASolidFill) {
  // The last point repeats the first to close the ring.
  const std::vector<DPoint3d> square{
      {0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}};
  {
    // Refused, the platform facets it: a mesh record of the fill colour.
    Collected c(Shape(square).SolidFill(6).Color(2));
    // Fill 6 and line colour 2 differ, so a record's colour tells which of them it came from.
    EXPECT_EQ(c.processor.CurveRecordCount(), 0u);
    ASSERT_EQ(c.processor.MeshRecordCount(), 1u);
    EXPECT_EQ(c.processor.MeshRecordAt(0)->colour, 6u);
  }
  {
    // Patterned with a solid fill: faceted by the collector itself, then
    // the hatch lines as curves of the line colour.
    Collected c(Shape(square).SolidFill(6).Color(2).Pattern());
    ASSERT_EQ(c.processor.MeshRecordCount(), 1u);
    EXPECT_EQ(c.processor.MeshRecordAt(0)->colour, 6u);
    EXPECT_GT(c.processor.CurveRecordCount(), 0u);
    EXPECT_EQ(c.processor.CurveRecordAt(0)->colour, 2u);
  }
}

TEST(GraphicsCollector,
     CurveObjectsPerColourGroupWithPointsAndBrokenLineStrings) {
  // 2 to the power 63, one more than the largest signed 64-bit integer. The line string that
  // reaches this far is the one expected to yield no object.
  const double huge = std::ldexp(1.0, 63);
  CurveVectorPtr broken =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open,
                          ICurvePrimitive::CreateLineString(
                              bvector<DPoint3d>{{0, 0, 0}, {huge, 0, 0}}));
  CurveVectorPtr points =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_None,
                          ICurvePrimitive::CreatePointString(
                              bvector<DPoint3d>{{1, 1, 0}, {2, 2, 0}}));
  Collected c(Extended(
      {CurvePiece(Line({0, 0, 0}, {1000, 0, 0}), 1), CurvePiece(points, 2),
       CurvePiece(Line({5, 5, 0}, {5, 5, 0}), 2), CurvePiece(broken, 3),
       CurvePiece(Line({0, 0, 0}, {0, 1000, 0}), 4)}));
  // Records are grouped by colour, and the objects below are expected in ascending order of
  // colour.
  ElementGraphicsProcessor::CurveGroups groups;
  for (std::size_t i = 0; i < c.processor.CurveRecordCount(); ++i)
    groups[c.processor.CurveRecordAt(i)->colour].push_back(
        c.processor.CurveRecordAt(i));
  std::vector<IGeometry *> out;
  ElementGraphicsProcessor::CreateCurveObjects(
      groups, &c.walk.info, "set", UTF16String("Set"), true,
      c.walk.levelMembers, c.walk.pendingSymbology, c.walk.pendingStyleSets,
      nullptr, out, 0);
  // Colour 1: a curve; colour 2: the point string and the zero-length line
  // as one cloud of three points; colour 3: nothing; colour 4: the next
  // curve index.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0]->Id(), UTF8String("set_agc_0"));
  // The cast gives null for any other type, and the assertion then ends the test before the
  // pointer is used.
  auto *cloud = dynamic_cast<DGNPointCloud *>(out[1]);
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->PointCount(), 3u);
  // The number in the id counts curve objects only. This is the third object, yet it gets 1,
  // because neither the cloud of colour 2 nor the dropped colour 3 used up a number.
  EXPECT_EQ(out[2]->Id(), UTF8String("set_agc_1"));
  EXPECT_EQ(c.walk.info.componentId, UTF8String("part"))
      << "the component id is restored";
}

TEST(GraphicsCollector, MeshRecordBecomesAPlacedMesh) {
  Collected c(Extended({PolyfacePiece(
      Triangle(), {}, Transform::FromTranslation({2000, 0, 0}))}));
  ASSERT_EQ(c.processor.MeshRecordCount(), 1u);
  // Has to be set before the call: the mesh takes its id from the record, whereas the curve
  // creator builds ids from the prefix it is given.
  c.walk.info.geometryId = "set_eem_0";
  IObject *out = nullptr;
  ElementGraphicsProcessor::CreatePolygonMeshObject(
      c.processor.MeshRecordAt(0), &c.walk.info, UTF16String("Set_mesh_0"),
      true, c.walk.levelMembers, c.walk.pendingSymbology,
      c.walk.pendingStyleSets, nullptr, out, 0);
  auto *mesh = dynamic_cast<DGNPolygonMesh *>(out);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Id(), UTF8String("set_eem_0"));
  EXPECT_EQ(mesh->PolygonCount(), 1u);
  // The translation of the piece arrives as a transform on the mesh.
  ASSERT_NE(mesh->Transform(), nullptr);
  EXPECT_EQ(c.walk.design.Producer().Collector()->QueryObject(mesh->Id()),
            mesh);
  // A marker that is never dereferenced. Being non-null, it shows that a null record leaves the
  // output untouched instead of setting it to null.
  IObject *none = reinterpret_cast<IObject *>(&c);
  ElementGraphicsProcessor::CreatePolygonMeshObject(
      nullptr, &c.walk.info, UTF16String(), true, c.walk.levelMembers,
      c.walk.pendingSymbology, c.walk.pendingStyleSets, nullptr, none, 0);
  EXPECT_EQ(none, reinterpret_cast<IObject *>(&c));
}

} // namespace
