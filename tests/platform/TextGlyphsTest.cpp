// Text glyphs: the font found through the font administrator's folders (or
// the fallback font), the glyph regions of a text placed by its origin,
// size, rotation and justification, and the glyph facets placed from the
// facets kept per glyph.

#include "DgnPlatform/DgnPlatformLib.h"
#include "DgnPlatformStandIn/TextGlyphs.h"
#include "Geom/PolyfaceConstruction.h"
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace {

/// A host whose font administrator names one folder for every path.
class FontHost : public DgnPlatformLib::Host {
public:
  // The overrides share one string, so the platform gets the same answer whichever of the three
  // kinds of font path it asks for.
  class Fonts : public FontAdmin {
  public:
    WString folder;
    void _GetFontConfigurationFilePath(WString& path) override {
      path = folder;
    }
    void _GetRscFontPaths(WString& paths) override { paths = folder; }
    void _GetShxFontPaths(WString& paths) override { paths = folder; }
  } fonts;
  // Hands out a reference to a member, so the host has to outlive the platform's use of its font
  // administrator.
  FontAdmin& _SupplyFontAdmin() override { return fonts; }
};

/// Initialises the platform with a host naming `folder` for its fonts.
void UseFontFolder(FontHost& host, const std::string& folder) {
  // Set before Initialize, so that a path asked for during or after initialisation is already the
  // new one.
  host.fonts.folder = WString::FromUtf8(folder);
  DgnPlatformLib::Initialize(host, true, true);
}

// Gives a test its own folder and host. A test puts files in the folder first and calls
// UseFontFolder afterwards, since a search sees what is there when it runs.
class TextFonts : public ::testing::Test {
protected:
  void SetUp() override {
    // The seed and the test's name go into the folder name, so two tests of this fixture in one
    // run do not see one another's files.
    folder =
        std::filesystem::temp_directory_path() /
        ("vesk-fonts-" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The platform is pointed away from the folder before it is deleted, so that tests running
    // later are not tied to a folder that is gone.
    UseFontFolder(host, "");
    std::filesystem::remove_all(folder);
  }
  FontHost host;
  std::filesystem::path folder;
};

TEST_F(TextFonts,
       TheAdministratorsFolderComesFirstWithBackslashesReadAsSlashes) {
  // The fallback font doubles as the font file to copy; without one, copy_file would throw instead
  // of the test failing with a clear check.
  ASSERT_FALSE(standin::TextFallbackFontPath().empty());
  std::filesystem::copy_file(standin::TextFallbackFontPath(), folder / "b.ttf");
  // Sorts before b.ttf, so a search that took the first file of whatever kind would return this
  // one.
  std::ofstream(folder / "a.txt") << "not a font";
  std::string windowsStyle = folder.string();
  for (char& c : windowsStyle)
    if (c == '/')
      c = '\\';
  UseFontFolder(host, windowsStyle + "\\;");
  EXPECT_EQ(standin::TextFontPath(), (folder / "b.ttf").string());
}

TEST_F(TextFonts, TheFontIsSearchedAgainOnlyWhenTheFoldersChange) {
  std::filesystem::copy_file(standin::TextFallbackFontPath(), folder / "b.ttf");
  UseFontFolder(host, folder.string());
  EXPECT_EQ(standin::TextFontPath(), (folder / "b.ttf").string());
  // Read again with the same folders: the font found stays.
  std::filesystem::remove(folder / "b.ttf");
  // The font file is gone by now, so a fresh search could not return it: the path can only come
  // from the earlier result, kept while the folder string is equal.
  UseFontFolder(host, folder.string());
  EXPECT_EQ(standin::TextFontPath(), (folder / "b.ttf").string());
  std::filesystem::create_directories(folder / "empty");
  // The subfolder has a different path, which calls for a new search; it holds no file, so the
  // result must move on to the fallback and not stay at b.ttf.
  UseFontFolder(host, (folder / "empty").string());
  EXPECT_EQ(standin::TextFontPath(), standin::TextFallbackFontPath());
}

TEST_F(TextFonts, AFolderWithoutFontsFallsBackToTheInstalledFont) {
  UseFontFolder(host, folder.string());
  EXPECT_EQ(standin::TextFontPath(), standin::TextFallbackFontPath());
}

// The origin is away from zero on each axis, so a placement that forgets it shows up in the range
// and corner checks. With the defaults a character is 10 wide and 20 high, so four characters make
// a box 40 long.
TextString Text(const wchar_t* characters, double width = 10,
                double height = 20,
                TextElementJustification justification =
                    TextElementJustification::LeftBaseline,
                RotMatrix rotation = RotMatrix::FromIdentity()) {
  return TextString(
      WString(characters), DPoint3d{100, 200, 5}, rotation,
      RunPropertiesBase(0, DPoint2d{width, height}, justification, false));
}

/// The range of a region's points in the string's own axes (x along the
/// baseline from the origin, y up).
DRange3d LocalRange(const CurveVector& region, const TextString& text) {
  RotMatrix inverse = text.GetRotMatrix();
  Transform toLocal = Transform::FromIdentity();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      toLocal.form3d[r][c] =
          inverse.form3d[c][r]; // rotations: inverse = transpose
  DPoint3d origin = text.GetOrigin();
  // The translation is minus the transposed rotation applied to the origin, so the text's origin
  // lands on zero; without rotation it is (-100, -200, -5). It reads columns 0 to 2, so the loop
  // above has to run first.
  for (int r = 0; r < 3; ++r)
    toLocal.form3d[r][3] =
        -(toLocal.form3d[r][0] * origin.x + toLocal.form3d[r][1] * origin.y +
          toLocal.form3d[r][2] * origin.z);
  DRange3d range;
  region.GetRange(range, toLocal);
  return range;
}

// Checks each region in the string's own axes, so one set of bounds serves upright, rotated and
// mirrored text alike.
void ExpectInsideBox(const std::vector<CurveVectorPtr>& glyphs,
                     const TextString& text) {
  const double length = text.GetBoxLength(),
               height = text.GetProperties().GetFontSize().y;
  // Grows with the text, as rounding does: a box 40 long and 20 high allows 6e-8.
  const double tolerance = 1e-9 * (std::fabs(length) + height);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    SCOPED_TRACE("glyph " + std::to_string(i));
    const DRange3d r = LocalRange(*glyphs[i], text);
    // A negative width gives a negative length, and the box then lies on the other side of the
    // origin: four characters of width -10 must stay between -40 and 0. min and max put the bounds
    // in order for both signs.
    EXPECT_GE(r.low.x, std::min(0.0, length) - tolerance);
    EXPECT_LE(r.high.x, std::max(0.0, length) + tolerance);
    EXPECT_GE(r.low.y, -tolerance);
    EXPECT_LE(r.high.y, height + tolerance);
    EXPECT_NEAR(r.low.z, 0, tolerance);
    EXPECT_NEAR(r.high.z, 0, tolerance);
  }
}

TEST(TextGlyphs, OneRegionPerCharacterButSpacesInOrderInsideTheBox) {
  const TextString text = Text(L"Ag x");
  const std::vector<CurveVectorPtr> glyphs = standin::TextGlyphRegions(text);
  ASSERT_EQ(glyphs.size(), 3u);
  ExpectInsideBox(glyphs, text);
  // Starts below zero so that the first glyph, which may begin right at the box's start, passes
  // the order check.
  double previousEnd = -1;
  for (const CurveVectorPtr& glyph : glyphs) {
    const DRange3d r = LocalRange(*glyph, text);
    EXPECT_GE(r.low.x, previousEnd - 1e-9);
    previousEnd = r.high.x;
  }
  // A capital stands on the baseline and reaches most of the way up; a
  // descender goes below the baseline but stays in the box.
  const DRange3d a = LocalRange(*glyphs[0], text),
                 g = LocalRange(*glyphs[1], text);
  // With a height of 20 the A has to reach above 12, and the g has to end more than one unit below
  // the foot of the A.
  EXPECT_GT(a.high.y, 0.6 * 20);
  EXPECT_LT(g.low.y, a.low.y - 1);
}

// The loops of an O are told apart by parity: a point inside both is outside the region. The loops
// of an i lie apart, so they are expected as a union.
TEST(TextGlyphs, ContoursNestAsOuterLoopsAndHoles) {
  const std::vector<CurveVectorPtr> o = standin::TextGlyphRegions(Text(L"O"));
  ASSERT_EQ(o.size(), 1u);
  EXPECT_TRUE(o[0]->IsParityRegion());
  EXPECT_EQ(o[0]->size(), 2u); // the outer loop and its hole
  const std::vector<CurveVectorPtr> i = standin::TextGlyphRegions(Text(L"i"));
  ASSERT_EQ(i.size(), 1u);
  EXPECT_TRUE(i[0]->IsUnionRegion()); // the stem and the dot
  EXPECT_EQ(i[0]->size(), 2u);
}

// A space gives no region but a tab does, so a, tab and b give three. The second check holds
// whether or not the font found has an outline for the character, so it does not depend on the
// machine's fonts.
TEST(TextGlyphs, ACharacterWithoutAnOutlineStillGivesOneRegion) {
  EXPECT_EQ(standin::TextGlyphRegions(Text(L"a\tb")).size(), 3u);
  EXPECT_EQ(standin::TextGlyphRegions(Text(L"\u6771")).size(), 1u);
}

struct PlacementCase {
  const char* name;
  double width;
  double degrees;
  TextElementJustification justification;
  double
      runStartRatio; ///< where the run starts: 0 box start, 0.5 centred, 1 box end
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class Placements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, GlyphsStayInTheBoxAndTheRunSitsAsJustified) {
  const PlacementCase& c = GetParam();
  const RotMatrix rotation =
      RotMatrix::FromAxisAndRotationAngle(2, c.degrees * std::acos(-1.0) / 180);
  const TextString text = Text(L"Hill", c.width, 20, c.justification, rotation);
  const std::vector<CurveVectorPtr> glyphs = standin::TextGlyphRegions(text);
  ASSERT_EQ(glyphs.size(), 4u);
  ExpectInsideBox(glyphs, text);
  // Distances of the ink from the box's ends, along the direction of
  // writing; a glyph's side bearing is well under 0.15 of a character width.
  const double length = text.GetBoxLength();
  double low = 1e300, high = -1e300;
  for (const CurveVectorPtr& glyph : glyphs) {
    const DRange3d r = LocalRange(*glyph, text);
    low = std::min(low, r.low.x);
    high = std::max(high, r.high.x);
  }
  // Mirrored text is written towards negative x, so its start is the high end. Ink from -35 to -1
  // in a box of length -40 leaves 1 at the start and 5 at the end.
  const double fromStart = c.width > 0 ? low : -high;
  const double fromEnd = c.width > 0 ? length - high : low - length;
  const double bearing = 0.15 * std::fabs(c.width);
  if (c.runStartRatio == 0)
    EXPECT_LT(fromStart, bearing);
  else if (c.runStartRatio == 1)
    EXPECT_LT(fromEnd, bearing);
  else
    EXPECT_NEAR(fromStart, fromEnd, bearing);
  // If the ink filled the box, the checks above would pass for whatever justification; this makes
  // sure there is room to tell them apart.
  EXPECT_GT(fromStart + fromEnd, bearing); // proportional glyphs leave room
}

INSTANTIATE_TEST_SUITE_P(
    TextGlyphs, Placements,
    ::testing::Values(
        PlacementCase{"Left", 10, 0, TextElementJustification::LeftBaseline, 0},
        PlacementCase{"LeftMarginRotated", 10, 30,
                      TextElementJustification::LeftMarginTop, 0},
        PlacementCase{"Centre", 10, 0, TextElementJustification::CenterMiddle,
                      0.5},
        PlacementCase{"RightRotated", 10, -45,
                      TextElementJustification::RightBaseline, 1},
        PlacementCase{"RightMargin", 6, 90,
                      TextElementJustification::RightMarginMiddle, 1},
        PlacementCase{"Mirrored", -10, 0,
                      TextElementJustification::LeftBaseline, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextGlyphs, AZeroOrNonFiniteSizeDrawsNoGlyph) {
  EXPECT_TRUE(standin::TextGlyphRegions(Text(L"A", 10, 0)).empty());
  EXPECT_TRUE(standin::TextGlyphRegions(Text(L"A", 0, 10)).empty());
  EXPECT_TRUE(standin::TextGlyphRegions(Text(L"A", 10, std::nan(""))).empty());
  EXPECT_TRUE(standin::TextGlyphRegions(Text(L"")).empty());
}

TEST(TextGlyphs, TheBoxRunsFromTheOriginAlongTheRotatedBaseline) {
  const RotMatrix quarter =
      RotMatrix::FromAxisAndRotationAngle(2, std::acos(-1.0) / 2);
  const auto corners =
      Text(L"abc", 10, 20, TextElementJustification::LeftBaseline, quarter)
          .GetBoxCorners();
  // A quarter turn sends the baseline to +y and the text's up direction to -x. Three characters of
  // width 10 end at y 200 + 30 = 230, and the height of 20 leads to x 100 - 20 = 80. The order is
  // baseline start, baseline end, above the end, above the start.
  const DPoint3d expected[4] = {
      {100, 200, 5}, {100, 230, 5}, {80, 230, 5}, {80, 200, 5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9);
    EXPECT_NEAR(corners[i].z, expected[i].z, 1e-9);
  }
}

struct FacetCase {
  const char* name;
  double width;
  RotMatrix rotation;
  bool normals;
  bool hideEdges;
};

void PrintTo(const FacetCase& c, std::ostream* out) { *out << c.name; }

/// How far the point is from the nearest point of the polyface.
double DistanceToNearest(const DPoint3d& point, const PolyfaceQuery& mesh) {
  // A mesh without points leaves this infinite, so the caller's upper bound fails instead of
  // passing by default.
  double nearest = INFINITY;
  for (const DPoint3d& p : mesh.Point())
    nearest = std::min(nearest, point.Distance(p));
  return nearest;
}

class GlyphFacets : public ::testing::TestWithParam<FacetCase> {};

// Each glyph is faceted once and then placed; what is placed must be what
// faceting the placed glyph region gives: its corners, its area, its
// normal, and faces that wind the way their normals point.
TEST_P(GlyphFacets, AreTheFacetsOfTheGlyphRegionsWhereTheyStand) {
  const FacetCase& c = GetParam();
  // Five characters with one space give four glyphs. The letter a comes twice, so even the first
  // pass places one glyph at two positions.
  const TextString text =
      Text(L"a\u00e9O a", c.width, 20, TextElementJustification::CenterMiddle,
           c.rotation);
  IFacetOptionsPtr options = IFacetOptions::Create();
  options->SetNormalsRequired(c.normals);
  options->SetEdgeHiding(c.hideEdges);
  const std::vector<CurveVectorPtr> regions = standin::TextGlyphRegions(text);
  // Twice: the second time every glyph comes from the kept facets.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    const std::vector<PolyfaceHeaderPtr> placed =
        standin::TextGlyphPolyfaces(text, *options);
    ASSERT_EQ(placed.size(), regions.size());
    ASSERT_EQ(placed.size(), 4u);
    for (size_t i = 0; i < placed.size(); ++i) {
      SCOPED_TRACE("glyph " + std::to_string(i));
      // A fresh builder with the same options holds this glyph alone, which makes its mesh the
      // reference. It stays in scope as long as direct is read.
      IPolyfaceConstructionPtr builder =
          IPolyfaceConstruction::Create(*options);
      ASSERT_TRUE(builder->AddRegion(*regions[i]));
      const PolyfaceHeader& direct = *builder->GetClientMeshPtr();
      const PolyfaceHeader& glyph = *placed[i];
      // Points are compared relative to this scale and areas relative to its square: for width 10
      // it is 30, which allows 3e-8 for a point and 9e-7 for an area.
      const double scale = std::fabs(c.width) + 20;
      EXPECT_NEAR(glyph.SumFacetAreas(), direct.SumFacetAreas(),
                  1e-9 * scale * scale);
      // Points are matched by nearest distance, so their order may differ; the equal count keeps
      // extra or missing points from slipping by.
      ASSERT_EQ(glyph.GetPointCount(), direct.GetPointCount());
      for (const DPoint3d& p : glyph.Point())
        ASSERT_LT(DistanceToNearest(p, direct), 1e-9 * scale);
      EXPECT_EQ(glyph.NormalIndex().Active(), c.normals);
      if (c.normals) {
        ASSERT_GT(direct.GetNormalCount(), 0u);
        // A glyph is flat, so the first reference normal stands for the rest. The bound on the
        // cosine also rejects a normal pointing the opposite way, whose product is about -1.
        for (const DVec3d& normal : glyph.Normal())
          EXPECT_GT(normal.DotProduct(direct.Normal()[0]), 1 - 1e-9);
        // A negative width reflects the points, which reverses the winding of the faces, so the
        // mirrored cases pass only if faces and normals have been brought back into agreement.
        EXPECT_TRUE(mesh_test::NormalsAgreeWithWinding(glyph));
      }
      // A negative point index marks a hidden edge, so one such entry is enough to tell that edge
      // hiding was applied.
      bool hidden = false;
      for (int entry : glyph.PointIndex())
        hidden = hidden || entry < 0;
      EXPECT_EQ(hidden, c.hideEdges);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TextGlyphs, GlyphFacets,
    ::testing::Values(
        FacetCase{"Upright", 10, RotMatrix::FromIdentity(), true, true},
        FacetCase{"TurnedWithoutNormals", 8,
                  RotMatrix::FromAxisAndRotationAngle(2, 0.5), false, false},
        FacetCase{"StandingUp", 12,
                  RotMatrix::FromAxisAndRotationAngle(0, std::acos(-1.0) / 2),
                  true, false},
        FacetCase{"Mirrored", -10, RotMatrix::FromIdentity(), true, true},
        FacetCase{"MirroredAndTilted", -6,
                  RotMatrix::FromAxisAndRotationAngle(1, 0.3), true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextGlyphs, FacetsKeepAPolyfacePerDrawnCharacterAndNoneForATextOfNoSize) {
  IFacetOptionsPtr options = IFacetOptions::Create();
  // Five characters less one space leave four polyfaces: the tab keeps its place in the list, as
  // it does among the regions.
  EXPECT_EQ(standin::TextGlyphPolyfaces(Text(L"a\tb c"), *options).size(), 4u);
  EXPECT_TRUE(standin::TextGlyphPolyfaces(Text(L"A", 0, 10), *options).empty());
}

// A visit that draws another text gets that text's glyphs in polyfaces of
// their own: the glyph handed to the outer visit stays as it was.
TEST(TextGlyphs, AVisitThatDrawsTextAgainLeavesTheGlyphItHoldsAlone) {
  // Compares without tolerance, since the same glyph placed twice the same way must come out
  // equal. std::equal with both ends given also returns false when the point counts differ.
  const auto samePoints = [](const PolyfaceHeader& a, const PolyfaceHeader& b) {
    return std::equal(a.Point().begin(), a.Point().end(), b.Point().begin(),
                      b.Point().end(),
                      [](const DPoint3d& p, const DPoint3d& q) {
                        return p.x == q.x && p.y == q.y && p.z == q.z;
                      });
  };
  IFacetOptionsPtr options = IFacetOptions::Create();
  // Both texts are first placed with no visit under way, which gives the expected polyfaces for
  // the nested visits below.
  const std::vector<PolyfaceHeaderPtr> outer =
      standin::TextGlyphPolyfaces(Text(L"Ob"), *options);
  const std::vector<PolyfaceHeaderPtr> inner =
      standin::TextGlyphPolyfaces(Text(L"\u00e9W", 30, 40), *options);
  ASSERT_EQ(outer.size(), 2u);
  ASSERT_EQ(inner.size(), 2u);
  size_t outerIndex = 0;
  standin::ForEachTextGlyphPolyface(
      Text(L"Ob"), *options, [&](const PolyfaceHeader& held) {
        size_t innerIndex = 0;
        // The nested visit runs to its end while held is still in use. Its text differs in letters
        // and size, so if both visits shared one polyface, held would no longer match when
        // compared afterwards.
        standin::ForEachTextGlyphPolyface(
            Text(L"\u00e9W", 30, 40), *options,
            [&](const PolyfaceHeader& nested) {
              // A failed ASSERT leaves this lambda alone, not the test; the count checked after
              // the visit catches one that hands out too few glyphs.
              ASSERT_LT(innerIndex, inner.size());
              EXPECT_TRUE(samePoints(nested, *inner[innerIndex]));
              ++innerIndex;
            });
        EXPECT_EQ(innerIndex, inner.size());
        ASSERT_LT(outerIndex, outer.size());
        EXPECT_TRUE(samePoints(held, *outer[outerIndex]));
        EXPECT_EQ(held.PointIndex(), outer[outerIndex]->PointIndex());
        ++outerIndex;
      });
  EXPECT_EQ(outerIndex, outer.size());
}

} // namespace
