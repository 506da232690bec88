//===- DGNUtilIds.h - Object ids and the model key ------------------------===//
//
// The ids of model components, cell definitions, cell instances, dropped
// elements and geometry objects are composed from parts joined with "_" and
// replaced by their SHA-1 digest text (StringUtil::AStringToSHA1). Equal
// parts always give equal ids, which is how the walks find a component they
// have produced already. Ids must come out byte for byte as below:
//
//   MakeElementId         out += prefix "_" number; out = digest(out)
//   MakeElementObjectId   MakeElementId with the element's id
//   MakeGeometryId        subIndex 0: MakeElementId(componentId, element id)
//                         else: MakeElementId(componentId, subElementId),
//                         then subIndex appended to the digest, unhashed
//   MakeGeometryIdFor     with a parent transform, and the element in a
//                         shared cell or in a 3D model:
//                         out += componentId "_" geometryId; digest;
//                         otherwise exactly MakeGeometryId
//   MakeModelObjectId     digest(prefix "_" file name "_" model id
//                         [nesting] [counter] [suffix]); the counter digits
//                         (and one step of the counter) only with a parent
//                         transform and a 3D model
//   MakeCellObjectId      normal cell: digest(prefix "_" id "_" "compid");
//                         shared cell: digest(file name "_" (definition id
//                         | name) [counter]), the counter (not advanced)
//                         only with a parent transform
//   GetUniqueModelName    the file's native path followed by the model id,
//                         UTF-16, not hashed
//   MakeFileDistinctId    digest(id "_" the file's native path): the id of a
//                         cell definition whose id is held by a definition
//                         made from another file (two files of one name in
//                         different folders)
//
// Numbers: model ids and the counter "%d"; element ids, definition ids and
// sub-indexes "%llu". The counter is DGNProducerImpl::idCounter of the
// current producer context.
//
// Failures produce no id and leave out as the caller passed it: a model
// without a file (MakeModelObjectId, GetUniqueModelName), a cell whose
// handler is no cell handler (MakeCellObjectId), a null record
// (MakeGeometryId, MakeGeometryIdFor). A file without a name contributes an
// empty file name, a failed name extraction an empty name, a failed
// definition-id query the digit 0.
//
// Decision: without a current producer context the counter contributes
// nothing and nothing is advanced.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUTILIDS_H
#define VESK_DGN_MODEL_DGNUTILIDS_H

#include "model/GeometryInfo.h"

#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ElementHandle.h"
#include "Geom/Transform.h"

#include <cstdint>

namespace Vesk {

namespace DGNUtil {

/// "_", the separator of id parts.
extern const UTF8String IdSeparator;
/// "compid", the marker of cell-definition ids.
extern const UTF8String CellDefinitionMarker;

void MakeElementId(const UTF8String &prefix, std::uint64_t number,
                   UTF8String &out);
void MakeElementObjectId(const UTF8String &prefix,
                         const Bentley::DgnPlatform::ElementHandle &element,
                         UTF8String &out);
void MakeGeometryId(const GeometryInfo *info, UTF8String &out);
void MakeGeometryIdFor(const GeometryInfo *info,
                       const Bentley::Transform *parentTransform,
                       UTF8String &out);
void MakeModelObjectId(const UTF8String &prefix,
                       Bentley::DgnPlatform::DgnModel *model,
                       std::int32_t nestingNumber,
                       const Bentley::Transform *parentTransform,
                       const UTF16String &suffix, UTF8String &out);
void MakeCellObjectId(const UTF8String &prefix,
                      Bentley::DgnPlatform::DgnModel *model,
                      const Bentley::DgnPlatform::ElementHandle &cell,
                      const Bentley::Transform *parentTransform,
                      UTF8String &out);
void GetUniqueModelName(Bentley::DgnPlatform::DgnModel *model,
                        UTF16String &out);
/// A file without a name contributes an empty path; a null file nothing but
/// the separator.
void MakeFileDistinctId(Bentley::DgnPlatform::DgnFile *file, UTF8String &id);

} // namespace DGNUtil

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUTILIDS_H
