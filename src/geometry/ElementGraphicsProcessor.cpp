//===- ElementGraphicsProcessor.cpp - Collecting an element's graphics ----===//

#include "geometry/ElementGraphicsProcessor.h"

#include "geometry/DGNElementUtil.h"
#include "geometry/DGNGeometryUtilCreators.h"
#include "geometry/DGNGeometryUtilBodies.h"
#include "geometry/DGNPolygonMesh.h"
#include "model/DGNRenderStyles.h"
#include "producer/DGNSolidKernelEntity.h"

#include "Geom/PolyfaceConstruction.h"

#include <cmath>
#include <cstring>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The fill colour that stands for "the line colour".
constexpr std::uint32_t kFillTakesLineColour = 0xFFFFFF00u;

/// -1, 0 or 1: a before, equal to or after b; numbers before NaNs, NaNs by
/// their bits.
int CompareDoubles(double a, double b) {
  // A plain < is false both ways for a NaN, which would make it tie with 1 and with 2 although 1 <
  // 2. The map of mesh keys cannot work with such an order, so NaNs get a place of their own.
  const bool nanA = std::isnan(a), nanB = std::isnan(b);
  if (!nanA && !nanB)
    return a < b ? -1 : (b < a ? 1 : 0);
  if (nanA != nanB)
    return nanA ? 1 : -1;
  std::uint64_t bitsA = 0, bitsB = 0;
  std::memcpy(&bitsA, &a, sizeof a);
  std::memcpy(&bitsB, &b, sizeof b);
  return bitsA < bitsB ? -1 : (bitsB < bitsA ? 1 : 0);
}

} // namespace

// These members are defaulted here, where DGNPolygonMesh is a complete type. The header only
// forward-declares it, and the unique_ptr needs the full type to delete the mesh.
PendingPolygonMesh::PendingPolygonMesh() = default;
PendingPolygonMesh::PendingPolygonMesh(PendingPolygonMesh &&) noexcept =
    default;
PendingPolygonMesh &
PendingPolygonMesh::operator=(PendingPolygonMesh &&) noexcept = default;
PendingPolygonMesh::~PendingPolygonMesh() = default;

ElementGraphicsProcessor::ElementGraphicsProcessor(
    IFacetOptionsPtr options, LevelMemberMap &levelMemberMap,
    ContainmentMap &pendingSymbologyMap, PendingStyleMap &pendingStyleMap,
    GeometryInfo *record)
    : levelMembers(levelMemberMap), pendingSymbology(pendingSymbologyMap),
      pendingStyleSets(pendingStyleMap), info(record),
      facetOptions(std::move(options)) {}

ElementGraphicsProcessor::~ElementGraphicsProcessor() = default;

void ElementGraphicsProcessor::Process(const ElementHandle &element,
                                       DgnModelRef *modelRef) {
  // The flags must be settled before the drawing call at the end, because the platform's callbacks
  // arrive during that call and read them.
  patterned = DGNElementUtil::HasAreaFillPattern(element);
  if (patterned) {
    std::uint32_t colour = 0;
    // Only the yes or no answer is kept. The faceted region later takes the fill colour announced
    // with the display parameters, not this local one.
    solidFilled = GetSolidFillColor(element, colour);
  }
  if (DGNElementUtil::IsLabelCell(element) ||
      DGNElementUtil::IsCalloutElement(element))
    calloutOrLabel = true;
  ElementGraphicsOutput::Process(element, *this, modelRef);
}

CurveRecord *ElementGraphicsProcessor::CurveRecordAt(std::size_t index) const {
  return index < curveRecords.size() ? curveRecords[index].get() : nullptr;
}

MeshRecord *ElementGraphicsProcessor::MeshRecordAt(std::size_t index) const {
  return index < meshRecords.size() ? meshRecords[index].get() : nullptr;
}

bool ElementGraphicsProcessor::MeshKeyLess(const MeshKey &a, const MeshKey &b) {
  // The four points of Transform::Get4Points (the origin, then the origin
  // plus each column), each summed only when the points before it tie.
  const auto &fa = a.transform.form3d;
  const auto &fb = b.transform.form3d;
  // Transforms of the same bits have the same points (a key's glyphs all
  // share their text's transform).
  if (std::memcmp(fa, fb, sizeof fa) != 0) {
    // Different bits do not yet mean different keys: 0.0 and -0.0 compare equal, so two such
    // transforms can tie on all four points and leave the decision to colour, level and
    // transparency.
    for (int k = 0; k < 3; ++k)
      if (int order = CompareDoubles(fa[k][3], fb[k][3]))
        return order < 0;
    for (int column = 0; column < 3; ++column)
      for (int k = 0; k < 3; ++k)
        if (int order = CompareDoubles(fa[k][3] + fa[k][column],
                                       fb[k][3] + fb[k][column]))
          return order < 0;
  }
  if (a.colour != b.colour)
    return a.colour < b.colour;
  if (a.level != b.level)
    return a.level < b.level;
  return CompareDoubles(a.transparency, b.transparency) < 0;
}

void ElementGraphicsProcessor::AnnounceTransform(const Transform *t) {
  // The transform is copied and applies to each record made until the next announcement; null
  // resets it to the identity.
  transform = t != nullptr ? *t : Transform::FromIdentity();
}

void ElementGraphicsProcessor::AnnounceDisplayParams(
    const ElemDisplayParams &params) {
  // These values stay in force for the records that follow, until the next announcement replaces
  // them.
  level = params.GetLevel();
  fillColour = params.IsFillColorTBGR() ? params.GetFillColorTBGR()
                                        : params.GetFillColor();
  lineColour = params.IsLineColorTBGR() ? params.GetLineColorTBGR()
                                        : params.GetLineColor();
  transparency = params.GetTransparency();
  fillDisplay = params.GetFillDisplay();
  weight = params.GetWeight();
}

