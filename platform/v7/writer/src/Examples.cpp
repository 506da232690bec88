/*
 * Builds element descriptions in memory, and whole files made of them, in the form that Encode
 * turns into bytes. Small helpers each fill one payload; ExampleElementKinds strings them together
 * into a named list, and ExampleFile puts that list into a file in the same order.
 * ReferenceSampleFiles and SiteSampleFile compose their own files from the same helpers. Fractions
 * that are stored as scaled integers, such as quaternions, knots and weights, pass through
 * Quantised first, so that a description holds the value its stored form can express. With is3d
 * false the helpers drop z. No state is shared, so each call builds its result afresh.
 */
#include "DgnV7/Examples.h"

#include <algorithm>
#include <cmath>

namespace DgnV7 {

namespace T = ElementType;

namespace {

// Fills the fields that the helpers set on an element and leaves the others at their defaults, so
// weight, style, linkages and components are set by the caller afterwards. For group-data and
// application elements `level` is not a drawing level but picks the kind of record, as in
// GroupDataLevel::kNamedView.
ElementDescription Make(int type, int level, int color, Payload payload) {
  ElementDescription e;
  e.type = type;
  e.level = level;
  e.color = color;
  e.payload = std::move(payload);
  return e;
}

// Forces z to 0 for a 2D file, so the same literal coordinates can serve both kinds of file. A z
// passed by the caller counts only when is3d is true.
Point3d P(bool is3d, double x, double y, double z = 0) {
  return Point3d{x, y, is3d ? z : 0};
}

ElementDescription Line(bool is3d, Point3d a, Point3d b, int level = 1,
                        int color = 3) {
  return Make(T::kLine, level, color,
              LinePayload{P(is3d, a.x, a.y, a.z), P(is3d, b.x, b.y, b.z)});
}

// Serves the element types whose payload is a plain list of points: line strings, shapes, curves
// and B-spline poles. Nothing is closed or counted here, so a shape's caller must repeat its first
// point at the end.
ElementDescription Points(bool is3d, int type, std::vector<Point3d> points,
                          int level = 2) {
  // `points` is a by-value copy, so flattening z does not touch the caller's list, and the copy
  // can then be moved into the payload.
  for (Point3d& p : points)
    p.z = is3d ? p.z : 0;
  return Make(type, level, 4, PointListPayload{std::move(points)});
}

// Makes a circular arc by using `radius` for both axes, without rotation. Only x and y of the
// centre are passed on, so the arc lies at z 0 in 3D as well. Angles are in degrees: start -90
// with sweep 180 runs from the lowest point of the circle to its highest.
ElementDescription Arc(bool is3d, Point3d centre, double radius, double start,
                       double sweep) {
  return Make(T::kArc, 5, 2,
              ArcPayload{start, sweep, radius, radius,
                         ExampleOrientation(is3d, 0),
                         P(is3d, centre.x, centre.y)});
}

// A text with characters `size` storage units wide and 1.2 * size high.
TextPayload Text(bool is3d, Point3d origin, const std::string& chars,
                 double degrees, double size = 300) {
  TextPayload t;
  t.font = 1;
  t.justification = 2;
  // The multiplier is the size times 1000 / 6, rounded to a whole number. The default size of 300
  // gives 50000 for the length and, with the factor 1.2, 60000 for the height.
  t.lengthMultiplier = static_cast<std::int32_t>(std::lround(size * 1000 / 6));
  t.heightMultiplier =
      static_cast<std::int32_t>(std::lround(1.2 * size * 1000 / 6));
  t.orientation = ExampleOrientation(is3d, degrees);
  t.origin = P(is3d, origin.x, origin.y, origin.z);
  // Counts bytes, which is right for narrow text only. A caller that switches to wide text has to
  // set the count again.
  t.characterCount = static_cast<int>(chars.size());
  t.text.narrow = chars;
  return t;
}

// Wraps components in a named cell. The origin goes into the header only: components are not
// moved, so the caller gives them in the coordinates of the file, not relative to the cell.
ElementDescription CellOf(bool is3d, const std::string& name, Point3d origin,
                          std::vector<ElementDescription> components) {
  CellPayload cell;
  cell.name = name;
  cell.classMap = 1;
  // Bits 1 and 2 of the first word are set whatever the levels of the components are.
  cell.levelsUsed = {0x0006, 0, 0, 0};
  // The box is relative to the cell's origin and is a fixed 500 units each way. It is not worked
  // out from the components, so a caller with a larger cell has to replace it, as SiteSampleFile
  // does for its trees.
  cell.rangeLow = P(is3d, -500, -500, -10);
  cell.rangeHigh = P(is3d, 500, 500, 10);
  cell.matrix = IdentityMatrix();
  // A 2D file stores the upper 2x2 part only.
  static constexpr std::size_t k2dMatrixParts[] = {0, 1, 3, 4};
  // The identity's ones and zeros are rounded the way the file stores them, since 1.0 need not
  // survive the scaling exactly. Part 8 is handled in the 3D branch only; in 2D it keeps its
  // unrounded value because it is not stored.
  for (std::size_t i : k2dMatrixParts)
    cell.matrix[i] = Quantised(cell.matrix[i], kCellMatrixScale);
  if (is3d)
    cell.matrix[8] = Quantised(cell.matrix[8], kCellMatrixScale);
  cell.origin = P(is3d, origin.x, origin.y, origin.z);
  ElementDescription e = Make(T::kCellHeader, 1, 0, cell);
  e.components = std::move(components);
  return e;
}

// Builds a header followed by its knot, pole and weight components, in that order. The counts in
// the header have to agree with the components: five poles, and one interior knot, which is poles
// minus order, 5 - 4.
ElementDescription BsplineCurve(bool is3d) {
  BsplineCurvePayload header;
  // The low bits hold the order less 2, so order 4 gives 2 and the whole byte becomes 0x52. The
  // rational bit goes together with the weight component added below.
  header.flags = static_cast<std::uint8_t>(
      (4 - 2) | 0x10 | 0x40); // order 4, displayed, rational
  header.poleCount = 5;
  header.knotCount = 1;
  ElementDescription e = Make(T::kBsplineCurveHeader, 6, 1, header);
  e.components.push_back(
      Make(T::kBsplineKnot, 6, 1,
           BsplineValuesPayload{{Quantised(0.5, kUnitFractionScale)}}));
  e.components.push_back(Points(is3d, T::kBsplinePole,
                                {{0, 0, 0},
                                 {1000, 2000, 10},
                                 {3000, 2500, 20},
                                 {5000, 1000, 10},
                                 {6000, 0, 0}},
                                6));
  // One weight for each of the five poles, in the same order as the poles.
  std::vector<double> weights;
  for (double w : {1.0, 0.75, 0.5, 0.75, 1.0})
    weights.push_back(Quantised(w, kUnitFractionScale));
  e.components.push_back(
      Make(T::kBsplineWeight, 6, 1, BsplineValuesPayload{weights}));
  return e;
}

// Builds a surface of two rows with three poles each, one pole element per row, after the
// boundary. With 3 poles at order 3 and 2 poles at order 2 there are no interior knots, so no knot
// component is added.
ElementDescription BsplineSurface(bool is3d) {
  BsplineSurfacePayload header;
  header.uFlags = 1; // order 3
  header.vFlags = 0; // order 2
  header.uPoles = 3;
  header.vPoles = 2;
  header.uRules = 4;
  header.vRules = 4;
  header.boundaryCount = 1;
  ElementDescription e = Make(T::kBsplineSurfaceHeader, 7, 1, header);
  BsplineBoundaryPayload boundary;
  boundary.boundaryNumber = 1;
  // The first pair spells out its type, which lets the braces after it be read as pairs too. The
  // points are fractions of the surface's parameter range, and the first is repeated to close the
  // triangle.
  for (auto uv : {std::pair<double, double>{0.25, 0.25},
                  {0.75, 0.25},
                  {0.75, 0.75},
                  {0.25, 0.25}}) {
    boundary.points.push_back(
        Point2d{Quantised(uv.first, kUnitFractionScale),
                Quantised(uv.second, kUnitFractionScale)});
  }
  e.components.push_back(Make(T::kBsplineBoundary, 7, 1, boundary));
  e.components.push_back(Points(is3d, T::kBsplinePole,
                                {{0, 0, 0}, {500, 0, 100}, {1000, 0, 0}}, 7));
  e.components.push_back(Points(is3d, T::kBsplinePole,
                                {{0, 800, 0}, {500, 800, 100}, {1000, 800, 0}},
                                7));
  return e;
}

// Builds a text node with two text lines as components, the second 500 units below the first. The
// multipliers equal what Text computes for its default size, and maxUsed is the length of the
// longer line, the six letters of SECOND.
ElementDescription TextNode(bool is3d) {
  TextNodePayload node;
  node.nodeNumber = 7;
  node.maxLength = 20;
  node.maxUsed = 6;
  node.font = 1;
  node.justification = 2;
  node.lineSpacing = 120;
  node.lengthMultiplier = 50000;
  node.heightMultiplier = 60000;
  node.orientation = ExampleOrientation(is3d, 15);
  node.origin = P(is3d, 2000, 3000, 5);
  ElementDescription e = Make(T::kTextNode, 8, 5, node);
  e.components.push_back(
      Make(T::kText, 8, 5, Text(is3d, {2000, 3000, 5}, "FIRST", 15)));
  e.components.push_back(
      Make(T::kText, 8, 5, Text(is3d, {2000, 2500, 5}, "SECOND", 15)));
  return e;
}

// Fills one attachment payload that can go into either of two element types. The caller must pass
// `type` and `level` as a matching pair: group data with GroupDataLevel, application with
// ApplicationLevel.
ElementDescription ReferenceAttachment(bool is3d, int type, int level) {
  ReferenceAttachmentPayload r;
  r.fileSpec = "c:\\site\\survey.dgn";
  r.fileNumber = 3;
  r.builderOptions = static_cast<std::uint16_t>(is3d ? 0x8001 : 0x0001);
  r.displayerOptions = 0x0002;
  r.displayFlags.fill(1);
  r.levelFlags.fill(0xFFFF);
  r.referenceOrigin = Point3d{100, 200, 0};
  r.matrix = IdentityMatrix();
  r.conversion = 1.0;
  r.masterOrigin = Point3d{-5000, 2500, 0};
  r.logicalName = "SURVEY";
  r.description = "Survey of the site";
  r.levelSymbology.assign(63, 0);
  r.levelSymbology[0] = 0x0309;
  r.zDelta = 0;
  // Five points for four corners: the first is repeated to close the rectangle.
  r.clipPoints = {{0, 0}, {10000, 0}, {10000, 8000}, {0, 8000}, {0, 0}};
  return Make(type, level, 0, r);
}

ElementDescription NamedView() {
  NamedViewPayload view;
  view.description = "ENTRANCE";
  view.fullScreen1 = 1;
  // Starts from the default views so that level masks and conversion are already filled in, then
  // gives the first view its own origin and size. Only the first two views go into the payload.
  std::array<ViewInfo, kViewCount> views = FileDescription::DefaultViews();
  views[0].origin = Point3d{-1000, -1000, 0};
  views[0].delta = Point3d{20000, 15000, 0};
  view.views = {views[0], views[1]};
  return Make(T::kGroupData, GroupDataLevel::kNamedView, 0, view);
}

// Defines one tag of each data type that TagValue can build: 1 string, 3 integer, 4 double. The
// ids 1, 2 and 3 given here are the ones TagValue refers to, so the two functions have to change
// together.
ElementDescription TagSet() {
  TagSetPayload set;
  set.name = "PARCEL";
  TagDefinition owner;
  owner.name = "OWNER";
  owner.prompt = "Owner";
  owner.tagId = 1;
  owner.dataType = 1;
  owner.defaultString = "nobody";
  TagDefinition number;
  number.name = "NUMBER";
  number.prompt = "Parcel number";
  number.tagId = 2;
  number.dataType = 3;
  number.defaultInteger = 42;
  TagDefinition area;
  area.name = "AREA";
  area.prompt = "Area";
  area.tagId = 3;
  area.dataType = 4;
  area.defaultDouble = 1234.5;
  set.tags = {owner, number, area};
  ElementDescription e =
      Make(T::kApplication, ApplicationLevel::kTagSetDefinition, 0, set);
  // The 5 is the number that TagValue puts in tagSetId; it ties the values to this set.
  e.linkages.push_back(UserLinkage(kLinkageIdAssociation, {5, 0}));
  return e;
}

ElementDescription TagValue(int dataType) {
  TagValuePayload tag;
  tag.version = 1;
  tag.tagSetId = 5;
  // Picks the id of the definition in TagSet with the same data type: 1 gives tag 1, 3 gives tag
  // 2. Other types are taken as double and give tag 3, so a caller should pass 4 for them.
  tag.tagId = dataType == 1 ? 1 : dataType == 3 ? 2 : 3;
  tag.dataType = dataType;
  if (dataType == 1) {
    tag.stringValue = "J. Smith";
    // One byte more than the eight characters of the string. The integer and the double below take
    // their plain widths of 4 and 8.
    tag.dataBytes = 9;
  } else if (dataType == 3) {
    tag.integerValue = -17;
    tag.dataBytes = 4;
  } else {
    tag.doubleValue = 987.25;
    tag.dataBytes = 8;
  }
  return Make(T::kTagValue, 9, 6, tag);
}

// Gives each index a colour of its own, because red is the index itself; an entry that lands in
// the wrong place therefore shows. Blue is i * 7 cut to a byte: index 40 gives red 40, green 215
// and blue 280 - 256 = 24.
ColorTablePayload ExampleColorTable() {
  ColorTablePayload table;
  table.byIndex.resize(256);
  for (int i = 0; i < 256; ++i) {
    table.byIndex[static_cast<std::size_t>(i)] =
        Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
            static_cast<std::uint8_t>(i * 7)};
  }
  return table;
}

} // namespace

