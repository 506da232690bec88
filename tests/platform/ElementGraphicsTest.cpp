// The mesh, solid and surface queries, and element graphics output: what a
// processor is handed for each kind and after each refusal.
#include "PlatformTestSupport.h"

#include "DgnPlatform/ElementGraphics.h"
#include "DgnPlatformStandIn/FaultInjection.h"

#include <string>

using namespace platform_test;
using namespace standin::build;
using standin::ElementKind;
using standin::GraphicsPiece;
using standin::testing::ScopedFile;

namespace {

// The facet indices are one-based, so 1 to 4 name all four points. The stored index count is 5,
// because a zero ends each facet in this variable-size form.
PolyfaceHeaderPtr Quad() {
  PolyfaceHeaderPtr quad = PolyfaceHeader::CreateVariableSizeIndexed();
  quad->Point().assign({DPoint3d{0, 0, 0}, DPoint3d{1, 0, 0}, DPoint3d{1, 1, 0},
                        DPoint3d{0, 1, 0}});
  quad->AddIndexedFacet(bvector<int>{1, 2, 3, 4});
  return quad;
}

/// Records every callback as one line; answers as configured.
class Recorder : public IElementGraphicsProcessor {
public:
  bool exact = true;
  bool facets = true;
  // While this is false a filled region is refused, which pushes the output into its fallback:
  // facets when those are accepted, otherwise the bare outline.
  bool takeFilled = false;
  std::vector<std::string> calls;

