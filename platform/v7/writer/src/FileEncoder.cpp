/*
 * Turns a FileDescription into the bytes of a design file, together with a table that says where
 * each element lies. Encode appends three fixed elements, then the described elements depth first,
 * then an optional end marker and padding. Every step appends to the same EncodedFile, so
 * positions are kept as offsets and indexes, which survive when its vectors grow. Complex headers
 * are patched once their components are in place, since lengths and ranges are known only then.
 * The linkage functions stand apart: they return byte blocks for an element's linkages before
 * encoding. WriteBytes puts finished bytes on disk.
 */
#include <cstdio>
#include <stdexcept>

#include "DgnV7/Numbers.h"
#include "DgnV7/RecordLayout.h"
#include "DgnV7/Writer.h"
#include "ElementEncoder.h"
#include "FieldFit.h"

namespace DgnV7 {

namespace {

constexpr std::size_t kDigitizerSetupSize = 356;
constexpr std::size_t kLevelSymbologySize = Layout::LevelSymbology::kSize;
constexpr std::size_t kBlockSize = 512;

// Writes one view into its slot in the file header. Origin and delta are doubles in the
// description but 32-bit integers in the file: the cast cuts the fraction off, so 12.9 becomes 12,
// and the values must lie within the 32-bit range.
void WriteViewInfo(std::uint8_t* p, const ViewInfo& view) {
  namespace L = Layout::ViewInfo;
  WriteUInt16(p + L::kFlags, view.flags);
  for (std::size_t i = 0; i < L::kLevelMaskSize; ++i)
    p[L::kLevelMask + i] = view.levelMask[i];
  const double origin[3] = {view.origin.x, view.origin.y, view.origin.z};
  const double delta[3] = {view.delta.x, view.delta.y, view.delta.z};
  for (std::size_t i = 0; i < 3; ++i) {
    WriteInt32Middle(p + L::kOrigin + 4 * i,
                     static_cast<std::int32_t>(origin[i]));
    WriteInt32Middle(p + L::kDelta + 4 * i,
                     static_cast<std::int32_t>(delta[i]));
  }
  for (std::size_t i = 0; i < 9; ++i)
    WriteVaxDouble(p + L::kRotation + 8 * i, view.rotation[i]);
  WriteVaxDouble(p + L::kConversion, view.conversion);
  WriteInt32Middle(p + L::kActiveZ, view.activeZ);
}

// Fills the whole fixed-width field: a shorter name is padded with zeros, and a longer one is cut
// at the field's width.
void WriteUnitName(std::uint8_t* p, const std::string& name) {
  for (std::size_t i = 0; i < Layout::FileHeader::kUnitNameSize; ++i) {
    p[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
  }
}

void AppendFileHeader(EncodedFile& out, const FileDescription& d) {
  namespace H = Layout::Header;
  namespace L = Layout::FileHeader;
  // Starts from zeros, so a header field that is not set below is stored as zero.
  std::vector<std::uint8_t> tcb(kFileHeaderSize, 0);
  // 0xC8 is 0x08 with the top two bits set. The dimension is recorded a second time in
  // kDimensionFlags below, and the two must agree.
  tcb[H::kLevel] = d.is3d ? 0xC8 : 0x08;
  tcb[H::kType] = ElementType::kDesignFileHeader;
  WriteUInt16(
      tcb.data() + H::kWords,
      static_cast<std::uint16_t>((kFileHeaderSize - H::kWordsBase) / 2));
  for (std::size_t i = 0; i < kViewCount; ++i) {
    WriteViewInfo(tcb.data() + L::kViews + Layout::ViewInfo::kSize * i,
                  d.views[i]);
  }
  WriteInt32Middle(tcb.data() + L::kMasterUnitsPerDesign, 0);
  WriteInt32Middle(tcb.data() + L::kSubUnitsPerMaster, d.subUnitsPerMaster);
  WriteInt32Middle(tcb.data() + L::kUorPerSubUnit, d.uorPerSubUnit);
  WriteUnitName(tcb.data() + L::kMasterUnitName, d.masterUnitName);
  WriteUnitName(tcb.data() + L::kSubUnitName, d.subUnitName);
  if (d.is3d)
    tcb[L::kDimensionFlags] |= 0x40;
  WriteVaxDouble(tcb.data() + L::kGlobalOrigin, d.globalOrigin.x);
  WriteVaxDouble(tcb.data() + L::kGlobalOrigin + 8, d.globalOrigin.y);
  WriteVaxDouble(tcb.data() + L::kGlobalOrigin + 16, d.globalOrigin.z);
  // Offset 0 holds only because this is the first thing appended; Encode has to call this function
  // before the others.
  out.locations.push_back(
      ElementLocation{0, kFileHeaderSize, kFileHeaderSize, 9, 0});
  out.bytes.insert(out.bytes.end(), tcb.begin(), tcb.end());
}

// Appends a zero-filled element with just its type, its length and the given words set. The words
// start right after the common header, and `size` must leave room for all of them, as no check is
// made here.
void AppendFixedElement(EncodedFile& out, int type, std::size_t size,
                        const std::vector<std::uint16_t>& wordsAt28) {
  namespace H = Layout::Header;
  std::vector<std::uint8_t> bytes(size, 0);
  bytes[H::kType] = static_cast<std::uint8_t>(type);
  WriteUInt16(bytes.data() + H::kWords,
              static_cast<std::uint16_t>((size - H::kWordsBase) / 2));
  for (std::size_t i = 0; i < wordsAt28.size(); ++i)
    WriteUInt16(bytes.data() + H::kEnd + 2 * i, wordsAt28[i]);
  out.locations.push_back(
      ElementLocation{out.bytes.size(), size, size, type, 0});
  out.bytes.insert(out.bytes.end(), bytes.begin(), bytes.end());
}

// The element is written even when the description has no level symbology, with all words zero,
// because TopLevel skips a fixed number of leading locations. Words beyond the table's size are
// ignored and absent ones stay zero.
void AppendLevelSymbology(EncodedFile& out, const FileDescription& d) {
  namespace L = Layout::LevelSymbology;
  std::vector<std::uint16_t> words(L::kWordCount, 0);
  if (d.levelSymbology) {
    for (std::size_t i = 0;
         i < L::kWordCount && i < d.levelSymbology->words.size(); ++i) {
      words[i] = d.levelSymbology->words[i];
    }
  }
  // Taken before the append, so that it is the start of the new element and the flag word can be
  // found afterwards.
  std::size_t at = out.bytes.size();
  AppendFixedElement(out, ElementType::kLevelSymbology, kLevelSymbologySize,
                     words);
  if (d.levelSymbology && d.levelSymbology->hasApplyMask) {
    // Keeps the low three bits of the mask and sets the top bit to mark it as present: a mask of 5
    // is stored as 0x8005. This must follow the append, which writes the bytes being changed.
    WriteUInt16(out.bytes.data() + at + L::kFlagWord,
                static_cast<std::uint16_t>(
                    0x8000 | (d.levelSymbology->applyMask & 0x7)));
  }
}

bool CountsComponentsAt38(int type) {
  namespace T = ElementType;
  return type == T::kTextNode || type == T::kComplexChain ||
         type == T::kComplexShape || type == T::kSurface || type == T::kSolid;
}

// Fills in what a header could not know when it was encoded: the total length of itself with its
// components and, for some types, the number of components. The length is taken from `offset` to
// the end of the output, so call it after the last component and before anything else is appended.
void PatchComplexHeader(EncodedFile& out, std::size_t offset,
                        const ElementDescription& d, bool wrapLongTotals) {
  namespace C = Layout::ComplexHeader;
  std::size_t span = out.bytes.size() - offset;
  std::uint8_t* header = out.bytes.data() + offset;
  if (d.type == ElementType::kBsplineCurveHeader ||
      d.type == ElementType::kBsplineSurfaceHeader) {
    // B-spline headers have a 32-bit total with its own base and no component count written here,
    // hence the early return.
    WriteInt32Middle(
        header + C::kTotalWords,
        FitField<std::int32_t>((span - C::kBsplineTotalWordsBase) / 2,
                               "B-spline total length in words"));
    return;
  }
  // Counted in 16-bit words from the base, so 200 bytes beyond it give 100. A total above 65535
  // throws, unless wrapping was asked for; then 65540 is stored as 4. The component count below
  // has no such choice and throws when it does not fit.
  const std::size_t totalWords = (span - C::kTotalWordsBase) / 2;
  if (totalWords > 0xFFFF && !wrapLongTotals)
    throw std::length_error("complex element longer than 65535 words");
  WriteUInt16(
      header + C::kTotalWords,
      static_cast<std::uint16_t>(totalWords)); // modulo 2^16 when wrapping
  if (CountsComponentsAt38(d.type)) {
    WriteUInt16(
        header + Layout::Complex::kComponentCount,
        FitField<std::uint16_t>(d.components.size(), "component count"));
  }
}

// A shared-cell instance written in the cell header's layout carries its
// own total words, as a cell header does (without components).
bool IsSharedCellInstanceInCellLayout(const ElementDescription& d) {
  return d.type == ElementType::kSharedCellInstance &&
         std::holds_alternative<CellPayload>(d.payload);
}

// Appends an element and, by recursion, its components, and returns the bounds of everything
// drawn. A depth above 0 tells the encoder that the element is a component.
Bounds AppendElement(EncodedFile& out, const ElementDescription& d,
                     const FileDescription& file, int depth) {
  bool is3d = file.is3d;
  Bounds bounds;
  std::vector<std::uint8_t> bytes =
      EncodeElementBytes(d, is3d, depth > 0, bounds);
  std::size_t offset = out.bytes.size();
  // An index rather than a reference, since the recursive calls add to `locations` and may move
  // its contents.
  std::size_t index = out.locations.size();
  out.locations.push_back(
      ElementLocation{offset, bytes.size(), bytes.size(), d.type, depth});
  out.bytes.insert(out.bytes.end(), bytes.begin(), bytes.end());
  for (const ElementDescription& component : d.components) {
    bounds.Add(AppendElement(out, component, file, depth + 1));
  }
  if (TypeIsComplexHeader(d.type) || IsSharedCellInstanceInCellLayout(d))
    PatchComplexHeader(out, offset, d, file.wrapLongTotalLengths);
  // The span was first entered as the element's own size; now it covers the components as well.
  out.locations[index].spanSize = out.bytes.size() - offset;
  // A range in the description wins over the computed one, but only in this element's bytes: the
  // computed bounds are still returned, so a parent's range follows the geometry. With neither,
  // the range stays as encoded.
  if (d.range) {
    WriteRange(out.bytes.data() + offset, *d.range);
  } else if (!bounds.empty) {
    WriteRange(out.bytes.data() + offset, Range{bounds.low, bounds.high});
  }
  return bounds;
}

} // namespace

// Gives all views every level switched on, the same size and a conversion of 1; the flag bit
// 0x0080 is set on the first view only.
std::array<ViewInfo, kViewCount> FileDescription::DefaultViews() {
  std::array<ViewInfo, kViewCount> views{};
  for (ViewInfo& view : views) {
    view.levelMask.fill(0xFF);
    view.delta = Point3d{1000000, 1000000, 0};
    view.conversion = 1.0;
  }
  views[0].flags = 0x0080;
  return views;
}

// Finds the element with this position in FileDescription::elements, passing over the fixed
// elements and all components. If element 0 is a chain with two components, index 1 is the
// location three places after the chain's. An index past the end throws std::out_of_range.
const ElementLocation& EncodedFile::TopLevel(std::size_t index) const {
  std::size_t seen = 0;
  for (std::size_t i = kHeaderElementCount; i < locations.size(); ++i) {
    if (locations[i].depth != 0)
      continue;
    if (seen++ == index)
      return locations[i];
  }
  throw std::out_of_range("no such top-level element");
}

// The order of the calls is the order in the file. A length or count that does not fit its field
// throws std::length_error, and then no partial result is returned.
EncodedFile Encode(const FileDescription& d) {
  EncodedFile out;
  AppendFileHeader(out, d);
  AppendFixedElement(out, ElementType::kDigitizerSetup, kDigitizerSetupSize,
                     {});
  AppendLevelSymbology(out, d);
  for (const ElementDescription& element : d.elements)
    AppendElement(out, element, d, 0);
  // Set before the marker is added, so it is the end of the last element even when no marker is
  // written.
  out.endMarkerOffset = out.bytes.size();
  if (d.writeEndMarker) {
    out.bytes.push_back(0xFF);
    out.bytes.push_back(0xFF);
  }
  // Pads with zeros up to the next multiple of 512: 1030 bytes become 1536, while 1024 stay as
  // they are. The end marker is already included in the size.
  if (d.padToBlock && out.bytes.size() % kBlockSize) {
    out.bytes.resize((out.bytes.size() / kBlockSize + 1) * kBlockSize, 0);
  }
  return out;
}

// Replaces an existing file. Binary mode matters on Windows, where text mode would expand each
// 0x0A byte. After a failed write, what was written so far stays on disk.
bool WriteBytes(const std::string& path,
                const std::vector<std::uint8_t>& bytes) {
  std::FILE* stream = std::fopen(path.c_str(), "wb");
  if (!stream)
    return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  // fclose comes first in the condition so that the stream is closed even after a short write. Its
  // result counts too, because buffered bytes may fail to reach the disk only then.
  return std::fclose(stream) == 0 && ok;
}

// Builds an unclipped attachment with all level bits on and a scale of 1. The caller can adjust it
// through its ReferenceAttachmentPayload.
ElementDescription ReferenceAttachmentElement(const std::string& fileSpec,
                                              bool application) {
  ReferenceAttachmentPayload r;
  r.fileSpec = fileSpec;
  r.levelFlags.fill(0xFFFF);
  r.conversion = 1.0;
  r.levelSymbology.assign(63, 0);
  ElementDescription e;
  e.type = application ? ElementType::kApplication : ElementType::kGroupData;
  e.level = application ? ApplicationLevel::kReferenceAttachment
                        : GroupDataLevel::kReferenceAttachment;
  e.payload = r;
  return e;
}

// Builds a linkage of a header word, a user id and the data words. The header's low byte counts
// the words after it, id included: three data words give 10 bytes and a count of 4. More than 254
// data words throw std::length_error.
std::vector<std::uint8_t> UserLinkage(std::uint16_t userId,
                                      const std::vector<std::uint16_t>& words) {
  std::vector<std::uint8_t> bytes(4 + 2 * words.size());
  const std::uint8_t wordsAfterHeader =
      FitField<std::uint8_t>(words.size() + 1, "user linkage length in words");
  WriteUInt16(
      bytes.data() + Layout::Linkage::kHeaderWord,
      static_cast<std::uint16_t>(kUserDataLinkageBit | wordsAfterHeader));
  WriteUInt16(bytes.data() + Layout::Linkage::kUserId, userId);
  for (std::size_t i = 0; i < words.size(); ++i) {
    WriteUInt16(bytes.data() + Layout::Linkage::kUserData + 2 * i, words[i]);
  }
  return bytes;
}

std::vector<std::uint8_t> DatabaseUserLinkage(std::uint16_t databaseId,
                                              std::uint16_t entity,
                                              std::uint32_t mslink) {
  // Six words make 16 bytes. The zeros reserve the space in which the 32-bit mslink is then
  // written in little-endian order: 4711, or 0x1267, is stored as 67 12 00 00.
  std::vector<std::uint8_t> bytes =
      UserLinkage(databaseId, {0x0F81, entity, 0, 0, 0, 0});
  WriteUInt32LittleEndian(bytes.data() + Layout::Linkage::kDatabaseMslink,
                          mslink);
  return bytes;
}

// Has a fixed size and its own layout instead of the user linkage's. The mslink takes three bytes,
// lowest first, so 0x123456 becomes 56 34 12; it must be below 2^24, as higher bits are not
// stored.
std::vector<std::uint8_t> DmrsLinkage(std::uint16_t entity,
                                      std::uint32_t mslink) {
  namespace L = Layout::Linkage;
  std::vector<std::uint8_t> bytes(L::kDmrsSize, 0);
  WriteUInt16(bytes.data() + L::kDmrsEntity, entity);
  bytes[L::kDmrsMslink] = static_cast<std::uint8_t>(mslink & 0xFF);
  bytes[L::kDmrsMslink + 1] = static_cast<std::uint8_t>((mslink >> 8) & 0xFF);
  bytes[L::kDmrsMslink + 2] = static_cast<std::uint8_t>((mslink >> 16) & 0xFF);
  return bytes;
}

// The colour takes one byte inside the six reserved words, so it must be an index from 0 to 255.
std::vector<std::uint8_t> ShapeFillLinkage(int fillColor) {
  std::vector<std::uint8_t> bytes =
      UserLinkage(kLinkageIdShapeFill, {0, 0, 0, 0, 0, 0});
  bytes[Layout::Linkage::kFillColor] = static_cast<std::uint8_t>(fillColor);
  return bytes;
}

} // namespace DgnV7
