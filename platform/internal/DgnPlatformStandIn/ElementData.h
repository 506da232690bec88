// The stored form of one element: its raw bytes and a typed payload.
//
// An `ElementData` record holds everything the platform answers about one
// element: the raw buffer (header and linkage area, MSElement.h), the handler
// kind that decides which handler answers for it, the typed payload of that
// kind, its child elements (cell children, components of complex elements)
// and the few per-element texts and flags the handlers answer, and the EC
// instances and XML fragments stored with it (ElementECData.h).
//
// Records are shared-owned and immutable once stored: models, element
// references, handles and descriptors share them, so a handle copied into a
// long-lived object stays valid after its model is emptied. A handle that
// writes to its element (ElementHandle::GetElementP) writes to a copy.
//
// The test builder (DgnPlatformTesting/FileBuilder.h) and the disk reader
// (DesignFileData.h) make these records. New element kinds add a value to
// `ElementKind`, a handler in Handlers.cpp and, when they carry geometry, an
// alternative to `ElementPayload`.
//
// What each curve-bearing kind stores (storage units):
//   Line                LinePayload
//   Point               PointsPayload with its one point (a LinePayload is
//                       taken too: its start point)
//   LineString, Shape   PointsPayload (a shape's last point may repeat its
//                       first; the curves close it when it does not)
//   PointString,
//   PointCloud          PointsPayload
//   Arc, Ellipse        ArcPayload
//   Curve               PointsPayload: every stored point, the two end-tangent
//                       points at each end included (ElementGeometry.h)
//   BsplineCurve        BsplineCurvePayload
//   MultiLine           MultiLinePayload
//   ComplexChain,
//   ComplexShape        no payload; the components are the children, in order
//   GroupedHole         no payload; children: the outer loop, then the holes
//   AssocRegion         no payload; children: its loops (the first is outer)
//   Dimension           no payload; children: the pieces it draws (lines,
//                       arcs, texts), which dropping hands out
//   TextNode            no payload; children: its texts
//   Mesh                MeshPayload
//   SolidPrimitive,
//   MeshedSolidPrimitive SolidPrimitivePayload (the latter with its display
//                       mesh)
//   BsplineSurface      BsplineSurfacePayload
//   Extended            GraphicsScriptPayload (none: it draws nothing)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Bentley/bvector.h"
#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/MSElement.h"
#include "DgnPlatform/SCOverride.h"
#include "Geom/GeomApi.h"

namespace standin {

using Bentley::Byte;
using Bentley::UInt16;
using Bentley::UInt32;
using Bentley::UInt64;
using Bentley::DgnPlatform::ElementId;
using Bentley::DgnPlatform::LevelId;

/// Which handler answers for an element. `None` has no handler at all
/// (ElementHandle::GetHandler answers null).
enum class ElementKind : UInt16 {
  None = 0,
  NonGraphic, ///< a control element (settings, dictionary entries): Handler only
  Line,
  LineString,
  Shape,
  Arc,
  Ellipse,
  BsplineCurve,
  ComplexChain,
  ComplexShape,
  Point,
  PointCloud,
  PointString,
  GroupedHole,
  AssocRegion,
  MultiLine,
  Curve,
  NormalCell,
  SharedCellInstance,
  SharedCellDefinition,
  Text,
  TextNode,
  TextTable,
  Dimension,
  Mesh,
  SolidPrimitive,
  MeshedSolidPrimitive, ///< a solid primitive whose handler also answers the mesh query
  BsplineSurface,
  Brep,
  BrepWithMesh, ///< a B-rep element whose handler also answers the mesh query
  Extended,
};

/// The element type numbers (bytes 0-1) the layer writes by default for each
/// kind. Cell header 2, text node 7, text 17, dimension 33, shared-cell
/// instance 35, multi-line 36 and extended element 106 are fixed; the others
/// follow the classic numbering where it has one, and the layer's own (100 and
/// up) otherwise. The system recognises those other kinds only through their
/// handlers.
UInt16 DefaultElementType(ElementKind kind);
/// The handler's type name of a kind ("Line", "Line String", ...).
const wchar_t* KindTypeName(ElementKind kind);
/// Whether elements of the kind are graphic by default.
bool KindIsGraphic(ElementKind kind);
/// The handler of an element kind, or null for `ElementKind::None`
/// (DgnPlatform/Handler.h).
DGNPLATFORM_EXPORT Bentley::DgnPlatform::Handler*
HandlerForKind(ElementKind kind);

/// A placement of a cell or shared-cell instance: the origin, the rotation
/// and the per-axis scale of its children (in storage units).
struct Placement {
  Bentley::DPoint3d origin{0, 0, 0};
  Bentley::RotMatrix rotation = Bentley::RotMatrix::FromIdentity();
  Bentley::DVec3d scale{1, 1, 1};

