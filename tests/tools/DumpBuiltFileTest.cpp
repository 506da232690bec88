// The dump's document for a file the platform's test builder makes (design
// files of this kind have no V7 form): an extended element is a geometric
// set listing its bodies, meshes and curves; a B-rep element is a body of
// its kernel; a text and a dimension are callouts whose one element lists
// the glyph meshes and the dimension's curves.

#include "DumpRun.h"

#include "DgnPlatformTesting/FakeFileSystem.h"
#include "DgnPlatformTesting/FileBuilder.h"
#include "vesk/testkit/KernelTestBuffers.h"

#include "Geom/CurvePrimitive.h"
#include "Geom/Polyface.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Bentley;
namespace build = standin::build;
using Json = Vesk::TestkitJson;
using standin::GraphicsPiece;

namespace {

constexpr wchar_t kPath[] = L"C:\\p\\built.dgn";
constexpr DgnPlatform::ElementId kText = 20, kDimension = 21, kBrep = 30,
                                 kSet = 40;

std::vector<Byte> Bytes(const std::string &buffer) {
  return std::vector<Byte>(buffer.begin(), buffer.end());
}

std::vector<GraphicsPiece> SetPieces() {
  GraphicsPiece body;
  body.kind = GraphicsPiece::Kind::Body;
  body.body.data = Bytes(Vesk::KernelTestBuffers::MakeSolids(2));
  body.body.kind = 2;
  GraphicsPiece mesh;
  mesh.kind = GraphicsPiece::Kind::Polyface;
  mesh.polyface = PolyfaceHeader::CreateVariableSizeIndexed();
  mesh.polyface->Point().assign(
      {DPoint3d{0, 0, 0}, DPoint3d{1000, 0, 0}, DPoint3d{0, 1000, 0}});
  mesh.polyface->AddIndexedFacet(bvector<int>{1, 2, 3});
  GraphicsPiece curve;
  curve.curves = CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Open,
      ICurvePrimitive::CreateLine(DSegment3d::From({0, 0, 0}, {1000, 0, 0})));
  return {body, mesh, curve};
}

build::FileBuilder BuiltFile() {
  build::FileBuilder file(kPath);
  file.Version(8, 11);
  build::ModelBuilder &m =
      file.Model(0, L"Default").Is3d(true).TreatAs3d(true).UorPerMeter(1000);
  m.Text(kText, L"Hi", {0, 0, 0}).TextSize(100, 200);
  m.Dimension(kDimension, {build::Line({0, 0, 0}, {1000, 0, 0}),
                           build::Line({0, 0, 0}, {0, 500, 0})});
  m.Brep(kBrep, Bytes(Vesk::KernelTestBuffers::MakeSolids(1)), 1);
  m.Extended(kSet, SetPieces());
  return file;
}

class DumpBuiltFile : public ::testing::Test {
protected:
  void SetUp() override {
    Vesk::dump::DumpArguments arguments;
    arguments.file = "C:\\p\\built.dgn";
    bool failed = true;
    document = Vesk::dump::RunDump(arguments, failed);
    ASSERT_FALSE(failed) << document.dump(2);
    for (const Json &object : document["objects"])
      byId[object["id"].get<std::string>()] = &object;
  }

  /// The entry of \p id; fails the test when the dump has none.
  const Json &Entry(const Json &id) {
    auto found = byId.find(id.get<std::string>());
    static const Json none;
    if (found == byId.end()) {
      ADD_FAILURE() << "no entry " << id;
      return none;
    }
    return *found->second;
  }

  /// The kinds of the entries that \p entry names as its children.
  std::vector<std::string> ChildKinds(const Json &entry) {
    std::vector<std::string> kinds;
    for (const Json &child : entry["children"])
      kinds.push_back(Entry(child)["kind"].get<std::string>());
    return kinds;
  }

  /// The entries of one kind, in the order printed.
  std::vector<const Json *> OfKind(const std::string &kind) {
    std::vector<const Json *> found;
    for (const Json &object : document["objects"])
      if (object["kind"] == kind)
        found.push_back(&object);
    return found;
  }

  standin::testing::ScopedFile registered{BuiltFile()};
  Json document;
  std::map<std::string, const Json *> byId;
};

TEST_F(DumpBuiltFile, AGeometricSetListsItsBodiesMeshesAndCurves) {
  const std::vector<const Json *> sets = OfKind("GeometricSet");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(ChildKinds(*sets[0]),
            (std::vector<std::string>{"Brep", "Brep", "PolygonMesh", "Curve"}));
  const Json &body = Entry((*sets[0])["children"][0]);
  EXPECT_EQ(body["kernel"], "Parasolid");
  EXPECT_FALSE(body["kernelName"].is_null());
}

TEST_F(DumpBuiltFile, ABrepElementIsABodyOfItsKernel) {
  std::vector<std::string> kernels;
  for (const Json *body : OfKind("Brep"))
    kernels.push_back((*body)["kernel"].get<std::string>());
  EXPECT_EQ(kernels,
            (std::vector<std::string>{"Zeph", "Parasolid", "Parasolid"}));
}

TEST_F(DumpBuiltFile, CalloutsListTheirElementAndItsMeshesOrCurves) {
  const std::vector<const Json *> callouts = OfKind("AnnotationCallout");
  ASSERT_EQ(callouts.size(), 2u);
  std::vector<std::vector<std::string>> pieces;
  for (const Json *callout : callouts) {
    ASSERT_EQ(ChildKinds(*callout),
              (std::vector<std::string>{"AnnotationCalloutElement"}));
    const Json &element = Entry((*callout)["children"][0]);
    EXPECT_EQ(element["id"], (*callout)["id"].get<std::string>() + "element");
    pieces.push_back(ChildKinds(element));
  }
  // The text's two glyphs merge into one mesh; the dimension's two lines
  // are one curve of their colour.
  EXPECT_EQ(pieces, (std::vector<std::vector<std::string>>{{"PolygonMesh"},
                                                           {"Curve"}}));
}

} // namespace
