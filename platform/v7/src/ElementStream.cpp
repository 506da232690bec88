#include "ElementStream.h"

#include <cstdio>
#include <optional>
#include <string>

#include "DgnV7/Numbers.h"
#include "DgnV7/RecordLayout.h"
#include "LinkageSplitter.h"
#include "PayloadDecoder.h"

namespace DgnV7 {

namespace {

constexpr std::size_t kElementHeaderSize = Layout::Header::kEnd;
constexpr std::size_t kDisplayHeaderEnd = Layout::DisplayHeader::kEnd;
constexpr std::size_t kNamedViewDisplayHeaderEnd =
    Layout::DisplayHeader::kNamedViewEnd;
constexpr std::uint16_t kEndOfDesign = 0xFFFF;
// Cells may nest; no real file nests this deep, and the bound keeps the
// recursion of a hostile file short.
constexpr int kMaxNesting = 64;
// A 16-bit total length wraps every 2^16 words: a writer that overflows it
// (GDAL's, on chains of more than about 14,000 vertices) stores the true
// length less a multiple of this many bytes.
constexpr std::size_t kTotalLengthWrap = std::size_t{1} << 17;
// The searches for where complex elements end (by length words alone, or by
// the components' complex bit) step from element to element. One decode
// takes at most four such steps per byte of the range it decodes, all
// searches together: a real file's searches step over each element once
// for each complex element around it (twice when their linkages follow
// their total lengths), which for elements of at least 36 bytes nested 64
// deep stays below that, while a hostile file whose complex headers each
// claim a long run of components after them would otherwise cost the
// square of its size. Once the steps are used up, each complex element
// ends at its stated total length.
constexpr std::size_t kSearchStepsPerByte = 4;

bool IsBsplineHeader(int type) {
  return type == ElementType::kBsplineCurveHeader ||
         type == ElementType::kBsplineSurfaceHeader;
}

// The number of components a complex header says it has, for the types
// that state one.
std::optional<int> StatedComponentCount(const Element& header) {
  if (const auto* complex = std::get_if<ComplexPayload>(&header.payload))
    return complex->componentCount;
  if (const auto* surface = std::get_if<SurfacePayload>(&header.payload))
    return surface->componentCount;
  if (const auto* node = std::get_if<TextNodePayload>(&header.payload))
    return node->stringCount;
  return std::nullopt;
}

// Makes `e` ready for the next decode into it: every field as in a default
// element but the payload, which a decode sets before it delivers the
// element (and whose point storage it reuses), and the linkages and
// components emptied with their storage kept, so that decoding element after
// element into one Element allocates only for the larger ones.
void Recycle(Element& e) {
  static_assert(sizeof(void*) != 8 || sizeof(Element) == 560,
                "Recycle resets every field of Element");
  e.id = 0;
  e.offset = 0;
  e.raw = ByteView();
  e.spanSize = 0;
  e.type = 0;
  e.level = 0;
  e.isComponent = false;
  e.range = Range();
  e.hasDisplayHeader = false;
  e.graphicGroup = 0;
  e.attributeIndex = 0;
  e.properties = 0;
  e.hasSymbology = false;
  e.color = 0;
  e.weight = 0;
  e.style = 0;
  e.linkages.clear();
  e.components.clear();
}

// Decodes elements from a byte range: the whole file for top-level elements,
// the span of a complex header for its components.
class StreamDecoder {
public:
  StreamDecoder(DesignFile& file, const ElementSink* sink,
                std::size_t holdUntil, GraphicDetail detail)
      : file_(file), bytes_{file.bytes.data(), file.bytes.size()},
        is3d_(file.header.is3d), sink_(sink), holdUntil_(holdUntil),
        detail_(detail), searchSteps_(kSearchStepsPerByte * bytes_.size) {}
  // A decoder of single elements of `file` that notes what it meets (damage,
  // deleted components) in `notes` instead of in the file.
  StreamDecoder(const DesignFile& file, DesignFile& notes)
      : file_(notes), bytes_{file.bytes.data(), file.bytes.size()},
        is3d_(file.header.is3d), sink_(nullptr), holdUntil_(0) {}

