// V7 files of GDAL, an independent writer and reader, loaded through the
// platform: every element ogrinfo reports must come out of the model with
// the same type, level, symbology, database link, text and coordinates.
// Skipped when GDAL's tools are not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DgnPlatform/DgnColorMap.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnV7/Examples.h"
#include "DgnV7/Linkage.h"
#include "DgnV7/Reader.h"
#include "LoadTestSupport.h"
#include "OgrInfo.h"

namespace v7load {
namespace {

namespace T = DgnV7::ElementType;
using nlohmann::json;
using standin::ElementData;

// Storage units to master units, as the model states them.
class MasterUnits {
public:
  explicit MasterUnits(DgnModel& model) : m_is3d(model.Is3d()) {
    const ModelInfo& info = model.GetModelInfo();
    m_origin = info.GetGlobalOrigin();
    m_uorPerMaster =
        info.GetUorPerMeter() / info.GetMasterUnit().GetUnitsPerMeter();
  }
  DPoint3d operator()(const DPoint3d& uor) const {
    return DPoint3d{(uor.x - m_origin.x) / m_uorPerMaster,
                    (uor.y - m_origin.y) / m_uorPerMaster,
                    m_is3d ? (uor.z - m_origin.z) / m_uorPerMaster : 0.0};
  }
  double Resolution() const { return 1 / m_uorPerMaster; }
  bool Is3d() const { return m_is3d; }

private:
  DPoint3d m_origin{0, 0, 0};
  double m_uorPerMaster = 1;
  bool m_is3d = false;
};

// One element as GDAL reports it, with its geometry in master units.
struct Feature {
  const ElementData* element = nullptr;
  std::vector<std::vector<DPoint3d>> parts;
};

int TypeOf(const ElementData& e) { return e.Element()->GetType(); }

std::vector<DPoint3d> Outline(const ElementData& e) {
  if (const auto* line = std::get_if<standin::LinePayload>(&e.payload))
    return {line->segment.point[0], line->segment.point[1]};
  if (const auto* points = std::get_if<standin::PointsPayload>(&e.payload))
    return std::vector<DPoint3d>(points->points.begin(), points->points.end());
  if (const auto* text = std::get_if<standin::TextPayload>(&e.payload))
    return {text->origin};
  if (const auto* arc = std::get_if<standin::ArcPayload>(&e.payload))
    return {arc->ellipse.StartPoint(), arc->ellipse.EndPoint()};
  return {};
}

bool IsReportedSimpleType(int type) {
  for (int t : {T::kLine, T::kLineString, T::kShape, T::kCurve, T::kEllipse,
                T::kArc, T::kText, T::kBsplinePole}) {
    if (type == t)
      return true;
  }
  return false;
}

// GDAL reports the components of cells, text nodes, shared-cell definitions
// and B-spline headers, and complex chains, shapes, surfaces and solids as
// one feature each.
void Collect(const ElementData& e, const MasterUnits& units,
             std::vector<Feature>& out) {
  auto converted = [&](const ElementData& source) {
    std::vector<DPoint3d> points;
    for (const DPoint3d& p : Outline(source))
      points.push_back(units(p));
    return points;
  };
  switch (TypeOf(e)) {
  case T::kCellHeader:
  case T::kTextNode:
  case T::kSharedCellDefinition:
  case T::kBsplineCurveHeader:
  case T::kBsplineSurfaceHeader:
    for (const standin::ElementDataPtr& child : e.children)
      Collect(*child, units, out);
    return;
  case T::kComplexChain:
  case T::kComplexShape:
  case T::kSurface:
  case T::kSolid: {
    Feature feature{&e, {}};
    for (const standin::ElementDataPtr& child : e.children)
      feature.parts.push_back(converted(*child));
    out.push_back(feature);
    return;
  }
  default:
    if (IsReportedSimpleType(TypeOf(e)))
      out.push_back(Feature{&e, {converted(e)}});
  }
}

std::vector<Feature> Features(const Opened& opened, const MasterUnits& units) {
  std::vector<Feature> features;
  for (const standin::ElementDataPtr& e :
       RecordsOf(opened.Model()->GetGraphicElementsP()))
    Collect(*e, units, features);
  for (const standin::ElementDataPtr& e :
       RecordsOf(opened.Dictionary().GetControlElementsP())) {
    if (TypeOf(*e) == T::kSharedCellDefinition)
      Collect(*e, units, features);
  }
  return features;
}

// The MSLINK of the element's first database linkage, as the platform
// holds it: a database user linkage has it little-endian 4 bytes into its
// data, a DMRS linkage (all 8 V7 bytes as its data) as 24 bits at byte 4.
std::optional<long> MsLinkOf(const ElementData& e) {
  const std::vector<Byte>& bytes = e.bytes;
  size_t at = e.Element()->GetLinkageStart();
  while (at + 4 <= bytes.size()) {
    UInt16 info = UInt16(bytes[at] | bytes[at + 1] << 8);
    UInt16 id = UInt16(bytes[at + 2] | bytes[at + 3] << 8);
    size_t size = LinkageHeader::DataSize(info);
    if (at + 4 + size > bytes.size())
      break;
    const Byte* data = bytes.data() + at + 4;
    bool user = (info & LinkageHeader::kUserDataFlag) != 0;
    if (!user)
      return long(data[4] | data[5] << 8 | data[6] << 16);
    if ((id == DgnV7::kLinkageIdOdbc || id == DgnV7::kLinkageIdOracle ||
         id == DgnV7::kLinkageIdXbase || id == DgnV7::kLinkageIdInformix ||
         id == DgnV7::kLinkageIdRis || id == DgnV7::kLinkageIdSybase) &&
        size >= 8)
      return long(data[4] | data[5] << 8 | data[6] << 16 | long(data[7]) << 24);
    at += 4 + size;
  }
  return std::nullopt;
}

void ExpectNear(const DPoint3d& ours, const DgnV7::Point3d& gdal,
                double tolerance, bool is3d) {
  EXPECT_NEAR(ours.x, gdal.x, tolerance);
  EXPECT_NEAR(ours.y, gdal.y, tolerance);
  if (is3d) {
    EXPECT_NEAR(ours.z, gdal.z, tolerance);
  }
}

void ExpectSameGeometry(const Feature& ours, const DgnV7::OgrFeature& gdal,
                        const MasterUnits& units) {
  int type = TypeOf(*ours.element);
  bool stroked = type == T::kArc || type == T::kEllipse;
  // GDAL strokes curves, reports no solids, and ignores the 3D rotation of
  // arcs and ellipses.
  if (type == T::kCurve || type == T::kSolid || (stroked && units.Is3d()))
    return;
  ASSERT_FALSE(gdal.parts.empty());
  ASSERT_FALSE(ours.parts.empty());
  const double tolerance = 1e-6;
  bool grouped = ours.parts.size() > 1 || type == T::kComplexChain ||
                 type == T::kComplexShape || type == T::kSurface;
  if (!stroked && !grouped) {
    ASSERT_EQ(gdal.parts.size(), 1u);
    ASSERT_EQ(gdal.parts[0].size(), ours.parts[0].size());
    for (size_t i = 0; i < ours.parts[0].size(); ++i)
      ExpectNear(ours.parts[0][i], gdal.parts[0][i], tolerance, units.Is3d());
    return;
  }
  ExpectNear(ours.parts.front().front(), gdal.parts.front().front(), tolerance,
             units.Is3d());
  ExpectNear(ours.parts.back().back(), gdal.parts.back().back(), tolerance,
             units.Is3d());
}

// The platform's level of a V7 level: level 0 is the default level.
LevelId PlatformLevelOf(int v7Level) {
  return v7Level == 0 ? kLevelDefault : LevelId(v7Level);
}

// Every feature ogrinfo reports, against the platform's elements.
void ExpectSameFeatures(const Opened& opened, const std::string& path,
                        const std::string& scratch) {
  MasterUnits units(*opened.Model());
  std::vector<Feature> ours = Features(opened, units);
  std::vector<DgnV7::OgrFeature> gdal = DgnV7::ReadWithOgrinfo(path, scratch);
  ASSERT_FALSE(gdal.empty()) << "ogrinfo reports no feature of " << path;
  ASSERT_EQ(ours.size(), gdal.size());
  for (size_t i = 0; i < ours.size(); ++i) {
    const ElementData& e = *ours[i].element;
    const MSElement& el = *e.Element();
    SCOPED_TRACE("feature " + std::to_string(i) + " (FID " +
                 std::to_string(gdal[i].fid) + ", type " +
                 std::to_string(el.GetType()) + ")");
    EXPECT_EQ(gdal[i].IntField("Type"), el.GetType());
    EXPECT_EQ(PlatformLevelOf(gdal[i].IntField("Level")), el.GetLevel());
    EXPECT_EQ(gdal[i].IntField("ColorIndex"), int(el.GetColor()));
    EXPECT_EQ(gdal[i].IntField("Weight"), int(el.GetWeight()));
    EXPECT_EQ(gdal[i].IntField("Style"), el.GetStyle());
    EXPECT_EQ(gdal[i].IntField("GraphicGroup"), int(el.GetGraphicGroup()));
    if (gdal[i].HasField("MSLink")) {
      std::optional<long> mslink = MsLinkOf(e);
      ASSERT_TRUE(mslink.has_value());
      EXPECT_EQ(*mslink, gdal[i].IntField("MSLink"));
    }
    if (el.GetType() == T::kText && gdal[i].HasField("Text")) {
      std::wstring text = std::get<standin::TextPayload>(e.payload).text;
      bool ascii = std::all_of(text.begin(), text.end(),
                               [](wchar_t c) { return c >= 0x20 && c < 0x7F; });
      if (ascii) {
        EXPECT_EQ(WString::FromUtf8(gdal[i].fields.at("Text")), text);
      }
    }
    ExpectSameGeometry(ours[i], gdal[i], units);
  }
}

// --- GeoJSON -> ogr2ogr -> the platform --------------------------------------

json GeoFeature(json geometry, json properties) {
  return json{{"type", "Feature"},
              {"properties", std::move(properties)},
              {"geometry", std::move(geometry)}};
}

json At(double x, double y, double z, bool is3d) {
  return is3d ? json::array({x, y, z}) : json::array({x, y});
}

// A line, a short and a long polyline (a complex chain), a polygon, a large
// one (a complex shape), one with a hole (a cell of shapes), and points with
// and without text, around (x0, y0).
json GeoJson(double x0, double y0, bool is3d) {
  json features = json::array();
  features.push_back(GeoFeature(
      {{"type", "LineString"},
       {"coordinates",
        {At(x0, y0, 10, is3d), At(x0 + 120.5, y0 + 40.25, 12.5, is3d)}}},
      {{"Level", 1},
       {"ColorIndex", 3},
       {"Weight", 0},
       {"Style", 0},
       {"MSLink", 101}}));
  json polyline = json::array();
  for (int i = 0; i < 5; ++i)
    polyline.push_back(At(x0 + 10 * i, y0 + (i % 2) * 7.5, 20 + i, is3d));
  features.push_back(GeoFeature(
      {{"type", "LineString"}, {"coordinates", polyline}}, {{"Level", 2},
                                                            {"ColorIndex", 4},
                                                            {"Weight", 2},
                                                            {"Style", 1},
                                                            {"MSLink", 102}}));
  json longLine = json::array();
  for (int i = 0; i < 100; ++i)
    longLine.push_back(
        At(x0 + 3 * i, y0 - 50 + std::sin(i / 10.0) * 20, 5, is3d));
  features.push_back(GeoFeature(
      {{"type", "LineString"}, {"coordinates", longLine}},
      {{"Level", 3}, {"ColorIndex", 5}, {"Weight", 1}, {"Style", 2}}));
  auto square = [&](double x, double y, double size) {
    return json::array({At(x, y, 0, is3d), At(x + size, y, 0, is3d),
                        At(x + size, y + size, 0, is3d),
                        At(x, y + size, 0, is3d), At(x, y, 0, is3d)});
  };
  features.push_back(
      GeoFeature({{"type", "Polygon"}, {"coordinates", {square(x0, y0, 50)}}},
                 {{"Level", 4}, {"ColorIndex", 6}, {"Weight", 3}}));
  json circle = json::array();
  for (int i = 0; i < 60; ++i) {
    double t = i * 2 * std::acos(-1.0) / 60;
    circle.push_back(
        At(x0 + 200 + 30 * std::cos(t), y0 + 200 + 30 * std::sin(t), 7, is3d));
  }
  circle.push_back(circle.front());
  features.push_back(
      GeoFeature({{"type", "Polygon"}, {"coordinates", {circle}}},
                 {{"Level", 5}, {"ColorIndex", 7}}));
  features.push_back(
      GeoFeature({{"type", "Polygon"},
                  {"coordinates",
                   {square(x0 + 300, y0, 40), square(x0 + 310, y0 + 10, 10)}}},
                 {{"Level", 9}, {"ColorIndex", 10}}));
  features.push_back(GeoFeature(
      {{"type", "Point"}, {"coordinates", At(x0 + 5, y0 + 6, 3, is3d)}},
      {{"Level", 6}, {"ColorIndex", 8}, {"Text", "Gate"}}));
  features.push_back(GeoFeature(
      {{"type", "Point"}, {"coordinates", At(x0 + 7, y0 + 8, 4, is3d)}},
      {{"Level", 7}, {"ColorIndex", 9}}));
  return json{{"type", "FeatureCollection"}, {"features", features}};
}

struct GdalVariant {
  const char* name;
  bool is3d;
  std::string options;
  const char* masterUnit;
  double uorPerMaster;
};

class GdalFileTest : public testing::TestWithParam<GdalVariant> {};

TEST_P(GdalFileTest, PlatformAnswersWhatOgrinfoReports) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  const GdalVariant& v = GetParam();
  TemporaryFolder dir;
  std::ofstream(dir.File("input.geojson"))
      << GeoJson(500000, 5600000, v.is3d).dump();
  std::string path = dir.File("gdal.dgn");
  ASSERT_EQ(DgnV7::RunCommand("ogr2ogr -f DGN -a_srs EPSG:25832 " + v.options +
                                  " '" + path + "' '" +
                                  dir.File("input.geojson") + "'",
                              dir.File("ogr2ogr.txt")),
            0);
  standin::Console::Clear();
  Opened opened = Open(path);
  ASSERT_EQ(opened.status, 0);
  EXPECT_TRUE(standin::Console::CapturedLines().empty());
  DgnModel* model = opened.Model();
  EXPECT_EQ(model->Is3d(), v.is3d);
  const ModelInfo& info = model->GetModelInfo();
  EXPECT_EQ(info.GetMasterUnit().GetLabel(), WString::FromUtf8(v.masterUnit));
  EXPECT_NEAR(info.GetUorPerMeter() / info.GetMasterUnit().GetUnitsPerMeter(),
              v.uorPerMaster, 1e-9);
  // Kinds of what GDAL wrote: line strings, a complex chain, a shape, a
  // complex shape, a cell of two shapes (the polygon with a hole), a text
  // and a zero-length line.
  std::vector<int> types;
  for (const standin::ElementDataPtr& e :
       RecordsOf(model->GetGraphicElementsP()))
    types.push_back(TypeOf(*e));
  EXPECT_EQ(types, (std::vector<int>{4, 4, 12, 6, 14, 2, 17, 3}));
  ExpectSameFeatures(opened, path, dir.Path());
  // GDAL leaves the components of chains and shapes at level 0 and colour
  // 0; they are drawn in their header's symbology.
  int complexes = 0;
  for (const standin::ElementDataPtr& e :
       RecordsOf(model->GetGraphicElementsP())) {
    if (TypeOf(*e) != T::kComplexChain && TypeOf(*e) != T::kComplexShape)
      continue;
    ++complexes;
    for (const standin::ElementDataPtr& component : e->children) {
      EXPECT_EQ(component->Element()->GetLevel(), e->Element()->GetLevel());
      EXPECT_EQ(component->Element()->GetColor(), e->Element()->GetColor());
      EXPECT_EQ(component->Element()->GetWeight(), e->Element()->GetWeight());
      EXPECT_EQ(component->Element()->GetStyle(), e->Element()->GetStyle());
    }
  }
  EXPECT_EQ(complexes, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, GdalFileTest,
    testing::Values(
        GdalVariant{"TwoD", false, "", "m", 100},
        GdalVariant{"ThreeD", true, "-dsco 3D=YES -dsco ORIGIN=0,0,0", "m",
                    100},
        GdalVariant{
            "FeetAndInches", false,
            "-dsco MASTER_UNIT_NAME=ft -dsco SUB_UNIT_NAME=in -dsco "
            "SUB_UNITS_PER_MASTER_UNIT=12 "
            "-dsco UOR_PER_SUB_UNIT=100 -dsco ORIGIN=-400000,-5000000,0",
            "ft", 1200}),
    [](const testing::TestParamInfo<GdalVariant>& param) {
      return std::string(param.param.name);
    });

// --- The project's files -> ogrinfo and the platform --------------------------

TEST(GdalCrossCheck, OgrinfoReportsWhatThePlatformLoadsFromOurFiles) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  struct File {
    const char* name;
    DgnV7::FileDescription description;
  };
  const File files[] = {{"example-2d.dgn", DgnV7::ExampleFile(false)},
                        {"example-3d.dgn", DgnV7::ExampleFile(true)},
                        {"site.dgn", DgnV7::SiteSampleFile()}};
  TemporaryFolder dir;
  for (const File& file : files) {
    SCOPED_TRACE(file.name);
    std::string path =
        Write(dir, file.name, DgnV7::Encode(file.description).bytes);
    Opened opened = Open(path);
    ASSERT_EQ(opened.status, 0);
    ExpectSameFeatures(opened, path, dir.Path());
  }
}

// --- Colours of files without a colour table ---------------------------------

// Writes `features` with ogr2ogr; the path of the DGN file.
std::string WriteWithGdal(const TemporaryFolder& dir, const json& features) {
  std::ofstream(dir.File("input.geojson"))
      << json{{"type", "FeatureCollection"}, {"features", features}}.dump();
  std::string path = dir.File("gdal.dgn");
  EXPECT_EQ(DgnV7::RunCommand("ogr2ogr -f DGN '" + path + "' '" +
                                  dir.File("input.geojson") + "'",
                              dir.File("ogr2ogr.txt")),
            0);
  return path;
}

std::string HexOf(const IntColorDef& color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green,
                color.blue);
  return text;
}

