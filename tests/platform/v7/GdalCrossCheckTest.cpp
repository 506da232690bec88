// Cross-checks with GDAL, an independent reader and writer of V7 files:
//  - GeoJSON -> ogr2ogr -> V7 file -> this reader, against both the GeoJSON
//    input and what ogrinfo reports, in 2D, in 3D and with other units;
//  - this writer -> V7 file -> ogrinfo, against this reader.
// Skipped when GDAL's tools are not installed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "OgrInfo.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

using nlohmann::json;

// What GDAL reports as one feature: an element of ours, with its geometry in
// master units.
struct OurFeature {
  // Points into the DesignFile's element tree without owning it, so the file has to outlive the
  // features.
  const Element* element = nullptr;
  // One point list per component for a chain, shape, surface or solid, and a single list for a
  // simple element.
  std::vector<std::vector<Point3d>> parts;
};

// Turns storage units into the master units that GDAL reports: the global origin is taken off
// first, then the result is divided by the storage units per master unit. At 100 units per metre
// and an origin of 0, 250 becomes 2.5.
class MasterUnits {
public:
  explicit MasterUnits(const FileHeader& header)
      : origin_(header.globalOrigin), scale_(header.UorPerMasterUnit()),
        is3d_(header.is3d) {}
  // In a 2D file z is 0 whatever the element holds, which matches inputs that have no z.
  Point3d operator()(const Point3d& uor) const {
    return Point3d{(uor.x - origin_.x) / scale_, (uor.y - origin_.y) / scale_,
                   is3d_ ? (uor.z - origin_.z) / scale_ : 0};
  }
  // A length has no position, so the origin stays out of it.
  double Distance(double uor) const { return uor / scale_; }
  // The size of one storage unit in master units, 0.01 at 100 units per metre, which is the finest
  // step a stored coordinate can take.
  double Resolution() const { return 1 / scale_; }

private:
  Point3d origin_;
  double scale_;
  bool is3d_;
};

Point3d Add(const Point3d& a, const Point3d& b) {
  return Point3d{a.x + b.x, a.y + b.y, a.z + b.z};
}

// A point on an arc or ellipse at `degrees`; GDAL honours only 2D rotations.
Point3d OnConic(const Point3d& centre, double a, double b, const Orientation& o,
                double degrees) {
  double t = degrees * std::acos(-1.0) / 180;
  Point3d local{a * std::cos(t), b * std::sin(t), 0};
  if (o.isQuaternion)
    return Add(centre, local);
  // Four entries of the matrix are enough, since the local point has z 0 and the result keeps the
  // z of the centre.
  Matrix3 m = o.Matrix();
  return Add(centre, Point3d{m[0] * local.x + m[1] * local.y,
                             m[3] * local.x + m[4] * local.y, 0});
}

// Gives the points by which an element is compared. For arcs these are just the two ends, because
// the points between depend on how GDAL strokes the curve; a payload without a case here gives an
// empty list.
std::vector<Point3d> Outline(const Element& e) {
  if (const auto* line = std::get_if<LinePayload>(&e.payload))
    return {line->start, line->end};
  if (const auto* list = std::get_if<PointListPayload>(&e.payload))
    return list->points;
  if (const auto* text = std::get_if<TextPayload>(&e.payload))
    return {text->origin};
  if (const auto* arc = std::get_if<ArcPayload>(&e.payload)) {
    return {OnConic(arc->centre, arc->primaryAxis, arc->secondaryAxis,
                    arc->orientation, arc->startDegrees),
            OnConic(arc->centre, arc->primaryAxis, arc->secondaryAxis,
                    arc->orientation, arc->startDegrees + arc->sweepDegrees)};
  }
  if (const auto* ellipse = std::get_if<EllipsePayload>(&e.payload)) {
    Point3d start = OnConic(ellipse->centre, ellipse->primaryAxis,
                            ellipse->secondaryAxis, ellipse->orientation, 0);
    // A full ellipse begins and ends at 0 degrees, so one point serves as both first and last.
    return {start, start};
  }
  return {};
}

