//===- ZephBrep.cpp - A Zeph body handed to the host ---------------------===//

#include "vesk/zeph/ZephBrep.h"

#include "ZephEntities.h"

namespace Vesk {

namespace {

// Takes \p body for a brep unless another brep holds it already.
BODY *TakeBody(BODY *body) {
  // Refusing a body that a brep already holds keeps two breps from deleting it. A body released to
  // a caller can be taken again.
  if (body == nullptr || body->owner == BODY::Owner::Brep)
    return nullptr;
  if (body->restoreStore) {
    // Erased while the body still has its pointer to the store; otherwise the restore's destructor
    // would delete a body that the brep owns.
    body->restoreStore->owned.erase(body);
    body->restoreStore.reset();
  }
  body->owner = BODY::Owner::Brep;
  return body;
}

} // namespace

ZephBrep::ZephBrep(const UTF8String &objectId, const UTF16String &displayName,
                   BODY *kernelBody, ProducerGeometryTypeEnum sourceType)
    : id(objectId), label(displayName), body(TakeBody(kernelBody)),
      geometryType(sourceType) {
  // A given sourceType wins over the body's own type. The test reads the member, not kernelBody,
  // so a refused body leaves the type Unknown.
  if (geometryType == ProducerGeometryTypeEnum::Unknown && body != nullptr)
    geometryType = body->geometryType;
}

ZephBrep::~ZephBrep() { delete body; }

UTF8String ZephBrep::Id() const { return id; }

UTF16String ZephBrep::Label() const { return label; }

double ZephBrep::AngularTolerance() const { return 1.0e-10; }

double ZephBrep::LinearTolerance() const { return 1.0e-6; }

double ZephBrep::ParamTolerance() const { return -1.0; }

IdSet ZephBrep::Styles() const { return styles; }

const Matrix3d *ZephBrep::Transform() const {
  return transform ? &*transform : nullptr;
}

IsValueSpecifiedEnum ZephBrep::LengthUnit(UnitTypeEnum &unit) const {
  unit = UnitTypeEnum::Meter;
  return IsValueSpecifiedEnum::Specified;
}

bool ZephBrep::IsVisible() const { return visible; }

ProducerGeometryTypeEnum ZephBrep::SrcGeomType() const { return geometryType; }

BODY *ZephBrep::ReleaseBody() {
  BODY *released = body;
  // Clearing the member keeps the destructor from deleting the released body, and makes a second
  // call return null. Owner::Caller is what lets ZephUtil::DeleteBody free it.
  body = nullptr;
  if (released != nullptr)
    released->owner = BODY::Owner::Caller;
  return released;
}

} // namespace Vesk
