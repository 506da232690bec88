// Builders of whole design files in memory, for tests.
//
//   using namespace standin::build;
//   FileBuilder f(L"C:\\p\\site.dgn");
//   f.Version(8, 11).DefaultModel(0).LastActiveModel(0);
//   f.Level(5).Name(L"Walls").Priority(3).ByLevelColor(3);
//   f.ColorMap().Entry(3, {255, 128, 0, 0}, L"Book", L"Orange");
//   ElementBuilder& door = f.Dictionary().SharedCellDefinition(900, L"DOOR");
//   door.Child(Line({0, 0, 0}, {1000, 0, 0}).Level(64).Color(ByLevel));
//   ModelBuilder& m = f.Model(0, L"Default").Is3d(false).UorPerMeter(1000);
//   m.Line(42, {0, 0, 0}, {1000, 0, 0}).Level(5).Color(3).Priority(7);
//   m.NormalCell(44, L"Label").Description(L"Label").Child(Text(L"A B"));
//   m.SharedCellInstance(45, door).Overrides(0x1 | 0x8).Origin({5000, 0, 0});
//   door.Child(SharedCellInstance(knob).Origin({900, 0, 0}));  // nested
//   m.ComplexChain(46, {Line({0, 0, 0}, {10, 0, 0}), Arc(quarter)});
//   m.BsplineCurve(47, BsplineCurvePayload{4, false, poles, {}, {}});
//   m.Line(48, {0, 0, 0}, {1, 0, 0}).EC(pipe).Xml(1, 2, L"urn:x", L"<Pipe size=\"2\"/>").Linkage(7, {1, 2});
//   f.ViewGroups().Active().View(0).RootModel(0).CameraOn(true).Extent(1000, 500);
//   ScopedFile file(f);   // DgnDocument::CreateForLocalFile(L"C:\\p\\site.dgn") now finds it
//
// What the builder fills in unless a test says otherwise:
//  - element ids: elements given id 0 (children, pieces) get ids after the
//    largest id the test gave, in build order;
//  - the header: type from the kind, graphic bit from the kind, level 0,
//    colour 0, weight 0, style 0, priority 0, transparency 0, the element id,
//    the size and linkage start, and the range in storage units (floor of the
//    low, ceiling of the high corner) computed from the geometry (cells from
//    their children, shared-cell instances from their definition under the
//    placement, curves by their true extent, see DgnPlatform/ElementGeometry.h);
//    elements without geometry get a zero range;
//  - the dictionary holds one non-graphic settings element (so the file opens)
//    unless `EmptyDictionary` is asked for;
//  - version 8.0, format 2, default and last active model 0, no active view
//    group.
// `RawByte` and `RangeValues` overwrite the computed header afterwards, for
// negative tests (broken range, priority sentinel, non-graphic element).
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DgnPlatform/ModelInfo.h"
#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnPlatformStandIn/ElementData.h"
#include "DgnPlatformStandIn/ElementECData.h"
#include "Geom/GeomApi.h"

namespace standin {
namespace build {

using Bentley::Byte;
using Bentley::DEllipse3d;
using Bentley::DPoint3d;
using Bentley::DVec3d;
using Bentley::Int32;
using Bentley::Int64;
using Bentley::RotMatrix;
using Bentley::Transform;
using Bentley::UInt16;
using Bentley::UInt32;
using Bentley::DgnPlatform::DgnModelType;
using Bentley::DgnPlatform::ElementId;
using Bentley::DgnPlatform::LevelId;
using Bentley::DgnPlatform::ModelId;
using Bentley::DgnPlatform::UnitDefinition;
using Bentley::DgnPlatform::UnitSystem;

/// Colour sentinels of element colours.
constexpr UInt32 ByLevel = 0xFFFFFFFF;
constexpr UInt32 ByCell = 0xFFFFFFFE;

/// One element, described for the builder.
class DGNPLATFORM_EXPORT ElementBuilder {
public:
  explicit ElementBuilder(ElementKind kind, ElementId id = 0);