// Collect drops a simple type that is not listed here, so this list decides how our features pair
// off with GDAL's.
bool IsReportedSimpleType(int type) {
  for (int t : {3, 4, 6, 11, 15, 16, 17, 21}) {
    if (type == t)
      return true;
  }
  return false;
}

// Appends features in the order in which the elements stand in the file, which the comparison by
// index relies on. Containers such as cells and text nodes give no feature of their own; their
// components are collected in their place, to whatever depth they nest.
void Collect(const Element& e, const MasterUnits& units,
             std::vector<OurFeature>& out) {
  namespace T = ElementType;
  auto converted = [&](const Element& source) {
    std::vector<Point3d> points;
    for (const Point3d& p : Outline(source))
      points.push_back(units(p));
    return points;
  };
  switch (e.type) {
  case T::kCellHeader:
  case T::kTextNode:
  case T::kSharedCellDefinition:
  case T::kBsplineCurveHeader:
  case T::kBsplineSurfaceHeader:
    for (const Element& component : e.components)
      Collect(component, units, out);
    return;
  case T::kComplexChain:
  case T::kComplexShape:
  case T::kSurface:
  case T::kSolid: {
    // A complex element is one feature with its components as parts. They must not go through
    // Collect as well, or they would be counted again as features.
    OurFeature feature{&e, {}};
    for (const Element& component : e.components)
      feature.parts.push_back(converted(component));
    out.push_back(feature);
    return;
  }
  default:
    if (IsReportedSimpleType(e.type))
      out.push_back(OurFeature{&e, {converted(e)}});
  }
}

std::vector<OurFeature> FeaturesAsGdalReportsThem(const DesignFile& file) {
  MasterUnits units(file.header);
  std::vector<OurFeature> features;
  for (const Element* e : ElementsAfterHeader(file)) {
    // Shared cell definitions are let in besides what IsGraphic accepts, so that their components
    // are counted as features too.
    if (IsGraphic(*e) || e->type == ElementType::kSharedCellDefinition)
      Collect(*e, units, features);
  }
  return features;
}

void ExpectNear(const Point3d& ours, const Point3d& gdal, double tolerance,
                bool is3d) {
  EXPECT_NEAR(ours.x, gdal.x, tolerance);
  EXPECT_NEAR(ours.y, gdal.y, tolerance);
  if (is3d) {
    EXPECT_NEAR(ours.z, gdal.z, tolerance);
  }
}

// Compares as much as both sides can be held to: point by point for a simple element, the first
// and last point for an arc, an ellipse or a complex element, and nothing for curves and solids.
void ExpectSameGeometry(const OurFeature& ours, const OgrFeature& gdal,
                        double tolerance, bool is3d) {
  int type = ours.element->type;
  if (type == ElementType::kCurve || type == ElementType::kSolid)
    return; // stroked / not reported
  // front and back below need a part to exist. A failed ASSERT returns from this helper alone, and
  // the caller carries on.
  ASSERT_FALSE(gdal.parts.empty());
  ASSERT_FALSE(ours.parts.empty());
  bool stroked = type == ElementType::kArc || type == ElementType::kEllipse;
  // A chain, shape or surface counts as grouped even with a single component, so it is compared by
  // its ends.
  bool grouped = ours.parts.size() > 1 || type == ElementType::kComplexChain ||
                 type == ElementType::kComplexShape ||
                 type == ElementType::kSurface;
  if (!stroked && !grouped) {
    ASSERT_EQ(gdal.parts.size(), 1u);
    ASSERT_EQ(gdal.parts[0].size(), ours.parts[0].size());
    for (std::size_t i = 0; i < ours.parts[0].size(); ++i) {
      ExpectNear(ours.parts[0][i], gdal.parts[0][i], tolerance, is3d);
    }
    return;
  }
  ExpectNear(ours.parts.front().front(), gdal.parts.front().front(), tolerance,
             is3d);
  ExpectNear(ours.parts.back().back(), gdal.parts.back().back(), tolerance,
             is3d);
}

