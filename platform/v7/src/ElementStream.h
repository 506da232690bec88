// Decoding the element stream of a design file.
#pragma once

#include <cstddef>

#include "DgnV7/DesignFile.h"
#include "DgnV7/Reader.h"

namespace DgnV7 {

// Decodes file.header from the file header at the start of file.bytes, which
// the caller has checked to be complete.
void DecodeFileHeader(DesignFile& file);

// Decodes every element of file.bytes, in one pass. Stops at the
// end-of-design marker, at the end of the file, at zero padding that runs to
// the end of the file, or at damage that leaves no sound length to go on
// from; every damage is noted in file.damages (see Damage). Each whole
// top-level element goes to `sink` when one is given, else to
// file.elements. With a sink, the elements that start before `holdUntil`
// (the design-file header group) are held back until the stream has passed
// that offset, and dropped when damage lies in it, and the top-level graphic
// elements reach it in `detail` (see GraphicDetail).
void DecodeElementStream(DesignFile& file, const ElementSink* sink,
                         std::size_t holdUntil, GraphicDetail detail);

} // namespace DgnV7