// One line per colour index, in a file of GDAL's and in one of the project's
// writer, neither with a colour table: the platform answers for every index
// the colour GDAL's style strings give it.
TEST(GdalColours, EveryIndexOfAFileWithoutAColourTableHasGdalsColour) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  TemporaryFolder dir;
  json features = json::array();
  DgnV7::FileDescription ours;
  for (int index = 0; index < 256; ++index) {
    features.push_back(GeoFeature(
        {{"type", "LineString"},
         {"coordinates", {At(index, 0, 0, false), At(index, 1, 0, false)}}},
        {{"Level", 1}, {"ColorIndex", index}}));
    DgnV7::ElementDescription line;
    line.color = index;
    line.payload =
        DgnV7::LinePayload{{index * 100.0, 0, 0}, {index * 100.0, 100, 0}};
    ours.elements.push_back(line);
  }
  std::string gdalPath = WriteWithGdal(dir, features);
  for (const std::string& path :
       {gdalPath, Write(dir, "ours.dgn", DgnV7::Encode(ours).bytes)}) {
    SCOPED_TRACE(path);
    Opened opened = Open(path);
    ASSERT_EQ(opened.status, 0);
    std::vector<standin::ElementDataPtr> lines =
        RecordsOf(opened.Model()->GetGraphicElementsP());
    std::vector<DgnV7::OgrFeature> gdal =
        DgnV7::ReadWithOgrinfo(path, dir.Path());
    ASSERT_EQ(lines.size(), 256u);
    ASSERT_EQ(gdal.size(), 256u);
    for (size_t i = 0; i < lines.size(); ++i) {
      UInt32 index = lines[i]->Element()->GetColor();
      ASSERT_EQ(int(index), gdal[i].IntField("ColorIndex"));
      IntColorDef color{};
      ASSERT_EQ(DgnColorMap::ExtractElementColorInfo(&color, nullptr, nullptr,
                                                     nullptr, nullptr, index,
                                                     opened.file.get()),
                SUCCESS);
      EXPECT_EQ(HexOf(color), DgnV7::PenColor(gdal[i].style))
          << "colour index " << index;
    }
  }
}

