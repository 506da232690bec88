// Field-by-field equality of payloads, for tests and round-trip checks.
#pragma once

#include "DgnV7/Payloads.h"

namespace DgnV7 {

// Declares an equality operator for each payload struct that Payload can hold, and for the four
// structs nested in them: EnterDataField, TextString, TagDefinition and ViewInfo. Each inequality
// is defined inline as the negation of its equality, so a rule about what counts as equal has one
// place to change. The operators sit in the namespace of the structs, where argument-dependent
// lookup finds them when std::variant or std::vector compares its contents. Comparing two Payload
// values therefore needs this header included, and a new alternative needs its own operators here.
bool operator==(const LinePayload& a, const LinePayload& b);
inline bool operator!=(const LinePayload& a, const LinePayload& b) {
  return !(a == b);
}
// The struct holds points and no element type, so a line string and a shape with the same vertices
// can't be told apart by their payloads; a caller who cares must compare the element types too.
bool operator==(const PointListPayload& a, const PointListPayload& b);
inline bool operator!=(const PointListPayload& a, const PointListPayload& b) {
  return !(a == b);
}
bool operator==(const PointStringPayload& a, const PointStringPayload& b);
inline bool operator!=(const PointStringPayload& a,
                       const PointStringPayload& b) {
  return !(a == b);
}
// Axes decoded by ReadVaxDouble are never NaN: the largest exponent it builds is 255 + 894 = 1149,
// below the 2047 that IEEE reserves. A decoded value thus equals itself under ==.
bool operator==(const EllipsePayload& a, const EllipsePayload& b);
inline bool operator!=(const EllipsePayload& a, const EllipsePayload& b) {
  return !(a == b);
}
bool operator==(const ArcPayload& a, const ArcPayload& b);
inline bool operator!=(const ArcPayload& a, const ArcPayload& b) {
  return !(a == b);
}
// TextPayload keeps these in a vector, whose own == calls this operator on the elements once the
// sizes match.
bool operator==(const EnterDataField& a, const EnterDataField& b);
inline bool operator!=(const EnterDataField& a, const EnterDataField& b) {
  return !(a == b);
}
bool operator==(const TextString& a, const TextString& b);
inline bool operator!=(const TextString& a, const TextString& b) {
  return !(a == b);
}
bool operator==(const TextPayload& a, const TextPayload& b);
inline bool operator!=(const TextPayload& a, const TextPayload& b) {
  return !(a == b);
}
bool operator==(const TextNodePayload& a, const TextNodePayload& b);
inline bool operator!=(const TextNodePayload& a, const TextNodePayload& b) {
  return !(a == b);
}
bool operator==(const ComplexPayload& a, const ComplexPayload& b);
inline bool operator!=(const ComplexPayload& a, const ComplexPayload& b) {
  return !(a == b);
}
bool operator==(const SurfacePayload& a, const SurfacePayload& b);
inline bool operator!=(const SurfacePayload& a, const SurfacePayload& b) {
  return !(a == b);
}
bool operator==(const ConePayload& a, const ConePayload& b);
inline bool operator!=(const ConePayload& a, const ConePayload& b) {
  return !(a == b);
}
bool operator==(const CellPayload& a, const CellPayload& b);
inline bool operator!=(const CellPayload& a, const CellPayload& b) {
  return !(a == b);
}
// std::variant compares the index of the held alternative first, so a type 34 element read as a
// CellPayload never equals one read as this struct, even with the same totalWords.
bool operator==(const SharedCellDefinitionPayload& a,
                const SharedCellDefinitionPayload& b);
inline bool operator!=(const SharedCellDefinitionPayload& a,
                       const SharedCellDefinitionPayload& b) {
  return !(a == b);
}
bool operator==(const BsplineCurvePayload& a, const BsplineCurvePayload& b);
inline bool operator!=(const BsplineCurvePayload& a,
                       const BsplineCurvePayload& b) {
  return !(a == b);
}
bool operator==(const BsplineSurfacePayload& a, const BsplineSurfacePayload& b);
inline bool operator!=(const BsplineSurfacePayload& a,
                       const BsplineSurfacePayload& b) {
  return !(a == b);
}
bool operator==(const BsplineBoundaryPayload& a,
                const BsplineBoundaryPayload& b);
inline bool operator!=(const BsplineBoundaryPayload& a,
                       const BsplineBoundaryPayload& b) {
  return !(a == b);
}
// Knots and weights share this struct, so equal values say nothing about which of the two was
// read.
bool operator==(const BsplineValuesPayload& a, const BsplineValuesPayload& b);
inline bool operator!=(const BsplineValuesPayload& a,
                       const BsplineValuesPayload& b) {
  return !(a == b);
}
bool operator==(const TagValuePayload& a, const TagValuePayload& b);
inline bool operator!=(const TagValuePayload& a, const TagValuePayload& b) {
  return !(a == b);
}
// Needed by the tags vector of TagSetPayload, where order counts: the same tags in another
// sequence make unequal vectors.
bool operator==(const TagDefinition& a, const TagDefinition& b);
inline bool operator!=(const TagDefinition& a, const TagDefinition& b) {
  return !(a == b);
}
bool operator==(const TagSetPayload& a, const TagSetPayload& b);
inline bool operator!=(const TagSetPayload& a, const TagSetPayload& b) {
  return !(a == b);
}
bool operator==(const ViewInfo& a, const ViewInfo& b);
inline bool operator!=(const ViewInfo& a, const ViewInfo& b) {
  return !(a == b);
}
bool operator==(const NamedViewPayload& a, const NamedViewPayload& b);
inline bool operator!=(const NamedViewPayload& a, const NamedViewPayload& b) {
  return !(a == b);
}
bool operator==(const ReferenceAttachmentPayload& a,
                const ReferenceAttachmentPayload& b);
inline bool operator!=(const ReferenceAttachmentPayload& a,
                       const ReferenceAttachmentPayload& b) {
  return !(a == b);
}
// The byIndex vector can be compared through the == of Rgb, which is declared beside that struct.
bool operator==(const ColorTablePayload& a, const ColorTablePayload& b);
inline bool operator!=(const ColorTablePayload& a, const ColorTablePayload& b) {
  return !(a == b);
}
bool operator==(const LevelSymbologyPayload& a, const LevelSymbologyPayload& b);
inline bool operator!=(const LevelSymbologyPayload& a,
                       const LevelSymbologyPayload& b) {
  return !(a == b);
}

} // namespace DgnV7
