// The property query: reporting the symbology of an element and of its
// components to a callback object.
//
// `PropertyContext::QueryElementProperties` calls the callbacks of an
// `IQueryProperties` once per value, in this order:
//   1. the element itself: its level, colour, line style, weight, element
//      class, fill colour (only when it has a solid fill), display priority
//      and transparency, each with the flag PROPSCALLBACK_FLAGS_IsBaseID;
//   2. then each of its components, depth first, in stored order, each with
//      its own values (flag 0) followed by its components: the children of
//      cells and shared-cell definitions, the components of complex
//      elements, grouped holes, regions, text nodes and dimensions, and for
//      a shared-cell instance the children of its definition (looked up in
//      the dictionary of the instance's file; none when it is missing),
//      16 levels deep and 10,000 definitions per query at the most, so that
//      a definition placing itself, once or several times, ends.
// Values are reported as stored, by-level (0xFFFFFFFF) and by-cell
// (0xFFFFFFFE) colours included. An element stored with explicit reports
// (as the test builder may give it) reports exactly those, with their flags,
// in place of step 1; its components still report theirs. Fonts, text styles and materials are never reported (no
// element of this layer stores them).
//
// The callback's two masks limit the query: `_GetQueryPropertiesMask` selects
// the kinds of value (ElementProperties bits) and `_GetQueryPartsMask` the
// parts (the element itself, its components). Both default to every bit.
//
// The meanings of the PropsCallbackFlags bits are this layer's:
//   0x01 ElementIgnoresID  the element stores the value but does not show it
//   0x02 IsBaseID          the value is the element's own, not a component's
//   0x04 UndisplayedID     the value belongs to a part that is not displayed
//   0x08 InheritedID       the value is taken over from the owning element
//   0x10 IsSecondaryID     a secondary value of the element (for example an
//                          outline colour beside a fill): it describes the
//                          element only when it is the first reported
// The derived reports use only IsBaseID.
//
// Virtual slots of IProcessProperties (the producer's collector relies on 0, 1
// and 10): 0 EachLevel, 1 EachColor, 2 EachLineStyle, 3 EachWeight,
// 4 EachElementClass, 5 EachFillColor, 6 EachDisplayPriority, 7 EachFont,
// 8 EachTextStyle, 9 EachMaterial, 10 EachTransparency, 11 and 12 the two
// masks, the destructor last. Every default does nothing.
#pragma once

#include "Bentley/Bentley.h"
#include "DgnPlatform/DgnPlatform.h"

namespace Bentley {
namespace DgnPlatform {

/// Flags of one reported value (see the header comment).
enum PropsCallbackFlags : UInt32 {
  PROPSCALLBACK_FLAGS_NoFlagsSet = 0,
  PROPSCALLBACK_FLAGS_ElementIgnoresID = 0x01,
  PROPSCALLBACK_FLAGS_IsBaseID = 0x02,
  PROPSCALLBACK_FLAGS_UndisplayedID = 0x04,
  PROPSCALLBACK_FLAGS_InheritedID = 0x08,
  PROPSCALLBACK_FLAGS_IsSecondaryID = 0x10,
};

/// The kinds of value a query reports (the properties mask).
enum class ElementProperties : UInt32 {
  None = 0,
  Level = 1u << 0,
  Color = 1u << 1,
  LineStyle = 1u << 2,
  Weight = 1u << 3,
  ElementClass = 1u << 4,
  FillColor = 1u << 5,
  DisplayPriority = 1u << 6,
  Font = 1u << 7,
  TextStyle = 1u << 8,
  Material = 1u << 9,
  Transparency = 1u << 10,
  All = 0xFFFFFFFFu,
};

/// The parts of an element a query visits (the parts mask).
enum class ElementPropertyParts : UInt32 {
  None = 0,
  Element = 1u << 0, ///< the queried element's own values
  Components =
      1u << 1, ///< its components and children, recursively, with their values
  All = 0xFFFFFFFFu,
};

constexpr bool HasProperty(ElementProperties mask, ElementProperties kind) {
  return (static_cast<UInt32>(mask) & static_cast<UInt32>(kind)) != 0;
}
constexpr bool HasPart(ElementPropertyParts mask, ElementPropertyParts part) {
  return (static_cast<UInt32>(mask) & static_cast<UInt32>(part)) != 0;
}

/// What every callback argument carries.
class DGNPLATFORM_EXPORT EachPropertyBaseArg {
public:
  EachPropertyBaseArg(const ElementHandle& element, UInt32 flags)
      : m_element(element), m_flags(flags) {}
  /// A bit set of PropsCallbackFlags.
  UInt32 GetPropertyFlags() const { return m_flags; }
  /// The element or component the value belongs to.
  const ElementHandle& GetElement() const { return m_element; }

private:
  const ElementHandle& m_element;
  UInt32 m_flags;
};

/// A reported value of type T.
template <class T> class EachPropertyArg : public EachPropertyBaseArg {
public:
  EachPropertyArg(T value, const ElementHandle& element, UInt32 flags)
      : EachPropertyBaseArg(element, flags), m_value(value) {}
  T GetStoredValue() const { return m_value; }

private:
  T m_value;
};

/// A level id.
class EachLevelArg : public EachPropertyArg<LevelId> {
  using EachPropertyArg::EachPropertyArg;
};
/// An element colour value (DgnColorMap.h).
class EachColorArg : public EachPropertyArg<UInt32> {
  using EachPropertyArg::EachPropertyArg;
};
class EachLineStyleArg : public EachPropertyArg<Int32> {
  using EachPropertyArg::EachPropertyArg;
};
class EachWeightArg : public EachPropertyArg<UInt32> {
  using EachPropertyArg::EachPropertyArg;
};
class EachElementClassArg : public EachPropertyArg<UInt32> {
  using EachPropertyArg::EachPropertyArg;
};
/// The fill colour of a solid-filled element (an element colour value).
class EachFillColorArg : public EachPropertyArg<UInt32> {
  using EachPropertyArg::EachPropertyArg;
};
class EachDisplayPriorityArg : public EachPropertyArg<Int32> {
  using EachPropertyArg::EachPropertyArg;
};
class EachFontArg : public EachPropertyArg<UInt32> {
  using EachPropertyArg::EachPropertyArg;
};
class EachTextStyleArg : public EachPropertyArg<UInt64> {
  using EachPropertyArg::EachPropertyArg;
};
class EachMaterialArg : public EachPropertyArg<UInt64> {
  using EachPropertyArg::EachPropertyArg;
};
/// A transparency, 0 (opaque) to 1 (fully transparent).
class EachTransparencyArg : public EachPropertyArg<double> {
  using EachPropertyArg::EachPropertyArg;
};

/// The callbacks of a property walk, in slot order (see the header comment).
class DGNPLATFORM_EXPORT IProcessProperties {
public:
  virtual void EachLevel(EachLevelArg& arg) { (void)arg; }
  virtual void EachColor(EachColorArg& arg) { (void)arg; }
  virtual void EachLineStyle(EachLineStyleArg& arg) { (void)arg; }
  virtual void EachWeight(EachWeightArg& arg) { (void)arg; }
  virtual void EachElementClass(EachElementClassArg& arg) { (void)arg; }
  virtual void EachFillColor(EachFillColorArg& arg) { (void)arg; }
  virtual void EachDisplayPriority(EachDisplayPriorityArg& arg) { (void)arg; }
  virtual void EachFont(EachFontArg& arg) { (void)arg; }
  virtual void EachTextStyle(EachTextStyleArg& arg) { (void)arg; }
  virtual void EachMaterial(EachMaterialArg& arg) { (void)arg; }
  virtual void EachTransparency(EachTransparencyArg& arg) { (void)arg; }
  /// The kinds of value wanted; every kind by default.
  virtual ElementProperties _GetQueryPropertiesMask() {
    return ElementProperties::All;
  }
  /// The parts wanted; every part by default.
  virtual ElementPropertyParts _GetQueryPartsMask() {
    return ElementPropertyParts::All;
  }
  virtual ~IProcessProperties();
};

/// A property walk that only reads.
class DGNPLATFORM_EXPORT IQueryProperties : public IProcessProperties {
public:
  ~IQueryProperties() override;
};

class DGNPLATFORM_EXPORT PropertyContext {
public:
  /// Reports the element's values (see the header comment) to `processor`.
  /// Nothing for an empty handle or a null processor.
  static void QueryElementProperties(const ElementHandle& element,
                                     IQueryProperties* processor);
};

} // namespace DgnPlatform
} // namespace Bentley
