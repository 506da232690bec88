//===- DGNAssemblyCellWalk.cpp - Cells: definitions and instances ---------===//
//
// A cell becomes a definition (a part, or an assembly when it holds further
// cells other than labels), made once per definition id and registered after
// its own walk, and an instance of it placed in the assembly that met the
// cell. Normal cells keep their children in model coordinates, so their
// instances keep the identity; a shared cell's placement maps its
// definition's coordinates into the owner's.
//
// The cell step, in order: a shared-cell definition met as an element and an
// invisible cell that the filter refuses produce nothing; the placement is
// computed (and composed into the parent transform when there is one, which
// is restored on every way out); the definition id is made (shared cells
// under a parent transform take the running counter, which then advances);
// an id already registered is instanced as it is, otherwise the definition
// is looked up (shared cells: in the dictionary), walked and registered; then
// the instance: its containment links, visibility, styles, level, display
// length unit, registration, place among the children and properties.
//
// Decisions:
// - A shared cell whose definition is being walked (the definition places
//   itself, directly or through others) or that lies kMaxWalkDepth walks
//   deep is skipped like one whose definition is missing
//   (DGNCellDefinitionBook.h).
// - A definition id already held by a definition made from another file is
//   made distinct with that file's path (DGNUtil::MakeFileDistinctId); ids
//   met only in one file are as the id rules make them.
// - A shared cell whose model has no file has no dictionary to look in: it
//   is skipped like one whose definition is missing.
//
//===----------------------------------------------------------------------===//

#include "model/DGNAssembly.h"

#include "geometry/DGNElementUtil.h"
#include "geometry/DGNGeometryUtilFilters.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNInstance.h"
#include "model/DGNParentTransformRestore.h"
#include "model/DGNPart.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "model/DGNUtilReferences.h"
#include "producer/AssertionPoint.h"
#include "producer/DGNProducerImpl.h"
#include "properties/DGNPropertyUtilCollect.h"

#include "vesk/api/LocaleHelper.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Options.h"
#include "vesk/api/StringUtil.h"
#include "vesk/api/interfaces/IComponent.h"

#include "DgnPlatform/DgnFile.h"

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// Bits of a shared-cell instance's override flags read by the cell step.
constexpr std::uint16_t kOverrideLevelFlag = 0x1;
constexpr std::uint16_t kOwnSymbologyFlag = 0x8;

bool modelIs3d(DgnModel *model) { return model && model->Is3d(); }

DgnFile *fileOf(DgnModel *model) {
  return model ? model->GetDgnFileP() : nullptr;
}

UTF16String cellName(const ICellQuery &query, const ElementHandle &cell) {
  WChar buffer[512] = {0};
  UTF16String name;
  if (query.ExtractName(buffer, 512, cell) == SUCCESS)
    name = UTF16String(std::wstring(buffer));
  if (name.IsEmpty())
    DGNUtil::GetHandlerDescription(cell, name);
  return name;
}

bool isComponentCell(const ElementHandle &element) {
  return dynamic_cast<const ICellQuery *>(element.GetHandler()) &&
         !DGNElementUtil::IsLabelCell(element);
}

/// A definition that holds cells other than labels becomes an assembly.
bool holdsComponentCells(const ElementHandle &definition) {
  for (ChildElemIter child(definition, ExposeChildrenReason::Query);
       child.IsValid(); child.ToNext())
    if (isComponentCell(child))
      return true;
  return false;
}

/// The element the definition of \p cell is walked from: a normal cell
/// itself, a shared cell's definition in its file's dictionary. An empty
/// handle when a shared cell's definition cannot be had.
ElementHandle definitionElementOf(const ElementHandle &cell, bool isShared,
                                  DgnModel *model) {
  if (!isShared)
    return cell;
  const auto *sharedQuery =
      dynamic_cast<const ISharedCellQuery *>(cell.GetHandler());
  if (!sharedQuery)
    return cell;
  DgnFile *file = fileOf(model);
  if (!file)
    return ElementHandle();
  ElementRefP definition = sharedQuery->GetDefinition(cell, *file);
  if (!definition)
    return ElementHandle();
  return ElementHandle(definition, &file->GetDictionaryModel());
}

/// The options ask for the level's override colour.
bool isLevelOverrideMode(const DGNProducerImpl &producer) {
  return producer.options && producer.options->LevelSymbologyType() ==
                                 LevelSymbologyEnum::LevelOverride;
}

} // namespace

