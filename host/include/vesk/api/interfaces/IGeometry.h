//===- vesk/api/interfaces/IGeometry.h - The base of geometry objects -----===//
//
// Bases: IObject (primary; slots 0-11), ITransformable, IUnit, IVisible.
// Own slots: 12 AngularTolerance, 13 LinearTolerance, 14 ParamTolerance,
// 15 IsNetVisible, 16 Styles, 17 NetStyles, 18 Materials.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IGEOMETRY_H
#define VESK_API_INTERFACES_IGEOMETRY_H

#include "vesk/Export.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/ITransformable.h"
#include "vesk/api/interfaces/IUnit.h"
#include "vesk/api/interfaces/IVisible.h"

namespace Vesk {

class VESK_API_EXPORT IGeometry : public IObject,
                                  public ITransformable,
                                  public IUnit,
                                  public IVisible {
public:
  IGeometry() = default;
  ~IGeometry() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// The tolerances the geometry was made with; -1.0 (none given) by
  /// default.
  virtual double AngularTolerance() const;
  virtual double LinearTolerance() const;
  virtual double ParamTolerance() const;
  /// Whether the geometry is shown once its owners' visibility is taken
  /// into account; IsVisible() by default.
  virtual bool IsNetVisible() const;
  /// The geometry's own render-style ids; empty by default.
  virtual IdSet Styles() const;
  /// The styles in effect once inherited ones are taken into account; empty
  /// by default.
  virtual IdSet NetStyles() const;
  /// The geometry's material ids; empty by default.
  virtual IdSet Materials() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IGEOMETRY_H