  void DecodeTopLevel();
  // Decodes the top-level element at `offset`, whose span DecodeTopLevel
  // found to be `span` bytes, as DecodeTopLevel does.
  bool DecodeOne(std::size_t offset, std::size_t span, Element& element);

private:
  // Hands a whole top-level element on (to the sink or file_.elements),
  // noting the colour table and level symbology it may be.
  void Deliver(Element&& element);
  // Hands the held header group on, or drops it when it is damaged.
  void ReleaseHeld();
  // Whether damage lies in the design-file header group (before holdUntil_).
  bool HeaderGroupDamaged() const;

  // What decoding one element came to:
  //  kElement   decoded, with its components;
  //  kDeleted   a deleted element, skipped;
  //  kLost      damaged, but framed by a sound length: it is left out (the
  //             damage is recorded) and the stream goes on past it;
  //  kUnframed  its own length cannot be trusted (it runs past the file or
  //             its complex element, or is shorter than the element header):
  //             nothing after it in the same range can be found. The damage
  //             is left in problem_ for the caller.
  enum class Outcome { kElement, kDeleted, kLost, kUnframed };

  // Decodes the element at `offset`, which must end by `limit`, with its
  // components, and sets `next` past it (for every outcome but kUnframed).
  Outcome Decode(std::size_t offset, std::size_t limit, int depth, Element& e,
                 std::size_t& next);
  bool DecodeHeaders(Element& e, std::size_t& dataEnd);
  // Decodes the components of `header` up to `limit`, the end of its span.
  // A component lost to damage is left out; false when one cannot be
  // framed, which costs the whole complex element.
  bool DecodeComponents(Element& header, std::size_t limit, int depth);
  // Decodes the component at `offset` of `header`, which is at `depth`,
  // into header.components when the element is built whole (and keeps it
  // there when it is decoded), else into a spare element.
  Outcome DecodeComponent(Element& header, std::size_t offset,
                          std::size_t limit, int depth, std::size_t& next);
  // The span end of a complex header as its total length states it (offset
  // from the file start).
  bool StatedSpanEnd(const Element& header, std::size_t& spanEnd);
  // Where the components of `header` end: see the comment in the definition.
  std::size_t ComponentsEnd(const Element& header, std::size_t statedEnd,
                            std::size_t limit);
  // The span end taken with the header's own linkages when its stated total
  // length leaves them out (some writers add a cell's linkages after setting
  // its total length): used only when whole components end exactly there
  // and not at the stated end.
  std::size_t SpanEndWithOwnLinkages(const Element& header, std::size_t spanEnd,
                                     std::size_t limit);
  // The span end of a 16-bit total length that overflowed: the end of the
  // elements with the complex bit set that follow the header, when they are
  // as many as the header states (if it states a count) and end a whole
  // number of wraps past the stated end.
  std::optional<std::size_t> OverflowedSpanEnd(const Element& header,
                                               std::size_t statedEnd,
                                               std::size_t limit);
  // Whether elements, one after the other from `from`, end exactly at `end`
  // (judged by their length words alone); false once the search steps are
  // used up.
  bool ElementsEndAt(std::size_t from, std::size_t end);
  // Takes one search step; false (noting the damage once, at the complex
  // header at `offset`) when none is left.
  bool TakeSearchStep(std::size_t offset);
  // The bytes of the element at `at` with its components, by its length
  // words alone; 0 when they do not fit before `limit`.
  std::size_t SpanByLengthWords(std::size_t at, std::size_t limit) const;

  std::uint16_t WordAt(std::size_t offset) const {
    return ReadUInt16(bytes_.data + offset);
  }
  std::size_t ElementLength(std::size_t offset) const {
    return Layout::Header::kWordsBase +
           2 * std::size_t{WordAt(offset + Layout::Header::kWords)};
  }
  bool IsDeleted(std::size_t offset) const {
    return (bytes_[offset + Layout::Header::kType] & 0x80) != 0;
  }
  bool HasComplexBit(std::size_t offset) const {
    return (bytes_[offset] & 0x80) != 0;
  }
  bool ZeroToEnd(std::size_t offset) const;

  // Notes what is wrong with the element at `offset`; false.
  bool Fail(std::size_t offset, const std::string& what);
  // Records the noted damage, saying what it costs; kLost.
  Outcome Lose(std::size_t lostOffset);
  void Record(const std::string& consequence, bool endsStream);
  std::string LimitName(std::size_t limit) const;

