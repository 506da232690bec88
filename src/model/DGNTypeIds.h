//===- DGNTypeIds.h - The producer's own extension-data type ids ----------===//
//
// Besides the type ids of the extension-data library
// (ExtensionDataTypeIdDefinition), produced objects answer three fixed ids
// of the producer's own:
//
//   FreeorbitTypeId  parts and assemblies: the content "Freeorbit"
//   MarkerTypeId1    instances of shared cells, and every geometric set:
//                    specified, with no content
//   MarkerTypeId2    instances that carry the second marker: specified, with
//                    no content
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNTYPEIDS_H
#define VESK_DGN_MODEL_DGNTYPEIDS_H

#include "vesk/api/Strings.h"

namespace Vesk {

extern const UTF8String FreeorbitTypeId;
extern const UTF8String MarkerTypeId1;
extern const UTF8String MarkerTypeId2;

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNTYPEIDS_H
