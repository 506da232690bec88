// DisplayHandler::CalcElementRange: the range of an element from its
// geometry, looking through shared-cell instances into their definitions.
#include <limits>

#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatformStandIn/ElementGeometry.h"
#include "dgn/SharedCellDefinitions.h"

namespace Bentley {
namespace DgnPlatform {
namespace {

using standin::ElementData;
using standin::ElementKind;

bool IsContainer(ElementKind kind) {
  return kind == ElementKind::NormalCell ||
         kind == ElementKind::SharedCellDefinition ||
         kind == ElementKind::Dimension || kind == ElementKind::TextNode;
}

// The stored range's eight corners under the transform; false when the
// stored range is not valid.
bool StoredRangeUnder(const ElementData& data, const Transform& transform,
                      DRange3d& range) {
  if (data.bytes.size() < MSElement::kHeaderSize)
    return false;
  const MSElement& el = *data.Element();
  Int64 v[6];
  for (int i = 0; i < 6; ++i)
    v[i] = el.GetRangeValue(i);
  bool flat = v[2] == std::numeric_limits<Int64>::max() &&
              v[5] == std::numeric_limits<Int64>::min();
  if (v[0] > v[3] || v[1] > v[4] || (!flat && v[2] > v[5]))
    return false;
  DRange3d stored{
      DPoint3d{double(v[0]), double(v[1]), flat ? 0.0 : double(v[2])},
      DPoint3d{double(v[3]), double(v[4]), flat ? 0.0 : double(v[5])}};
  DPoint3d corners[8];
  stored.Get8Corners(corners);
  transform.Multiply(corners, 8);
  range = DRange3d::From(corners, 8);
  return true;
}

using standin::detail::ExpansionBudget;

bool RangeOf(const ElementData& data, DgnFile* file, const Transform& transform,
             int depth, ExpansionBudget& expansions, DRange3d& range);

bool ChildrenRange(const std::vector<standin::ElementDataPtr>& children,
                   DgnFile* file, const Transform& transform, int depth,
                   ExpansionBudget& expansions, DRange3d& range) {
  range = DRange3d::NullRange();
  for (const standin::ElementDataPtr& child : children) {
    DRange3d one;
    if (child != nullptr &&
        RangeOf(*child, file, transform, depth + 1, expansions, one))
      range.Extend(one);
  }
  return !range.IsNull();
}

// The definition's children under the placement; false for an instance too
// deep or past the operation's expansions.
bool InstanceRange(const ElementData& data, DgnFile* file,
                   const Transform& transform, int depth,
                   ExpansionBudget& expansions, DRange3d& range) {
  const auto* instance =
      standin::PayloadIf<standin::SharedCellPayload>(data.payload);
  if (instance == nullptr || depth >= standin::detail::kMaxNesting)
    return false;
  ElementRefP definition =
      standin::detail::FindSharedCellDefinition(instance->definitionId, file);
  if (definition == nullptr || !expansions.Take())
    return false;
  Transform placed =
      Transform::FromProduct(transform, instance->placement.ToTransform());
  const standin::ElementDataPtr definitionData = definition->GetData();
  return ChildrenRange(definitionData->children, file, placed, depth,
                       expansions, range);
}

bool RangeOf(const ElementData& data, DgnFile* file, const Transform& transform,
             int depth, ExpansionBudget& expansions, DRange3d& range) {
  // Texts have no glyph geometry here: their stored box says more than
  // their origin.
  bool isText =
      data.kind == ElementKind::Text || data.kind == ElementKind::TextNode;
  if (isText && StoredRangeUnder(data, transform, range))
    return true;
  if (data.kind == ElementKind::SharedCellInstance &&
      InstanceRange(data, file, transform, depth, expansions, range))
    return true;
  if (IsContainer(data.kind) &&
      ChildrenRange(data.children, file, transform, depth, expansions, range))
    return true;
  if (!IsContainer(data.kind) && data.kind != ElementKind::SharedCellInstance &&
      standin::GeometryRange(data, &transform, range))
    return true;
  return StoredRangeUnder(data, transform, range);
}

} // namespace

BentleyStatus
DisplayHandler::CalcElementRange(const ElementHandle& element, DRange3d& range,
                                 const Transform* transform) const {
  const ElementData* data = element.GetData();
  if (data == nullptr)
    return ERROR;
  Transform t = transform != nullptr ? *transform : Transform::FromIdentity();
  DRange3d result;
  ExpansionBudget expansions;
  if (!RangeOf(*data, standin::detail::FileOf(element), t, 0, expansions,
               result))
    return ERROR;
  range = result;
  return SUCCESS;
}

} // namespace DgnPlatform
} // namespace Bentley
