// DisplayHandler::Drop: taking elements apart into simpler pieces (the
// options are described in DgnPlatform/DropGeometry.h).
#include "DgnPlatform/DropGeometry.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatformStandIn/ElementGeometry.h"
#include "dgn/SharedCellDefinitions.h"

namespace Bentley {
namespace DgnPlatform {

DropGeometryPtr DropGeometry::Create() { return new DropGeometry(); }

namespace {

using standin::ElementData;
using standin::ElementKind;
using Pieces = std::vector<std::shared_ptr<ElementData>>;

// A new element made from a stored one: a deep copy with every id 0, no
// longer a component.
std::shared_ptr<ElementData> PieceOf(const ElementData& source) {
  // This copy still shares its children with the source. ClearElementIds then replaces each child
  // by a copy, so the source keeps its ids.
  auto piece = std::make_shared<ElementData>(source);
  standin::ClearElementIds(*piece);
  piece->Element()->SetComponent(false);
  return piece;
}

// Goes down one level only: a child that is itself complex comes out whole.
void AppendChildren(const ElementData& data, Pieces& out) {
  for (const standin::ElementDataPtr& child : data.children)
    if (child != nullptr)
      out.push_back(PieceOf(*child));
}

void SetLevelDeep(ElementData& data, LevelId level) {
  data.Element()->SetLevel(level);
  for (standin::ElementDataPtr& child : data.children) {
    if (child == nullptr)
      continue;
    // Child records may be shared with other elements, so each is copied before its level is
    // written.
    auto copy = std::make_shared<ElementData>(*child);
    SetLevelDeep(*copy, level);
    child = copy;
  }
}

// One line string (or shape) per profile line, with the multi-line's header.
void DropMultiLine(const ElementData& data, Pieces& out) {
  const auto* line = std::get_if<standin::MultiLinePayload>(&data.payload);
  if (line == nullptr)
    return;
  ElementKind kind =
      line->closed ? ElementKind::Shape : ElementKind::LineString;
  for (auto& points : standin::MultiLineProfileLines(*line)) {
    auto piece = std::make_shared<ElementData>();
    piece->kind = kind;
    // Starts from the multi-line's header so that level and symbology carry over. The fields that
    // still describe the multi-line, such as type, id and size, are rewritten below.
    piece->bytes = data.bytes;
    piece->bytes.resize(MSElement::kHeaderSize,
                        0); // the header only: linkages stay with the source
    piece->payload = standin::PointsPayload{
        Bentley::bvector<DPoint3d>(points.begin(), points.end())};
    MSElement& el = *piece->Element();
    el.SetType(standin::DefaultElementType(kind));
    el.SetElementId(0);
    el.SetComponent(false);
    el.SetSizeInBytes(static_cast<UInt32>(piece->bytes.size()));
    el.SetLinkageStart(static_cast<UInt32>(MSElement::kHeaderSize));
    DRange3d range;
    // Replaces the copied range, which covered the whole multi-line, by that of this one line.
    if (standin::GeometryRange(*piece, nullptr, range))
      standin::WriteStoredRange(*piece, range);
    out.push_back(piece);
  }
}

// The definition's children under the instance's placement. An instance
// too deep, or past the operation's expansions, is kept whole.
void DropInstance(const ElementData& data, DgnFile* file,
                  const DropGeometry& options, int depth,
                  standin::detail::ExpansionBudget& expansions, Pieces& out) {
  // Without a shared cell payload, or without a definition in the file, nothing is added to `out`.
  const auto* instance =
      standin::PayloadIf<standin::SharedCellPayload>(data.payload);
  if (instance == nullptr)
    return;
  ElementRefP definition =
      standin::detail::FindSharedCellDefinition(instance->definitionId, file);
  if (definition == nullptr)
    return;
  Transform placement = instance->placement.ToTransform();
  Pieces pieces;
  const standin::ElementDataPtr definitionData = definition->GetData();
  for (const standin::ElementDataPtr& child : definitionData->children) {
    if (child == nullptr)
      continue;
    // Copied before it is transformed, since the definition must stay as it is for its other
    // instances.
    auto piece = PieceOf(*child);
    standin::TransformElement(*piece, placement);
    // A nested instance is opened only under OPTION_SharedCells; with OPTION_Complex alone it
    // stays an instance. Its placement already includes the outer one after the transform above.
    // Take comes last, so the budget is charged only when the other tests pass.
    if (piece->kind == ElementKind::SharedCellInstance &&
        options.Has(DropGeometry::OPTION_SharedCells) &&
        depth + 1 < standin::detail::kMaxNesting && expansions.Take())
      DropInstance(*piece, file, options, depth + 1, expansions, pieces);
    else
      pieces.push_back(piece);
  }
  // With this flag the level in the instance's own header replaces that of the pieces. Pieces of
  // nested instances went into `pieces` too, so the outermost override is applied last and wins.
  bool overridesLevel =
      instance->hasOverrides && (instance->overrides.flags & 0x1) != 0;
  for (auto& piece : pieces) {
    if (overridesLevel)
      SetLevelDeep(*piece, data.Element()->GetLevel());
    out.push_back(piece);
  }
}

// The pieces of `data` when an option applies to its kind.
bool DropPieces(const ElementData& data, DgnFile* file,
                const DropGeometry& options, Pieces& out) {
  // OPTION_Complex covers each kind handled here; the other options cover one kind each. False
  // means that no option applies, while true can still come with no pieces, for example from a
  // cell without children.
  bool complex = options.Has(DropGeometry::OPTION_Complex);
  switch (data.kind) {
  case ElementKind::MultiLine:
    if (!complex && !options.Has(DropGeometry::OPTION_Mlines))
      return false;
    DropMultiLine(data, out);
    return true;
  case ElementKind::Dimension:
    if (!complex && !options.Has(DropGeometry::OPTION_Dimensions))
      return false;
    AppendChildren(data, out);
    return true;
  case ElementKind::TextNode:
    if (!complex && !options.Has(DropGeometry::OPTION_Text))
      return false;
    AppendChildren(data, out);
    return true;
  case ElementKind::NormalCell:
    if (!complex && !options.Has(DropGeometry::OPTION_NormalCells))
      return false;
    AppendChildren(data, out);
    return true;
  case ElementKind::SharedCellInstance:
    if (!complex && !options.Has(DropGeometry::OPTION_SharedCells))
      return false;
    {
      // One budget per dropped element, shared by all nested expansions below it.
      standin::detail::ExpansionBudget expansions;
      DropInstance(data, file, options, 0, expansions, out);
    }
    return true;
  case ElementKind::ComplexChain:
  case ElementKind::ComplexShape:
  case ElementKind::GroupedHole:
  case ElementKind::AssocRegion:
    if (!complex)
      return false;
    AppendChildren(data, out);
    return true;
  default:
    return false;
  }
}

} // namespace

StatusInt DisplayHandler::Drop(const ElementHandle& element,
                               ElementAgenda& dropGeom,
                               const DropGeometry& geometry) const {
  const ElementData* data = element.GetData();
  Pieces pieces;
  // On an error `dropGeom` is left untouched. On success the pieces are inserted into it without
  // clearing it first, so one agenda can collect several drops.
  if (data == nullptr ||
      !DropPieces(*data, standin::detail::FileOf(element), geometry, pieces))
    return ERROR;
  DgnModel* model = element.GetDgnModelP();
  DgnModelRef* modelRef = element.GetModelRef();
  for (auto& piece : pieces)
    dropGeom.Insert(
        ElementHandle(MSElementDescr::Create(piece, model), modelRef));
  return SUCCESS;
}

} // namespace DgnPlatform
} // namespace Bentley
