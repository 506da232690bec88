//===- DGNCamera.h - The camera of a view that shows a model --------------===//
//
// A DGNCamera turns the geometry of a DGN view (rotation, extent, camera
// settings) into the host's camera terms, in output units:
//
//   direction     the negated third row of the view rotation (the view looks
//                 away from the viewer)
//   up            the second row of the rotation
//   aspect ratio  extent width / extent height, when the height exceeds the
//                 zero tolerance
//   camera on     (view flag 0x400000) projection 1; position = the eye point;
//                 when the focal length f exceeds the tolerance, focal length
//                 = f in output units and field of view = 2 atan(width / 2f)
//   camera off    projection 0; position = the view centre; when the extent
//                 height exceeds the tolerance, ortho height = that height
//                 in output units
//
// Points map to output units as (p - origin) / scale with the unit
// information of the model; a scale below the tolerance computes as 1 (after
// the assertion point). All comparisons with the tolerance are strict.
//
// The camera answers metres (11) as its distance unit, and the geometry-info
// extension data (display priority 0) only when it is treated as 2D.
// Visibility and the transform keep the host's defaults.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNCAMERA_H
#define VESK_DGN_MODEL_DGNCAMERA_H

#include "geometry/UnitInfo.h"
#include "model/DGNObject.h"
#include "model/DGNObjectDisplayPriority.h"

#include "vesk/api/ExtensionDataContent.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Vectors.h"
#include "vesk/api/interfaces/ICamera.h"

#include "DgnPlatform/ViewGroup.h"

#include <cstdint>
#include <optional>

namespace Vesk {

class DGNCamera : public WithTreatedAs2d<DGNObject<ICamera>> {
public:
  DGNCamera(const Bentley::DgnPlatform::ViewInfo &view,
            const UTF8String &cameraId, const UTF16String &cameraName,
            const UnitInfo *unitInfo);

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override;

  std::int32_t Projection() const override { return projection; }
  IsValueSpecifiedEnum DistanceUnit(UnitTypeEnum &unit) const override;
  ::Vesk::Position Position() const override { return position; }
  UnitVector Direction() const override { return direction; }
  UnitVector UpVector() const override { return up; }
  IsValueSpecifiedEnum FocalLength(double &length) const override;
  IsValueSpecifiedEnum AspectRatio(double &ratio) const override;
  IsValueSpecifiedEnum FieldOfView(double &radians) const override;
  IsValueSpecifiedEnum OrthoHeight(double &height) const override;

private:
  void ReadPerspective(const Bentley::DgnPlatform::ViewGeomInfo &geometry,
                       const UnitInfo &unit, double scale);
  void ReadOrthographic(const Bentley::DgnPlatform::ViewGeomInfo &geometry,
                        const UnitInfo &unit, double scale);

  std::int32_t projection = 0;
  ::Vesk::Position position;
  UnitVector direction;
  UnitVector up;
  std::optional<double> focalLength;
  std::optional<double> fieldOfView;
  std::optional<double> orthoHeight;
  std::optional<double> aspectRatio;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNCAMERA_H