// --- Long chains and damaged elements ----------------------------------------

// A chain of more than about 14,000 vertices overflows the 16-bit total
// length of GDAL's complex header: the chain is read whole, by its
// components' complex bit, and so is everything after it.
TEST(GdalLongChain, A20000VertexLineIsReadWholeWithEveryElementAfterIt) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  TemporaryFolder dir;
  json features = json::array();
  json longLine = json::array();
  for (int i = 0; i < 20000; ++i)
    longLine.push_back(At(i * 0.01, std::sin(i / 100.0), 0, false));
  features.push_back(
      GeoFeature({{"type", "LineString"},
                  {"coordinates", {At(0, 0, 0, false), At(9, 9, 0, false)}}},
                 {{"Level", 1}, {"ColorIndex", 1}}));
  features.push_back(
      GeoFeature({{"type", "LineString"}, {"coordinates", longLine}},
                 {{"Level", 5}, {"ColorIndex", 200}}));
  features.push_back(
      GeoFeature({{"type", "LineString"},
                  {"coordinates", {At(1, 2, 0, false), At(3, 4, 0, false)}}},
                 {{"Level", 6}, {"ColorIndex", 9}}));
  features.push_back(
      GeoFeature({{"type", "Point"}, {"coordinates", At(7, 8, 0, false)}},
                 {{"Level", 7}, {"Text", "After"}}));
  std::string path = WriteWithGdal(dir, features);
  standin::Console::Clear();
  Opened opened = Open(path);
  ASSERT_EQ(opened.status, 0);
  EXPECT_TRUE(standin::Console::CapturedLines().empty());
  std::vector<standin::ElementDataPtr> graphics =
      RecordsOf(opened.Model()->GetGraphicElementsP());
  std::vector<int> types;
  for (const standin::ElementDataPtr& e : graphics)
    types.push_back(TypeOf(*e));
  ASSERT_EQ(types, (std::vector<int>{4, 12, 4, 17}));
  // The chain's components, joined at their shared ends, are the line.
  MasterUnits units(*opened.Model());
  std::vector<DPoint3d> joined;
  for (const standin::ElementDataPtr& component : graphics[1]->children) {
    for (const DPoint3d& p : Outline(*component)) {
      if (joined.empty() || !(joined.back().x == p.x && joined.back().y == p.y))
        joined.push_back(p);
    }
  }
  ASSERT_EQ(joined.size(), longLine.size());
  for (size_t i = 0; i < joined.size(); i += 997) {
    DPoint3d p = units(joined[i]);
    EXPECT_NEAR(p.x, longLine[i][0].get<double>(), units.Resolution()) << i;
    EXPECT_NEAR(p.y, longLine[i][1].get<double>(), units.Resolution()) << i;
  }
  ExpectSameFeatures(opened, path, dir.Path());
}

