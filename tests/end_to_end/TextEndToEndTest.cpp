// End to end on V7 texts: labels that GDAL writes (a height and an angle)
// and the project's writer's 8- and 16-bit texts and text nodes, in 2D and
// turned by their quaternions in 3D, become one annotation callout each,
// whose glyph mesh lies inside the text's box (origin, rotation, characters
// x width long, one height high), its glyphs in the order of the
// characters, reaching most of the way up the box.

#include "HostViewSupport.h"

#include "OgrInfo.h"
#include "TemporaryFolder.h"

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

#include "vesk/api/MathUtil.h"
#include "vesk/api/Polygon.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IAnnotationCalloutElement.h"
#include "vesk/api/interfaces/IPolygonMesh.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using json = nlohmann::json;
namespace T = DgnV7::ElementType;

namespace {

constexpr double kDegree = MathUtil::kPI / 180.0;

/// One text's box in metres.
struct TextBox {
  double x, y;    ///< the origin (lower left)
  double degrees; ///< the baseline's angle
  double length;  ///< characters * width
  double height;
  /// (along the baseline, up) of a world point.
  std::pair<double, double> Local(const Position &p) const {
    // Turns the offset from the origin back by the baseline's angle. With the origin at (10, 20)
    // and 90 degrees, the point (10, 21) has dx 0 and dy 1 and gives (1, 0): one metre along the
    // baseline, none up.
    const double dx = p.X() - x, dy = p.Y() - y, a = degrees * kDegree;
    return {dx * std::cos(a) + dy * std::sin(a),
            -dx * std::sin(a) + dy * std::cos(a)};
  }
};

/// The glyph meshes of a callout's element, in order.
std::vector<const IPolygonMesh *> GlyphMeshes(DGNProducer &producer,
                                              const IObject *object) {
  // The checks here are EXPECT because ASSERT cannot return from a function with a result. A
  // failure gives an empty list instead, which the callers assert against.
  std::vector<const IPolygonMesh *> meshes;
  const auto *callout = dynamic_cast<const IAnnotationCallout *>(object);
  EXPECT_NE(callout, nullptr);
  if (!callout || callout->NumberOfChildren() != 1)
    return meshes;
  const auto *element = dynamic_cast<const IAnnotationCalloutElement *>(
      producer.Load(callout->Child(0).Id()));
  EXPECT_NE(element, nullptr);
  // The test of element in the condition ends the loop at once when the cast failed. Children that
  // are not polygon meshes are passed over without a failure.
  for (std::size_t i = 0; element && i < element->NumberOfChildren(); ++i)
    if (const auto *mesh = dynamic_cast<const IPolygonMesh *>(
            producer.Load(element->Child(i).Id())))
      meshes.push_back(mesh);
  return meshes;
}

/// The first corner of each polygon of the meshes, where the host places it.
std::vector<Position>
PolygonStarts(const std::vector<const IPolygonMesh *> &meshes) {
  std::vector<Position> starts;
  for (const IPolygonMesh *mesh : meshes)
    for (std::uint32_t i = 0; i < mesh->PolygonCount(); ++i) {
      const EditablePolygon *polygon = nullptr;
      // A polygon that cannot be fetched or has no vertices gives no start, so the result may be
      // shorter than the sum of the polygon counts.
      if (mesh->PolygonAt(i, polygon) && polygon &&
          !polygon->VertexIndices().empty()) {
        const PolygonVertex v =
            mesh->VertexAt(polygon->VertexIndices().front());
        starts.push_back(Place(*mesh, v.X(), v.Y(), v.Z()));
      }
    }
  return starts;
}

/// Every vertex lies in one of the boxes (texts of a node: one box per line),
/// the polygons run through the boxes in order and along each baseline, and
/// the glyphs reach above 60% of the height.
void ExpectGlyphsInBoxes(DGNProducer &producer, const IObject *callout,
                         const std::vector<TextBox> &boxes) {
  const std::vector<const IPolygonMesh *> meshes =
      GlyphMeshes(producer, callout);
  ASSERT_FALSE(meshes.empty());
  const double tolerance = 1e-6;
  // The start value lies far below any real height, so a box that receives no vertex fails the
  // height check further down. This is how a missing line of a text node shows up.
  std::vector<double> top(boxes.size(), -1e300);
  // Gives the index of the first box that holds the point, or -1 when none does. Where boxes
  // overlap the earlier one wins, so the boxes of a text node should lie apart for the order
  // checks to mean anything.
  auto boxOf = [&](const Position &p) -> int {
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      const auto [u, v] = boxes[b].Local(p);
      if (u >= -tolerance && u <= boxes[b].length + tolerance &&
          v >= -tolerance && v <= boxes[b].height + tolerance)
        return static_cast<int>(b);
    }
    return -1;
  };
  for (const IPolygonMesh *mesh : meshes)
    for (std::uint32_t i = 0; i < mesh->VertexCount(); ++i) {
      const PolygonVertex v = mesh->VertexAt(i);
      const Position p = Place(*mesh, v.X(), v.Y(), v.Z());
      const int b = boxOf(p);
      // This has to be an ASSERT: b indexes top and boxes next, and -1 cast to size_t would reach
      // far outside them.
      ASSERT_GE(b, 0) << "vertex (" << p.X() << ", " << p.Y()
                      << ") outside every box";
      top[static_cast<std::size_t>(b)] =
          std::max(top[static_cast<std::size_t>(b)], boxes[b].Local(p).second);
    }
  for (std::size_t b = 0; b < boxes.size(); ++b)
    EXPECT_GT(top[b], 0.6 * boxes[b].height) << "box " << b;

