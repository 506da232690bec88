// End to end on V7 files with cells, through the shared library as a host
// loads it: GDAL-written polygons with holes (each a cell of the outer shape
// and its holes) and the project's writer's named, nested and shared cells.
// Every graphic element is found in some object below the model's assembly,
// at the coordinates ogrinfo reports for it once the instance placements are
// applied. Skipped when GDAL's tools are not installed.

#include "HostViewSupport.h"

#include "OgrInfo.h"
#include "TemporaryFolder.h"

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IInstance.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using json = nlohmann::json;
namespace T = DgnV7::ElementType;

namespace {

/// A producer run over a file on disk of one model, without options (curves
/// unmerged).
class ProducedModel : public ProducedPart {
public:
  explicit ProducedModel(const std::string &path) : ProducedPart(path) {
    EXPECT_EQ(ModelCount(), 1u) << path;
  }

  /// The instances below the model, reached through assemblies.
  std::vector<const IInstance *> Instances(const IObject *from = nullptr) {
    std::vector<const IInstance *> out;
    const auto *assembly =
        dynamic_cast<const IAssembly *>(from ? from : component);
    for (std::size_t i = 0; assembly && i < assembly->NumberOfChildren(); ++i)
      if (const auto *instance = dynamic_cast<const IInstance *>(
              producer.Load(assembly->Child(i).Id()))) {
        out.push_back(instance);
        for (const IInstance *inner :
             Instances(producer.Load(instance->InstanceChild().Id())))
          out.push_back(inner);
      }
    return out;
  }
};

/// One ogrinfo feature's points, its rings joined without repeating shared
/// end points.
std::vector<Position> OgrPositions(const DgnV7::OgrFeature &feature,
                                   double metresPerUnit,
                                   const Matrix3d &placement = Matrix3d()) {
  std::vector<Position> points;
  for (const auto &part : feature.parts)
    for (const DgnV7::Point3d &p : part)
      AppendJoined(points, placement.Apply(Position(p.x * metresPerUnit,
                                                    p.y * metresPerUnit,
                                                    p.z * metresPerUnit)));
  return points;
}

void ExpectSamePoints(const std::vector<Position> &ours,
                      const std::vector<Position> &expected,
                      const std::string &what) {
  ASSERT_EQ(ours.size(), expected.size()) << what;
  for (std::size_t k = 0; k < ours.size(); ++k) {
    const std::string at = what + " point " + std::to_string(k);
    ExpectRelativelyNear(ours[k].X(), expected[k].X(), 1e-9, at + " x");
    ExpectRelativelyNear(ours[k].Y(), expected[k].Y(), 1e-9, at + " y");
    ExpectRelativelyNear(ours[k].Z(), expected[k].Z(), 1e-9, at + " z");
  }
}

// --- GDAL: polygons with holes ------------------------------------------------

json Ring(double x0, double y0, double size, bool clockwise) {
  json ring =
      json::array({json::array({x0, y0}), json::array({x0 + size, y0}),
                   json::array({x0 + size, y0 + size}),
                   json::array({x0, y0 + size}), json::array({x0, y0})});
  if (clockwise) {
    json reversed = json::array();
    for (auto it = ring.rbegin(); it != ring.rend(); ++it)
      reversed.push_back(*it);
    return reversed;
  }
  return ring;
}

json Feature(json geometry) {
  return json{{"type", "Feature"},
              {"properties", json::object()},
              {"geometry", std::move(geometry)}};
}

/// A polygon with two holes, one with one hole, one without, and a line.
json PolygonsWithHoles(double x0, double y0) {
  json features = json::array();
  features.push_back(Feature(
      {{"type", "Polygon"},
       {"coordinates",
        json::array({Ring(x0, y0, 100, false), Ring(x0 + 10, y0 + 10, 20, true),
                     Ring(x0 + 50, y0 + 50, 30, true)})}}));
  features.push_back(Feature(
      {{"type", "Polygon"},
       {"coordinates", json::array({Ring(x0 + 200, y0, 60, false),
                                    Ring(x0 + 215, y0 + 15, 15.5, true)})}}));
  features.push_back(
      Feature({{"type", "Polygon"},
               {"coordinates", json::array({Ring(x0 + 300, y0, 25, false)})}}));
  features.push_back(Feature(
      {{"type", "LineString"},
       {"coordinates", json::array({json::array({x0, y0 - 20}),
                                    json::array({x0 + 40, y0 - 5})})}}));
  return json{{"type", "FeatureCollection"}, {"features", features}};
}

struct GdalVariant {
  const char *name;
  std::string options;
  double metresPerMasterUnit;
};

void PrintTo(const GdalVariant &c, std::ostream *out) { *out << c.name; }

class GdalPolygonsWithHoles : public ::testing::TestWithParam<GdalVariant> {};

TEST_P(GdalPolygonsWithHoles, EveryRingIsFoundWhereOgrinfoReportsIt) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  const GdalVariant &v = GetParam();
  TemporaryFolder dir;
  std::ofstream(dir.File("input.geojson"))
      << PolygonsWithHoles(500000, 5600000).dump();
  const std::string dgn = dir.File("holes.dgn");
  ASSERT_EQ(DgnV7::RunCommand("ogr2ogr -f DGN -a_srs EPSG:25832 " + v.options +
                                  " '" + dgn + "' '" +
                                  dir.File("input.geojson") + "'",
                              dir.File("ogr2ogr.txt")),
            0);
  const std::vector<DgnV7::OgrFeature> reported =
      DgnV7::ReadWithOgrinfo(dgn, dir.Path());
  ASSERT_EQ(reported.size(), 3u + 2u + 1u + 1u)
      << "every ring is a feature of its own";