  struct Problem {
    std::size_t offset = 0;
    std::string what;
  };

  DesignFile& file_;
  ByteView bytes_;
  bool is3d_;
  const ElementSink* sink_;
  std::size_t holdUntil_;
  GraphicDetail detail_ = GraphicDetail::kWhole;
  // Whether the top-level element being decoded is built whole (its point
  // lists read, its components kept) or only checked (GraphicDetail::kFrame).
  bool building_ = true;
  std::vector<Element> held_;
  Problem problem_;
  std::size_t searchSteps_ = 0;
  bool searchStepsNoted_ = false;
};

bool StreamDecoder::Fail(std::size_t offset, const std::string& what) {
  problem_ = Problem{offset, what};
  return false;
}

void StreamDecoder::Record(const std::string& consequence, bool endsStream) {
  char text[360];
  std::snprintf(text, sizeof text,
                "DGN V7 element stream damaged at byte %zu: %s; %s",
                problem_.offset, problem_.what.c_str(), consequence.c_str());
  file_.damages.push_back(Damage{problem_.offset, text, endsStream});
}

StreamDecoder::Outcome StreamDecoder::Lose(std::size_t lostOffset) {
  Record(lostOffset == problem_.offset
             ? std::string("the element is not loaded")
             : "the complex element at byte " + std::to_string(lostOffset) +
                   " is not loaded",
         false);
  return Outcome::kLost;
}

std::string StreamDecoder::LimitName(std::size_t limit) const {
  if (limit == bytes_.size)
    return "the end of the file";
  return "the end of its complex element at byte " + std::to_string(limit);
}

bool StreamDecoder::ZeroToEnd(std::size_t offset) const {
  for (std::size_t i = offset; i < bytes_.size; ++i) {
    if (bytes_[i] != 0)
      return false;
  }
  return true;
}

void StreamDecoder::DecodeTopLevel() {
  std::size_t offset = 0;
  file_.endOffset = bytes_.size;
  // Typical elements are 40 to 100 bytes; reserving for 64 saves most of the
  // vector's regrowth on large files at little cost on small ones.
  if (!sink_)
    file_.elements.reserve(bytes_.size / 64);
  // One element for all: what the sink leaves of it is recycled.
  Element element;
  while (offset < bytes_.size) {
    std::size_t left = bytes_.size - offset;
    if (left >= 2 && WordAt(offset) == kEndOfDesign) {
      file_.endOffset = offset;
      break;
    }
    if (left >= 4 && WordAt(offset) == 0 && WordAt(offset + 2) == 0 &&
        ZeroToEnd(offset)) {
      file_.endOffset = offset; // zero padding without an end marker
      break;
    }
    Recycle(element);
    std::size_t next = 0;
    Outcome outcome = Decode(offset, bytes_.size, 0, element, next);
    if (outcome == Outcome::kUnframed) {
      Record("the elements from there on are not loaded", true);
      file_.endOffset = offset;
      break;
    }
    if (outcome == Outcome::kElement)
      Deliver(std::move(element));
    offset = next;
  }
  ReleaseHeld();
}

bool StreamDecoder::DecodeOne(std::size_t offset, std::size_t span,
                              Element& element) {
  if (offset >= bytes_.size)
    return false;
  // The element's span bounds the decode: its searches find what they found
  // when the span was found, and cost no more than the span.
  const std::size_t limit =
      span != 0 && span <= bytes_.size - offset ? offset + span : bytes_.size;
  searchSteps_ = kSearchStepsPerByte * (limit - offset);
  Recycle(element);
  std::size_t next = 0;
  return Decode(offset, limit, 0, element, next) == Outcome::kElement;
}

void StreamDecoder::Deliver(Element&& element) {
  if (const auto* table = std::get_if<ColorTablePayload>(&element.payload)) {
    file_.colorTable = *table;
  } else if (const auto* symbology =
                 std::get_if<LevelSymbologyPayload>(&element.payload)) {
    if (!file_.levelSymbology)
      file_.levelSymbology = *symbology;
  }
  if (!sink_) {
    file_.elements.push_back(std::move(element));
  } else if (element.offset < holdUntil_) {
    held_.push_back(std::move(element));
  } else {
    ReleaseHeld();
    // A damaged header group fails the read: nothing reaches the sink, not
    // even the elements after the group that the stream still decodes.
    if (!HeaderGroupDamaged())
      (*sink_)(file_, std::move(element));
  }
}

bool StreamDecoder::HeaderGroupDamaged() const {
  return !file_.damages.empty() && file_.damages.front().offset < holdUntil_;
}

void StreamDecoder::ReleaseHeld() {
  if (HeaderGroupDamaged())
    held_.clear();
  for (Element& element : held_)
    (*sink_)(file_, std::move(element));
  held_.clear();
}

StreamDecoder::Outcome StreamDecoder::Decode(std::size_t offset,
                                             std::size_t limit, int depth,
                                             Element& e, std::size_t& next) {
  if (limit - offset < 4) {
    Fail(offset, "the element header runs past " + LimitName(limit));
    return Outcome::kUnframed;
  }
  std::size_t length = ElementLength(offset);
  if (length > limit - offset) {
    Fail(offset, "the element's length of " + std::to_string(length) +
                     " bytes runs past " + LimitName(limit));
    return Outcome::kUnframed;
  }
  next = offset + length;
  if (IsDeleted(offset)) {
    ++file_.deletedElementCount;
    return Outcome::kDeleted;
  }
  if (length < kElementHeaderSize) {
    Fail(offset, "the element's length of " + std::to_string(length) +
                     " bytes is shorter than its header");
    return Outcome::kUnframed;
  }
  e.offset = offset;
  e.id = static_cast<std::uint64_t>(offset) + 1;
  e.raw = bytes_.Slice(offset, length);
  e.spanSize = length;
  std::size_t dataEnd = length;
  if (!DecodeHeaders(e, dataEnd))
    return Lose(offset);
  if (depth == 0)
    building_ = detail_ == GraphicDetail::kWhole || !IsGraphic(e);
  std::string problem;
  if (!DecodePayload(e, e.raw.Slice(0, dataEnd), is3d_, problem, building_)) {
    Fail(offset, problem);
    return Lose(offset);
  }
  if (!TypeIsComplexHeader(e.type))
    return Outcome::kElement;
  // A complex header whose span cannot be placed is lost alone: the
  // elements after it are then read as they come.
  if (depth >= kMaxNesting) {
    Fail(offset, "complex elements are nested too deeply");
    return Lose(offset);
  }
  std::size_t spanEnd = 0;
  if (!StatedSpanEnd(e, spanEnd))
    return Lose(offset);
  spanEnd = ComponentsEnd(e, spanEnd, limit);
  if (spanEnd > limit) {
    Fail(offset,
         "the components of the complex element run past " + LimitName(limit));
    return Lose(offset);
  }
  e.spanSize = spanEnd - offset;
  next = spanEnd;
  if (!DecodeComponents(e, spanEnd, depth))
    return Lose(offset);
  return Outcome::kElement;
}

bool StreamDecoder::DecodeHeaders(Element& e, std::size_t& dataEnd) {
  const ByteView& raw = e.raw;
  namespace H = Layout::Header;
  e.level = raw[H::kLevel] & 0x3F;
  e.isComponent = (raw[H::kLevel] & 0x80) != 0;
  e.type = raw[H::kType] & 0x7F;
  auto rangeValue = [&raw](std::size_t index) {
    return static_cast<double>(FromOffsetBinary(
        ReadUInt32Middle(raw.data + H::kRange + H::kRangeValueSize * index)));
  };
  e.range.low = Point3d{rangeValue(0), rangeValue(1), rangeValue(2)};
  e.range.high = Point3d{rangeValue(3), rangeValue(4), rangeValue(5)};
  if (!TypeHasDisplayHeader(e.type))
    return true;
  bool isNamedView = e.type == ElementType::kGroupData &&
                     e.level == GroupDataLevel::kNamedView;
  std::size_t headerEnd =
      isNamedView ? kNamedViewDisplayHeaderEnd : kDisplayHeaderEnd;
  if (raw.size < headerEnd) {
    return Fail(e.offset, "the element's length of " +
                              std::to_string(raw.size) +
                              " bytes is shorter than its display header");
  }
  e.hasDisplayHeader = true;
  namespace D = Layout::DisplayHeader;
  e.graphicGroup = ReadUInt16(raw.data + D::kGraphicGroup);
  e.attributeIndex = ReadUInt16(raw.data + D::kAttributeIndex);
  e.properties = ReadUInt16(raw.data + D::kProperties);
  if (!isNamedView) {
    e.hasSymbology = true;
    e.style = raw[D::kStyleAndWeight] & 0x07;
    e.weight = raw[D::kStyleAndWeight] >> 3;
    e.color = raw[D::kColor];
  }
  if (!e.HasProperty(Property::kAttributes))
    return true;
  std::size_t linkageStart =
      D::kAttributeIndexBase + 2 * std::size_t{e.attributeIndex};
  if (linkageStart < headerEnd || linkageStart > raw.size) {
    return Fail(e.offset, "the attribute index " +
                              std::to_string(e.attributeIndex) +
                              " points outside the element's " +
                              std::to_string(raw.size) + " bytes");
  }
  // A damaged linkage area costs the linkages from the damage on; the
  // element and its sound linkages before it are kept.
  std::size_t failedAt = 0;
  std::string problem;
  if (!SplitLinkages(raw, linkageStart, e.linkages, failedAt, problem)) {
    Fail(e.offset, "the linkage at byte " + std::to_string(failedAt) +
                       " of the element " + problem);
    Record("its linkages from there on are not loaded", false);
  }
  dataEnd = linkageStart;
  return true;
}

bool StreamDecoder::StatedSpanEnd(const Element& header, std::size_t& spanEnd) {
  // Checked by the payload decoder: the count field is inside the element.
  namespace C = Layout::ComplexHeader;
  if (IsBsplineHeader(header.type)) {
    std::int32_t words = ReadInt32Middle(header.raw.data + C::kTotalWords);
    if (words < 0)
      return Fail(header.offset, "the complex element's length is negative");
    spanEnd = header.offset + C::kBsplineTotalWordsBase +
              2 * static_cast<std::size_t>(words);
  } else {
    spanEnd = header.offset + C::kTotalWordsBase +
              2 * std::size_t{ReadUInt16(header.raw.data + C::kTotalWords)};
  }
  if (spanEnd < header.offset + header.raw.size) {
    return Fail(header.offset, "the complex element's length of " +
                                   std::to_string(spanEnd - header.offset) +
                                   " bytes is shorter than its header");
  }
  return true;
}

// The stated total length stands when whole components end there (or there
// with the header's own linkages) and, for a header that states its
// component count, no further component follows. Otherwise a 16-bit total
// length may have overflowed; its components are then found by their
// complex bit. When neither holds, the stated end stands and the damage
// shows when the components are decoded.
std::size_t StreamDecoder::ComponentsEnd(const Element& header,
                                         std::size_t statedEnd,
                                         std::size_t limit) {
  std::size_t end = SpanEndWithOwnLinkages(header, statedEnd, limit);
  if (IsBsplineHeader(header.type))
    return end;
  std::size_t componentsStart = header.offset + header.raw.size;
  bool wholeComponents = end <= limit && ElementsEndAt(componentsStart, end);
  bool componentFollows = StatedComponentCount(header) && end < limit &&
                          limit - end >= 4 && HasComplexBit(end);
  if (wholeComponents && !componentFollows)
    return end;
  return OverflowedSpanEnd(header, statedEnd, limit).value_or(end);
}

std::size_t StreamDecoder::SpanEndWithOwnLinkages(const Element& header,
                                                  std::size_t spanEnd,
                                                  std::size_t limit) {
  if (!header.HasProperty(Property::kAttributes))
    return spanEnd;
  std::size_t linkageStart = Layout::DisplayHeader::kAttributeIndexBase +
                             2 * std::size_t{header.attributeIndex};
  if (linkageStart >= header.raw.size)
    return spanEnd;
  std::size_t withLinkages = spanEnd + (header.raw.size - linkageStart);
  std::size_t componentsStart = header.offset + header.raw.size;
  if (spanEnd > limit || withLinkages > limit ||
      ElementsEndAt(componentsStart, spanEnd)) {
    return spanEnd;
  }
  return ElementsEndAt(componentsStart, withLinkages) ? withLinkages : spanEnd;
}

std::optional<std::size_t>
StreamDecoder::OverflowedSpanEnd(const Element& header, std::size_t statedEnd,
                                 std::size_t limit) {
  std::optional<int> count = StatedComponentCount(header);
  std::size_t at = header.offset + header.raw.size;
  int found = 0;
  while (true) {
    bool wrapsPastStated =
        at > statedEnd && (at - statedEnd) % kTotalLengthWrap == 0;
    if (count ? found == *count : wrapsPastStated) {
      if (!wrapsPastStated)
        return std::nullopt;
      return at;
    }
    if (limit - at < 4 || !HasComplexBit(at) || !TakeSearchStep(header.offset))
      return std::nullopt;
    std::size_t span = SpanByLengthWords(at, limit);
    if (span == 0)
      return std::nullopt;
    at += span;
    ++found;
  }
}

bool StreamDecoder::ElementsEndAt(std::size_t from, std::size_t end) {
  std::size_t at = from;
  while (at < end) {
    if (end - at < 4 || !TakeSearchStep(from))
      return false;
    at += ElementLength(at);
  }
  return at == end;
}

bool StreamDecoder::TakeSearchStep(std::size_t offset) {
  if (searchSteps_ > 0) {
    --searchSteps_;
    return true;
  }
  if (!searchStepsNoted_) {
    searchStepsNoted_ = true;
    Fail(offset, "the complex elements up to here claim far more components "
                 "than the file holds");
    Record("the complex elements from there on end at their stated lengths",
           false);
  }
  return false;
}

std::size_t StreamDecoder::SpanByLengthWords(std::size_t at,
                                             std::size_t limit) const {
  std::size_t length = ElementLength(at);
  if (length > limit - at)
    return 0;
  namespace C = Layout::ComplexHeader;
  int type = bytes_[at + Layout::Header::kType] & 0x7F;
  if (!TypeIsComplexHeader(type))
    return length;
  std::size_t span = 0;
  if (IsBsplineHeader(type) && length >= C::kBsplineTotalWordsBase) {
    std::int32_t words = ReadInt32Middle(bytes_.data + at + C::kTotalWords);
    span = words < 0 ? 0
                     : C::kBsplineTotalWordsBase +
                           2 * static_cast<std::size_t>(words);
  } else if (!IsBsplineHeader(type) && length >= C::kTotalWordsBase) {
    span = C::kTotalWordsBase + 2 * std::size_t{WordAt(at + C::kTotalWords)};
  }
  if (span < length || span > limit - at)
    return 0;
  return span;
}

bool StreamDecoder::DecodeComponents(Element& header, std::size_t limit,
                                     int depth) {
  std::size_t offset = header.offset + header.raw.size;
  while (offset < limit) {
    if (limit - offset >= 2 && WordAt(offset) == kEndOfDesign) {
      return Fail(offset,
                  "the end-of-design marker lies inside a complex element");
    }
    std::size_t next = 0;
    Outcome outcome = DecodeComponent(header, offset, limit, depth, next);
    if (outcome == Outcome::kUnframed)
      return false;
    offset = next;
  }
  return true;
}

StreamDecoder::Outcome StreamDecoder::DecodeComponent(Element& header,
                                                      std::size_t offset,
                                                      std::size_t limit,
                                                      int depth,
                                                      std::size_t& next) {
  if (!building_) {
    Element checked;
    return Decode(offset, limit, depth + 1, checked, next);
  }
  header.components.emplace_back();
  Outcome outcome =
      Decode(offset, limit, depth + 1, header.components.back(), next);
  if (outcome != Outcome::kElement)
    header.components.pop_back();
  return outcome;
}

} // namespace

void DecodeElementStream(DesignFile& file, const ElementSink* sink,
                         std::size_t holdUntil, GraphicDetail detail) {
  StreamDecoder decoder(file, sink, holdUntil, detail);
  decoder.DecodeTopLevel();
}

bool DecodeElementAt(const DesignFile& file, std::size_t offset,
                     std::size_t span, Element& element) {
  // What the decode notes is dropped: one set of notes per thread, emptied
  // before each decode, spares building a whole design file (its header and
  // views) for every element decoded again.
  thread_local DesignFile notes;
  notes.damages.clear();
  notes.deletedElementCount = 0;
  StreamDecoder decoder(file, notes);
  return decoder.DecodeOne(offset, span, element);
}

} // namespace DgnV7