  /// origin + rotation * diag(scale).
  Bentley::Transform ToTransform() const;
};

/// The override record of a shared-cell instance (DgnPlatform/SCOverride.h).
using Bentley::DgnPlatform::SCOverride;

struct NoPayload {};

/// Line: its segment.
struct LinePayload {
  Bentley::DSegment3d segment;
};

/// Line string, shape, point string, point cloud: the points in order.
struct PointsPayload {
  Bentley::bvector<Bentley::DPoint3d> points;
};

/// Arc and ellipse.
struct ArcPayload {
  Bentley::DEllipse3d ellipse;
};

/// Normal cell and shared-cell definition. The children are the record's
/// `children`, in the coordinates of the model (normal cells) or of the
/// definition (shared-cell definitions).
struct CellPayload {
  std::wstring name;
  Placement placement;
  bool anonymous = false;
};

/// Shared-cell instance.
struct SharedCellPayload {
  ElementId definitionId = 0; ///< id of the definition in the dictionary model
  std::wstring name; ///< the definition's name, empty for anonymous ones
  bool anonymous = false;
  Placement placement;
  bool hasOverrides = false; ///< false: GetSharedCellOverrides answers null
  SCOverride overrides;
};

/// Text and text node, with their run properties (DgnPlatform/TextString.h).
/// A text's origin is the lower-left corner of its box, whatever its
/// justification; a text node's is the node's origin, its justification
/// point. A node's own `text` is empty: its texts are its children. Sizes
/// are storage units; `justification` is the stored value (0 to 14).
struct TextPayload {
  std::wstring text;
  Bentley::DPoint3d origin{0, 0, 0};
  bool background = false;
  UInt32 font = 0;
  UInt32 justification = 2;
  double width = 0;  ///< character width (negative: mirrored)
  double height = 0; ///< character height
  Bentley::RotMatrix rotation = Bentley::RotMatrix::FromIdentity();
  double lineSpacing = 0; ///< text nodes: between their lines
};

/// B-rep solid: the kernel bytes as stored, their kernel kind and the entity
/// transform, handed to the solids administrator.
struct BrepPayload {
  std::vector<Byte> data;
  UInt32 kind = 0;
  Bentley::Transform transform = Bentley::Transform::FromIdentity();
};

/// B-spline curve. Poles are stored as points (not multiplied by their
/// weights); `weights` is empty for a non-rational curve, else one per pole;
/// `knots` is empty for uniform knots, else every knot of the curve, as many
/// as bSplineParam::NumberAllocatedKnots gives (Geom/MSBsplineCurve.h).
struct BsplineCurvePayload {
  int order = 4;
  bool closed = false;
  std::vector<Bentley::DPoint3d> poles;
  std::vector<double> weights;
  std::vector<double> knots;
};

/// Multi-line: its path and the offsets of its profile lines. An offset is
/// measured in the xy plane to the left of the path (negative: to the right).
struct MultiLinePayload {
  std::vector<Bentley::DPoint3d> points;
  std::vector<double> offsets;
  bool closed = false;
};

/// Mesh: its polyface. The stored polyface is never changed: the mesh query
/// answers a copy.
struct MeshPayload {
  Bentley::PolyfaceHeaderPtr polyface;
};

/// Solid primitive (cones, slabs, spheres, extrusions, revolutions); the
/// query answers a copy.
struct SolidPrimitivePayload {
  Bentley::ISolidPrimitivePtr primitive;
  /// What the mesh query of a MeshedSolidPrimitive answers (a copy).
  Bentley::PolyfaceHeaderPtr displayMesh = nullptr;
};

/// B-spline surface with its boundary loops; the query answers a copy.
struct BsplineSurfacePayload {
  Bentley::MSBsplineSurfacePtr surface;
};

/// The display parameters graphics output announces for one piece
/// (DgnPlatform/ElementGraphics.h). Colours are element colour values, or
/// TBGR values when their flag is set.
struct GraphicsParams {
  LevelId level = 0;
  UInt32 lineColor = 0;
  bool lineColorTBGR = false;
  UInt32 fillColor = 0;
  bool fillColorTBGR = false;
  double transparency = 0.0;
  UInt32 fillDisplay = 0;
  UInt32 weight = 0;
};

/// One piece an extended element draws: curves (filled or not), a
/// polyface, a solid-kernel body or a text, with its display parameters and
/// the transform announced before it (none: the identity).
struct GraphicsPiece {
  enum class Kind { Curves, Polyface, Body, Text };
  Kind kind = Kind::Curves;
  GraphicsParams params;
  std::optional<Bentley::Transform> transform;
  Bentley::CurveVectorPtr curves;
  bool filled = false;
  Bentley::PolyfaceHeaderPtr polyface;
  BrepPayload body;
  std::wstring text;
  bool background = false;
};

/// Extended element: the pieces graphics output delivers, in order.
struct GraphicsScriptPayload {
  std::vector<GraphicsPiece> pieces;
};

/// A payload kept on the heap: the few large ones (cells, shared cells,
/// B-rep solids) live there, so that the records of the common kinds stay
/// small. Copies copy the payload.
template <class T> class Boxed {
public:
  Boxed() : m_value(std::make_unique<T>()) {}
  Boxed(T value) : m_value(std::make_unique<T>(std::move(value))) {}
  Boxed(const Boxed& other) : m_value(std::make_unique<T>(*other.m_value)) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(const Boxed& other) {
    m_value = std::make_unique<T>(*other.m_value);
    return *this;
  }
  Boxed& operator=(Boxed&&) noexcept = default;

  T& operator*() { return *m_value; }
  const T& operator*() const { return *m_value; }
  T* operator->() { return m_value.get(); }
  const T* operator->() const { return m_value.get(); }

private:
  std::unique_ptr<T> m_value;
};

using ElementPayload =
    std::variant<NoPayload, LinePayload, PointsPayload, ArcPayload,
                 Boxed<CellPayload>, Boxed<SharedCellPayload>, TextPayload,
                 Boxed<BrepPayload>, BsplineCurvePayload, MultiLinePayload,
                 MeshPayload, SolidPrimitivePayload, BsplineSurfacePayload,
                 GraphicsScriptPayload>;

/// How a payload of kind T is held in an ElementPayload: boxed or in place.
template <class T>
using StoredPayload =
    std::conditional_t<std::is_same_v<T, CellPayload> ||
                           std::is_same_v<T, SharedCellPayload> ||
                           std::is_same_v<T, BrepPayload>,
                       Boxed<T>, T>;

/// The payload of kind T in `payload`, or null when it holds another kind
/// (std::get_if for payloads, boxed or not).
template <class T> const T* PayloadIf(const ElementPayload& payload) {
  const auto* stored = std::get_if<StoredPayload<T>>(&payload);
  if constexpr (std::is_same_v<StoredPayload<T>, T>)
    return stored;
  else
    return stored != nullptr ? &**stored : nullptr;
}
template <class T> T* PayloadIf(ElementPayload& payload) {
  return const_cast<T*>(
      PayloadIf<T>(static_cast<const ElementPayload&>(payload)));
}

/// The payload of kind T in `payload`; throws std::bad_variant_access when
/// it holds another kind (std::get for payloads).
template <class T> const T& PayloadAs(const ElementPayload& payload) {
  if constexpr (std::is_same_v<StoredPayload<T>, T>)
    return std::get<T>(payload);
  else
    return *std::get<StoredPayload<T>>(payload);
}

struct ElementECData;

/// The kinds of value an explicit property report can carry
/// (DgnPlatform/PropertyContext.h).
enum class ReportKind : UInt16 {
  Level,
  Color,
  LineStyle,
  Weight,
  ElementClass,
  FillColor,
  DisplayPriority,
  Transparency,
};

/// One value the property query reports for an element, with its
/// PropsCallbackFlags bits. Integral values are held exactly in `value`.
struct PropertyReport {
  ReportKind kind = ReportKind::Level;
  double value = 0.0;
  UInt32 flags = 0;

