// Element handlers and their query interfaces.
//
// The system finds out what an element is by testing its handler
// (`ElementHandle::GetHandler`) with dynamic_cast against the query
// interfaces below, and by the handler's type name and description. Each
// element kind has one handler object (a process-wide singleton) whose class
// derives from `Handler` (through `DisplayHandler` for graphic kinds) and from
// exactly the query interfaces of its kind:
//
//   kind                          interfaces besides DisplayHandler      type name
//   line                          ICurvePathQuery                        "Line"
//   line string                   ICurvePathQuery                        "Line String"
//   arc                           ICurvePathQuery                        "Arc"
//   ellipse                       ICurvePathQuery, IAreaFillPropertiesQuery  "Ellipse"
//   B-spline curve                ICurvePathQuery                        "Bspline Curve"
//   shape                         ICurvePathQuery, IAreaFillPropertiesQuery  "Shape"
//   complex shape                 ICurvePathQuery, IAreaFillPropertiesQuery  "Complex Shape"
//   complex chain                 ICurvePathQuery                        "Complex Chain"
//   point, point cloud            ICurvePathQuery                        "Point", "Point Cloud"
//   point string                  ICurvePathQuery                        "Point String"
//   grouped hole (GroupedHoleHandler) ICurvePathQuery, IAreaFillPropertiesQuery "Grouped Hole"
//   associative region            IAssocRegionQuery, ICurvePathQuery, IAreaFillPropertiesQuery "Associative Region"
//   multi-line                    ICurvePathQuery                        "Multi-Line"
//   generic curve                 ICurvePathQuery                        "Curve"
//   normal cell                   ICellQuery                             "Cell"
//   shared-cell instance          ICellQuery, ISharedCellQuery           "Shared Cell"
//   shared-cell definition        ICellQuery                             "Shared Cell Definition"
//   text, text node               ITextQuery                             "Text", "Text Node"
//   text table (TextTableHandler) (none)                                 "Text Table"
//   dimension                     IDimensionQuery                        "Dimension"
//   mesh                          IMeshQuery                             "Mesh"
//   solid primitive               ISolidPrimitiveQuery                   "Solid"
//   solid primitive with mesh     ISolidPrimitiveQuery, IMeshQuery       "Solid"
//   B-spline surface              IBsplineSurfaceQuery                   "Bspline Surface"
//   B-rep solid                   IBRepQuery                             "Brep"
//   B-rep solid with mesh         IBRepQuery, IMeshQuery                 "Brep"
//   extended element              (none)                                 "Extended Element"
//   non-graphic element           no DisplayHandler (Handler only)       "Non-Graphic"
//   no handler                    GetHandler answers null
//
// Description: an element's own description text when it has one, else its
// handler's type name (`GetDescription` answers per element).
//
// Curves: `ICurvePathQuery::ElementToCurveVector` answers the element's
// curves in storage units (forms in Geom/CurveVector.h) for every handler
// that answers ICurvePathQuery; a multi-line answers none (its lines come
// from dropping it). It is the ElementToCurveVector fault-injection site
// (keyed by element id): an armed fault fails inside the call, before it reads the element.
//
// Ranges: `CalcElementRange` computes the range from the geometry (exact for
// arcs and B-spline curves; cells from their children, shared-cell instances
// from their definition under the placement, 16 levels deep and 10,000
// definitions per range at the most) and falls back to the stored range for
// elements without geometric data. Texts and text nodes answer
// their stored range (there are no glyphs to measure), else their origin.
//
// Dropping: DisplayHandler::Drop, options in DgnPlatform/DropGeometry.h.
// Flattening: Handler::ConvertTo2d, which every handler answers the same way.
//
// Meshes, solids and surfaces: `IMeshQuery::GetMeshData`,
// `ISolidPrimitiveQuery::GetSolidPrimitive` and
// `IBsplineSurfaceQuery::GetBsplineSurface` answer copies of the stored
// payloads. GetMeshData and GetBsplineSurface are
// fault-injection sites (`Site::GetMeshData`, `Site::GetBsplineSurface`,
// keyed by element id), reached before the element is read. A B-rep whose
// handler also answers IMeshQuery stores no polyface: its mesh query
// answers ERROR. A solid primitive whose handler also answers IMeshQuery
// answers its stored display mesh there.
#pragma once

#include "Bentley/WString.h"
#include "DgnPlatform/AreaPattern.h"
#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/DropGeometry.h"
#include "DgnPlatform/SCOverride.h"
#include "DgnPlatform/SolidKernel.h"
#include "DgnPlatform/TextString.h"
#include "Geom/GeomApi.h"

namespace standin {
enum class ElementKind : Bentley::UInt16;
}

namespace Bentley {
namespace DgnPlatform {

/// The base of every handler.
class DGNPLATFORM_EXPORT Handler {
public:
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;
  virtual ~Handler();

