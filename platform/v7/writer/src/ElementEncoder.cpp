/*
 * Encodes one described element into its bytes. EncodeElementBytes starts a buffer of header size,
 * lets PayloadEncoder write the typed payload at absolute offsets, then pads to a whole word,
 * appends linkages and fills in the header fields that depend on the final length. While writing
 * geometry the payload encoder also widens the caller's Bounds. The range is not written along the
 * way: WriteRange puts it into finished element bytes as a separate step. Total lengths of complex
 * headers are left at zero too, since components are not encoded here.
 */
#include "ElementEncoder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DgnV7/Numbers.h"
#include "DgnV7/RecordLayout.h"
#include "FieldFit.h"

namespace DgnV7 {

// The first point sets both corners; growing from the default corners instead would pull the
// origin into the range. The corners mean nothing while empty is true.
void Bounds::Add(const Point3d& p) {
  if (empty) {
    low = high = p;
    empty = false;
    return;
  }
  low =
      Point3d{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  high = Point3d{std::max(high.x, p.x), std::max(high.y, p.y),
                 std::max(high.z, p.z)};
}

// Adds two opposite corners, which is enough for the whole box: centre (10, 20) with radius 5
// covers (5, 15) to (15, 25). In 2D z gets no extent. A negative radius gives the same box, as the
// corners are compared per axis.
void Bounds::AddBox(const Point3d& centre, double radius, bool is3d) {
  double rz = is3d ? radius : 0;
  Add(Point3d{centre.x - radius, centre.y - radius, centre.z - rz});
  Add(Point3d{centre.x + radius, centre.y + radius, centre.z + rz});
}

// An empty box is skipped because its unset corners would count as real points.
void Bounds::Add(const Bounds& other) {
  if (other.empty)
    return;
  Add(other.low);
  Add(other.high);
}

namespace {

// Rounds to the nearest integer, halves away from zero (2.5 becomes 3, -2.5 becomes -3), and
// clamps values outside the 32-bit range so that they do not wrap.
std::int32_t ToInt32(double value) {
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // Written as a negated comparison so that NaN, which compares false with everything, also ends
  // up at the minimum instead of reaching the cast.
  if (!(value > kMin))
    return std::numeric_limits<std::int32_t>::min();
  if (value >= kMax)
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::llround(value));
}

// The bytes of one element, written at absolute offsets; writing past the
// end grows the buffer.
class Builder {
public:
  // The buffer starts as zeros and grows with zeros, so gaps and fields that are not written read
  // as zero.
  Builder(std::size_t size, bool is3d) : bytes_(size), is3d_(is3d) {}

  std::vector<std::uint8_t>& bytes() { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t PointSize() const { return Layout::PointSize(is3d_); }
  std::size_t VaxPointSize() const { return Layout::VaxPointSize(is3d_); }
  std::size_t RotationSize() const { return Layout::RotationSize(is3d_); }

  // Keeps the low 8 bits without a check, just as U16 keeps the low 16. Counts that size the data
  // after them go through Count8 and Count16 instead.
  void U8(std::size_t at, int value) {
    At(at, 1)[0] = static_cast<std::uint8_t>(value);
  }
  void U16(std::size_t at, int value) {
    WriteUInt16(At(at, 2), static_cast<std::uint16_t>(value));
  }
  // A count into an 8-bit or a 16-bit field; throws std::length_error when
  // it does not fit.
  void Count8(std::size_t at, std::size_t count, const char* what) {
    U8(at, FitField<std::uint8_t>(count, what));
  }
  void Count16(std::size_t at, std::size_t count, const char* what) {
    U16(at, FitField<std::uint16_t>(count, what));
  }
  // Rounding and clamping happen here, so callers only multiply by the stored unit.
  void I32(std::size_t at, double value) {
    WriteInt32Middle(At(at, 4), ToInt32(value));
  }
  void U32Le(std::size_t at, std::uint32_t value) {
    WriteUInt32LittleEndian(At(at, 4), value);
  }
  void Vax(std::size_t at, double value) { WriteVaxDouble(At(at, 8), value); }
  // Takes up the full count even for shorter text, leaving the remaining bytes untouched; longer
  // text is cut at count without a NUL.
  void Bytes(std::size_t at, const std::string& text, std::size_t count) {
    std::uint8_t* p = At(at, count);
    for (std::size_t i = 0; i < count && i < text.size(); ++i)
      p[i] = static_cast<std::uint8_t>(text[i]);
  }
  // A NUL-terminated string; returns the offset past the NUL.
  std::size_t Terminated(std::size_t at, const std::string& text) {
    Bytes(at, text, text.size());
    U8(at + text.size(), 0);
    return at + text.size() + 1;
  }

  // Writes 8 bytes in 2D and 12 in 3D, where z is dropped in 2D. Callers must step by PointSize()
  // to match.
  void Point(std::size_t at, const Point3d& p) {
    I32(at, p.x);
    I32(at + 4, p.y);
    if (is3d_)
      I32(at + 8, p.z);
  }
  void VaxPoint(std::size_t at, const Point3d& p) {
    Vax(at, p.x);
    Vax(at + 8, p.y);
    if (is3d_)
      Vax(at + 16, p.z);
  }
  void Quaternion(std::size_t at, const Orientation& o) {
    for (std::size_t i = 0; i < 4; ++i)
      I32(at + 4 * i, o.quaternion[i] * kQuaternionScale);
  }
  // The stored form differs in size, four integers in 3D and one angle in 2D, so fields after it
  // have offsets that depend on the dimension.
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
  std::uint8_t* Span(std::size_t at, std::size_t count) {
    return At(at, count);
  }

private:
  // The pointer is good only until the next write, because growing the vector may move its
  // storage.
  std::uint8_t* At(std::size_t at, std::size_t count) {
    if (bytes_.size() < at + count)
      bytes_.resize(at + count);
    return bytes_.data() + at;
  }

  std::vector<std::uint8_t> bytes_;
  bool is3d_;
};

void EncodeViewInfo(Builder& b, std::size_t at, const ViewInfo& view) {
  namespace L = Layout::ViewInfo;
  b.U16(at + L::kFlags, view.flags);
  for (std::size_t i = 0; i < L::kLevelMaskSize; ++i)
    b.U8(at + L::kLevelMask + i, view.levelMask[i]);
  // Views hold three coordinates even in a 2D file, so Point, which drops z there, cannot be used.
  b.ThreeInts(at + L::kOrigin, view.origin);
  b.ThreeInts(at + L::kDelta, view.delta);
  for (std::size_t i = 0; i < 9; ++i)
    b.Vax(at + L::kRotation + 8 * i, view.rotation[i]);
  b.Vax(at + L::kConversion, view.conversion);
  b.I32(at + L::kActiveZ, view.activeZ);
}

// The sweep is stored as sign and magnitude, not two's complement: -90 degrees is the magnitude of
// 90 with the top bit set. A full turn of exactly 360 is stored as 0.
std::uint32_t SweepStored(double degrees) {
  if (degrees == 360.0)
    return 0;
  auto magnitude = static_cast<std::uint32_t>(
      std::llround(std::fabs(degrees) * kAngleUnitsPerDegree));
  // Leaves the top bit free for the sign.
  magnitude &= 0x7FFFFFFFu;
  return degrees < 0 ? (magnitude | 0x80000000u) : magnitude;
}

// Encodes the payload of one element kind; the layouts mirror the reader's.
class PayloadEncoder {
public:
  PayloadEncoder(Builder& b, const ElementDescription& d, Bounds& bounds,
                 bool is3d)
      : b_(b), d_(d), bounds_(bounds), is3d_(is3d) {}

  void operator()(const NoPayload&) {
    // The body starts right behind the headers, at byte 36 with a display header and 28 without.
    // An empty body leaves the element at its header size.
    std::size_t start = TypeHasDisplayHeader(d_.type) ? 36 : 28;
    for (std::size_t i = 0; i < d_.body.size(); ++i)
      b_.U8(start + i, d_.body[i]);
  }
  void operator()(const LinePayload& p) {
    b_.Point(Layout::Line::kStart, p.start);
    b_.Point(Layout::Line::EndAt(is3d_), p.end);
    bounds_.Add(p.start);
    bounds_.Add(p.end);
  }
  void operator()(const PointListPayload& p) {
    namespace L = Layout::PointList;
    // Throws on more than 65535 points, before any of them is written.
    b_.Count16(L::kCount, p.points.size(), "vertex count");
    for (std::size_t i = 0; i < p.points.size(); ++i) {
      b_.Point(L::kPoints + i * b_.PointSize(), p.points[i]);
      bounds_.Add(p.points[i]);
    }
  }
  void operator()(const PointStringPayload& p) {
    namespace L = Layout::PointString;
    b_.Count16(L::kCount, p.points.size(), "vertex count");
    // The orientations follow the last point, so their place depends on the point count: 3 points
    // in 3D put them 36 bytes after kPoints.
    std::size_t orientationsAt = L::kPoints + p.points.size() * b_.PointSize();
    for (std::size_t i = 0; i < p.points.size(); ++i) {
      b_.Point(L::kPoints + i * b_.PointSize(), p.points[i]);
      bounds_.Add(p.points[i]);
      // A point without an orientation gets four zeros, which keeps one entry per point; surplus
      // orientations are ignored.
      std::array<double, 4> values = i < p.orientations.size()
                                         ? p.orientations[i]
                                         : std::array<double, 4>{};
      for (std::size_t k = 0; k < 4; ++k) {
        b_.I32(orientationsAt + L::kOrientationSize * i +
                   L::kOrientationValueSize * k,
               values[k] * kUnitFractionScale);
      }
    }
  }
  void operator()(const EllipsePayload& p) {
    namespace L = Layout::Ellipse;
    b_.Vax(L::kPrimaryAxis, p.primaryAxis);
    b_.Vax(L::kSecondaryAxis, p.secondaryAxis);
    b_.Rotation(L::kOrientation, p.orientation);
    b_.VaxPoint(L::CentreAt(is3d_), p.centre);
    // The larger axis serves as the radius in every direction, so the box holds the ellipse
    // however it is rotated.
    bounds_.AddBox(p.centre, std::max(p.primaryAxis, p.secondaryAxis), is3d_);
  }
  void operator()(const ArcPayload& p) {
    namespace L = Layout::Arc;
    b_.I32(L::kStartAngle, p.startDegrees * kAngleUnitsPerDegree);
    // Goes around I32 because the sign-and-magnitude word can exceed the signed range, where
    // ToInt32 would clamp it.
    WriteUInt32Middle(b_.Span(L::kSweepAngle, 4), SweepStored(p.sweepDegrees));
    b_.Vax(L::kPrimaryAxis, p.primaryAxis);
    b_.Vax(L::kSecondaryAxis, p.secondaryAxis);
    b_.Rotation(L::kOrientation, p.orientation);
    b_.VaxPoint(L::CentreAt(is3d_), p.centre);
    // The box is that of the whole ellipse, not just of the swept part.
    bounds_.AddBox(p.centre, std::max(p.primaryAxis, p.secondaryAxis), is3d_);
  }
  void operator()(const TextPayload& p) {
    namespace L = Layout::Text;
    b_.U8(L::kFont, p.font);
    b_.U8(L::kJustification, p.justification);
    b_.I32(L::kLengthMultiplier, p.lengthMultiplier);
    b_.I32(L::kHeightMultiplier, p.heightMultiplier);
    b_.Rotation(L::kOrientation, p.orientation);
    b_.Point(L::OriginAt(is3d_), p.origin);
    // The stored length counts bytes, not characters. Wide text of 3 units takes 2 + 6 = 8 bytes,
    // and with a limit of 255 bytes at most 126 units fit.
    std::string chars = TextBytes(p.text);
    b_.Count8(L::CharacterCountAt(is3d_), chars.size(), "text length");
    b_.Count8(L::FieldCountAt(is3d_), p.enterDataFields.size(),
              "enter-data field count");
    b_.Bytes(L::CharactersAt(is3d_), chars, chars.size());
    // The enter-data fields follow the characters directly, with no padding after an odd length.
    std::size_t fieldsAt = L::CharactersAt(is3d_) + chars.size();
    for (std::size_t i = 0; i < p.enterDataFields.size(); ++i) {
      const EnterDataField& f = p.enterDataFields[i];
      const std::size_t at = fieldsAt + L::kEnterDataFieldSize * i;
      b_.U8(at, f.start);
      b_.U8(at + 1, f.length);
      b_.U8(at + 2, f.justification);
    }
    bounds_.Add(p.origin);
    // An estimate from the character size and the stored byte count, with rotation left out: width
    // 10 and 5 narrow characters reach 50 to the right of the origin. Empty text counts as one
    // character.
    bounds_.Add(Point3d{
        p.origin.x +
            std::fabs(p.Width()) *
                static_cast<double>(std::max<std::size_t>(chars.size(), 1)),
        p.origin.y + p.Height(), p.origin.z});
  }
  void operator()(const TextNodePayload& p) {
    namespace L = Layout::TextNode;
    b_.U16(L::kNodeNumber, p.nodeNumber);
    b_.U8(L::kMaxLength, p.maxLength);
    b_.U8(L::kMaxUsed, p.maxUsed);
    b_.U8(L::kFont, p.font);
    b_.U8(L::kJustification, p.justification);
    b_.I32(L::kLineSpacing, p.lineSpacing);
    b_.I32(L::kLengthMultiplier, p.lengthMultiplier);
    b_.I32(L::kHeightMultiplier, p.heightMultiplier);
    b_.Rotation(L::kOrientation, p.orientation);
    b_.Point(L::OriginAt(is3d_), p.origin);
    bounds_.Add(p.origin);
  }
  // The four attribute words, zero.
  void operator()(const ComplexPayload&) {
    // Nothing is stored through the pointer; asking for the span grows the buffer with zeros over
    // the attribute words.
    b_.Span(Layout::Complex::kAttributeWords,
            Layout::Complex::kAttributeWordsSize);
  }
  void operator()(const SurfacePayload& p) {
    b_.U8(Layout::Surface::kSurfaceType, p.surfaceType);
    b_.U8(Layout::Surface::kBoundaryElementsMinusOne,
          p.boundaryElementsMinusOne);
  }
  // Cones use the 3D layout and a 3D box whatever the dimension of the file, so this does not go
  // through Rotation or VaxPoint.
  void operator()(const ConePayload& p) {
    namespace L = Layout::Cone;
    const std::size_t v = L::kVaxValueSize;
    b_.U16(L::kConeType, p.coneType);
    b_.Quaternion(L::kQuaternion, p.orientation);
    b_.Vax(L::kCentre1, p.centre1.x);
    b_.Vax(L::kCentre1 + v, p.centre1.y);
    b_.Vax(L::kCentre1 + 2 * v, p.centre1.z);
    b_.Vax(L::kRadius1, p.radius1);
    b_.Vax(L::kCentre2, p.centre2.x);
    b_.Vax(L::kCentre2 + v, p.centre2.y);
    b_.Vax(L::kCentre2 + 2 * v, p.centre2.z);
    b_.Vax(L::kRadius2, p.radius2);
    bounds_.AddBox(p.centre1, p.radius1, true);
    bounds_.AddBox(p.centre2, p.radius2, true);
  }
  void operator()(const CellPayload& p) {
    namespace L = Layout::Cell;
    // Radix-50 packs three characters into each 16-bit word, so the span is sized by words, not by
    // the length of the name.
    EncodeRad50Name(b_.Span(L::kName, 2 * L::kNameWords),
                    static_cast<int>(L::kNameWords), p.name);
    b_.U16(L::kClassMap, p.classMap);
    for (std::size_t i = 0; i < 4; ++i)
      b_.U16(L::kLevelsUsed + 2 * i, p.levelsUsed[i]);
    b_.Point(L::kRangeLow, p.rangeLow);
    b_.Point(L::RangeHighAt(is3d_), p.rangeHigh);
    // A 2D file stores the upper 2x2 part of the matrix only.
    static constexpr std::size_t k2dParts[] = {0, 1, 3, 4};
    for (std::size_t i = 0; i < L::MatrixValues(is3d_); ++i) {
      // In 2D the third stored value is matrix[3], since matrix[2] lies outside the upper 2x2
      // part.
      b_.I32(L::MatrixAt(is3d_) + L::kMatrixValueSize * i,
             p.matrix[is3d_ ? i : k2dParts[i]] * kCellMatrixScale);
    }
    b_.Point(L::OriginAt(is3d_), p.origin);
    // Only the origin widens the bounds; the cell's own range corners are stored as described and
    // not computed.
    bounds_.Add(p.origin);
  }
  void operator()(const SharedCellDefinitionPayload&) {
    // The zero makes the element long enough to hold its total length field, whose value depends
    // on components that are encoded separately.
    b_.U16(Layout::SharedCellDefinition::kTotalWords, 0);
  }
  // Pole and knot counts are stored as described and not compared with the components, so the
  // description must keep them in step.
  void operator()(const BsplineCurvePayload& p) {
    namespace L = Layout::BsplineCurve;
    b_.U8(L::kFlags, p.flags);
    b_.U8(L::kCurveType, p.curveType);
    b_.U16(L::kPoleCount, p.poleCount);
    b_.U16(L::kKnotCount, p.knotCount);
  }
  void operator()(const BsplineSurfacePayload& p) {
    namespace L = Layout::BsplineSurface;
    b_.U8(L::kUFlags, p.uFlags);
    b_.U8(L::kSurfaceType, p.surfaceType);
    b_.U16(L::kUPoles, p.uPoles);
    b_.U16(L::kUKnots, p.uKnots);
    b_.U16(L::kURules, p.uRules);
    b_.U8(L::kVFlags, p.vFlags);
    b_.U16(L::kVPoles, p.vPoles);
    b_.U16(L::kVKnots, p.vKnots);
    b_.U16(L::kVRules, p.vRules);
    b_.U16(L::kBoundaryCount, p.boundaryCount);
  }
  void operator()(const BsplineBoundaryPayload& p) {
    namespace L = Layout::BsplineBoundary;
    b_.U16(L::kBoundaryNumber, p.boundaryNumber);
    b_.Count16(L::kCount, p.points.size(), "boundary vertex count");
    // Boundary points are stored as scaled fractions and not as design coordinates, so they do not
    // widen the bounds.
    for (std::size_t i = 0; i < p.points.size(); ++i) {
      const std::size_t at = L::kPoints + L::kPointSize * i;
      b_.I32(at, p.points[i].x * kUnitFractionScale);
      b_.I32(at + L::kValueSize, p.points[i].y * kUnitFractionScale);
    }
  }
  // Sets the buffer size itself, because writing can only grow the buffer and the values must
  // start right after the headers. With no values the element ends there.
  void operator()(const BsplineValuesPayload& p) {
    namespace L = Layout::BsplineValues;
    // Exactly the headers, then the values.
    b_.bytes().resize(L::kValues);
    for (std::size_t i = 0; i < p.values.size(); ++i) {
      b_.I32(L::kValues + L::kValueSize * i, p.values[i] * kUnitFractionScale);
    }
  }
  void operator()(const TagValuePayload& p) {
    namespace L = Layout::TagValue;
    b_.U16(L::kVersion, p.version);
    b_.U16(L::kFlags, p.flags);
    b_.U32Le(L::kTagSetId, p.tagSetId);
    b_.U16(L::kTagId, p.tagId);
    b_.U16(L::kDataType, p.dataType);
    // The size is stored twice, both times as described and not derived from the value written
    // below.
    b_.U16(L::kDataBytes, p.dataBytes);
    b_.U16(L::kDataBytesAgain, p.dataBytes);
    switch (p.dataType) {
    case 1:
      b_.Terminated(L::kValue, p.stringValue);
      break;
    case 3:
      b_.U32Le(L::kValue, static_cast<std::uint32_t>(p.integerValue));
      break;
    case 4:
      b_.Vax(L::kValue, p.doubleValue);
      break;
    case 5:
      for (std::size_t i = 0; i < p.binaryValue.size(); ++i)
        b_.U8(L::kValue + i, p.binaryValue[i]);
      break;
    // Any other type gets one zero byte, so the element still reaches its value field.
    default:
      b_.U8(L::kValue, 0);
      break;
    }
  }
  // Names and prompts vary in length, so each offset follows from the one before. A tag named "ID"
  // takes 3 bytes with its NUL, which puts its id at 3 and its prompt at 5, counted from the start
  // of the tag.
  void operator()(const TagSetPayload& p) {
    namespace L = Layout::TagSet;
    b_.Count16(L::kTagCount, p.tags.size(), "tag count");
    b_.U16(L::kFlags, p.flags);
    std::size_t at = b_.Terminated(L::kName, p.name);
    for (std::size_t i = 0; i < L::kBytesAfterName; ++i)
      b_.U8(at++, 0);
    for (const TagDefinition& tag : p.tags) {
      at = b_.Terminated(at, tag.name);
      b_.U16(at, tag.tagId);
      at = b_.Terminated(at + 2, tag.prompt);
      b_.U16(at, tag.dataType);
      at += 2;
      for (std::size_t i = 0; i < L::kReservedAfterDataType; ++i)
        b_.U8(at++, 0);
      switch (tag.dataType) {
      case 1:
        at = b_.Terminated(at, tag.defaultString);
        break;
      case 3:
        b_.U32Le(at, static_cast<std::uint32_t>(tag.defaultInteger));
        at += 4;
        break;
      case 4:
        b_.Vax(at, tag.defaultDouble);
        at += 8;
        break;
      // Other types store no default value, so the next tag starts right after the reserved bytes.
      default:
        break;
      }
    }
  }
  void operator()(const NamedViewPayload& p) {
    namespace L = Layout::NamedView;
    b_.U8(L::kViewCount, static_cast<int>(p.views.size()) & 0x7);
    b_.Bytes(L::kDescription, p.description, L::kDescriptionSize);
    b_.U8(L::kFullScreen1, p.fullScreen1);
    b_.U8(L::kFullScreen2, p.fullScreen2);
    for (std::size_t i = 0; i < p.views.size(); ++i) {
      EncodeViewInfo(b_, L::kViews + Layout::ViewInfo::kSize * i, p.views[i]);
    }
  }
  void operator()(const ReferenceAttachmentPayload& p) {
    namespace L = Layout::ReferenceAttachment;
    CountedText(L::kFileSpecLength, L::kFileSpec, p.fileSpec,
                L::kFileSpecCapacity);
    b_.U8(L::kFileNumber, p.fileNumber);
    b_.U16(L::kBuilderOptions, p.builderOptions);
    b_.U16(L::kDisplayerOptions, p.displayerOptions);
    for (std::size_t i = 0; i < L::kDisplayFlagCount; ++i)
      b_.U8(L::kDisplayFlags + i, p.displayFlags[i]);
    for (std::size_t i = 0; i < L::kLevelFlagWords; ++i)
      b_.U16(L::kLevelFlags + 2 * i, p.levelFlags[i]);
    b_.ThreeInts(L::kReferenceOrigin, p.referenceOrigin);
    for (std::size_t i = 0; i < 9; ++i)
      b_.Vax(L::kMatrix + 8 * i, p.matrix[i]);
    b_.Vax(L::kConversion, p.conversion);
    b_.ThreeInts(L::kMasterOrigin, p.masterOrigin);
    CountedText(L::kLogicalNameLength, L::kLogicalName, p.logicalName,
                L::kLogicalNameCapacity);
    CountedText(L::kDescriptionLength, L::kDescription, p.description,
                L::kDescriptionCapacity);
    b_.U16(L::kLevelSymbologyMask, p.levelSymbologyMask);
    for (std::size_t i = 0; i < L::kLevelSymbologyWords; ++i) {
      // Missing words are written as zeros and surplus ones ignored, which keeps the fields that
      // follow at their fixed offsets.
      b_.U16(L::kLevelSymbology + 2 * i,
             i < p.levelSymbology.size() ? p.levelSymbology[i] : 0);
    }
    b_.I32(L::kZDelta, p.zDelta);
    b_.Count16(L::kClipPointCount, p.clipPoints.size(), "clip point count");
    // The clip points come last, so their number decides the length of the element.
    for (std::size_t i = 0; i < p.clipPoints.size(); ++i) {
      const std::size_t at = L::kClipPoints + L::kClipPointSize * i;
      b_.I32(at, p.clipPoints[i].x);
      b_.I32(at + 4, p.clipPoints[i].y);
    }
  }
  void operator()(const ColorTablePayload& p) {
    namespace L = Layout::ColorTable;
    b_.U16(L::kScreenFlag, p.screenFlag);
    for (std::size_t triple = 0; triple < L::kTripleCount; ++triple) {
      // The table starts with colour 255 and continues from 0: triple 1 holds colour 0 and triple
      // 255 holds colour 254. Colours absent from the payload get the default Rgb.
      std::size_t index = triple == 0 ? 255 : triple - 1;
      Rgb rgb = index < p.byIndex.size() ? p.byIndex[index] : Rgb{};
      const std::size_t at = L::kTriples + L::kTripleSize * triple;
      b_.U8(at, rgb.red);
      b_.U8(at + 1, rgb.green);
      b_.U8(at + 2, rgb.blue);
    }
  }
  void operator()(const LevelSymbologyPayload& p) {
    namespace L = Layout::LevelSymbology;
    // The top bit marks the mask as present, so a mask of 0 still differs from no mask, where the
    // word is left unwritten.
    if (p.hasApplyMask)
      b_.U16(L::kFlagWord, 0x8000 | (p.applyMask & 0x7));
    for (std::size_t i = 0; i < L::kWordCount; ++i)
      b_.U16(L::kWords + 2 * i, i < p.words.size() ? p.words[i] : 0);
  }

private:
  // Text beyond the capacity is cut, and the stored length is that of the cut text. The whole
  // field is taken up either way.
  void CountedText(std::size_t lengthAt, std::size_t textAt,
                   const std::string& text, std::size_t capacity) {
    std::size_t length = std::min(text.size(), capacity);
    b_.U16(lengthAt, static_cast<int>(length));
    b_.Bytes(textAt, text, capacity);
  }
  static std::string TextBytes(const TextString& text) {
    if (!text.isWide)
      return text.narrow;
    // Wide text starts with the marker FF FD, then has each unit low byte first: the single unit
    // 0x0416 becomes FF FD 16 04.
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

// The smallest size an element starts from, so that header fields can be filled in even when the
// payload writes nothing.
std::size_t FixedPartSize(const ElementDescription& d) {
  if (!TypeHasDisplayHeader(d.type))
    return Layout::Header::kEnd;
  return Layout::DisplayHeader::kEnd;
}

} // namespace

// Offset binary shifts signed values so that they sort as unsigned ones: 0 is stored as
// 0x80000000. The element must already hold its full basic header.
void WriteRange(std::uint8_t* element, const Range& range) {
  const double values[6] = {range.low.x,  range.low.y,  range.low.z,
                            range.high.x, range.high.y, range.high.z};
  namespace H = Layout::Header;
  for (std::size_t i = 0; i < 6; ++i) {
    WriteUInt32Middle(element + H::kRange + H::kRangeValueSize * i,
                      ToOffsetBinary(ToInt32(values[i])));
  }
}

// Widens bounds without clearing it first, so a caller can gather several elements in one box.
// Throws std::length_error when a count, the attribute index or the length does not fit its field.
std::vector<std::uint8_t> EncodeElementBytes(const ElementDescription& d,
                                             bool is3d, bool isComponent,
                                             Bounds& bounds) {
  Builder b(FixedPartSize(d), is3d);
  // Runs before any header field is set, since the lengths below depend on how far the payload
  // grew the buffer.
  std::visit(PayloadEncoder(b, d, bounds, is3d), d.payload);
  std::vector<std::uint8_t>& bytes = b.bytes();
  // Lengths and the attribute index count 16-bit words, so the data must end on a whole word
  // before they are worked out.
  if (bytes.size() % 2)
    bytes.push_back(0);
  bool hasDisplayHeader = TypeHasDisplayHeader(d.type);
  bool isNamedView = d.type == ElementType::kGroupData &&
                     d.level == GroupDataLevel::kNamedView;
  // The class and attribute bits in propertyBits are ignored: the class comes from elementClass,
  // and the attribute bit is set below only when linkages are written.
  std::uint16_t properties = static_cast<std::uint16_t>(
      (d.propertyBits & ~(Property::kClassMask | Property::kAttributes)) |
      (d.elementClass & Property::kClassMask));
  // The attribute index marks the end of the element's own data whether or
  // not linkages follow, as files written by other tools have it.
  namespace H = Layout::Header;
  namespace D = Layout::DisplayHeader;
  if (hasDisplayHeader) {
    // For 60 bytes of data and a base of 32 the index is 14, which leads back to 32 + 2 * 14 = 60,
    // where the first linkage goes.
    WriteUInt16(
        bytes.data() + D::kAttributeIndex,
        FitField<std::uint16_t>((bytes.size() - D::kAttributeIndexBase) / 2,
                                "attribute index"));
  }
  // Without a display header there is no properties word to announce linkages, so they are not
  // written for such elements.
  if (hasDisplayHeader && !d.linkages.empty()) {
    properties |= Property::kAttributes;
    for (const std::vector<std::uint8_t>& linkage : d.linkages) {
      bytes.insert(bytes.end(), linkage.begin(), linkage.end());
    }
    if (bytes.size() % 2)
      bytes.push_back(0);
  }
  // Level and type each share a byte with a flag in the top bit: level 10 in a component is stored
  // as 0x8A.
  bytes[H::kLevel] =
      static_cast<std::uint8_t>((d.level & 0x3F) | (isComponent ? 0x80 : 0));
  bytes[H::kType] =
      static_cast<std::uint8_t>((d.type & 0x7F) | (d.deleted ? 0x80 : 0));
  // Taken after the linkages are appended, as the length covers them. It leaves out the first 4
  // bytes: 60 bytes give 28 words.
  WriteUInt16(bytes.data() + H::kWords,
              FitField<std::uint16_t>((bytes.size() - H::kWordsBase) / 2,
                                      "element length in words"));
  if (hasDisplayHeader) {
    WriteUInt16(bytes.data() + D::kGraphicGroup, d.graphicGroup);
    WriteUInt16(bytes.data() + D::kProperties, properties);
    // In a named view these two bytes stay as the payload wrote them.
    if (!isNamedView) {
      // Style takes the low three bits and weight the five above: style 2 with weight 3 gives 2 +
      // 24 = 26.
      bytes[D::kStyleAndWeight] =
          static_cast<std::uint8_t>((d.style & 0x7) | ((d.weight & 0x1F) << 3));
      bytes[D::kColor] = static_cast<std::uint8_t>(d.color & 0xFF);
    }
  }
  return bytes;
}

} // namespace DgnV7
