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