  const std::vector<Position> starts = PolygonStarts(meshes);
  // With fewer than two polygons the first and last start would be the same point and could not
  // show an order.
  ASSERT_GE(starts.size(), 2u);
  const int firstBox = boxOf(starts.front()), lastBox = boxOf(starts.back());
  EXPECT_EQ(firstBox, 0);
  EXPECT_EQ(lastBox, static_cast<int>(boxes.size()) - 1);
  // Within a single box the first polygon must start further left along the baseline than the
  // last, which fails if the glyphs come out reversed. With several boxes only the order of the
  // boxes is checked.
  if (boxes.size() == 1) {
    EXPECT_LT(boxes[0].Local(starts.front()).first,
              boxes[0].Local(starts.back()).first);
  }
}

json Label(double x, double y, const std::string &text, double size,
           double degrees) {
  // In the format "%gg" the second g is a literal, OGR's unit for ground units. "Gate 7" of size
  // 2.5 at 30 degrees gives LABEL(t:"Gate 7",s:2.5g,a:30). The text goes in unescaped, so it must
  // hold no double quote, and anything beyond the buffer is cut off.
  char style[160];
  std::snprintf(style, sizeof style, "LABEL(t:\"%s\",s:%gg,a:%g)", text.c_str(),
                size, degrees);
  return json{
      {"type", "Feature"},
      {"properties", {{"OGR_STYLE", style}}},
      {"geometry", {{"type", "Point"}, {"coordinates", json::array({x, y})}}}};
}

TEST(TextEndToEnd, GdalLabelsBecomeCalloutsWithTheirGlyphsInTheLabelsBox) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  TemporaryFolder dir;
  struct Written {
    double x, y;
    std::string text;
    double size, degrees;
  };
  const std::vector<Written> labels{{500100, 5600200, "Gate 7", 2.5, 30},
                                    {500300, 5600400, "North", 1.5, 0},
                                    {500050, 5600450, "Bridge", 3, -60}};
  json features = json::array();
  for (const Written &w : labels)
    features.push_back(Label(w.x, w.y, w.text, w.size, w.degrees));
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before ogr2ogr reads it.
  std::ofstream(dir.File("labels.geojson"))
      << json{{"type", "FeatureCollection"}, {"features", features}}.dump();
  const std::string dgn = dir.File("labels.dgn");
  ASSERT_EQ(DgnV7::RunCommand("ogr2ogr -f DGN '" + dgn + "' '" +
                                  dir.File("labels.geojson") + "'",
                              dir.File("ogr2ogr.txt")),
            0);
  const std::vector<DgnV7::OgrFeature> reported =
      DgnV7::ReadWithOgrinfo(dgn, dir.Path());
  ASSERT_EQ(reported.size(), labels.size());

  ProducedPart produced(dgn);
  ASSERT_NE(produced.part, nullptr);
  // A warning here would mean that the producer takes a model without other geometry for an empty
  // one.
  EXPECT_EQ(produced.events.CountOf("FileWarning"), 0u)
      << "a text-only model is not empty";
  const std::vector<IObject *> children = produced.Children();
  ASSERT_EQ(children.size(), labels.size());
  // One index pairs the label, the feature ogrinfo reports and the child produced, so all three
  // must keep the order of writing.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(labels[i].text);
    // 17 is the V7 element type of a text.
    EXPECT_EQ(reported[i].IntField("Type"), 17);
    ASSERT_EQ(reported[i].parts.size(), 1u);
    // The origin comes from the written file and not from the label's coordinates, so the box
    // starts where the element really lies, whatever the conversion to storage units did to it.
    const DgnV7::Point3d origin = reported[i].parts[0][0];
    const double size = labels[i].size;
    // A label has one size for both character width and height: "Gate 7" has 6 characters of 2.5,
    // so its box is 15 long and 2.5 high.
    ExpectGlyphsInBoxes(
        produced.producer, children[i],
        {TextBox{origin.x, origin.y, labels[i].degrees,
                 size * static_cast<double>(labels[i].text.size()), size}});
  }
}