void ComputeCellTransform(const DGNAssembly &owner, const ICellQuery *cellQuery,
                          const ElementHandle &cell, Transform *parentTransform,
                          Matrix3d &out) {
  if (!cellQuery || cellQuery->IsNormalCell(cell))
    return;
  const Handler *handler = cell.GetHandler();
  const DisplayHandler *display =
      handler ? handler->GetDisplayHandler() : nullptr;
  if (!display)
    return;
  DPoint3d origin{0, 0, 0};
  display->GetTransformOrigin(cell, origin);
  DPoint3d converted{0, 0, 0};
  DGNGeometryUtil::ToOutputUnits(origin, converted, owner.UnitInformation(),
                                 owner.InSharedCell());
  RotMatrix rotation = RotMatrix::FromIdentity();
  display->GetOrientation(cell, rotation);

  double h[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
  const double offset[3] = {converted.x, converted.y, converted.z};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      h[r][c] = rotation.form3d[r][c];
    h[r][3] = offset[r];
  }
  DVec3d scale{1, 1, 1};
  if (cellQuery->ExtractScale(scale, cell) == SUCCESS) {
    const double factors[3] = {scale.x, scale.y, scale.z};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        h[r][c] *= factors[c];
  }

  if (parentTransform) {
    Matrix3d placement;
    if (!placement.SetHomogeneousTransf(h))
      PassAssertionPoint();
    DGNGeometryUtil::ComposeTransform(*parentTransform, placement);
    return;
  }
  if (!out.SetHomogeneousTransf(h))
    PassAssertionPoint();
}

DGNAssembly::CellFacts DGNAssembly::LearnCell(const ICellQuery &cellQuery,
                                              const ElementHandle &cell) const {
  CellFacts facts;
  facts.displayed = DGNUtil::IsGraphicAndDisplayed(cell);
  facts.isShared = cellQuery.IsSharedCell(cell);
  if (facts.isShared)
    facts.symbology = DGNAttributeCollector::Collect(cell);
  facts.level =
      DGNUtil::FirstValidLevel(fileOf(cell.GetDgnModelP()), facts.symbology);
  facts.overridesLevel =
      facts.isShared && DGNUtil::SharedCellOverridesFirstFlag(cell);
  facts.levelVisible = DGNUtil::IsLevelVisible(facts.level, cell.GetModelRef());
  facts.levelOverridden = facts.overridesLevel && facts.levelVisible;
  facts.defaultLevelVisible =
      facts.isShared && !facts.levelOverridden &&
              !(inSharedCell && facts.level == DGNUtil::DefaultLevelId)
          ? facts.levelVisible
          : true;
  facts.name = cellName(cellQuery, cell);
  return facts;
}

void DGNAssembly::ProcessCellElement(
    DgnModel *model, const ICellQuery *cellQuery, const ElementHandle &cell,
    const GeometryIdStrategy &strategy, LevelMemberMap &levelMembers,
    ContainmentMap &containment, PendingStyleMap &styleSets,
    Transform *parentTransform, bool secondMarker) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || !cellQuery || cellQuery->IsSharedCellDefinition(cell))
    return;
  const CellFacts facts = LearnCell(*cellQuery, cell);
  if (producer->filterOptions &&
      !producer->filterOptions->WantInvisibleInstance() &&
      (!facts.displayed || (facts.overridesLevel && !facts.levelVisible)))
    return;

  ParentTransformRestore restore(parentTransform);
  Matrix3d matrix;
  ComputeCellTransform(*this, cellQuery, cell, parentTransform, matrix);
  const UTF8String definitionId =
      CellDefinitionId(model, cell, facts.isShared, parentTransform);
  IObject *component = producer->Load(definitionId);
  if (!dynamic_cast<IComponent *>(component))
    component = MakeCellDefinition(model, cell, facts, definitionId, strategy,
                                   levelMembers, containment, styleSets,
                                   parentTransform);
  if (!component)
    return;
  PlaceCellInstance(cell, facts, definitionId, *component, matrix, secondMarker,
                    levelMembers, containment);
}

UTF8String DGNAssembly::CellDefinitionId(DgnModel *model,
                                         const ElementHandle &cell,
                                         bool isShared,
                                         const Transform *parentTransform) {
  DGNProducerImpl &producer = *DGNProducerImpl::Current();
  UTF8String definitionId;
  DGNUtil::MakeCellObjectId(id, model, cell, parentTransform, definitionId);
  if (definitionId.IsEmpty())
    PassAssertionPoint();
  if (isShared) {
    if (parentTransform)
      ++producer.idCounter;
    else if (DGNUtil::IsMultiRootOption())
      DGNUtil::RecordRootReference(producer.currentRootKey, definitionId);
  } else if (parentTransform && inSharedCell) {
    ++producer.idCounter;
  }
  if (!producer.treatedAs2d && !modelIs3d(model))
    definitionId += "id_copy";
  if (producer.cellDefinitions.MadeFromOtherFile(definitionId, fileOf(model)))
    DGNUtil::MakeFileDistinctId(fileOf(model), definitionId);
  return definitionId;
}