BentleyStatus
ElementGraphicsProcessor::ProcessTextString(const TextString &text) {
  // Every path answers ERROR; what counts is the state left behind, from which ProcessPolyface
  // picks colours for the box and glyphs.
  if (!text.GetProperties().ShouldUseBackground())
    return ERROR;
  // With the counter at 0, the next polyface becomes number 1, which is taken as the box.
  polyfaceCounter = 0;
  glyphCount = 0;
  textColour = lineColour;
  textBackground = fillColour != lineColour || weight > 0;
  // Only the plain space is left out of the count. The text "AB C" counts three glyphs, so its
  // sequence is complete at the fourth polyface, box included.
  for (wchar_t character : text.GetString())
    if (character != L' ')
      ++glyphCount;
  return ERROR;
}

BentleyStatus
ElementGraphicsProcessor::ProcessCurveVector(const CurveVector &curves,
                                             bool filled) {
  // Regions of patterned elements skip this refusal. So does a filled curve vector without a
  // boundary type outside callouts and labels, which is then kept as a curve record below.
  if (!patterned && filled) {
    if (calloutOrLabel
            ? fillDisplay != 0
            : curves.GetBoundaryType() != CurveVector::BOUNDARY_TYPE_None)
      return ERROR;
  }
  if (patterned && solidFilled && filled) {
    IFacetOptionsPtr options = IFacetOptions::Create();
    if (options.IsNull())
      return ERROR;
    // The tolerances are set from this region's own extent, so fresh options are used and those
    // given to the constructor stay unchanged.
    DRange3d range;
    curves.GetRange(range);
    DGNGeometryUtil::SetFacetTolerances(options, range);
    IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(*options);
    if (builder.IsNull())
      return ERROR;
    builder->AddRegion(curves);
    // The record bypasses meshMap, so a later polyface with an equal key does not join this
    // region's mesh.
    AddMeshRecord(builder->GetClientMeshPtr(),
                  MeshKey{transform, fillColour,
                          static_cast<std::int32_t>(level), transparency});
    return SUCCESS;
  }
  auto record = std::make_unique<CurveRecord>();
  // The record outlives this callback, so it holds a clone of the curves instead of referring to
  // the platform's.
  record->curves = curves.Clone();
  record->transform = transform;
  record->colour = lineColour;
  record->level = static_cast<std::int32_t>(level);
  record->transparency = transparency;
  curveRecords.push_back(std::move(record));
  return SUCCESS;
}

BentleyStatus ElementGraphicsProcessor::ProcessSolidKernelEntity(
    const ISolidKernelEntity &entity) {
  // Without the element's record a body could get no id, style or level,
  // and nothing would own it: the entity is refused.
  if (dynamic_cast<const DGNSolidKernelEntity *>(&entity) == nullptr || !info)
    return ERROR;
  // The index advances only for accepted entities, so a refused one leaves no gap in the body
  // numbers.
  const std::int32_t index = bodyCounter++;
  DGNGeometryUtil::ConvertSolidKernelEntity(entity, transform, info, index,
                                            bodies, levelMembers,
                                            pendingSymbology, pendingStyleSets);
  return SUCCESS;
}

void ElementGraphicsProcessor::AddMeshRecord(PolyfaceHeaderPtr mesh,
                                             const MeshKey &key) {
  auto record = std::make_unique<MeshRecord>();
  record->mesh = std::move(mesh);
  record->transform = key.transform;
  record->colour = key.colour;
  record->level = key.level;
  record->transparency = key.transparency;
  // Records are held through unique_ptr, so a pointer from MeshRecordAt or CurveRecordAt stays
  // valid while the vectors grow.
  meshRecords.push_back(std::move(record));
}

BentleyStatus
ElementGraphicsProcessor::ProcessPolyface(const PolyfaceQuery &polyface) {
  const std::int32_t n = ++polyfaceCounter;
  std::uint32_t colour = 0;
  if (!textBackground) {
    colour = fillColour == kFillTakesLineColour ? lineColour : fillColour;
  } else if (n == 1) {
    colour = fillColour;
    // The dropped box has already been counted, so the next polyface is number 2 and still treated
    // as a glyph.
    if (colour == 255 && textColour == 0)
      return SUCCESS;
  } else {
    colour = textColour;
    // With three glyphs, number 1 is the box and 2 to 4 are the glyphs. At 4 the counter returns
    // to 0, so a polyface after that is taken as a new box.
    if (static_cast<std::uint64_t>(n) == glyphCount + 1)
      polyfaceCounter = 0;
  }
  const MeshKey key{transform, colour, static_cast<std::int32_t>(level),
                    transparency};
  auto found = meshMap.find(key);
  if (found != meshMap.end()) {
    // The map and the key's first record hold the same reference-counted mesh, so extending it
    // here also extends the record and no new one is needed.
    if (found->second->AddIfMatchedLayout(polyface))
      return SUCCESS;
    // The map keeps pointing to the key's first mesh, so later polyfaces are matched against that
    // one and not against this copy.
    PolyfaceHeaderPtr own = PolyfaceHeader::CreateVariableSizeIndexed();
    own->CopyFrom(polyface);
    AddMeshRecord(own, key);
    return SUCCESS;
  }
  PolyfaceHeaderPtr mesh = PolyfaceHeader::CreateVariableSizeIndexed();
  // The polyface is copied because the mesh is kept, and may be extended, after this callback has
  // returned.
  mesh->CopyFrom(polyface);
  AddMeshRecord(mesh, key);
  meshMap.emplace(key, mesh);
  return SUCCESS;
}

} // namespace Vesk
