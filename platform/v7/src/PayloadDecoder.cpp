/*
 * Turns the raw bytes of one element into the typed payload that matches its type and level.
 * DecodePayload wraps the bytes in a FieldReader, then either refills a point list in place or
 * assigns what DecodeByType returns; group data and application elements branch once more on the
 * level. The decoders take their offsets from the Layout namespaces and return no error of their
 * own: a misfit is remembered by the reader they share. DecodePayload asks reader.ok() once at the
 * end, so a decoder may return early with a half-filled payload, which is then replaced by
 * NoPayload.
 */
#include "PayloadDecoder.h"

#include <cstdio>

#include "DgnV7/Numbers.h"
#include "DgnV7/RecordLayout.h"

namespace DgnV7 {

namespace {

// Decodes a point list into `payload`, reusing the storage of a point list
// it holds already; without `withPoints` only checks that the points fit.
void DecodePointListInto(FieldReader& r, Payload& payload, bool withPoints) {
  namespace L = Layout::PointList;
  auto* list = std::get_if<PointListPayload>(&payload);
  // Only a payload of another kind is replaced here. Emplacing over an existing point list would
  // throw away the vector whose capacity is to be reused.
  if (list == nullptr)
    list = &payload.emplace<PointListPayload>();
  std::size_t count = r.U16(L::kCount);
  if (withPoints) {
    r.Points(L::kPoints, count, list->points);
  } else {
    // Clearing keeps the vector's capacity for a later element. The result of Require is not
    // needed here, since a misfit stays recorded in the reader and DecodePayload reports it.
    list->points.clear();
    r.Require(L::kPoints, count * r.PointSize());
  }
}

// The element stores all points first and all orientations after them, not in pairs. With 3
// points, the orientation of point 1 therefore starts at kPoints + 3 * PointSize() +
// kOrientationSize.
PointStringPayload DecodePointString(FieldReader& r) {
  namespace L = Layout::PointString;
  PointStringPayload p;
  std::size_t count = r.U16(L::kCount);
  std::size_t orientationsAt = L::kPoints + count * r.PointSize();
  // One check covers both arrays before anything is appended, so a count too large for the data
  // yields no points at all instead of a partial list.
  if (!r.Require(L::kPoints, count * (r.PointSize() + L::kOrientationSize)))
    return p;
  for (std::size_t i = 0; i < count; ++i) {
    p.points.push_back(r.Point(L::kPoints + i * r.PointSize()));
    std::array<double, 4> values{};
    for (std::size_t k = 0; k < 4; ++k) {
      values[k] = r.I32(orientationsAt + L::kOrientationSize * i +
                        L::kOrientationValueSize * k) /
                  kUnitFractionScale;
    }
    p.orientations.push_back(values);
  }
  return p;
}

// The end point's offset depends on the dimension, because the start point before it takes more
// bytes in 3D. The same holds for the other offsets taken from functions such as CentreAt and
// OriginAt.
LinePayload DecodeLine(FieldReader& r) {
  namespace L = Layout::Line;
  return LinePayload{r.Point(L::kStart), r.Point(L::EndAt(r.is3d()))};
}

EllipsePayload DecodeEllipse(FieldReader& r) {
  namespace L = Layout::Ellipse;
  EllipsePayload p;
  p.primaryAxis = r.Vax(L::kPrimaryAxis);
  p.secondaryAxis = r.Vax(L::kSecondaryAxis);
  p.orientation = r.Rotation(L::kOrientation);
  p.centre = r.VaxPoint(L::CentreAt(r.is3d()));
  return p;
}

// The stored sweep is sign and magnitude, not two's complement: the top bit gives the direction
// and the other 31 bits the size. A stored 90 * kAngleUnitsPerDegree gives 90, and the same value
// with the top bit set gives -90. A stored zero means a full turn, so it must be caught before the
// division.
double SweepDegrees(std::uint32_t stored) {
  if (stored == 0)
    return 360.0;
  double magnitude = (stored & 0x7FFFFFFFu) / kAngleUnitsPerDegree;
  return (stored & 0x80000000u) ? -magnitude : magnitude;
}

ArcPayload DecodeArc(FieldReader& r) {
  namespace L = Layout::Arc;
  ArcPayload p;
  p.startDegrees = r.I32(L::kStartAngle) / kAngleUnitsPerDegree;
  // The start angle above is an ordinary signed integer, but the sweep is not. The cast keeps its
  // bit pattern, so that SweepDegrees can test the top bit itself.
  p.sweepDegrees =
      SweepDegrees(static_cast<std::uint32_t>(r.I32(L::kSweepAngle)));
  p.primaryAxis = r.Vax(L::kPrimaryAxis);
  p.secondaryAxis = r.Vax(L::kSecondaryAxis);
  p.orientation = r.Rotation(L::kOrientation);
  p.centre = r.VaxPoint(L::CentreAt(r.is3d()));
  return p;
}

// Reads `count` bytes as 8-bit text, or as 16-bit characters when they begin with the marker FF
// FD. The count is in bytes and includes the marker: 6 bytes with a marker hold (6 - 2) / 2 = 2
// wide characters.
TextString DecodeTextString(FieldReader& r, std::size_t at, std::size_t count) {
  TextString text;
  if (!r.Require(at, count))
    return text;
  if (count >= 2 && r.U8(at) == 0xFF && r.U8(at + 1) == 0xFD) {
    text.isWide = true;
    text.wide.reserve((count - 2) / 2);
    // The condition asks for both bytes of a character to lie inside the text, so an odd byte at
    // the end is dropped. With a count of 7, characters are read at at + 2 and at + 4, and the
    // byte at at + 6 is left.
    for (std::size_t i = at + 2; i + 1 < at + count; i += 2) {
      text.wide += static_cast<char16_t>(r.U16(i));
    }
  } else {
    text.narrow = r.Bytes(at, count);
  }
  return text;
}

TextPayload DecodeText(FieldReader& r) {
  namespace L = Layout::Text;
  const bool is3d = r.is3d();
  TextPayload p;
  p.font = r.U8(L::kFont);
  p.justification = r.U8(L::kJustification);
  p.lengthMultiplier = r.I32(L::kLengthMultiplier);
  p.heightMultiplier = r.I32(L::kHeightMultiplier);
  p.orientation = r.Rotation(L::kOrientation);
  p.origin = r.Point(L::OriginAt(is3d));
  p.characterCount = r.U8(L::CharacterCountAt(is3d));
  std::size_t fieldCount = r.U8(L::FieldCountAt(is3d));
  std::size_t charsAt = L::CharactersAt(is3d);
  p.text =
      DecodeTextString(r, charsAt, static_cast<std::size_t>(p.characterCount));
  // The enter data fields follow the characters directly, so their place depends on the character
  // count. That count is in bytes for wide text too, which is why it is added without doubling.
  std::size_t fieldsAt = charsAt + static_cast<std::size_t>(p.characterCount);
  if (!r.Require(fieldsAt, L::kEnterDataFieldSize * fieldCount))
    return p;
  for (std::size_t i = 0; i < fieldCount; ++i) {
    std::size_t at = fieldsAt + L::kEnterDataFieldSize * i;
    p.enterDataFields.push_back(
        EnterDataField{r.U8(at), r.U8(at + 1), r.U8(at + 2)});
  }
  return p;
}

// Reads the node's own fields only. stringCount is passed on as stored and no strings are read by
// it here.
TextNodePayload DecodeTextNode(FieldReader& r) {
  namespace L = Layout::TextNode;
  TextNodePayload p;
  p.totalWords = r.U16(L::kTotalWords);
  p.stringCount = r.U16(L::kStringCount);
  p.nodeNumber = r.U16(L::kNodeNumber);
  p.maxLength = r.U8(L::kMaxLength);
  p.maxUsed = r.U8(L::kMaxUsed);
  p.font = r.U8(L::kFont);
  p.justification = r.U8(L::kJustification);
  p.lineSpacing = r.I32(L::kLineSpacing);
  p.lengthMultiplier = r.I32(L::kLengthMultiplier);
  p.heightMultiplier = r.I32(L::kHeightMultiplier);
  p.orientation = r.Rotation(L::kOrientation);
  p.origin = r.Point(L::OriginAt(r.is3d()));
  return p;
}

ComplexPayload DecodeComplex(FieldReader& r) {
  namespace L = Layout::Complex;
  return ComplexPayload{r.U16(L::kTotalWords), r.U16(L::kComponentCount)};
}

// The boundary byte is passed on as stored, without adding one, so users of the payload have to
// allow for the offset themselves.
SurfacePayload DecodeSurface(FieldReader& r) {
  namespace L = Layout::Surface;
  return SurfacePayload{r.U16(L::kTotalWords), r.U16(L::kComponentCount),
                        r.U8(L::kSurfaceType),
                        r.U8(L::kBoundaryElementsMinusOne)};
}

// A cone has one layout for 2D and 3D files, so is3d is not consulted. The rotation is a
// quaternion of four scaled integers and is read here instead of through r.Rotation, which is why
// isQuaternion has to be set by hand.
ConePayload DecodeCone(FieldReader& r) {
  namespace L = Layout::Cone;
  ConePayload p;
  p.coneType = r.U16(L::kConeType);
  p.orientation.isQuaternion = true;
  for (std::size_t i = 0; i < 4; ++i) {
    p.orientation.quaternion[i] =
        r.I32(L::kQuaternion + L::kQuaternionValueSize * i) / kQuaternionScale;
  }
  const std::size_t v = L::kVaxValueSize;
  // The centres are three VAX doubles in a row, kVaxValueSize apart, not the integer coordinates
  // that r.Point reads for lines and text.
  p.centre1 = Point3d{r.Vax(L::kCentre1), r.Vax(L::kCentre1 + v),
                      r.Vax(L::kCentre1 + 2 * v)};
  p.radius1 = r.Vax(L::kRadius1);
  p.centre2 = Point3d{r.Vax(L::kCentre2), r.Vax(L::kCentre2 + v),
                      r.Vax(L::kCentre2 + 2 * v)};
  p.radius2 = r.Vax(L::kRadius2);
  return p;
}

// Serves cell headers and, through DecodeSharedCell, shared cells that are long enough to hold the
// same layout.
CellPayload DecodeCell(FieldReader& r) {
  namespace L = Layout::Cell;
  const bool is3d = r.is3d();
  CellPayload p;
  p.totalWords = r.U16(L::kTotalWords);
  if (r.Require(L::kName, 2 * L::kNameWords)) {
    // The four bytes are two 16-bit words of RADIX-50 text at three characters a word, so a name
    // has at most six characters. The array size is tied to kNameWords being 2; change both
    // together.
    std::uint8_t name[4] = {r.U8(L::kName), r.U8(L::kName + 1),
                            r.U8(L::kName + 2), r.U8(L::kName + 3)};
    p.name = DecodeRad50Name(name, static_cast<int>(L::kNameWords));
  }
  p.classMap = r.U16(L::kClassMap);
  for (std::size_t i = 0; i < 4; ++i)
    p.levelsUsed[i] = r.U16(L::kLevelsUsed + 2 * i);
  p.rangeLow = r.Point(L::kRangeLow);
  p.rangeHigh = r.Point(L::RangeHighAt(is3d));
  // A 2D file stores the upper 2x2 part of the matrix only.
  static constexpr std::size_t k2dParts[] = {0, 1, 3, 4};
  // In 2D, k2dParts spreads the four stored values over the row-by-row 3x3 matrix: the third
  // stored value (i = 2) goes to matrix[3], the start of the second row. Entries 2, 5, 6, 7 and 8
  // are not written in that case and keep the payload's initial values.
  for (std::size_t i = 0; i < L::MatrixValues(is3d); ++i) {
    p.matrix[is3d ? i : k2dParts[i]] =
        r.I32(L::MatrixAt(is3d) + L::kMatrixValueSize * i) / kCellMatrixScale;
  }
  p.origin = r.Point(L::OriginAt(is3d));
  return p;
}

// Shared cells in the cell header's layout (Payloads.h), when the element
// is long enough to hold it; otherwise only what is public of them.
Payload DecodeSharedCell(FieldReader& r, int type) {
  if (r.size() >= CellHeaderSize(r.is3d()))
    return DecodeCell(r);
  if (type == ElementType::kSharedCellDefinition) {
    return SharedCellDefinitionPayload{
        r.U16(Layout::SharedCellDefinition::kTotalWords)};
  }
  // A short shared cell of the other type is not an error: the reader has not failed, so
  // DecodePayload still returns true.
  return NoPayload{};
}

// Takes the header's description and counts only. Poles, knots and weights are elements of their
// own types, which DecodePayload handles one by one.
BsplineCurvePayload DecodeBsplineCurve(FieldReader& r) {
  namespace L = Layout::BsplineCurve;
  BsplineCurvePayload p;
  p.descriptionWords = r.I32(L::kDescriptionWords);
  p.flags = r.U8(L::kFlags);
  p.curveType = r.U8(L::kCurveType);
  p.poleCount = r.U16(L::kPoleCount);
  p.knotCount = r.U16(L::kKnotCount);
  return p;
}

BsplineSurfacePayload DecodeBsplineSurface(FieldReader& r) {
  namespace L = Layout::BsplineSurface;
  BsplineSurfacePayload p;
  p.descriptionWords = r.I32(L::kDescriptionWords);
  p.uFlags = r.U8(L::kUFlags);
  p.surfaceType = r.U8(L::kSurfaceType);
  p.uPoles = r.U16(L::kUPoles);
  p.uKnots = r.U16(L::kUKnots);
  p.uRules = r.U16(L::kURules);
  p.vFlags = r.U8(L::kVFlags);
  p.vPoles = r.U16(L::kVPoles);
  p.vKnots = r.U16(L::kVKnots);
  p.vRules = r.U16(L::kVRules);
  p.boundaryCount = r.U16(L::kBoundaryCount);
  return p;
}

// Boundary points are pairs of scaled integers in both 2D and 3D files, so the step is the fixed
// kPointSize and not r.PointSize().
BsplineBoundaryPayload DecodeBsplineBoundary(FieldReader& r) {
  namespace L = Layout::BsplineBoundary;
  BsplineBoundaryPayload p;
  p.boundaryNumber = r.U16(L::kBoundaryNumber);
  std::size_t count = r.U16(L::kCount);
  if (!r.Require(L::kPoints, L::kPointSize * count))
    return p;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = L::kPoints + L::kPointSize * i;
    p.points.push_back(Point2d{r.I32(at) / kUnitFractionScale,
                               r.I32(at + L::kValueSize) / kUnitFractionScale});
  }
  return p;
}

// Knot and weight elements are read without a count field: the values run to the end of the data,
// and leftover bytes too few for a whole value are ignored.
BsplineValuesPayload DecodeBsplineValues(FieldReader& r) {
  namespace L = Layout::BsplineValues;
  BsplineValuesPayload p;
  // Asking for zero bytes makes an element that ends before kValues fail. Without it, the loop
  // would not run and the short element would pass as an empty list.
  r.Require(L::kValues, 0);
  for (std::size_t at = L::kValues; at + L::kValueSize <= r.size();
       at += L::kValueSize) {
    p.values.push_back(r.I32(at) / kUnitFractionScale);
  }
  return p;
}

// dataType selects which one of the value members is filled. An unlisted type leaves them all
// untouched and is not a failure, so users must look at dataType before reading a value.
TagValuePayload DecodeTagValue(FieldReader& r) {
  namespace L = Layout::TagValue;
  TagValuePayload p;
  p.version = r.U16(L::kVersion);
  p.flags = r.U16(L::kFlags);
  p.tagSetId = r.U32Le(L::kTagSetId);
  p.tagId = r.U16(L::kTagId);
  p.dataType = r.U16(L::kDataType);
  p.dataBytes = r.U16(L::kDataBytes);
  constexpr std::size_t kValueAt = L::kValue;
  // TerminatedText needs somewhere to put the offset after the string. The value comes last here,
  // so that offset is not used further.
  std::size_t next = 0;
  switch (p.dataType) {
  case 1:
    p.stringValue = r.TerminatedText(kValueAt, next);
    break;
  case 3:
    // The cast restores the sign after an unsigned read: 0xFFFFFFFF becomes -1.
    p.integerValue = static_cast<std::int32_t>(r.U32Le(kValueAt));
    break;
  case 4:
    p.doubleValue = r.Vax(kValueAt);
    break;
  case 5:
    if (r.Require(kValueAt, static_cast<std::size_t>(p.dataBytes))) {
      // dataBytes is a 16-bit field, never negative.
      const auto count = static_cast<std::size_t>(p.dataBytes);
      for (std::size_t i = 0; i < count; ++i)
        p.binaryValue.push_back(r.U8(kValueAt + i));
    }
    break;
  default:
    break;
  }
  return p;
}

// Tag definitions vary in length, so `at` moves through the element as a cursor. Each
// TerminatedText call starts at the cursor and sets it to the offset after the text, so the reads
// must stay in stored order: name, id, prompt, data type, reserved bytes, default value.
TagSetPayload DecodeTagSet(FieldReader& r) {
  namespace L = Layout::TagSet;
  TagSetPayload p;
  std::size_t count = r.U16(L::kTagCount);
  p.flags = r.U16(L::kFlags);
  std::size_t at = 0;
  p.name = r.TerminatedText(L::kName, at);
  at += L::kBytesAfterName;
  // Testing r.ok() ends the loop at the first misfit. The cursor means nothing after that, and the
  // count may be as high as 65535.
  for (std::size_t i = 0; i < count && r.ok(); ++i) {
    TagDefinition tag;
    tag.name = r.TerminatedText(at, at);
    tag.tagId = r.U16(at);
    tag.prompt = r.TerminatedText(at + 2, at);
    tag.dataType = r.U16(at);
    // Steps over the data type itself and the reserved bytes. With an integer tag whose data type
    // is at offset 40, the default is at 42 + kReservedAfterDataType and the next tag starts 4
    // bytes after that.
    at += 2 + L::kReservedAfterDataType;
    switch (tag.dataType) {
    case 1:
      tag.defaultString = r.TerminatedText(at, at);
      break;
    case 3:
      tag.defaultInteger = static_cast<std::int32_t>(r.U32Le(at));
      at += 4;
      break;
    case 4:
      tag.defaultDouble = r.Vax(at);
      at += 8;
      break;
    // Other data types advance the cursor no further, so the next tag is expected right after the
    // reserved bytes.
    default:
      break;
    }
    p.tags.push_back(std::move(tag));
  }
  return p;
}

NamedViewPayload DecodeNamedView(FieldReader& r) {
  namespace L = Layout::NamedView;
  constexpr std::size_t kViewSize = Layout::ViewInfo::kSize;
  NamedViewPayload p;
  // Only the low three bits count the views: a byte of 0x0A gives 2, and the result is never above
  // 7.
  std::size_t count = r.U8(L::kViewCount) & 0x7;
  p.description = r.FixedText(L::kDescription, L::kDescriptionSize);
  p.fullScreen1 = r.U8(L::kFullScreen1);
  p.fullScreen2 = r.U8(L::kFullScreen2);
  if (!r.Require(L::kViews, count * kViewSize))
    return p;
  for (std::size_t i = 0; i < count; ++i)
    p.views.push_back(DecodeViewInfo(r, L::kViews + i * kViewSize));
  return p;
}

// A counted string: a u16 length at `lengthAt`, at most `capacity` bytes at
// `textAt`. A length beyond the capacity does not fit the element.
std::string CountedText(FieldReader& r, std::size_t lengthAt,
                        std::size_t textAt, std::size_t capacity) {
  std::size_t length = r.U16(lengthAt);
  if (length > capacity) {
    // Fails at the length field, so the message from DecodePayload points at the wrong length and
    // not at the text.
    r.Fail(lengthAt);
    return {};
  }
  return r.FixedText(textAt, length);
}

// The integers are passed on without scaling; a 32-bit integer fits a double exactly.
Point3d ThreeInts(FieldReader& r, std::size_t at) {
  return Point3d{static_cast<double>(r.I32(at)),
                 static_cast<double>(r.I32(at + 4)),
                 static_cast<double>(r.I32(at + 8))};
}

// Serves both group data and application elements, which reach it by different level numbers. All
// fields have fixed offsets except the clip points, whose number varies and which are therefore
// checked against their count before they are read.
ReferenceAttachmentPayload DecodeReference(FieldReader& r) {
  namespace L = Layout::ReferenceAttachment;
  ReferenceAttachmentPayload p;
  p.fileSpec =
      CountedText(r, L::kFileSpecLength, L::kFileSpec, L::kFileSpecCapacity);
  p.fileNumber = r.U8(L::kFileNumber);
  p.builderOptions = r.U16(L::kBuilderOptions);
  p.displayerOptions = r.U16(L::kDisplayerOptions);
  for (std::size_t i = 0; i < L::kDisplayFlagCount; ++i)
    p.displayFlags[i] = r.U8(L::kDisplayFlags + i);
  for (std::size_t i = 0; i < L::kLevelFlagWords; ++i)
    p.levelFlags[i] = r.U16(L::kLevelFlags + 2 * i);
  p.referenceOrigin = ThreeInts(r, L::kReferenceOrigin);
  for (std::size_t i = 0; i < 9; ++i)
    p.matrix[i] = r.Vax(L::kMatrix + 8 * i);
  p.conversion = r.Vax(L::kConversion);
  p.masterOrigin = ThreeInts(r, L::kMasterOrigin);
  p.logicalName = CountedText(r, L::kLogicalNameLength, L::kLogicalName,
                              L::kLogicalNameCapacity);
  p.description = CountedText(r, L::kDescriptionLength, L::kDescription,
                              L::kDescriptionCapacity);
  p.levelSymbologyMask = r.U16(L::kLevelSymbologyMask);
  // The words are stored whatever levelSymbologyMask says, so users have to apply the mask
  // themselves.
  for (std::size_t i = 0; i < L::kLevelSymbologyWords; ++i) {
    p.levelSymbology.push_back(r.U16(L::kLevelSymbology + 2 * i));
  }
  p.zDelta = r.I32(L::kZDelta);
  std::size_t count = r.U16(L::kClipPointCount);
  if (!r.Require(L::kClipPoints, L::kClipPointSize * count))
    return p;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = L::kClipPoints + L::kClipPointSize * i;
    p.clipPoints.push_back(Point2d{static_cast<double>(r.I32(at)),
                                   static_cast<double>(r.I32(at + 4))});
  }
  return p;
}