IObject *DGNAssembly::MakeCellDefinition(
    DgnModel *model, const ElementHandle &cell, const CellFacts &facts,
    const UTF8String &definitionId, const GeometryIdStrategy &strategy,
    LevelMemberMap &levelMembers, ContainmentMap &containment,
    PendingStyleMap &styleSets, Transform *parentTransform) {
  DGNProducerImpl &producer = *DGNProducerImpl::Current();
  const ElementHandle definition =
      definitionElementOf(cell, facts.isShared, model);
  if (!definition.IsValid() || DGNGeometryUtil::HasInvalidRange(definition))
    return nullptr;
  DefinitionWalkScope walk(producer.cellDefinitions,
                           DefinitionKeyOf(definition));
  if (!walk.Entered())
    return nullptr;

  const bool childFlag = inSharedCell || facts.isShared;
  const UTF16String ownModelName(model ? model->GetModelName() : L"");
  IObject *made = nullptr;
  if (holdsComponentCells(definition)) {
    auto assembly = std::make_unique<DGNAssembly>(
        facts.name, ownModelName, definitionId, childFlag, 1000);
    assembly->SetAttachment(attachment);
    assembly->PopulateFromCell(
        model, definition, strategy, levelMembers, containment, styleSets,
        parentTransform, facts.levelOverridden, facts.defaultLevelVisible);
    made = static_cast<IObject *>(assembly.release());
  } else {
    auto part = std::make_unique<DGNPart>(facts.name, ownModelName,
                                          definitionId, childFlag);
    part->SetAttachment(attachment);
    part->PopulateFromCellChildren(
        model, definition, strategy, levelMembers, containment, styleSets,
        parentTransform, facts.levelOverridden, facts.defaultLevelVisible);
    made = static_cast<IObject *>(part.release());
  }
  producer.RegisterObject(made, false);
  producer.cellDefinitions.RecordDefinitionFile(definitionId, fileOf(model));
  return made;
}

void DGNAssembly::PlaceCellInstance(const ElementHandle &cell,
                                    const CellFacts &facts,
                                    const UTF8String &definitionId,
                                    const IObject &component,
                                    const Matrix3d &matrix, bool secondMarker,
                                    LevelMemberMap &levelMembers,
                                    ContainmentMap &containment) {
  DGNProducerImpl &producer = *DGNProducerImpl::Current();
  UTF8String instanceId;
  DGNUtil::MakeElementObjectId(id, cell, instanceId);
  AppendToList(instanceId, id, containment);
  AppendToList(definitionId, instanceId, containment);
  auto instance = std::make_unique<DGNInstance>(
      instanceId, facts.name, matrix,
      InstanceChildId(dynamic_cast<const IComponent *>(&component)),
      facts.isShared, secondMarker);
  instance->SetVisible(facts.displayed);
  if (facts.isShared) {
    ResolveInstanceStyles(cell, facts.symbology, *instance);
    DGNUtil::AddIdToLevelMap(facts.level, instanceId, levelMembers);
  } else {
    pathStopInstanceIds.insert(instanceId);
  }
  instance->SetDisplayLengthUnit(displayLengthUnit);
  DGNInstance &placed = *instance;
  producer.AdoptObject(std::move(instance));
  AddInstanceChild(placed);
  for (const IProperty *property :
       DGNPropertyUtil::CollectElementProperties(instanceId, cell))
    placed.AddProperty(property);
}

