//===- DGNObjectProperties.h - The properties of a produced object --------===//
//
// Instances, geometric sets, polygon meshes, curves and solid bodies keep
// the ids of their properties; AddProperty lists the property's id and
// registers the property in the universe's database (DGNPropertyUtilAttach.h).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTPROPERTIES_H
#define VESK_DGN_MODEL_DGNOBJECTPROPERTIES_H

#include "properties/DGNPropertyUtilAttach.h"

#include "vesk/api/IdSet.h"

namespace Vesk {

class IProperty;

template <class Base> class WithProperties : public Base {
public:
  using Base::Base;

  const IdSet &Properties() const override { return properties; }

  void AddProperty(const IProperty *property) {
    DGNPropertyUtil::AddPropertyIdToSet(property, properties);
    DGNPropertyUtil::AddPropertyToDatabase(property);
  }

protected:
  IdSet properties;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTPROPERTIES_H
