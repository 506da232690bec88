// Decoding the typed payload of one element.
#pragma once

#include <string>

#include "DgnV7/ByteView.h"
#include "DgnV7/Element.h"
#include "FieldReader.h"

namespace DgnV7 {

// Decodes element.payload from `data`, the element's bytes up to its linkages,
// for element.type and element.level. Returns false when a field, count or
// offset does not fit the data; `problem` then says which. The storage of a
// point list the payload held before is reused. Without `withPoints` the
// points of a point list are checked to fit as they are with it, but not
// read: its payload is left without them.
bool DecodePayload(Element& element, ByteView data, bool is3d,
                   std::string& problem, bool withPoints = true);

// A 118-byte view description at `at`.
ViewInfo DecodeViewInfo(FieldReader& reader, std::size_t at);

} // namespace DgnV7