void DGNAssembly::ResolveInstanceStyles(const ElementHandle &cell,
                                        const DGNAttributeCollector &symbology,
                                        DGNInstance &instance) {
  const auto *sharedQuery =
      dynamic_cast<const ISharedCellQuery *>(cell.GetHandler());
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!sharedQuery || !producer)
    return;
  const SCOverride *overrides = sharedQuery->GetSharedCellOverrides(cell);
  const std::uint16_t flags = overrides ? overrides->flags : 0;
  const bool byLevelDefault =
      IsColorByLevelOnDefaultLevel(symbology, fileOf(cell.GetDgnModelP()));
  auto resolve = [&] {
    if (!producer->styleIds)
      return;
    IdSet instanceStyles;
    ResolveRenderStyleForSymbology(*producer->styleIds, symbology, cell,
                                   instanceStyles);
    instance.SetStyles(instanceStyles);
  };

  if (isLevelOverrideMode(*producer)) {
    if (!byLevelDefault || (flags & kOwnSymbologyFlag))
      resolve();
    return;
  }
  if (flags & kOwnSymbologyFlag) {
    resolve();
    pathStopInstanceIds.insert(instance.Id());
  } else if (flags & kOverrideLevelFlag) {
    resolve();
    MarkInheritedSymbology(instance.Id());
  } else if (IsColorByCell(symbology) ||
             (IsColorByLevel(symbology) && !byLevelDefault)) {
    resolve();
  }
}

void DGNAssembly::PopulateFromCell(
    DgnModel *model, const ElementHandle &definition,
    const GeometryIdStrategy &strategy, LevelMemberMap &levelMembers,
    ContainmentMap &containment, PendingStyleMap &styleSets,
    Transform *parentTransform, bool levelOverriddenByCell,
    bool defaultLevelVisible) {
  BeginPopulation(model);
  GeometryInfo info(strategy.elementIdStrategy);
  FillRecord(info);
  info.levelOverriddenByCell = levelOverriddenByCell;
  info.defaultLevelVisible = defaultLevelVisible;
  auto context =
      std::make_unique<WalkContext>(&levelMembers, &containment, &styleSets);
  const bool placed = DGNGeometryUtil::NeedsTransform(
      parentTransform, inSharedCell, modelIs3d(model), false);
  {
    LocaleHelper locale("");
    for (ChildElemIter child(definition, ExposeChildrenReason::Query);
         child.IsValid(); child.ToNext()) {
      const ElementHandle element = child;
      if (isComponentCell(element)) {
        ProcessCellElement(
            model, dynamic_cast<const ICellQuery *>(element.GetHandler()),
            element, GeometryIdStrategy(info.elementIdStrategy), levelMembers,
            containment, styleSets, parentTransform, levelOverriddenByCell);
        continue;
      }
      info.BeginElement(element);
      if (inSharedCell && DGNElementUtil::IsDimensionElement(element))
        continue;
      ConvertElement(info, element, model, parentTransform, placed, *context);
    }
  }
  AddChildrenFromWalkContext(context.get(), &info, parentTransform);
}

void DGNAssembly::ProcessDroppedElements(const ElementHandle &element,
                                         LevelMemberMap &levelMembers,
                                         ContainmentMap &containment,
                                         PendingStyleMap &styleSets,
                                         Transform *parentTransform) {
  bvector<ElementHandle> cells;
  if (!DGNElementUtil::CollectCellsWithDimensions(element, cells, false, false))
    return;
  for (const ElementHandle &cell : cells) {
    ElementAgenda agenda;
    if (!DGNElementUtil::DropToSimpleGeometry(cell, agenda))
      return;
    UTF8String baseId;
    DGNUtil::MakeElementObjectId(id, cell, baseId);
    std::uint32_t counter = 0;
    for (const EditElementHandle &piece : agenda)
      ProcessGeometryElement(piece, baseId, counter, levelMembers, containment,
                             styleSets, parentTransform);
  }
}

void DGNAssembly::ProcessGeometryElement(
    const ElementHandle &element, UTF8String baseId, std::uint32_t &counter,
    LevelMemberMap &levelMembers, ContainmentMap &containment,
    PendingStyleMap &styleSets, Transform *parentTransform) {
  if (dynamic_cast<const ICellQuery *>(element.GetHandler())) {
    for (ChildElemIter child(element, ExposeChildrenReason::Query);
         child.IsValid(); child.ToNext())
      ProcessGeometryElement(child, baseId, counter, levelMembers, containment,
                             styleSets, parentTransform);
    return;
  }
  if (!DGNElementUtil::IsDimensionElement(element))
    return;
  GeometryInfo info(false);
  info.inSharedCell = inSharedCell;
  info.displayLengthUnit = displayLengthUnit;
  info.componentId = id;
  info.unitInfo = unitInfo;
  info.BeginElement(element);
  info.geometryId =
      baseId + "_" + StringUtil::FromInt(static_cast<int>(counter), "%d");
  ++counter;
  auto context =
      std::make_unique<WalkContext>(&levelMembers, &containment, &styleSets);
  ObjectList results;
  DGNObjectBuilder::BuildElement(context.get(), &info, results,
                                 parentTransform);
  AddChildObjects(results);
}

} // namespace Vesk
