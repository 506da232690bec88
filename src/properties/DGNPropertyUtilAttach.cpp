//===- DGNPropertyUtilAttach.cpp - The two steps that attach a property ---===//

#include "properties/DGNPropertyUtilAttach.h"

#include "model/DGNUniverse.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/Property.h"
#include "vesk/api/PropertyDatabase.h"

namespace Vesk {

// Attaches a property to its owner in two independent null-tolerant steps, one listing its id and
// one registering the object through the current producer's universe.
void DGNPropertyUtil::AddPropertyIdToSet(const IProperty *property,
                                         IdSet &set) {
  if (property)
    set.AddWithoutUniquenessCheck(property->Id());
}

void DGNPropertyUtil::AddPropertyToDatabase(const IProperty *property) {
  if (!property)
    return;
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || !producer->universe)
    return;
  DGNUniverse *universe = producer->Universe();
  PropertyDatabase *database = universe->PropertyDatabase();
  // The database is tested first, so a property is not noted as registered while no database can
  // take it.
  if (database && universe->NoteRegistration(property))
    database->AddProperty(property);
}

} // namespace Vesk
