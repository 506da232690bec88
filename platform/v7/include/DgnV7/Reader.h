// Reading V7 design files.
//
//   DgnV7::ReadResult result = DgnV7::ReadDesignFile("site.dgn");
//   if (result.status == DgnV7::ReadStatus::Success) use(*result.file);
//
// The reader makes one pass over one buffer holding the whole file. It never
// reads outside an element's bytes: a length, count or offset that does not fit
// costs the damaged element, or the rest of the element stream when the
// element's own length cannot be trusted (see Damage), and the file is still
// loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DgnV7/DesignFile.h"

namespace DgnV7 {

// The outcome of opening a file; the platform turns each into a load status
// of its own (see DgnPlatform/V7Import.h). Damage of the design file header
// group (the file header, or the digitizer setup and level symbology elements
// that directly follow it) makes a file DamagedHeader; damage after it does
// not fail the read (see Damage).
//
// Reading from disk costs what the file holds up to the point where it is
// known not to be a design file: a file that is not a regular file is never
// read, and of any other file the design-file header is read and classified
// before the rest is.
enum class ReadStatus {
  Success,
  NotFound,       // no file at the path
  IsDirectory,    // the path names a directory
  NotRegularFile, // a device, pipe or socket: never read (reading may not end)
  Unreadable,     // the file exists but cannot be opened or read
  TooShort,       // a V7 signature, but the file ends inside the file header
  NotDesignFile,  // no V7 signature (an empty file, a cell library, ...)
  V8Format,       // an OLE compound file: a V8 design file, which is not read
  DamagedHeader,  // the design file header group is damaged
};

const char* ToString(ReadStatus status);

struct ReadResult {
  ReadStatus status = ReadStatus::NotDesignFile;
  std::unique_ptr<DesignFile> file; // set on Success
  std::string message;              // why, when not Success, in words
                                    // that do not repeat the path
};

// Reads and decodes the file at `path` (wide paths on Windows).
ReadResult ReadDesignFile(const std::filesystem::path& path);

// Decodes a file already in memory.
ReadResult ReadDesignBuffer(std::vector<std::uint8_t> bytes);

// Receives each top-level element, whole, in file order; `file` is the file
// being read (its header and bytes are there; its elements stay empty).
using ElementSink =
    std::function<void(const DesignFile& file, Element&& element)>;

// How much of each top-level graphic element (IsGraphic) a read hands its
// sink:
//  kWhole  the element as decoded, with its components;
//  kFrame  the element without its geometry, for a sink that decodes it
//          again when it needs it (DecodeElementAt): its point lists are
//          left empty and its components out. The read decodes and checks
//          the element, components included, as it does a whole one, so the
//          same elements reach the sink, with the same spans, linkages and
//          fields, and the same damage is noted.
// Other elements always arrive whole.
enum class GraphicDetail { kWhole, kFrame };

// The same reads, handing each top-level element to `sink` as soon as it is
// decoded instead of keeping it in the result's `elements`, for callers that
// turn elements into something else and need not hold them all at once.
// Everything else of the result is as above. The elements of the design-file
// header group reach the sink only once the group is known to be whole: when
// it is damaged the read answers DamagedHeader and nothing reaches the sink.
ReadResult ReadDesignFile(const std::filesystem::path& path,
                          const ElementSink& sink,
                          GraphicDetail detail = GraphicDetail::kWhole);
ReadResult ReadDesignBuffer(std::vector<std::uint8_t> bytes,
                            const ElementSink& sink,
                            GraphicDetail detail = GraphicDetail::kWhole);

// Decodes again the top-level element at `offset` of a file one of the
// reads above returned, given the span the read delivered it with
// (Element::spanSize; 0 for "up to the end of the file"). Where the read
// delivered a top-level element, that element with its components, exactly
// as delivered; false where no whole element starts (nothing is read
// outside the file's bytes, nor past the span). Damage met again is not
// noted again. The cost is bounded by the span: the search for where a
// complex element ends is not made again. What `element` held before is
// replaced (on false, what it then holds is unspecified); the storage of
// its linkages and points is reused, so a caller that decodes element after
// element into the same one allocates only for the larger ones.
bool DecodeElementAt(const DesignFile& file, std::size_t offset,
                     std::size_t span, Element& element);

// One line about the damage of a file's element stream, for a console (no
// line end; empty without damage): the first damage's message and, when
// there is more, how many more damaged elements there are and whether the
// last one ended the stream:
//   "<first message>; 3 more damaged elements after it, the last at byte
//   90112 ending the element stream"
std::string DamageLine(const DesignFile& file);

// The signature tests, on the first bytes of a file. A V7 design file starts
// 08 09 FE 02 (2D) or C8 09 FE 02 (3D): the file header's level, type and
// length. Cell libraries (08 05 17 00) are not design files.
bool HasDesignFileSignature(const std::uint8_t* data, std::size_t size);
bool HasCompoundFileSignature(const std::uint8_t* data, std::size_t size);

} // namespace DgnV7
