//===- vesk/parasolid_bridge/ParasolidBridgeBodyData.h -------------------===//
//
// The host object of one Parasolid body, as the bridge hands it over: an
// IBrep whose id, label, placement, render styles, visibility and property
// ids the producer sets after the hand-over.
//
// Decisions:
// - Id is "" until SetId; Label is the name given to the hand-over until
//   SetLabel. Transform is null until SetTransform, then the kept copy.
//   Visible until SetVisible(false).
// - AppendProperty keeps the property's id (appended, repeats kept) and the
//   pointer, and does not take ownership: the universe's property database
//   owns the property. A null property is ignored.
// - SrcGeomType is the geometry type the buffer gave the body.
// - Tolerances are the stand-in kernel's: linear 1e-8, angular 1e-11, and no
//   parameter tolerance (-1.0). Lengths are metres (LengthUnit Meter,
//   specified); display units are not specified.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEBODYDATA_H
#define VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEBODYDATA_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IBrep.h"

#include <optional>
#include <vector>

namespace Vesk {

class IProperty;

class VESK_PARASOLID_BRIDGE_EXPORT ParasolidBridgeBodyData : public IBrep {
public:
  /// A body of \p sourceType, called \p bufferName in its buffer and
  /// labelled \p displayName.
  ParasolidBridgeBodyData(ProducerGeometryTypeEnum sourceType,
                          const UTF8String &bufferName,
                          const UTF16String &displayName);
  ~ParasolidBridgeBodyData() override;
  ParasolidBridgeBodyData(const ParasolidBridgeBodyData &) = delete;
  ParasolidBridgeBodyData &operator=(const ParasolidBridgeBodyData &) = delete;

  // IObject
  UTF8String Id() const override;
  UTF16String Label() const override;
  const IdSet &Properties() const override;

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

  void SetId(const UTF8String &value) { id = value; }
  void SetLabel(const UTF16String &value) { label = value; }
  void SetTransform(const Matrix3d &matrix) { transform = matrix; }
  void SetStyles(const IdSet &styleIds) { styles = styleIds; }
  void SetVisible(bool value) { visible = value; }
  void AppendProperty(const IProperty *property);

  /// The name the buffer gave the body.
  const UTF8String &KernelName() const { return kernelName; }
  /// The appended properties, in order (not owned).
  const std::vector<const IProperty *> &AppendedProperties() const {
    return properties;
  }

private:
  ProducerGeometryTypeEnum geometryType;
  UTF8String kernelName;
  UTF8String id;
  UTF16String label;
  std::optional<Matrix3d> transform;
  IdSet styles;
  bool visible = true;
  IdSet propertyIds;
  std::vector<const IProperty *> properties;
};

} // namespace Vesk

#endif // VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEBODYDATA_H
