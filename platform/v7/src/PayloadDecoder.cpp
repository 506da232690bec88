#include "PayloadDecoder.h"

#include <cstdio>

#include "DgnV7/Numbers.h"

namespace DgnV7 {

namespace {

constexpr std::size_t kViewInfoSize = 118;

PointListPayload DecodePointList(FieldReader& r) {
  PointListPayload p;
  std::size_t count = r.U16(36);
  if (!r.Require(38, count * r.PointSize())) return p;
  p.points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) p.points.push_back(r.Point(38 + i * r.PointSize()));
  return p;
}

PointStringPayload DecodePointString(FieldReader& r) {
  PointStringPayload p;
  std::size_t count = r.U16(36);
  std::size_t orientationsAt = 38 + count * r.PointSize();
  if (!r.Require(38, count * (r.PointSize() + 16))) return p;
  for (std::size_t i = 0; i < count; ++i) {
    p.points.push_back(r.Point(38 + i * r.PointSize()));
    std::array<double, 4> values{};
    for (std::size_t k = 0; k < 4; ++k) {
      values[k] = r.I32(orientationsAt + 16 * i + 4 * k) / kUnitFractionScale;
    }
    p.orientations.push_back(values);
  }
  return p;
}

LinePayload DecodeLine(FieldReader& r) {
  return LinePayload{r.Point(36), r.Point(36 + r.PointSize())};
}

EllipsePayload DecodeEllipse(FieldReader& r) {
  EllipsePayload p;
  p.primaryAxis = r.Vax(36);
  p.secondaryAxis = r.Vax(44);
  p.orientation = r.Rotation(52);
  p.centre = r.VaxPoint(52 + r.RotationSize());
  return p;
}

double SweepDegrees(std::uint32_t stored) {
  if (stored == 0) return 360.0;
  double magnitude = (stored & 0x7FFFFFFFu) / kAngleUnitsPerDegree;
  return (stored & 0x80000000u) ? -magnitude : magnitude;
}

ArcPayload DecodeArc(FieldReader& r) {
  ArcPayload p;
  p.startDegrees = r.I32(36) / kAngleUnitsPerDegree;
  p.sweepDegrees = SweepDegrees(static_cast<std::uint32_t>(r.I32(40)));
  p.primaryAxis = r.Vax(44);
  p.secondaryAxis = r.Vax(52);
  p.orientation = r.Rotation(60);
  p.centre = r.VaxPoint(60 + r.RotationSize());
  return p;
}

TextString DecodeTextString(FieldReader& r, std::size_t at, std::size_t count) {
  TextString text;
  if (!r.Require(at, count)) return text;
  if (count >= 2 && r.U8(at) == 0xFF && r.U8(at + 1) == 0xFD) {
    text.isWide = true;
    for (std::size_t i = at + 2; i + 1 < at + count; i += 2) {
      text.wide += static_cast<char16_t>(r.U16(i));
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) text.narrow += static_cast<char>(r.U8(at + i));
  }
  return text;
}

TextPayload DecodeText(FieldReader& r) {
  TextPayload p;
  p.font = r.U8(36);
  p.justification = r.U8(37);
  p.lengthMultiplier = r.I32(38);
  p.heightMultiplier = r.I32(42);
  p.orientation = r.Rotation(46);
  std::size_t originAt = 46 + r.RotationSize();
  p.origin = r.Point(originAt);
  std::size_t countAt = originAt + r.PointSize();
  p.characterCount = r.U8(countAt);
  std::size_t fieldCount = r.U8(countAt + 1);
  std::size_t charsAt = countAt + 2;
  p.text = DecodeTextString(r, charsAt, static_cast<std::size_t>(p.characterCount));
  std::size_t fieldsAt = charsAt + static_cast<std::size_t>(p.characterCount);
  if (!r.Require(fieldsAt, 3 * fieldCount)) return p;
  for (std::size_t i = 0; i < fieldCount; ++i) {
    std::size_t at = fieldsAt + 3 * i;
    p.enterDataFields.push_back(EnterDataField{r.U8(at), r.U8(at + 1), r.U8(at + 2)});
  }
  return p;
}

TextNodePayload DecodeTextNode(FieldReader& r) {
  TextNodePayload p;
  p.totalWords = r.U16(36);
  p.stringCount = r.U16(38);
  p.nodeNumber = r.U16(40);
  p.maxLength = r.U8(42);
  p.maxUsed = r.U8(43);
  p.font = r.U8(44);
  p.justification = r.U8(45);
  p.lineSpacing = r.I32(46);
  p.lengthMultiplier = r.I32(50);
  p.heightMultiplier = r.I32(54);
  p.orientation = r.Rotation(58);
  p.origin = r.Point(58 + r.RotationSize());
  return p;
}

ComplexPayload DecodeComplex(FieldReader& r) { return ComplexPayload{r.U16(36), r.U16(38)}; }

SurfacePayload DecodeSurface(FieldReader& r) {
  return SurfacePayload{r.U16(36), r.U16(38), r.U8(40), r.U8(41)};
}

ConePayload DecodeCone(FieldReader& r) {
  ConePayload p;
  p.coneType = r.U16(36);
  p.orientation.isQuaternion = true;
  for (std::size_t i = 0; i < 4; ++i) p.orientation.quaternion[i] = r.I32(38 + 4 * i) / kQuaternionScale;
  p.centre1 = Point3d{r.Vax(54), r.Vax(62), r.Vax(70)};
  p.radius1 = r.Vax(78);
  p.centre2 = Point3d{r.Vax(86), r.Vax(94), r.Vax(102)};
  p.radius2 = r.Vax(110);
  return p;
}

CellPayload DecodeCell(FieldReader& r) {
  CellPayload p;
  p.totalWords = r.U16(36);
  if (r.Require(38, 4)) {
    std::uint8_t name[4] = {r.U8(38), r.U8(39), r.U8(40), r.U8(41)};
    p.name = DecodeRad50Name(name, 2);
  }
  p.classMap = r.U16(42);
  for (std::size_t i = 0; i < 4; ++i) p.levelsUsed[i] = r.U16(44 + 2 * i);
  std::size_t ps = r.PointSize();
  p.rangeLow = r.Point(52);
  p.rangeHigh = r.Point(52 + ps);
  std::size_t matrixAt = 52 + 2 * ps;
  if (r.is3d()) {
    for (std::size_t i = 0; i < 9; ++i) p.matrix[i] = r.I32(matrixAt + 4 * i) / kCellMatrixScale;
    p.origin = r.Point(matrixAt + 36);
  } else {
    p.matrix[0] = r.I32(matrixAt) / kCellMatrixScale;
    p.matrix[1] = r.I32(matrixAt + 4) / kCellMatrixScale;
    p.matrix[3] = r.I32(matrixAt + 8) / kCellMatrixScale;
    p.matrix[4] = r.I32(matrixAt + 12) / kCellMatrixScale;
    p.origin = r.Point(matrixAt + 16);
  }
  return p;
}

// Shared cells in the cell header's layout (Payloads.h), when the element
// is long enough to hold it; otherwise only what is public of them.
Payload DecodeSharedCell(FieldReader& r, int type) {
  if (r.size() >= CellHeaderSize(r.is3d())) return DecodeCell(r);
  if (type == ElementType::kSharedCellDefinition) return SharedCellDefinitionPayload{r.U16(36)};
  return NoPayload{};
}

BsplineCurvePayload DecodeBsplineCurve(FieldReader& r) {
  BsplineCurvePayload p;
  p.descriptionWords = r.I32(36);
  p.flags = r.U8(40);
  p.curveType = r.U8(41);
  p.poleCount = r.U16(42);
  p.knotCount = r.U16(44);
  return p;
}

BsplineSurfacePayload DecodeBsplineSurface(FieldReader& r) {
  BsplineSurfacePayload p;
  p.descriptionWords = r.I32(36);
  p.uFlags = r.U8(40);
  p.surfaceType = r.U8(41);
  p.uPoles = r.U16(42);
  p.uKnots = r.U16(44);
  p.uRules = r.U16(46);
  p.vFlags = r.U8(48);
  p.vPoles = r.U16(50);
  p.vKnots = r.U16(52);
  p.vRules = r.U16(54);
  p.boundaryCount = r.U16(56);
  return p;
}

BsplineBoundaryPayload DecodeBsplineBoundary(FieldReader& r) {
  BsplineBoundaryPayload p;
  p.boundaryNumber = r.U16(36);
  std::size_t count = r.U16(38);
  if (!r.Require(40, 8 * count)) return p;
  for (std::size_t i = 0; i < count; ++i) {
    p.points.push_back(Point2d{r.I32(40 + 8 * i) / kUnitFractionScale,
                               r.I32(44 + 8 * i) / kUnitFractionScale});
  }
  return p;
}

BsplineValuesPayload DecodeBsplineValues(FieldReader& r) {
  BsplineValuesPayload p;
  r.Require(36, 0);
  for (std::size_t at = 36; at + 4 <= r.size(); at += 4) {
    p.values.push_back(r.I32(at) / kUnitFractionScale);
  }
  return p;
}

TagValuePayload DecodeTagValue(FieldReader& r) {
  TagValuePayload p;
  p.version = r.U16(40);
  p.flags = r.U16(42);
  p.tagSetId = r.U32Le(68);
  p.tagId = r.U16(72);
  p.dataType = r.U16(74);
  p.dataBytes = r.U16(150);
  constexpr std::size_t kValueAt = 154;
  std::size_t next = 0;
  switch (p.dataType) {
    case 1: p.stringValue = r.TerminatedText(kValueAt, next); break;
    case 3: p.integerValue = static_cast<std::int32_t>(r.U32Le(kValueAt)); break;
    case 4: p.doubleValue = r.Vax(kValueAt); break;
    case 5:
      if (r.Require(kValueAt, static_cast<std::size_t>(p.dataBytes))) {
        // dataBytes is a 16-bit field, never negative.
        const auto count = static_cast<std::size_t>(p.dataBytes);
        for (std::size_t i = 0; i < count; ++i) p.binaryValue.push_back(r.U8(kValueAt + i));
      }
      break;
    default: break;
  }
  return p;
}

TagSetPayload DecodeTagSet(FieldReader& r) {
  TagSetPayload p;
  std::size_t count = r.U16(44);
  p.flags = r.U16(46);
  std::size_t at = 0;
  p.name = r.TerminatedText(48, at);
  at += 1;  // one zero byte after the set name
  for (std::size_t i = 0; i < count && r.ok(); ++i) {
    TagDefinition tag;
    tag.name = r.TerminatedText(at, at);
    tag.tagId = r.U16(at);
    tag.prompt = r.TerminatedText(at + 2, at);
    tag.dataType = r.U16(at);
    at += 2 + 5;
    switch (tag.dataType) {
      case 1: tag.defaultString = r.TerminatedText(at, at); break;
      case 3: tag.defaultInteger = static_cast<std::int32_t>(r.U32Le(at)); at += 4; break;
      case 4: tag.defaultDouble = r.Vax(at); at += 8; break;
      default: break;
    }
    p.tags.push_back(std::move(tag));
  }
  return p;
}

NamedViewPayload DecodeNamedView(FieldReader& r) {
  NamedViewPayload p;
  std::size_t count = r.U8(34) & 0x7;
  p.description = r.FixedText(36, 18);
  p.fullScreen1 = r.U8(54);
  p.fullScreen2 = r.U8(55);
  if (!r.Require(56, count * kViewInfoSize)) return p;
  for (std::size_t i = 0; i < count; ++i) p.views.push_back(DecodeViewInfo(r, 56 + i * kViewInfoSize));
  return p;
}

// A counted string: a u16 length at `lengthAt`, at most `capacity` bytes at
// `textAt`. A length beyond the capacity does not fit the element.
std::string CountedText(FieldReader& r, std::size_t lengthAt, std::size_t textAt,
                        std::size_t capacity) {
  std::size_t length = r.U16(lengthAt);
  if (length > capacity) {
    r.Fail(lengthAt);
    return {};
  }
  return r.FixedText(textAt, length);
}

Point3d ThreeInts(FieldReader& r, std::size_t at) {
  return Point3d{static_cast<double>(r.I32(at)), static_cast<double>(r.I32(at + 4)),
                 static_cast<double>(r.I32(at + 8))};
}

ReferenceAttachmentPayload DecodeReference(FieldReader& r) {
  ReferenceAttachmentPayload p;
  p.fileSpec = CountedText(r, 36, 38, 65);
  p.fileNumber = r.U8(103);
  p.builderOptions = r.U16(104);
  p.displayerOptions = r.U16(106);
  for (std::size_t i = 0; i < 16; ++i) p.displayFlags[i] = r.U8(108 + i);
  for (std::size_t i = 0; i < 32; ++i) p.levelFlags[i] = r.U16(124 + 2 * i);
  p.referenceOrigin = ThreeInts(r, 188);
  for (std::size_t i = 0; i < 9; ++i) p.matrix[i] = r.Vax(200 + 8 * i);
  p.conversion = r.Vax(272);
  p.masterOrigin = ThreeInts(r, 280);
  p.logicalName = CountedText(r, 292, 294, 22);
  p.description = CountedText(r, 316, 318, 42);
  p.levelSymbologyMask = r.U16(360);
  for (std::size_t i = 0; i < 63; ++i) p.levelSymbology.push_back(r.U16(362 + 2 * i));
  p.zDelta = r.I32(488);
  std::size_t count = r.U16(492);
  if (!r.Require(494, 8 * count)) return p;
  for (std::size_t i = 0; i < count; ++i) {
    p.clipPoints.push_back(Point2d{static_cast<double>(r.I32(494 + 8 * i)),
                                   static_cast<double>(r.I32(498 + 8 * i))});
  }
  return p;
}

ColorTablePayload DecodeColorTable(FieldReader& r) {
  ColorTablePayload p;
  p.screenFlag = r.U16(36);
  if (!r.Require(38, 3 * 256)) return p;
  p.byIndex.resize(256);
  for (std::size_t triple = 0; triple < 256; ++triple) {
    std::size_t at = 38 + 3 * triple;
    std::size_t index = triple == 0 ? 255 : triple - 1;
    p.byIndex[index] = Rgb{r.U8(at), r.U8(at + 1), r.U8(at + 2)};
  }
  return p;
}

LevelSymbologyPayload DecodeLevelSymbology(FieldReader& r) {
  LevelSymbologyPayload p;
  std::uint16_t flagWord = r.U16(24);
  p.hasApplyMask = (flagWord & 0x8000) != 0;
  p.applyMask = p.hasApplyMask ? (flagWord & 0x7) : 0;
  if (!r.Require(28, 2 * 64)) return p;
  for (std::size_t i = 0; i < 64; ++i) p.words.push_back(r.U16(28 + 2 * i));
  return p;
}

Payload DecodeGroupData(FieldReader& r, int level) {
  switch (level) {
    case GroupDataLevel::kColorTable: return DecodeColorTable(r);
    case GroupDataLevel::kNamedView: return DecodeNamedView(r);
    case GroupDataLevel::kReferenceAttachment: return DecodeReference(r);
    default: return NoPayload{};
  }
}

Payload DecodeApplication(FieldReader& r, int level) {
  switch (level) {
    case ApplicationLevel::kReferenceAttachment: return DecodeReference(r);
    case ApplicationLevel::kTagSetDefinition: return DecodeTagSet(r);
    default: return NoPayload{};
  }
}

Payload DecodeByType(FieldReader& r, int type, int level) {
  namespace T = ElementType;
  switch (type) {
    case T::kCellHeader: return DecodeCell(r);
    case T::kLine: return DecodeLine(r);
    case T::kLineString:
    case T::kShape:
    case T::kCurve:
    case T::kBsplinePole: return DecodePointList(r);
    case T::kGroupData: return DecodeGroupData(r, level);
    case T::kTextNode: return DecodeTextNode(r);
    case T::kLevelSymbology: return DecodeLevelSymbology(r);
    case T::kComplexChain:
    case T::kComplexShape: return DecodeComplex(r);
    case T::kEllipse: return DecodeEllipse(r);
    case T::kArc: return DecodeArc(r);
    case T::kText: return DecodeText(r);
    case T::kSurface:
    case T::kSolid: return DecodeSurface(r);
    case T::kPointString: return DecodePointString(r);
    case T::kCone: return DecodeCone(r);
    case T::kBsplineSurfaceHeader: return DecodeBsplineSurface(r);
    case T::kBsplineBoundary: return DecodeBsplineBoundary(r);
    case T::kBsplineKnot:
    case T::kBsplineWeight: return DecodeBsplineValues(r);
    case T::kBsplineCurveHeader: return DecodeBsplineCurve(r);
    case T::kSharedCellDefinition:
    case T::kSharedCellInstance: return DecodeSharedCell(r, type);
    case T::kTagValue: return DecodeTagValue(r);
    case T::kApplication: return DecodeApplication(r, level);
    default: return NoPayload{};
  }
}

}  // namespace

ViewInfo DecodeViewInfo(FieldReader& r, std::size_t at) {
  ViewInfo view;
  view.flags = r.U16(at);
  for (std::size_t i = 0; i < 8; ++i) view.levelMask[i] = r.U8(at + 2 + i);
  view.origin = ThreeInts(r, at + 10);
  view.delta = ThreeInts(r, at + 22);
  for (std::size_t i = 0; i < 9; ++i) view.rotation[i] = r.Vax(at + 34 + 8 * i);
  view.conversion = r.Vax(at + 106);
  view.activeZ = r.I32(at + 114);
  return view;
}

bool DecodePayload(Element& element, ByteView data, bool is3d, std::string& problem) {
  FieldReader reader(data, is3d);
  element.payload = DecodeByType(reader, element.type, element.level);
  if (reader.ok()) return true;
  char text[160];
  std::snprintf(text, sizeof text,
                "a field of the type %d element at byte %zu does not fit its %zu bytes of data",
                element.type, reader.failedAt(), data.size);
  problem = text;
  element.payload = NoPayload{};
  return false;
}

}  // namespace DgnV7
