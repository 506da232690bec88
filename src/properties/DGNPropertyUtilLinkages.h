//===- DGNPropertyUtilLinkages.h - Requested linkages as properties -------===//
//
// The host names the user-data linkage ids it wants (the options'
// RequestedLinkageIDs, copied into the producer context). Every linkage of
// an element with one of those ids becomes one single property whose value
// is the linkage's raw data as Base64 text; the data is not interpreted.
//
// FindRequestedLinkages asks the platform for the element's linkages of each
// requested id, ids ascending, and lists them in that order; no requested id
// (or no producer context) reads nothing. Each id goes to the platform as it
// is: for an id of 0 the platform answers every linkage of the element. MakeLinkageProperties numbers the
// listed linkages from 0 across all ids of the element (a linkage without
// data is skipped but still takes its number) and makes, for number i of a
// linkage with primary id p, under the owner's \p prefix:
//
//   label  "Linkage_" p "_" i
//   id     prefix "Linkage_" p "_" i i     (no separator after the prefix;
//                                           the number stands twice)
//
// So with ids 7 and 20 requested and linkages 7, 20, 20 on an element, the
// labels are Linkage_7_0, Linkage_20_1, Linkage_20_2 and the ids end in
// Linkage_7_00, Linkage_20_11, Linkage_20_22.
//
// A linkage's size comes from its header in the file; the Base64 text takes
// only the part of the data that lies inside the element (LinkageRecord.h),
// and the platform's walk ends the linkage area at a linkage that cannot be
// right (DgnPlatform/MSElement.h), so a damaged area costs only the
// linkages from the damage on.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILLINKAGES_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILLINKAGES_H

#include "properties/LinkageRecord.h"

#include "vesk/api/Strings.h"

#include "DgnPlatform/ElementHandle.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class IProperty;

/// One listed linkage: its header and data, and the end of its element's
/// data.
struct LinkagePosition {
  const void *header;
  const std::uint8_t *data;
  const std::uint8_t *elementEnd;
};

namespace DGNPropertyUtil {

/// Appends the element's linkages of every requested id to \p records;
/// whether \p records holds any afterwards.
bool FindRequestedLinkages(const Bentley::DgnPlatform::ElementHandle &element,
                           std::vector<LinkagePosition> &records);

/// Appends one property per listed linkage to \p out.
void MakeLinkageProperties(const std::vector<LinkagePosition> &records,
                           const UTF8String &prefix,
                           std::vector<IProperty *> &out);

/// The property of one linkage with number \p index; false (nothing
/// appended) for a null record or one without data.
bool MakeLinkageProperty(LinkageRecord *record, const UTF8String &prefix,
                         std::uint16_t index, std::vector<IProperty *> &out);

/// The two steps for one element, as CollectElementProperties takes them.
void CollectLinkageProperties(
    const UTF8String &prefix,
    const Bentley::DgnPlatform::ElementHandle &element,
    std::vector<IProperty *> &out);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILLINKAGES_H
