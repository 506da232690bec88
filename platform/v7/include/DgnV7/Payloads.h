// Typed payloads: the fields of each element kind after its headers.
//
// Byte offsets in the comments count from the start of the element; the
// reader and the writer take them from one table, DgnV7/RecordLayout.h. Points
// are in storage units (UOR); "2D / 3D" gives the offset in each kind of file.
// Fields are kept as stored where the file leaves their meaning to the reader
// (raw flag words, multipliers), with helpers for the documented meanings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "DgnV7/Geometry.h"
#include "DgnV7/RecordLayout.h"

namespace DgnV7 {

// Type 3: start @36, end @44 / @48.
struct LinePayload {
  Point3d start, end;
};

// Types 4 line string, 6 shape, 11 curve, 21 B-spline poles: vertex count u16
// @36, vertices @38. A curve's first two and last two points are end-tangent
// controls, not drawn; they are kept here.
struct PointListPayload {
  std::vector<Point3d> points;
};

// Type 22 point string: count u16 @36 (the count's place is inferred from the
// line string layout), all points, then one orientation per point (2D: a 2x2
// matrix, 3D: a quaternion; four 32-bit values divided by 2^31 - 1). The H bit
// of the properties means disjoint.
struct PointStringPayload {
  std::vector<Point3d> points;
  std::vector<std::array<double, 4>> orientations;
};

// Type 15: primary axis @36, secondary @44 (VAX); 2D: rotation @52, centre
// @56/@64 (VAX); 3D: quaternion @52, centre @68/@76/@84.
struct EllipsePayload {
  double primaryAxis = 0, secondaryAxis = 0;
  Orientation orientation;
  Point3d centre;
};

// Type 16: start angle @36, sweep @40 (sign-magnitude, top bit = clockwise,
// stored 0 = 360 degrees), axes @44/@52; 2D: rotation @60, centre @64/@72;
// 3D: quaternion @60, centre @76/@84/@92. Angles in degrees.
struct ArcPayload {
  double startDegrees = 0, sweepDegrees = 0;
  double primaryAxis = 0, secondaryAxis = 0;
  Orientation orientation;
  Point3d centre;
};

// An enter-data field of a text: three bytes after the characters.
struct EnterDataField {
  std::uint8_t start = 0, length = 0, justification = 0;
};

// Characters of a text. A string whose first two bytes are FF FD holds 16-bit
// little-endian characters after them (kept in `wide`); otherwise the bytes
// are one character each, in the file's code page (kept in `narrow`).
struct TextString {
  bool isWide = false;
  std::string narrow;
  std::u16string wide;
};

// Type 17: font @36, justification @37, length multiplier @38, height @42;
// 2D: rotation @46, origin @50/@54, character count @58, enter-data field
// count @59, characters @60; 3D: quaternion @46, origin @62/@66/@70, count
// @74, fields @75, characters @76. The origin is the lower-left corner for
// every justification. Sizes in UOR are multiplier * 6 / 1000; a negative
// length multiplier means mirrored text.
struct TextPayload {
  int font = 0, justification = 0;
  std::int32_t lengthMultiplier = 0, heightMultiplier = 0;
  Orientation orientation;
  Point3d origin;
  int characterCount = 0; // stored byte count of the characters
  TextString text;
  std::vector<EnterDataField> enterDataFields;

  double Width() const { return lengthMultiplier * 6.0 / 1000.0; }
  double Height() const { return heightMultiplier * 6.0 / 1000.0; }
};

// Type 7 text node header (complex: its components are texts): total words
// @36, string count @38, node number @40, max length @42, max used @43, font
// @44, justification @45, line spacing @46, multipliers @50/@54; 2D: rotation
// @58, origin @62/@66; 3D: quaternion @58, origin @74/@78/@82.
struct TextNodePayload {
  int totalWords = 0, stringCount = 0, nodeNumber = 0;
  int maxLength = 0, maxUsed = 0, font = 0, justification = 0;
  std::int32_t lineSpacing = 0, lengthMultiplier = 0, heightMultiplier = 0;
  Orientation orientation;
  Point3d origin;
};

// Types 12 complex chain and 14 complex shape: total words @36, component
// count @38, four attribute words @40.
struct ComplexPayload {
  int totalWords = 0, componentCount = 0;
};

// Types 18 surface and 19 solid: total words @36, component count @38,
// surface/solid type byte @40, boundary elements - 1 @41.
struct SurfacePayload {
  int totalWords = 0, componentCount = 0;
  int surfaceType = 0, boundaryElementsMinusOne = 0;
};

// Type 23 cone (3D files only; a cone in a 2D file is decoded with the same
// layout): type word @36 (bits 0-2 the kind, bit 15 surface), quaternion @38,
// centre 1 @54/@62/@70, radius 1 @78, centre 2 @86/@94/@102, radius 2 @110
// (VAX).
struct ConePayload {
  std::uint16_t coneType = 0;
  Orientation orientation;
  Point3d centre1, centre2;
  double radius1 = 0, radius2 = 0;