  /// The handler's type name, cut to at most `desiredLength` characters.
  virtual void GetTypeName(WString& name, UInt32 desiredLength) const;
  /// The element's description (its own text, else the type name), cut to
  /// at most `desiredLength` characters. Empty for an empty handle.
  virtual void GetDescription(const ElementHandle& element,
                              WString& description, UInt32 desiredLength) const;
  /// The handler as a display handler, or null for non-graphic kinds.
  virtual DisplayHandler* GetDisplayHandler() const { return nullptr; }
  /// Replaces the handle's element by its flattened form (a copy the handle
  /// owns; the stored element never changes): `flatten` is applied to its
  /// geometry and its children's, then every point is projected along
  /// `flattenDirection` onto the plane through the origin, and the range is
  /// recomputed. The element id,
  /// model and header symbology are kept. Nothing happens to an empty handle.
  virtual void ConvertTo2d(EditElementHandle& element, const Transform& flatten,
                           const DVec3d& flattenDirection) const;

  /// The element kind the handler answers for.
  standin::ElementKind GetKind() const { return m_kind; }

protected:
  explicit Handler(standin::ElementKind kind) : m_kind(kind) {}

private:
  standin::ElementKind m_kind;
};

/// Handlers of graphic elements.
class DGNPLATFORM_EXPORT DisplayHandler : public Handler {
public:
  DisplayHandler* GetDisplayHandler() const override {
    return const_cast<DisplayHandler*>(this);
  }