// Master unit m, 1000 sub units of 10 storage units each: 10000 per metre.
constexpr double kUorPerMetre = 10000.0;

DgnV7::TextPayload WriterText(double x, double y, double width, double height,
                              double degrees) {
  DgnV7::TextPayload t;
  t.font = 1;
  t.justification = 2;
  // V7 multipliers count in 6/1000 of a storage unit. A width of 0.5 m is 5000 units and gives
  // 5000 * 1000 / 6, rounded to 833333.
  t.lengthMultiplier =
      static_cast<std::int32_t>(std::lround(width * kUorPerMetre * 1000 / 6));
  t.heightMultiplier =
      static_cast<std::int32_t>(std::lround(height * kUorPerMetre * 1000 / 6));
  // This is the 2D form of the orientation. A text meant for a 3D file must have it replaced by a
  // quaternion, as the 3D test does.
  t.orientation = DgnV7::ExampleOrientation(false, degrees);
  t.origin = DgnV7::Point3d{x * kUorPerMetre, y * kUorPerMetre, 0};
  return t;
}

DgnV7::TextPayload Narrow(DgnV7::TextPayload t, const std::string &chars) {
  t.text.narrow = chars;
  t.characterCount = static_cast<int>(chars.size());
  return t;
}

DgnV7::TextPayload Wide(DgnV7::TextPayload t, const std::u16string &chars) {
  t.text.isWide = true;
  t.text.wide = chars;
  // For 16-bit text the count is in bytes, two for each UTF-16 unit and two more: 7 units give 16.
  // The box lengths in the tests still count characters.
  t.characterCount = static_cast<int>(2 + 2 * chars.size());
  return t;
}

DgnV7::ElementDescription Element(int type, DgnV7::Payload payload) {
  DgnV7::ElementDescription e;
  e.type = type;
  e.level = 3;
  e.payload = std::move(payload);
  return e;
}

