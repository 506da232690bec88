/*
 * Assembles design-file data in memory from chained builder calls. The setters mostly just record
 * values; the work happens in FileBuilder::Build, which first scans the explicit ids and
 * shared-cell definitions, then turns the dictionary and the models into element records through
 * one BuildContext, and last resolves levels, colours and views. Build leaves the builders
 * unchanged, so it can be called again after further edits. Adding an element, model, level or
 * view returns a reference to the stored builder, so calls made through that reference still shape
 * the next build.
 */
#include "DgnPlatformTesting/FileBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/MSElement.h"
#include "DgnPlatformStandIn/ElementGeometry.h"

namespace standin {
namespace build {

using Bentley::DRange3d;
using Bentley::DgnPlatform::LinkageHeader;
using Bentley::DgnPlatform::MSElement;

namespace {

// The kind picks the payload up front, because setters such as Name, Origin and TextSize fill in
// an existing payload and do not create one. Kinds not listed start with none and get theirs
// through Payload.
ElementPayload DefaultPayload(ElementKind kind) {
  switch (kind) {
  case ElementKind::NormalCell:
  case ElementKind::SharedCellDefinition:
    return CellPayload{};
  case ElementKind::SharedCellInstance:
    return SharedCellPayload{};
  case ElementKind::Text:
  case ElementKind::TextNode:
    return TextPayload{};
  case ElementKind::Brep:
  case ElementKind::BrepWithMesh:
    return BrepPayload{};
  case ElementKind::BsplineCurve:
    return BsplineCurvePayload{};
  case ElementKind::MultiLine:
    return MultiLinePayload{};
  default:
    return NoPayload{};
  }
}

// Returns a pointer into the payload itself, so writing through it changes the element. Normal
// cells and shared-cell definitions both use CellPayload and share the first branch.
Placement* PlacementOf(ElementPayload& payload) {
  if (auto* cell = PayloadIf<CellPayload>(payload))
    return &cell->placement;
  if (auto* instance = PayloadIf<SharedCellPayload>(payload))
    return &instance->placement;
  return nullptr;
}

// `what` is the name of the calling setter, so the exception tells which call was made on the
// wrong kind of element.
Placement& RequirePlacement(ElementPayload& payload, const char* what) {
  Placement* placement = PlacementOf(payload);
  if (placement == nullptr)
    throw std::logic_error(
        std::string(what) +
        ": the element is not a cell or shared-cell instance");
  return *placement;
}

// Appends a linkage: header words, then the data.
void AppendLinkage(std::vector<Byte>& bytes, UInt16 info, UInt16 primaryId,
                   const std::vector<Byte>& data) {
  // Both words are written low byte first: 0x1234 becomes the bytes 34 12.
  const Byte header[4] = {Byte(info & 0xFF), Byte(info >> 8),
                          Byte(primaryId & 0xFF), Byte(primaryId >> 8)};
  bytes.insert(bytes.end(), header, header + 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
}

// The header word of a user-data linkage for `size` data bytes, and the size
// it expresses (>= size).
std::pair<UInt16, size_t> UserDataInfo(size_t size) {
  // Empty data needs the exponent form with a zero count, because the plain form stores the number
  // of 16-bit words minus one and so cannot express zero.
  if (size == 0)
    return {
        UInt16(LinkageHeader::kUserDataFlag | LinkageHeader::kExponentFormFlag),
        0};
  size_t even = (size + 1) / 2 * 2;
  // Five bytes are rounded up to 6, which is three words, stored as 2. The limit of 512 bytes
  // gives 255, the largest value that fits the low byte.
  if (even <= 512)
    return {UInt16(LinkageHeader::kUserDataFlag | (even / 2 - 1)), even};
  // The size is now a count m times a unit of 2 << e bytes, and the smallest exponent that fits
  // wastes the least padding. For 513 bytes, e = 0 would need 257 units; e = 1 needs 129 units of
  // 4 bytes, so 516 are expressed. The largest size possible is 255 units of 65,536 bytes.
  for (UInt16 e = 0; e < 16; ++e) {
    size_t unit = size_t(2) << e;
    size_t m = (size + unit - 1) / unit;
    if (m <= 255)
      return {UInt16(LinkageHeader::kUserDataFlag |
                     LinkageHeader::kExponentFormFlag | (e << 8) | m),
              m * unit};
  }
  throw std::length_error("linkage data too large");
}

} // namespace

// ---------------------------------------------------------------------------
// ElementBuilder

ElementBuilder::ElementBuilder(ElementKind kind, ElementId id)
    : m_kind(kind), m_id(id), m_payload(DefaultPayload(kind)) {}

// An id of 0 means none: the build then assigns one above every explicit id in the file. Explicit
// ids are taken as they are, so the caller keeps them distinct.
ElementBuilder& ElementBuilder::Id(ElementId id) {
  m_id = id;
  return *this;
}
ElementBuilder& ElementBuilder::Level(LevelId level) {
  m_level = level;
  return *this;
}
ElementBuilder& ElementBuilder::Color(UInt32 color) {
  m_color = color;
  return *this;
}
ElementBuilder& ElementBuilder::Weight(UInt32 weight) {
  m_weight = weight;
  return *this;
}
ElementBuilder& ElementBuilder::Style(Int32 style) {
  m_style = style;
  return *this;
}
ElementBuilder& ElementBuilder::Priority(Int32 priority) {
  m_priority = priority;
  return *this;
}
ElementBuilder& ElementBuilder::Transparency(double transparency) {
  m_transparency = transparency;
  return *this;
}
ElementBuilder& ElementBuilder::Class(Byte elementClass) {
  m_class = elementClass;
  return *this;
}
ElementBuilder& ElementBuilder::GraphicGroup(UInt32 group) {
  m_graphicGroup = group;
  return *this;
}
ElementBuilder& ElementBuilder::NotDisplayed(bool on) {
  m_notDisplayed = on;
  return *this;
}
// Overrides the answer that KindIsGraphic gives for the element's kind; without this call that
// answer is used.
ElementBuilder& ElementBuilder::Graphic(bool on) {
  m_graphic = on;
  return *this;
}
// Replaces only the type number written in the header. The payload and the record's kind stay as
// they were, so the two can be made to disagree on purpose.
ElementBuilder& ElementBuilder::Type(UInt16 type) {
  m_type = type;
  return *this;
}

// Replaces the computed range completely, children included. The enclosing element's computed
// range then grows by this range and not by the real geometry.
ElementBuilder& ElementBuilder::Range(DPoint3d low, DPoint3d high) {
  m_range = DRange3d{low, high};
  return *this;
}

// Sets the six stored numbers directly, after the normal range has been written. Enclosing
// elements do not see these values; they go on using the range from Range or from the geometry.
ElementBuilder& ElementBuilder::RangeValues(Int64 lowX, Int64 lowY, Int64 lowZ,
                                            Int64 highX, Int64 highY,
                                            Int64 highZ) {
  m_rangeValues = std::array<Int64, 6>{lowX, lowY, lowZ, highX, highY, highZ};
  return *this;
}

// Raw bytes are applied last and in call order, so they win over every other setter, and the later
// of two writes to one offset stays.
ElementBuilder& ElementBuilder::RawByte(size_t offset, Byte value) {
  m_rawBytes.emplace_back(offset, value);
  return *this;
}

// The data is padded with zeros to the size that the header word can express, so a reader may see
// more bytes than were passed in: 5 bytes are stored as 6.
ElementBuilder& ElementBuilder::Linkage(UInt16 id, std::vector<Byte> data) {
  auto [info, size] = UserDataInfo(data.size());
  data.resize(size, 0);
  m_linkages.push_back(RawLink{info, id, std::move(data)});
  return *this;
}

// The info word is stored as given and the data is not padded, so the size the word claims need
// not match the data. Linkage is the call that keeps the two in step.
ElementBuilder& ElementBuilder::RawLinkage(UInt16 info, UInt16 primaryId,
                                           std::vector<Byte> data) {
  m_linkages.push_back(RawLink{info, primaryId, std::move(data)});
  return *this;
}

// These bytes get no header of their own and are placed behind all linkages added by Linkage and
// RawLinkage, whatever the order of the calls.
ElementBuilder& ElementBuilder::RawLinkageBytes(std::vector<Byte> bytes) {
  m_rawLinkageBytes.insert(m_rawLinkageBytes.end(), bytes.begin(), bytes.end());
  return *this;
}

// This call, ExtrinsicEC and ReferencedEC append to one list in call order and differ only in the
// two flags stored beside the instance.
ElementBuilder& ElementBuilder::EC(ECObjects::IECInstancePtr instance) {
  EcData().instances.push_back(
      StoredECInstance{std::move(instance), true, true});
  return *this;
}

ElementBuilder&
ElementBuilder::ExtrinsicEC(ECObjects::IECInstancePtr instance) {
  EcData().instances.push_back(
      StoredECInstance{std::move(instance), false, true});
  return *this;
}

ElementBuilder&
ElementBuilder::ReferencedEC(ECObjects::IECInstancePtr instance) {
  EcData().instances.push_back(
      StoredECInstance{std::move(instance), true, false});
  return *this;
}

ElementBuilder& ElementBuilder::Xml(UInt32 appId, UInt32 appType,
                                    std::optional<std::wstring> schemaUrn,
                                    std::wstring text) {
  // The list of fragments is optional, so an element that never had one stays distinct from an
  // element whose list exists.
  auto& fragments = EcData().xmlFragments;
  if (!fragments)
    fragments.emplace();
  // A missing schema name is passed as a null pointer, which keeps it apart from a name that is
  // present but empty.
  fragments->push_back(Bentley::DgnPlatform::XmlFragment::Create(
      appId, appType, schemaUrn ? schemaUrn->c_str() : nullptr,
      std::move(text)));
  return *this;
}

// Adds a null entry to the list, so that code walking the fragments meets a null among them.
ElementBuilder& ElementBuilder::NullXml() {
  auto& fragments = EcData().xmlFragments;
  if (!fragments)
    fragments.emplace();
  fragments->push_back(nullptr);
  return *this;
}

// Created on first use. An element that never calls one of the EC or XML setters therefore gets a
// record without any EC data, not one with empty lists.
ElementECData& ElementBuilder::EcData() {
  if (!m_ecData)
    m_ecData.emplace();
  return *m_ecData;
}

ElementBuilder& ElementBuilder::Description(std::wstring description) {
  m_description = std::move(description);
  return *this;
}
ElementBuilder& ElementBuilder::ReservedFlag(bool on) {
  m_reservedFlag = on;
  return *this;
}

ElementBuilder& ElementBuilder::SolidFill(UInt32 fillColor) {
  m_fill.solid = true;
  m_fill.fillColor = fillColor;
  return *this;
}

ElementBuilder& ElementBuilder::Pattern(bool on) {
  m_fill.pattern = on;
  return *this;
}

ElementBuilder& ElementBuilder::Reports(std::vector<PropertyReport> reports) {
  m_reports = std::move(reports);
  return *this;
}

// The child is taken by value, so later changes to the caller's own builder have no effect here.
// Children are built in the order they were added.
ElementBuilder& ElementBuilder::Child(ElementBuilder child) {
  m_children.push_back(std::move(child));
  return *this;
}

// Normal cells, shared-cell definitions and instances carry a name; other payloads throw. Naming
// an element does not clear its anonymous flag.
ElementBuilder& ElementBuilder::Name(std::wstring name) {
  if (auto* cell = PayloadIf<CellPayload>(m_payload))
    cell->name = std::move(name);
  else if (auto* instance = PayloadIf<SharedCellPayload>(m_payload))
    instance->name = std::move(name);
  else
    throw std::logic_error(
        "Name: the element is not a cell or shared-cell instance");
  return *this;
}

// Sets only the flag and keeps any name already given. SharedCellInstance, when made from an
// anonymous definition, leaves that name out.
ElementBuilder& ElementBuilder::Anonymous(bool on) {
  if (auto* cell = PayloadIf<CellPayload>(m_payload))
    cell->anonymous = on;
  else if (auto* instance = PayloadIf<SharedCellPayload>(m_payload))
    instance->anonymous = on;
  else
    throw std::logic_error(
        "Anonymous: the element is not a cell or shared-cell instance");
  return *this;
}

ElementBuilder& ElementBuilder::Origin(DPoint3d origin) {
  RequirePlacement(m_payload, "Origin").origin = origin;
  return *this;
}

ElementBuilder& ElementBuilder::Rotation(RotMatrix rotation) {
  RequirePlacement(m_payload, "Rotation").rotation = rotation;
  return *this;
}

ElementBuilder& ElementBuilder::Scale(DVec3d scale) {
  RequirePlacement(m_payload, "Scale").scale = scale;
  return *this;
}

// Marks the override record as present even when flags is 0, so "has overrides, none set" can be
// expressed.
ElementBuilder& ElementBuilder::Overrides(UInt16 flags) {
  auto* instance = PayloadIf<SharedCellPayload>(m_payload);
  if (instance == nullptr)
    throw std::logic_error(
        "Overrides: the element is not a shared-cell instance");
  instance->hasOverrides = true;
  instance->overrides.flags = flags;
  return *this;
}

// Unlike Overrides, this does nothing on other kinds of element instead of throwing. The flags are
// kept, but the record is marked as absent.
ElementBuilder& ElementBuilder::NoOverrides() {
  if (auto* instance = PayloadIf<SharedCellPayload>(m_payload))
    instance->hasOverrides = false;
  return *this;
}

ElementBuilder& ElementBuilder::Background(bool on) {
  auto* text = std::get_if<TextPayload>(&m_payload);
  if (text == nullptr)
    throw std::logic_error("Background: the element is not a text");
  text->background = on;
  return *this;
}

namespace {

// Text and text nodes both start with a TextPayload, so the text setters work on either.
TextPayload& RequireText(ElementPayload& payload, const char* what) {
  auto* text = std::get_if<TextPayload>(&payload);
  if (text == nullptr)
    throw std::logic_error(std::string(what) + ": the element is not a text");
  return *text;
}

} // namespace

ElementBuilder& ElementBuilder::TextSize(double width, double height) {
  TextPayload& text = RequireText(m_payload, "TextSize");
  text.width = width;
  text.height = height;
  return *this;
}

ElementBuilder& ElementBuilder::Justification(UInt32 justification) {
  RequireText(m_payload, "Justification").justification = justification;
  return *this;
}

ElementBuilder& ElementBuilder::Font(UInt32 font) {
  RequireText(m_payload, "Font").font = font;
  return *this;
}

ElementBuilder& ElementBuilder::TextRotation(RotMatrix rotation) {
  RequireText(m_payload, "TextRotation").rotation = rotation;
  return *this;
}

// Replaces the whole payload, so it has to come before Name, Origin, TextSize and the like, or
// their values are lost. It does not change the kind and does not check that the payload suits it.
ElementBuilder& ElementBuilder::Payload(ElementPayload payload) {
  m_payload = std::move(payload);
  return *this;
}

// ---------------------------------------------------------------------------
// Free element builders

ElementBuilder Line(DPoint3d start, DPoint3d end) {
  return ElementBuilder(ElementKind::Line)
      .Payload(LinePayload{Bentley::DSegment3d::From(start, end)});
}

ElementBuilder LineString(std::vector<DPoint3d> points) {
  return ElementBuilder(ElementKind::LineString)
      .Payload(PointsPayload{std::move(points)});
}

ElementBuilder Shape(std::vector<DPoint3d> points) {
  return ElementBuilder(ElementKind::Shape)
      .Payload(PointsPayload{std::move(points)});
}

ElementBuilder PointString(std::vector<DPoint3d> points) {
  return ElementBuilder(ElementKind::PointString)
      .Payload(PointsPayload{std::move(points)});
}

ElementBuilder Arc(DEllipse3d ellipse) {
  return ElementBuilder(ElementKind::Arc).Payload(ArcPayload{ellipse});
}
ElementBuilder Ellipse(DEllipse3d ellipse) {
  return ElementBuilder(ElementKind::Ellipse).Payload(ArcPayload{ellipse});
}

ElementBuilder Point(DPoint3d point) {
  return ElementBuilder(ElementKind::Point).Payload(PointsPayload{{point}});
}

ElementBuilder PointCloud(std::vector<DPoint3d> points) {
  return ElementBuilder(ElementKind::PointCloud)
      .Payload(PointsPayload{std::move(points)});
}

ElementBuilder Curve(std::vector<DPoint3d> points) {
  return ElementBuilder(ElementKind::Curve)
      .Payload(PointsPayload{std::move(points)});
}

ElementBuilder BsplineCurve(BsplineCurvePayload curve) {
  return ElementBuilder(ElementKind::BsplineCurve).Payload(std::move(curve));
}

namespace {

// The element keeps the default payload of its kind, and what it shows comes from the children, in
// the order given.
ElementBuilder WithChildren(ElementKind kind,
                            std::vector<ElementBuilder> children) {
  ElementBuilder element(kind);
  for (ElementBuilder& child : children)
    element.Child(std::move(child));
  return element;
}

} // namespace

ElementBuilder ComplexChain(std::vector<ElementBuilder> components) {
  return WithChildren(ElementKind::ComplexChain, std::move(components));
}

ElementBuilder ComplexShape(std::vector<ElementBuilder> components) {
  return WithChildren(ElementKind::ComplexShape, std::move(components));
}

// The outer boundary has to be the first child; only its position tells it from the holes that
// follow.
ElementBuilder GroupedHole(ElementBuilder outer,
                           std::vector<ElementBuilder> holes) {
  holes.insert(holes.begin(), std::move(outer));
  return WithChildren(ElementKind::GroupedHole, std::move(holes));
}

ElementBuilder AssocRegion(std::vector<ElementBuilder> loops) {
  return WithChildren(ElementKind::AssocRegion, std::move(loops));
}

ElementBuilder MultiLine(std::vector<DPoint3d> points,
                         std::vector<double> offsets, bool closed) {
  return ElementBuilder(ElementKind::MultiLine)
      .Payload(MultiLinePayload{std::move(points), std::move(offsets), closed});
}

ElementBuilder Dimension(std::vector<ElementBuilder> pieces) {
  return WithChildren(ElementKind::Dimension, std::move(pieces));
}

ElementBuilder TextNode(std::vector<ElementBuilder> texts) {
  return WithChildren(ElementKind::TextNode, std::move(texts));
}

ElementBuilder Text(std::wstring text, DPoint3d origin) {
  TextPayload payload;
  payload.text = std::move(text);
  payload.origin = origin;
  return ElementBuilder(ElementKind::Text).Payload(std::move(payload));
}

// Name works directly here because the constructor has already given a cell its CellPayload.
ElementBuilder NormalCell(std::wstring name) {
  return ElementBuilder(ElementKind::NormalCell).Name(std::move(name));
}

ElementBuilder Brep(std::vector<Byte> data, UInt32 kind, Transform transform) {
  return ElementBuilder(ElementKind::Brep)
      .Payload(BrepPayload{std::move(data), kind, transform});
}

ElementBuilder Mesh(Bentley::PolyfaceHeaderPtr polyface) {
  return ElementBuilder(ElementKind::Mesh)
      .Payload(MeshPayload{std::move(polyface)});
}

ElementBuilder SolidPrimitive(Bentley::ISolidPrimitivePtr primitive) {
  return ElementBuilder(ElementKind::SolidPrimitive)
      .Payload(SolidPrimitivePayload{std::move(primitive)});
}

// Stores the primitive together with a separate mesh for display; SolidPrimitive leaves that
// second member at its default.
ElementBuilder MeshedSolidPrimitive(Bentley::ISolidPrimitivePtr primitive,
                                    Bentley::PolyfaceHeaderPtr displayMesh) {
  return ElementBuilder(ElementKind::MeshedSolidPrimitive)
      .Payload(
          SolidPrimitivePayload{std::move(primitive), std::move(displayMesh)});
}

ElementBuilder BsplineSurface(Bentley::MSBsplineSurfacePtr surface) {
  return ElementBuilder(ElementKind::BsplineSurface)
      .Payload(BsplineSurfacePayload{std::move(surface)});
}

ElementBuilder Extended(std::vector<GraphicsPiece> pieces) {
  return ElementBuilder(ElementKind::Extended)
      .Payload(GraphicsScriptPayload{std::move(pieces)});
}

ElementBuilder Element(ElementKind kind) { return ElementBuilder(kind); }

// ---------------------------------------------------------------------------
// Building elements

class BuildContext {
public:
  // One context serves a whole build, so automatic ids and the limit on expansions run on across
  // the dictionary and all models. The definitions are pointers into the file builder's own
  // elements, which must stay in place while the context is used.
  BuildContext(ElementId firstFreeId,
               std::map<ElementId, const ElementBuilder*> definitions)
      : m_nextId(firstFreeId), m_definitions(std::move(definitions)) {}

