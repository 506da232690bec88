#include "ElementEncoder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DgnV7/Numbers.h"
#include "FieldFit.h"

namespace DgnV7 {

void Bounds::Add(const Point3d& p) {
  if (empty) {
    low = high = p;
    empty = false;
    return;
  }
  low = Point3d{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  high = Point3d{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

void Bounds::AddBox(const Point3d& centre, double radius, bool is3d) {
  double rz = is3d ? radius : 0;
  Add(Point3d{centre.x - radius, centre.y - radius, centre.z - rz});
  Add(Point3d{centre.x + radius, centre.y + radius, centre.z + rz});
}

void Bounds::Add(const Bounds& other) {
  if (other.empty) return;
  Add(other.low);
  Add(other.high);
}

namespace {

std::int32_t ToInt32(double value) {
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (!(value > kMin)) return std::numeric_limits<std::int32_t>::min();
  if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::llround(value));
}

// The bytes of one element, written at absolute offsets; writing past the
// end grows the buffer.
class Builder {
 public:
  Builder(std::size_t size, bool is3d) : bytes_(size), is3d_(is3d) {}

  std::vector<std::uint8_t>& bytes() { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t PointSize() const { return is3d_ ? 12 : 8; }
  std::size_t VaxPointSize() const { return is3d_ ? 24 : 16; }
  std::size_t RotationSize() const { return is3d_ ? 16 : 4; }

  void U8(std::size_t at, int value) { At(at, 1)[0] = static_cast<std::uint8_t>(value); }
  void U16(std::size_t at, int value) { WriteUInt16(At(at, 2), static_cast<std::uint16_t>(value)); }
  // A count into an 8-bit or a 16-bit field; throws std::length_error when
  // it does not fit.
  void Count8(std::size_t at, std::size_t count, const char* what) { U8(at, FitField<std::uint8_t>(count, what)); }
  void Count16(std::size_t at, std::size_t count, const char* what) { U16(at, FitField<std::uint16_t>(count, what)); }
  void I32(std::size_t at, double value) { WriteInt32Middle(At(at, 4), ToInt32(value)); }
  void U32Le(std::size_t at, std::uint32_t value) { WriteUInt32LittleEndian(At(at, 4), value); }
  void Vax(std::size_t at, double value) { WriteVaxDouble(At(at, 8), value); }
  void Bytes(std::size_t at, const std::string& text, std::size_t count) {
    std::uint8_t* p = At(at, count);
    for (std::size_t i = 0; i < count && i < text.size(); ++i) p[i] = static_cast<std::uint8_t>(text[i]);
  }
  // A NUL-terminated string; returns the offset past the NUL.
  std::size_t Terminated(std::size_t at, const std::string& text) {
    Bytes(at, text, text.size());
    U8(at + text.size(), 0);
    return at + text.size() + 1;
  }

  void Point(std::size_t at, const Point3d& p) {
    I32(at, p.x);
    I32(at + 4, p.y);
    if (is3d_) I32(at + 8, p.z);
  }
  void VaxPoint(std::size_t at, const Point3d& p) {
    Vax(at, p.x);
    Vax(at + 8, p.y);
    if (is3d_) Vax(at + 16, p.z);
  }
  void Quaternion(std::size_t at, const Orientation& o) {
    for (std::size_t i = 0; i < 4; ++i) I32(at + 4 * i, o.quaternion[i] * kQuaternionScale);
  }
  void Rotation(std::size_t at, const Orientation& o) {
    if (is3d_) {
      Quaternion(at, o);
    } else {
      I32(at, o.angleDegrees * kAngleUnitsPerDegree);
    }
  }
  void ThreeInts(std::size_t at, const Point3d& p) {
    I32(at, p.x);
    I32(at + 4, p.y);
    I32(at + 8, p.z);
  }
  // The bytes [at, at + count), grown into the buffer when needed.
  std::uint8_t* Span(std::size_t at, std::size_t count) { return At(at, count); }

 private:
  std::uint8_t* At(std::size_t at, std::size_t count) {
    if (bytes_.size() < at + count) bytes_.resize(at + count);
    return bytes_.data() + at;
  }

  std::vector<std::uint8_t> bytes_;
  bool is3d_;
};

void EncodeViewInfo(Builder& b, std::size_t at, const ViewInfo& view) {
  b.U16(at, view.flags);
  for (std::size_t i = 0; i < 8; ++i) b.U8(at + 2 + i, view.levelMask[i]);
  b.ThreeInts(at + 10, view.origin);
  b.ThreeInts(at + 22, view.delta);
  for (std::size_t i = 0; i < 9; ++i) b.Vax(at + 34 + 8 * i, view.rotation[i]);
  b.Vax(at + 106, view.conversion);
  b.I32(at + 114, view.activeZ);
}

std::uint32_t SweepStored(double degrees) {
  if (degrees == 360.0) return 0;
  auto magnitude = static_cast<std::uint32_t>(std::llround(std::fabs(degrees) * kAngleUnitsPerDegree));
  magnitude &= 0x7FFFFFFFu;
  return degrees < 0 ? (magnitude | 0x80000000u) : magnitude;
}

// Encodes the payload of one element kind; the layouts mirror the reader's.
class PayloadEncoder {
 public:
  PayloadEncoder(Builder& b, const ElementDescription& d, Bounds& bounds, bool is3d)
      : b_(b), d_(d), bounds_(bounds), is3d_(is3d) {}

  void operator()(const NoPayload&) {
    std::size_t start = TypeHasDisplayHeader(d_.type) ? 36 : 28;
    for (std::size_t i = 0; i < d_.body.size(); ++i) b_.U8(start + i, d_.body[i]);
  }
  void operator()(const LinePayload& p) {
    b_.Point(36, p.start);
    b_.Point(36 + b_.PointSize(), p.end);
    bounds_.Add(p.start);
    bounds_.Add(p.end);
  }
  void operator()(const PointListPayload& p) {
    b_.Count16(36, p.points.size(), "vertex count");
    for (std::size_t i = 0; i < p.points.size(); ++i) {
      b_.Point(38 + i * b_.PointSize(), p.points[i]);
      bounds_.Add(p.points[i]);
    }
  }
  void operator()(const PointStringPayload& p) {
    b_.Count16(36, p.points.size(), "vertex count");
    std::size_t orientationsAt = 38 + p.points.size() * b_.PointSize();
    for (std::size_t i = 0; i < p.points.size(); ++i) {
      b_.Point(38 + i * b_.PointSize(), p.points[i]);
      bounds_.Add(p.points[i]);
      std::array<double, 4> values = i < p.orientations.size() ? p.orientations[i] : std::array<double, 4>{};
      for (std::size_t k = 0; k < 4; ++k) b_.I32(orientationsAt + 16 * i + 4 * k, values[k] * kUnitFractionScale);
    }
  }
  void operator()(const EllipsePayload& p) {
    b_.Vax(36, p.primaryAxis);
    b_.Vax(44, p.secondaryAxis);
    b_.Rotation(52, p.orientation);
    b_.VaxPoint(52 + b_.RotationSize(), p.centre);
    bounds_.AddBox(p.centre, std::max(p.primaryAxis, p.secondaryAxis), is3d_);
  }
  void operator()(const ArcPayload& p) {
    b_.I32(36, p.startDegrees * kAngleUnitsPerDegree);
    WriteUInt32Middle(b_.Span(40, 4), SweepStored(p.sweepDegrees));
    b_.Vax(44, p.primaryAxis);
    b_.Vax(52, p.secondaryAxis);
    b_.Rotation(60, p.orientation);
    b_.VaxPoint(60 + b_.RotationSize(), p.centre);
    bounds_.AddBox(p.centre, std::max(p.primaryAxis, p.secondaryAxis), is3d_);
  }
  void operator()(const TextPayload& p) {
    b_.U8(36, p.font);
    b_.U8(37, p.justification);
    b_.I32(38, p.lengthMultiplier);
    b_.I32(42, p.heightMultiplier);
    b_.Rotation(46, p.orientation);
    std::size_t originAt = 46 + b_.RotationSize();
    b_.Point(originAt, p.origin);
    std::size_t countAt = originAt + b_.PointSize();
    std::string chars = TextBytes(p.text);
    b_.Count8(countAt, chars.size(), "text length");
    b_.Count8(countAt + 1, p.enterDataFields.size(), "enter-data field count");
    b_.Bytes(countAt + 2, chars, chars.size());
    std::size_t fieldsAt = countAt + 2 + chars.size();
    for (std::size_t i = 0; i < p.enterDataFields.size(); ++i) {
      const EnterDataField& f = p.enterDataFields[i];
      b_.U8(fieldsAt + 3 * i, f.start);
      b_.U8(fieldsAt + 3 * i + 1, f.length);
      b_.U8(fieldsAt + 3 * i + 2, f.justification);
    }
    bounds_.Add(p.origin);
    bounds_.Add(Point3d{p.origin.x + std::fabs(p.Width()) * static_cast<double>(std::max<std::size_t>(chars.size(), 1)),
                        p.origin.y + p.Height(), p.origin.z});
  }
  void operator()(const TextNodePayload& p) {
    b_.U16(40, p.nodeNumber);
    b_.U8(42, p.maxLength);
    b_.U8(43, p.maxUsed);
    b_.U8(44, p.font);
    b_.U8(45, p.justification);
    b_.I32(46, p.lineSpacing);
    b_.I32(50, p.lengthMultiplier);
    b_.I32(54, p.heightMultiplier);
    b_.Rotation(58, p.orientation);
    b_.Point(58 + b_.RotationSize(), p.origin);
    bounds_.Add(p.origin);
  }
  void operator()(const ComplexPayload&) { b_.U16(46, 0); }  // four attribute words @40
  void operator()(const SurfacePayload& p) {
    b_.U8(40, p.surfaceType);
    b_.U8(41, p.boundaryElementsMinusOne);
  }
  void operator()(const ConePayload& p) {
    b_.U16(36, p.coneType);
    b_.Quaternion(38, p.orientation);
    b_.Vax(54, p.centre1.x);
    b_.Vax(62, p.centre1.y);
    b_.Vax(70, p.centre1.z);
    b_.Vax(78, p.radius1);
    b_.Vax(86, p.centre2.x);
    b_.Vax(94, p.centre2.y);
    b_.Vax(102, p.centre2.z);
    b_.Vax(110, p.radius2);
    bounds_.AddBox(p.centre1, p.radius1, true);
    bounds_.AddBox(p.centre2, p.radius2, true);
  }
  void operator()(const CellPayload& p) {
    EncodeRad50Name(b_.Span(38, 4), 2, p.name);
    b_.U16(42, p.classMap);
    for (std::size_t i = 0; i < 4; ++i) b_.U16(44 + 2 * i, p.levelsUsed[i]);
    std::size_t ps = b_.PointSize();
    b_.Point(52, p.rangeLow);
    b_.Point(52 + ps, p.rangeHigh);
    std::size_t matrixAt = 52 + 2 * ps;
    if (is3d_) {
      for (std::size_t i = 0; i < 9; ++i) b_.I32(matrixAt + 4 * i, p.matrix[i] * kCellMatrixScale);
      b_.Point(matrixAt + 36, p.origin);
    } else {
      const std::size_t kept[4] = {0, 1, 3, 4};
      for (std::size_t i = 0; i < 4; ++i) b_.I32(matrixAt + 4 * i, p.matrix[kept[i]] * kCellMatrixScale);
      b_.Point(matrixAt + 16, p.origin);
    }
    bounds_.Add(p.origin);
  }
  void operator()(const SharedCellDefinitionPayload&) { b_.U16(36, 0); }
  void operator()(const BsplineCurvePayload& p) {
    b_.U8(40, p.flags);
    b_.U8(41, p.curveType);
    b_.U16(42, p.poleCount);
    b_.U16(44, p.knotCount);
  }
  void operator()(const BsplineSurfacePayload& p) {
    b_.U8(40, p.uFlags);
    b_.U8(41, p.surfaceType);
    b_.U16(42, p.uPoles);
    b_.U16(44, p.uKnots);
    b_.U16(46, p.uRules);
    b_.U8(48, p.vFlags);
    b_.U16(50, p.vPoles);
    b_.U16(52, p.vKnots);
    b_.U16(54, p.vRules);
    b_.U16(56, p.boundaryCount);
  }
  void operator()(const BsplineBoundaryPayload& p) {
    b_.U16(36, p.boundaryNumber);
    b_.Count16(38, p.points.size(), "boundary vertex count");
    for (std::size_t i = 0; i < p.points.size(); ++i) {
      b_.I32(40 + 8 * i, p.points[i].x * kUnitFractionScale);
      b_.I32(44 + 8 * i, p.points[i].y * kUnitFractionScale);
    }
  }
  void operator()(const BsplineValuesPayload& p) {
    b_.U16(36, 0);
    b_.bytes().resize(36);
    for (std::size_t i = 0; i < p.values.size(); ++i) b_.I32(36 + 4 * i, p.values[i] * kUnitFractionScale);
  }
  void operator()(const TagValuePayload& p) {
    b_.U16(40, p.version);
    b_.U16(42, p.flags);
    b_.U32Le(68, p.tagSetId);
    b_.U16(72, p.tagId);
    b_.U16(74, p.dataType);
    b_.U16(150, p.dataBytes);
    b_.U16(152, p.dataBytes);
    switch (p.dataType) {
      case 1: b_.Terminated(154, p.stringValue); break;
      case 3: b_.U32Le(154, static_cast<std::uint32_t>(p.integerValue)); break;
      case 4: b_.Vax(154, p.doubleValue); break;
      case 5:
        for (std::size_t i = 0; i < p.binaryValue.size(); ++i) b_.U8(154 + i, p.binaryValue[i]);
        break;
      default: b_.U8(154, 0); break;
    }
  }
  void operator()(const TagSetPayload& p) {
    b_.Count16(44, p.tags.size(), "tag count");
    b_.U16(46, p.flags);
    std::size_t at = b_.Terminated(48, p.name);
    b_.U8(at++, 0);
    for (const TagDefinition& tag : p.tags) {
      at = b_.Terminated(at, tag.name);
      b_.U16(at, tag.tagId);
      at = b_.Terminated(at + 2, tag.prompt);
      b_.U16(at, tag.dataType);
      at += 2;
      for (int i = 0; i < 5; ++i) b_.U8(at++, 0);
      switch (tag.dataType) {
        case 1: at = b_.Terminated(at, tag.defaultString); break;
        case 3: b_.U32Le(at, static_cast<std::uint32_t>(tag.defaultInteger)); at += 4; break;
        case 4: b_.Vax(at, tag.defaultDouble); at += 8; break;
        default: break;
      }
    }
  }
  void operator()(const NamedViewPayload& p) {
    b_.U8(34, static_cast<int>(p.views.size()) & 0x7);
    b_.Bytes(36, p.description, 18);
    b_.U8(54, p.fullScreen1);
    b_.U8(55, p.fullScreen2);
    for (std::size_t i = 0; i < p.views.size(); ++i) EncodeViewInfo(b_, 56 + 118 * i, p.views[i]);
  }
  void operator()(const ReferenceAttachmentPayload& p) {
    CountedText(36, 38, p.fileSpec, 65);
    b_.U8(103, p.fileNumber);
    b_.U16(104, p.builderOptions);
    b_.U16(106, p.displayerOptions);
    for (std::size_t i = 0; i < 16; ++i) b_.U8(108 + i, p.displayFlags[i]);
    for (std::size_t i = 0; i < 32; ++i) b_.U16(124 + 2 * i, p.levelFlags[i]);
    b_.ThreeInts(188, p.referenceOrigin);
    for (std::size_t i = 0; i < 9; ++i) b_.Vax(200 + 8 * i, p.matrix[i]);
    b_.Vax(272, p.conversion);
    b_.ThreeInts(280, p.masterOrigin);
    CountedText(292, 294, p.logicalName, 22);
    CountedText(316, 318, p.description, 42);
    b_.U16(360, p.levelSymbologyMask);
    for (std::size_t i = 0; i < 63; ++i) {
      b_.U16(362 + 2 * i, i < p.levelSymbology.size() ? p.levelSymbology[i] : 0);
    }
    b_.I32(488, p.zDelta);
    b_.Count16(492, p.clipPoints.size(), "clip point count");
    for (std::size_t i = 0; i < p.clipPoints.size(); ++i) {
      b_.I32(494 + 8 * i, p.clipPoints[i].x);
      b_.I32(498 + 8 * i, p.clipPoints[i].y);
    }
  }
  void operator()(const ColorTablePayload& p) {
    b_.U16(36, p.screenFlag);
    for (std::size_t triple = 0; triple < 256; ++triple) {
      std::size_t index = triple == 0 ? 255 : triple - 1;
      Rgb rgb = index < p.byIndex.size() ? p.byIndex[index] : Rgb{};
      b_.U8(38 + 3 * triple, rgb.red);
      b_.U8(39 + 3 * triple, rgb.green);
      b_.U8(40 + 3 * triple, rgb.blue);
    }
  }
  void operator()(const LevelSymbologyPayload& p) {
    if (p.hasApplyMask) b_.U16(24, 0x8000 | (p.applyMask & 0x7));
    for (std::size_t i = 0; i < 64; ++i) b_.U16(28 + 2 * i, i < p.words.size() ? p.words[i] : 0);
  }

 private:
  void CountedText(std::size_t lengthAt, std::size_t textAt, const std::string& text,
                   std::size_t capacity) {
    std::size_t length = std::min(text.size(), capacity);
    b_.U16(lengthAt, static_cast<int>(length));
    b_.Bytes(textAt, text, capacity);
  }
  static std::string TextBytes(const TextString& text) {
    if (!text.isWide) return text.narrow;
    std::string bytes = "\xFF\xFD";
    for (char16_t unit : text.wide) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
  }

  Builder& b_;
  const ElementDescription& d_;
  Bounds& bounds_;
  bool is3d_;
};

std::size_t FixedPartSize(const ElementDescription& d) {
  if (!TypeHasDisplayHeader(d.type)) return 28;
  return 36;
}

}  // namespace

void WriteRange(std::uint8_t* element, const Range& range) {
  const double values[6] = {range.low.x,  range.low.y,  range.low.z,
                            range.high.x, range.high.y, range.high.z};
  for (int i = 0; i < 6; ++i) WriteUInt32Middle(element + 4 + 4 * i, ToOffsetBinary(ToInt32(values[i])));
}

std::vector<std::uint8_t> EncodeElementBytes(const ElementDescription& d, bool is3d,
                                             bool isComponent, Bounds& bounds) {
  Builder b(FixedPartSize(d), is3d);
  std::visit(PayloadEncoder(b, d, bounds, is3d), d.payload);
  std::vector<std::uint8_t>& bytes = b.bytes();
  if (bytes.size() % 2) bytes.push_back(0);
  bool hasDisplayHeader = TypeHasDisplayHeader(d.type);
  bool isNamedView = d.type == ElementType::kGroupData && d.level == GroupDataLevel::kNamedView;
  std::uint16_t properties = static_cast<std::uint16_t>((d.propertyBits & ~(Property::kClassMask | Property::kAttributes)) |
                                                        (d.elementClass & Property::kClassMask));
  // The attribute index marks the end of the element's own data whether or
  // not linkages follow, as files written by other tools have it.
  if (hasDisplayHeader) WriteUInt16(bytes.data() + 30, FitField<std::uint16_t>((bytes.size() - 32) / 2, "attribute index"));
  if (hasDisplayHeader && !d.linkages.empty()) {
    properties |= Property::kAttributes;
    for (const std::vector<std::uint8_t>& linkage : d.linkages) {
      bytes.insert(bytes.end(), linkage.begin(), linkage.end());
    }
    if (bytes.size() % 2) bytes.push_back(0);
  }
  bytes[0] = static_cast<std::uint8_t>((d.level & 0x3F) | (isComponent ? 0x80 : 0));
  bytes[1] = static_cast<std::uint8_t>((d.type & 0x7F) | (d.deleted ? 0x80 : 0));
  WriteUInt16(bytes.data() + 2, FitField<std::uint16_t>((bytes.size() - 4) / 2, "element length in words"));
  if (hasDisplayHeader) {
    WriteUInt16(bytes.data() + 28, d.graphicGroup);
    WriteUInt16(bytes.data() + 32, properties);
    if (!isNamedView) {
      bytes[34] = static_cast<std::uint8_t>((d.style & 0x7) | ((d.weight & 0x1F) << 3));
      bytes[35] = static_cast<std::uint8_t>(d.color & 0xFF);
    }
  }
  return bytes;
}

}  // namespace DgnV7