ColorTablePayload DecodeColorTable(FieldReader& r) {
  namespace L = Layout::ColorTable;
  ColorTablePayload p;
  p.screenFlag = r.U16(L::kScreenFlag);
  if (!r.Require(L::kTriples, L::kTripleSize * L::kTripleCount))
    return p;
  p.byIndex.resize(L::kTripleCount);
  for (std::size_t triple = 0; triple < L::kTripleCount; ++triple) {
    std::size_t at = L::kTriples + L::kTripleSize * triple;
    // The first stored triple belongs to color 255 and the others follow from color 0: triple 1
    // fills index 0 and triple 255 fills index 254. Index 255 is written first, so kTripleCount
    // must not be below 256.
    std::size_t index = triple == 0 ? 255 : triple - 1;
    p.byIndex[index] = Rgb{r.U8(at), r.U8(at + 1), r.U8(at + 2)};
  }
  return p;
}

LevelSymbologyPayload DecodeLevelSymbology(FieldReader& r) {
  namespace L = Layout::LevelSymbology;
  LevelSymbologyPayload p;
  std::uint16_t flagWord = r.U16(L::kFlagWord);
  // The low three bits count as a mask only when the top bit is set: 0x8005 gives mask 5, while
  // 0x0005 gives hasApplyMask false and mask 0.
  p.hasApplyMask = (flagWord & 0x8000) != 0;
  p.applyMask = p.hasApplyMask ? (flagWord & 0x7) : 0;
  if (!r.Require(L::kWords, 2 * L::kWordCount))
    return p;
  for (std::size_t i = 0; i < L::kWordCount; ++i)
    p.words.push_back(r.U16(L::kWords + 2 * i));
  return p;
}