  static PropertyReport Level(LevelId level, UInt32 flags = 0) {
    return {ReportKind::Level, double(level), flags};
  }
  static PropertyReport Color(UInt32 color, UInt32 flags = 0) {
    return {ReportKind::Color, double(color), flags};
  }
  static PropertyReport Transparency(double transparency, UInt32 flags = 0) {
    return {ReportKind::Transparency, transparency, flags};
  }
};

/// Fill of closed elements (IAreaFillPropertiesQuery).
struct AreaFill {
  bool solid = false;   ///< has a solid fill
  UInt32 fillColor = 0; ///< the fill's element colour value
  bool pattern = false; ///< has an area pattern
};

struct ElementData {
  ElementData() = default;
  /// A record holding `buffer` as its header and linkage area (at least
  /// MSElement::kHeaderSize bytes), made in one allocation by its reader.
  explicit ElementData(std::vector<Byte> buffer) : bytes(std::move(buffer)) {}

  ElementKind kind = ElementKind::None;
  /// Header and linkage area; at least MSElement::kHeaderSize bytes.
  std::vector<Byte> bytes =
      std::vector<Byte>(Bentley::DgnPlatform::MSElement::kHeaderSize, 0);
  ElementPayload payload;
  std::vector<std::shared_ptr<const ElementData>> children;
  /// Answered by Handler::GetDescription; null or empty: the kind's type
  /// name. Few elements have one, so it is held apart, and shared by copies.
  std::shared_ptr<const std::wstring> description;
  AreaFill fill;
  /// The handle flag read by annotation callouts (ElementHandle::GetReservedFlag).
  bool reservedFlag = false;
  /// When set, the property query reports exactly these values for the
  /// element itself instead of those derived from its header (test files
  /// only; held apart and shared by copies).
  std::shared_ptr<const std::vector<PropertyReport>> propertyReports;
  /// The EC instances and XML fragments, or null for an element without.
  std::shared_ptr<const ElementECData> ecData;

  const Bentley::DgnPlatform::MSElement* Element() const {
    return reinterpret_cast<const Bentley::DgnPlatform::MSElement*>(
        bytes.data());
  }
  Bentley::DgnPlatform::MSElement* Element() {
    return reinterpret_cast<Bentley::DgnPlatform::MSElement*>(bytes.data());
  }
  ElementId Id() const { return Element()->GetElementId(); }
};

using ElementDataPtr = std::shared_ptr<const ElementData>;

} // namespace standin