  bool ProcessCurvesExactly() override { return exact; }
  bool ProcessAsFacets(bool) override { return facets; }
  // A null pointer is logged apart from a real transform. Only the x translation is kept, cut to
  // an int, so test placements need whole x offsets to be told apart.
  void AnnounceTransform(const Transform* t) override {
    calls.push_back(t == nullptr ? "transform none"
                                 : "transform x=" +
                                       std::to_string(int(t->form3d[0][3])));
  }
  void AnnounceDisplayParams(const ElemDisplayParams& p) override {
    calls.push_back("params level=" + std::to_string(p.GetLevel()) +
                    " line=" + std::to_string(p.GetLineColor()) +
                    " fill=" + std::to_string(p.GetFillColor()));
  }
  // Text is refused in every configuration, so drawing a text element always exercises the
  // fallback. The logged size counts spaces too: "A B" gives 3.
  BentleyStatus ProcessTextString(const TextString& text) override {
    calls.push_back("text " + std::to_string(text.GetString().size()));
    return ERROR;
  }
  BentleyStatus ProcessCurveVector(const CurveVector& curves,
                                   bool filled) override {
    const ICurvePrimitive::CurvePrimitiveType single =
        curves.HasSingleCurvePrimitive();
    // Logging comes before the answer is chosen, so a refused call still shows up in the sequence,
    // ahead of whatever replaces it.
    calls.push_back(std::string("curves ") + (filled ? "filled" : "open") +
                    " type=" + std::to_string(int(single)));
    // Only filled regions can be refused; open curves succeed whatever takeFilled says.
    return filled && !takeFilled ? ERROR : SUCCESS;
  }
  BentleyStatus ProcessSolidKernelEntity(const ISolidKernelEntity&) override {
    calls.push_back("body");
    return SUCCESS;
  }
  BentleyStatus ProcessPolyface(const PolyfaceQuery& polyface) override {
    calls.push_back("polyface points=" +
                    std::to_string(polyface.GetPointCount()));
    return SUCCESS;
  }
  // Matches at the start of the line only, so "polyface" counts every polyface whatever its point
  // count.
  size_t Count(const std::string& prefix) const {
    size_t n = 0;
    for (const std::string& call : calls)
      n += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

class ElementGraphics : public ::testing::Test {
protected:
  // Element ids are the keys the tests draw by. The file has to be built and registered before it
  // is opened by its path, and the dictionary, which holds the shared cell definition, is filled
  // before the model is loaded.
  void SetUp() override {
    FileBuilder f(L"C:\\graphics.dgn");
    ElementBuilder& door = f.Dictionary().SharedCellDefinition(900, L"DOOR");
    door.Child(Line({0, 0, 0}, {1, 0, 0}).Level(3).Color(4));
    ModelBuilder& m = f.Model(0, L"Default");
    // The first corner is repeated to close the ring: five points here, but four in the polyface
    // made from it.
    const std::vector<DPoint3d> square{
        {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    m.Shape(1, square).SolidFill(7).Color(2).Level(5);
    m.Shape(2, square).Pattern();
    m.SharedCellInstance(3, door).Origin({50, 0, 0});
    m.Text(4, L"A B", {0, 0, 0}).Background().TextSize(100, 100);
    m.Mesh(5, Quad());
    m.SolidPrimitive(
        6, ISolidPrimitive::CreateDgnCone(DgnConeDetail{
               {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1, 1, true}));
    MSBsplineSurfacePtr surface = RefCountedMSBsplineSurface::Create();
    surface->Populate({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, nullptr,
                      nullptr, 2, 2, false, nullptr, 2, 2, false);
    m.BsplineSurface(7, surface);
    m.Ellipse(8, DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 5));
    // Each of the three pieces differs in one thing the log can show: the curve has level 9, the
    // mesh sits at x=7, and the body keeps default params and no offset.
    GraphicsPiece curve;
    curve.curves = CurveVector::Create(
        CurveVector::BOUNDARY_TYPE_Open,
        ICurvePrimitive::CreateLine(DSegment3d::From({0, 0, 0}, {1, 0, 0})));
    curve.params.level = 9;
    GraphicsPiece mesh;
    mesh.kind = GraphicsPiece::Kind::Polyface;
    mesh.polyface = Quad();
    mesh.transform = Transform::FromTranslation({7, 0, 0});
    GraphicsPiece body;
    body.kind = GraphicsPiece::Kind::Body;
    body.body = standin::BrepPayload{{1, 2, 3}, 2, Transform::FromIdentity()};
    m.Extended(9, {curve, mesh, body});
    m.Element(10, ElementKind::BrepWithMesh);
    m_registration = std::make_unique<ScopedFile>(f);
    m_file = OpenLoaded(f.Path());
    m_file->GetDictionaryModel().FillSections(DgnModelSections::All);
    m_model = m_file->LoadRootModelById(nullptr, 0, true, true);
  }
  // Armed faults are shared state outside the fixture. Clearing them here also covers a test that
  // stops early at a failed ASSERT, so none reaches the next test.
  void TearDown() override { standin::faults::DisarmAll(); }

  ElementHandle Handle(ElementId id) { return ElementHandle(id, m_model); }
  // Returns a copy of the whole log, not just this draw's part. A recorder used twice would carry
  // over earlier calls, hence a new one per draw.
  std::vector<std::string> Draw(ElementId id, Recorder& recorder) {
    ElementGraphicsOutput::Process(Handle(id), recorder, m_model);
    return recorder.calls;
  }

  // Declared before m_file so that it is destroyed after it: the registration outlasts the open
  // file.
  std::unique_ptr<ScopedFile> m_registration;
  DgnFilePtr m_file;
  DgnModel* m_model = nullptr;
};

TEST_F(ElementGraphics, QueriesAnswerCopiesOfTheStoredGeometry) {
  PolyfaceHeaderPtr first, second;
  auto* meshQuery = dynamic_cast<IMeshQuery*>(Handle(5).GetHandler());
  ASSERT_NE(meshQuery, nullptr);
  ASSERT_EQ(meshQuery->GetMeshData(Handle(5), first), SUCCESS);
  // Splitting the quad would give two triangles of 3 indices plus a zero, 8 in all. The second
  // query must still see 5.
  first->Triangulate();
  ASSERT_EQ(meshQuery->GetMeshData(Handle(5), second), SUCCESS);
  EXPECT_EQ(second->GetPointIndexCount(), 5u)
      << "changing the copy leaves the element as it was";

  ISolidPrimitivePtr cone;
  auto* solidQuery =
      dynamic_cast<ISolidPrimitiveQuery*>(Handle(6).GetHandler());
  ASSERT_NE(solidQuery, nullptr);
  EXPECT_EQ(solidQuery->GetSolidPrimitive(Handle(6), cone), SUCCESS);
  EXPECT_EQ(cone->GetSolidPrimitiveType(), SolidPrimitiveType_DgnCone);

  MSBsplineSurfacePtr surface;
  auto* surfaceQuery =
      dynamic_cast<IBsplineSurfaceQuery*>(Handle(7).GetHandler());
  ASSERT_NE(surfaceQuery, nullptr);
  EXPECT_EQ(surfaceQuery->GetBsplineSurface(Handle(7), surface), SUCCESS);
  EXPECT_EQ(surface->GetNumUPoles(), 2);

  PolyfaceHeaderPtr none;
  auto* brepMesh = dynamic_cast<IMeshQuery*>(Handle(10).GetHandler());
  ASSERT_NE(brepMesh, nullptr);
  // The handler offers the mesh interface, yet the query itself can fail, and it then leaves the
  // output pointer null.
  EXPECT_EQ(brepMesh->GetMeshData(Handle(10), none), ERROR);
  EXPECT_TRUE(none.IsNull());

  standin::faults::Fault fault;
  fault.site = standin::faults::Site::GetBsplineSurface;
  fault.key = 7;
  fault.code = 0xC0000094;
  // Armed only after the successful surface query above, since the key is that same element's id,
  // 7.
  standin::faults::Arm(fault);
  EXPECT_THROW(surfaceQuery->GetBsplineSurface(Handle(7), surface),
               standin::StructuredException);
}

TEST_F(ElementGraphics, RefusedFilledRegionIsFacetedOrLeftAsItsOutline) {
  Recorder recorder;
  EXPECT_EQ(Draw(1, recorder),
            (std::vector<std::string>{
                "transform none", "params level=5 line=2 fill=7",
                "curves filled type=2", "polyface points=4"}));
  Recorder outline;
  outline.facets = false;
  EXPECT_EQ(Draw(1, outline).back(), "curves open type=2");
  Recorder taker;
  taker.takeFilled = true;
  // Once the fill is accepted, nothing follows it: transform, params and the filled curves make 3
  // calls.
  EXPECT_EQ(Draw(1, taker).size(), 3u);
}

TEST_F(ElementGraphics, PatternedRegionIsFollowedByItsHatchLines) {
  Recorder recorder;
  Draw(2, recorder);
  ASSERT_GE(recorder.calls.size(), 3u);
  // Entries 0 and 1 are the transform and params, so the outline comes first and the hatch lines
  // after it.
  EXPECT_EQ(recorder.calls[2], "curves open type=2");
  // A tenth of the 10 x 10 square apart, clipped to it: the lines at 0 to 10.
  EXPECT_EQ(recorder.Count("curves open type=1"), 11u);
}

TEST_F(ElementGraphics, SharedCellChildrenComeUnderThePlacement) {
  Recorder recorder;
  // The instance announces itself before its placement at x=50. The child's fill is 4 although
  // only its colour was set, whereas element 1 has a fill of its own.
  EXPECT_EQ(
      Draw(3, recorder),
      (std::vector<std::string>{
          "transform none", "params level=0 line=0 fill=0", "transform x=50",
          "params level=3 line=4 fill=4", "curves open type=1"}));
}

TEST_F(ElementGraphics, RefusedTextBecomesItsBoxThenOneGlyphPerCharacter) {
  Recorder recorder;
  Draw(4, recorder);
  EXPECT_EQ(recorder.Count("text 3"), 1u);
  // The space yields no polyface, so the count is 1 + 2 = 3.
  EXPECT_EQ(recorder.Count("polyface"), 3u) << "the box, then A and B";
}

TEST_F(ElementGraphics, MeshesSolidsAndSurfacesArriveAsPolyfaces) {
  for (ElementId id : {5, 6, 7}) {
    Recorder recorder;
    Draw(id, recorder);
    EXPECT_EQ(recorder.Count("polyface"), 1u) << id;
  }
  Recorder none;
  none.facets = false;
  Draw(6, none);
  EXPECT_EQ(none.Count("polyface"), 0u);
}

TEST_F(ElementGraphics, CurvesAreStrokedUnlessTakenExactly) {
  Recorder exact;
  Draw(8, exact);
  // The ellipse arrives whole as type 3 when curves are taken exactly, and as a type 2 line string
  // when they are not.
  EXPECT_EQ(exact.calls.back(), "curves open type=3");
  Recorder stroked;
  stroked.exact = false;
  Draw(8, stroked);
  EXPECT_EQ(stroked.calls.back(), "curves open type=2");
}

TEST_F(ElementGraphics, ExtendedElementDeliversItsScriptInOrder) {
  Recorder recorder;
  // Reset after SetUp so that only this draw is counted; of the three pieces, just the body adds a
  // call.
  TheHost().solids.calls = 0;
  // The element's own transform and params come first, then three entries per piece: 2 + 3 x 3 =
  // 11. The "transform none" before the body shows that the mesh's x=7 does not carry over.
  EXPECT_EQ(
      Draw(9, recorder),
      (std::vector<std::string>{
          "transform none", "params level=0 line=0 fill=0", "transform none",
          "params level=9 line=0 fill=0", "curves open type=1", "transform x=7",
          "params level=0 line=0 fill=0", "polyface points=4", "transform none",
          "params level=0 line=0 fill=0", "body"}));
  EXPECT_EQ(TheHost().solids.calls, 1);
}

} // namespace