// The level number tells the kinds of group data apart. A level not listed gives NoPayload and
// still counts as decoded.
Payload DecodeGroupData(FieldReader& r, int level) {
  switch (level) {
  case GroupDataLevel::kColorTable:
    return DecodeColorTable(r);
  case GroupDataLevel::kNamedView:
    return DecodeNamedView(r);
  case GroupDataLevel::kReferenceAttachment:
    return DecodeReference(r);
  default:
    return NoPayload{};
  }
}

Payload DecodeApplication(FieldReader& r, int level) {
  switch (level) {
  case ApplicationLevel::kReferenceAttachment:
    return DecodeReference(r);
  case ApplicationLevel::kTagSetDefinition:
    return DecodeTagSet(r);
  default:
    return NoPayload{};
  }
}

// The payload of the other types, point lists aside.
Payload DecodeByType(FieldReader& r, int type, int level) {
  namespace T = ElementType;
  switch (type) {
  case T::kCellHeader:
    return DecodeCell(r);
  case T::kLine:
    return DecodeLine(r);
  case T::kGroupData:
    return DecodeGroupData(r, level);
  case T::kTextNode:
    return DecodeTextNode(r);
  case T::kLevelSymbology:
    return DecodeLevelSymbology(r);
  case T::kComplexChain:
  case T::kComplexShape:
    return DecodeComplex(r);
  case T::kEllipse:
    return DecodeEllipse(r);
  case T::kArc:
    return DecodeArc(r);
  case T::kText:
    return DecodeText(r);
  case T::kSurface:
  case T::kSolid:
    return DecodeSurface(r);
  case T::kPointString:
    return DecodePointString(r);
  case T::kCone:
    return DecodeCone(r);
  case T::kBsplineSurfaceHeader:
    return DecodeBsplineSurface(r);
  case T::kBsplineBoundary:
    return DecodeBsplineBoundary(r);
  case T::kBsplineKnot:
  case T::kBsplineWeight:
    return DecodeBsplineValues(r);
  case T::kBsplineCurveHeader:
    return DecodeBsplineCurve(r);
  case T::kSharedCellDefinition:
  case T::kSharedCellInstance:
    return DecodeSharedCell(r, type);
  case T::kTagValue:
    return DecodeTagValue(r);
  case T::kApplication:
    return DecodeApplication(r, level);
  default:
    return NoPayload{};
  }
}

