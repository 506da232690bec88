// Decoding the element stream of a design file.
#pragma once

#include "DgnV7/DesignFile.h"

namespace DgnV7 {

// Decodes file.header from the file header at the start of file.bytes, which
// the caller has checked to be complete.
void DecodeFileHeader(DesignFile& file);

// Decodes every element of file.bytes into file.elements, in one pass. Stops
// at the end-of-design marker, at the end of the file, at zero padding that
// runs to the end of the file, or at the first damage (file.damage).
void DecodeElementStream(DesignFile& file);

}  // namespace DgnV7