  bool IsSurface() const { return (coneType & 0x8000) != 0; }
  int Kind() const { return coneType & 0x7; }
};

// Type 2 cell header: total words @36, RAD-50 name @38/@40, class bitmap @42,
// levels used 4 x u16 @44. 2D: range low @52/@56, high @60/@64, 2x2 matrix
// @68, origin @84/@88; 3D: range low @52, high @64, 3x3 matrix @76, origin
// @112. Matrix entries are divided by 2^31 / 10000 (214748 is 1.0); they stay
// row-major in stored order, a 2D matrix widened to 3x3 with a 1 on z. The
// cell range is in the cell's own plain signed integers (not offset binary).
//
// Types 34 and 35 (shared cells): the layout of neither is published. This
// reader and the project's writer give them the cell header's layout above
// (a definition's total words covering its components, an instance's only
// itself), and the name is what links an instance to its definition. A
// shared cell too short for that layout is read as below (definition) or
// without a payload (instance).
struct CellPayload {
  int totalWords = 0;
  std::string name;
  std::uint16_t classMap = 0;
  std::array<std::uint16_t, 4> levelsUsed{};
  Point3d rangeLow, rangeHigh;
  Matrix3 matrix = IdentityMatrix();
  Point3d origin;
};

// The bytes of the cell header's layout up to the end of the origin.
constexpr std::size_t CellHeaderSize(bool is3d) {
  return Layout::Cell::Size(is3d);
}

// Type 34 shared cell definition too short for the cell header's layout:
// complex, total words @36.
struct SharedCellDefinitionPayload {
  int totalWords = 0;
};

// Type 27 B-spline curve header: description words (32-bit) @36, flags @40
// (bits 0-3 order - 2, 4 curve display, 5 polygon display, 6 rational,
// 7 closed), curve type @41, pole count @42, knot count @44 (0 = uniform).
// Its components (knots 26, poles 21, weights 28) follow it.
struct BsplineCurvePayload {
  std::int32_t descriptionWords = 0;
  std::uint8_t flags = 0;
  int curveType = 0, poleCount = 0, knotCount = 0;

  int Order() const { return (flags & 0x0F) + 2; }
  bool CurveDisplay() const { return (flags & 0x10) != 0; }
  bool PolygonDisplay() const { return (flags & 0x20) != 0; }
  bool IsRational() const { return (flags & 0x40) != 0; }
  bool IsClosed() const { return (flags & 0x80) != 0; }
};

// Type 24 B-spline surface header: description words @36, U flags @40, type
// @41, U poles @42, U knots @44, U rules @46, V flags @48 (order - 2, bit 6
// arc spacing, bit 7 closed), V poles @50, V knots @52, V rules @54, boundary
// count @56.
struct BsplineSurfacePayload {
  std::int32_t descriptionWords = 0;
  std::uint8_t uFlags = 0, vFlags = 0;
  int surfaceType = 0;
  int uPoles = 0, uKnots = 0, uRules = 0;
  int vPoles = 0, vKnots = 0, vRules = 0;
  int boundaryCount = 0;

  int UOrder() const { return (uFlags & 0x0F) + 2; }
  int VOrder() const { return (vFlags & 0x0F) + 2; }
};

// Type 25 B-spline boundary: number @36, vertex count @38, (u, v) pairs of
// 32-bit values divided by 2^31 - 1 from @40.
struct BsplineBoundaryPayload {
  int boundaryNumber = 0;
  std::vector<Point2d> points;
};

// Types 26 knots and 28 weights: 32-bit values divided by 2^31 - 1, from @36
// to the end of the element's data.
struct BsplineValuesPayload {
  std::vector<double> values;
};

// Type 37 tag value: version @40, flags @42, tag-set id (little-endian) @68,
// tag id @72, data type @74 (1 string, 3 integer, 4 VAX double, 5 binary),
// data byte count @150, value @154. Integers are little-endian.
struct TagValuePayload {
  int version = 0, flags = 0;
  std::uint32_t tagSetId = 0;
  int tagId = 0, dataType = 0, dataBytes = 0;
  std::string stringValue;
  std::int32_t integerValue = 0;
  double doubleValue = 0;
  std::vector<std::uint8_t> binaryValue;
};

// One tag of a tag set definition.
struct TagDefinition {
  std::string name, prompt;
  int tagId = 0, dataType = 0;
  std::string defaultString;
  std::int32_t defaultInteger = 0;
  double defaultDouble = 0;
};

// Type 66 level 24 tag set definition: tag count @44, flags @46, set name
// (NUL-terminated) @48, one zero byte, then per tag: name, u16 id, prompt,
// u16 type, five unknown bytes, default value (string, little-endian 32-bit
// integer or VAX double). The set number is in its 0x7D2F linkage.
struct TagSetPayload {
  int flags = 0;
  std::string name;
  std::vector<TagDefinition> tags;
};

// A view as stored in the file header and in named views (118 bytes): flags
// u16 +0, level mask 8 bytes +2, origin +10 and delta +22 (3 x 32-bit each),
// rotation 9 VAX +34 (row-major), conversion VAX +106, active z +114.
struct ViewInfo {
  std::uint16_t flags = 0;
  std::array<std::uint8_t, 8> levelMask{};
  Point3d origin, delta;
  Matrix3 rotation = IdentityMatrix();
  double conversion = 0;
  std::int32_t activeZ = 0;

