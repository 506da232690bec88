//===- vesk/api/interfaces/ICamera.h - A viewing camera -------------------===//
//
// Bases: IObject (primary; slots 0-11), IVisible, ITransformable.
// Own slots: 12 Projection, 13 DistanceUnit, 14 Position, 15 Direction,
// 16 UpVector, 17 FocalLength, 18 AspectRatio, 19 FieldOfView (radians),
// 20 OrthoHeight, 21 DepthOfField, 22 FocusDistance, 23 NearPlane,
// 24 FarPlane, 25 HorizontalAperture, 26 VerticalAperture, 27 FStop,
// 28 StereoRole, 29 Exposure, 30 ShutterOpenTime, 31 ShutterCloseTime.
// Every optional getter is not specified by default.
//
// The member Position hides the class of that name inside every class
// derived from ICamera: name the class there as ::Vesk::Position.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_ICAMERA_H
#define VESK_API_INTERFACES_ICAMERA_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Vectors.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/ITransformable.h"
#include "vesk/api/interfaces/IVisible.h"

#include <cstdint>

namespace Vesk {

class VESK_API_EXPORT ICamera : public IObject,
                                public IVisible,
                                public ITransformable {
public:
  ICamera() = default;
  ~ICamera() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 for a parallel projection (the default), 1 for a perspective one.
  virtual std::int32_t Projection() const;
  virtual IsValueSpecifiedEnum DistanceUnit(UnitTypeEnum &unit) const;
  /// The eye point; the origin by default.
  virtual ::Vesk::Position Position() const;
  /// The viewing direction; (0, 0, -1) by default.
  virtual UnitVector Direction() const;
  /// The up direction; (0, 1, 0) by default.
  virtual UnitVector UpVector() const;
  virtual IsValueSpecifiedEnum FocalLength(double &length) const;
  virtual IsValueSpecifiedEnum AspectRatio(double &ratio) const;
  virtual IsValueSpecifiedEnum FieldOfView(double &radians) const;
  virtual IsValueSpecifiedEnum OrthoHeight(double &height) const;
  virtual IsValueSpecifiedEnum DepthOfField(double &depth) const;
  virtual IsValueSpecifiedEnum FocusDistance(double &distance) const;
  virtual IsValueSpecifiedEnum NearPlane(double &distance) const;
  virtual IsValueSpecifiedEnum FarPlane(double &distance) const;
  virtual IsValueSpecifiedEnum HorizontalAperture(double &aperture) const;
  virtual IsValueSpecifiedEnum VerticalAperture(double &aperture) const;
  virtual IsValueSpecifiedEnum FStop(double &fStop) const;
  virtual IsValueSpecifiedEnum StereoRole(std::int32_t &role) const;
  virtual IsValueSpecifiedEnum Exposure(double &exposure) const;
  virtual IsValueSpecifiedEnum ShutterOpenTime(double &time) const;
  virtual IsValueSpecifiedEnum ShutterCloseTime(double &time) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_ICAMERA_H
