// PropertyContext::QueryElementProperties: reporting an element's symbology
// and its components' (see DgnPlatform/PropertyContext.h for the order).
#include "DgnPlatform/PropertyContext.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformStandIn/ElementData.h"
#include "dgn/SharedCellDefinitions.h"

namespace Bentley {
namespace DgnPlatform {

IProcessProperties::~IProcessProperties() = default;
IQueryProperties::~IQueryProperties() = default;

namespace {

using standin::ElementData;
using standin::ReportKind;

// Holds the state of one query: the processor, its two masks, which are read once at the start,
// and the budget for expanding shared cells.
class Reporter {
public:
  explicit Reporter(IQueryProperties& processor)
      : m_processor(processor),
        m_properties(processor._GetQueryPropertiesMask()),
        m_parts(processor._GetQueryPartsMask()) {}

  // Reports the element's own values, then goes down into its components. Depth is 0 for the
  // queried element and grows by one per level.
  void Element(const ElementHandle& element, bool isBase, int depth) {
    const ElementData* data = element.GetData();
    if (data == nullptr)
      return;
    // Components are only reached with the Components part, which covers
    // their own values too.
    if (!isBase || HasPart(m_parts, ElementPropertyParts::Element))
      Own(element, *data,
          isBase ? PROPSCALLBACK_FLAGS_IsBaseID
                 : PROPSCALLBACK_FLAGS_NoFlagsSet);
    // Ends the descent. An element at the nesting limit has already reported its own values; only
    // its components are skipped.
    if (!HasPart(m_parts, ElementPropertyParts::Components) ||
        depth >= standin::detail::kMaxNesting)
      return;
    // An instance reports the components of its definition in place of its own children. The
    // definition itself is not reported.
    if (data->kind == standin::ElementKind::SharedCellInstance) {
      ElementHandle definition = DefinitionOf(element, *data);
      // The budget is used only when a definition was found, because the second test is not run
      // otherwise. It bounds the total work where definitions contain further instances, which the
      // depth limit alone would let multiply.
      if (definition.IsValid() && m_expansions.Take())
        Children(definition, depth);
      return;
    }
    Children(element, depth);
  }

private:
  // Calls back into Element with isBase false, so components carry no base flag.
  void Children(const ElementHandle& parent, int depth) {
    for (ChildElemIter child(parent, ExposeChildrenReason::Query);
         child.IsValid(); child.ToNext())
      Element(child, false, depth + 1);
  }

  // Looks in the file of the instance's model. An instance without a model or file gives an
  // invalid handle, and its components are left out.
  static ElementHandle DefinitionOf(const ElementHandle& instance,
                                    const ElementData& data) {
    const auto* payload =
        standin::PayloadIf<standin::SharedCellPayload>(data.payload);
    DgnFile* file = standin::detail::FileOf(instance);
    if (payload == nullptr || file == nullptr)
      return ElementHandle();
    ElementRefP definition =
        standin::detail::FindSharedCellDefinition(payload->definitionId, file);
    return definition != nullptr ? ElementHandle(definition, nullptr)
                                 : ElementHandle();
  }

  // Recorded reports, when present, replace the values of the element header completely, and they
  // bring their own flags instead of the ones passed in.
  void Own(const ElementHandle& element, const ElementData& data,
           UInt32 flags) {
    if (data.propertyReports) {
      for (const standin::PropertyReport& report : *data.propertyReports)
        Report(element, report.kind, report.value, report.flags);
      return;
    }
    const MSElement& el = *data.Element();
    Report(element, ReportKind::Level, el.GetLevel(), flags);
    Report(element, ReportKind::Color, el.GetColor(), flags);
    Report(element, ReportKind::LineStyle, el.GetStyle(), flags);
    Report(element, ReportKind::Weight, el.GetWeight(), flags);
    Report(element, ReportKind::ElementClass, el.GetElementClass(), flags);
    // Fill color is the one value reported only if the element has it.
    if (data.fill.solid)
      Report(element, ReportKind::FillColor, data.fill.fillColor, flags);
    Report(element, ReportKind::DisplayPriority, el.GetDisplayPriority(),
           flags);
    Report(element, ReportKind::Transparency, el.GetTransparency(), flags);
  }

  bool Wants(ElementProperties kind) const {
    return HasProperty(m_properties, kind);
  }

  // Calls the processor only for properties in its mask. The value travels as a double so that one
  // signature fits every kind; a double holds each 32-bit integer exactly, so a priority of -5
  // comes back as -5 after the cast.
  void Report(const ElementHandle& element, ReportKind kind, double value,
              UInt32 flags) {
    switch (kind) {
    case ReportKind::Level:
      if (Wants(ElementProperties::Level)) {
        // The argument object lives only for the duration of the callback, so a processor must
        // copy what it wants to keep.
        EachLevelArg arg(static_cast<LevelId>(value), element, flags);
        m_processor.EachLevel(arg);
      }
      break;
    case ReportKind::Color:
      if (Wants(ElementProperties::Color)) {
        EachColorArg arg(static_cast<UInt32>(value), element, flags);
        m_processor.EachColor(arg);
      }
      break;
    case ReportKind::LineStyle:
      if (Wants(ElementProperties::LineStyle)) {
        EachLineStyleArg arg(static_cast<Int32>(value), element, flags);
        m_processor.EachLineStyle(arg);
      }
      break;
    case ReportKind::Weight:
      if (Wants(ElementProperties::Weight)) {
        EachWeightArg arg(static_cast<UInt32>(value), element, flags);
        m_processor.EachWeight(arg);
      }
      break;
    case ReportKind::ElementClass:
      if (Wants(ElementProperties::ElementClass)) {
        EachElementClassArg arg(static_cast<UInt32>(value), element, flags);
        m_processor.EachElementClass(arg);
      }
      break;
    case ReportKind::FillColor:
      if (Wants(ElementProperties::FillColor)) {
        EachFillColorArg arg(static_cast<UInt32>(value), element, flags);
        m_processor.EachFillColor(arg);
      }
      break;
    case ReportKind::DisplayPriority:
      if (Wants(ElementProperties::DisplayPriority)) {
        EachDisplayPriorityArg arg(static_cast<Int32>(value), element, flags);
        m_processor.EachDisplayPriority(arg);
      }
      break;
    case ReportKind::Transparency:
      if (Wants(ElementProperties::Transparency)) {
        EachTransparencyArg arg(value, element, flags);
        m_processor.EachTransparency(arg);
      }
      break;
    }
  }

  IQueryProperties& m_processor;
  // Shared by all branches of the walk and not reset between them.
  standin::detail::ExpansionBudget m_expansions;
  ElementProperties m_properties;
  ElementPropertyParts m_parts;
};

} // namespace

// Does nothing without a processor. A fresh Reporter per call means that each query starts with a
// full expansion budget.
void PropertyContext::QueryElementProperties(const ElementHandle& element,
                                             IQueryProperties* processor) {
  if (processor == nullptr)
    return;
  Reporter(*processor).Element(element, true, 0);
}

} // namespace DgnPlatform
} // namespace Bentley
