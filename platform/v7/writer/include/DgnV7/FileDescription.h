// Descriptions of design files for the writer: what to write, not how.
//
// An ElementDescription carries the same typed payload that the reader
// produces, so a file read back gives the described values. The writer works
// out the rest: lengths, total lengths and component counts of complex
// elements, the attribute index and bit, the complex bit of components, and
// the range (from the geometry, unless given).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DgnV7/Element.h"
#include "DgnV7/FileHeader.h"
#include "DgnV7/Payloads.h"

namespace DgnV7 {

struct ElementDescription {
  int type = ElementType::kLine;
  int level = 1;
  int color = 0, weight = 0, style = 0;
  int elementClass = ElementClass::kPrimary;
  // Properties bits other than the class and the attribute bit.
  std::uint16_t propertyBits = 0;
  std::uint16_t graphicGroup = 0;
  bool deleted = false;
  std::optional<Range> range; // else computed from the geometry
  // Raw linkages, each a whole linkage with its header word (even length).
  std::vector<std::vector<std::uint8_t>> linkages;
  Payload payload;
  // For elements without a typed payload: the bytes after the headers.
  std::vector<std::uint8_t> body;
  std::vector<ElementDescription> components;
};

struct FileDescription {
  bool is3d = false;
  std::int32_t subUnitsPerMaster = 1000;
  std::int32_t uorPerSubUnit = 10;
  std::string masterUnitName = "m";
  std::string subUnitName = "mm";
  Point3d globalOrigin;
  // Views of the file header; by default view 0 is on and shows every level.
  std::array<ViewInfo, kViewCount> views = DefaultViews();
  // The type 10 element after the file header (64 zero words when absent).
  std::optional<LevelSymbologyPayload> levelSymbology;
  std::vector<ElementDescription> elements;
  bool writeEndMarker = true;
  bool padToBlock = false; // pad with zeros to a multiple of 512 bytes
  // Store a 16-bit total length longer than 65535 words modulo 2^16, as
  // GDAL's writer does, instead of refusing the element.
  bool wrapLongTotalLengths = false;

  static std::array<ViewInfo, kViewCount> DefaultViews();
};

// A reference attachment element to `fileSpec` (type 5 level 9, or type 66
// level 5 with `application`): every level shown in every view, scale 1,
// the reference's origin on the master's origin, the identity matrix, no
// clip. Set further fields of its payload before writing.
ElementDescription ReferenceAttachmentElement(const std::string& fileSpec,
                                              bool application = false);

// Linkage builders.
std::vector<std::uint8_t> UserLinkage(std::uint16_t userId,
                                      const std::vector<std::uint16_t>& words);
std::vector<std::uint8_t> DatabaseUserLinkage(std::uint16_t databaseId,
                                              std::uint16_t entity,
                                              std::uint32_t mslink);
std::vector<std::uint8_t> DmrsLinkage(std::uint16_t entity,
                                      std::uint32_t mslink);
std::vector<std::uint8_t> ShapeFillLinkage(int fillColor);

} // namespace DgnV7