  ProducedModel produced(dgn);
  ASSERT_NE(dynamic_cast<IAssembly *>(produced.component), nullptr)
      << "cells make the model an assembly";
  EXPECT_EQ(produced.events.CountOf("FileWarning"), 0u);
  EXPECT_EQ(produced.Instances().size(), 2u)
      << "one cell per polygon with holes";
  const std::vector<PlacedObject> placed = produced.Placed();
  ASSERT_EQ(placed.size(), reported.size());
  for (std::size_t i = 0; i < placed.size(); ++i)
    ExpectSamePoints(PlacedPoints(placed[i]),
                     OgrPositions(reported[i], v.metresPerMasterUnit),
                     "feature " + std::to_string(reported[i].fid));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, GdalPolygonsWithHoles,
    ::testing::Values(
        GdalVariant{"TwoD", "", 1.0},
        GdalVariant{
            "FeetWithAnOrigin",
            "-dsco MASTER_UNIT_NAME=ft -dsco SUB_UNIT_NAME=in -dsco "
            "SUB_UNITS_PER_MASTER_UNIT=12 -dsco UOR_PER_SUB_UNIT=100 -dsco "
            "ORIGIN=-400000,-5000000,0",
            0.3048}),
    [](const auto &param) { return std::string(param.param.name); });

// --- The project's writer: named, nested and shared cells ---------------------

constexpr double kUorPerMetre = 10000.0; // m, 1000 mm of 10 storage units

DgnV7::ElementDescription Line(bool is3d, DgnV7::Point3d a, DgnV7::Point3d b) {
  DgnV7::ElementDescription e;
  e.type = T::kLine;
  e.level = 2;
  a.z = is3d ? a.z : 0;
  b.z = is3d ? b.z : 0;
  e.payload = DgnV7::LinePayload{a, b};
  return e;
}

/// A cell header, shared-cell definition or instance named \p name, placed
/// at \p origin with \p degrees about z and \p scale.
DgnV7::ElementDescription Cell(bool is3d, int type, const std::string &name,
                               DgnV7::Point3d origin = {}, double degrees = 0,
                               double scale = 1) {
  DgnV7::CellPayload cell;
  cell.name = name;
  const double c = std::cos(degrees * std::acos(-1.0) / 180) * scale;
  const double s = std::sin(degrees * std::acos(-1.0) / 180) * scale;
  cell.matrix = {c, -s, 0, s, c, 0, 0, 0, 1};
  for (double &value : cell.matrix)
    value = DgnV7::Quantised(value, DgnV7::kCellMatrixScale);
  cell.origin = DgnV7::Point3d{origin.x, origin.y, is3d ? origin.z : 0};
  DgnV7::ElementDescription e;
  e.type = type;
  e.level = 1;
  e.payload = cell;
  return e;
}

/// The placement an instance's stored matrix and origin make, in metres.
Matrix3d PlacementOf(const DgnV7::ElementDescription &instance, bool is3d) {
  const auto &cell = std::get<DgnV7::CellPayload>(instance.payload);
  Matrix3d m;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      m.SetElement(r, c,
                   (!is3d && (r == 2 || c == 2)) ? (r == c ? 1.0 : 0.0)
                                                 : cell.matrix[3 * r + c]);
  }
  m.SetElement(0, 3, cell.origin.x / kUorPerMetre);
  m.SetElement(1, 3, cell.origin.y / kUorPerMetre);
  m.SetElement(2, 3, cell.origin.z / kUorPerMetre);
  return m;
}

/// WINDOW (a shared definition), DOOR (a shared definition placing WINDOW)
/// placed twice, GROVE (a named cell holding the named cell TREE) and a line.
struct WrittenCells {
  DgnV7::FileDescription description;
  DgnV7::ElementDescription window, door, doorAt10, doorAt20, grove;

