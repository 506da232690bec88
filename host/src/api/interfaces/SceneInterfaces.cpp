//===- SceneInterfaces.cpp - Layers, views, cameras and render styles -----===//

#include "vesk/api/interfaces/ICamera.h"
#include "vesk/api/interfaces/ILayer.h"
#include "vesk/api/interfaces/IRenderStyle.h"
#include "vesk/api/interfaces/IView.h"
#include "vesk/api/interfaces/ObjectVisitor.h"

namespace Vesk {
namespace {
constexpr IsValueSpecifiedEnum kNotSpecified =
    IsValueSpecifiedEnum::NotSpecified;

const IdSet &EmptySet() {
  static const IdSet none;
  return none;
}
} // namespace

ILayer::~ILayer() = default;

void ILayer::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitLayer(*this);
}

UTF16String ILayer::Description() const { return UTF16String(); }
int ILayer::LayerNumber() const { return 0; }
const IdSet &ILayer::MemberSet() const { return EmptySet(); }
const IdSet &ILayer::ReservedSet() const { return EmptySet(); }

IView::~IView() = default;

void IView::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitView(*this);
}

bool IView::IsDefaultView() const { return false; }
std::size_t IView::NumberOfMembers() const { return 0; }
IdSet IView::MemberSet() const { return IdSet(); }
bool IView::IsVisibleAt(std::size_t) const { return true; }
const Matrix3d *IView::TransformAt(std::size_t) const { return nullptr; }
IsValueSpecifiedEnum IView::MemberTransformUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
IdSet IView::StyleAt(std::size_t) const { return IdSet(); }
IdSet IView::CameraSet() const { return IdSet(); }

ICamera::~ICamera() = default;

void ICamera::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitCamera(*this);
}

std::int32_t ICamera::Projection() const { return 0; }
IsValueSpecifiedEnum ICamera::DistanceUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
::Vesk::Position ICamera::Position() const { return ::Vesk::Position(); }
UnitVector ICamera::Direction() const { return UnitVector(0.0, 0.0, -1.0); }
UnitVector ICamera::UpVector() const { return UnitVector(0.0, 1.0, 0.0); }
IsValueSpecifiedEnum ICamera::FocalLength(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::AspectRatio(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::FieldOfView(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::OrthoHeight(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::DepthOfField(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::FocusDistance(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::NearPlane(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::FarPlane(double &) const { return kNotSpecified; }
IsValueSpecifiedEnum ICamera::HorizontalAperture(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::VerticalAperture(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::FStop(double &) const { return kNotSpecified; }
IsValueSpecifiedEnum ICamera::StereoRole(std::int32_t &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::Exposure(double &) const { return kNotSpecified; }
IsValueSpecifiedEnum ICamera::ShutterOpenTime(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum ICamera::ShutterCloseTime(double &) const {
  return kNotSpecified;
}

IRenderStyle::~IRenderStyle() = default;

void IRenderStyle::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitRenderStyle(*this);
}

IsValueSpecifiedEnum IRenderStyle::DiffuseColor(Color &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::AmbientColor(Color &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::SpecularColor(Color &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::EmissiveColor(Color &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::DiffuseTexture(UTF8String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::SpecularTexture(UTF8String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::OpacityTexture(UTF8String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::AmbientFactor(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::DiffuseFactor(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::SpecularFactor(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::Shininess(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::ShaderName(UTF8String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::Reflection(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::TransparencyColor(Color &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::BumpMap(UTF8String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::BumpFactor(double &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::PointStyle(std::int32_t &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::CurveStyle(std::int32_t &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IRenderStyle::Opacity(double &) const {
  return kNotSpecified;
}

} // namespace Vesk
