/*
 * Maps each element kind to a type number, a display name and a graphic flag through the one table
 * in InfoOf, which three small lookups share, and turns a placement into a transform.
 */
#include "DgnPlatformStandIn/ElementData.h"

namespace standin {
namespace {

struct KindInfo {
  UInt16 type;
  const wchar_t* typeName;
  bool graphic;
};

// Kinds may share a type: both solid kinds give 108 and both Brep kinds 19, so the kind cannot be
// recovered from the type alone. Only NonGraphic and SharedCellDefinition are not graphic.
KindInfo InfoOf(ElementKind kind) {
  switch (kind) {
  case ElementKind::None:
    return {0, L"", true};
  case ElementKind::NonGraphic:
    return {66, L"Non-Graphic", false};
  case ElementKind::Line:
    return {3, L"Line", true};
  case ElementKind::LineString:
    return {4, L"Line String", true};
  case ElementKind::Shape:
    return {6, L"Shape", true};
  case ElementKind::Arc:
    return {16, L"Arc", true};
  case ElementKind::Ellipse:
    return {15, L"Ellipse", true};
  case ElementKind::BsplineCurve:
    return {27, L"Bspline Curve", true};
  case ElementKind::ComplexChain:
    return {12, L"Complex Chain", true};
  case ElementKind::ComplexShape:
    return {14, L"Complex Shape", true};
  case ElementKind::Point:
    return {100, L"Point", true};
  case ElementKind::PointCloud:
    return {101, L"Point Cloud", true};
  case ElementKind::PointString:
    return {22, L"Point String", true};
  case ElementKind::GroupedHole:
    return {102, L"Grouped Hole", true};
  case ElementKind::AssocRegion:
    return {103, L"Associative Region", true};
  case ElementKind::MultiLine:
    return {36, L"Multi-Line", true};
  case ElementKind::Curve:
    return {11, L"Curve", true};
  case ElementKind::NormalCell:
    return {2, L"Cell", true};
  case ElementKind::SharedCellInstance:
    return {35, L"Shared Cell", true};
  case ElementKind::SharedCellDefinition:
    return {34, L"Shared Cell Definition", false};
  case ElementKind::Text:
    return {17, L"Text", true};
  case ElementKind::TextNode:
    return {7, L"Text Node", true};
  case ElementKind::TextTable:
    return {104, L"Text Table", true};
  case ElementKind::Dimension:
    return {33, L"Dimension", true};
  case ElementKind::Mesh:
    return {105, L"Mesh", true};
  case ElementKind::SolidPrimitive:
    return {108, L"Solid", true};
  case ElementKind::MeshedSolidPrimitive:
    return {108, L"Solid", true};
  case ElementKind::BsplineSurface:
    return {24, L"Bspline Surface", true};
  case ElementKind::Brep:
    return {19, L"Brep", true};
  case ElementKind::BrepWithMesh:
    return {19, L"Brep", true};
  case ElementKind::Extended:
    return {106, L"Extended Element", true};
  }
  // Reached only by a value outside the listed kinds, which is then treated like None.
  return {0, L"", true};
}

} // namespace

UInt16 DefaultElementType(ElementKind kind) { return InfoOf(kind).type; }
const wchar_t* KindTypeName(ElementKind kind) { return InfoOf(kind).typeName; }
bool KindIsGraphic(ElementKind kind) { return InfoOf(kind).graphic; }

Bentley::Transform Placement::ToTransform() const {
  Bentley::RotMatrix scaled;
  // Scale acts first, in the local axes, then rotation, then the origin. With scale (2, 1, 1), a
  // quarter turn about z and origin (10, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), then (0, 2,
  // 0), then (10, 2, 0).
  scaled.InitProduct(rotation, Bentley::RotMatrix::FromScaleFactors(
                                   scale.x, scale.y, scale.z));
  return Bentley::Transform::From(scaled, origin);
}

} // namespace standin
