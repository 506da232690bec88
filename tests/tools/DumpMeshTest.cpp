// Polygon meshes in the command-line host's output: a solid of the
// project's writer, in a 3D file with a global origin, is printed with its
// vertices, normals, triangles (vertex and normal indices), render style and
// the transform that carries the origin.

#include "DumpRunner.h"

#include "TemporaryFolder.h"

#include "DgnV7/Writer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using Vesk::testing::RunDump;
using Vesk::testing::ToolRun;
using json = nlohmann::json;
namespace T = DgnV7::ElementType;

namespace {

constexpr double kUorPerMetre = 10000.0; // m, 1000 mm of 10 storage units
const DgnV7::Point3d kGlobalOrigin{30000, -20000, 10000};

DgnV7::ElementDescription Make(int type, DgnV7::Payload payload,
                               int elementClass = 0) {
  DgnV7::ElementDescription e;
  e.type = type;
  e.level = 4;
  e.color = 3;
  e.elementClass = elementClass;
  e.payload = std::move(payload);
  return e;
}

/// A 1 m cube as a solid of projection: its base and top and the four rule
/// lines.
DgnV7::ElementDescription Cube() {
  DgnV7::ElementDescription solid = Make(T::kSolid, DgnV7::SurfacePayload{});
  const double m = kUorPerMetre;
  const std::vector<DgnV7::Point3d> base{
      {0, 0, 0}, {m, 0, 0}, {m, m, 0}, {0, m, 0}, {0, 0, 0}};
  for (double z : {0.0, m}) {
    DgnV7::PointListPayload loop;
    for (DgnV7::Point3d p : base)
      loop.points.push_back({p.x, p.y, z});
    solid.components.push_back(Make(T::kShape, loop));
  }
  for (std::size_t i = 0; i + 1 < base.size(); ++i)
    solid.components.push_back(
        Make(T::kLine, DgnV7::LinePayload{base[i], {base[i].x, base[i].y, m}},
             DgnV7::ElementClass::kPrimaryRule));
  return solid;
}

TEST(DumpMesh, PrintsVerticesNormalsTrianglesStyleAndTransform) {
  DgnV7::FileDescription file;
  file.is3d = true;
  file.globalOrigin = kGlobalOrigin;
  file.elements = {Cube()};
  Vesk::testing::TemporaryFolder dir;
  const std::string path = dir.File("cube.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, DgnV7::Encode(file).bytes));
  ToolRun run = RunDump("'" + path + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const json document = json::parse(run.out);

  std::vector<const json *> meshes;
  std::vector<std::string> styles;
  for (const json &object : document["objects"]) {
    if (object["kind"] == "PolygonMesh")
      meshes.push_back(&object);
    if (object["kind"] == "RenderStyle")
      styles.push_back(object["id"]);
  }
  ASSERT_EQ(meshes.size(), 1u);
  const json &mesh = *meshes[0];

  // Eight corners in metres, from the origin of storage to the cube's far
  // corner; the transform moves them by the global origin.
  const json &vertices = mesh["vertices"];
  ASSERT_EQ(vertices.size(), 8u);
  for (const json &v : vertices)
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(v[k] == 0.0 || v[k] == 1.0) << v.dump();
  const json &transform = mesh["transform"];
  ASSERT_TRUE(transform.is_array()) << mesh.dump();
  EXPECT_DOUBLE_EQ(transform[0][3].get<double>(),
                   -kGlobalOrigin.x / kUorPerMetre);
  EXPECT_DOUBLE_EQ(transform[1][3].get<double>(),
                   -kGlobalOrigin.y / kUorPerMetre);
  EXPECT_DOUBLE_EQ(transform[2][3].get<double>(),
                   -kGlobalOrigin.z / kUorPerMetre);

  // Unit normals, and twelve triangles whose vertex and normal indices all
  // name entries of the two lists.
  const json &normals = mesh["normals"];
  ASSERT_FALSE(normals.empty());
  for (const json &n : normals)
    EXPECT_NEAR(
        std::hypot(n[0].get<double>(), n[1].get<double>(), n[2].get<double>()),
        1.0, 1e-12);
  const json &polygons = mesh["polygons"];
  ASSERT_EQ(polygons.size(), 12u);
  for (const json &polygon : polygons) {
    ASSERT_EQ(polygon["vertices"].size(), 3u);
    ASSERT_EQ(polygon["normals"].size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_LT(polygon["vertices"][k].get<std::size_t>(), vertices.size());
      EXPECT_LT(polygon["normals"][k].get<std::size_t>(), normals.size());
    }
  }

  // The element's colour is the mesh's one render style, printed as an
  // object of its own.
  ASSERT_EQ(mesh["styles"].size(), 1u);
  EXPECT_NE(std::find(styles.begin(), styles.end(),
                      mesh["styles"][0].get<std::string>()),
            styles.end());
}

} // namespace
