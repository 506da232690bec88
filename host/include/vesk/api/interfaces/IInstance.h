//===- vesk/api/interfaces/IInstance.h - A placed occurrence --------------===//
//
// Bases: ITransformable (primary; slots 0-1), IObject, IUnit, IVisible.
// Own slots: 2 InstanceChild, 3 ConfigId, 4 Materials, 5 Styles.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IINSTANCE_H
#define VESK_API_INTERFACES_IINSTANCE_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/ITransformable.h"
#include "vesk/api/interfaces/IUnit.h"
#include "vesk/api/interfaces/IVisible.h"

namespace Vesk {

class VESK_API_EXPORT IInstance : public ITransformable,
                                  public IObject,
                                  public IUnit,
                                  public IVisible {
public:
  IInstance() = default;
  ~IInstance() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// What the instance instantiates; an empty id by default.
  virtual InstanceChildId InstanceChild() const;
  /// The configuration of the instantiated component; not specified by
  /// default.
  virtual IsValueSpecifiedEnum ConfigId(UTF8String &configId) const;
  /// The instance's material ids; empty by default.
  virtual IdSet Materials() const;
  /// The instance's render-style ids; empty by default.
  virtual IdSet Styles() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IINSTANCE_H