  // Walks the children too, since a nested element may carry the highest explicit id.
  static void MaxId(const ElementBuilder& desc, ElementId& max) {
    max = std::max(max, desc.m_id);
    for (const ElementBuilder& child : desc.m_children)
      MaxId(child, max);
  }

  // For callers that do not need the range; the overload below also reports it, so that a parent
  // can add up its children.
  ElementDataPtr Build(const ElementBuilder& desc, bool component) {
    DRange3d range;
    return Build(desc, component, range);
  }

private:
  std::shared_ptr<ElementData> Build(const ElementBuilder& desc, bool component,
                                     DRange3d& range) {
    auto data = std::make_shared<ElementData>();
    data->kind = desc.m_kind;
    // Payload, descriptions, reports and EC data are copied and not moved, which leaves the
    // builder ready for another build. It also lets a definition's children be built again each
    // time an instance is measured.
    data->payload = desc.m_payload;
    if (!desc.m_description.empty())
      data->description =
          std::make_shared<const std::wstring>(desc.m_description);
    data->fill = desc.m_fill;
    data->reservedFlag = desc.m_reservedFlag;
    if (desc.m_reports)
      data->propertyReports =
          std::make_shared<const std::vector<PropertyReport>>(*desc.m_reports);
    if (desc.m_ecData)
      data->ecData = std::make_shared<const ElementECData>(*desc.m_ecData);
    // The id is taken before the children are built, so an automatically numbered parent has a
    // smaller id than its automatically numbered children. A parent given 10 has children 11 and
    // 12.
    ElementId id = desc.m_id != 0 ? desc.m_id : m_nextId++;

    // Starts as the null range, so that an element without children adds nothing and the origin is
    // not pulled in by mistake.
    DRange3d childRange = DRange3d::NullRange();
    for (const ElementBuilder& childDesc : desc.m_children) {
      DRange3d one;
      data->children.push_back(Build(childDesc, true, one));
      childRange.Extend(one);
    }
    // The children are measured even when an explicit range replaces the result, because they have
    // to be built in any case.
    range = desc.m_range ? *desc.m_range : ComputedRange(*data, childRange);
    WriteHeader(desc, component, id, range, *data);
    return data;
  }

