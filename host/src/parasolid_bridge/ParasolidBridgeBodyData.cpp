//===- ParasolidBridgeBodyData.cpp - A Parasolid body for the host -------===//

#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"

#include "vesk/api/Property.h"

namespace Vesk {

// Presents one Parasolid body to the host through getters. The source type, kernel name and label
// are set at construction, the tolerances and the length unit are constants, and the property
// lists grow through AppendProperty.
ParasolidBridgeBodyData::ParasolidBridgeBodyData(
    ProducerGeometryTypeEnum sourceType, const UTF8String &bufferName,
    const UTF16String &displayName)
    : geometryType(sourceType), kernelName(bufferName), label(displayName) {}

ParasolidBridgeBodyData::~ParasolidBridgeBodyData() = default;

UTF8String ParasolidBridgeBodyData::Id() const { return id; }

UTF16String ParasolidBridgeBodyData::Label() const { return label; }

const IdSet &ParasolidBridgeBodyData::Properties() const { return propertyIds; }

double ParasolidBridgeBodyData::AngularTolerance() const { return 1.0e-11; }

double ParasolidBridgeBodyData::LinearTolerance() const { return 1.0e-8; }

double ParasolidBridgeBodyData::ParamTolerance() const { return -1.0; }

IdSet ParasolidBridgeBodyData::Styles() const { return styles; }

// Null means that no transform is set. Otherwise the pointer leads into this object, so it must
// not be used after the body is deleted.
const Matrix3d *ParasolidBridgeBodyData::Transform() const {
  return transform ? &*transform : nullptr;
}

IsValueSpecifiedEnum
ParasolidBridgeBodyData::LengthUnit(UnitTypeEnum &unit) const {
  unit = UnitTypeEnum::Meter;
  return IsValueSpecifiedEnum::Specified;
}

bool ParasolidBridgeBodyData::IsVisible() const { return visible; }

ProducerGeometryTypeEnum ParasolidBridgeBodyData::SrcGeomType() const {
  return geometryType;
}

void ParasolidBridgeBodyData::AppendProperty(const IProperty *property) {
  // A null property is skipped before either list is touched, which keeps the id set and the
  // pointer list in step.
  if (property == nullptr)
    return;
  propertyIds.AddWithoutUniquenessCheck(property->Id());
  properties.push_back(property);
}

} // namespace Vesk