void ExpectSameText(const Element& e, const OgrFeature& gdal,
                    const MasterUnits& units) {
  const auto& text = std::get<TextPayload>(e.payload);
  // Wide text is left out altogether, size and angle included.
  if (text.text.isWide)
    return;
  EXPECT_EQ(gdal.fields.at("Text"), text.text.narrow);
  double size = 0;
  ASSERT_TRUE(StyleParameter(gdal.style, "s", size)) << gdal.style;
  // The style string carries six significant digits.
  EXPECT_NEAR(size, units.Distance(text.Height()), 1e-6 * size);
  // The return value is ignored here, unlike for the size above, so a style without an angle is
  // taken as an angle of 0.
  double angle = 0;
  StyleParameter(gdal.style, "a", angle);
  if (!text.orientation.isQuaternion) {
    EXPECT_NEAR(angle, text.orientation.angleDegrees, 1e-9);
  }
}

void ExpectSameFeatures(const DesignFile& file,
                        const std::vector<OgrFeature>& gdal) {
  ASSERT_FALSE(gdal.empty()) << "ogrinfo reports no feature";
  std::vector<OurFeature> ours = FeaturesAsGdalReportsThem(file);
  // Features are paired by position, so unequal counts have to end the comparison before an index
  // runs past either list.
  ASSERT_EQ(ours.size(), gdal.size());
  MasterUnits units(file.header);
  // Comes to about 1e-5 master units, nearly all of it from the second term; that is a thousandth
  // of a storage unit of 0.01.
  double tolerance = 1e-9 + 1e-12 * 1e7;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const Element& e = *ours[i].element;
    SCOPED_TRACE("feature " + std::to_string(i) + " (FID " +
                 std::to_string(gdal[i].fid) + ", type " +
                 std::to_string(e.type) + ")");
    EXPECT_EQ(gdal[i].IntField("Type"), e.type);
    EXPECT_EQ(gdal[i].IntField("Level"), e.level);
    EXPECT_EQ(gdal[i].IntField("ColorIndex"), e.color);
    EXPECT_EQ(gdal[i].IntField("Weight"), e.weight);
    EXPECT_EQ(gdal[i].IntField("Style"), e.style);
    EXPECT_EQ(gdal[i].IntField("GraphicGroup"), e.graphicGroup);
    if (gdal[i].HasField("MSLink")) {
      std::optional<DatabaseLink> link;
      for (const Linkage& linkage : e.linkages) {
        // An assignment, not a comparison: the first linkage that decodes ends the loop with link
        // filled, and link stays empty when none does, which the ASSERT catches before it is
        // dereferenced.
        if ((link = DecodeDatabaseLink(linkage)))
          break;
      }
      ASSERT_TRUE(link);
      EXPECT_EQ(static_cast<int>(link->mslink), gdal[i].IntField("MSLink"));
    }
    ExpectSameGeometry(ours[i], gdal[i], tolerance, file.header.is3d);
    // std::get in ExpectSameText throws for another payload, so it is called for text elements
    // alone.
    if (e.type == ElementType::kText)
      ExpectSameText(e, gdal[i], units);
  }
}

// ---------------------------------------------------------------------------
// GeoJSON -> ogr2ogr -> this reader.

json Feature(json geometry, json properties) {
  return json{{"type", "Feature"},
              {"properties", std::move(properties)},
              {"geometry", std::move(geometry)}};
}

// Leaves z out in 2D instead of writing 0, so that the input's geometries are truly
// two-dimensional.
json Coordinate(double x, double y, double z, bool is3d) {
  return is3d ? json::array({x, y, z}) : json::array({x, y});
}