  // The range of the element's geometry (DgnPlatform/ElementGeometry.h),
  // shared-cell instances from their definition, and the children's.
  DRange3d ComputedRange(const ElementData& data, const DRange3d& childRange) {
    DRange3d range = DRange3d::NullRange();
    // An instance holds no geometry of its own, so its size has to come from the definition it
    // places.
    if (const auto* instance = PayloadIf<SharedCellPayload>(data.payload))
      range = InstanceRange(*instance);
    else
      standin::GeometryRange(data, nullptr, range);
    range.Extend(childRange);
    // An element with neither geometry nor children, such as an empty cell, gets a single point at
    // the origin. That point then counts in its parent's range.
    return range.IsNull() ? DRange3d::From(DPoint3d::FromZero()) : range;
  }

  // The definition's children under the instance's placement (followed 16
  // definitions deep and 10,000 times per file, so that a definition placing
  // itself, once or several times, ends).
  DRange3d InstanceRange(const SharedCellPayload& instance) {
    // An instance whose definition is unknown, or that has reached one of the limits, shrinks to
    // its placement origin and still has a usable range. Both limits are needed: a definition that
    // places itself twice would, by depth alone, take 1 + 2 + 4 + ... + 32,768 = 65,535 expansions
    // for one instance.
    auto it = m_definitions.find(instance.definitionId);
    if (it == m_definitions.end() || m_instanceDepth >= 16 ||
        m_expansionsLeft == 0)
      return DRange3d::From(instance.placement.origin);
    --m_expansionsLeft;
    // Lowers the depth again on every way out, including the early return below and an exception
    // thrown while a child is built.
    struct Deeper {
      int& depth;
      explicit Deeper(int& d) : depth(++d) {}
      ~Deeper() { --depth; }
    } deeper(m_instanceDepth);
    DRange3d definitionRange = DRange3d::NullRange();
    for (const ElementBuilder& child : it->second->m_children) {
      DRange3d one;
      // The children are built here only for their ranges, and the records are thrown away.
      // Putting the counter back means that the ids of real elements do not depend on how often a
      // definition was measured.
      ElementId saved = m_nextId; // measuring must not use up ids
      Build(child, true, one);
      m_nextId = saved;
      definitionRange.Extend(one);
    }
    if (definitionRange.IsNull())
      return DRange3d::From(instance.placement.origin);
    // All eight corners are transformed, because after a rotation the two extreme corners no
    // longer bound the box. A unit square turned by 45 degrees about the origin spans about -0.707
    // to 0.707 in x and 0 to 1.414 in y. The result encloses the turned box, so it can be larger
    // than the geometry itself.
    DPoint3d corners[8];
    definitionRange.Get8Corners(corners);
    instance.placement.ToTransform().Multiply(corners, 8);
    return DRange3d::From(corners, 8);
  }

