/*
 * Defines equality of decoded payloads, member by member. Each operator ties the listed members of
 * both sides into tuples of references, so nothing is copied, and the tuple comparison gives
 * equality only when every pair matches. The values are compared as stored, with no tolerance and
 * no attempt to see that two descriptions draw the same shape. A member takes part only if it is
 * listed, on both sides and at the same position; swapping two members of compatible types on one
 * side would still compile but compare the wrong pairs.
 */
#include "DgnV7/PayloadCompare.h"

#include <tuple>

namespace DgnV7 {

// Direction counts: a line from (0, 0) to (5, 0) differs from one from (5, 0) to (0, 0).
bool operator==(const LinePayload& a, const LinePayload& b) {
  return std::tie(a.start, a.end) == std::tie(b.start, b.end);
}

bool operator==(const PointListPayload& a, const PointListPayload& b) {
  return std::tie(a.points) == std::tie(b.points);
}

// Points and orientations both have to match, so equal positions with one character turned
// differently are unequal.
bool operator==(const PointStringPayload& a, const PointStringPayload& b) {
  return std::tie(a.points, a.orientations) ==
         std::tie(b.points, b.orientations);
}

// An ellipse with its axes swapped and its orientation turned by 90 degrees covers the same curve,
// yet is unequal here.
bool operator==(const EllipsePayload& a, const EllipsePayload& b) {
  return std::tie(a.primaryAxis, a.secondaryAxis, a.orientation, a.centre) ==
         std::tie(b.primaryAxis, b.secondaryAxis, b.orientation, b.centre);
}

// A start of 0 with a sweep of 90 differs from a start of 90 with a sweep of -90, although both
// trace the same arc.
bool operator==(const ArcPayload& a, const ArcPayload& b) {
  return std::tie(a.startDegrees, a.sweepDegrees, a.primaryAxis,
                  a.secondaryAxis, a.orientation, a.centre) ==
         std::tie(b.startDegrees, b.sweepDegrees, b.primaryAxis,
                  b.secondaryAxis, b.orientation, b.centre);
}

bool operator==(const EnterDataField& a, const EnterDataField& b) {
  return std::tie(a.start, a.length, a.justification) ==
         std::tie(b.start, b.length, b.justification);
}

// Both texts are compared whatever isWide says, so the one not in use has to match as well.
bool operator==(const TextString& a, const TextString& b) {
  return std::tie(a.isWide, a.narrow, a.wide) ==
         std::tie(b.isWide, b.narrow, b.wide);
}

// The character count is compared besides the text, so equal texts with different counts are
// unequal.
bool operator==(const TextPayload& a, const TextPayload& b) {
  return std::tie(a.font, a.justification, a.lengthMultiplier,
                  a.heightMultiplier, a.orientation, a.origin, a.characterCount,
                  a.text, a.enterDataFields) ==
         std::tie(b.font, b.justification, b.lengthMultiplier,
                  b.heightMultiplier, b.orientation, b.origin, b.characterCount,
                  b.text, b.enterDataFields);
}

// Covers the node's own values only. Two nodes whose strings differ are equal when their counts
// and settings agree, so a full comparison has to look at the strings separately.
bool operator==(const TextNodePayload& a, const TextNodePayload& b) {
  return std::tie(a.totalWords, a.stringCount, a.nodeNumber, a.maxLength,
                  a.maxUsed, a.font, a.justification, a.lineSpacing,
                  a.lengthMultiplier, a.heightMultiplier, a.orientation,
                  a.origin) == std::tie(b.totalWords, b.stringCount,
                                        b.nodeNumber, b.maxLength, b.maxUsed,
                                        b.font, b.justification, b.lineSpacing,
                                        b.lengthMultiplier, b.heightMultiplier,
                                        b.orientation, b.origin);
}

// Compares sizes, not components: two complex elements with the same word and component counts are
// equal whatever they contain.
bool operator==(const ComplexPayload& a, const ComplexPayload& b) {
  return std::tie(a.totalWords, a.componentCount) ==
         std::tie(b.totalWords, b.componentCount);
}

bool operator==(const SurfacePayload& a, const SurfacePayload& b) {
  return std::tie(a.totalWords, a.componentCount, a.surfaceType,
                  a.boundaryElementsMinusOne) ==
         std::tie(b.totalWords, b.componentCount, b.surfaceType,
                  b.boundaryElementsMinusOne);
}

// The ends are ordered: exchanging centre1 with centre2 and radius1 with radius2 gives an unequal
// payload.
bool operator==(const ConePayload& a, const ConePayload& b) {
  return std::tie(a.coneType, a.orientation, a.centre1, a.centre2, a.radius1,
                  a.radius2) == std::tie(b.coneType, b.orientation, b.centre1,
                                         b.centre2, b.radius1, b.radius2);
}

bool operator==(const CellPayload& a, const CellPayload& b) {
  return std::tie(a.totalWords, a.name, a.classMap, a.levelsUsed, a.rangeLow,
                  a.rangeHigh, a.matrix, a.origin) ==
         std::tie(b.totalWords, b.name, b.classMap, b.levelsUsed, b.rangeLow,
                  b.rangeHigh, b.matrix, b.origin);
}

// The total size is the only criterion, so different definitions of the same length are equal.
bool operator==(const SharedCellDefinitionPayload& a,
                const SharedCellDefinitionPayload& b) {
  return std::tie(a.totalWords) == std::tie(b.totalWords);
}

// Poles and knots enter only as counts; curves of different shape can be equal here.
bool operator==(const BsplineCurvePayload& a, const BsplineCurvePayload& b) {
  return std::tie(a.descriptionWords, a.flags, a.curveType, a.poleCount,
                  a.knotCount) == std::tie(b.descriptionWords, b.flags,
                                           b.curveType, b.poleCount,
                                           b.knotCount);
}

bool operator==(const BsplineSurfacePayload& a,
                const BsplineSurfacePayload& b) {
  return std::tie(a.descriptionWords, a.uFlags, a.vFlags, a.surfaceType,
                  a.uPoles, a.uKnots, a.uRules, a.vPoles, a.vKnots, a.vRules,
                  a.boundaryCount) ==
         std::tie(b.descriptionWords, b.uFlags, b.vFlags, b.surfaceType,
                  b.uPoles, b.uKnots, b.uRules, b.vPoles, b.vKnots, b.vRules,
                  b.boundaryCount);
}

bool operator==(const BsplineBoundaryPayload& a,
                const BsplineBoundaryPayload& b) {
  return std::tie(a.boundaryNumber, a.points) ==
         std::tie(b.boundaryNumber, b.points);
}

bool operator==(const BsplineValuesPayload& a, const BsplineValuesPayload& b) {
  return std::tie(a.values) == std::tie(b.values);
}

// All the value members are compared, not just the one that dataType selects, so the others must
// agree too.
bool operator==(const TagValuePayload& a, const TagValuePayload& b) {
  return std::tie(a.version, a.flags, a.tagSetId, a.tagId, a.dataType,
                  a.dataBytes, a.stringValue, a.integerValue, a.doubleValue,
                  a.binaryValue) == std::tie(b.version, b.flags, b.tagSetId,
                                             b.tagId, b.dataType, b.dataBytes,
                                             b.stringValue, b.integerValue,
                                             b.doubleValue, b.binaryValue);
}

bool operator==(const TagDefinition& a, const TagDefinition& b) {
  return std::tie(a.name, a.prompt, a.tagId, a.dataType, a.defaultString,
                  a.defaultInteger, a.defaultDouble) ==
         std::tie(b.name, b.prompt, b.tagId, b.dataType, b.defaultString,
                  b.defaultInteger, b.defaultDouble);
}

// The order of the tags counts, as well as their content.
bool operator==(const TagSetPayload& a, const TagSetPayload& b) {
  return std::tie(a.flags, a.name, a.tags) == std::tie(b.flags, b.name, b.tags);
}

bool operator==(const ViewInfo& a, const ViewInfo& b) {
  return std::tie(a.flags, a.levelMask, a.origin, a.delta, a.rotation,
                  a.conversion, a.activeZ) ==
         std::tie(b.flags, b.levelMask, b.origin, b.delta, b.rotation,
                  b.conversion, b.activeZ);
}

bool operator==(const NamedViewPayload& a, const NamedViewPayload& b) {
  return std::tie(a.description, a.fullScreen1, a.fullScreen2, a.views) ==
         std::tie(b.description, b.fullScreen1, b.fullScreen2, b.views);
}

// The file specification is compared as stored: two spellings of one path are unequal. The same
// goes for a clip boundary that begins at another vertex.
bool operator==(const ReferenceAttachmentPayload& a,
                const ReferenceAttachmentPayload& b) {
  return std::tie(a.fileSpec, a.fileNumber, a.builderOptions,
                  a.displayerOptions, a.displayFlags, a.levelFlags,
                  a.referenceOrigin, a.matrix, a.conversion, a.masterOrigin,
                  a.logicalName, a.description, a.levelSymbologyMask,
                  a.levelSymbology, a.zDelta, a.clipPoints) ==
         std::tie(b.fileSpec, b.fileNumber, b.builderOptions,
                  b.displayerOptions, b.displayFlags, b.levelFlags,
                  b.referenceOrigin, b.matrix, b.conversion, b.masterOrigin,
                  b.logicalName, b.description, b.levelSymbologyMask,
                  b.levelSymbology, b.zDelta, b.clipPoints);
}

bool operator==(const ColorTablePayload& a, const ColorTablePayload& b) {
  return std::tie(a.screenFlag, a.byIndex) == std::tie(b.screenFlag, b.byIndex);
}

// The mask counts even when hasApplyMask is false on both sides. Extra zero words at the end also
// make payloads unequal, though WordOfLevel returns 0 for those levels either way.
bool operator==(const LevelSymbologyPayload& a,
                const LevelSymbologyPayload& b) {
  return std::tie(a.words, a.hasApplyMask, a.applyMask) ==
         std::tie(b.words, b.hasApplyMask, b.applyMask);
}

} // namespace DgnV7
