//===- vesk/api/interfaces/IComponent.h - A part or an assembly -----------===//
//
// Bases: IObject (primary; slots 0-11), IAttributeSets, IUnit.
// Own slots: 12 FileProperties, 13 Styles, 14 IsSingleUnderRoot_ex,
// 15 ConfigSet, 16 DefaultConfigId, 17 Materials.
//
// The member FileProperties hides the class of that name inside every class
// derived from IComponent: name the class there as ::Vesk::FileProperties.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_ICOMPONENT_H
#define VESK_API_INTERFACES_ICOMPONENT_H

#include "vesk/Export.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/IAttributeSets.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IUnit.h"

namespace Vesk {

class FileProperties;

class VESK_API_EXPORT IComponent : public IObject,
                                   public IAttributeSets,
                                   public IUnit {
public:
  IComponent() = default;
  ~IComponent() override;

  /// The properties of the file the component was read from, owned by the
  /// component; null by default.
  virtual const ::Vesk::FileProperties *FileProperties() const;
  /// The component's render-style ids; empty by default.
  virtual IdSet Styles() const;
  /// Whether the component occurs once under the root; false by default.
  virtual bool IsSingleUnderRoot_ex() const;
  /// The ids of the component's configurations; empty by default.
  virtual IdSet ConfigSet() const;
  /// The id of the default configuration; not specified by default.
  virtual IsValueSpecifiedEnum DefaultConfigId(UTF8String &configId) const;
  /// The component's material ids; empty by default.
  virtual IdSet Materials() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_ICOMPONENT_H
