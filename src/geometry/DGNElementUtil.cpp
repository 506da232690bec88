//===- DGNElementUtil.cpp - What kind of element an element is ------------===//

#include "geometry/DGNElementUtil.h"

#include "geometry/DGNHandlerQueries.h"
#include "model/DGNCast.h"
#include "model/DGNCellDefinitionBook.h"
#include "model/DGNUtil.h"
#include "producer/DGNProducerImpl.h"

#include "DgnPlatform/AreaPattern.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DropGeometry.h"
#include "DgnPlatform/Handler.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The drop options that take an element apart into simple geometry.
constexpr Bentley::UInt32 SimpleGeometryDropOptions = 32;

/// The words of a callout's handler description, made once.
const UTF16String (&calloutWords())[5] {
  static const UTF16String words[5] = {
      UTF16String(u"Section Callout"), UTF16String(u"Detail Callout"),
      UTF16String(u"Elevation Callout"), UTF16String(u"Plan Callout"),
      UTF16String(u"Drawing Boundary")};
  return words;
}

template <class Query> const Query *queryOf(const ElementHandle &element) {
  return DGNCast<const Query>(element.GetHandler());
}

UTF16String descriptionOf(const ElementHandle &element) {
  UTF16String description;
  DGNUtil::GetHandlerDescription(element, description);
  return description;
}

/// The length of the shortest callout word: a shorter description holds
/// none.
std::size_t shortestCalloutWord() {
  static const std::size_t shortest = [] {
    std::size_t length = UTF16String::npos;
    for (const UTF16String &word : calloutWords())
      length = std::min(length, word.Length());
    return length;
  }();
  return shortest;
}

bool isCalloutDescription(const UTF16String &description) {
  if (description.Length() < shortestCalloutWord())
    return false;
  for (const UTF16String &word : calloutWords())
    if (description.Find(word, 0) != UTF16String::npos)
      return true;
  return false;
}

bool isLabelDescription(const UTF16String &description) {
  return description.Str() == u"Label";
}

/// An area pattern through the element's fill properties.
bool hasAreaFillPattern(const Handler *handler, const ElementHandle &element) {
  const auto *query = DGNCast<const IAreaFillPropertiesQuery>(handler);
  if (!query)
    return false;
  PatternParamsPtr params;
  return query->GetPattern(element, params, nullptr, nullptr, 0);
}

/// The annotation test, with \p describe answering the element's handler
/// description when a test needs it. The handler's queries are looked up
/// once (HandlerQueries).
template <class Describe>
bool isAnnotation(const ElementHandle &element, const Describe &describe) {
  const Handler *handler = element.GetHandler();
  const HandlerQueries queries = HandlerQueries::Of(handler);
  if (queries.Answers(HandlerQuery::AreaFill) &&
      hasAreaFillPattern(handler, element))
    return true;
  if (queries.Answers(HandlerQuery::Cell) && isLabelDescription(describe()))
    return true;
  if (queries.Answers(HandlerQuery::Dimension) ||
      queries.Answers(HandlerQuery::TextTable))
    return true;
  if (isCalloutDescription(describe()))
    return true;
  return queries.Answers(HandlerQuery::Text);
}

/// One dimension search: the shared-cell definitions on its path, how often
/// the path was cut, and the run's remembered answers (none without a
/// current producer context).
struct DimensionSearch {
  std::vector<DefinitionKey> path;
  std::size_t cuts = 0;
  DGNCellDefinitionBook *book = nullptr;

  bool OnPath(const DefinitionKey &key) const {
    return std::find(path.begin(), path.end(), key) != path.end();
  }
};

bool searchCell(const ElementHandle &cell, Bentley::bvector<ElementHandle> &out,
                bool insideDefinition, bool collect, DimensionSearch &search);

