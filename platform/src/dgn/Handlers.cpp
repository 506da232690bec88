// The handler of every element kind, one object per kind (see Handler.h for
// the interfaces each kind answers).
#include "DgnPlatform/Handler.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnPlatformLib.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformStandIn/ElementGeometry.h"
#include "DgnPlatformStandIn/FaultInjection.h"
#include "dgn/SharedCellDefinitions.h"

namespace Bentley {
namespace DgnPlatform {

using standin::ElementKind;

namespace {

// Cuts text to at most length characters. The size test matters because resize alone would pad a
// shorter text with null characters.
void Truncate(WString& text, UInt32 length) {
  if (text.size() > length)
    text.resize(length);
}

// Returns null both for a handle without data and for a payload of another type, so callers tell
// the element kinds apart by testing the pointer. The pointer refers to the element's own data and
// must not outlive it.
template <class T> const T* PayloadOf(const ElementHandle& element) {
  const standin::ElementData* data = element.GetData();
  return data != nullptr ? standin::PayloadIf<T>(data->payload) : nullptr;
}

// The placement of a cell, a shared-cell definition or an instance, or null.
const standin::Placement* PlacementOf(const ElementHandle& element) {
  // Normal cells and shared-cell definitions both use CellPayload, so one test covers the two;
  // instances carry their placement in a payload type of their own.
  if (const auto* cell = PayloadOf<standin::CellPayload>(element))
    return &cell->placement;
  if (const auto* instance = PayloadOf<standin::SharedCellPayload>(element))
    return &instance->placement;
  return nullptr;
}

// A handle without data reads as None, so comparing the result with a real kind gives false and
// callers need no null test.
ElementKind KindOf(const ElementHandle& element) {
  const standin::ElementData* data = element.GetData();
  return data != nullptr ? data->kind : ElementKind::None;
}

// The stored range as doubles; false when it is not valid. The 2D pair (low z
// INT64_MAX, high z INT64_MIN) is valid and gives z = 0.
bool StoredRange(const MSElement& el, DRange3d& range) {
  // The six values are low x, y, z followed by high x, y, z. The caller's range is written only
  // once every check has passed.
  Int64 v[6];
  for (int i = 0; i < 6; ++i)
    v[i] = el.GetRangeValue(i);
  // Only low greater than high is rejected. Equal values pass, so a point or an axis-parallel line
  // still has a valid range.
  if (v[0] > v[3] || v[1] > v[4])
    return false;
  // The 2D pair is itself inverted in z, so it has to be recognised before the z comparison below,
  // which would otherwise reject every 2D element.
  bool flat = v[2] == std::numeric_limits<Int64>::max() &&
              v[5] == std::numeric_limits<Int64>::min();
  if (!flat && v[2] > v[5])
    return false;
  // For example, 10, 20, INT64_MAX, 30, 40, INT64_MIN gives low (10, 20, 0) and high (30, 40, 0).
  range.low = DPoint3d{double(v[0]), double(v[1]), flat ? 0.0 : double(v[2])};
  range.high = DPoint3d{double(v[3]), double(v[4]), flat ? 0.0 : double(v[5])};
  return true;
}

// Shared by the handlers that answer GetPattern. An element has at most one pattern, at index 0,
// so a caller counting up from 0 stops at 1. On false no output is touched; hatchLines and origin
// may be null when not wanted.
bool PatternOf(const ElementHandle& element, PatternParamsPtr& params,
               bvector<DwgHatchDefLine>* hatchLines, DPoint3d* origin,
               int index) {
  const standin::ElementData* data = element.GetData();
  if (data == nullptr || !data->fill.pattern || index != 0)
    return false;
  params = PatternParams::Create();
  // The pattern takes the element's own color, not its fill color.
  params->color = data->Element()->GetColor();
  // Replaces whatever the vector held with a single default-constructed line.
  if (hatchLines != nullptr)
    hatchLines->assign(1, DwgHatchDefLine{});
  // The pattern starts at the low corner of the stored range, or at zero when that range is not
  // valid.
  if (origin != nullptr) {
    DRange3d range;
    *origin =
        StoredRange(*data->Element(), range) ? range.low : DPoint3d::FromZero();
  }
  return true;
}

// Shared by the handlers that answer GetSolidFill. Both outputs are optional. fillColor is written
// only when the result is true, so a caller must test the result before reading it.
bool SolidFillOf(const ElementHandle& element, UInt32* fillColor,
                 bool* alwaysFilled) {
  // Set before the early return, so the flag is defined even when there is no fill. No path here
  // sets it to true.
  if (alwaysFilled != nullptr)
    *alwaysFilled = false;
  const standin::ElementData* data = element.GetData();
  if (data == nullptr || !data->fill.solid)
    return false;
  if (fillColor != nullptr)
    *fillColor = data->fill.fillColor;
  return true;
}

// -- Handler classes ---------------------------------------------------------

class CurveHandler : public DisplayHandler, public ICurvePathQuery {
public:
  // Needs no override: ICurvePathQuery::GetCurveVector already works from the element's data, so
  // one class can serve every curve kind that has no area fill.
  explicit CurveHandler(ElementKind kind) : DisplayHandler(kind) {}
};

// Serves closed curve kinds, which can carry a fill or pattern besides their path. The fill
// methods only forward to the helpers above, so every filled kind follows the same rules.
class FilledCurveHandler : public DisplayHandler,
                           public ICurvePathQuery,
                           public IAreaFillPropertiesQuery {
public:
  explicit FilledCurveHandler(ElementKind kind) : DisplayHandler(kind) {}
  bool GetSolidFill(const ElementHandle& element, UInt32* fillColor,
                    bool* alwaysFilled) const override {
    return SolidFillOf(element, fillColor, alwaysFilled);
  }
  bool GetPattern(const ElementHandle& element, PatternParamsPtr& params,
                  bvector<DwgHatchDefLine>* hatchLines, DPoint3d* origin,
                  int index) const override {
    return PatternOf(element, params, hatchLines, origin, index);
  }
};

// Differs from FilledCurveHandler by also answering IAssocRegionQuery, which callers can find with
// a dynamic_cast on the handler.
class AssocRegionHandler : public DisplayHandler,
                           public IAssocRegionQuery,
                           public ICurvePathQuery,
                           public IAreaFillPropertiesQuery {
public:
  AssocRegionHandler() : DisplayHandler(ElementKind::AssocRegion) {}
  bool GetSolidFill(const ElementHandle& element, UInt32* fillColor,
                    bool* alwaysFilled) const override {
    return SolidFillOf(element, fillColor, alwaysFilled);
  }
  bool GetPattern(const ElementHandle& element, PatternParamsPtr& params,
                  bvector<DwgHatchDefLine>* hatchLines, DPoint3d* origin,
                  int index) const override {
    return PatternOf(element, params, hatchLines, origin, index);
  }
};

// Used directly for normal cells and shared-cell definitions, and as the base for instances. The
// three kind tests look at the element passed in and not at the handler's own kind, so any cell
// handler gives the right answer for any element.
class CellHandlerBase : public DisplayHandler, public ICellQuery {
public:
  explicit CellHandlerBase(ElementKind kind) : DisplayHandler(kind) {}

