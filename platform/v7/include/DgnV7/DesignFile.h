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

// Damage in the element stream, and what it costs. An element whose own
// length is sound (it fits the file, or its complex element, and holds the
// element header) but whose content is not (a display header, attribute
// index, count, offset or string that does not fit it, complex elements
// nested more than 64 deep) is lost alone: it is left out and the stream
// goes on past it. A damaged linkage area (a linkage that runs past the
// element, or a user-data linkage of size 0) costs only the linkages from
// the damage on: the element keeps the linkages before it. A component so damaged is left out of its complex
// element; a component whose own length is not sound costs the whole
// complex element; a complex header whose components cannot be placed (its
// total length runs past the file or its own complex element, or ends
// inside the header) is lost alone and the elements after it are read as
// they come (its components then stand at top level, with isComponent set).
// An element whose own length is not sound ends the stream: whole
// top-level elements before it are loaded, nothing from it on. Finding
// where complex elements end takes at most four steps per byte of the file:
// when complex headers claim so many components after them that the steps
// run out, the complex elements from there on end at their stated total
// lengths (noted once, at the header that found none left).
struct Damage {
  std::size_t offset =
      0; // byte offset of the innermost element whose bytes are bad
  std::string message; // one console line naming the offset and what is lost
  bool endsStream = false; // nothing from this element on is loaded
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
  // header's total length (not by the complex bit, which some writers also
  // set on top-level headers). Two writers' faults are read through: a total
  // length that leaves out the header's own linkages (as some writers' cells
  // have) is taken with them when the components end exactly there; and a
  // 16-bit total length that overflowed (GDAL's writer, on chains of more
  // than about 14,000 vertices) is known when whole components do not end
  // there, or when the header states a component count and another element
  // with the complex bit follows: the components are then the elements with
  // the complex bit that follow the header, when they are as many as it
  // states and end a whole number of 2^16 words past the stated end. A
  // deleted complex header is skipped alone: components of it that are not
  // marked deleted themselves then stand at top level, with isComponent set.
  std::vector<Element> elements;

  // Every damage, in file order; only the last can end the stream.
  std::vector<Damage> damages;
  std::size_t deletedElementCount =
      0; // skipped deleted elements, components included
  // Where the element stream ends: the end-of-design marker (FF FF), the
  // start of zero bytes that run to the end of the file, the file size, or
  // the offset of the top-level element whose damage ended the stream.
  std::size_t endOffset = 0;

  std::vector<std::uint8_t> bytes; // the whole file
};

} // namespace DgnV7
