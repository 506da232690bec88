//===- DGNGeometryUtilFilters.cpp - The host's filter options -------------===//

#include "geometry/DGNGeometryUtilFilters.h"

#include "model/DGNAttributeCollector.h"
#include "model/DGNElementHeader.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/Options.h"
#include "vesk/api/interfaces/IBrep.h"

#include <array>
#include <limits>

using Bentley::DgnPlatform::ElementHandle;

namespace Vesk {

namespace {

// Null stands both for no current producer and for a producer without options; the predicates take
// either as no filter. The options are looked up anew on each call.
const FilterOptions *currentFilterOptions() {
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? producer->filterOptions : nullptr;
}

/// Leave out when the kind is not wanted, or when an invisible one is not.
bool kindRule(bool wanted, bool invisibleWanted, bool visible) {
  // An unwanted kind is left out even when visible. With wanted true and invisibleWanted false,
  // only visible false gives true.
  if (!wanted)
    return true;
  return !invisibleWanted && !visible;
}

} // namespace

bool DGNGeometryUtil::IsFilteredOut(const IBrep *body, bool visible) {
  if (!body)
    return true;
  const FilterOptions *options = currentFilterOptions();
  if (!options)
    return false;
  // The unsigned cast sends negative kinds to the default branch: -1 becomes 4294967295 and
  // matches no case.
  switch (static_cast<std::uint32_t>(body->SrcGeomType())) {
  case 2:
    return kindRule(options->WantSolid(), options->WantInvisibleSolid(),
                    visible);
  case 3:
  case 4:
    return kindRule(options->WantSurface(), options->WantInvisibleSurface(),
                    visible);
  case 5:
  case 6:
    return kindRule(options->WantCurve(), options->WantInvisibleCurve(),
                    visible);
  default:
    return !options->WantAnyInvisible() && !visible;
  }
}

bool DGNGeometryUtil::IsCurveFilteredOut(bool visible) {
  const FilterOptions *options = currentFilterOptions();
  // The null test comes first, so the options are read only when they exist.
  return options &&
         kindRule(options->WantCurve(), options->WantInvisibleCurve(), visible);
}

bool DGNGeometryUtil::IsPointFilteredOut(bool visible) {
  const FilterOptions *options = currentFilterOptions();
  return options &&
         kindRule(options->WantPoint(), options->WantInvisiblePoint(), visible);
}

bool DGNGeometryUtil::IsGeometryFilteredOut(std::int32_t curveKind, bool isMesh,
                                            bool visible) {
  const FilterOptions *options = currentFilterOptions();
  if (!options)
    return false;
  // The mesh flag outranks the curve kind. Merge groups pass their closed flag here, so a closed
  // shape is judged by the polygon mesh options and an open line by the curve options.
  if (isMesh)
    return kindRule(options->WantPolygonMesh(),
                    options->WantInvisiblePolygonMesh(), visible);
  if (curveKind == PointCurveKind)
    return IsPointFilteredOut(visible);
  return IsCurveFilteredOut(visible);
}

bool DGNGeometryUtil::IsSkippedAsInvisible(const GeometryInfo *info) {
  if (!info)
    return false;
  const ElementHandle &element = info->element;
  const bool displayed = DGNUtil::IsGraphicAndDisplayed(element);
  const bool visible = DGNUtil::IsElementVisible(
      element, DGNAttributeCollector::Collect(element), displayed,
      info->levelOverriddenByCell, info->defaultLevelVisible,
      info->inSharedCell, info->attachment);
  if (visible)
    return false;
  // The kind of geometry plays no part here, so only the general option can skip the element; the
  // options for single kinds are left to the other predicates.
  const FilterOptions *options = currentFilterOptions();
  return options && !options->WantAnyInvisible();
}

bool DGNGeometryUtil::HasInvalidRange(const ElementHandle &element) {
  if (!element.IsValid())
    return true;
  std::array<std::int64_t, 6> range{};
  if (!DGNElementHeader::ReadStoredRange(element, range))
    return false;
  const auto [lowX, lowY, lowZ, highX, highY, highZ] = range;
  // Equal bounds pass, so a vertical line with lowX == highX has a valid range.
  if (lowX > highX || lowY > highY)
    return true;
  if (lowZ <= highZ)
    return false;
  // Reached only when lowZ > highZ: the 2D pair gives false, a valid range, while low 10 and high
  // 5 give true.
  return !(lowZ == std::numeric_limits<std::int64_t>::max() &&
           highZ == std::numeric_limits<std::int64_t>::min());
}

} // namespace Vesk
