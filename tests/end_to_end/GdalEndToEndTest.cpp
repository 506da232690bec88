// End to end on V7 files that GDAL writes: GeoJSON -> ogr2ogr -f DGN ->
// the producer, against what ogrinfo reports of the same file. Skipped when
// GDAL's tools are not installed.

#include "HostViewSupport.h"

#include "OgrInfo.h"
#include "TemporaryFolder.h"

#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/ILayer.h"
#include "vesk/api/interfaces/IPoint.h"
#include "vesk/api/interfaces/IRenderStyle.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using json = nlohmann::json;

namespace {

// Runs GeoJSON through ogr2ogr to get a V7 file, then reads that file twice, with ogrinfo and with
// the producer, and compares the two results feature by feature. The json builders make the input,
// and the parameterised suite repeats one comparison of kinds and positions over several units,
// origins and dimensions. A separate test checks colours and the layer. Both tests rely on index i
// meaning the same feature in the expected types, in ogrinfo's report and among the children, so
// the counts are asserted before any element is indexed.
json Feature(json geometry) {
  return json{{"type", "Feature"},
              {"properties", json::object()},
              {"geometry", std::move(geometry)}};
}

// Callers pass a height in every case; for 2D it is dropped here, so the GeoJSON holds positions
// of two numbers and carries no z at all.
json Coordinate(double x, double y, double z, bool is3d) {
  return is3d ? json::array({x, y, z}) : json::array({x, y});
}

/// Lines, polylines (short, and long enough to become a complex chain),
/// polygons without holes (small, and large enough to become a complex
/// shape; 2D only: closed regions of 3D models become meshes) and points,
/// around (x0, y0).
json GeoJsonInput(double x0, double y0, bool is3d) {
  // The order of the features is a contract with the test: its list of expected element types is
  // indexed by position. That order is line, short polyline, long polyline, the square and the
  // circle in 2D only, then the two points.
  json features = json::array();
  features.push_back(Feature(
      {{"type", "LineString"},
       {"coordinates",
        json::array({Coordinate(x0, y0, 10, is3d),
                     Coordinate(x0 + 120.5, y0 + 40.25, 12.5, is3d)})}}));
  json polyline = json::array();
  // A zigzag with a different height at each vertex: i = 3 gives (x0 + 30, y0 + 7.5, 23).
  for (int i = 0; i < 5; ++i)
    polyline.push_back(
        Coordinate(x0 + 10 * i, y0 + (i % 2) * 7.5, 20 + i, is3d));
  features.push_back(
      Feature({{"type", "LineString"}, {"coordinates", polyline}}));
  json longLine = json::array();
  // The 150 vertices are what makes this line a complex chain; the test expects type 12 for it,
  // against 4 for the five-point polyline. In 3D its height climbs from 5 to 42.25.
  for (int i = 0; i < 150; ++i)
    longLine.push_back(Coordinate(x0 + 3 * i, y0 - 50 + std::sin(i / 10.0) * 20,
                                  5 + i * 0.25, is3d));
  features.push_back(
      Feature({{"type", "LineString"}, {"coordinates", longLine}}));
  if (!is3d) {
    json square = json::array(
        {Coordinate(x0, y0, 0, is3d), Coordinate(x0 + 50, y0, 0, is3d),
         Coordinate(x0 + 50, y0 + 50, 0, is3d),
         Coordinate(x0, y0 + 50, 0, is3d), Coordinate(x0, y0, 0, is3d)});
    features.push_back(
        Feature({{"type", "Polygon"}, {"coordinates", json::array({square})}}));
    json circle = json::array();
    // Steps of 3 degrees that stop at 357, short of the full turn.
    for (int i = 0; i < 120; ++i) {
      const double t = i * 2 * std::acos(-1.0) / 120;
      circle.push_back(Coordinate(x0 + 200 + 30 * std::cos(t),
                                  y0 + 200 + 30 * std::sin(t), 7, is3d));
    }
    // Copying the first point closes the ring exactly, as GeoJSON asks; computing it again at a
    // full turn could differ in the last digits.
    circle.push_back(circle.front());
    features.push_back(
        Feature({{"type", "Polygon"}, {"coordinates", json::array({circle})}}));
  }
  features.push_back(
      Feature({{"type", "Point"},
               {"coordinates", Coordinate(x0 + 5, y0 + 6, 3, is3d)}}));
  features.push_back(
      Feature({{"type", "Point"},
               {"coordinates", Coordinate(x0 - 7.25, y0 + 8, 4, is3d)}}));
  return json{{"type", "FeatureCollection"}, {"features", features}};
}

/// One ogrinfo feature's points, its parts joined without repeating shared
/// end points; a zero-length line (how a point is stored) as its one point.
std::vector<DgnV7::Point3d> OgrPoints(const DgnV7::OgrFeature &feature) {
  // Each point is compared only with the last one kept, so parts (A, B) and (B, C) give A, B, C,
  // while the end of a closed ring, equal to its start but not to its neighbour, stays in the
  // list.
  std::vector<DgnV7::Point3d> points;
  for (const auto &part : feature.parts)
    for (const DgnV7::Point3d &p : part)
      if (points.empty() || !(std::fabs(points.back().x - p.x) < 1e-9 &&
                              std::fabs(points.back().y - p.y) < 1e-9 &&
                              std::fabs(points.back().z - p.z) < 1e-9))
        points.push_back(p);
  return points;
}

// One way of writing the file. The options go unchanged into the ogr2ogr command line, and
// metresPerMasterUnit must agree with the master unit they select, since it turns ogrinfo's
// coordinates into metres. The name becomes part of the test's name, so it must be unique and hold
// only characters that GoogleTest accepts there.
struct GdalVariant {
  const char *name;
  bool is3d;
  std::string options;
  double x0, y0;
  double metresPerMasterUnit;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as the
// struct; otherwise a failure would print the raw bytes of the parameter.
void PrintTo(const GdalVariant &c, std::ostream *out) { *out << c.name; }

class GdalFiles : public ::testing::TestWithParam<GdalVariant> {};

TEST_P(GdalFiles, OnePartWhoseChildrenAreTheFeaturesOgrinfoReportsInMetres) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  const GdalVariant &v = GetParam();
  TemporaryFolder dir;
  const json input = GeoJsonInput(v.x0, v.y0, v.is3d);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before ogr2ogr opens it.
  std::ofstream(dir.File("input.geojson")) << input.dump();
  const std::string dgn = dir.File("output.dgn");
  // The option -a_srs only labels the data with a coordinate system and does not reproject, so the
  // input coordinates reach the file as they are. ogr2ogr takes the destination before the source.
  ASSERT_EQ(DgnV7::RunCommand("ogr2ogr -f DGN -a_srs EPSG:25832 " + v.options +
                                  " '" + dgn + "' '" +
                                  dir.File("input.geojson") + "'",
                              dir.File("ogr2ogr.txt")),
            0);
  const std::vector<DgnV7::OgrFeature> reported =
      DgnV7::ReadWithOgrinfo(dgn, dir.Path());
  ASSERT_EQ(reported.size(), input["features"].size());