  bool IsSharedCellDefinition(const ElementHandle& cell) const override {
    return KindOf(cell) == ElementKind::SharedCellDefinition;
  }
  bool IsSharedCell(const ElementHandle& cell) const override {
    return KindOf(cell) == ElementKind::SharedCellInstance;
  }
  bool IsNormalCell(const ElementHandle& cell) const override {
    return KindOf(cell) == ElementKind::NormalCell;
  }
  // Chosen by payload type, like the name below. An element that is no cell is reported as not
  // anonymous.
  bool IsAnonymous(const ElementHandle& cell) const override {
    if (const auto* instance = PayloadOf<standin::SharedCellPayload>(cell))
      return instance->anonymous;
    if (const auto* def = PayloadOf<standin::CellPayload>(cell))
      return def->anonymous;
    return false;
  }
  // Copies as much of the name as fits and always terminates it. A cut name still returns SUCCESS,
  // so the status doesn't tell the caller that characters were lost.
  BentleyStatus ExtractName(WChar* name, int bufferSize,
                            const ElementHandle& cell) const override {
    const std::wstring* text = nullptr;
    if (const auto* instance = PayloadOf<standin::SharedCellPayload>(cell))
      text = &instance->name;
    else if (const auto* def = PayloadOf<standin::CellPayload>(cell))
      text = &def->name;
    // The size test must come before the subtraction below: a bufferSize of 0 would give -1, which
    // becomes a huge size_t and lifts the limit on the copy.
    if (name == nullptr || bufferSize < 1 || text == nullptr)
      return ERROR;
    // One place is kept for the terminator. With bufferSize 4 and the name "Column", length is
    // min(6, 3) = 3 and the buffer ends up holding "Col" and the null.
    size_t length = std::min(text->size(), static_cast<size_t>(bufferSize - 1));
    std::wmemcpy(name, text->data(), length);
    // The copy leaves out the source's terminator, so it is written here. An empty name gives
    // length 0 and an empty string.
    name[length] = L'\0';
    return SUCCESS;
  }
  // Leaves scale unchanged on ERROR, which means that the element has no placement.
  BentleyStatus ExtractScale(DVec3d& scale,
                             const ElementHandle& cell) const override {
    const standin::Placement* placement = PlacementOf(cell);
    if (placement == nullptr)
      return ERROR;
    scale = placement->scale;
    return SUCCESS;
  }
};

// Adds the link from an instance to its definition. The instance stores only an element id, so
// finding the definition takes a file to look in.
class SharedCellHandler : public CellHandlerBase, public ISharedCellQuery {
public:
  SharedCellHandler() : CellHandlerBase(ElementKind::SharedCellInstance) {}

