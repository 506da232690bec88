//===- DGNGeometryUtilBodies.cpp - Solid bodies from kernel bytes ---------===//

#include "geometry/DGNGeometryUtilBodies.h"

#include "geometry/DGNDetachableZephBrep.h"
#include "geometry/DGNGeometryUtilFilters.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"
#include "producer/DGNSolidKernelEntity.h"
#include "properties/DGNPropertyUtilAttach.h"
#include "properties/DGNPropertyUtilCollect.h"

#include "vesk/api/EventManager.h"
#include "vesk/api/Events.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/NumericConverter.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/StringUtil.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyDataPairSet.h"
#include "vesk/parasolid_bridge/ParasolidBridgeUtility.h"
#include "vesk/zeph/ZephBodyRestoreFromBuffer.h"
#include "vesk/zeph/ZephHistoryUtil.h"
#include "vesk/zeph/ZephUtil.h"

#include "DgnPlatform/Handler.h"

#include <climits>
#include <string>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The kernel kind of Zeph bodies; every other kind is Parasolid.
constexpr std::uint32_t kZephKind = 1;
/// Zeph bodies are in units 100 times the model's storage units.
constexpr double kZephScaleDivisor = 100.0;

// Null when no producer is current or when it has no event manager; the two report functions below
// test for that and then drop their message.
const EventManager *currentEvents() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? producer->eventManager : nullptr;
}

// Works on a copy, so the record's own unit stays as it is for other conversions. Lengths are
// divided by the scale: with a scale of 1000 a Zeph body gets 10, and its length 1 becomes 0.1,
// the same as 100 storage units over 1000.
UnitInfo bodyUnit(const UnitInfo &unit, std::uint32_t kind) {
  UnitInfo bodyUnit = unit;
  if (kind == kZephKind)
    bodyUnit.scale /= kZephScaleDivisor;
  return bodyUnit;
}

void reportRestoreFailure(const UTF8String &message) {
  const EventManager *events = currentEvents();
  if (!events)
    return;
  // The exception and the event live on the stack, so the pointer handed over is valid only during
  // the call.
  GeneralException exception(message);
  exception.SetReporter(ComponentRoleEnum::Producer);
  ExceptionEvent event(ExceptionEventTypeEnum::Recoverable, exception);
  events->AddExceptionEvent(&event);
}

void reportOversizeBody(std::uint64_t size) {
  const EventManager *events = currentEvents();
  if (!events)
    return;
  GeneralWarningEvent warning(
      ComponentRoleEnum::Producer,
      UTF8String("Solid body of " + std::to_string(size) +
                 " bytes is too large for the Parasolid bridge."));
  events->AddEvent(&warning);
}

/// The element's properties, collected for the record's first kept body.
const std::vector<IProperty *> &recordProperties(BodyRecord &record,
                                                 const ElementHandle *element,
                                                 bool &collected) {
  // A flag, not a test for an empty list, tells whether the work is done: an element without
  // properties would otherwise be collected again for each body. The bodies of one record share
  // the same property pointers.
  if (!collected) {
    record.properties =
        element ? DGNPropertyUtil::CollectElementProperties(record.id, *element)
                : std::vector<IProperty *>();
    collected = true;
  }
  return record.properties;
}

/// Files the bodies of \p bodies from \p first on under \p level; registers
/// them too when \p registerBodies.
void fileBodies(const std::vector<IBrep *> &bodies, std::size_t first,
                std::uint32_t level, LevelMemberMap &levelMembers,
                bool registerBodies) {
  // The caller's list may already hold bodies of earlier elements. Starting at first keeps them
  // from being filed, and registered, a second time: with 2 old and 3 new bodies only indexes 2 to
  // 4 are visited.
  for (std::size_t i = first; i < bodies.size(); ++i) {
    IBrep *body = bodies[i];
    if (!body)
      continue;
    DGNUtil::AddIdToLevelMap(level, body->Id(), levelMembers);
    // The collector is used without a null test here, so callers must have checked it; both
    // convert functions do so on entry.
    if (registerBodies)
      DGNProducerImpl::CurrentCollector()->AddObject(body);
  }
}

} // namespace