  // Header.
  ElementBuilder& Id(ElementId id);
  ElementBuilder& Level(LevelId level);
  ElementBuilder& Color(UInt32 color);
  ElementBuilder& Weight(UInt32 weight);
  ElementBuilder& Style(Int32 style);
  ElementBuilder& Priority(Int32 priority);
  ElementBuilder& Transparency(double transparency);
  ElementBuilder& Class(Byte elementClass);
  ElementBuilder& GraphicGroup(UInt32 group);
  ElementBuilder& NotDisplayed(bool on = true);
  /// Clears (or sets) the graphic bit, whatever the kind.
  ElementBuilder& Graphic(bool on);
  /// Overrides the element type number.
  ElementBuilder& Type(UInt16 type);
  /// The range, in storage units (as doubles; floor and ceiling are taken).
  ElementBuilder& Range(DPoint3d low, DPoint3d high);
  /// The six stored range values exactly as given (may be invalid).
  ElementBuilder& RangeValues(Int64 lowX, Int64 lowY, Int64 lowZ, Int64 highX,
                              Int64 highY, Int64 highZ);
  /// Overwrites one byte after everything else is written (the buffer grows
  /// when the offset lies past its end).
  ElementBuilder& RawByte(size_t offset, Byte value);

  // Linkages, in the order given.
  /// A user-data linkage with that id; the data is padded with zeros to the
  /// size its header can express (no data: a header of size 0, which ends
  /// the linkage area).
  ElementBuilder& Linkage(UInt16 id, std::vector<Byte> data);
  /// A linkage with exactly these header words and data bytes.
  ElementBuilder& RawLinkage(UInt16 info, UInt16 primaryId,
                             std::vector<Byte> data);
  /// Bytes appended to the linkage area as they are (a damaged area: a cut
  /// header, a size that runs past the element, zero words).
  ElementBuilder& RawLinkageBytes(std::vector<Byte> bytes);

  // EC instances and XML fragments, in the order given (DgnECManager.h,
  // XmlFragment.h).
  /// An instance of the element's own data (found by intrinsic searches).
  ElementBuilder& EC(ECObjects::IECInstancePtr instance);
  /// An instance attached from outside (found by extrinsic searches).
  ElementBuilder& ExtrinsicEC(ECObjects::IECInstancePtr instance);
  /// An instance the element only refers to: found by intrinsic searches,
  /// but not bound to the element (GetAsElementInstance answers null).
  ElementBuilder& ReferencedEC(ECObjects::IECInstancePtr instance);
  /// An XML fragment; no `schemaUrn` gives a fragment without one.
  ElementBuilder& Xml(UInt32 appId, UInt32 appType,
                      std::optional<std::wstring> schemaUrn, std::wstring text);
  /// A null entry in the element's fragment list.
  ElementBuilder& NullXml();

  // Texts and flags the handlers answer.
  ElementBuilder& Description(std::wstring description);
  ElementBuilder& ReservedFlag(bool on = true);
  ElementBuilder& SolidFill(UInt32 fillColor);
  ElementBuilder& Pattern(bool on = true);
  /// The property query reports exactly these values for the element
  /// itself (DgnPlatform/PropertyContext.h).
  ElementBuilder& Reports(std::vector<PropertyReport> reports);

  // Cells, shared cells and complex elements.
  ElementBuilder& Child(ElementBuilder child);
  ElementBuilder& Name(std::wstring name);
  ElementBuilder& Anonymous(bool on = true);
  ElementBuilder& Origin(DPoint3d origin);
  ElementBuilder& Rotation(RotMatrix rotation);
  ElementBuilder& Scale(DVec3d scale);
  /// A shared-cell instance's override record with these flags.
  ElementBuilder& Overrides(UInt16 flags);
  /// A shared-cell instance without an override record.
  ElementBuilder& NoOverrides();
  /// Text: draw with a background.
  ElementBuilder& Background(bool on = true);
  /// Text and text node: the character size (storage units; a builder text
  /// starts with 0 by 0, which draws no glyphs).
  ElementBuilder& TextSize(double width, double height);
  /// Text and text node: the stored justification (0 to 14).
  ElementBuilder& Justification(UInt32 justification);
  /// Text and text node: the font number.
  ElementBuilder& Font(UInt32 font);
  /// Text and text node: the rotation of the text's axes (cells: use
  /// Rotation).
  ElementBuilder& TextRotation(RotMatrix rotation);
  /// Replaces the typed payload.
  ElementBuilder& Payload(ElementPayload payload);

  ElementKind GetKind() const { return m_kind; }
  ElementId GetId() const { return m_id; }
  const ElementPayload& GetPayload() const { return m_payload; }
  const std::vector<ElementBuilder>& GetChildren() const { return m_children; }

private:
  friend class BuildContext;
  ElementECData& EcData();
  struct RawLink {
    UInt16 info;
    UInt16 primaryId;
    std::vector<Byte> data;
  };