  // The id is looked up in the file the caller passes, not in the instance's own. Null means
  // either that the instance names no definition or that the lookup found none.
  ElementRefP GetDefinition(const ElementHandle& instance,
                            DgnFile& file) const override {
    ElementId id = 0;
    if (GetDefinitionId(instance, id) != SUCCESS)
      return nullptr;
    return standin::detail::FindSharedCellDefinition(id, &file);
  }
  BentleyStatus GetDefinitionId(const ElementHandle& instance,
                                ElementId& id) const override {
    const auto* payload = PayloadOf<standin::SharedCellPayload>(instance);
    // An id of 0 means that no definition is set. It is reported as ERROR, and id keeps its old
    // value.
    if (payload == nullptr || payload->definitionId == 0)
      return ERROR;
    id = payload->definitionId;
    return SUCCESS;
  }
  // Null stands both for an element that is no instance and for an instance without overrides.
  // Otherwise the pointer refers to the payload itself, so it must not be kept longer than the
  // element's data.
  const SCOverride*
  GetSharedCellOverrides(const ElementHandle& instance) const override {
    const auto* payload = PayloadOf<standin::SharedCellPayload>(instance);
    return payload != nullptr && payload->hasOverrides ? &payload->overrides
                                                       : nullptr;
  }
};

// Joins DisplayHandler with one query interface whose own methods do the work. It fits kinds that
// answer exactly one query; kinds with more, or with overrides, have a class of their own.
template <class Query>
class QueryHandler : public DisplayHandler, public Query {
public:
  explicit QueryHandler(ElementKind kind) : DisplayHandler(kind) {}
};

class BrepHandler : public DisplayHandler, public IBRepQuery {
public:
  // The kind is a parameter so that BrepMeshHandler can reuse this class and still hand its own
  // kind to DisplayHandler.
  explicit BrepHandler(ElementKind kind = ElementKind::Brep)
      : DisplayHandler(kind) {}
  // Rebuilds the solid from its stored bytes through the host's solids kernel, so the status and
  // entity are whatever that kernel delivers. The unnamed flag has no effect here.
  BentleyStatus GetBRepDataEntity(const ElementHandle& element,
                                  ISolidKernelEntityPtr& entity,
                                  bool) const override {
    const auto* body = PayloadOf<standin::BrepPayload>(element);
    if (body == nullptr)
      return ERROR;
    // An empty body is passed on as a null pointer with size 0, since data() of an empty vector
    // need not be null.
    const Byte* bytes = body->data.empty() ? nullptr : body->data.data();
    return DgnPlatformLib::GetHost()
        .GetSolidsKernelAdmin()
        .RestoreEntityFromMemory(entity, bytes,
                                 static_cast<UInt32>(body->data.size()),
                                 body->kind, body->transform);
  }
};

// Inherits the body query and adds IMeshQuery, so a caller can ask the same handler for either
// form.
class BrepMeshHandler : public BrepHandler, public IMeshQuery {
public:
  BrepMeshHandler() : BrepHandler(ElementKind::BrepWithMesh) {}
};

// Both queries read the same SolidPrimitivePayload: the mesh query takes its display mesh, the
// solid query its primitive. Either may be absent while the other succeeds.
class MeshedSolidHandler : public DisplayHandler,
                           public IMeshQuery,
                           public ISolidPrimitiveQuery {
public:
  MeshedSolidHandler() : DisplayHandler(ElementKind::MeshedSolidPrimitive) {}
};

// Offers no query interface, so a dynamic_cast to one gives null and callers can use only what
// DisplayHandler provides.
class PlainDisplayHandler : public DisplayHandler {
public:
  explicit PlainDisplayHandler(ElementKind kind) : DisplayHandler(kind) {}
};

// Derives from Handler and not from DisplayHandler, so a cast to DisplayHandler tells non-graphic
// elements from displayable ones.
class NonGraphicHandler : public Handler {
public:
  NonGraphicHandler() : Handler(ElementKind::NonGraphic) {}
};

} // namespace

// -- Handler and DisplayHandler ----------------------------------------------

Handler::~Handler() = default;
ICellQuery::~ICellQuery() = default;
ISharedCellQuery::~ISharedCellQuery() = default;
IAreaFillPropertiesQuery::~IAreaFillPropertiesQuery() = default;
ICurvePathQuery::~ICurvePathQuery() = default;
IBRepQuery::~IBRepQuery() = default;
IMeshQuery::~IMeshQuery() = default;
ISolidPrimitiveQuery::~ISolidPrimitiveQuery() = default;
IBsplineSurfaceQuery::~IBsplineSurfaceQuery() = default;
IDimensionQuery::~IDimensionQuery() = default;
ITextQuery::~ITextQuery() = default;

namespace {

// Walks text nodes depth first and adds strings in child order. Other kinds add nothing, even when
// they have text below them.
void AppendTextStrings(const standin::ElementData& data,
                       bvector<TextString>& strings) {
  if (data.kind == ElementKind::Text) {
    // The payload is tested as well as the kind, so a text element without a text payload adds no
    // string.
    if (const auto* text = std::get_if<standin::TextPayload>(&data.payload))
      strings.push_back(standin::TextStringOf(*text));
    return;
  }
  if (data.kind == ElementKind::TextNode)
    for (const standin::ElementDataPtr& child : data.children)
      if (child != nullptr)
        AppendTextStrings(*child, strings);
}

} // namespace

// Discards the vector's old contents first, so results of several elements don't pile up. True
// means that at least one string was added.
bool ITextQuery::GetTextStrings(const ElementHandle& element,
                                bvector<TextString>& strings) const {
  strings.clear();
  if (const standin::ElementData* data = element.GetData())
    AppendTextStrings(*data, strings);
  return !strings.empty();
}
IAssocRegionQuery::~IAssocRegionQuery() = default;

// The name depends only on the handler's kind, so no element is needed. A desiredLength of 0 gives
// an empty name.
void Handler::GetTypeName(WString& name, UInt32 desiredLength) const {
  name = standin::KindTypeName(m_kind);
  Truncate(name, desiredLength);
}

// Uses the element's own description, or the kind's type name when that is missing or empty.
// Without element data the result stays empty. The length limit applies to both sources.
void Handler::GetDescription(const ElementHandle& element, WString& description,
                             UInt32 desiredLength) const {
  description.clear();
  const standin::ElementData* data = element.GetData();
  if (data == nullptr)
    return;
  description = data->description == nullptr || data->description->empty()
                    ? WString(standin::KindTypeName(m_kind))
                    : WString(*data->description);
  Truncate(description, desiredLength);
}

// A cell or instance answers with its placement origin. Any other element has no stored origin, so
// the low corner of its range is used, and zero when the range is not valid.
void DisplayHandler::GetTransformOrigin(const ElementHandle& element,
                                        DPoint3d& origin) const {
  if (const standin::Placement* placement = PlacementOf(element)) {
    origin = placement->origin;
    return;
  }
  DRange3d range;
  const MSElement* el = element.GetUnstableMSElementCP();
  // The order of the tests matters: StoredRange needs a non-null element, and range holds no
  // values until StoredRange returns true.
  origin = el != nullptr && StoredRange(*el, range) ? range.low
                                                    : DPoint3d::FromZero();
}

// Only elements with a placement have a rotation; all others report identity.
void DisplayHandler::GetOrientation(const ElementHandle& element,
                                    RotMatrix& rotation) const {
  const standin::Placement* placement = PlacementOf(element);
  rotation =
      placement != nullptr ? placement->rotation : RotMatrix::FromIdentity();
}

// Flattens a copy of the element data and then points the handle at a new descriptor, so the data
// object the handle had before is not itself edited. A handle without data is left as it is.
void Handler::ConvertTo2d(EditElementHandle& element, const Transform& flatten,
                          const DVec3d& flattenDirection) const {
  const standin::ElementData* data = element.GetData();
  if (data == nullptr)
    return;
  auto flat = std::make_shared<standin::ElementData>(*data);
  standin::FlattenElement(*flat, flatten, flattenDirection);
  // The model reference and the reserved flag must be read before the assignment below, which
  // replaces the whole handle. The flag is then put back by hand because the new handle isn't
  // built from it.
  DgnModelRef* modelRef = element.GetModelRef();
  bool reservedFlag = element.GetReservedFlag();
  element = EditElementHandle(ElementHandle(
      MSElementDescr::Create(flat, element.GetDgnModelP()), modelRef));
  element.SetReservedFlag(reservedFlag);
}

// -- Curves ------------------------------------------------------------------

CurveVectorPtr
ICurvePathQuery::ElementToCurveVector(const ElementHandle& element) {
  standin::faults::Hit(standin::faults::Site::ElementToCurveVector,
                       element.GetElementId());
  // Casts across from the handler to the query interface. The result is null for a kind that has
  // no path and also for a null handler, so one test covers both.
  const auto* query =
      dynamic_cast<const ICurvePathQuery*>(element.GetHandler());
  if (query == nullptr)
    return nullptr;
  CurveVectorPtr curves;
  // The status can be dropped because a failed query leaves curves null, which is what the caller
  // gets back.
  query->GetCurveVector(element, curves);
  return curves;
}

// Always overwrites curves, so an earlier value doesn't survive a failure. SUCCESS is returned
// exactly when curves is valid.
BentleyStatus ICurvePathQuery::GetCurveVector(const ElementHandle& element,
                                              CurveVectorPtr& curves) const {
  const standin::ElementData* data = element.GetData();
  curves = data != nullptr ? standin::CurvesOf(*data) : nullptr;
  return curves.IsValid() ? SUCCESS : ERROR;
}

// -- Meshes, solids and surfaces ---------------------------------------------

BentleyStatus IMeshQuery::GetMeshData(const ElementHandle& element,
                                      PolyfaceHeaderPtr& mesh) const {
  standin::faults::Hit(standin::faults::Site::GetMeshData,
                       element.GetElementId());
  PolyfaceHeaderPtr stored;
  // Takes the mesh from a mesh element or, failing that, the display mesh kept with a solid
  // primitive. Other payloads give ERROR.
  if (const auto* payload = PayloadOf<standin::MeshPayload>(element))
    stored = payload->polyface;
  else if (const auto* solid =
               PayloadOf<standin::SolidPrimitivePayload>(element))
    stored = solid->displayMesh;
  // Hands out a clone, so a caller that edits the mesh doesn't change the stored element.
  mesh = stored.IsValid() ? stored->Clone() : nullptr;
  return mesh.IsValid() ? SUCCESS : ERROR;
}

// Returns a clone for the same reason as GetMeshData. A payload whose primitive is not set counts
// as a failure, and primitive is then null.
BentleyStatus
ISolidPrimitiveQuery::GetSolidPrimitive(const ElementHandle& element,
                                        ISolidPrimitivePtr& primitive) const {
  const auto* payload = PayloadOf<standin::SolidPrimitivePayload>(element);
  primitive = payload != nullptr && payload->primitive.IsValid()
                  ? payload->primitive->Clone()
                  : nullptr;
  return primitive.IsValid() ? SUCCESS : ERROR;
}

// Builds a new surface object from the stored one instead of sharing the stored pointer. On ERROR
// surface is null.
BentleyStatus
IBsplineSurfaceQuery::GetBsplineSurface(const ElementHandle& element,
                                        MSBsplineSurfacePtr& surface) const {
  standin::faults::Hit(standin::faults::Site::GetBsplineSurface,
                       element.GetElementId());
  const auto* payload = PayloadOf<standin::BsplineSurfacePayload>(element);
  surface = payload != nullptr && payload->surface.IsValid()
                ? RefCountedMSBsplineSurface::Create(*payload->surface)
                : nullptr;
  return surface.IsValid() ? SUCCESS : ERROR;
}

// -- The two handlers the producer names --------------------------------------

TextTableHandler::TextTableHandler() : DisplayHandler(ElementKind::TextTable) {}

// The object is created on the first call and shared from then on. HandlerForKind returns this
// same object, so comparing handler addresses works.
TextTableHandler& TextTableHandler::GetInstance() {
  static TextTableHandler handler;
  return handler;
}

GroupedHoleHandler::GroupedHoleHandler()
    : DisplayHandler(ElementKind::GroupedHole) {}

// One shared object, also returned by HandlerForKind for grouped holes.
GroupedHoleHandler& GroupedHoleHandler::GetInstance() {
  static GroupedHoleHandler handler;
  return handler;
}

// Decides by the element's kind, so it needs no handler and gives false for a handle without data.
bool GroupedHoleHandler::IsGroupedHole(const ElementHandle& element) {
  return KindOf(element) == ElementKind::GroupedHole;
}

bool GroupedHoleHandler::GetSolidFill(const ElementHandle& element,
                                      UInt32* fillColor,
                                      bool* alwaysFilled) const {
  return SolidFillOf(element, fillColor, alwaysFilled);
}

bool GroupedHoleHandler::GetPattern(const ElementHandle& element,
                                    PatternParamsPtr& params,
                                    bvector<DwgHatchDefLine>* hatchLines,
                                    DPoint3d* origin, int index) const {
  return PatternOf(element, params, hatchLines, origin, index);
}

} // namespace DgnPlatform
} // namespace Bentley

