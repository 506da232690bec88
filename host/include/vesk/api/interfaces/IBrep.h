//===- vesk/api/interfaces/IBrep.h - A solid-kernel body ------------------===//
//
// Bases: IGeometry (primary; slots 0-18), ISubEntityStyles,
// ISubObjectPersistentIds. Own slots: 19 SrcGeomType, 20 IsGraphicPMI_ex.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IBREP_H
#define VESK_API_INTERFACES_IBREP_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/interfaces/IGeometry.h"
#include "vesk/api/interfaces/ISubEntityStyles.h"
#include "vesk/api/interfaces/ISubObjectPersistentIds.h"

namespace Vesk {

class VESK_API_EXPORT IBrep : public IGeometry,
                              public ISubEntityStyles,
                              public ISubObjectPersistentIds {
public:
  IBrep() = default;
  ~IBrep() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// The kind of geometry the body was made from; Unknown (0) by default.
  virtual ProducerGeometryTypeEnum SrcGeomType() const;
  /// false by default.
  virtual bool IsGraphicPMI_ex() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IBREP_H