  static void WriteHeader(const ElementBuilder& desc, bool component,
                          ElementId id, const DRange3d& range,
                          ElementData& data) {
    // The linkages come before the header fields, because the size written below has to count
    // them.
    for (const ElementBuilder::RawLink& link : desc.m_linkages)
      AppendLinkage(data.bytes, link.info, link.primaryId, link.data);
    data.bytes.insert(data.bytes.end(), desc.m_rawLinkageBytes.begin(),
                      desc.m_rawLinkageBytes.end());
    // Fetched after the bytes have been appended, since growing the vector can move its storage.
    // It is not used again once the raw bytes below may have grown the vector.
    MSElement& el = *data.Element();
    el.SetType(desc.m_type ? *desc.m_type : DefaultElementType(desc.m_kind));
    el.SetGraphic(desc.m_graphic ? *desc.m_graphic
                                 : KindIsGraphic(desc.m_kind));
    el.SetComponent(component);
    el.SetSizeInBytes(static_cast<UInt32>(data.bytes.size()));
    // The linkages start directly behind the fixed header.
    el.SetLinkageStart(static_cast<UInt32>(MSElement::kHeaderSize));
    el.SetLevel(desc.m_level);
    el.SetElementId(id);
    el.SetColor(desc.m_color);
    el.SetWeight(desc.m_weight);
    el.SetStyle(desc.m_style);
    el.SetDisplayPriority(desc.m_priority);
    el.SetNotDisplayed(desc.m_notDisplayed);
    el.SetElementClass(desc.m_class);
    el.SetGraphicGroup(desc.m_graphicGroup);
    el.SetTransparency(desc.m_transparency);
    // The stored range is written first, so that explicit range values replace it number by
    // number.
    standin::WriteStoredRange(data, range);
    if (desc.m_rangeValues)
      for (int i = 0; i < 6; ++i)
        el.SetRangeValue(i, (*desc.m_rangeValues)[static_cast<size_t>(i)]);
    // A byte past the end grows the record with zeros up to its offset. The size field was written
    // earlier and does not follow, unless raw bytes change it as well.
    for (const auto& [offset, value] : desc.m_rawBytes) {
      if (offset >= data.bytes.size())
        data.bytes.resize(offset + 1, 0);
      data.bytes[offset] = value;
    }
  }