// Gives the value that comes back after `value` has been stored as a 32-bit integer in units of 1
// / `scale`. With scale 1000, 0.12345 is stored as 123 and comes back as 0.123. Halves round away
// from zero, and a product outside the 32-bit range is held at its nearest end. `scale` must not
// be zero.
double Quantised(double value, double scale) {
  double stored = std::round(value * scale);
  stored = std::clamp(stored, -2147483648.0, 2147483647.0);
  return stored / scale;
}

// Describes a turn about the z axis in the form the kind of file uses: an angle in 2D, a
// quaternion in 3D. Both are rounded to their stored precision, so a 3D quaternion may differ from
// unit length by the rounding.
Orientation ExampleOrientation(bool is3d, double degrees) {
  Orientation o;
  if (!is3d) {
    o.angleDegrees = Quantised(degrees, kAngleUnitsPerDegree);
    return o;
  }
  o.isQuaternion = true;
  o.quaternion = QuaternionAboutZ(degrees);
  for (double& q : o.quaternion)
    q = Quantised(q, kQuaternionScale);
  return o;
}

// Lists the examples under readable names, in a fixed order that ExampleFile keeps. The 2D list
// has one entry less, because the cone is added for 3D only, so positions after it differ between
// the two; look entries up by name rather than by index.
std::vector<ExampleKind> ExampleElementKinds(bool is3d) {
  std::vector<ExampleKind> kinds;
  // Takes the element by value and moves that copy into the list, so a local passed by name is
  // left intact.
  auto add = [&](const std::string& name, ElementDescription e) {
    kinds.push_back({name, std::move(e)});
  };

  ElementDescription line = Line(is3d, {-1000, 2000, 30}, {4000, -2500, 60});
  line.weight = 3;
  line.style = 2;
  line.elementClass = ElementClass::kConstruction;
  line.graphicGroup = 12;
  // Three linkages in a row on one element: a plain user linkage with three data words, a database
  // linkage built on the user form, and a DMRS linkage with its own shorter record link.
  line.linkages = {UserLinkage(0x1234, {0xBEEF, 0x0001, 0x0002}),
                   DatabaseUserLinkage(kLinkageIdOdbc, 7, 4711),
                   DmrsLinkage(3, 0x123456)};
  add("line", line);
  add("line string",
      Points(is3d, T::kLineString,
             {{0, 0, 0}, {1000, 0, 5}, {1000, 1000, 10}, {0, 2000, 15}}));
  ElementDescription shape = Points(
      is3d, T::kShape,
      {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {0, 2000, 0}, {0, 0, 0}});
  shape.propertyBits = Property::kHole;
  shape.linkages = {ShapeFillLinkage(83)};
  add("shape", shape);
  add("text node", TextNode(is3d));
  add("curve", Points(is3d, T::kCurve,
                      {{-100, 0, 0},
                       {0, 0, 0},
                       {500, 400, 0},
                       {1000, 0, 0},
                       {1500, -400, 0},
                       {2000, 0, 0},
                       {2100, 0, 0}}));

  ElementDescription chain = Make(T::kComplexChain, 3, 7, ComplexPayload{});
  chain.components.push_back(Points(
      is3d, T::kLineString, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 3));
  // The arc starts at -90 degrees on a circle of radius 1000 around (1000, 2000), which is (1000,
  // 1000), the end of the line string before it. Moving either one breaks the chain.
  chain.components.push_back(Arc(is3d, {1000, 2000, 0}, 1000, -90, 180));
  add("complex chain", chain);
  ElementDescription complexShape =
      Make(T::kComplexShape, 3, 8, ComplexPayload{});
  complexShape.components.push_back(Points(
      is3d, T::kLineString, {{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}}, 3));
  // Starts where the first line string ends and returns to its start at (0, 0), so the two
  // together close the outline.
  complexShape.components.push_back(Points(
      is3d, T::kLineString, {{2000, 2000, 0}, {0, 2000, 0}, {0, 0, 0}}, 3));
  add("complex shape", complexShape);

  add("ellipse", Make(T::kEllipse, 4, 9,
                      EllipsePayload{2500, 1250, ExampleOrientation(is3d, 30),
                                     P(is3d, 10000, 5000, 40)}));
  add("arc",
      Make(T::kArc, 4, 10,
           ArcPayload{-45, -270, 1500, 1000, ExampleOrientation(is3d, 60),
                      P(is3d, -3000, 7000, 80)}));
  add("text", Make(T::kText, 8, 11, Text(is3d, {500, 600, 7}, "Gate 7", 45)));
  // Text is called with no characters just for font, size and placement; the wide characters and
  // their count are set afterwards.
  TextPayload wide = Text(is3d, {900, 600, 7}, "", 0);
  wide.text.isWide = true;
  wide.text.wide = u"\u00c5rhus \u6771";
  // For wide text the count is in bytes: 2 in front and then 2 for each UTF-16 unit. The seven
  // units here give 2 + 14 = 16.
  wide.characterCount = static_cast<int>(2 + 2 * wide.text.wide.size());
  wide.enterDataFields = {{1, 3, 0}, {5, 2, 1}};
  add("wide text", Make(T::kText, 8, 11, wide));

  // Two circles of radius 500 at z 0 and z 900, joined by a line along x 500 from one to the
  // other. In 2D z is dropped, so the circles coincide and the line shrinks to a point; the
  // structure of the element stays the same.
  ElementDescription surface =
      Make(T::kSurface, 10, 12, SurfacePayload{0, 0, 3, 0});
  surface.components.push_back(Make(
      T::kEllipse, 10, 12,
      EllipsePayload{500, 500, ExampleOrientation(is3d, 0), P(is3d, 0, 0, 0)}));
  surface.components.push_back(
      Make(T::kEllipse, 10, 12,
           EllipsePayload{500, 500, ExampleOrientation(is3d, 0),
                          P(is3d, 0, 0, 900)}));
  surface.components.push_back(Line(is3d, {500, 0, 0}, {500, 0, 900}, 10, 12));
  add("surface", surface);
  ElementDescription solid =
      Make(T::kSolid, 10, 13, SurfacePayload{0, 0, 0, 0});
  solid.components.push_back(Points(
      is3d, T::kShape, {{0, 0, 0}, {800, 0, 0}, {800, 800, 0}, {0, 0, 0}}, 10));
  solid.components.push_back(
      Points(is3d, T::kShape,
             {{0, 0, 500}, {800, 0, 500}, {800, 800, 500}, {0, 0, 500}}, 10));
  add("solid", solid);

  PointStringPayload pointString;
  pointString.points = {P(is3d, 0, 0, 0), P(is3d, 100, 50, 5),
                        P(is3d, 200, 0, 10)};
  // One orientation for each of the three points above; the loop count has to follow the length of
  // that list. The last part takes the values 0, 0.5 and 1.
  for (int i = 0; i < 3; ++i) {
    pointString.orientations.push_back(
        {Quantised(1.0, kUnitFractionScale), 0, 0,
         Quantised(0.5 * i, kUnitFractionScale)});
  }
  ElementDescription points = Make(T::kPointString, 11, 14, pointString);
  points.propertyBits = Property::kHole; // disjoint
  add("point string", points);
  if (is3d) {
    ConePayload cone;
    cone.coneType = 0x8003;
    cone.orientation = ExampleOrientation(true, 20);
    cone.centre1 = Point3d{0, 0, 0};
    cone.centre2 = Point3d{0, 0, 1500};
    cone.radius1 = 600;
    cone.radius2 = 200;
    add("cone", Make(T::kCone, 11, 15, cone));
  }
  add("B-spline curve", BsplineCurve(is3d));
  add("B-spline surface", BsplineSurface(is3d));

  // A cell that becomes a component of the next cell, which gives complex headers at two depths:
  // the outer total length has to include the inner cell and the line within it.
  ElementDescription inner = CellOf(is3d, "BOLT", {100, 100, 0},
                                    {Line(is3d, {0, 0, 0}, {50, 50, 0}, 2, 1)});
  add("cell", CellOf(is3d, "MYCELL", {5000, 5000, 0},
                     {Line(is3d, {4800, 4800, 0}, {5200, 5200, 0}, 1, 2),
                      Points(is3d, T::kShape,
                             {{4800, 4800, 0},
                              {5200, 4800, 0},
                              {5200, 5200, 0},
                              {4800, 4800, 0}},
                             2),
                      inner}));
  ElementDescription definition =
      Make(T::kSharedCellDefinition, 0, 0, SharedCellDefinitionPayload{});
  definition.components.push_back(Line(is3d, {0, 0, 0}, {100, 0, 0}, 1, 1));
  definition.components.push_back(Line(is3d, {100, 0, 0}, {100, 100, 0}, 1, 1));
  add("shared cell definition", definition);
  ElementDescription instance = Make(T::kSharedCellInstance, 1, 1, NoPayload{});
  // With NoPayload the content is given as raw body bytes instead of typed fields.
  instance.body = {'D', 'O', 'O', 'R', 0, 0, 1, 2, 3, 4};
  add("shared cell instance", instance);

  add("tag set definition", TagSet());
  add("tag value (string)", TagValue(1));
  add("tag value (integer)", TagValue(3));
  add("tag value (double)", TagValue(4));
  add("reference attachment",
      ReferenceAttachment(is3d, T::kGroupData,
                          GroupDataLevel::kReferenceAttachment));
  add("reference attachment (application)",
      ReferenceAttachment(is3d, T::kApplication,
                          ApplicationLevel::kReferenceAttachment));
  add("named view", NamedView());
  add("colour table",
      Make(T::kGroupData, GroupDataLevel::kColorTable, 0, ExampleColorTable()));
  return kinds;
}

