/*
 * Converts a decoded V7 element and its components into a tree of ElementData records, each with a
 * byte buffer (header, then linkages), a kind, a payload, a fill and children. ImportElement
 * enters ImportRecord, which calls itself for each component. The order within a record matters:
 * the buffer gets its full size first, the header is written next, and the children come after it
 * because they may copy symbology from it.
 */
#include "ElementImport.h"

#include "DgnPlatform/MSElement.h"
#include "LinkageImport.h"
#include "PayloadImport.h"
#include "SolidImport.h"

namespace standin {
namespace v7import {

using Bentley::Int64;
using Bentley::DgnPlatform::MSElement;

namespace {

// A range value: the decoded doubles hold 32-bit integers exactly.
Int64 RangeValue(double value) { return static_cast<Int64>(value); }

// Slots 0 to 2 hold the low corner and 3 to 5 the high one. For a 2D file both z slots are written
// as 0 whatever the decoded range holds.
void WriteRange(const DgnV7::Range& range, bool is3d, MSElement& el) {
  el.SetRangeValue(0, RangeValue(range.low.x));
  el.SetRangeValue(1, RangeValue(range.low.y));
  el.SetRangeValue(2, is3d ? RangeValue(range.low.z) : 0);
  el.SetRangeValue(3, RangeValue(range.high.x));
  el.SetRangeValue(4, RangeValue(range.high.y));
  el.SetRangeValue(5, is3d ? RangeValue(range.high.z) : 0);
}

// The record's buffer: a header's worth of zeros (WriteHeader fills it)
// and the imported linkages, in one allocation.
std::vector<Byte> HeaderAndLinkages(const DgnV7::Element& element) {
  // Sizes are summed first and the linkages written second, so ImportedLinkageSize must agree with
  // the bytes WriteImportedLinkage writes. Linkages of 16 and 24 bytes give the header size plus
  // 40, with the second starting 16 bytes after the header.
  size_t size = MSElement::kHeaderSize;
  for (const DgnV7::Linkage& linkage : element.linkages)
    size += ImportedLinkageSize(linkage);
  std::vector<Byte> bytes(size, 0);
  Byte* at = bytes.data() + MSElement::kHeaderSize;
  for (const DgnV7::Linkage& linkage : element.linkages)
    at = WriteImportedLinkage(linkage, at);
  return bytes;
}

// Graphic elements on V7 level 0, which V7 does not number, go on the
// platform's default level.
LevelId LevelOf(const DgnV7::Element& element) {
  if (element.level == 0 && DgnV7::IsGraphic(element))
    return Bentley::DgnPlatform::kLevelDefault;
  return static_cast<LevelId>(element.level);
}

// Needs the buffer at its final length, since that length is recorded as the element's size.
void WriteHeader(const DgnV7::Element& element, bool is3d, bool isComponent,
                 ElementData& data) {
  MSElement& el = *data.Element();
  el.SetType(static_cast<UInt16>(element.type));
  el.SetGraphic(DgnV7::IsGraphic(element));
  el.SetComponent(isComponent);
  el.SetSizeInBytes(static_cast<UInt32>(data.bytes.size()));
  el.SetLinkageStart(static_cast<UInt32>(MSElement::kHeaderSize));
  el.SetLevel(LevelOf(element));
  el.SetElementId(element.id);
  el.SetColor(static_cast<UInt32>(element.color));
  el.SetWeight(static_cast<UInt32>(element.weight));
  el.SetStyle(element.style);
  el.SetDisplayPriority(0);
  // Without a display header the class and graphic group are not set and keep the zeros the buffer
  // was created with.
  if (element.hasDisplayHeader) {
    el.SetElementClass(static_cast<Byte>(element.ElementClassValue()));
    el.SetGraphicGroup(element.graphicGroup);
  }
  WriteRange(element.range, is3d, el);
}

AreaFill FillOf(const DgnV7::Element& element) {
  AreaFill fill;
  for (const DgnV7::Linkage& linkage : element.linkages) {
    // The first linkage that decodes to a fill colour wins. The test is whether a colour is
    // present, not its value, so colour 0 is a fill too; with no such linkage the default AreaFill
    // is returned.
    if (std::optional<int> color = DgnV7::DecodeFillColor(linkage)) {
      fill.solid = true;
      fill.fillColor = static_cast<UInt32>(*color);
      break;
    }
  }
  return fill;
}

// A component of a complex chain or shape in the header's level, colour,
// weight and style.
void TakeHeaderSymbology(const MSElement& header, ElementData& component) {
  MSElement& el = *component.Element();
  el.SetLevel(header.GetLevel());
  el.SetColor(header.GetColor());
  el.SetWeight(header.GetWeight());
  el.SetStyle(header.GetStyle());
}

// Only chains and complex shapes impose their symbology; components of other kinds, such as cells,
// keep their own.
bool IsDrawnInHeaderSymbology(ElementKind kind) {
  return kind == ElementKind::ComplexChain || kind == ElementKind::ComplexShape;
}

ElementKind GraphicKindOf(int type) {
  namespace T = DgnV7::ElementType;
  switch (type) {
  case T::kCellHeader:
    return ElementKind::NormalCell;
  case T::kLine:
    return ElementKind::Line;
  case T::kLineString:
    return ElementKind::LineString;
  case T::kShape:
    return ElementKind::Shape;
  case T::kTextNode:
    return ElementKind::TextNode;
  case T::kCurve:
    return ElementKind::Curve;
  case T::kComplexChain:
    return ElementKind::ComplexChain;
  case T::kComplexShape:
    return ElementKind::ComplexShape;
  case T::kEllipse:
    return ElementKind::Ellipse;
  case T::kArc:
    return ElementKind::Arc;
  case T::kText:
    return ElementKind::Text;
  // These types share a kind, but ImportRecord replaces the payload from the children only for
  // surfaces and solids, not for cones.
  case T::kSurface:
  case T::kSolid:
  case T::kCone:
    return ElementKind::SolidPrimitive;
  case T::kPointString:
    return ElementKind::PointString;
  case T::kBsplineSurfaceHeader:
    return ElementKind::BsplineSurface;
  case T::kBsplineCurveHeader:
    return ElementKind::BsplineCurve;
  case T::kDimension:
    return ElementKind::Dimension;
  case T::kSharedCellInstance:
    return ElementKind::SharedCellInstance;
  case T::kMultiLine:
    return ElementKind::MultiLine;
  // A graphic type without a case is still imported as a record, with kind None.
  default:
    return ElementKind::None;
  }
}

} // namespace

// Shared-cell definitions are tested first, so they get their own kind whether or not IsGraphic
// accepts them.
ElementKind KindOf(const DgnV7::Element& element) {
  if (element.type == DgnV7::ElementType::kSharedCellDefinition)
    return ElementKind::SharedCellDefinition;
  if (!DgnV7::IsGraphic(element))
    return ElementKind::NonGraphic;
  return GraphicKindOf(element.type);
}

namespace {

std::shared_ptr<ElementData> ImportRecord(const DgnV7::Element& element,
                                          bool is3d, bool isComponent,
                                          const SharedCellIndex* sharedCells) {
  auto data = std::make_shared<ElementData>(HeaderAndLinkages(element));
  data->kind = KindOf(element);
  data->payload = PayloadOf(element, sharedCells);
  data->fill = FillOf(element);
  // Has to precede the loop over the components: TakeHeaderSymbology reads level, colour, weight
  // and style back from this header.
  WriteHeader(element, is3d, isComponent, *data);
  data->children.reserve(element.components.size());
  bool headerGoverns = IsDrawnInHeaderSymbology(data->kind);
  for (const DgnV7::Element& component : element.components) {
    // The child is complete, with its own children, before the parent's symbology is laid over it;
    // that step changes the child's record alone.
    std::shared_ptr<ElementData> child =
        ImportRecord(component, is3d, true, sharedCells);
    if (headerGoverns)
      TakeHeaderSymbology(*data->Element(), *child);
    data->children.push_back(std::move(child));
  }
  // Done last because the payload is built from the finished children; it replaces the one
  // PayloadOf gave above.
  if (element.type == DgnV7::ElementType::kSurface ||
      element.type == DgnV7::ElementType::kSolid)
    data->payload = SurfaceOrSolidOf(element, data->children);
  return data;
}

} // namespace

// ImportRecord returns a record that can still be changed, which a parent needs in order to
// overwrite a child's symbology; callers outside get it as an ElementDataPtr.
ElementDataPtr ImportElement(const DgnV7::Element& element, bool is3d,
                             bool isComponent,
                             const SharedCellIndex* sharedCells) {
  return ImportRecord(element, is3d, isComponent, sharedCells);
}

} // namespace v7import
} // namespace standin