  explicit WrittenCells(bool is3d) {
    description.is3d = is3d;
    window = Cell(is3d, T::kSharedCellDefinition, "WINDOW");
    window.components = {Line(is3d, {0, 0, 0}, {2000, 0, 500})};
    door = Cell(is3d, T::kSharedCellDefinition, "DOOR");
    door.components = {
        Line(is3d, {0, 0, 0}, {10000, 0, 0}),
        Line(is3d, {10000, 0, 0}, {10000, 20000, 0}),
        Cell(is3d, T::kSharedCellInstance, "WINDOW", {3000, 5000, 100}, 0, 2)};
    doorAt10 =
        Cell(is3d, T::kSharedCellInstance, "DOOR", {100000, 0, 0}, 90, 2);
    doorAt20 =
        Cell(is3d, T::kSharedCellInstance, "DOOR", {200000, 50000, 1000});
    DgnV7::ElementDescription tree = Cell(is3d, T::kCellHeader, "TREE");
    tree.components = {Line(is3d, {0, 300000, 0}, {5000, 305000, 700})};
    grove = Cell(is3d, T::kCellHeader, "GROVE");
    grove.components = {tree, Line(is3d, {0, 310000, 0}, {8000, 310000, 0})};
    description.elements = {
        window,   door,  doorAt10,
        doorAt20, grove, Line(is3d, {-5000, -5000, 0}, {5000, -5000, 2500})};
  }
};

class WriterCells : public ::testing::TestWithParam<bool> {};

// The traversal order below the model's assembly, each element with the
// ogrinfo feature (its index in the file) and the placements above it:
//   DOOR at 10 m: its two lines, WINDOW's line; DOOR at 20 m: the same;
//   GROVE: TREE's line, GROVE's line; the line.
TEST_P(WriterCells, EveryElementIsFoundWhereOgrinfoReportsItOncePlaced) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  const bool is3d = GetParam();
  const WrittenCells cells(is3d);
  TemporaryFolder dir;
  const DgnV7::EncodedFile encoded = DgnV7::Encode(cells.description);
  const std::string dgn = dir.File("cells.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(dgn, encoded.bytes));

  std::map<long, DgnV7::OgrFeature> byFeature;
  for (const DgnV7::OgrFeature &feature :
       DgnV7::ReadWithOgrinfo(dgn, dir.Path()))
    byFeature[feature.fid] = feature;
  auto locationOf = [&](std::size_t topLevel, std::size_t component) {
    return static_cast<long>(&encoded.TopLevel(topLevel) -
                             encoded.locations.data()) +
           static_cast<long>(component);
  };
  // Components follow their header in the file: WINDOW's line is 1 past
  // WINDOW, DOOR's lines 1 and 2 past DOOR, TREE's line 2 past GROVE,
  // GROVE's line 3 past it, the last line is the sixth element.
  const long windowLine = locationOf(0, 1), doorLine1 = locationOf(1, 1),
             doorLine2 = locationOf(1, 2), treeLine = locationOf(4, 2),
             groveLine = locationOf(4, 3), lastLine = locationOf(5, 0);
  for (long fid :
       {windowLine, doorLine1, doorLine2, treeLine, groveLine, lastLine})
    ASSERT_TRUE(byFeature.count(fid)) << "ogrinfo reports element " << fid;

  const Matrix3d at10 = PlacementOf(cells.doorAt10, is3d);
  const Matrix3d at20 = PlacementOf(cells.doorAt20, is3d);
  const Matrix3d windowInDoor = PlacementOf(cells.door.components[2], is3d);
  const std::vector<std::pair<long, Matrix3d>> expected = {
      {doorLine1, at10},
      {doorLine2, at10},
      {windowLine, at10 * windowInDoor},
      {doorLine1, at20},
      {doorLine2, at20},
      {windowLine, at20 * windowInDoor},
      {treeLine, Matrix3d()},
      {groveLine, Matrix3d()},
      {lastLine, Matrix3d()}};

  ProducedModel produced(dgn);
  ASSERT_NE(dynamic_cast<IAssembly *>(produced.component), nullptr);
  EXPECT_EQ(produced.events.CountOf("FileWarning"), 0u);
  const std::vector<PlacedObject> placed = produced.Placed();
  ASSERT_EQ(placed.size(), expected.size());
  for (std::size_t i = 0; i < placed.size(); ++i)
    ExpectSamePoints(
        PlacedPoints(placed[i]),
        OgrPositions(byFeature[expected[i].first], 1.0, expected[i].second),
        "object " + std::to_string(i) + " (element " +
            std::to_string(expected[i].first) + ")");

  // One definition per shared cell without a parent transform (3D); one per
  // placement under one (a model treated as 2D).
  std::map<std::string, std::set<std::string>> definitions;
  for (const IInstance *instance : produced.Instances())
    definitions[instance->Label().ToUTF8().Str()].insert(
        instance->InstanceChild().Id().Str());
  const std::size_t perShared = is3d ? 1u : 2u;
  EXPECT_EQ(definitions["DOOR"].size(), perShared);
  EXPECT_EQ(definitions["WINDOW"].size(), perShared);
  EXPECT_EQ(definitions["GROVE"].size(), 1u);
  EXPECT_EQ(definitions["TREE"].size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, WriterCells,
                         ::testing::Values(true, false), [](const auto &param) {
                           return param.param ? "ThreeD" : "TwoD";
                         });

} // namespace