  ProducedPart produced(dgn);
  ASSERT_NE(produced.part, nullptr);
  EXPECT_EQ(produced.events.CountOf("FileWarning"), 0u);
  const std::vector<IObject *> children = produced.Children();
  // Guards the indexing below. The type lists have as many entries as GeoJsonInput makes features,
  // 5 in 3D and 7 in 2D, and must grow with it.
  ASSERT_EQ(children.size(), reported.size());
  // Line strings, one long enough to be a complex chain, shapes and a
  // complex shape (2D), and points stored as zero-length lines.
  const std::vector<int> types = v.is3d
                                     ? std::vector<int>{4, 4, 12, 3, 3}
                                     : std::vector<int>{4, 4, 12, 6, 14, 3, 3};

  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE("feature " + std::to_string(reported[i].fid) + " " +
                 reported[i].geometryType);
    ASSERT_NE(children[i], nullptr);
    EXPECT_EQ(reported[i].IntField("Type"), types[i]);
    // Taken from the input and not from the element type, because a point is stored as type 3, the
    // type of a line.
    const bool isPoint = input["features"][i]["geometry"]["type"] == "Point";
    EXPECT_EQ(dynamic_cast<const IPoint *>(children[i]) != nullptr, isPoint);
    // In 2D this covers the polygons too: they are expected as closed curves.
    EXPECT_EQ(dynamic_cast<const ICurve *>(children[i]) != nullptr, !isPoint);