  ElementKind m_kind;
  ElementId m_id;
  ElementPayload m_payload;
  std::vector<ElementBuilder> m_children;
  LevelId m_level = 0;
  UInt32 m_color = 0;
  UInt32 m_weight = 0;
  Int32 m_style = 0;
  Int32 m_priority = 0;
  double m_transparency = 0.0;
  Byte m_class = 0;
  UInt32 m_graphicGroup = 0;
  bool m_notDisplayed = false;
  std::optional<bool> m_graphic;
  std::optional<UInt16> m_type;
  std::optional<Bentley::DRange3d> m_range;
  std::optional<std::array<Int64, 6>> m_rangeValues;
  std::vector<std::pair<size_t, Byte>> m_rawBytes;
  std::vector<RawLink> m_linkages;
  std::vector<Byte> m_rawLinkageBytes;
  std::optional<ElementECData> m_ecData;
  std::wstring m_description;
  bool m_reservedFlag = false;
  AreaFill m_fill;
  std::optional<std::vector<PropertyReport>> m_reports;
};

// Free builders of elements (children, pieces); id 0 is assigned at build.
DGNPLATFORM_EXPORT ElementBuilder Line(DPoint3d start, DPoint3d end);
DGNPLATFORM_EXPORT ElementBuilder LineString(std::vector<DPoint3d> points);
DGNPLATFORM_EXPORT ElementBuilder Shape(std::vector<DPoint3d> points);
DGNPLATFORM_EXPORT ElementBuilder PointString(std::vector<DPoint3d> points);
DGNPLATFORM_EXPORT ElementBuilder Arc(DEllipse3d ellipse);
DGNPLATFORM_EXPORT ElementBuilder Ellipse(DEllipse3d ellipse);
DGNPLATFORM_EXPORT ElementBuilder Point(DPoint3d point);
DGNPLATFORM_EXPORT ElementBuilder PointCloud(std::vector<DPoint3d> points);
/// A curve element: every stored point, the two end-tangent points at each
/// end included (DgnPlatform/ElementGeometry.h).
DGNPLATFORM_EXPORT ElementBuilder Curve(std::vector<DPoint3d> points);
DGNPLATFORM_EXPORT ElementBuilder BsplineCurve(BsplineCurvePayload curve);
/// A complex chain or shape of these components, in order.
DGNPLATFORM_EXPORT ElementBuilder
ComplexChain(std::vector<ElementBuilder> components);
DGNPLATFORM_EXPORT ElementBuilder
ComplexShape(std::vector<ElementBuilder> components);
/// A grouped hole: the outer loop, then the holes.
DGNPLATFORM_EXPORT ElementBuilder
GroupedHole(ElementBuilder outer, std::vector<ElementBuilder> holes);
/// An associative region of these loops (the first is the outer one).
DGNPLATFORM_EXPORT ElementBuilder
AssocRegion(std::vector<ElementBuilder> loops);
DGNPLATFORM_EXPORT ElementBuilder MultiLine(std::vector<DPoint3d> points,
                                            std::vector<double> offsets,
                                            bool closed = false);
/// A dimension that draws (and drops to) these pieces.
DGNPLATFORM_EXPORT ElementBuilder Dimension(std::vector<ElementBuilder> pieces);
DGNPLATFORM_EXPORT ElementBuilder TextNode(std::vector<ElementBuilder> texts);
DGNPLATFORM_EXPORT ElementBuilder Text(std::wstring text,
                                       DPoint3d origin = DPoint3d{0, 0, 0});
DGNPLATFORM_EXPORT ElementBuilder NormalCell(std::wstring name);
/// An instance of a shared-cell definition (its id, name and anonymity are
/// copied from the definition), for placing inside cells and definitions.
DGNPLATFORM_EXPORT ElementBuilder
SharedCellInstance(const ElementBuilder& definition);
/// An instance of a definition by id (which need not exist).
DGNPLATFORM_EXPORT ElementBuilder SharedCellInstance(ElementId definitionId,
                                                     std::wstring name);
DGNPLATFORM_EXPORT ElementBuilder
Brep(std::vector<Byte> data, UInt32 kind,
     Transform transform = Transform::FromIdentity());
/// A mesh element of this polyface (kept as given; the query answers copies).
DGNPLATFORM_EXPORT ElementBuilder Mesh(Bentley::PolyfaceHeaderPtr polyface);
DGNPLATFORM_EXPORT ElementBuilder
SolidPrimitive(Bentley::ISolidPrimitivePtr primitive);
/// A solid primitive whose handler also answers the mesh query, with
/// `displayMesh`.
DGNPLATFORM_EXPORT ElementBuilder
MeshedSolidPrimitive(Bentley::ISolidPrimitivePtr primitive,
                     Bentley::PolyfaceHeaderPtr displayMesh);
DGNPLATFORM_EXPORT ElementBuilder
BsplineSurface(Bentley::MSBsplineSurfacePtr surface);
/// An extended element (type 106) that draws these pieces, in order.
DGNPLATFORM_EXPORT ElementBuilder Extended(std::vector<GraphicsPiece> pieces);
DGNPLATFORM_EXPORT ElementBuilder Element(ElementKind kind);

/// One reference attachment of a model.
class DGNPLATFORM_EXPORT AttachmentBuilder {
public:
  explicit AttachmentBuilder(AttachmentRecord record)
      : m_record(std::move(record)) {}
  AttachmentBuilder& LogicalName(std::wstring name);
  AttachmentBuilder& Description(std::wstring description);
  AttachmentBuilder& AttachFileName(std::wstring name);
  AttachmentBuilder& TransformToParent(Transform transform);
  AttachmentBuilder& NestDepth(UInt16 depth);
  AttachmentBuilder& Displayed(bool on);
  AttachmentBuilder& Level(LevelId level);
  AttachmentBuilder& LevelControlsDisplay(bool on);
  AttachmentBuilder& RightNotGranted(bool on = true);
  AttachmentBuilder& Clipped(bool on = true);
  /// The clip's boundary polygon (in the clip's frame); also sets Clipped.
  AttachmentBuilder& ClipPolygon(std::vector<Bentley::DPoint2d> points);
  /// A mask polygon of the clip (in the clip's frame).
  AttachmentBuilder& ClipMask(std::vector<Bentley::DPoint2d> points);
  AttachmentBuilder& ClipRotation(RotMatrix rotation);
  AttachmentBuilder& FrontClip(double depth);
  AttachmentBuilder& BackClip(double depth);
  AttachmentBuilder& ClipElement(ElementId id);
  const AttachmentRecord& Record() const { return m_record; }

private:
  AttachmentRecord m_record;
};

class DGNPLATFORM_EXPORT ModelBuilder {
public:
  ModelBuilder(ModelId id, std::wstring name);

