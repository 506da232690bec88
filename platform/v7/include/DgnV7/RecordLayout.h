// RecordLayout: where each field of a V7 record lies, in bytes from the
// start of the record. The reader decodes and the writer encodes by this one
// table, so that an offset is written once; RecordLayoutTest checks it
// against records laid out by hand.
//
// Fields whose place depends on the file's dimension (points are two or
// three 32-bit values, orientations one angle or a four-value quaternion)
// follow the fixed ones; functions give their offsets for 2D and 3D.
// Numbers are encoded as Numbers.h describes.
#pragma once

#include <cstddef>

namespace DgnV7 {
namespace Layout {

// A point of 32-bit integers (Point), of VAX doubles (VaxPoint), and an
// orientation: a 2D angle or a 3D quaternion of 32-bit integers.
constexpr std::size_t PointSize(bool is3d) { return is3d ? 12 : 8; }
constexpr std::size_t VaxPointSize(bool is3d) { return is3d ? 24 : 16; }
constexpr std::size_t RotationSize(bool is3d) { return is3d ? 16 : 4; }

// The header every element starts with.
namespace Header {
constexpr std::size_t kLevel = 0; // bits 0-5 the level, bit 7 the component bit
constexpr std::size_t kType = 1;  // bits 0-6 the type, bit 7 the deleted bit
constexpr std::size_t kWords = 2; // u16: the words after these four bytes
constexpr std::size_t kWordsBase = 4;
constexpr std::size_t kRange =
    4; // six offset-binary 32-bit values: low xyz, high xyz
constexpr std::size_t kRangeValueSize = 4;
constexpr std::size_t kEnd =
    28; // end of the header of elements without a display header
} // namespace Header

// The display header that follows it in graphic elements (and in the file-
// level elements of types 5 and 66, which carry one too).
namespace DisplayHeader {
constexpr std::size_t kGraphicGroup = 28;
constexpr std::size_t kAttributeIndex =
    30; // u16: words from kAttributeIndexBase to the linkages
constexpr std::size_t kAttributeIndexBase = 32;
constexpr std::size_t kProperties = 32;
constexpr std::size_t kStyleAndWeight =
    34; // bits 0-2 the line style, bits 3-7 the weight
constexpr std::size_t kColor = 35;
constexpr std::size_t kEnd = 36;          // where the payload starts
constexpr std::size_t kNamedViewEnd = 34; // named views have no symbology
} // namespace DisplayHeader

// Complex headers: the length of the element with its components.
namespace ComplexHeader {
constexpr std::size_t kTotalWords = 36; // u16: words after kTotalWordsBase
constexpr std::size_t kTotalWordsBase = 38;
constexpr std::size_t kBsplineTotalWordsBase =
    40; // B-spline headers: a 32-bit total at kTotalWords
} // namespace ComplexHeader

// Types 4 line string, 6 shape, 11 curve, 21 B-spline poles.
namespace PointList {
constexpr std::size_t kCount = 36;
constexpr std::size_t kPoints = 38;
} // namespace PointList

// Type 22 point string: the points, then one four-value orientation each.
namespace PointString {
constexpr std::size_t kCount = 36;
constexpr std::size_t kPoints = 38;
constexpr std::size_t kOrientationSize = 16;
constexpr std::size_t kOrientationValueSize = 4;
} // namespace PointString

// Type 3 line: start, then end.
namespace Line {
constexpr std::size_t kStart = 36;
constexpr std::size_t EndAt(bool is3d) { return kStart + PointSize(is3d); }
} // namespace Line

// Type 15 ellipse: VAX axes, the orientation, the VAX centre.
namespace Ellipse {
constexpr std::size_t kPrimaryAxis = 36;
constexpr std::size_t kSecondaryAxis = 44;
constexpr std::size_t kOrientation = 52;
constexpr std::size_t CentreAt(bool is3d) {
  return kOrientation + RotationSize(is3d);
}
} // namespace Ellipse

// Type 16 arc: start and sweep angles, VAX axes, the orientation, the VAX
// centre.
namespace Arc {
constexpr std::size_t kStartAngle = 36;
constexpr std::size_t kSweepAngle = 40;
constexpr std::size_t kPrimaryAxis = 44;
constexpr std::size_t kSecondaryAxis = 52;
constexpr std::size_t kOrientation = 60;
constexpr std::size_t CentreAt(bool is3d) {
  return kOrientation + RotationSize(is3d);
}
} // namespace Arc

// Type 17 text: the orientation, the origin, the character count and the
// enter-data field count, the characters, three bytes per field.
namespace Text {
constexpr std::size_t kFont = 36;
constexpr std::size_t kJustification = 37;
constexpr std::size_t kLengthMultiplier = 38;
constexpr std::size_t kHeightMultiplier = 42;
constexpr std::size_t kOrientation = 46;
constexpr std::size_t kEnterDataFieldSize = 3;
constexpr std::size_t OriginAt(bool is3d) {
  return kOrientation + RotationSize(is3d);
}
constexpr std::size_t CharacterCountAt(bool is3d) {
  return OriginAt(is3d) + PointSize(is3d);
}
constexpr std::size_t FieldCountAt(bool is3d) {
  return CharacterCountAt(is3d) + 1;
}
constexpr std::size_t CharactersAt(bool is3d) {
  return CharacterCountAt(is3d) + 2;
}
} // namespace Text

// Type 7 text node header.
namespace TextNode {
constexpr std::size_t kTotalWords = 36;
constexpr std::size_t kStringCount = 38;
constexpr std::size_t kNodeNumber = 40;
constexpr std::size_t kMaxLength = 42;
constexpr std::size_t kMaxUsed = 43;
constexpr std::size_t kFont = 44;
constexpr std::size_t kJustification = 45;
constexpr std::size_t kLineSpacing = 46;
constexpr std::size_t kLengthMultiplier = 50;
constexpr std::size_t kHeightMultiplier = 54;
constexpr std::size_t kOrientation = 58;
constexpr std::size_t OriginAt(bool is3d) {
  return kOrientation + RotationSize(is3d);
}
} // namespace TextNode

// Types 12 complex chain and 14 complex shape: four attribute words follow
// the counts.
namespace Complex {
constexpr std::size_t kTotalWords = 36;
constexpr std::size_t kComponentCount = 38;
constexpr std::size_t kAttributeWords = 40;
constexpr std::size_t kAttributeWordsSize = 8;
} // namespace Complex

// Types 18 surface and 19 solid.
namespace Surface {
constexpr std::size_t kTotalWords = 36;
constexpr std::size_t kComponentCount = 38;
constexpr std::size_t kSurfaceType = 40;
constexpr std::size_t kBoundaryElementsMinusOne = 41;
} // namespace Surface

// Type 23 cone: a quaternion of 32-bit values, VAX centres and radii.
namespace Cone {
constexpr std::size_t kConeType = 36;
constexpr std::size_t kQuaternion = 38;
constexpr std::size_t kQuaternionValueSize = 4;
constexpr std::size_t kCentre1 = 54; // three VAX doubles, in 2D files too
constexpr std::size_t kRadius1 = 78;
constexpr std::size_t kCentre2 = 86;
constexpr std::size_t kRadius2 = 110;
constexpr std::size_t kVaxValueSize = 8;
} // namespace Cone

// Type 2 cell header (and shared cells written in its layout): the range
// corners, the matrix (3D: nine 32-bit values; 2D: the upper 2x2 part), the
// origin.
namespace Cell {
constexpr std::size_t kTotalWords = 36;
constexpr std::size_t kName = 38; // two RAD-50 words
constexpr std::size_t kNameWords = 2;
constexpr std::size_t kClassMap = 42;
constexpr std::size_t kLevelsUsed = 44; // four words
constexpr std::size_t kRangeLow = 52;
constexpr std::size_t kMatrixValueSize = 4;
constexpr std::size_t RangeHighAt(bool is3d) {
  return kRangeLow + PointSize(is3d);
}
constexpr std::size_t MatrixAt(bool is3d) {
  return kRangeLow + 2 * PointSize(is3d);
}
constexpr std::size_t MatrixValues(bool is3d) { return is3d ? 9 : 4; }
constexpr std::size_t OriginAt(bool is3d) {
  return MatrixAt(is3d) + MatrixValues(is3d) * kMatrixValueSize;
}
constexpr std::size_t Size(bool is3d) {
  return OriginAt(is3d) + PointSize(is3d);
}
} // namespace Cell

// Type 34 shared cell definition too short for the cell layout.
namespace SharedCellDefinition {
constexpr std::size_t kTotalWords = 36;
} // namespace SharedCellDefinition

// Type 27 B-spline curve header.
namespace BsplineCurve {
constexpr std::size_t kDescriptionWords = 36; // 32-bit
constexpr std::size_t kFlags = 40;
constexpr std::size_t kCurveType = 41;
constexpr std::size_t kPoleCount = 42;
constexpr std::size_t kKnotCount = 44;
} // namespace BsplineCurve

// Type 24 B-spline surface header.
namespace BsplineSurface {
constexpr std::size_t kDescriptionWords = 36; // 32-bit
constexpr std::size_t kUFlags = 40;
constexpr std::size_t kSurfaceType = 41;
constexpr std::size_t kUPoles = 42;
constexpr std::size_t kUKnots = 44;
constexpr std::size_t kURules = 46;
constexpr std::size_t kVFlags = 48;
constexpr std::size_t kVPoles = 50;
constexpr std::size_t kVKnots = 52;
constexpr std::size_t kVRules = 54;
constexpr std::size_t kBoundaryCount = 56;
} // namespace BsplineSurface

// Type 25 B-spline boundary: points of two 32-bit fractions.
namespace BsplineBoundary {
constexpr std::size_t kBoundaryNumber = 36;
constexpr std::size_t kCount = 38;
constexpr std::size_t kPoints = 40;
constexpr std::size_t kPointSize = 8;
constexpr std::size_t kValueSize = 4;
} // namespace BsplineBoundary

// Types 26 knots and 28 weights: 32-bit fractions to the element's end.
namespace BsplineValues {
constexpr std::size_t kValues = 36;
constexpr std::size_t kValueSize = 4;
} // namespace BsplineValues

// Type 37 tag value. The value's byte count is stored twice.
namespace TagValue {
constexpr std::size_t kVersion = 40;
constexpr std::size_t kFlags = 42;
constexpr std::size_t kTagSetId = 68; // little-endian 32-bit
constexpr std::size_t kTagId = 72;
constexpr std::size_t kDataType = 74;
constexpr std::size_t kDataBytes = 150;
constexpr std::size_t kDataBytesAgain = 152;
constexpr std::size_t kValue = 154;
} // namespace TagValue

// Type 66 level 24 tag set definition: the set's name (NUL-terminated) and
// one zero byte, then per tag its name, its id (u16), its prompt, its data
// type (u16), five reserved bytes and its default value.
namespace TagSet {
constexpr std::size_t kTagCount = 44;
constexpr std::size_t kFlags = 46;
constexpr std::size_t kName = 48;
constexpr std::size_t kBytesAfterName = 1;
constexpr std::size_t kReservedAfterDataType = 5;
} // namespace TagSet

// One view of the file header or of a named view.
namespace ViewInfo {
constexpr std::size_t kFlags = 0;
constexpr std::size_t kLevelMask = 2; // eight bytes, one bit per level
constexpr std::size_t kLevelMaskSize = 8;
constexpr std::size_t kOrigin = 10;   // three 32-bit values
constexpr std::size_t kDelta = 22;    // three 32-bit values
constexpr std::size_t kRotation = 34; // nine VAX doubles
constexpr std::size_t kConversion = 106;
constexpr std::size_t kActiveZ = 114;
constexpr std::size_t kSize = 118;
} // namespace ViewInfo

// Type 5 level 3 named view: its view count shares the display header's
// symbology byte.
namespace NamedView {
constexpr std::size_t kViewCount = 34; // bits 0-2
constexpr std::size_t kDescription = 36;
constexpr std::size_t kDescriptionSize = 18;
constexpr std::size_t kFullScreen1 = 54;
constexpr std::size_t kFullScreen2 = 55;
constexpr std::size_t kViews = 56;
} // namespace NamedView

// Reference attachments (type 5 level 9, type 66 level 5). Texts are counted:
// a u16 length, then at most the capacity of bytes.
namespace ReferenceAttachment {
constexpr std::size_t kFileSpecLength = 36;
constexpr std::size_t kFileSpec = 38;
constexpr std::size_t kFileSpecCapacity = 65;
constexpr std::size_t kFileNumber = 103;
constexpr std::size_t kBuilderOptions = 104;
constexpr std::size_t kDisplayerOptions = 106;
constexpr std::size_t kDisplayFlags = 108; // 16 bytes
constexpr std::size_t kDisplayFlagCount = 16;
constexpr std::size_t kLevelFlags = 124; // 32 words
constexpr std::size_t kLevelFlagWords = 32;
constexpr std::size_t kReferenceOrigin = 188; // three 32-bit values
constexpr std::size_t kMatrix = 200;          // nine VAX doubles
constexpr std::size_t kConversion = 272;
constexpr std::size_t kMasterOrigin = 280; // three 32-bit values
constexpr std::size_t kLogicalNameLength = 292;
constexpr std::size_t kLogicalName = 294;
constexpr std::size_t kLogicalNameCapacity = 22;
constexpr std::size_t kDescriptionLength = 316;
constexpr std::size_t kDescription = 318;
constexpr std::size_t kDescriptionCapacity = 42;
constexpr std::size_t kLevelSymbologyMask = 360;
constexpr std::size_t kLevelSymbology = 362; // 63 words
constexpr std::size_t kLevelSymbologyWords = 63;
constexpr std::size_t kZDelta = 488;
constexpr std::size_t kClipPointCount = 492;
constexpr std::size_t kClipPoints = 494; // two 32-bit values each
constexpr std::size_t kClipPointSize = 8;
} // namespace ReferenceAttachment

// Type 5 level 1 colour table: 256 RGB triples, the first for index 255.
namespace ColorTable {
constexpr std::size_t kScreenFlag = 36;
constexpr std::size_t kTriples = 38;
constexpr std::size_t kTripleCount = 256;
constexpr std::size_t kTripleSize = 3;
} // namespace ColorTable

// Type 10 level symbology: a flag word (bit 15: an apply mask in bits 0-2),
// then one word per level.
namespace LevelSymbology {
constexpr std::size_t kFlagWord = 24;
constexpr std::size_t kWords = 28;
constexpr std::size_t kWordCount = 64;
constexpr std::size_t kSize = 156;
} // namespace LevelSymbology

// Type 9 design file header (the TCB).
namespace FileHeader {
constexpr std::size_t kViews = 46; // eight views
constexpr std::size_t kMasterUnitsPerDesign = 1108;
constexpr std::size_t kSubUnitsPerMaster = 1112;
constexpr std::size_t kUorPerSubUnit = 1116;
constexpr std::size_t kMasterUnitName = 1120; // two characters
constexpr std::size_t kSubUnitName = 1122;    // two characters
constexpr std::size_t kUnitNameSize = 2;
constexpr std::size_t kDimensionFlags = 1214; // bit 0x40: a 3D file
constexpr std::size_t kGlobalOrigin = 1240;   // three VAX doubles
} // namespace FileHeader

// Linkages after the element's data: a header word (bit 12 user data, bits
// 0-7 the words after the first), for user data the user id.
namespace Linkage {
constexpr std::size_t kHeaderWord = 0;
constexpr std::size_t kUserId = 2;
constexpr std::size_t kUserData = 4; // user data: the words after the id
// DMRS database linkages.
constexpr std::size_t kDmrsSize = 8;
constexpr std::size_t kDmrsEntity = 2;
constexpr std::size_t kDmrsMslink = 4; // three bytes, least significant first
// Database user-data linkages.
constexpr std::size_t kDatabaseEntity = 6;
constexpr std::size_t kDatabaseMslink = 8; // little-endian 32-bit
constexpr std::size_t kDatabaseSize = 12;
// Shape fill (user id 0x0041): the fill colour.
constexpr std::size_t kFillColor = 8;
// Association (user id 0x7D2F): the association id.
constexpr std::size_t kAssociationId = 4; // little-endian 32-bit
} // namespace Linkage

} // namespace Layout
} // namespace DgnV7