// One damaged element in the middle of a GDAL-written file, its own length
// sound: a line string claiming more vertices than its words hold, or a
// text whose character count runs past its element. Only that element is
// lost; one console line names it.
TEST(GdalDamage, AnElementDamagedInsideItsLengthCostsOnlyItself) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  TemporaryFolder dir;
  json features = json::array();
  for (int i = 0; i < 9; ++i) {
    features.push_back(GeoFeature(
        {{"type", "LineString"},
         {"coordinates",
          {At(i, 0, 0, false), At(i, 5, 0, false), At(i + 1, 7, 0, false)}}},
        {{"Level", 1 + i}}));
    features.push_back(
        GeoFeature({{"type", "Point"}, {"coordinates", At(i, 9, 0, false)}},
                   {{"Level", 1 + i}, {"Text", "T" + std::to_string(i)}}));
  }
  const std::string path = WriteWithGdal(dir, features);
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> intact{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
  DgnV7::ReadResult read = DgnV7::ReadDesignBuffer(intact);
  ASSERT_EQ(read.status, DgnV7::ReadStatus::Success);
  ASSERT_TRUE(read.file->damages.empty());
  struct Case {
    const char* name;
    int type;
    size_t field;       // byte of the count in the element
    std::uint8_t value; // written to the count's low byte
  };
  const Case cases[] = {{"line string vertex count", T::kLineString, 36, 0xFF},
                        {"text character count", T::kText, 58, 0xFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fifth element of the kind, in the middle of the file.
    const DgnV7::Element* victim = nullptr;
    int seen = 0;
    for (const DgnV7::Element& e : read.file->elements) {
      if (e.type == c.type && ++seen == 5)
        victim = &e;
    }
    ASSERT_NE(victim, nullptr);
    std::vector<std::uint8_t> damaged = intact;
    damaged[victim->offset + c.field] = c.value;
    standin::Console::Clear();
    Opened opened = Open(Write(dir, "damaged.dgn", damaged));
    ASSERT_EQ(opened.status, 0);
    std::vector<ElementId> expected, loaded;
    for (const DgnV7::Element& e : read.file->elements) {
      if (DgnV7::IsGraphic(e) && e.id != victim->id)
        expected.push_back(e.id);
    }
    for (const standin::ElementDataPtr& e :
         RecordsOf(opened.Model()->GetGraphicElementsP()))
      loaded.push_back(e->Id());
    EXPECT_EQ(loaded, expected);
    std::vector<std::string> lines = standin::Console::CapturedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("at byte " + std::to_string(victim->offset) + ":"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("the element is not loaded"), std::string::npos)
        << lines[0];
  }
}

} // namespace
} // namespace v7load
