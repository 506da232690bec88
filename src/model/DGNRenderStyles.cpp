//===- DGNRenderStyles.cpp - Element colours as render styles -------------===//

#include "model/DGNRenderStyles.h"

#include "model/DGNCast.h"
#include "model/DGNStyle.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/IRenderStyle.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatform/Levels.h"

#include <memory>
#include <set>
#include <string>

using Bentley::DgnPlatform::DgnColorMap;
using Bentley::DgnPlatform::DgnFile;
using Bentley::DgnPlatform::DgnModel;
using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::IAreaFillPropertiesQuery;
using Bentley::DgnPlatform::IntColorDef;
using Bentley::DgnPlatform::LevelCache;
using Bentley::DgnPlatform::LevelHandle;

namespace Vesk {

namespace {

/// Created on first use, emptied when a run starts, never destroyed before
/// unload.
std::set<UTF8String> &inheritedSymbologyIds() {
  static auto *ids = new std::set<UTF8String>();
  return *ids;
}

DgnFile *elementFile(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model ? model->GetDgnFileP() : nullptr;
}

/// The producer options ask for the level's override colour.
bool isOverrideMode() {
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer && producer->options &&
         producer->options->LevelSymbologyType() ==
             LevelSymbologyEnum::LevelOverride;
}

/// The colour the level rules make of \p color: the level's override colour
/// when the options ask for it and the level has one on, the level's colour
/// for a colour by level; a colour by cell outside a cell becomes 0.
std::uint32_t colorOnLevel(std::uint32_t color, const LevelHandle &level,
                           bool overrideMode) {
  if (level.IsValid()) {
    const bool useOverride = overrideMode && level.GetOverrideColorOn();
    if (color == ColorByLevel || useOverride)
      return useOverride ? level.GetOverrideColor().GetColor()
                         : level.GetByLevelColor().GetColor();
  }
  return color == ColorByCell ? 0 : color;
}

double transparencyOnLevel(double transparency, const LevelHandle &level) {
  if (!level.IsValid())
    return transparency;
  return 1.0 - (1.0 - level.GetTransparency()) * (1.0 - transparency);
}

/// The registered style under \p styleId, or a new one registered with the
/// producer's registry. An existing style is never changed.
IRenderStyle *findOrCreateStyle(DGNProducerImpl &producer,
                                const UTF8String &styleId,
                                const UTF16String &name,
                                const IntColorDef &bytes, double transparency) {
  if (auto *existing = dynamic_cast<IRenderStyle *>(producer.Load(styleId)))
    return existing;
  auto style = std::make_unique<DGNStyle>(styleId, name);
  style->SetColor(bytes, transparency);
  IRenderStyle *made = style.get();
  producer.AdoptObject(std::move(style));
  return made;
}

double firstTransparency(const DGNAttributeCollector &symbology) {
  return symbology.transparencies.empty() ? 0.0
                                          : symbology.transparencies.front();
}

/// The file style set of the current producer, or null (no style then).
IdSet *currentFileStyles() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? producer->styleIds : nullptr;
}

/// Records, for an element inside a shared cell, that its owner resolves
/// its symbology again per instance path.
void recordInheritance(const GeometryInfo &info, std::uint32_t color,
                       ContainmentMap &pendingSymbology, bool &pending) {
  if (!info.inSharedCell || isOverrideMode())
    return;
  if (color == ColorByCell) {
    MarkInheritedSymbology(info.geometryId);
    return;
  }
  if (color == ColorByLevel) {
    MarkInheritedSymbology(info.geometryId);
    const DGNAttributeCollector fresh =
        DGNAttributeCollector::Collect(info.element);
    if (IsColorByLevelOnDefaultLevel(fresh, elementFile(info.element)))
      return;
  }
  AppendToList(info.geometryId, info.componentId, pendingSymbology);
  pending = true;
}

/// What resolving a colour answers: the style (null when the colour does not
/// resolve) and, when the answer is kept for the run, its cache entry.
struct Resolution {
  IRenderStyle *style = nullptr;
  DGNRunCaches::ResolvedStyle *kept = nullptr;
};

Resolution resolve(IdSet &fileStyles, const ElementHandle &element,
                   std::uint32_t color, double transparency,
                   std::uint32_t level, IdSet *elementStyles);

/// The style the element of \p info resolves to from the file style set,
/// and the record of an inherited colour for an element in a shared cell;
/// no style without a file style set.
Resolution resolveForRecord(const GeometryInfo &info, std::uint32_t color,
                            double transparency, std::uint32_t level,
                            ContainmentMap &pendingSymbology, bool &pending) {
  IdSet *fileStyles = currentFileStyles();
  if (!fileStyles)
    return Resolution();
  const Resolution resolution =
      resolve(*fileStyles, info.element, color, transparency, level, nullptr);
  if (resolution.style)
    recordInheritance(info, color, pendingSymbology, pending);
  return resolution;
}

/// The set of the resolved style's id alone; empty without a style.
IdSet setOf(const Resolution &resolution) {
  IdSet result;
  if (resolution.style)
    result.AddWithUniquenessCheck(resolution.style->Id());
  return result;
}

/// The same set as shared with the run's objects (ShareStyleSet); a style
/// kept for the run keeps its shared set. Null without a style.
std::shared_ptr<const IdSet> sharedSetOf(const Resolution &resolution) {
  if (!resolution.style)
    return nullptr;
  if (!resolution.kept)
    return ShareStyleSet(setOf(resolution));
  std::shared_ptr<const IdSet> &alone = resolution.kept->alone;
  if (!alone)
    alone = ShareStyleSet(setOf(resolution));
  return alone;
}

/// The colour, transparency and level ResolveElementStyleSet resolves for
/// \p symbology; false when it resolves none.
bool elementColor(const GeometryInfo *info,
                  const DGNAttributeCollector &symbology, bool skipFill,
                  std::uint32_t &color, std::uint32_t &level) {
  if (!info || symbology.colors.empty())
    return false;
  DgnFile *file = elementFile(info->element);
  if (!file)
    return false;
  color = symbology.colors.back();
  if (!skipFill)
    GetSolidFillColor(info->element, color);
  level = DGNUtil::FirstValidLevel(file, symbology);
  return true;
}

} // namespace