TEST(TextEndToEnd,
     WrittenTextsAndTextNodesOf8And16BitCharactersBecomeCallouts) {
  DgnV7::FileDescription file;
  file.elements.push_back(
      Element(T::kText, Narrow(WriterText(10, 20, 0.5, 0.8, 45), "Quay 12")));
  file.elements.push_back(Element(
      T::kText, Wide(WriterText(-30, 5, 0.4, 0.6, 0), u"\u00c5rhus \u6771")));
  DgnV7::TextNodePayload node;
  node.font = 1;
  node.justification = 2;
  // WriterText is called only for its rounding, so that the node's multipliers are the same as
  // those of its texts.
  node.lengthMultiplier = WriterText(0, 0, 0.3, 0.5, 15).lengthMultiplier;
  node.heightMultiplier = WriterText(0, 0, 0.3, 0.5, 15).heightMultiplier;
  node.orientation = DgnV7::ExampleOrientation(false, 15);
  node.origin = DgnV7::Point3d{40 * kUorPerMetre, 40 * kUorPerMetre, 0};
  // Must agree with the number of text components added below.
  node.stringCount = 2;
  DgnV7::ElementDescription nodeElement = Element(T::kTextNode, node);
  nodeElement.components.push_back(
      Element(T::kText, Wide(WriterText(40, 40, 0.3, 0.5, 15), u"L\u00e4nge")));
  // The second line starts 0.2 m right of and 0.8 m below the first. Seen along the 15 degree
  // baseline that is about 0.01 m back and 0.82 m down, so with a height of 0.5 m the two boxes do
  // not overlap.
  nodeElement.components.push_back(
      Element(T::kText, Narrow(WriterText(40.2, 39.2, 0.3, 0.5, 15), "km 3")));
  file.elements.push_back(nodeElement);

  TemporaryFolder dir;
  const std::string path = dir.File("texts.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, DgnV7::Encode(file).bytes));
  ProducedPart produced(path);
  ASSERT_NE(produced.part, nullptr);
  EXPECT_EQ(produced.events.CountOf("FileWarning"), 0u);
  const std::vector<IObject *> children = produced.Children();
  // The node counts once: its two component texts share one callout and do not appear as children
  // of their own.
  ASSERT_EQ(children.size(), 3u);
  ExpectGlyphsInBoxes(produced.producer, children[0],
                      {TextBox{10, 20, 45, 7 * 0.5, 0.8}});
  ExpectGlyphsInBoxes(produced.producer, children[1],
                      {TextBox{-30, 5, 0, 7 * 0.4, 0.6}});
  // One box per line, in the order of the components: 5 and 4 characters, 0.3 m wide. The check
  // wants the first polygon in the first box and the last polygon in the second.
  ExpectGlyphsInBoxes(produced.producer, children[2],
                      {TextBox{40, 40, 15, 5 * 0.3, 0.5},
                       TextBox{40.2, 39.2, 15, 4 * 0.3, 0.5}});
}

/// A quaternion part as a 3D file stores it.
double Stored(double q) {
  // Rounds to the nearest multiple of 1 / kQuaternionScale, so the description holds a value that
  // the file can represent.
  return std::round(q * DgnV7::kQuaternionScale) / DgnV7::kQuaternionScale;
}

// In a 3D file the quaternion turns the text: one lying on its plane at a
// height, turned about z, and one standing up, turned about x so that its
// characters rise along z (the file holds the conjugate of the turn).
TEST(TextEndToEnd, TextsOfA3dFileLieInTheBoxTheirQuaternionTurns) {
  // TextBox only knows an angle in the xy plane. A standing text needs both axes in space, so this
  // test measures against a frame of its own.
  struct Frame {
    Position origin;
    Position along, up; ///< unit axes in world coordinates
  };
  DgnV7::FileDescription file;
  file.is3d = true;
  DgnV7::TextPayload lying = Narrow(WriterText(10, 20, 0.5, 0.8, 0), "Pier 4");
  lying.orientation = DgnV7::ExampleOrientation(true, 30);
  // WriterText leaves z at 0. The height is set in storage units, so the 7 m here reappear as 7 in
  // the frame below.
  lying.origin.z = 7 * kUorPerMetre;
  DgnV7::TextPayload standing = Narrow(WriterText(-5, 3, 0.4, 0.6, 0), "Gate");
  standing.orientation.isQuaternion = true;
  // A quarter turn about x is (cos 45, sin 45, 0, 0) with the scalar part first, and its conjugate
  // has the second part negated. The turn carries the text's up direction from y to z, hence the
  // up axis (0, 0, 1) below.
  standing.orientation.quaternion = {Stored(std::sqrt(0.5)),
                                     Stored(-std::sqrt(0.5)), 0, 0};
  standing.origin.z = 2 * kUorPerMetre;
  file.elements.push_back(Element(T::kText, lying));
  file.elements.push_back(Element(T::kText, standing));
  const double c = std::cos(30 * kDegree), s = std::sin(30 * kDegree);
  const std::vector<std::pair<Frame, double>> frames = {
      {Frame{Position(10, 20, 7), Position(c, s, 0), Position(-s, c, 0)},
       6 * 0.5},
      {Frame{Position(-5, 3, 2), Position(1, 0, 0), Position(0, 0, 1)},
       4 * 0.4}};
  // Runs parallel to frames and to the order in which the elements were added.
  const double heights[] = {0.8, 0.6};

  TemporaryFolder dir;
  const std::string path = dir.File("texts3d.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, DgnV7::Encode(file).bytes));
  ProducedPart produced(path);
  ASSERT_NE(produced.part, nullptr);
  const std::vector<IObject *> children = produced.Children();
  ASSERT_EQ(children.size(), 2u);
  for (std::size_t t = 0; t < children.size(); ++t) {
    SCOPED_TRACE(t);
    const Frame &frame = frames[t].first;
    const double length = frames[t].second, height = heights[t];
    const std::vector<const IPolygonMesh *> meshes =
        GlyphMeshes(produced.producer, children[t]);
    ASSERT_FALSE(meshes.empty());
    double top = 0;
    for (const IPolygonMesh *mesh : meshes)
      for (std::uint32_t i = 0; i < mesh->VertexCount(); ++i) {
        const PolygonVertex v = mesh->VertexAt(i);
        const Position p = Place(*mesh, v.X(), v.Y(), v.Z());
        const double d[3] = {p.X() - frame.origin.X(), p.Y() - frame.origin.Y(),
                             p.Z() - frame.origin.Z()};
        const double u = d[0] * frame.along.X() + d[1] * frame.along.Y() +
                         d[2] * frame.along.Z();
        const double w =
            d[0] * frame.up.X() + d[1] * frame.up.Y() + d[2] * frame.up.Z();
        // What remains of the squared distance after taking off the parts along both axes is the
        // squared distance from the text's plane. Rounding can leave it slightly below zero, and
        // without the max the root would then be NaN and fail the check.
        const double off = std::sqrt(std::max(
            0.0, d[0] * d[0] + d[1] * d[1] + d[2] * d[2] - u * u - w * w));
        ASSERT_LT(off, 1e-6) << "a vertex off the text's plane";
        ASSERT_GE(u, -1e-6);
        ASSERT_LE(u, length + 1e-6);
        ASSERT_GE(w, -1e-6);
        ASSERT_LE(w, height + 1e-6);
        top = std::max(top, w);
      }
    // Rules out glyphs that are flattened onto the baseline or far too small, which the bounds
    // above would let through. For the lying text the top must pass 0.48 m of 0.8 m.
    EXPECT_GT(top, 0.6 * height);
  }
}

} // namespace
