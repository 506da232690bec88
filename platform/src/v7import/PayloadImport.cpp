/*
 * Converts the payload of one V7 element into the platform's payload variant. PayloadOf is the
 * dispatcher: it tests the stored payload alternative by alternative and passes each match to a
 * small converter here or to the shared-cell and solid importers. BsplineCurveOf works
 * differently, since it collects its data from the header's components, checks it, and falls back
 * to a simpler curve where optional parts do not fit. Nothing is remembered between calls; the
 * shared-cell index is only passed through.
 */
#include "PayloadImport.h"

#include <cmath>

#include "Bentley/WString.h"
#include "DgnPlatformStandIn/ElementGeometry.h"
#include "Latin1.h"
#include "SharedCellImport.h"
#include "SolidImport.h"

namespace standin {
namespace v7import {

using Bentley::DEllipse3d;
using Bentley::DPoint3d;
using Bentley::DSegment3d;
using Bentley::DVec3d;
using Bentley::RotMatrix;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;

// The matrix is row-major, so entry (row, column) sits at 3 * row + column; column 1 is therefore
// m[1], m[4], m[7].
DVec3d Column(const DgnV7::Matrix3& m, int column) {
  return DVec3d{m[column], m[3 + column], m[6 + column]};
}

// The ellipse through centre with semi-axes a and b along the first two
// axes of the orientation.
DEllipse3d EllipseOf(const DgnV7::Point3d& centre, double a, double b,
                     const DgnV7::Orientation& orientation, double startDegrees,
                     double sweepDegrees) {
  // The axes are scaled by the semi-axis lengths, so the ellipse's size lives in its two vectors
  // and the angles count from the first one. A start of 90 and a sweep of -90 degrees become pi/2
  // and -pi/2; the sign carries the direction.
  DgnV7::Matrix3 axes = orientation.Matrix();
  return DEllipse3d::FromVectors(
      ToPoint(centre), DVec3d::FromScale(Column(axes, 0), a),
      DVec3d::FromScale(Column(axes, 1), b), startDegrees * kRadiansPerDegree,
      sweepDegrees * kRadiansPerDegree);
}

PointsPayload PointsOf(const std::vector<DgnV7::Point3d>& points) {
  PointsPayload payload;
  payload.points.reserve(points.size());
  for (const DgnV7::Point3d& p : points)
    payload.points.push_back(ToPoint(p));
  return payload;
}

// Only one of the two stored strings is read, as isWide decides.
std::wstring TextOf(const DgnV7::TextString& text) {
  if (text.isWide)
    return Bentley::WString::FromUtf16(text.wide);
  return FromLatin1(text.narrow);
}

RotMatrix RotationOf(const DgnV7::Orientation& orientation) {
  const DgnV7::Matrix3 axes = orientation.Matrix();
  return RotMatrix::FromColumnVectors(Column(axes, 0), Column(axes, 1),
                                      Column(axes, 2));
}

// Sizes are multipliers of 6/1000 storage units.
double SizeOf(std::int32_t multiplier) { return multiplier * 6.0 / 1000.0; }

TextPayload TextOf(const DgnV7::TextPayload& stored) {
  TextPayload text;
  text.text = TextOf(stored.text);
  text.origin = ToPoint(stored.origin);
  text.font = static_cast<UInt32>(stored.font);
  text.justification = static_cast<UInt32>(stored.justification);
  // A multiplier of 1000 gives 1000 * 6.0 / 1000 = 6 storage units. A negative multiplier keeps
  // its sign.
  text.width = SizeOf(stored.lengthMultiplier);
  text.height = SizeOf(stored.heightMultiplier);
  text.rotation = RotationOf(stored.orientation);
  return text;
}

// The result has no characters: `text` stays as constructed, because the strings of a node are its
// component elements. The line spacing is copied as stored, without the 6/1000 factor applied to
// width and height.
TextPayload TextNodeOf(const DgnV7::TextNodePayload& stored) {
  TextPayload node;
  node.origin = ToPoint(stored.origin);
  node.font = static_cast<UInt32>(stored.font);
  node.justification = static_cast<UInt32>(stored.justification);
  node.width = SizeOf(stored.lengthMultiplier);
  node.height = SizeOf(stored.heightMultiplier);
  node.lineSpacing = stored.lineSpacing;
  node.rotation = RotationOf(stored.orientation);
  return node;
}

CellPayload AnonymousDefinition() {
  CellPayload cell;
  cell.anonymous = true;
  return cell;
}

// The last resort for an instance whose data could not be read as a cell; it does not consult the
// shared-cell index.
SharedCellPayload UnknownInstance() {
  SharedCellPayload instance;
  instance.anonymous = true;
  return instance;
}

// --- B-spline curves -------------------------------------------------------

struct BsplineParts {
  std::vector<DPoint3d> poles;
  // Both pointers refer to vectors inside the header's components, so they are valid only while
  // that element lives unchanged. Null means that no such component was found.
  const std::vector<double>* knots = nullptr;
  const std::vector<double>* weights = nullptr;
};

// Point lists are appended in component order, so poles spread over components of 10 and 5 points
// become 15 poles. For knots and for weights the first component wins and later ones are ignored.
BsplineParts PartsOf(const DgnV7::Element& header) {
  BsplineParts parts;
  for (const DgnV7::Element& component : header.components) {
    if (const auto* poles =
            std::get_if<DgnV7::PointListPayload>(&component.payload)) {
      for (const DgnV7::Point3d& p : poles->points)
        parts.poles.push_back(ToPoint(p));
    } else if (const auto* values = std::get_if<DgnV7::BsplineValuesPayload>(
                   &component.payload)) {
      if (component.type == DgnV7::ElementType::kBsplineKnot &&
          parts.knots == nullptr)
        parts.knots = &values->values;
      else if (component.type == DgnV7::ElementType::kBsplineWeight &&
               parts.weights == nullptr)
        parts.weights = &values->values;
    }
  }
  return parts;
}

// Equal neighbours are accepted, as repeated knots are legal: 0.25, 0.5, 0.5 passes, while 0.5,
// 0.25 fails. The condition is written negated so that a NaN, which fails every comparison, is
// rejected too.
bool IsInteriorKnotSequence(const std::vector<double>& knots) {
  double previous = 0.0;
  for (double knot : knots) {
    if (!(knot >= previous && knot <= 1.0))
      return false;
    previous = knot;
  }
  return true;
}

// The stored interior knots when they fit the curve, else none (uniform).
std::vector<double> InteriorKnots(const DgnV7::BsplineCurvePayload& header,
                                  const BsplineParts& parts) {
  if (header.knotCount <= 0 || parts.knots == nullptr)
    return {};
  // BsplineCurveOf has already refused fewer poles than the order, so the unsigned subtraction for
  // an open curve cannot wrap. With 7 poles and order 4, an open curve expects 3 interior knots
  // and a closed one 6.
  const size_t poles = parts.poles.size();
  const size_t expected = header.IsClosed()
                              ? poles - 1
                              : poles - static_cast<size_t>(header.Order());
  const size_t count = static_cast<size_t>(header.knotCount);
  // The header's count must match exactly, but the component may hold more values than that; only
  // the first `count` are used.
  if (count != expected || parts.knots->size() < count)
    return {};
  std::vector<double> interior(parts.knots->begin(),
                               parts.knots->begin() +
                                   static_cast<std::ptrdiff_t>(count));
  return IsInteriorKnotSequence(interior) ? interior : std::vector<double>();
}

// Weights are taken all or none, one for each pole, and surplus values are ignored. An empty
// result makes the curve non-rational.
std::vector<double> Weights(const DgnV7::BsplineCurvePayload& header,
                            const BsplineParts& parts) {
  const size_t poles = parts.poles.size();
  if (!header.IsRational() || parts.weights == nullptr ||
      parts.weights->size() < poles)
    return {};
  std::vector<double> weights(parts.weights->begin(),
                              parts.weights->begin() +
                                  static_cast<std::ptrdiff_t>(poles));
  // A single zero, negative, infinite or NaN weight discards the whole set, because a rational
  // curve divides by its weighted sum.
  for (double w : weights) {
    if (!(w > 0.0 && std::isfinite(w)))
      return {};
  }
  return weights;
}

} // namespace

DPoint3d ToPoint(const DgnV7::Point3d& point) {
  return DPoint3d{point.x, point.y, point.z};
}

Placement PlacementOf(const DgnV7::CellPayload& cell) {
  Placement placement;
  placement.origin = ToPoint(cell.origin);
  DVec3d columns[3];
  double scale[3];
  for (int i = 0; i < 3; ++i) {
    columns[i] = Column(cell.matrix, i);
    // Normalize changes the column in place and returns its former length: (0, 2, 0) becomes (0,
    // 1, 0) with scale 2.
    scale[i] = columns[i].Normalize();
    // A zero column has no direction and would make the rotation singular, so the matching unit
    // axis stands in. The scale stays 0, which keeps the product of rotation and scale equal to
    // the stored matrix.
    if (scale[i] == 0.0)
      columns[i] =
          DVec3d{i == 0 ? 1.0 : 0.0, i == 1 ? 1.0 : 0.0, i == 2 ? 1.0 : 0.0};
  }
  RotMatrix rotation =
      RotMatrix::FromColumnVectors(columns[0], columns[1], columns[2]);
  // Negating both the x column and its scale leaves their product unchanged. For a matrix with
  // diagonal -1, 1, 1, column (-1, 0, 0) with scale 1 becomes (1, 0, 0) with scale -1, and the
  // determinant turns positive.
  if (rotation.Determinant() < 0) {
    columns[0].Negate();
    scale[0] = -scale[0];
    rotation = RotMatrix::FromColumnVectors(columns[0], columns[1], columns[2]);
  }
  placement.rotation = rotation;
  placement.scale = DVec3d{scale[0], scale[1], scale[2]};
  return placement;
}

ElementPayload BsplineCurveOf(const DgnV7::Element& header) {
  const auto* stored = std::get_if<DgnV7::BsplineCurvePayload>(&header.payload);
  if (stored == nullptr)
    return NoPayload{};
  BsplineParts parts = PartsOf(header);
  const int order = stored->Order();
  // This check must come before InteriorKnots, which subtracts the order from the pole count.
  if (parts.poles.size() < static_cast<size_t>(order))
    return NoPayload{};
  BsplineCurvePayload curve;
  curve.order = order;
  curve.closed = stored->IsClosed();
  std::vector<double> interior = InteriorKnots(*stored, parts);
  // With 7 poles, order 4 and 3 interior knots, an open curve gets 4 + 3 + 4 = 11 knots, which is
  // poles plus order. Without usable interior knots the vector stays empty, meaning uniform.
  if (!interior.empty())
    curve.knots = FullKnotsFromInterior(
        interior, static_cast<int>(parts.poles.size()), order, curve.closed);
  curve.weights = Weights(*stored, parts);
  // The poles are moved last, since the knot and weight steps above still read their number from
  // `parts`.
  curve.poles = std::move(parts.poles);
  return curve;
}

ElementPayload PayloadOf(const DgnV7::Element& element,
                         const SharedCellIndex* sharedCells) {
  namespace T = DgnV7::ElementType;
  const DgnV7::Payload& stored = element.payload;
  if (const auto* line = std::get_if<DgnV7::LinePayload>(&stored))
    return LinePayload{
        DSegment3d::From(ToPoint(line->start), ToPoint(line->end))};
  if (const auto* list = std::get_if<DgnV7::PointListPayload>(&stored))
    return PointsOf(list->points);
  if (const auto* points = std::get_if<DgnV7::PointStringPayload>(&stored))
    return PointsOf(points->points);
  if (const auto* ellipse = std::get_if<DgnV7::EllipsePayload>(&stored)) {
    return ArcPayload{EllipseOf(ellipse->centre, ellipse->primaryAxis,
                                ellipse->secondaryAxis, ellipse->orientation,
                                0.0, 360.0)};
  }
  if (const auto* arc = std::get_if<DgnV7::ArcPayload>(&stored)) {
    return ArcPayload{EllipseOf(arc->centre, arc->primaryAxis,
                                arc->secondaryAxis, arc->orientation,
                                arc->startDegrees, arc->sweepDegrees)};
  }
  if (const auto* text = std::get_if<DgnV7::TextPayload>(&stored))
    return TextOf(*text);
  if (const auto* node = std::get_if<DgnV7::TextNodePayload>(&stored))
    return TextNodeOf(*node);
  if (const auto* cell = std::get_if<DgnV7::CellPayload>(&stored)) {
    // Cells, shared cell definitions and shared cell instances can all hold a CellPayload, so here
    // the element type decides, not the payload alternative.
    if (element.type == T::kSharedCellDefinition)
      return SharedCellDefinitionOf(*cell);
    if (element.type == T::kSharedCellInstance)
      return SharedCellInstanceOf(*cell, element.id, sharedCells);
    CellPayload payload;
    payload.name = FromLatin1(cell->name);
    payload.placement = PlacementOf(*cell);
    return payload;
  }
  if (std::holds_alternative<DgnV7::SharedCellDefinitionPayload>(stored))
    return AnonymousDefinition();
  if (std::holds_alternative<DgnV7::BsplineCurvePayload>(stored))
    return BsplineCurveOf(element);
  if (std::holds_alternative<DgnV7::ConePayload>(stored))
    return ConeOf(element);
  if (std::holds_alternative<DgnV7::BsplineSurfacePayload>(stored))
    return BsplineSurfaceOf(element);
  // This test must follow the CellPayload branch; placed earlier, it would also catch the
  // instances that can be resolved to a definition.
  if (element.type == T::kSharedCellInstance)
    return UnknownInstance();
  return NoPayload{};
}

} // namespace v7import
} // namespace standin
