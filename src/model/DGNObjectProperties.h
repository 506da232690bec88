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

#include <memory>

namespace Vesk {

class IProperty;

template <class Base> class WithProperties : public Base {
public:
  using Base::Base;

  const IdSet &Properties() const override {
    static const IdSet none;
    return properties ? *properties : none;
  }

  void AddProperty(const IProperty *property) {
    if (!properties)
      properties = std::make_unique<IdSet>();
    DGNPropertyUtil::AddPropertyIdToSet(property, *properties);
    DGNPropertyUtil::AddPropertyToDatabase(property);
  }

protected:
  /// Made with the first property: most objects have none.
  std::unique_ptr<IdSet> properties;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTPROPERTIES_H