/// Searches every child, appending what the children collect.
bool searchNormalCell(const ElementHandle &cell,
                      Bentley::bvector<ElementHandle> &out,
                      bool insideDefinition, DimensionSearch &search) {
  bool found = false;
  for (ChildElemIter child(cell, ExposeChildrenReason::Query); child.IsValid();
       child.ToNext()) {
    if (DGNElementUtil::IsDimensionElement(child)) {
      found = true;
      continue;
    }
    if (searchCell(child, out, insideDefinition, false, search))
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

/// Whether a shared-cell definition holds a dimension, itself or in a cell
/// nested in it. Nothing inside a definition is ever collected, so the
/// answer depends on the definition alone and is remembered for the run;
/// a definition already on the search path (it places itself) answers
/// false, and an answer that such a cut may have shortened is not kept.
bool definitionHoldsDimension(const ElementHandle &definition,
                              DimensionSearch &search) {
  const DefinitionKey key = DefinitionKeyOf(definition);
  if (search.book)
    if (std::optional<bool> known = search.book->HoldsDimension(key))
      return *known;
  if (search.OnPath(key) ||
      search.path.size() >= DGNCellDefinitionBook::kMaxWalkDepth) {
    ++search.cuts;
    return false;
  }
  const std::size_t cutsBefore = search.cuts;
  search.path.push_back(key);
  Bentley::bvector<ElementHandle> nothing;
  bool found = false;
  for (ChildElemIter child(definition, ExposeChildrenReason::Query);
       child.IsValid() && !found; child.ToNext())
    found = DGNElementUtil::IsDimensionElement(child) ||
            searchCell(child, nothing, true, false, search);
  search.path.pop_back();
  if (search.book && search.cuts == cutsBefore)
    search.book->RecordHoldsDimension(key, found);
  return found;
}

bool searchSharedCell(const ElementHandle &instance, DimensionSearch &search) {
  const auto *query = queryOf<ISharedCellQuery>(instance);
  if (!query)
    return false;
  const ElementHandle definition = definitionOf(*query, instance);
  return definition.IsValid() && definitionHoldsDimension(definition, search);
}

bool searchCell(const ElementHandle &cell, Bentley::bvector<ElementHandle> &out,
                bool insideDefinition, bool collect, DimensionSearch &search) {
  const auto *query = queryOf<ICellQuery>(cell);
  if (!query)
    return false;
  bool found = false;
  if (query->IsNormalCell(cell)) {
    found = searchNormalCell(cell, out, insideDefinition, search);
  } else if (query->IsSharedCell(cell)) {
    if (!collect && !insideDefinition)
      collect = true;
    found = searchSharedCell(cell, search);
  } else {
    return false;
  }
  if (found && collect)
    out.push_back(cell);
  return found;
}

} // namespace

bool DGNElementUtil::HasAreaFillPattern(const ElementHandle &element) {
  return hasAreaFillPattern(element.GetHandler(), element);
}

bool DGNElementUtil::IsLabelCell(const ElementHandle &element) {
  return queryOf<ICellQuery>(element) &&
         isLabelDescription(descriptionOf(element));
}

bool DGNElementUtil::IsDimensionElement(const ElementHandle &element) {
  return queryOf<IDimensionQuery>(element) != nullptr;
}

bool DGNElementUtil::IsCalloutElement(const ElementHandle &element) {
  return isCalloutDescription(descriptionOf(element));
}

bool DGNElementUtil::IsAnnotationElement(const ElementHandle &element) {
  return isAnnotation(element, [&] { return descriptionOf(element); });
}

bool DGNElementUtil::IsAnnotationElement(const GeometryInfo &info) {
  return isAnnotation(info.element, [&]() -> const UTF16String & {
    return info.ElementDescription();
  });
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
  DimensionSearch search;
  if (DGNProducerImpl *producer = DGNProducerImpl::Current())
    search.book = &producer->cellDefinitions;
  return searchCell(cell, out, insideDefinition, collect, search);
}

} // namespace Vesk