  ModelBuilder& Name(std::wstring name);
  ModelBuilder& Hidden(bool on = true);
  ModelBuilder& Is3d(bool on);
  ModelBuilder& TreatAs3d(bool on);
  ModelBuilder& Type(DgnModelType type);
  ModelBuilder& UorPerMeter(double uorPerMeter);
  ModelBuilder& GlobalOrigin(DPoint3d origin);
  ModelBuilder& MasterUnit(UnitSystem system, double numerator,
                           double denominator, std::wstring label = L"");
  ModelBuilder& SubUnit(UnitSystem system, double numerator, double denominator,
                        std::wstring label = L"");
  ModelBuilder& AnnotationScale(double scale);
  ModelBuilder& Sheet(Bentley::DgnPlatform::SheetDef sheet);
  /// The model answers no graphic-element list.
  ModelBuilder& NoGraphicList();
  /// FillSections answers this status (and fills nothing when non-zero).
  ModelBuilder& FillStatus(int status);
  /// GetElementCount answers this count.
  ModelBuilder& ElementCount(UInt32 count);

  /// Appends a graphic element; answers the stored builder for chaining.
  ElementBuilder& Add(ElementBuilder element);
  /// Appends a control element.
  ElementBuilder& AddControl(ElementBuilder element);
  ElementBuilder& Line(ElementId id, DPoint3d start, DPoint3d end);
  ElementBuilder& LineString(ElementId id, std::vector<DPoint3d> points);
  ElementBuilder& Shape(ElementId id, std::vector<DPoint3d> points);
  ElementBuilder& PointString(ElementId id, std::vector<DPoint3d> points);
  ElementBuilder& Arc(ElementId id, DEllipse3d ellipse);
  ElementBuilder& Ellipse(ElementId id, DEllipse3d ellipse);
  ElementBuilder& Point(ElementId id, DPoint3d point);
  ElementBuilder& PointCloud(ElementId id, std::vector<DPoint3d> points);
  ElementBuilder& Curve(ElementId id, std::vector<DPoint3d> points);
  ElementBuilder& BsplineCurve(ElementId id, BsplineCurvePayload curve);
  ElementBuilder& ComplexChain(ElementId id,
                               std::vector<ElementBuilder> components);
  ElementBuilder& ComplexShape(ElementId id,
                               std::vector<ElementBuilder> components);
  ElementBuilder& GroupedHole(ElementId id, ElementBuilder outer,
                              std::vector<ElementBuilder> holes);
  ElementBuilder& MultiLine(ElementId id, std::vector<DPoint3d> points,
                            std::vector<double> offsets, bool closed = false);
  ElementBuilder& Dimension(ElementId id, std::vector<ElementBuilder> pieces);
  ElementBuilder& Text(ElementId id, std::wstring text,
                       DPoint3d origin = DPoint3d{0, 0, 0});
  ElementBuilder& NormalCell(ElementId id, std::wstring name);
  /// An instance of a shared-cell definition of the dictionary (its id, name
  /// and anonymity are copied from the definition).
  ElementBuilder& SharedCellInstance(ElementId id,
                                     const ElementBuilder& definition);
  /// An instance of a definition by id (which need not exist: a missing
  /// definition).
  ElementBuilder& SharedCellInstance(ElementId id, ElementId definitionId,
                                     std::wstring name);
  ElementBuilder& Brep(ElementId id, std::vector<Byte> data, UInt32 kind,
                       Transform transform = Transform::FromIdentity());
  ElementBuilder& Mesh(ElementId id, Bentley::PolyfaceHeaderPtr polyface);
  ElementBuilder& SolidPrimitive(ElementId id,
                                 Bentley::ISolidPrimitivePtr primitive);
  ElementBuilder& BsplineSurface(ElementId id,
                                 Bentley::MSBsplineSurfacePtr surface);
  ElementBuilder& Extended(ElementId id, std::vector<GraphicsPiece> pieces);
  ElementBuilder& Element(ElementId id, ElementKind kind);