  /// The placement origin: a cell's or shared-cell instance's origin; for
  /// other elements the low corner of the stored range.
  virtual void GetTransformOrigin(const ElementHandle& element,
                                  DPoint3d& origin) const;
  /// The placement rotation: a cell's or instance's rotation; the identity
  /// for other elements.
  virtual void GetOrientation(const ElementHandle& element,
                              RotMatrix& rotation) const;
  /// The element's range under `transform` (null: none), in storage units,
  /// computed from its geometry: the true extent of its curves after the
  /// transform, cells from their children, shared-cell instances from their
  /// definition's children under the placement. An element without geometric
  /// data answers the eight corners of its stored range, transformed. ERROR
  /// when the element has no data, or only an invalid stored range.
  virtual BentleyStatus CalcElementRange(const ElementHandle& element,
                                         DRange3d& range,
                                         const Transform* transform) const;
  /// Appends the element's simpler pieces to `dropGeom` as the options say
  /// (DgnPlatform/DropGeometry.h). SUCCESS when the options apply to the
  /// element's kind, ERROR (agenda unchanged) otherwise.
  virtual StatusInt Drop(const ElementHandle& element, ElementAgenda& dropGeom,
                         const DropGeometry& geometry) const;

protected:
  using Handler::Handler;
};

/// Cells: normal cells, shared-cell instances and shared-cell definitions.
class DGNPLATFORM_EXPORT ICellQuery {
public:
  virtual ~ICellQuery();
  virtual bool IsSharedCellDefinition(const ElementHandle& cell) const = 0;
  virtual bool IsSharedCell(const ElementHandle& cell) const = 0;
  virtual bool IsNormalCell(const ElementHandle& cell) const = 0;
  /// An anonymous shared cell (identified by its definition id, not a name).
  virtual bool IsAnonymous(const ElementHandle& cell) const = 0;
  /// The cell's name into `name` (at most bufferSize - 1 characters and a
  /// terminating 0). SUCCESS, also for an empty name; ERROR for a null buffer,
  /// a size below 1 or an element that is not a cell.
  virtual BentleyStatus ExtractName(WChar* name, int bufferSize,
                                    const ElementHandle& cell) const = 0;
  /// The placement scale per axis.
  virtual BentleyStatus ExtractScale(DVec3d& scale,
                                     const ElementHandle& cell) const = 0;
};

/// Shared-cell instances.
class DGNPLATFORM_EXPORT ISharedCellQuery {
public:
  virtual ~ISharedCellQuery();
  /// The definition element in `file`'s dictionary model (filled), or null
  /// when it is missing.
  virtual ElementRefP GetDefinition(const ElementHandle& instance,
                                    DgnFile& file) const = 0;
  /// The definition id; SUCCESS, or ERROR with `id` untouched.
  virtual BentleyStatus GetDefinitionId(const ElementHandle& instance,
                                        ElementId& id) const = 0;
  /// The instance's override record, or null when it has none.
  virtual const SCOverride*
  GetSharedCellOverrides(const ElementHandle& instance) const = 0;
};

/// Closed elements with fill.
class DGNPLATFORM_EXPORT IAreaFillPropertiesQuery {
public:
  virtual ~IAreaFillPropertiesQuery();
  /// True, with the fill colour (an element colour value), when the element
  /// has a solid fill. `alwaysFilled` (when given) is set to false.
  virtual bool GetSolidFill(const ElementHandle& element, UInt32* fillColor,
                            bool* alwaysFilled = nullptr) const = 0;
  /// True when the element has an area pattern: `params` then holds its
  /// parameters (AreaPattern.h), `hatchLines` (when given) one line family
  /// at the pattern's angle, and `origin` (when given) the low corner of the
  /// element's range. Only index 0 exists. False, with the outputs
  /// untouched, otherwise.
  virtual bool GetPattern(const ElementHandle& element,
                          PatternParamsPtr& params,
                          bvector<DwgHatchDefLine>* hatchLines,
                          DPoint3d* origin, int index) const = 0;
};

/// Elements that yield a curve path.
class DGNPLATFORM_EXPORT ICurvePathQuery {
public:
  virtual ~ICurvePathQuery();
  /// The element's curves (see the header comment), or null when the
  /// element has none or its handler is not an ICurvePathQuery.
  static CurveVectorPtr ElementToCurveVector(const ElementHandle& element);
  /// The element's curves into `curves`; ERROR (curves reset) when it has
  /// none.
  virtual BentleyStatus GetCurveVector(const ElementHandle& element,
                                       CurveVectorPtr& curves) const;
};

/// B-rep solids.
class DGNPLATFORM_EXPORT IBRepQuery {
public:
  virtual ~IBRepQuery();
  /// Restores the element's body through the host's solids administrator
  /// (`RestoreEntityFromMemory` with the stored bytes, size, kind and
  /// transform) into `entity` (filled in place when it holds an object) and
  /// answers the administrator's status; ERROR for an element without a body.
  /// `useCache` is accepted and has no effect.
  virtual BentleyStatus GetBRepDataEntity(const ElementHandle& element,
                                          ISolidKernelEntityPtr& entity,
                                          bool useCache) const = 0;
};

/// Mesh elements.
class DGNPLATFORM_EXPORT IMeshQuery {
public:
  virtual ~IMeshQuery();
  /// A copy of the element's polyface (the caller may change it); ERROR,
  /// with `mesh` reset, when the element stores none.
  virtual BentleyStatus GetMeshData(const ElementHandle& element,
                                    PolyfaceHeaderPtr& mesh) const;
};

/// Solid primitives.
class DGNPLATFORM_EXPORT ISolidPrimitiveQuery {
public:
  virtual ~ISolidPrimitiveQuery();
  /// A copy of the element's primitive; ERROR, with `primitive` reset, when
  /// the element stores none.
  virtual BentleyStatus GetSolidPrimitive(const ElementHandle& element,
                                          ISolidPrimitivePtr& primitive) const;
};

/// B-spline surfaces.
class DGNPLATFORM_EXPORT IBsplineSurfaceQuery {
public:
  virtual ~IBsplineSurfaceQuery();
  /// A copy of the element's surface with its boundary loops; ERROR, with
  /// `surface` reset, when the element stores none.
  virtual BentleyStatus GetBsplineSurface(const ElementHandle& element,
                                          MSBsplineSurfacePtr& surface) const;
};

class DGNPLATFORM_EXPORT IDimensionQuery {
public:
  virtual ~IDimensionQuery();
};

/// Texts and text nodes.
class DGNPLATFORM_EXPORT ITextQuery {
public:
  virtual ~ITextQuery();
  /// The text strings the element draws, in order: a text its own, a text
  /// node those of its texts (DgnPlatform/TextString.h). False, with
  /// `strings` emptied, when it draws none.
  virtual bool GetTextStrings(const ElementHandle& element,
                              bvector<TextString>& strings) const;
};

class DGNPLATFORM_EXPORT IAssocRegionQuery {
public:
  virtual ~IAssocRegionQuery();
};

/// The handler of text tables (the producer tests for this class itself).
class DGNPLATFORM_EXPORT TextTableHandler : public DisplayHandler {
public:
  static TextTableHandler& GetInstance();

private:
  TextTableHandler();
};

/// The handler of grouped holes.
class DGNPLATFORM_EXPORT GroupedHoleHandler : public DisplayHandler,
                                              public ICurvePathQuery,
                                              public IAreaFillPropertiesQuery {
public:
  static GroupedHoleHandler& GetInstance();
  /// True when the element is a grouped hole.
  static bool IsGroupedHole(const ElementHandle& element);

  bool GetSolidFill(const ElementHandle& element, UInt32* fillColor,
                    bool* alwaysFilled = nullptr) const override;
  bool GetPattern(const ElementHandle& element, PatternParamsPtr& params,
                  bvector<DwgHatchDefLine>* hatchLines, DPoint3d* origin,
                  int index) const override;

private:
  GroupedHoleHandler();
};

} // namespace DgnPlatform
} // namespace Bentley
