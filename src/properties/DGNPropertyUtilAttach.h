//===- DGNPropertyUtilAttach.h - The two steps that attach a property -----===//
//
// An element's properties reach the host in two ways at once: the owning
// object lists their ids, and the property objects are registered in the
// property database of the producer's universe. Every owner performs both
// steps, in this order, for each property:
//
//   DGNPropertyUtil::AddPropertyIdToSet(property, owner's id set);
//   DGNPropertyUtil::AddPropertyToDatabase(property);
//
// The id step always appends (the same property twice gives two entries).
// The database step asks for the current producer context anew on each call;
// no context, no universe or no database makes it do nothing. A null
// property makes either step do nothing. The library never deletes a property
// after handing it over.
//
// The database owns what it is given, so the database step registers each
// property object once: a property that several owners list (the bodies of
// one solid share their element's properties), or that one owner lists
// twice, is registered by its first attach only. Every owner still lists
// its id.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILATTACH_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILATTACH_H

#include "vesk/api/IdSet.h"

namespace Vesk {

class IProperty;

namespace DGNPropertyUtil {

void AddPropertyIdToSet(const IProperty *property, IdSet &set);
void AddPropertyToDatabase(const IProperty *property);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILATTACH_H