FileDescription ExampleFile(bool is3d) {
  FileDescription file;
  file.is3d = is3d;
  file.globalOrigin = is3d ? Point3d{-1000000, -2000000, -50000}
                           : Point3d{-1000000, -2000000, 0};
  // The list is a temporary that lives until the loop ends, so its elements can be moved out
  // instead of copied.
  for (ExampleKind& kind : ExampleElementKinds(is3d))
    file.elements.push_back(std::move(kind.element));
  return file;
}

// Describes four files that refer to each other by name, so they belong side by side. The master
// attaches three names; present.dgn in turn attaches nested.dgn, giving a second level. There is
// no entry for missing.dgn, so that reference finds no file in this set.
std::vector<NamedFile> ReferenceSampleFiles() {
  auto line = [](Point3d a, Point3d b) {
    return Make(ElementType::kLine, 1, 0, LinePayload{a, b});
  };
  auto reference = [](const std::string& file, Point3d at,
                      bool application = false) {
    ElementDescription e = ReferenceAttachmentElement(file, application);
    // Works on the payload that ReferenceAttachmentElement has just stored; std::get would throw
    // std::bad_variant_access if that function chose another payload type.
    std::get<ReferenceAttachmentPayload>(e.payload).masterOrigin = at;
    return e;
  };
  auto fileOf = [](std::vector<ElementDescription> elements) {
    FileDescription file;
    file.elements = std::move(elements);
    return file;
  };
  ElementDescription clipped = reference("clipped.dgn", {100000, 0, 0}, true);
  ReferenceAttachmentPayload& clip =
      std::get<ReferenceAttachmentPayload>(clipped.payload);
  // The clip is in the master's coordinates, not those of the attached file. The file is placed at
  // x 100000, so its line from 0 to 60000 lies at 100000 to 160000 and is cut at 130000. `clip`
  // refers into `clipped`, so these changes must come before the return copies it into the master.
  clip.clipPoints = {
      {100000, 0}, {130000, 0}, {130000, 20000}, {100000, 20000}};
  clip.logicalName = "CLIP";
  clip.description = "Survey strip";
  return {
      {"master.dgn", fileOf({line({0, 0, 0}, {10000, 10000, 0}),
                             reference("present.dgn", {200000, 0, 0}),
                             reference("missing.dgn", {0, 0, 0}), clipped})},
      {"present.dgn", fileOf({line({0, 0, 0}, {20000, 10000, 0}),
                              reference("nested.dgn", {50000, 0, 0})})},
      {"nested.dgn", fileOf({line({0, 0, 0}, {10000, 0, 0})})},
      {"clipped.dgn",
       fileOf({line({0, 5000, 0},
                    {60000, 5000, 0}), // across the clip's right edge
               line({5000, 2000, 0}, {10000, 3000, 0}),       // inside
               line({50000, 15000, 0}, {55000, 16000, 0})})}, // outside
  };
}

