#include "ElementStream.h"

#include <cstdio>
#include <string>

#include "DgnV7/Numbers.h"
#include "LinkageSplitter.h"
#include "PayloadDecoder.h"

namespace DgnV7 {

namespace {

constexpr std::size_t kElementHeaderSize = 28;
constexpr std::size_t kDisplayHeaderEnd = 36;
constexpr std::size_t kNamedViewDisplayHeaderEnd = 34;
constexpr std::uint16_t kEndOfDesign = 0xFFFF;
// Cells may nest; no real file nests this deep, and the bound keeps the
// recursion of a hostile file short.
constexpr int kMaxNesting = 64;

// Decodes elements from a byte range: the whole file for top-level elements,
// the span of a complex header for its components.
class StreamDecoder {
 public:
  StreamDecoder(DesignFile& file, const ElementSink* sink, std::size_t holdUntil)
      : file_(file),
        bytes_{file.bytes.data(), file.bytes.size()},
        is3d_(file.header.is3d),
        sink_(sink),
        holdUntil_(holdUntil) {}

  void DecodeTopLevel();

 private:
  // Hands a whole top-level element on (to the sink or file_.elements),
  // noting the colour table and level symbology it may be.
  void Deliver(Element&& element);
  // Hands the held header group on, or drops it when it is damaged.
  void ReleaseHeld();

  enum class Outcome { kElement, kDeleted, kDamaged };

  // Decodes the element at `offset`, which must end by `limit`, with its
  // components, and sets `next` past it. A deleted element is only skipped;
  // damage is recorded in file_.
  Outcome DecodeElement(std::size_t offset, std::size_t limit, int depth, Element& out,
                        std::size_t& next);
  bool Decode(std::size_t offset, std::size_t limit, int depth, Element& e, std::size_t& next);
  bool DecodeHeaders(Element& e, std::size_t& dataEnd);
  bool DecodeComponents(Element& header, std::size_t limit, int depth);
  // The span end of a complex header (offset from the file start).
  bool ComponentSpanEnd(const Element& header, std::size_t& spanEnd);
  // The span end taken with the header's own linkages when its stated total
  // length leaves them out (some writers add a cell's linkages after setting
  // its total length): used only when whole components end exactly there
  // and not at the stated end.
  std::size_t SpanEndWithOwnLinkages(const Element& header, std::size_t spanEnd,
                                     std::size_t limit) const;
  // Whether elements, one after the other from `from`, end exactly at `end`
  // (judged by their length words alone).
  bool ElementsEndAt(std::size_t from, std::size_t end) const;

  std::uint16_t WordAt(std::size_t offset) const { return ReadUInt16(bytes_.data + offset); }
  std::size_t ElementLength(std::size_t offset) const { return 4 + 2 * std::size_t{WordAt(offset + 2)}; }
  bool IsDeleted(std::size_t offset) const { return (bytes_[offset + 1] & 0x80) != 0; }
  bool ZeroToEnd(std::size_t offset) const;

  bool Fail(std::size_t offset, const std::string& what);
  std::string LimitName(std::size_t limit) const;