    std::vector<DgnV7::Point3d> expected = OgrPoints(reported[i]);
    const std::vector<Position> ours = WorldPoints(*children[i]);
    // Equal counts also show that the producer does not repeat the point where two components of a
    // complex chain meet.
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t k = 0; k < ours.size(); ++k) {
      const std::string at = "point " + std::to_string(k);
      // ogrinfo reports master units while the producer works in metres: in the feet variant an x
      // of 500000 is expected at 152400.
      ExpectRelativelyNear(ours[k].X(), expected[k].x * v.metresPerMasterUnit,
                           1e-9, at + " x");
      ExpectRelativelyNear(ours[k].Y(), expected[k].y * v.metresPerMasterUnit,
                           1e-9, at + " y");
      ExpectRelativelyNear(ours[k].Z(), expected[k].z * v.metresPerMasterUnit,
                           1e-9, at + " z");
    }
  }
}

// The input numbers are read as master units, whatever the unit is. In the feet variant a foot has
// 12 * 100 = 1200 units of resolution, so y = 5600000 would need 6.72e9 of them, more than V7's
// 32-bit coordinates hold; with the origin moved, 600000 feet or 7.2e8 units remain.
INSTANTIATE_TEST_SUITE_P(
    Variants, GdalFiles,
    ::testing::Values(
        GdalVariant{"TwoD", false, "", 500000, 5600000, 1.0},
        GdalVariant{"ThreeD", true, "-dsco 3D=YES -dsco ORIGIN=0,0,0", 500000,
                    5600000, 1.0},
        GdalVariant{
            "FeetWithAnOrigin", false,
            "-dsco MASTER_UNIT_NAME=ft -dsco SUB_UNIT_NAME=in -dsco "
            "SUB_UNITS_PER_MASTER_UNIT=12 "
            "-dsco UOR_PER_SUB_UNIT=100 -dsco ORIGIN=-400000,-5000000,0",
            500000, 5600000, 0.3048},
        GdalVariant{
            "MillimetresThreeD", true,
            "-dsco 3D=YES -dsco MASTER_UNIT_NAME=mm -dsco SUB_UNIT_NAME=um "
            "-dsco SUB_UNITS_PER_MASTER_UNIT=1000 -dsco UOR_PER_SUB_UNIT=1 "
            "-dsco "
            "ORIGIN=-1000,-2000,-5",
            1200, 3400, 0.001}),
    [](const auto &param) { return std::string(param.param.name); });

// The result is compared as text, so each component takes exactly two lower-case digits: (255, 0,
// 10) gives "#ff000a". With components up to 255 that makes seven characters and the terminator,
// which fill the buffer.
std::string HexOf(const Color &color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.Red(), color.Green(),
                color.Blue());
  return text;
}

