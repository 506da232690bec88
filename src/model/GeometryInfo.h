//===- GeometryInfo.h - What a walk tells element conversion --------------===//
//
// A walk over the graphic elements of a model or a cell keeps one GeometryInfo
// for its whole loop: it fills the owner's fields once (component id, unit
// scale and origin, display length unit, shared-cell flags, attachment) and
// hands the record, with each element in turn, to the build entry and, after
// the last element, to the merge-group flush.
//
// Its base GeometryIdStrategy carries the one flag that chooses how
// annotation callouts make their ids: from the element (true) or from the
// walk-order GeometryInfo::geometryId (false).
//
// Decisions:
// - Per-element fields do not carry over. BeginElement sets the element,
//   takes elementVisible from the element's own state (graphic and
//   displayed), resets canConvertToCurveVector to false and empties
//   geometryId, so that one element's visibility, convertibility or
//   walk-order id never decides the next one's; every walk calls it for
//   each element before converting it, and the geometry collection then sets
//   the three for the elements it handles (the children of a placed cell
//   take the cell's displayed state). An empty geometryId means the walk
//   gave the element no walk-order id.
// - A copy (the callouts make one per piece) copies every field except
//   elementVisible, which the copy sets to true. Assignment is not offered:
//   a record is filled once and then changed field by field.
// - ElementDescription and ElementGraphicAndDisplayed read the element
//   once per stored element: the kind test and the object's label both
//   need the description, BeginElement and the admission of the object
//   both the displayed state. The walks may put another element in
//   `element` without BeginElement, so the answers are kept together with
//   the handle they were read from and read again whenever `element` holds
//   another stored element. An element that is not stored (an edited,
//   marked or dropped copy) is read every time.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_GEOMETRYINFO_H
#define VESK_DGN_MODEL_GEOMETRYINFO_H

#include "geometry/UnitInfo.h"

#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ElementHandle.h"

#include <cstdint>

namespace Vesk {

class GeometryIdStrategy {
public:
  explicit GeometryIdStrategy(bool useElementIds = false)
      : elementIdStrategy(useElementIds) {}
  GeometryIdStrategy(const GeometryIdStrategy &) = default;
  GeometryIdStrategy &operator=(const GeometryIdStrategy &) = delete;
  virtual ~GeometryIdStrategy();

  /// Annotation callouts take their ids from the element
  /// (DGNUtil::MakeGeometryId) instead of from GeometryInfo::geometryId.
  bool elementIdStrategy;
};

class GeometryInfo : public GeometryIdStrategy {
public:
  explicit GeometryInfo(bool useElementIds = false)
      : GeometryIdStrategy(useElementIds) {}
  /// Copies every field; the copy's elementVisible is true.
  GeometryInfo(const GeometryInfo &other);
  GeometryInfo &operator=(const GeometryInfo &) = delete;
  ~GeometryInfo() override;

  /// Makes \p handle the element being converted and resets the per-element
  /// fields (elementVisible from the element's graphic and displayed state,
  /// canConvertToCurveVector false, geometryId empty).
  void BeginElement(const Bentley::DgnPlatform::ElementHandle &handle);

  /// The handler description of `element` (DGNUtil::GetHandlerDescription);
  /// empty without a handler or a text.
  const UTF16String &ElementDescription() const;
  /// Whether `element` is graphic and displayed
  /// (DGNUtil::IsGraphicAndDisplayed); not elementVisible, which the walks
  /// may set otherwise.
  bool ElementGraphicAndDisplayed() const;

  /// The owner was made for a shared cell or lies below one.
  bool inSharedCell = false;
  /// The element converts to a curve vector (set by the geometry collection).
  bool canConvertToCurveVector = false;
  /// The owning shared-cell instance overrides its children's level, so the
  /// element's own level is not tested.
  bool levelOverriddenByCell = false;
  /// The visibility of elements on the default level inside a shared cell.
  bool defaultLevelVisible = true;
  /// The attachment through which the owning model is produced (borrowed);
  /// null for a root model.
  Bentley::DgnPlatform::DgnModelRef *attachment = nullptr;
  /// Id of the owning part, assembly or callout; prefix of geometry ids.
  UTF8String componentId;
  /// Walk-order id of the element, set by the walks that need one.
  UTF8String geometryId;
  /// Working copy of the element being converted.
  Bentley::DgnPlatform::ElementHandle element;
  /// Storage units per metre and global origin of the owning model.
  UnitInfo unitInfo;
  /// The owner's display length unit.
  UnitTypeEnum displayLengthUnit = UnitTypeEnum::Unset;
  /// Whether the source element is displayed.
  bool elementVisible = true;
  /// Element id used with subIndex (pieces of a clipped reference's element).
  std::uint64_t subElementId = 0;
  /// Occurrence number of the element; non-zero makes the geometry id derive
  /// from subElementId with this number appended.
  std::uint32_t subIndex = 0;

private:
  /// What was read of a stored element.
  struct ElementFacts {
    Bentley::DgnPlatform::ElementHandle element;
    bool described = false;
    UTF16String description;
    bool displayedKnown = false;
    bool displayed = false;
  };
  /// The facts of `element`: those kept when it is the stored element they
  /// were read from, else new ones (kept only for a stored element).
  ElementFacts &FactsOfElement() const;

  mutable ElementFacts facts;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_GEOMETRYINFO_H