// Lines, polylines (short and long), polygons without holes (small and large)
// and points (with and without text), around (x0, y0).
// (ogr2ogr's ORIGIN option gives the storage-unit position of master (0, 0)
// in master units with the opposite sign: UOR = (master + ORIGIN) * scale.)
json GeoJsonInput(double x0, double y0, bool is3d) {
  // The order matters: the test below matches these seven features by index against a list of
  // element types, and looks for the text in the sixth.
  json features = json::array();
  json line = json::array({Coordinate(x0, y0, 10, is3d),
                           Coordinate(x0 + 120.5, y0 + 40.25, 12.5, is3d)});
  features.push_back(Feature({{"type", "LineString"}, {"coordinates", line}},
                             {{"Level", 1},
                              {"ColorIndex", 3},
                              {"Weight", 0},
                              {"Style", 0},
                              {"MSLink", 101}}));
  json polyline = json::array();
  for (int i = 0; i < 5; ++i)
    polyline.push_back(
        Coordinate(x0 + 10 * i, y0 + (i % 2) * 7.5, 20 + i, is3d));
  features.push_back(Feature(
      {{"type", "LineString"}, {"coordinates", polyline}}, {{"Level", 2},
                                                            {"ColorIndex", 4},
                                                            {"Weight", 2},
                                                            {"Style", 1},
                                                            {"MSLink", 102}}));
  // A hundred points are expected to come back as a complex chain, whereas the five-point line
  // above stays a single line string.
  json longLine = json::array();
  for (int i = 0; i < 100; ++i)
    longLine.push_back(
        Coordinate(x0 + 3 * i, y0 - 50 + std::sin(i / 10.0) * 20, 5, is3d));
  features.push_back(
      Feature({{"type", "LineString"}, {"coordinates", longLine}},
              {{"Level", 3}, {"ColorIndex", 5}, {"Weight", 1}, {"Style", 2}}));
  // GeoJSON wants a ring closed, so the first corner is repeated and the square has five
  // positions.
  json square = json::array(
      {Coordinate(x0, y0, 0, is3d), Coordinate(x0 + 50, y0, 0, is3d),
       Coordinate(x0 + 50, y0 + 50, 0, is3d), Coordinate(x0, y0 + 50, 0, is3d),
       Coordinate(x0, y0, 0, is3d)});
  features.push_back(
      Feature({{"type", "Polygon"}, {"coordinates", json::array({square})}},
              {{"Level", 4}, {"ColorIndex", 6}, {"Weight", 3}, {"Style", 0}}));
  json circle = json::array();
  for (int i = 0; i < 60; ++i) {
    double t = i * 2 * std::acos(-1.0) / 60;
    circle.push_back(Coordinate(x0 + 200 + 30 * std::cos(t),
                                y0 + 200 + 30 * std::sin(t), 7, is3d));
  }
  // Copies the first position instead of computing it for a full turn, so the ring closes without
  // a rounding difference. That makes 61 positions.
  circle.push_back(circle.front());
  features.push_back(
      Feature({{"type", "Polygon"}, {"coordinates", json::array({circle})}},
              {{"Level", 5}, {"ColorIndex", 7}, {"Weight", 0}, {"Style", 3}}));
  features.push_back(Feature(
      {{"type", "Point"}, {"coordinates", Coordinate(x0 + 5, y0 + 6, 3, is3d)}},
      {{"Level", 6}, {"ColorIndex", 8}, {"Text", "Gate"}}));
  // Without a Text property the point is expected as a line of zero length, not as a text element.
  features.push_back(Feature(
      {{"type", "Point"}, {"coordinates", Coordinate(x0 + 7, y0 + 8, 4, is3d)}},
      {{"Level", 7}, {"ColorIndex", 9}}));
  return json{{"type", "FeatureCollection"}, {"features", features}};
}

// The input coordinates of each feature, as one list (polygons: the ring).
std::vector<std::vector<Point3d>> InputPoints(const json& input) {
  // Brings three geometry kinds to one form: a lone point is wrapped into a list, and of a polygon
  // the outer ring is taken, which is enough because the inputs have no holes.
  std::vector<std::vector<Point3d>> all;
  for (const json& feature : input["features"]) {
    const json& geometry = feature["geometry"];
    json coordinates = geometry["coordinates"];
    if (geometry["type"] == "Point")
      coordinates = json::array({coordinates});
    if (geometry["type"] == "Polygon")
      coordinates = coordinates[0];
    std::vector<Point3d> points;
    for (const json& c : coordinates) {
      points.push_back(Point3d{c[0].get<double>(), c[1].get<double>(),
                               c.size() > 2 ? c[2].get<double>() : 0});
    }
    all.push_back(points);
  }
  return all;
}

// The points of one of our features, components joined without repeating
// the shared end points.
std::vector<Point3d> Joined(const OurFeature& feature) {
  // Parts A-B and B-C become A, B, C. A point is dropped when it equals the one just before it in
  // x and y, with z not looked at, so the closing point of a ring stays and the square keeps five
  // points. A zero-length line comes down to one point.
  std::vector<Point3d> points;
  for (const std::vector<Point3d>& part : feature.parts) {
    for (const Point3d& p : part) {
      if (points.empty() || !(std::fabs(points.back().x - p.x) < 1e-9 &&
                              std::fabs(points.back().y - p.y) < 1e-9)) {
        points.push_back(p);
      }
    }
  }
  return points;
}

// The options steer ogr2ogr, and the unit fields say what the header of the resulting file must
// then hold, so the two have to be changed together.
struct GdalVariant {
  const char* name;
  bool is3d;
  std::string options; // dataset creation options
  double x0, y0;
  std::string masterUnit, subUnit;
  int subPerMaster, uorPerSub;
};

class GeoJsonThroughGdal : public testing::TestWithParam<GdalVariant> {};

TEST_P(GeoJsonThroughGdal, ReaderAgreesWithInputAndWithOgrinfo) {
  if (!GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  const GdalVariant& v = GetParam();
  TemporaryFolder dir;
  json input = GeoJsonInput(v.x0, v.y0, v.is3d);
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before ogr2ogr opens it.
  std::ofstream(dir.File("input.geojson")) << input.dump();
  std::string dgn = dir.File("output.dgn");
  // The paths are quoted so that spaces survive, while the options stay unquoted so that the shell
  // splits them into separate arguments.
  ASSERT_EQ(RunCommand("ogr2ogr -f DGN -a_srs EPSG:25832 " + v.options + " '" +
                           dgn + "' '" + dir.File("input.geojson") + "'",
                       dir.File("ogr2ogr.txt")),
            0);

  ReadResult result = ReadDesignFile(dgn);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  const DesignFile& file = *result.file;
  // The operand after << is evaluated on failure alone, when damages is not empty, so front is
  // valid there.
  EXPECT_TRUE(file.damages.empty()) << file.damages.front().message;
  EXPECT_EQ(file.header.is3d, v.is3d);
  EXPECT_EQ(file.header.masterUnitName, v.masterUnit);
  EXPECT_EQ(file.header.subUnitName, v.subUnit);
  EXPECT_EQ(file.header.subUnitsPerMaster, v.subPerMaster);
  EXPECT_EQ(file.header.uorPerSubUnit, v.uorPerSub);

  // Against the input: one feature per input feature, at the input's
  // coordinates to within one storage unit.
  std::vector<OurFeature> ours = FeaturesAsGdalReportsThem(file);
  std::vector<std::vector<Point3d>> expected = InputPoints(input);
  ASSERT_EQ(ours.size(), expected.size());
  // The element types expected, in the order of GeoJsonInput: two line strings, a complex chain, a
  // shape, a complex shape, a text and a line.
  const int kinds[] = {4, 4, 12, 6, 14, 17, 3};
  // At 100 storage units per metre this is 0.01, and the points may then differ by 0.0101: one
  // whole unit and a little for floating-point error.
  double resolution = MasterUnits(file.header).Resolution();
  for (std::size_t i = 0; i < ours.size(); ++i) {
    SCOPED_TRACE("input feature " + std::to_string(i));
    const Element& e = *ours[i].element;
    EXPECT_EQ(e.type, kinds[i]);
    EXPECT_EQ(e.level, input["features"][i]["properties"]["Level"].get<int>());
    EXPECT_EQ(e.color,
              input["features"][i]["properties"]["ColorIndex"].get<int>());
    std::vector<Point3d> points = Joined(ours[i]);
    if (e.type == ElementType::kLine && points.size() == 2)
      points.pop_back(); // a point: zero-length line
    // Has to stop the test on a mismatch, because the loop below indexes both lists with k.
    ASSERT_EQ(points.size(), expected[i].size());
    // The writer may truncate instead of rounding: one storage unit either way.
    for (std::size_t k = 0; k < points.size(); ++k)
      ExpectNear(points[k], expected[i][k], 1.01 * resolution, v.is3d);
  }
  EXPECT_EQ(std::get<TextPayload>(ours[5].element->payload).text.narrow,
            "Gate");

  // Both readers now take the same file, so the tolerance in ExpectSameFeatures can be far tighter
  // than the storage unit allowed above for rounding the input.
  ExpectSameFeatures(file, ReadWithOgrinfo(dgn, dir.Path()));
}

// In the feet case ORIGIN keeps the coordinates within V7's signed 32-bit range: at 12 x 100 =
// 1200 units per foot, y gives (5600000 - 5000000) x 1200 = 720000000, whereas 5600000 x 1200 =
// 6720000000 would not fit.
INSTANTIATE_TEST_SUITE_P(
    Variants, GeoJsonThroughGdal,
    testing::Values(
        GdalVariant{"TwoD", false, "", 500000, 5600000, "m", "cm", 100, 1},
        GdalVariant{"ThreeD", true, "-dsco 3D=YES -dsco ORIGIN=0,0,0", 500000,
                    5600000, "m", "cm", 100, 1},
        GdalVariant{
            "FeetAndInches", false,
            "-dsco MASTER_UNIT_NAME=ft -dsco SUB_UNIT_NAME=in -dsco "
            "SUB_UNITS_PER_MASTER_UNIT=12 "
            "-dsco UOR_PER_SUB_UNIT=100 -dsco ORIGIN=-400000,-5000000,0",
            500000, 5600000, "ft", "in", 12, 100}),
    [](const testing::TestParamInfo<GdalVariant>& param) {
      return std::string(param.param.name);
    });

// ---------------------------------------------------------------------------
// This writer -> ogrinfo.

class OurFilesThroughGdal : public testing::TestWithParam<bool> {};

// There is no outside input to compare with here: the same written bytes go to both readers, and
// their agreement is what is tested, once in 2D and once in 3D.
TEST_P(OurFilesThroughGdal, OgrinfoReadsWhatTheReaderReads) {
  if (!GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  TemporaryFolder dir;
  std::string path = dir.File("example.dgn");
  // Written to disk because ogrinfo needs a file; our reader then opens that same file instead of
  // the bytes in memory.
  ASSERT_TRUE(WriteBytes(path, Encode(ExampleFile(GetParam())).bytes));
  ReadResult result = ReadDesignFile(path);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  std::vector<OgrFeature> gdal = ReadWithOgrinfo(path, dir.Path());
  ASSERT_FALSE(gdal.empty());
  ExpectSameFeatures(*result.file, gdal);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, OurFilesThroughGdal, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("ThreeD")
                                              : std::string("TwoD");
                         });

TEST(SiteSampleThroughGdal, OgrinfoReadsWhatTheReaderReads) {
  if (!GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  TemporaryFolder dir;
  std::string path = dir.File("site.dgn");
  ASSERT_TRUE(WriteBytes(path, Encode(SiteSampleFile()).bytes));
  ReadResult result = ReadDesignFile(path);
  ASSERT_EQ(result.status, ReadStatus::Success);
  // ExpectSameFeatures itself fails on an empty report, so a run in which ogrinfo finds nothing
  // cannot pass.
  ExpectSameFeatures(*result.file, ReadWithOgrinfo(path, dir.Path()));
}

} // namespace
} // namespace DgnV7
