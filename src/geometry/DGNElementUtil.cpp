//===- DGNElementUtil.cpp - What kind of element an element is ------------===//

#include "geometry/DGNElementUtil.h"

#include "model/DGNUtil.h"

#include "DgnPlatform/AreaPattern.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DropGeometry.h"
#include "DgnPlatform/Handler.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The drop options that take an element apart into simple geometry.
constexpr Bentley::UInt32 SimpleGeometryDropOptions = 32;

const char *const CalloutWords[] = {"Section Callout", "Detail Callout",
                                    "Elevation Callout", "Plan Callout",
                                    "Drawing Boundary"};

template <class Query> const Query *queryOf(const ElementHandle &element) {
  return dynamic_cast<const Query *>(element.GetHandler());
}

UTF16String descriptionOf(const ElementHandle &element) {
  UTF16String description;
  DGNUtil::GetHandlerDescription(element, description);
  return description;
}

bool isCalloutDescription(const UTF16String &description) {
  for (const char *word : CalloutWords)
    if (description.Find(UTF16String(word), 0) != UTF16String::npos)
      return true;
  return false;
}

bool isLabelDescription(const ElementHandle &element) {
  return descriptionOf(element).Compare(UTF16String("Label")) == 0;
}

/// Searches every child, appending what the children collect.
bool searchNormalCell(const ElementHandle &cell,
                      Bentley::bvector<ElementHandle> &out,
                      bool insideDefinition) {
  bool found = false;
  for (ChildElemIter child(cell, ExposeChildrenReason::Query); child.IsValid();
       child.ToNext()) {
    if (DGNElementUtil::IsDimensionElement(child)) {
      found = true;
      continue;
    }
    if (DGNElementUtil::CollectCellsWithDimensions(child, out, insideDefinition,
                                                   false))
      found = true;
  }
  return found;
}

/// The definition of a shared-cell instance, as an element of its file's
/// dictionary; an empty handle when it cannot be had.
ElementHandle definitionOf(const ISharedCellQuery &query,
                           const ElementHandle &instance) {
  DgnModel *model = instance.GetDgnModelP();
  DgnFile *file = model ? model->GetDgnFileP() : nullptr;
  if (!file)
    return ElementHandle();
  ElementRefP definition = query.GetDefinition(instance, *file);
  if (!definition)
    return ElementHandle();
  return ElementHandle(definition, &file->GetDictionaryModel());
}

bool searchSharedCell(const ElementHandle &instance,
                      Bentley::bvector<ElementHandle> &out,
                      bool insideDefinition, bool collect) {
  const auto *query = queryOf<ISharedCellQuery>(instance);
  if (!query)
    return false;
  const ElementHandle definition = definitionOf(*query, instance);
  if (!definition.IsValid())
    return false;
  bool found = false;
  for (ChildElemIter child(definition, ExposeChildrenReason::Query);
       child.IsValid() && !found; child.ToNext()) {
    found = DGNElementUtil::IsDimensionElement(child) ||
            DGNElementUtil::CollectCellsWithDimensions(
                child, out, collect || insideDefinition, false);
  }
  return found;
}

} // namespace

bool DGNElementUtil::HasAreaFillPattern(const ElementHandle &element) {
  const auto *query = queryOf<IAreaFillPropertiesQuery>(element);
  if (!query)
    return false;
  PatternParamsPtr params;
  return query->GetPattern(element, params, nullptr, nullptr, 0);
}

bool DGNElementUtil::IsLabelCell(const ElementHandle &element) {
  return queryOf<ICellQuery>(element) && isLabelDescription(element);
}

bool DGNElementUtil::IsDimensionElement(const ElementHandle &element) {
  return queryOf<IDimensionQuery>(element) != nullptr;
}

bool DGNElementUtil::IsCalloutElement(const ElementHandle &element) {
  return isCalloutDescription(descriptionOf(element));
}

bool DGNElementUtil::IsAnnotationElement(const ElementHandle &element) {
  if (HasAreaFillPattern(element))
    return true;
  if (IsLabelCell(element))
    return true;
  if (IsDimensionElement(element))
    return true;
  if (dynamic_cast<const TextTableHandler *>(element.GetHandler()))
    return true;
  if (IsCalloutElement(element))
    return true;
  return queryOf<ITextQuery>(element) != nullptr;
}

int DGNElementUtil::DropToSimpleGeometry(const ElementHandle &element,
                                         ElementAgenda &out) {
  DropGeometryPtr options = DropGeometry::Create();
  if (options.IsNull())
    return 0;
  options->SetOptions(SimpleGeometryDropOptions);
  Handler *handler = element.GetHandler();
  DisplayHandler *display = handler ? handler->GetDisplayHandler() : nullptr;
  if (!display)
    return 0;
  return display->Drop(element, out, *options) == 0 ? 1 : 0;
}

bool DGNElementUtil::CollectCellsWithDimensions(
    const ElementHandle &cell, Bentley::bvector<ElementHandle> &out,
    bool insideDefinition, bool collect) {
  const auto *query = queryOf<ICellQuery>(cell);
  if (!query)
    return false;
  bool found = false;
  if (query->IsNormalCell(cell)) {
    found = searchNormalCell(cell, out, insideDefinition);
  } else if (query->IsSharedCell(cell)) {
    if (!collect && !insideDefinition)
      collect = true;
    found = searchSharedCell(cell, out, insideDefinition, collect);
  } else {
    return false;
  }
  if (found && collect)
    out.push_back(cell);
  return found;
}

} // namespace Vesk