/// GDAL writes features without a Level field on level 0, and the symbology
/// of complex chains and shapes on their header alone (the components stay
/// at level 0 and colour 0): every child is a member of the default level's
/// layer and has the colour that GDAL reports for it.
TEST(GdalFilesOnLevelZero,
     ChildrenAreOnTheDefaultLayerInTheColoursOgrinfoReports) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  // Feature leaves the properties empty; ColorIndex is the field GDAL's DGN driver takes the
  // element's colour from.
  auto coloured = [](json geometry, int colorIndex) {
    json feature = Feature(std::move(geometry));
    feature["properties"]["ColorIndex"] = colorIndex;
    return feature;
  };
  // The four colour indices differ from each other and from 0, so a colour taken from another
  // feature, or from a component instead of the header, has a different index.
  json features = json::array();
  features.push_back(coloured(
      {{"type", "LineString"},
       {"coordinates",
        json::array({Coordinate(0, 0, 0, false), Coordinate(5, 5, 0, false)})}},
      83));
  json longLine = json::array();
  for (int i = 0; i < 150; ++i)
    longLine.push_back(Coordinate(i, std::sin(i / 10.0), 0, false));
  features.push_back(
      coloured({{"type", "LineString"}, {"coordinates", longLine}}, 14));
  json circle = json::array();
  for (int i = 0; i < 120; ++i) {
    const double t = i * 2 * std::acos(-1.0) / 120;
    circle.push_back(
        Coordinate(200 + 30 * std::cos(t), 30 * std::sin(t), 0, false));
  }
  circle.push_back(circle.front());
  features.push_back(coloured(
      {{"type", "Polygon"}, {"coordinates", json::array({circle})}}, 200));
  json square =
      json::array({Coordinate(0, 0, 0, false), Coordinate(9, 0, 0, false),
                   Coordinate(9, 9, 0, false), Coordinate(0, 9, 0, false),
                   Coordinate(0, 0, 0, false)});
  features.push_back(coloured(
      {{"type", "Polygon"}, {"coordinates", json::array({square})}}, 10));
  TemporaryFolder dir;
  std::ofstream(dir.File("input.geojson"))
      << json{{"type", "FeatureCollection"}, {"features", features}}.dump();
  const std::string dgn = dir.File("output.dgn");
  ASSERT_EQ(DgnV7::RunCommand("ogr2ogr -f DGN '" + dgn + "' '" +
                                  dir.File("input.geojson") + "'",
                              dir.File("ogr2ogr.txt")),
            0);
  const std::vector<DgnV7::OgrFeature> reported =
      DgnV7::ReadWithOgrinfo(dgn, dir.Path());
  ASSERT_EQ(reported.size(), features.size());

  ProducedPart produced(dgn);
  ASSERT_NE(produced.part, nullptr);
  const std::vector<IObject *> children = produced.Children();
  ASSERT_EQ(children.size(), reported.size());
  // In the order the features were added: short line, long line as a complex chain, circle as a
  // complex shape, square as a plain shape.
  const std::vector<int> types{4, 12, 14, 6};
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE("feature " + std::to_string(reported[i].fid));
    EXPECT_EQ(reported[i].IntField("Type"), types[i]);
    EXPECT_EQ(reported[i].IntField("Level"), 0);
    const auto *curve = dynamic_cast<const ICurve *>(children[i]);
    ASSERT_NE(curve, nullptr);
    const IdSet styles = curve->Styles();
    ASSERT_EQ(styles.Size(), 1u);
    const auto *style = dynamic_cast<const IRenderStyle *>(
        produced.producer.Load(styles.At(0)));
    ASSERT_NE(style, nullptr);
    Color color;
    // The colour comes back through the argument, so the return value is asserted before the
    // colour is compared.
    ASSERT_EQ(style->DiffuseColor(color), IsValueSpecifiedEnum(1));
    EXPECT_EQ(HexOf(color), DgnV7::PenColor(reported[i].style))
        << reported[i].style;
  }
  const IdSet layers = produced.part->LayerSet();
  ASSERT_EQ(layers.Size(), 1u);
  const auto *layer =
      dynamic_cast<const ILayer *>(produced.producer.Load(layers.At(0)));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Label(), UTF16String("Default"));
  // ogrinfo reports level 0 for these elements, yet the layer that holds them is number 64, the
  // default level's.
  EXPECT_EQ(layer->LayerNumber(), 64);
  // The same size, together with each child being contained, means that the layer holds these
  // children and nothing else.
  ASSERT_EQ(layer->MemberSet().Size(), children.size());
  for (IObject *child : children)
    EXPECT_TRUE(layer->MemberSet().Contains(child->Id()));
}

} // namespace