bool GetColorInfo(std::uint32_t color, const DgnFile *file, IntColorDef &bytes,
                  UTF16String &name) {
  if (!file)
    return false;
  IntColorDef definition{};
  Bentley::UInt32 index = 0;
  bool isTrueColor = false;
  Bentley::WString bookName;
  Bentley::WString colorName;
  if (DgnColorMap::ExtractElementColorInfo(&definition, &index, &isTrueColor,
                                           &bookName, &colorName, color,
                                           file) != Bentley::SUCCESS)
    return false;
  bytes = definition;
  if (!bookName.empty() && !colorName.empty())
    name += UTF16String(std::wstring(bookName + L":" + colorName));
  else if (!bookName.empty())
    name += UTF16String(std::wstring(bookName));
  else if (!colorName.empty())
    name += UTF16String(std::wstring(colorName));
  return true;
}

namespace {

/// The run's entry for \p key, or null; the entry found last answers
/// without a lookup.
DGNRunCaches::ResolvedStyle *findResolved(DGNRunCaches &caches,
                                          const DGNRunCaches::StyleKey &key) {
  DGNRunCaches::LastStyleMemo &last = caches.lastStyle;
  if (last.entry && last.key == key)
    return last.entry;
  auto known = caches.styles.find(key);
  if (known == caches.styles.end())
    return nullptr;
  last = DGNRunCaches::LastStyleMemo{key, &known->second};
  return last.entry;
}

Resolution resolve(IdSet &fileStyles, const ElementHandle &element,
                   std::uint32_t color, double transparency,
                   std::uint32_t level, IdSet *elementStyles) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  DgnFile *file = elementFile(element);
  if (!producer || !file)
    return Resolution();
  const bool overrideMode = isOverrideMode();
  const DGNRunCaches::StyleKey key{file, color, transparency, level,
                                   overrideMode};
  auto &resolved = producer->caches.styles;
  if (DGNRunCaches::ResolvedStyle *known =
          findResolved(producer->caches, key)) {
    // Resolved before in this run: the style is registered and its id is in
    // the file style set it was added to.
    DGNRunCaches::ResolvedStyle &found = *known;
    if (found.fileStyles != &fileStyles)
      fileStyles.AddWithUniquenessCheck(found.id);
    if (elementStyles)
      elementStyles->AddWithUniquenessCheck(found.id);
    return Resolution{found.style, &found};
  }

  // A lookup that faults counts as an invalid level, and is not kept.
  LevelHandle levelHandle;
  const bool lookedUp =
      DGNUtil::LookUpLevel(file->GetLevelCache(), level, levelHandle);
  if (!lookedUp)
    levelHandle = LevelHandle();
  const std::uint32_t used = colorOnLevel(color, levelHandle, overrideMode);
  const double combined = transparencyOnLevel(transparency, levelHandle);

  IntColorDef bytes{};
  UTF16String name;
  if (!GetColorInfo(used, file, bytes, name))
    return Resolution();
  const UTF8String styleId = MakeStyleId(bytes, combined);
  IRenderStyle *style =
      findOrCreateStyle(*producer, styleId, name, bytes, combined);
  fileStyles.AddWithUniquenessCheck(styleId);
  if (elementStyles)
    elementStyles->AddWithUniquenessCheck(styleId);
  if (!lookedUp)
    return Resolution{style, nullptr};
  auto kept = resolved.emplace(
      key, DGNRunCaches::ResolvedStyle{style, styleId, &fileStyles, nullptr});
  return Resolution{style, &kept.first->second};
}

} // namespace

