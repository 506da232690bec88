//===- DGNCamera.cpp - The camera of a view that shows a model ------------===//

#include "model/DGNCamera.h"

#include "model/DGNObjectExtensionData.h"
#include "producer/AssertionPoint.h"

#include "vesk/api/MathUtil.h"

#include <cmath>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

constexpr double kTolerance = MathUtil::kZEROTOLERANCE;

IsValueSpecifiedEnum answer(const std::optional<double> &value, double &out) {
  if (!value)
    return IsValueSpecifiedEnum::NotSpecified;
  out = *value;
  return IsValueSpecifiedEnum::Specified;
}

::Vesk::Position toOutputUnits(const Bentley::DPoint3d &point,
                               const UnitInfo &unit, double scale) {
  return ::Vesk::Position((point.x - unit.origin.X()) / scale,
                          (point.y - unit.origin.Y()) / scale,
                          (point.z - unit.origin.Z()) / scale);
}

UnitVector toUnitVector(const Bentley::DVec3d &vector) {
  return UnitVector(vector.x, vector.y, vector.z);
}

/// The unit scale, or 1 when it is too small to divide by.
double usableScale(const UnitInfo &unit) {
  if (unit.scale >= kTolerance)
    return unit.scale;
  PassAssertionPoint();
  return 1.0;
}

} // namespace

DGNCamera::DGNCamera(const ViewInfo &view, const UTF8String &cameraId,
                     const UTF16String &cameraName, const UnitInfo *unitInfo)
    : WithTreatedAs2d(cameraId, cameraName) {
  const ViewGeomInfo &geometry = view.GetGeomInfo();
  const Bentley::RotMatrix rotation = geometry.GetRotation();
  const Bentley::DVec3d viewAxis = rotation.GetRow(2);
  direction = UnitVector(-viewAxis.x, -viewAxis.y, -viewAxis.z);
  up = toUnitVector(rotation.GetRow(1));

  const Bentley::DVec3d delta = geometry.GetDelta();
  if (delta.y > kTolerance)
    aspectRatio = delta.x / delta.y;

  const UnitInfo unit = unitInfo ? *unitInfo : UnitInfo();
  const double scale = usableScale(unit);
  if (geometry.GetViewFlags().IsCameraOn())
    ReadPerspective(geometry, unit, scale);
  else
    ReadOrthographic(geometry, unit, scale);
}

void DGNCamera::ReadPerspective(const ViewGeomInfo &geometry,
                                const UnitInfo &unit, double scale) {
  projection = 1;
  position = toOutputUnits(geometry.GetCameraEyePoint(), unit, scale);
  const double focal = geometry.GetCameraFocalLength();
  if (focal > kTolerance) {
    focalLength = focal / scale;
    fieldOfView = 2.0 * std::atan(geometry.GetDelta().x / (2.0 * focal));
  }
}

void DGNCamera::ReadOrthographic(const ViewGeomInfo &geometry,
                                 const UnitInfo &unit, double scale) {
  projection = 0;
  position = toOutputUnits(geometry.GetCenter(), unit, scale);
  const double height = geometry.GetDelta().y;
  if (height > kTolerance)
    orthoHeight = height / scale;
}

IsValueSpecifiedEnum
DGNCamera::ExtensionDataByTypeId(const UTF8String &typeId,
                                 ExtensionDataContent &content) const {
  return AnswerGeometryInfoWhen2d(typeId, treatedAs2d, 0, content);
}

IsValueSpecifiedEnum DGNCamera::DistanceUnit(UnitTypeEnum &unit) const {
  unit = UnitTypeEnum::Meter;
  return IsValueSpecifiedEnum::Specified;
}

IsValueSpecifiedEnum DGNCamera::FocalLength(double &length) const {
  return answer(focalLength, length);
}

IsValueSpecifiedEnum DGNCamera::AspectRatio(double &ratio) const {
  return answer(aspectRatio, ratio);
}

IsValueSpecifiedEnum DGNCamera::FieldOfView(double &radians) const {
  return answer(fieldOfView, radians);
}

IsValueSpecifiedEnum DGNCamera::OrthoHeight(double &height) const {
  return answer(orthoHeight, height);
}

} // namespace Vesk
