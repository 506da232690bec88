//===- DGNTypeIds.cpp - The producer's own extension-data type ids --------===//

#include "model/DGNTypeIds.h"

namespace Vesk {

const UTF8String FreeorbitTypeId("9E5358D0-F419-4224-8385-D5F9A9C56134");
const UTF8String MarkerTypeId1("59CBC725-5491-48EF-ADDF-F2011189D6D1");
const UTF8String MarkerTypeId2("59CBC725-5491-48EF-ADDF-F2011189D6D2");

} // namespace Vesk