  DesignFile& file_;
  ByteView bytes_;
  bool is3d_;
  const ElementSink* sink_;
  std::size_t holdUntil_;
  std::vector<Element> held_;
};

bool StreamDecoder::Fail(std::size_t offset, const std::string& what) {
  char text[320];
  std::snprintf(text, sizeof text,
                "DGN V7 element stream damaged at byte %zu: %s; the elements from there on "
                "are not loaded",
                offset, what.c_str());
  file_.damage = Damage{offset, text};
  return false;
}

std::string StreamDecoder::LimitName(std::size_t limit) const {
  if (limit == bytes_.size) return "the end of the file";
  return "the end of its complex element at byte " + std::to_string(limit);
}

bool StreamDecoder::ZeroToEnd(std::size_t offset) const {
  for (std::size_t i = offset; i < bytes_.size; ++i) {
    if (bytes_[i] != 0) return false;
  }
  return true;
}

void StreamDecoder::DecodeTopLevel() {
  std::size_t offset = 0;
  file_.endOffset = bytes_.size;
  // Typical elements are 40 to 100 bytes; reserving for 64 saves most of the
  // vector's regrowth on large files at little cost on small ones.
  if (!sink_) file_.elements.reserve(bytes_.size / 64);
  while (offset < bytes_.size) {
    std::size_t left = bytes_.size - offset;
    if (left >= 2 && WordAt(offset) == kEndOfDesign) {
      file_.endOffset = offset;
      break;
    }
    if (left < 4) {
      Fail(offset, "the element header is cut off by the end of the file");
      file_.endOffset = offset;
      break;
    }
    if (WordAt(offset) == 0 && WordAt(offset + 2) == 0 && ZeroToEnd(offset)) {
      file_.endOffset = offset;  // zero padding without an end marker
      break;
    }
    Element element;
    std::size_t next = 0;
    Outcome outcome = DecodeElement(offset, bytes_.size, 0, element, next);
    if (outcome == Outcome::kDamaged) {
      file_.endOffset = offset;
      break;
    }
    if (outcome == Outcome::kElement) Deliver(std::move(element));
    offset = next;
  }
  ReleaseHeld();
}

void StreamDecoder::Deliver(Element&& element) {
  if (const auto* table = std::get_if<ColorTablePayload>(&element.payload)) {
    file_.colorTable = *table;
  } else if (const auto* symbology = std::get_if<LevelSymbologyPayload>(&element.payload)) {
    if (!file_.levelSymbology) file_.levelSymbology = *symbology;
  }
  if (!sink_) {
    file_.elements.push_back(std::move(element));
  } else if (element.offset < holdUntil_) {
    held_.push_back(std::move(element));
  } else {
    ReleaseHeld();
    (*sink_)(file_, std::move(element));
  }
}

void StreamDecoder::ReleaseHeld() {
  if (file_.damage && file_.damage->offset < holdUntil_) held_.clear();
  for (Element& element : held_) (*sink_)(file_, std::move(element));
  held_.clear();
}

StreamDecoder::Outcome StreamDecoder::DecodeElement(std::size_t offset, std::size_t limit,
                                                    int depth, Element& e, std::size_t& next) {
  if (!Decode(offset, limit, depth, e, next)) return Outcome::kDamaged;
  return e.raw.data ? Outcome::kElement : Outcome::kDeleted;
}

bool StreamDecoder::Decode(std::size_t offset, std::size_t limit, int depth, Element& e,
                           std::size_t& next) {
  if (limit - offset < 4) return Fail(offset, "the element header runs past " + LimitName(limit));
  std::size_t length = ElementLength(offset);
  if (length > limit - offset) {
    return Fail(offset, "the element's length of " + std::to_string(length) + " bytes runs past " +
                            LimitName(limit));
  }
  next = offset + length;
  if (IsDeleted(offset)) {
    ++file_.deletedElementCount;
    return true;  // leaves e.raw empty
  }
  if (length < kElementHeaderSize) {
    return Fail(offset, "the element's length of " + std::to_string(length) +
                            " bytes is shorter than its header");
  }
  e.offset = offset;
  e.id = static_cast<std::uint64_t>(offset) + 1;
  e.raw = bytes_.Slice(offset, length);
  e.spanSize = length;
  std::size_t dataEnd = length;
  if (!DecodeHeaders(e, dataEnd)) return false;
  std::string problem;
  if (!DecodePayload(e, e.raw.Slice(0, dataEnd), is3d_, problem)) return Fail(offset, problem);
  if (!TypeIsComplexHeader(e.type)) return true;
  if (depth >= kMaxNesting) return Fail(offset, "complex elements are nested too deeply");
  std::size_t spanEnd = 0;
  if (!ComponentSpanEnd(e, spanEnd)) return false;
  spanEnd = SpanEndWithOwnLinkages(e, spanEnd, limit);
  if (spanEnd > limit) {
    return Fail(offset, "the components of the complex element run past " + LimitName(limit));
  }
  e.spanSize = spanEnd - offset;
  next = spanEnd;
  return DecodeComponents(e, spanEnd, depth);
}

bool StreamDecoder::DecodeHeaders(Element& e, std::size_t& dataEnd) {
  const ByteView& raw = e.raw;
  e.level = raw[0] & 0x3F;
  e.isComponent = (raw[0] & 0x80) != 0;
  e.type = raw[1] & 0x7F;
  e.range.low = Point3d{static_cast<double>(FromOffsetBinary(ReadUInt32Middle(raw.data + 4))),
                        static_cast<double>(FromOffsetBinary(ReadUInt32Middle(raw.data + 8))),
                        static_cast<double>(FromOffsetBinary(ReadUInt32Middle(raw.data + 12)))};
  e.range.high = Point3d{static_cast<double>(FromOffsetBinary(ReadUInt32Middle(raw.data + 16))),
                         static_cast<double>(FromOffsetBinary(ReadUInt32Middle(raw.data + 20))),
                         static_cast<double>(FromOffsetBinary(ReadUInt32Middle(raw.data + 24)))};
  if (!TypeHasDisplayHeader(e.type)) return true;
  bool isNamedView = e.type == ElementType::kGroupData && e.level == GroupDataLevel::kNamedView;
  std::size_t headerEnd = isNamedView ? kNamedViewDisplayHeaderEnd : kDisplayHeaderEnd;
  if (raw.size < headerEnd) {
    return Fail(e.offset, "the element's length of " + std::to_string(raw.size) +
                              " bytes is shorter than its display header");
  }
  e.hasDisplayHeader = true;
  e.graphicGroup = ReadUInt16(raw.data + 28);
  e.attributeIndex = ReadUInt16(raw.data + 30);
  e.properties = ReadUInt16(raw.data + 32);
  if (!isNamedView) {
    e.hasSymbology = true;
    e.style = raw[34] & 0x07;
    e.weight = raw[34] >> 3;
    e.color = raw[35];
  }
  if (!e.HasProperty(Property::kAttributes)) return true;
  std::size_t linkageStart = 32 + 2 * std::size_t{e.attributeIndex};
  if (linkageStart < headerEnd || linkageStart > raw.size) {
    return Fail(e.offset, "the attribute index " + std::to_string(e.attributeIndex) +
                              " points outside the element's " + std::to_string(raw.size) +
                              " bytes");
  }
  std::size_t failedAt = 0;
  if (!SplitLinkages(raw, linkageStart, e.linkages, failedAt)) {
    return Fail(e.offset, "the linkage at byte " + std::to_string(failedAt) +
                              " of the element runs past its end");
  }
  dataEnd = linkageStart;
  return true;
}

bool StreamDecoder::ComponentSpanEnd(const Element& header, std::size_t& spanEnd) {
  bool isBspline = header.type == ElementType::kBsplineCurveHeader ||
                   header.type == ElementType::kBsplineSurfaceHeader;
  // Checked by the payload decoder: the count field is inside the element.
  if (isBspline) {
    std::int32_t words = ReadInt32Middle(header.raw.data + 36);
    if (words < 0) return Fail(header.offset, "the complex element's length is negative");
    spanEnd = header.offset + 40 + 2 * static_cast<std::size_t>(words);
  } else {
    spanEnd = header.offset + 38 + 2 * std::size_t{ReadUInt16(header.raw.data + 36)};
  }
  if (spanEnd < header.offset + header.raw.size) {
    return Fail(header.offset, "the complex element's length of " +
                                   std::to_string(spanEnd - header.offset) +
                                   " bytes is shorter than its header");
  }
  return true;
}

std::size_t StreamDecoder::SpanEndWithOwnLinkages(const Element& header, std::size_t spanEnd,
                                                  std::size_t limit) const {
  if (!header.HasProperty(Property::kAttributes)) return spanEnd;
  std::size_t linkageStart = 32 + 2 * std::size_t{header.attributeIndex};
  if (linkageStart >= header.raw.size) return spanEnd;
  std::size_t withLinkages = spanEnd + (header.raw.size - linkageStart);
  std::size_t componentsStart = header.offset + header.raw.size;
  if (spanEnd > limit || withLinkages > limit || ElementsEndAt(componentsStart, spanEnd)) {
    return spanEnd;
  }
  return ElementsEndAt(componentsStart, withLinkages) ? withLinkages : spanEnd;
}

bool StreamDecoder::ElementsEndAt(std::size_t from, std::size_t end) const {
  std::size_t at = from;
  while (at < end) {
    if (end - at < 4) return false;
    at += ElementLength(at);
  }
  return at == end;
}

bool StreamDecoder::DecodeComponents(Element& header, std::size_t limit, int depth) {
  std::size_t offset = header.offset + header.raw.size;
  while (offset < limit) {
    if (limit - offset >= 2 && WordAt(offset) == kEndOfDesign) {
      return Fail(offset, "the end-of-design marker lies inside a complex element");
    }
    Element component;
    std::size_t next = 0;
    Outcome outcome = DecodeElement(offset, limit, depth + 1, component, next);
    if (outcome == Outcome::kDamaged) return false;
    if (outcome == Outcome::kElement) header.components.push_back(std::move(component));
    offset = next;
  }
  return true;
}

}  // namespace

void DecodeElementStream(DesignFile& file, const ElementSink* sink, std::size_t holdUntil) {
  StreamDecoder decoder(file, sink, holdUntil);
  decoder.DecodeTopLevel();
}

}  // namespace DgnV7