// These types share one layout of a count and points. They are kept out of DecodeByType because
// assigning its result would replace the old vector; a type missing from both ends up as
// NoPayload.
bool IsPointList(int type) {
  namespace T = ElementType;
  return type == T::kLineString || type == T::kShape || type == T::kCurve ||
         type == T::kBsplinePole;
}

} // namespace

// Reads at offsets relative to `at`, so it works for a view anywhere in an element. It makes no
// size check for the whole view: DecodeNamedView does that before its loop, and other callers have
// to look at the reader's state.
ViewInfo DecodeViewInfo(FieldReader& r, std::size_t at) {
  namespace L = Layout::ViewInfo;
  ViewInfo view;
  view.flags = r.U16(at + L::kFlags);
  for (std::size_t i = 0; i < L::kLevelMaskSize; ++i)
    view.levelMask[i] = r.U8(at + L::kLevelMask + i);
  view.origin = ThreeInts(r, at + L::kOrigin);
  view.delta = ThreeInts(r, at + L::kDelta);
  for (std::size_t i = 0; i < 9; ++i)
    view.rotation[i] = r.Vax(at + L::kRotation + 8 * i);
  view.conversion = r.Vax(at + L::kConversion);
  view.activeZ = r.I32(at + L::kActiveZ);
  return view;
}

bool DecodePayload(Element& element, ByteView data, bool is3d,
                   std::string& problem, bool withPoints) {
  FieldReader reader(data, is3d);
  if (IsPointList(element.type))
    DecodePointListInto(reader, element.payload, withPoints);
  else
    element.payload = DecodeByType(reader, element.type, element.level);
  if (reader.ok())
    return true;
  char text[160];
  std::snprintf(text, sizeof text,
                "a field of the type %d element at byte %zu does not fit its "
                "%zu bytes of data",
                element.type, reader.failedAt(), data.size);
  problem = text;
  // Drops whatever was decoded before the misfit, so no caller sees a partial payload. The storage
  // of a reused point list goes with it.
  element.payload = NoPayload{};
  return false;
}

} // namespace DgnV7
