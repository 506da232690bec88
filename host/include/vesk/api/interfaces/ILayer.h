//===- vesk/api/interfaces/ILayer.h - A named group of objects ------------===//
//
// Bases: IObject (primary; slots 0-11), IVisible.
// Own slots: 12 Description, 13 LayerNumber, 14 MemberSet, 15 ReservedSet.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_ILAYER_H
#define VESK_API_INTERFACES_ILAYER_H

#include "vesk/Export.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IVisible.h"

namespace Vesk {

class VESK_API_EXPORT ILayer : public IObject, public IVisible {
public:
  ILayer() = default;
  ~ILayer() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// "" by default.
  virtual UTF16String Description() const;
  /// 0 by default.
  virtual int LayerNumber() const;
  /// The ids of the layer's members; an empty set by default.
  virtual const IdSet &MemberSet() const;
  /// Reserved; an empty set by default.
  virtual const IdSet &ReservedSet() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_ILAYER_H