  AttachmentBuilder& Attachment(ElementId id, std::wstring fullPath,
                                std::wstring modelName = L"");
  /// An empty slot in the attachment array.
  ModelBuilder& EmptyAttachmentSlot();
  /// The model answers an attachment array even when it has no attachments.
  ModelBuilder& AttachmentListWhenEmpty();

  ModelId GetId() const { return m_record.id; }

private:
  friend class FileBuilder;
  ModelRecord m_record; // everything but elements and attachments
  std::deque<ElementBuilder> m_graphics;
  std::deque<ElementBuilder> m_controls;
  std::deque<AttachmentBuilder> m_attachments;
};

class DGNPLATFORM_EXPORT LevelBuilder {
public:
  explicit LevelBuilder(LevelId id);
  LevelBuilder& ElementId(Bentley::DgnPlatform::ElementId id);
  LevelBuilder& Name(std::wstring name);
  LevelBuilder& Description(std::wstring description);
  LevelBuilder& Display(bool on);
  LevelBuilder& Frozen(bool on);
  LevelBuilder& Priority(Int32 priority);
  LevelBuilder& ByLevelColor(UInt32 color);
  LevelBuilder& OverrideColor(UInt32 color, bool on);
  LevelBuilder& Transparency(double transparency);
  /// The status LevelHandle::GetStatus answers for the level.
  LevelBuilder& Status(int status);
  const LevelRecord& Record() const { return m_record; }

private:
  LevelRecord m_record;
};

class DGNPLATFORM_EXPORT ColorMapBuilder {
public:
  /// Sets entry i (0-255) of the colour table.
  ColorMapBuilder& Index(UInt32 index, IntColorDef color);
  /// Names a colour value (any value): its colour, book name and colour name.
  ColorMapBuilder& Entry(UInt32 value, IntColorDef color,
                         std::wstring book = L"", std::wstring name = L"");
  const ColorTable& Table() const { return m_table; }

private:
  ColorTable m_table;
};

class DGNPLATFORM_EXPORT ViewBuilder {
public:
  ViewBuilder& Open(bool on);
  ViewBuilder& RootModel(ModelId id);
  ViewBuilder& Flags(UInt32 flags);
  ViewBuilder& CameraOn(bool on);
  ViewBuilder& Center(DPoint3d center);
  ViewBuilder& Extent(double width, double height, double depth = 0.0);
  ViewBuilder& Rotation(RotMatrix rotation);
  ViewBuilder& Eye(DPoint3d eye);
  ViewBuilder& FocalLength(double focalLength);
  /// Turns a level off for the view's root model.
  ViewBuilder& LevelOff(LevelId level);
  /// Turns a level off for a model or an attachment.
  ViewBuilder& LevelOff(LevelId level, LevelMaskTarget target);
  const ViewRecord& Record() const { return m_record; }

private:
  ViewRecord m_record;
  std::vector<std::pair<LevelId, std::optional<LevelMaskTarget>>> m_off;
  friend class FileBuilder;
};

class DGNPLATFORM_EXPORT ViewGroupBuilder {
public:
  ViewGroupBuilder& Name(std::wstring name);
  ViewGroupBuilder& ElementId(Bentley::DgnPlatform::ElementId id);
  ViewGroupBuilder& LastModified(Int64 time);
  /// View i (views up to i are created, open, on model 0).
  ViewBuilder& View(size_t i);

private:
  friend class FileBuilder;
  ViewGroupRecord m_record;
  std::deque<ViewBuilder> m_views;
};

class DGNPLATFORM_EXPORT ViewGroupsBuilder {
public:
  /// A new group.
  ViewGroupBuilder& Group(std::wstring name = L"");
  /// The active group (a new one named "Active" when none is active yet).
  ViewGroupBuilder& Active();
  /// Makes group i the active one.
  ViewGroupsBuilder& SetActive(int i);

private:
  friend class FileBuilder;
  std::deque<ViewGroupBuilder> m_groups;
  int m_active = -1;
};

class DGNPLATFORM_EXPORT DictionaryBuilder {
public:
  /// A shared-cell definition; its children are given with Child.
  ElementBuilder& SharedCellDefinition(ElementId id, std::wstring name);
  ElementBuilder& AnonymousSharedCellDefinition(ElementId id);
  ElementBuilder& AddControl(ElementBuilder element);
  /// Leaves out the default settings element.
  DictionaryBuilder& EmptyDictionary();

private:
  friend class FileBuilder;
  std::deque<ElementBuilder> m_elements;
  bool m_defaultSettings = true;
};

class DGNPLATFORM_EXPORT FileBuilder {
public:
  explicit FileBuilder(std::wstring path);

