// DesignFile: a V7 design file decoded into neutral structures.
//
// The file's bytes are held in one buffer; elements, linkages and their raw
// views point into it, so a DesignFile is movable but not copyable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DgnV7/Element.h"
#include "DgnV7/FileHeader.h"
#include "DgnV7/Payloads.h"

namespace DgnV7 {

constexpr int kVersionMajor = 7;
constexpr int kVersionMinor = 0;

// Where the element stream is damaged: an element length that runs past the
// end of the file or of its complex element, a complex header whose
// components run past the file, a count, offset or string that does not fit
// its element, a linkage that runs past its element, or complex elements
// nested more than 64 deep. Whole top-level elements before the damaged one
// are loaded; nothing from the damaged top-level element on is (a complex
// element is not kept with part of its components). `offset` is that of the
// innermost element whose bytes are bad.
struct Damage {
  std::size_t offset = 0;  // byte offset of the element whose bytes are bad
  std::string message;     // one console line naming the offset
};

struct DesignFile {
  DesignFile() = default;
  DesignFile(const DesignFile&) = delete;
  DesignFile& operator=(const DesignFile&) = delete;
  DesignFile(DesignFile&&) = default;
  DesignFile& operator=(DesignFile&&) = default;

  FileHeader header;
  // The first type 10 element, when the file has one.
  std::optional<LevelSymbologyPayload> levelSymbology;
  // The last colour table (type 5 level 1) in the file, when there is one.
  std::optional<ColorTablePayload> colorTable;

  // Top-level elements in file order, the file header first. Deleted elements
  // are left out. Components are inside their complex headers, found by the
  // header's total length (not by the complex bit); a total length that
  // leaves out the header's own linkages (as some writers' cells have) is
  // taken with them when the components end exactly there. A deleted complex header
  // is skipped alone: components of it that are not marked deleted themselves
  // then stand at top level, with isComponent set.
  std::vector<Element> elements;

  std::optional<Damage> damage;
  std::size_t deletedElementCount = 0;  // skipped deleted elements, components included
  // Where the element stream ends: the end-of-design marker (FF FF), the
  // start of zero bytes that run to the end of the file, the file size, or
  // the offset of the damaged top-level element.
  std::size_t endOffset = 0;

  std::vector<std::uint8_t> bytes;  // the whole file
};

}  // namespace DgnV7