  // The on/off flag is bit 7 of the flag word.
  bool IsOn() const { return (flags & 0x0080) != 0; }
  // Bit (level - 1) of the 64-bit little-endian mask, for levels 1 to 64.
  bool IsLevelShown(int level) const;
};

// Type 5 level 3 named view: view count (3 bits) @34, description char[18]
// @36, two full-screen bytes @54/@55, views from @56.
struct NamedViewPayload {
  std::string description;
  int fullScreen1 = 0, fullScreen2 = 0;
  std::vector<ViewInfo> views;
};

// Type 5 level 9 and type 66 level 5 reference attachment. Offsets follow the
// published field order: file name length @36 and char[65] @38, file number
// @103, builder options @104 (bit 15: 2D reference in a 3D master), displayer
// options @106, display flags[16] @108, level on/off [8 views][4 words] @124,
// reference origin @188, matrix 9 VAX @200, conversion @272, master origin
// @280, logical name length @292 and char[22] @294, description length @316
// and char[42] @318, level symbology mask @360 and [63] words @362, z delta
// @488, clip vertex count @492, clip points (2 x 32-bit) @494. Clip points of a
// type 66 attachment may contain disconnects (both values 0x80000000).
constexpr std::int32_t kClipPointDisconnect =
    -2147483647 - 1; // both values of a disconnect

struct ReferenceAttachmentPayload {
  std::string fileSpec;
  int fileNumber = 0;
  std::uint16_t builderOptions = 0, displayerOptions = 0;
  std::array<std::uint8_t, 16> displayFlags{};
  std::array<std::uint16_t, 32> levelFlags{};
  Point3d referenceOrigin;
  Matrix3 matrix = IdentityMatrix();
  double conversion = 0;
  Point3d masterOrigin;
  std::string logicalName, description;
  std::uint16_t levelSymbologyMask = 0;
  std::vector<std::uint16_t> levelSymbology; // 63 words
  std::int32_t zDelta = 0;
  std::vector<Point2d> clipPoints;

  bool Is2dInto3d() const { return (builderOptions & 0x8000) != 0; }
};

// Type 5 level 1 colour table: screen flag @36 and 256 RGB triples @38. The
// first triple is colour 255 (the background); triples 1 to 255 are colours 0
// to 254. `byIndex` is in colour-index order.
struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
};
inline bool operator==(const Rgb& a, const Rgb& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
struct ColorTablePayload {
  int screenFlag = 0;
  std::vector<Rgb> byIndex; // 256 entries
};

// Type 10 level symbology: 64 symbology words from @28 (same layout as an
// element's symbology word). Word i belongs to level i + 1, the order of the
// 64-bit level masks. When the high bit of range word 12 (bytes 24-25) is set,
// its low three bits choose which parts of the level symbology apply.
struct LevelSymbologyPayload {
  std::vector<std::uint16_t> words; // 64 entries
  bool hasApplyMask = false;
  int applyMask = 0;

  // The symbology word of levels 1 to 64; 0 for other levels.
  std::uint16_t WordOfLevel(int level) const;
};

// Elements whose layout is not decoded (file header, digitizer setup, type 66
// application elements other than references and tag sets, shared cell
// instances too short for the cell header's layout, dimensions, multi-lines
// and the like) carry no payload; their raw bytes are on the element. The file
// header's content is in DesignFile::header.
using NoPayload = std::monostate;

using Payload = std::variant<
    NoPayload, LinePayload, PointListPayload, PointStringPayload,
    EllipsePayload, ArcPayload, TextPayload, TextNodePayload, ComplexPayload,
    SurfacePayload, ConePayload, CellPayload, SharedCellDefinitionPayload,
    BsplineCurvePayload, BsplineSurfacePayload, BsplineBoundaryPayload,
    BsplineValuesPayload, TagValuePayload, TagSetPayload, NamedViewPayload,
    ReferenceAttachmentPayload, ColorTablePayload, LevelSymbologyPayload>;

} // namespace DgnV7