  FileBuilder& Version(int major, int minor, int format = 2);
  /// GetVersion answers this non-zero status.
  FileBuilder& VersionFails(int status = 0x8000);
  /// LoadDgnFile answers this status.
  FileBuilder& LoadStatus(int status);
  /// DgnDocument::CreateForLocalFile answers null.
  FileBuilder& NoDocument();
  /// DgnFile::Create answers null.
  FileBuilder& NoDgnFile();
  /// The dictionary's FillSections status and, when given, its element count.
  FileBuilder&
  DictionaryFill(int status, std::optional<UInt32> elementCount = std::nullopt);
  FileBuilder& DefaultModel(ModelId id);
  FileBuilder& LastActiveModel(ModelId id);
  /// An EC schema of the file (stored in it, for every host type unless the
  /// record says otherwise).
  FileBuilder& Schema(SchemaRecord schema);
  FileBuilder& Schema(std::wstring name) {
    return Schema(SchemaRecord{std::move(name)});
  }

  LevelBuilder& Level(LevelId id);
  ColorMapBuilder& ColorMap() { return m_colors; }
  /// The model with that id, created (in index order) on first use.
  ModelBuilder& Model(ModelId id, std::wstring name = L"");
  DictionaryBuilder& Dictionary() { return m_dictionary; }
  ViewGroupsBuilder& ViewGroups() { return m_viewGroups; }

  const std::wstring& Path() const { return m_data.path; }
  /// The design file, ready to register.
  std::shared_ptr<DesignFileData> Build() const;

private:
  DesignFileData m_data; // everything but what the sub-builders hold
  std::deque<LevelBuilder> m_levels;
  ColorMapBuilder m_colors;
  std::deque<ModelBuilder> m_models;
  DictionaryBuilder m_dictionary;
  ViewGroupsBuilder m_viewGroups;
};

} // namespace build
} // namespace standin