  ElementId m_nextId;
  // Definitions by explicit id; one without an id is not listed here and so cannot be measured.
  std::map<ElementId, const ElementBuilder*> m_definitions;
  int m_instanceDepth = 0;
  // Counts down over the whole file and is never refilled. Once it is used up, every further
  // instance measures as its origin point.
  int m_expansionsLeft = 10000;
};

// ---------------------------------------------------------------------------
// AttachmentBuilder

AttachmentBuilder& AttachmentBuilder::LogicalName(std::wstring name) {
  m_record.logicalName = std::move(name);
  return *this;
}
AttachmentBuilder& AttachmentBuilder::Description(std::wstring description) {
  m_record.description = std::move(description);
  return *this;
}
AttachmentBuilder& AttachmentBuilder::AttachFileName(std::wstring name) {
  m_record.attachFileName = std::move(name);
  return *this;
}
AttachmentBuilder& AttachmentBuilder::TransformToParent(Transform transform) {
  m_record.toParent = transform;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::NestDepth(UInt16 depth) {
  m_record.nestDepth = depth;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::Displayed(bool on) {
  m_record.displayed = on;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::Level(LevelId level) {
  m_record.level = level;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::LevelControlsDisplay(bool on) {
  m_record.levelControlsDisplay = on;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::RightNotGranted(bool on) {
  m_record.rightNotGranted = on;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::Clipped(bool on) {
  m_record.clipped = on;
  return *this;
}
// Giving a polygon also turns clipping on. To keep the points with clipping off, call
// Clipped(false) afterwards.
AttachmentBuilder&
AttachmentBuilder::ClipPolygon(std::vector<Bentley::DPoint2d> points) {
  m_record.clipPoints = std::move(points);
  m_record.clipped = true;
  return *this;
}
// Each call adds one more mask polygon, whereas ClipPolygon replaces its points. The clipped flag
// is left as it is.
AttachmentBuilder&
AttachmentBuilder::ClipMask(std::vector<Bentley::DPoint2d> points) {
  m_record.clipMasks.push_back(std::move(points));
  return *this;
}
AttachmentBuilder& AttachmentBuilder::ClipRotation(RotMatrix rotation) {
  m_record.clipRotation = rotation;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::FrontClip(double depth) {
  m_record.frontClip = depth;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::BackClip(double depth) {
  m_record.backClip = depth;
  return *this;
}
AttachmentBuilder& AttachmentBuilder::ClipElement(ElementId id) {
  m_record.clipElementId = id;
  return *this;
}

// ---------------------------------------------------------------------------
// ModelBuilder

ModelBuilder::ModelBuilder(ModelId id, std::wstring name) {
  m_record.id = id;
  m_record.name = std::move(name);
}

ModelBuilder& ModelBuilder::Name(std::wstring name) {
  m_record.name = std::move(name);
  return *this;
}
ModelBuilder& ModelBuilder::Hidden(bool on) {
  m_record.hidden = on;
  return *this;
}
ModelBuilder& ModelBuilder::Is3d(bool on) {
  m_record.is3d = on;
  return *this;
}
ModelBuilder& ModelBuilder::TreatAs3d(bool on) {
  m_record.treatAs3d = on;
  return *this;
}
ModelBuilder& ModelBuilder::Type(DgnModelType type) {
  m_record.info.SetModelType(type);
  return *this;
}
ModelBuilder& ModelBuilder::UorPerMeter(double uorPerMeter) {
  m_record.info.SetUorPerMeter(uorPerMeter);
  return *this;
}
ModelBuilder& ModelBuilder::GlobalOrigin(DPoint3d origin) {
  m_record.info.SetGlobalOrigin(origin);
  return *this;
}

// The ratio is numerator / denominator units per metre: 1000/1 for millimetres, 1/1000 for
// kilometres.
ModelBuilder& ModelBuilder::MasterUnit(UnitSystem system, double numerator,
                                       double denominator, std::wstring label) {
  m_record.info.SetMasterUnit(
      UnitDefinition(system, numerator, denominator, std::move(label)));
  return *this;
}

ModelBuilder& ModelBuilder::SubUnit(UnitSystem system, double numerator,
                                    double denominator, std::wstring label) {
  m_record.info.SetSubUnit(
      UnitDefinition(system, numerator, denominator, std::move(label)));
  return *this;
}

ModelBuilder& ModelBuilder::AnnotationScale(double scale) {
  m_record.info.SetAnnotationScaleFactor(scale);
  return *this;
}
ModelBuilder& ModelBuilder::Sheet(Bentley::DgnPlatform::SheetDef sheet) {
  m_record.info.SetSheetDef(std::move(sheet));
  return *this;
}
ModelBuilder& ModelBuilder::NoGraphicList() {
  m_record.hasGraphicList = false;
  return *this;
}
ModelBuilder& ModelBuilder::FillStatus(int status) {
  m_record.fillStatus = status;
  return *this;
}
// Sets the recorded count alone. It is not checked against the elements added, so the two can
// differ on purpose.
ModelBuilder& ModelBuilder::ElementCount(UInt32 count) {
  m_record.elementCount = count;
  return *this;
}

// Graphic elements go to their own list, apart from control elements. The list is chosen by the
// call and not by the element's kind.
ElementBuilder& ModelBuilder::Add(ElementBuilder element) {
  m_graphics.push_back(std::move(element));
  return m_graphics.back();
}

ElementBuilder& ModelBuilder::AddControl(ElementBuilder element) {
  m_controls.push_back(std::move(element));
  return m_controls.back();
}

// This and the similar calls below build the free-standing element, give it the id and store it.
// The build:: prefix is needed because the member of the same name would otherwise hide the free
// function.
ElementBuilder& ModelBuilder::Line(ElementId id, DPoint3d start, DPoint3d end) {
  return Add(build::Line(start, end).Id(id));
}
ElementBuilder& ModelBuilder::LineString(ElementId id,
                                         std::vector<DPoint3d> points) {
  return Add(build::LineString(std::move(points)).Id(id));
}
ElementBuilder& ModelBuilder::Shape(ElementId id,
                                    std::vector<DPoint3d> points) {
  return Add(build::Shape(std::move(points)).Id(id));
}
ElementBuilder& ModelBuilder::PointString(ElementId id,
                                          std::vector<DPoint3d> points) {
  return Add(build::PointString(std::move(points)).Id(id));
}
ElementBuilder& ModelBuilder::Arc(ElementId id, DEllipse3d ellipse) {
  return Add(build::Arc(ellipse).Id(id));
}
ElementBuilder& ModelBuilder::Ellipse(ElementId id, DEllipse3d ellipse) {
  return Add(build::Ellipse(ellipse).Id(id));
}
ElementBuilder& ModelBuilder::Point(ElementId id, DPoint3d point) {
  return Add(build::Point(point).Id(id));
}
ElementBuilder& ModelBuilder::PointCloud(ElementId id,
                                         std::vector<DPoint3d> points) {
  return Add(build::PointCloud(std::move(points)).Id(id));
}
ElementBuilder& ModelBuilder::Curve(ElementId id,
                                    std::vector<DPoint3d> points) {
  return Add(build::Curve(std::move(points)).Id(id));
}
ElementBuilder& ModelBuilder::BsplineCurve(ElementId id,
                                           BsplineCurvePayload curve) {
  return Add(build::BsplineCurve(std::move(curve)).Id(id));
}
ElementBuilder&
ModelBuilder::ComplexChain(ElementId id,
                           std::vector<ElementBuilder> components) {
  return Add(build::ComplexChain(std::move(components)).Id(id));
}
ElementBuilder&
ModelBuilder::ComplexShape(ElementId id,
                           std::vector<ElementBuilder> components) {
  return Add(build::ComplexShape(std::move(components)).Id(id));
}
ElementBuilder& ModelBuilder::GroupedHole(ElementId id, ElementBuilder outer,
                                          std::vector<ElementBuilder> holes) {
  return Add(build::GroupedHole(std::move(outer), std::move(holes)).Id(id));
}
ElementBuilder& ModelBuilder::MultiLine(ElementId id,
                                        std::vector<DPoint3d> points,
                                        std::vector<double> offsets,
                                        bool closed) {
  return Add(
      build::MultiLine(std::move(points), std::move(offsets), closed).Id(id));
}
ElementBuilder& ModelBuilder::Dimension(ElementId id,
                                        std::vector<ElementBuilder> pieces) {
  return Add(build::Dimension(std::move(pieces)).Id(id));
}
ElementBuilder& ModelBuilder::Text(ElementId id, std::wstring text,
                                   DPoint3d origin) {
  return Add(build::Text(std::move(text), origin).Id(id));
}
ElementBuilder& ModelBuilder::NormalCell(ElementId id, std::wstring name) {
  return Add(build::NormalCell(std::move(name)).Id(id));
}

// Takes the definition's id and name as they are now, so both must be set before this call. An id
// of 0 leaves the instance without a definition to find, even if the definition is numbered during
// the build.
ElementBuilder SharedCellInstance(const ElementBuilder& definition) {
  SharedCellPayload payload;
  payload.definitionId = definition.GetId();
  if (const auto* cell = PayloadIf<CellPayload>(definition.GetPayload())) {
    // An anonymous definition passes on no name, even if one is stored in it.
    payload.name = cell->anonymous ? std::wstring() : cell->name;
    payload.anonymous = cell->anonymous;
  }
  return ElementBuilder(ElementKind::SharedCellInstance).Payload(payload);
}

ElementBuilder SharedCellInstance(ElementId definitionId, std::wstring name) {
  SharedCellPayload payload;
  payload.definitionId = definitionId;
  // Read before the name is moved from on the next line; after the move, the test for emptiness
  // would mean nothing.
  payload.anonymous = name.empty();
  payload.name = std::move(name);
  return ElementBuilder(ElementKind::SharedCellInstance).Payload(payload);
}

ElementBuilder&
ModelBuilder::SharedCellInstance(ElementId id,
                                 const ElementBuilder& definition) {
  return Add(build::SharedCellInstance(definition).Id(id));
}

ElementBuilder& ModelBuilder::SharedCellInstance(ElementId id,
                                                 ElementId definitionId,
                                                 std::wstring name) {
  return Add(build::SharedCellInstance(definitionId, std::move(name)).Id(id));
}

ElementBuilder& ModelBuilder::Brep(ElementId id, std::vector<Byte> data,
                                   UInt32 kind, Transform transform) {
  return Add(build::Brep(std::move(data), kind, transform).Id(id));
}

ElementBuilder& ModelBuilder::Mesh(ElementId id,
                                   Bentley::PolyfaceHeaderPtr polyface) {
  return Add(build::Mesh(std::move(polyface)).Id(id));
}

ElementBuilder&
ModelBuilder::SolidPrimitive(ElementId id,
                             Bentley::ISolidPrimitivePtr primitive) {
  return Add(build::SolidPrimitive(std::move(primitive)).Id(id));
}

ElementBuilder&
ModelBuilder::BsplineSurface(ElementId id,
                             Bentley::MSBsplineSurfacePtr surface) {
  return Add(build::BsplineSurface(std::move(surface)).Id(id));
}

ElementBuilder& ModelBuilder::Extended(ElementId id,
                                       std::vector<GraphicsPiece> pieces) {
  return Add(build::Extended(std::move(pieces)).Id(id));
}

ElementBuilder& ModelBuilder::Element(ElementId id, ElementKind kind) {
  return Add(ElementBuilder(kind, id));
}

// The full path also serves as the attached file name until AttachFileName sets another one. It is
// copied first and moved second for that reason.
AttachmentBuilder& ModelBuilder::Attachment(ElementId id, std::wstring fullPath,
                                            std::wstring modelName) {
  AttachmentRecord record;
  record.elementId = id;
  record.fullPath = fullPath;
  record.attachFileName = std::move(fullPath);
  record.modelName = std::move(modelName);
  m_attachments.emplace_back(std::move(record));
  return m_attachments.back();
}

// The slot takes a place in the attachment list like any other, so the attachments after it keep
// their positions.
ModelBuilder& ModelBuilder::EmptyAttachmentSlot() {
  AttachmentRecord record;
  record.emptySlot = true;
  m_attachments.emplace_back(std::move(record));
  return *this;
}

ModelBuilder& ModelBuilder::AttachmentListWhenEmpty() {
  m_record.attachmentListWhenEmpty = true;
  return *this;
}

// ---------------------------------------------------------------------------
// Levels, colours, views, dictionary

LevelBuilder::LevelBuilder(LevelId id) { m_record.id = id; }
LevelBuilder& LevelBuilder::ElementId(Bentley::DgnPlatform::ElementId id) {
  m_record.elementId = id;
  return *this;
}
LevelBuilder& LevelBuilder::Name(std::wstring name) {
  m_record.name = std::move(name);
  return *this;
}
LevelBuilder& LevelBuilder::Description(std::wstring description) {
  m_record.description = std::move(description);
  return *this;
}
LevelBuilder& LevelBuilder::Display(bool on) {
  m_record.display = on;
  return *this;
}
LevelBuilder& LevelBuilder::Frozen(bool on) {
  m_record.frozen = on;
  return *this;
}
LevelBuilder& LevelBuilder::Priority(Int32 priority) {
  m_record.priority = priority;
  return *this;
}
LevelBuilder& LevelBuilder::ByLevelColor(UInt32 color) {
  m_record.byLevelColor = color;
  return *this;
}
// The colour is stored even when `on` is false, so a level can hold an override colour that is not
// in force.
LevelBuilder& LevelBuilder::OverrideColor(UInt32 color, bool on) {
  m_record.overrideColor = color;
  m_record.overrideColorOn = on;
  return *this;
}
LevelBuilder& LevelBuilder::Transparency(double transparency) {
  m_record.transparency = transparency;
  return *this;
}
LevelBuilder& LevelBuilder::Status(int status) {
  m_record.status = status;
  return *this;
}

// Only indices present in the table are accepted. Other colour values go through Entry, which is
// not limited in this way.
ColorMapBuilder& ColorMapBuilder::Index(UInt32 index, IntColorDef color) {
  if (index >= m_table.index.size())
    throw std::out_of_range("colour table index past 255");
  m_table.index[index] = color;
  return *this;
}

// A second entry for the same value replaces the first, with its book and name.
ColorMapBuilder& ColorMapBuilder::Entry(UInt32 value, IntColorDef color,
                                        std::wstring book, std::wstring name) {
  m_table.named[value] = NamedColor{color, std::move(book), std::move(name)};
  return *this;
}

ViewBuilder& ViewBuilder::Open(bool on) {
  m_record.open = on;
  return *this;
}
ViewBuilder& ViewBuilder::RootModel(ModelId id) {
  m_record.rootModel = id;
  return *this;
}
// Replaces the whole flag word, including the camera bit, so CameraOn has to be called after it.
ViewBuilder& ViewBuilder::Flags(UInt32 flags) {
  m_record.flags = flags;
  return *this;
}
// Changes one bit and keeps the others: flags of 0x1 become 0x400001 when the camera goes on and
// 0x1 again when it goes off.
ViewBuilder& ViewBuilder::CameraOn(bool on) {
  constexpr UInt32 kCameraOn = 0x400000;
  m_record.flags =
      on ? (m_record.flags | kCameraOn) : (m_record.flags & ~kCameraOn);
  return *this;
}
ViewBuilder& ViewBuilder::Center(DPoint3d center) {
  m_record.center = center;
  return *this;
}
ViewBuilder& ViewBuilder::Extent(double width, double height, double depth) {
  m_record.delta = DVec3d{width, height, depth};
  return *this;
}
ViewBuilder& ViewBuilder::Rotation(RotMatrix rotation) {
  m_record.rotation = rotation;
  return *this;
}
ViewBuilder& ViewBuilder::Eye(DPoint3d eye) {
  m_record.eyePoint = eye;
  return *this;
}
ViewBuilder& ViewBuilder::FocalLength(double focalLength) {
  m_record.focalLength = focalLength;
  return *this;
}
// No target is stored. The build uses the view's root model, so RootModel may be called before or
// after this.
ViewBuilder& ViewBuilder::LevelOff(LevelId level) {
  m_off.emplace_back(level, std::nullopt);
  return *this;
}
ViewBuilder& ViewBuilder::LevelOff(LevelId level, LevelMaskTarget target) {
  m_off.emplace_back(level, target);
  return *this;
}

ViewGroupBuilder& ViewGroupBuilder::Name(std::wstring name) {
  m_record.name = std::move(name);
  return *this;
}
ViewGroupBuilder&
ViewGroupBuilder::ElementId(Bentley::DgnPlatform::ElementId id) {
  m_record.elementId = id;
  return *this;
}
ViewGroupBuilder& ViewGroupBuilder::LastModified(Int64 time) {
  m_record.lastModified = time;
  return *this;
}
// Asking for a view that does not exist yet creates it and the ones before it with default values:
// View(3) on an empty group makes views 0 to 3.
ViewBuilder& ViewGroupBuilder::View(size_t i) {
  while (m_views.size() <= i)
    m_views.emplace_back();
  return m_views[i];
}

// The id is the size of the list after the new group has been added, so the first group gets 1 and
// the second 2. ElementId on the returned group can change it.
ViewGroupBuilder& ViewGroupsBuilder::Group(std::wstring name) {
  m_groups.emplace_back();
  m_groups.back().Name(std::move(name)).ElementId(m_groups.size());
  return m_groups.back();
}

// A negative index means that no group is active yet. The first call then adds a group named
// "Active" at the end, even if other groups exist, and later calls return that same group.
ViewGroupBuilder& ViewGroupsBuilder::Active() {
  if (m_active < 0) {
    Group(L"Active");
    m_active = static_cast<int>(m_groups.size()) - 1;
  }
  return m_groups[static_cast<size_t>(m_active)];
}

// Takes a position in the list, counted from 0, and does not check it. The group must exist before
// Active is called; a negative value makes Active add a new group.
ViewGroupsBuilder& ViewGroupsBuilder::SetActive(int i) {
  m_active = i;
  return *this;
}

// The id should not be 0: instances refer to their definition by id, and the build lists only
// definitions that have one.
ElementBuilder& DictionaryBuilder::SharedCellDefinition(ElementId id,
                                                        std::wstring name) {
  m_elements.push_back(ElementBuilder(ElementKind::SharedCellDefinition, id)
                           .Name(std::move(name)));
  return m_elements.back();
}

ElementBuilder& DictionaryBuilder::AnonymousSharedCellDefinition(ElementId id) {
  m_elements.push_back(
      ElementBuilder(ElementKind::SharedCellDefinition, id).Anonymous());
  return m_elements.back();
}

// The element may itself be a shared-cell definition. The build looks at the kind and not at the
// call that added it.
ElementBuilder& DictionaryBuilder::AddControl(ElementBuilder element) {
  m_elements.push_back(std::move(element));
  return m_elements.back();
}

// Leaves out only the settings element that a build otherwise puts first. Elements added to the
// dictionary are still built.
DictionaryBuilder& DictionaryBuilder::EmptyDictionary() {
  m_defaultSettings = false;
  return *this;
}

// ---------------------------------------------------------------------------
// FileBuilder

FileBuilder::FileBuilder(std::wstring path) { m_data.path = std::move(path); }

FileBuilder& FileBuilder::Version(int major, int minor, int format) {
  m_data.majorVersion = major;
  m_data.minorVersion = minor;
  m_data.format = format;
  return *this;
}

FileBuilder& FileBuilder::VersionFails(int status) {
  m_data.versionStatus = status;
  return *this;
}
FileBuilder& FileBuilder::LoadStatus(int status) {
  m_data.loadStatus = status;
  return *this;
}
FileBuilder& FileBuilder::NoDocument() {
  m_data.noDocument = true;
  return *this;
}
FileBuilder& FileBuilder::NoDgnFile() {
  m_data.noDgnFile = true;
  return *this;
}

// The count is optional and replaced by each call, so leaving it out clears a count set earlier.
FileBuilder& FileBuilder::DictionaryFill(int status,
                                         std::optional<UInt32> elementCount) {
  m_data.dictionary.fillStatus = status;
  m_data.dictionary.elementCount = elementCount;
  return *this;
}

FileBuilder& FileBuilder::DefaultModel(ModelId id) {
  m_data.defaultModel = id;
  return *this;
}
FileBuilder& FileBuilder::LastActiveModel(ModelId id) {
  m_data.lastActiveModel = id;
  return *this;
}

FileBuilder& FileBuilder::Schema(SchemaRecord schema) {
  m_data.schemas.push_back(std::move(schema));
  return *this;
}

// Returns the level already stored under this id, if there is one. Repeated calls edit one level
// and do not make duplicates.
LevelBuilder& FileBuilder::Level(LevelId id) {
  for (LevelBuilder& level : m_levels)
    if (level.Record().id == id)
      return level;
  m_levels.emplace_back(id);
  return m_levels.back();
}

// Finds a model by id or adds it. For an existing model a name that is not empty renames it, while
// an empty one keeps the old name, so Model(id, {}) is enough to reach it again.
ModelBuilder& FileBuilder::Model(ModelId id, std::wstring name) {
  for (ModelBuilder& model : m_models)
    if (model.GetId() == id) {
      if (!name.empty())
        model.Name(std::move(name));
      return model;
    }
  m_models.emplace_back(id, std::move(name));
  return m_models.back();
}

std::shared_ptr<DesignFileData> FileBuilder::Build() const {
  auto data = std::make_shared<DesignFileData>(m_data);

  // The scan has to finish before anything is built. If explicit ids go up to 40, automatic ones
  // start at 41 and cannot meet an explicit id that occurs later in the file.
  ElementId maxId = 0;
  // Known in advance, so an instance can be measured whatever the order of the elements. Only
  // top-level dictionary elements are listed, and of two definitions with one id the later counts.
  std::map<ElementId, const ElementBuilder*> definitions;
  for (const ElementBuilder& desc : m_dictionary.m_elements) {
    BuildContext::MaxId(desc, maxId);
    if (desc.GetKind() == ElementKind::SharedCellDefinition &&
        desc.GetId() != 0)
      definitions[desc.GetId()] = &desc;
  }
  for (const ModelBuilder& model : m_models) {
    for (const ElementBuilder& desc : model.m_graphics)
      BuildContext::MaxId(desc, maxId);
    for (const ElementBuilder& desc : model.m_controls)
      BuildContext::MaxId(desc, maxId);
  }
  BuildContext context(maxId + 1, std::move(definitions));

  // The record starts as a copy of m_data, so the list is emptied before it is filled from the
  // builders.
  data->dictionary.controlElements.clear();
  // When present, the settings element comes first in the list and, having no id of its own, takes
  // the first automatic one.
  if (m_dictionary.m_defaultSettings)
    data->dictionary.controlElements.push_back(
        context.Build(ElementBuilder(ElementKind::NonGraphic), false));
  for (const ElementBuilder& desc : m_dictionary.m_elements)
    data->dictionary.controlElements.push_back(context.Build(desc, false));

  data->models.clear();
  // Models keep the order in which they were added. Within each, graphic elements are numbered
  // before control elements, which matters only for automatic ids.
  for (const ModelBuilder& model : m_models) {
    ModelRecord record = model.m_record;
    for (const ElementBuilder& desc : model.m_graphics)
      record.graphicElements.push_back(context.Build(desc, false));
    for (const ElementBuilder& desc : model.m_controls)
      record.controlElements.push_back(context.Build(desc, false));
    for (const AttachmentBuilder& attachment : model.m_attachments)
      record.attachments.push_back(attachment.Record());
    data->models.push_back(std::move(record));
  }

  data->levels.clear();
  for (const LevelBuilder& level : m_levels)
    data->levels.push_back(level.Record());
  data->colors = m_colors.Table();

  data->viewGroups.clear();
  for (const ViewGroupBuilder& group : m_viewGroups.m_groups) {
    ViewGroupRecord record = group.m_record;
    for (const ViewBuilder& view : group.m_views) {
      ViewRecord viewRecord = view.m_record;
      // Levels switched off for the same target are gathered in one mask, and the masks keep the
      // order in which their targets first appear. With root model 2, LevelOff(3) and LevelOff(5)
      // give a single mask for model 2 holding 3 and 5.
      for (const auto& [level, target] : view.m_off) {
        LevelMaskTarget where =
            target ? *target : LevelMaskTarget::Model(viewRecord.rootModel);
        auto mask = std::find_if(
            viewRecord.levelMasks.begin(), viewRecord.levelMasks.end(),
            [&](const LevelMaskRecord& m) { return m.target == where; });
        // insert returns an iterator to the new mask, which replaces the end iterator before the
        // level is added through it.
        if (mask == viewRecord.levelMasks.end())
          mask = viewRecord.levelMasks.insert(viewRecord.levelMasks.end(),
                                              LevelMaskRecord{where, {}});
        mask->levelsOff.push_back(level);
      }
      record.views.push_back(std::move(viewRecord));
    }
    data->viewGroups.push_back(std::move(record));
  }
  // Stays negative when neither Active nor SetActive has chosen a group, even if groups exist.
  data->activeViewGroup = m_viewGroups.m_active;
  return data;
}

} // namespace build
} // namespace standin
