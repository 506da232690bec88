//===- vesk/zeph/ZephBrep.h - A Zeph body handed to the host -------------===//
//
// The host object of one Zeph body: an IBrep with an id, a label, the
// body's placement, render styles and visibility. The brep takes the body
// it is given and frees it when it is destroyed.
//
// Decisions:
// - SrcGeomType answers the type given at construction, or, when that is
//   Unknown (0), the geometry type the body was restored with, so that the
//   producer's body filter sees what kind of body it holds.
// - A body that another brep took already is not taken again: the second
//   brep holds no body (Body() is null) rather than freeing it twice.
// - Tolerances are the stand-in kernel's: linear 1e-6, angular 1e-10, and no
//   parameter tolerance (-1.0).
// - Lengths are metres (LengthUnit Meter, specified); the display units are
//   not specified. Transform is null until SetTransform is called, then the
//   kept copy. Visible until SetVisible(false).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_ZEPH_ZEPHBREP_H
#define VESK_ZEPH_ZEPHBREP_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IBrep.h"
#include "vesk/zeph/ZephKernel.h"

#include <optional>

namespace Vesk {

class VESK_ZEPH_INTERFACE_EXPORT ZephBrep : public IBrep {
public:
  ZephBrep(const UTF8String &objectId, const UTF16String &displayName,
           BODY *kernelBody, ProducerGeometryTypeEnum sourceType);
  ~ZephBrep() override;
  ZephBrep(const ZephBrep &) = delete;
  ZephBrep &operator=(const ZephBrep &) = delete;

  // IObject
  UTF8String Id() const override;
  UTF16String Label() const override;

  // IGeometry
  double AngularTolerance() const override;
  double LinearTolerance() const override;
  double ParamTolerance() const override;
  IdSet Styles() const override;

  // ITransformable, IUnit, IVisible
  const Matrix3d *Transform() const override;
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum &unit) const override;
  bool IsVisible() const override;

  // IBrep
  ProducerGeometryTypeEnum SrcGeomType() const override;

  void SetStyles(const IdSet &styleIds) { styles = styleIds; }
  void SetTransform(const Matrix3d &matrix) { transform = matrix; }
  void SetVisible(bool value) { visible = value; }

  /// The body, or null once it was detached (or when none was taken).
  const BODY *Body() const { return body; }

protected:
  /// Gives up the body: the caller owns it from now on.
  BODY *ReleaseBody();

private:
  UTF8String id;
  UTF16String label;
  BODY *body = nullptr;
  ProducerGeometryTypeEnum geometryType;
  IdSet styles;
  std::optional<Matrix3d> transform;
  bool visible = true;
};

} // namespace Vesk

#endif // VESK_ZEPH_ZEPHBREP_H