IRenderStyle *ResolveRenderStyle(IdSet &fileStyles,
                                 const ElementHandle &element,
                                 std::uint32_t color, double transparency,
                                 std::uint32_t level, IdSet &elementStyles) {
  return resolve(fileStyles, element, color, transparency, level,
                 &elementStyles)
      .style;
}

IRenderStyle *ResolveRenderStyleForSymbology(
    IdSet &fileStyles, const DGNAttributeCollector &symbology,
    const ElementHandle &element, IdSet &elementStyles) {
  DgnFile *file = elementFile(element);
  if (!file || symbology.colors.empty())
    return nullptr;
  std::uint32_t color = symbology.colors.back();
  GetSolidFillColor(element, color);
  return ResolveRenderStyle(
      fileStyles, element, color, firstTransparency(symbology),
      DGNUtil::FirstValidLevel(file, symbology), elementStyles);
}

namespace {

/// What ResolveElementStyleSet and its shared form resolve: the element's
/// last colour (its solid fill colour unless \p skipFill), first
/// transparency and first valid level, from the file style set.
Resolution resolveElement(const GeometryInfo *info,
                          const DGNAttributeCollector &symbology,
                          ContainmentMap &pendingSymbology, bool &pending,
                          bool skipFill) {
  std::uint32_t color = 0;
  std::uint32_t level = 0;
  if (!elementColor(info, symbology, skipFill, color, level))
    return Resolution();
  return resolveForRecord(*info, color, firstTransparency(symbology), level,
                          pendingSymbology, pending);
}

} // namespace

IdSet ResolveElementStyleSet(const GeometryInfo *info,
                             const DGNAttributeCollector &symbology,
                             ContainmentMap &pendingSymbology, bool &pending,
                             bool skipFill) {
  return setOf(
      resolveElement(info, symbology, pendingSymbology, pending, skipFill));
}

std::shared_ptr<const IdSet> ResolveSharedElementStyleSet(
    const GeometryInfo *info, const DGNAttributeCollector &symbology,
    ContainmentMap &pendingSymbology, bool &pending, bool skipFill) {
  return sharedSetOf(
      resolveElement(info, symbology, pendingSymbology, pending, skipFill));
}

IdSet ResolveElementStyleSetFromColor(const GeometryInfo *info,
                                      std::uint32_t color, double transparency,
                                      std::uint32_t level,
                                      ContainmentMap &pendingSymbology,
                                      bool &pending) {
  if (!info)
    return IdSet();
  return setOf(resolveForRecord(*info, color, transparency, level,
                                pendingSymbology, pending));
}

void StoreStyleSet(const UTF8String &objectId, const IdSet &styleIds,
                   PendingStyleMap &pendingStyleSets) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  const IObject *object = producer ? producer->Load(objectId) : nullptr;
  if (!object)
    return;
  pendingStyleSets[object->Id()] = styleIds;
}

void AppendToList(const UTF8String &key, const UTF8String &value,
                  ContainmentMap &lists) {
  if (lists.recording)
    lists[key].push_back(value);
}

void MarkInheritedSymbology(const UTF8String &geometryId) {
  inheritedSymbologyIds().insert(geometryId);
}

bool HasInheritedSymbology(const UTF8String &geometryId) {
  return inheritedSymbologyIds().count(geometryId) != 0;
}

void ClearInheritedSymbology() { inheritedSymbologyIds().clear(); }

bool IsColorByLevel(const DGNAttributeCollector &symbology) {
  return !symbology.colors.empty() && symbology.colors.back() == ColorByLevel;
}

bool IsColorByCell(const DGNAttributeCollector &symbology) {
  return !symbology.colors.empty() && symbology.colors.back() == ColorByCell;
}

bool IsColorByLevelOnDefaultLevel(const DGNAttributeCollector &symbology,
                                  DgnFile *file) {
  return IsColorByLevel(symbology) &&
         DGNUtil::FirstValidLevel(file, symbology) == DGNUtil::DefaultLevelId;
}

bool GetSolidFillColor(const ElementHandle &element, std::uint32_t &color) {
  const auto *fill =
      DGNCast<const IAreaFillPropertiesQuery>(element.GetHandler());
  Bentley::UInt32 fillColor = 0;
  if (!fill || !fill->GetSolidFill(element, &fillColor))
    return false;
  color = fillColor;
  return true;
}

} // namespace Vesk
