//===- GeometryInfo.cpp - What a walk tells element conversion ------------===//

#include "model/GeometryInfo.h"

#include "model/DGNUtil.h"
#include "model/DGNUtilLevels.h"

namespace Vesk {

// Carries the walk's settings and the current element to its conversion, and remembers what has
// been read of that element. BeginElement switches to a new element, and the two queries fill the
// remembered facts when first asked.
GeometryIdStrategy::~GeometryIdStrategy() = default;

// A copy starts out visible whatever the source says, and takes over no remembered facts, so it
// reads them anew when asked.
GeometryInfo::GeometryInfo(const GeometryInfo &other)
    : GeometryIdStrategy(other), inSharedCell(other.inSharedCell),
      canConvertToCurveVector(other.canConvertToCurveVector),
      levelOverriddenByCell(other.levelOverriddenByCell),
      defaultLevelVisible(other.defaultLevelVisible),
      attachment(other.attachment), componentId(other.componentId),
      geometryId(other.geometryId), element(other.element),
      unitInfo(other.unitInfo), displayLengthUnit(other.displayLengthUnit),
      elementVisible(true), subElementId(other.subElementId),
      subIndex(other.subIndex) {}

GeometryInfo::~GeometryInfo() = default;

namespace {

/// A handle to a stored element, whose data (and so what is read of it) is
/// the element's own for the whole run.
bool isStored(const Bentley::DgnPlatform::ElementHandle &handle) {
  return handle.IsPersistent() && handle.GetElementDescrCP() == nullptr;
}

} // namespace

void GeometryInfo::BeginElement(
    const Bentley::DgnPlatform::ElementHandle &handle) {
  // The element must be set first, since the visibility query on the next line reads this member.
  element = handle;
  elementVisible = ElementGraphicAndDisplayed();
  canConvertToCurveVector = false;
  geometryId.Clear();
}

GeometryInfo::ElementFacts &GeometryInfo::FactsOfElement() const {
  if (isStored(element) && isStored(facts.element) &&
      facts.element.GetElementRef() == element.GetElementRef())
    return facts;
  facts = ElementFacts();
  // Only a stored element is remembered. A handle with its own copy of the data can change between
  // calls, as through MarkElementNotDisplayed, so its facts are reset at each query. A description
  // returned by reference is therefore good only until the next query that resets them.
  if (isStored(element))
    facts.element = element;
  return facts;
}

const UTF16String &GeometryInfo::ElementDescription() const {
  ElementFacts &known = FactsOfElement();
  if (!known.described) {
    // GetHandlerDescription leaves its output alone when there is no handler or no text, so the
    // text is cleared first; an empty result is remembered as well.
    known.description = UTF16String();
    DGNUtil::GetHandlerDescription(element, known.description);
    known.described = true;
  }
  return known.description;
}

bool GeometryInfo::ElementGraphicAndDisplayed() const {
  ElementFacts &known = FactsOfElement();
  if (!known.displayedKnown) {
    known.displayed = DGNUtil::IsGraphicAndDisplayed(element);
    known.displayedKnown = true;
  }
  return known.displayed;
}

} // namespace Vesk