// Restores the bodies from the record's bytes, gives them separate history in one call for the
// whole batch, then wraps and appends them one by one. The history call comes before the first
// wrapper is made, and the entities are read from the array again after it.
void DGNGeometryUtil::RestoreZephBodies(BodyRecord *record,
                                        const ElementHandle *element,
                                        bool displayed, bool visible,
                                        std::vector<IBrep *> &out) {
  if (!record)
    return;
  ZephBodyRestoreFromBuffer restore(record->data, record->size, true);
  const std::size_t count = restore.BodyCount();
  // No bodies counts as a failed restore: it is reported as a recoverable exception and nothing is
  // appended.
  if (count == 0) {
    reportRestoreFailure(restore.ErrorMessage());
    return;
  }
  std::vector<ENTITY *> entities;
  entities.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    entities.push_back(ZephUtil::BodyToEntity(restore.BodyAt(i)));
  ZephHistoryUtil::CreateSeparateHistoryStream(count, entities.data());

  UTF8String id = record->id;
  bool propertiesCollected = false;
  for (std::size_t k = 0; k < count; ++k) {
    // The suffixes add up, because id is carried from body to body: the second body gets the
    // record's id, a separator and 2, the third gets that whole id, a separator and 3. The number
    // is the position in the buffer, so bodies filtered out below still use one up.
    if (k > 0) {
      id += DGNUtil::IdSeparator;
      id += StringUtil::FromSizet(k + 1, "%llu");
    }
    auto *body = new DGNDetachableZephBrep(id, record->name,
                                           ZephUtil::EntityToBody(entities[k]),
                                           ProducerGeometryTypeEnum::Unknown);
    // Until it is appended the body belongs to this function, so a rejected one is deleted here.
    // Filtering first also means that no properties are collected when no body is kept.
    if (IsFilteredOut(body, visible)) {
      delete body;
      continue;
    }
    body->SetTransform(record->transform);
    if (!record->styles.IsEmpty())
      body->SetStyles(record->styles);
    body->SetVisible(displayed);
    for (IProperty *property :
         recordProperties(*record, element, propertiesCollected))
      body->AttachProperty(property);
    out.push_back(body);
  }
}

void DGNGeometryUtil::CreateParasolidBodies(BodyRecord *record,
                                            const ElementHandle *element,
                                            bool displayed, bool visible,
                                            std::vector<IBrep *> &out) {
  if (!record)
    return;
  // The bridge takes the size as an int. A record of 3000000000 bytes is above INT_MAX
  // (2147483647), so it is reported and skipped before the conversion.
  if (record->size > static_cast<std::uint64_t>(INT_MAX)) {
    reportOversizeBody(record->size);
    return;
  }
  ParasolidBridgeBodyDataPairSet pairs;
  ParasolidBridgeUtility::PSBodyInterface(
      record->data, NumericConverter::SizeToInt(record->size), record->name,
      true, currentEvents(), pairs);

  UTF8String id = record->id;
  int kept = 0;
  bool propertiesCollected = false;
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    ParasolidBridgeBodyData *body = pairs.At(i).first;
    if (!body)
      continue;
    if (IsFilteredOut(body, visible)) {
      delete body;
      continue;
    }
    // Only kept bodies are counted, unlike in RestoreZephBodies: if the first body is filtered
    // out, the second keeps the plain record id and the next kept one gets the suffix 2. Here too
    // the suffixes add up.
    if (++kept > 1) {
      id += DGNUtil::IdSeparator;
      id += StringUtil::FromInt(kept, "%d");
    }
    body->SetId(id);
    body->SetLabel(record->name);
    body->SetTransform(record->transform);
    if (!record->styles.IsEmpty())
      body->SetStyles(record->styles);
    body->SetVisible(displayed);
    for (IProperty *property :
         recordProperties(*record, element, propertiesCollected)) {
      body->AppendProperty(property);
      DGNPropertyUtil::AddPropertyToDatabase(property);
    }
    out.push_back(body);
  }
}

namespace {

/// Hands the record to the kernel of \p kind.
void makeBodies(std::uint32_t kind, BodyRecord &record,
                const ElementHandle &element, bool displayed, bool visible,
                std::vector<IBrep *> &out) {
  if (kind == kZephKind)
    DGNGeometryUtil::RestoreZephBodies(&record, &element, displayed, visible,
                                       out);
  else
    DGNGeometryUtil::CreateParasolidBodies(&record, &element, displayed,
                                           visible, out);
}

} // namespace

