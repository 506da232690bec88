//===- DGNAttributeCollector.h - The symbology of one element -------------===//
//
// A property-query callback that gathers the distinct levels, colours and
// transparencies the platform reports for one element and its components
// (complex elements, cell children):
//
//   DGNAttributeCollector collector;
//   PropertyContext::QueryElementProperties(element, &collector);
//
// Each list keeps every value once, in the order reported; nothing is ever
// removed. The flags of a report (a bit set of PropsCallbackFlags) decide
// whether it counts:
//
//   levels         ignored with bit 0x1
//   colours        ignored with bit 0x1 or 0x4; with 0x10 taken only as the
//                  element's first colour (ignored once a colour is recorded)
//   transparencies ignored with bit 0x1; equal means exactly equal
//
// The flag values are the platform's PropsCallbackFlags ElementIgnoresID
// (0x1), UndisplayedID (0x4) and IsSecondaryID (0x10).
//
// The visibility test takes the levels, the style resolution the last
// colour and the first transparency, the merge groups the first valid level.
//
// Decision: an element reports one value of each kind as a rule, a cell a
// few, so each list keeps its first kInPlace values inside the collector
// (InlineValues.h) and collecting an element allocates nothing.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNATTRIBUTECOLLECTOR_H
#define VESK_DGN_MODEL_DGNATTRIBUTECOLLECTOR_H

#include "model/InlineValues.h"

#include "DgnPlatform/PropertyContext.h"

#include <cstddef>
#include <cstdint>

namespace Vesk {

class DGNAttributeCollector : public Bentley::DgnPlatform::IQueryProperties {
public:
  /// Report flags that make a value not count.
  static constexpr std::uint32_t kRejectedFlag = 0x1;
  static constexpr std::uint32_t kRejectedColorFlag = 0x4;
  static constexpr std::uint32_t kFirstColorOnlyFlag = 0x10;

  DGNAttributeCollector() = default;
  DGNAttributeCollector(const DGNAttributeCollector &) = default;
  DGNAttributeCollector(DGNAttributeCollector &&) noexcept = default;
  DGNAttributeCollector &operator=(const DGNAttributeCollector &) = default;
  DGNAttributeCollector &operator=(DGNAttributeCollector &&) noexcept = default;
  ~DGNAttributeCollector() override;

  void EachLevel(Bentley::DgnPlatform::EachLevelArg &arg) override;
  void EachColor(Bentley::DgnPlatform::EachColorArg &arg) override;
  void
  EachTransparency(Bentley::DgnPlatform::EachTransparencyArg &arg) override;

  /// Fills a new collector with the symbology of \p element.
  static DGNAttributeCollector
  Collect(const Bentley::DgnPlatform::ElementHandle &element);

  /// One report of each kind, with its flags.
  void RecordLevel(std::uint32_t level, std::uint32_t flags);
  void RecordColor(std::uint32_t color, std::uint32_t flags);
  void RecordTransparency(double transparency, std::uint32_t flags);

  /// The values each list keeps in place.
  static constexpr std::size_t kInPlace = 4;

  InlineValues<std::uint32_t, kInPlace> levels;
  InlineValues<std::uint32_t, kInPlace> colors;
  InlineValues<double, kInPlace> transparencies;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNATTRIBUTECOLLECTOR_H
