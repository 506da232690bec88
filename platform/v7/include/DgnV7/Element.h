// Element: one decoded element of a design file, with its components.
//
// Every element starts with a 28-byte header:
//   byte 0      bits 0-5 level, bit 7 complex (a component of a complex element)
//   byte 1      bits 0-6 type, bit 7 deleted
//   bytes 2-3   words to follow: the element is 4 + 2 * wtf bytes long
//   bytes 4-27  range low x, y, z and high x, y, z (offset binary)
// Displayable elements follow it with an 8-byte display header:
//   bytes 28-29 graphic group, 30-31 attribute index, 32-33 properties,
//   34-35 symbology (bits 0-2 style, 3-7 weight, 8-15 colour).
// Types without a display header: 0, 1, 9, 10, 32, 44, 48-51, 57, 60-63.
// Named views (type 5 level 3) have the first three words but no symbology.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DgnV7/ByteView.h"
#include "DgnV7/Geometry.h"
#include "DgnV7/Linkage.h"
#include "DgnV7/Payloads.h"

namespace DgnV7 {

namespace ElementType {
constexpr int kCellLibraryHeader = 1;
constexpr int kCellHeader = 2;
constexpr int kLine = 3;
constexpr int kLineString = 4;
constexpr int kGroupData =
    5; // colour table (level 1), named view (3), reference (9)
constexpr int kShape = 6;
constexpr int kTextNode = 7;
constexpr int kDigitizerSetup = 8;
constexpr int kDesignFileHeader = 9;
constexpr int kLevelSymbology = 10;
constexpr int kCurve = 11;
constexpr int kComplexChain = 12;
constexpr int kComplexShape = 14;
constexpr int kEllipse = 15;
constexpr int kArc = 16;
constexpr int kText = 17;
constexpr int kSurface = 18;
constexpr int kSolid = 19;
constexpr int kBsplinePole = 21;
constexpr int kPointString = 22;
constexpr int kCone = 23;
constexpr int kBsplineSurfaceHeader = 24;
constexpr int kBsplineBoundary = 25;
constexpr int kBsplineKnot = 26;
constexpr int kBsplineCurveHeader = 27;
constexpr int kBsplineWeight = 28;
constexpr int kDimension = 33;
constexpr int kSharedCellDefinition = 34;
constexpr int kSharedCellInstance = 35;
constexpr int kMultiLine = 36;
constexpr int kTagValue = 37;
constexpr int kApplication = 66; // reference (level 5), tag set (24), others
} // namespace ElementType

// Levels that select the meaning of type 5 and type 66 elements.
namespace GroupDataLevel {
constexpr int kColorTable = 1;
constexpr int kNamedView = 3;
constexpr int kReferenceAttachment = 9;
} // namespace GroupDataLevel
namespace ApplicationLevel {
constexpr int kReferenceAttachment = 5;
constexpr int kTagSetDefinition = 24;
} // namespace ApplicationLevel

// Bits of the properties word.
namespace Property {
constexpr std::uint16_t kClassMask = 0x000F;
constexpr std::uint16_t kLocked = 0x0100;
constexpr std::uint16_t kNew = 0x0200;
constexpr std::uint16_t kModified = 0x0400;
constexpr std::uint16_t kAttributes = 0x0800;
constexpr std::uint16_t kViewIndependent = 0x1000;
constexpr std::uint16_t kNonPlanar = 0x2000;
constexpr std::uint16_t kNotSnappable = 0x4000;
constexpr std::uint16_t kHole =
    0x8000; // also: orphan cell, infinite line, disjoint
} // namespace Property

// Element classes (properties bits 0-3).
namespace ElementClass {
constexpr int kPrimary = 0;
constexpr int kPatternComponent = 1;
constexpr int kConstruction = 2;
constexpr int kDimension = 3;
constexpr int kPrimaryRule = 4;
constexpr int kLinearPatterned = 5;
constexpr int kConstructionRule = 6;
} // namespace ElementClass

struct Range {
  Point3d low, high; // UOR, decoded from offset binary
};

struct Element {
  // Stable id: the element's byte offset in the file plus one, so every read
  // of the same file gives the same ids and none is 0.
  std::uint64_t id = 0;
  std::size_t offset = 0; // byte offset of the element in the file
  // The element's own bytes (4 + 2 * wtf); components of a complex element
  // are not included: they are in `components`.
  ByteView raw;
  // Bytes from `offset` to the end of the element's last component (equal to
  // raw.size for simple elements).
  std::size_t spanSize = 0;

  int type = 0;
  int level = 0;
  bool isComponent = false; // the complex bit of byte 0
  Range range;

  bool hasDisplayHeader = false;
  std::uint16_t graphicGroup = 0;
  std::uint16_t attributeIndex = 0;
  std::uint16_t properties = 0;

  bool hasSymbology = false;
  int color = 0, weight = 0, style = 0;

  std::vector<Linkage> linkages;
  Payload payload;
  // Components of a complex element (cells, text nodes, complex chains and
  // shapes, surfaces, solids, shared cell definitions, B-spline headers), in
  // file order. Empty for simple elements.
  std::vector<Element> components;

  int ElementClassValue() const { return properties & Property::kClassMask; }
  bool HasProperty(std::uint16_t bit) const { return (properties & bit) != 0; }
};

// Whether elements of `type` carry a display header.
inline bool TypeHasDisplayHeader(int type);

// Whether an element is graphic (belongs in a model) rather than file-level
// data (file header, level symbology, colour tables, named views, reference
// attachments, shared cell definitions, tag set definitions and other type 5
// and 66 elements, which belong in the file's dictionary).
inline bool IsGraphic(const Element& element);

// Whether elements of `type` are complex headers that own the elements after
// them.
inline bool TypeIsComplexHeader(int type);

// ---------------------------------------------------------------------------
// Inline definitions: every element read asks these.

inline bool TypeHasDisplayHeader(int type) {
  switch (type) {
  case 0:
  case 1:
  case 9:
  case 10:
  case 32:
  case 44:
  case 48:
  case 49:
  case 50:
  case 51:
  case 57:
  case 60:
  case 61:
  case 62:
  case 63:
    return false;
  default:
    return true;
  }
}

inline bool TypeIsComplexHeader(int type) {
  namespace T = ElementType;
  switch (type) {
  case T::kCellHeader:
  case T::kTextNode:
  case T::kComplexChain:
  case T::kComplexShape:
  case T::kSurface:
  case T::kSolid:
  case T::kSharedCellDefinition:
  case T::kBsplineSurfaceHeader:
  case T::kBsplineCurveHeader:
    return true;
  default:
    return false;
  }
}

inline bool IsGraphic(const Element& element) {
  namespace T = ElementType;
  switch (element.type) {
  case T::kGroupData:
  case T::kDigitizerSetup:
  case T::kSharedCellDefinition:
  case 56: // map projection data
  case T::kApplication:
    return false;
  default:
    return TypeHasDisplayHeader(element.type);
  }
}

} // namespace DgnV7