namespace standin {

using namespace Bentley::DgnPlatform;

// Maps each kind to one handler that lives until the program ends; callers must not delete it.
// Every case has its own static, so kinds that share a class still get separate objects: Line and
// Arc both yield a CurveHandler, but each keeps its own kind.
Handler* HandlerForKind(ElementKind kind) {
  switch (kind) {
  // The one listed kind without a handler, so callers must be ready for null.
  case ElementKind::None:
    return nullptr;
  case ElementKind::NonGraphic: {
    static NonGraphicHandler h;
    return &h;
  }
  case ElementKind::Line: {
    // Initialised only the first time this case runs. Passing kind is still right, since it can
    // only be Line here; the same holds for the cases below.
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::LineString: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::Arc: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::BsplineCurve: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::ComplexChain: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::Point: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::PointCloud: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::PointString: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::MultiLine: {
    static CurveHandler h(kind);
    return &h;
  }
  case ElementKind::Curve: {
    static CurveHandler h(kind);
    return &h;
  }
  // From here on come the closed kinds, whose handler also answers fill and pattern queries.
  case ElementKind::Ellipse: {
    static FilledCurveHandler h(kind);
    return &h;
  }
  case ElementKind::Shape: {
    static FilledCurveHandler h(kind);
    return &h;
  }
  case ElementKind::ComplexShape: {
    static FilledCurveHandler h(kind);
    return &h;
  }
  // Uses the public instance instead of a local static, so that only one handler exists for this
  // kind.
  case ElementKind::GroupedHole:
    return &GroupedHoleHandler::GetInstance();
  case ElementKind::AssocRegion: {
    static AssocRegionHandler h;
    return &h;
  }
  case ElementKind::NormalCell: {
    static CellHandlerBase h(kind);
    return &h;
  }
  // Shares the class of normal cells but not ISharedCellQuery, which only instances answer.
  case ElementKind::SharedCellDefinition: {
    static CellHandlerBase h(kind);
    return &h;
  }
  case ElementKind::SharedCellInstance: {
    static SharedCellHandler h;
    return &h;
  }
  case ElementKind::Text: {
    static QueryHandler<ITextQuery> h(kind);
    return &h;
  }
  case ElementKind::TextNode: {
    static QueryHandler<ITextQuery> h(kind);
    return &h;
  }
  case ElementKind::TextTable:
    return &TextTableHandler::GetInstance();
  case ElementKind::Dimension: {
    static QueryHandler<IDimensionQuery> h(kind);
    return &h;
  }
  case ElementKind::Mesh: {
    static QueryHandler<IMeshQuery> h(kind);
    return &h;
  }
  case ElementKind::SolidPrimitive: {
    static QueryHandler<ISolidPrimitiveQuery> h(kind);
    return &h;
  }
  case ElementKind::MeshedSolidPrimitive: {
    static MeshedSolidHandler h;
    return &h;
  }
  case ElementKind::BsplineSurface: {
    static QueryHandler<IBsplineSurfaceQuery> h(kind);
    return &h;
  }
  case ElementKind::Brep: {
    static BrepHandler h;
    return &h;
  }
  case ElementKind::BrepWithMesh: {
    static BrepMeshHandler h;
    return &h;
  }
  case ElementKind::Extended: {
    static PlainDisplayHandler h(kind);
    return &h;
  }
  }
  // Reached only for a value that matches none of the cases above.
  return nullptr;
}

} // namespace standin