// Turns an element whose handler offers solid data into registered bodies, appended to the list.
// The early returns all come before the list or the record is touched, so an element that does not
// qualify changes nothing.
void DGNGeometryUtil::ConvertBRepElement(GeometryInfo *info,
                                         LevelMemberMap &levelMembers,
                                         ContainmentMap &pendingSymbology,
                                         PendingStyleMap &pendingStyleSets,
                                         std::vector<IBrep *> &out) {
  if (!info || !DGNProducerImpl::CurrentCollector())
    return;
  const ElementHandle &element = info->element;
  const Handler *handler = element.GetHandler();
  // A null handler also gives a null query, so one test covers both cases.
  const auto *query = dynamic_cast<const IBRepQuery *>(handler);
  if (!query)
    return;
  ISolidKernelEntityPtr held(new DGNSolidKernelEntity);
  if (query->GetBRepDataEntity(element, held, true) != SUCCESS)
    return;
  // The concrete type is needed for the bytes, size and kind, so it is tested again after the
  // query; an entity without bytes yields no body.
  const auto *entity = dynamic_cast<const DGNSolidKernelEntity *>(held.get());
  if (!entity || !entity->data || entity->size == 0)
    return;

  BodyRecord record;
  // The bytes still belong to the entity, so held has to stay alive until makeBodies has read
  // them.
  record.data = reinterpret_cast<const char *>(entity->data);
  record.size = entity->size;
  DGNUtil::MakeGeometryId(info, record.id);
  DGNUtil::GetHandlerDescription(element, record.name);

  const DGNAttributeCollector symbology =
      DGNAttributeCollector::Collect(element);
  // Set before the styles are resolved and left set on return; pending styles are stored under
  // this id at the end.
  info->geometryId = record.id;
  bool pending = false;
  record.styles =
      ResolveElementStyleSet(info, symbology, pendingSymbology, pending, false);
  EntityTransformToMatrix(entity->GetEntityTransform(),
                          bodyUnit(info->unitInfo, entity->kind),
                          info->inSharedCell, record.transform);

  const bool displayed = DGNUtil::IsGraphicAndDisplayed(element);
  // The two flags have different uses: visible goes only to the body filter, while displayed
  // becomes the visible flag of the bodies that are kept.
  const bool visible = DGNUtil::IsElementVisible(
      element, symbology, displayed, info->levelOverriddenByCell,
      info->defaultLevelVisible, info->inSharedCell, info->attachment);
  const std::size_t first = out.size();
  makeBodies(entity->kind, record, element, displayed, visible, out);

  const std::uint32_t level =
      DGNUtil::FirstValidLevel(DGNUtil::ElementFile(element), symbology);
  fileBodies(out, first, level, levelMembers, true);
  if (pending)
    StoreStyleSet(info->geometryId, record.styles, pendingStyleSets);
}

// Makes bodies for an entity met while its element is being drawn. The placement passed in is
// combined with the entity's own, and a foreign entity type is ignored.
void DGNGeometryUtil::ConvertSolidKernelEntity(
    const ISolidKernelEntity &entity, const Transform &transform,
    GeometryInfo *info, std::int32_t index, std::vector<IBrep *> &bodies,
    LevelMemberMap &levelMembers, ContainmentMap &pendingSymbology,
    PendingStyleMap &pendingStyleSets) {
  const auto *own = dynamic_cast<const DGNSolidKernelEntity *>(&entity);
  if (!own || !info || !DGNProducerImpl::CurrentCollector())
    return;
  BodyRecord record;
  DGNUtil::MakeGeometryId(info, record.id);
  // The index follows the id directly, with no separator, and keeps several entities of one
  // element apart: index 3 appends just "3".
  record.id += StringUtil::FromSizet(static_cast<std::size_t>(index), "%llu");
  record.data = reinterpret_cast<const char *>(own->data);
  record.size = own->size;

  const DGNAttributeCollector symbology =
      DGNAttributeCollector::Collect(info->element);
  bool pending = false;
  record.styles =
      ResolveElementStyleSet(info, symbology, pendingSymbology, pending, false);
  Transform placed;
  // The entity's own transform acts first and the given one is applied to the result; swapping the
  // factors would misplace rotated bodies.
  placed.InitProduct(transform, own->GetEntityTransform());
  EntityTransformToMatrix(placed, bodyUnit(info->unitInfo, own->kind),
                          info->inSharedCell, record.transform);

  const ElementHandle noElement;
  const std::size_t first = bodies.size();
  // With an empty handle and both flags true, the element's own display state is not consulted:
  // kept bodies are set visible.
  makeBodies(own->kind, record, noElement, true, true, bodies);

  const std::uint32_t level =
      DGNUtil::FirstValidLevel(DGNUtil::ElementFile(info->element), symbology);
  // Filed by level but not registered; DGNGeometricSet::LoadChildren registers the bodies it takes
  // from its processor, so doing it here as well would add them twice.
  fileBodies(bodies, first, level, levelMembers, false);
  if (pending)
    StoreStyleSet(record.id, record.styles, pendingStyleSets);
}

} // namespace Vesk