// Draws a small 2D site plan in which the pieces fit together, with lengths given in metres
// through `m`. The order of push_back is the order of the elements in the file.
FileDescription SiteSampleFile() {
  const bool is3d = false;
  FileDescription file;
  file.subUnitsPerMaster = 1000; // m and mm, 10 storage units per mm
  file.uorPerSubUnit = 10;
  file.masterUnitName = "m";
  file.subUnitName = "mm";
  file.views[0].origin = Point3d{-20000, -20000, 0};
  file.views[0].delta = Point3d{700000, 500000, 0};
  // One metre is 1000 sub-units of 10 storage units, so m(60) is 600000. The factor repeats the
  // two unit settings above and must change with them.
  auto m = [](double metres) { return metres * 10000; }; // storage units

  // The plot boundary and the building.
  file.elements.push_back(Points(
      is3d, T::kShape,
      {{0, 0, 0}, {m(60), 0, 0}, {m(60), m(40), 0}, {0, m(40), 0}, {0, 0, 0}},
      1));
  ElementDescription building = Points(is3d, T::kShape,
                                       {{m(10), m(10), 0},
                                        {m(30), m(10), 0},
                                        {m(30), m(25), 0},
                                        {m(10), m(25), 0},
                                        {m(10), m(10), 0}},
                                       2);
  building.color = 1;
  building.weight = 2;
  building.linkages = {ShapeFillLinkage(9)};
  file.elements.push_back(building);
  // The road and a kerb line.
  ElementDescription road =
      Points(is3d, T::kLineString,
             {{-m(5), -m(5), 0}, {m(65), -m(5), 0}, {m(65), m(45), 0}}, 3);
  road.weight = 4;
  file.elements.push_back(road);
  ElementDescription kerb =
      Line(is3d, {-m(5), -m(2), 0}, {m(62), -m(2), 0}, 3, 6);
  kerb.style = 2;
  file.elements.push_back(kerb);
  // The driveway: a complex chain of a line and an arc.
  ElementDescription driveway = Make(T::kComplexChain, 3, 7, ComplexPayload{});
  driveway.components.push_back(
      Line(is3d, {m(20), m(10), 0}, {m(20), m(4), 0}, 3, 7));
  // Starts at 180 degrees on a circle of 4 m around (24, 4), which is (20, 4), the end of the line
  // before it. A quarter turn later it ends at (24, 0) on the edge of the plot.
  driveway.components.push_back(Arc(is3d, {m(24), m(4), 0}, m(4), 180, 90));
  file.elements.push_back(driveway);
  // A quarter-circle patio and a pond.
  file.elements.push_back(Arc(is3d, {m(30), m(25), 0}, m(6), 0, 90));
  file.elements.push_back(
      Make(T::kEllipse, 4, 5,
           EllipsePayload{m(5), m(3), ExampleOrientation(is3d, 20),
                          P(is3d, m(45), m(30))}));
  // Trees: a named cell placed twice.
  for (Point3d at : {Point3d{m(50), m(10), 0}, Point3d{m(52), m(18), 0}}) {
    ElementDescription crown =
        Make(T::kEllipse, 5, 2,
             EllipsePayload{m(2), m(2), ExampleOrientation(is3d, 0), at});
    ElementDescription trunk =
        Line(is3d, {at.x - m(0.5), at.y, 0}, {at.x + m(0.5), at.y, 0}, 5, 2);
    ElementDescription tree = CellOf(is3d, "TREE", at, {crown, trunk});
    // Replaces the small fixed box from CellOf with one that holds the crown, whose radius is 2 m.
    // It is relative to the cell's origin, so both trees get the same numbers, while crown and
    // trunk themselves use the position `at`.
    std::get<CellPayload>(tree.payload).rangeLow = Point3d{-m(2), -m(2), 0};
    std::get<CellPayload>(tree.payload).rangeHigh = Point3d{m(2), m(2), 0};
    file.elements.push_back(tree);
  }
  // Labels.
  file.elements.push_back(
      Make(T::kText, 8, 0, Text(is3d, {m(12), m(17), 0}, "HOUSE", 0, m(1))));
  file.elements.push_back(
      Make(T::kText, 8, 0, Text(is3d, {m(2), -m(4), 0}, "MAIN ROAD", 0, m(1))));
  file.elements.push_back(
      Make(T::kText, 8, 0, Text(is3d, {m(41), m(36), 0}, "POND", 20, m(0.8))));
  return file;
}

} // namespace DgnV7
