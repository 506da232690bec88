//===- ObjectInterfaces.cpp - Defaults of the mix-in interfaces -----------===//

#include "vesk/api/interfaces/IAttributeSets.h"
#include "vesk/api/interfaces/IDomainData.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/ISubEntityStyles.h"
#include "vesk/api/interfaces/ISubObjectPersistentIds.h"
#include "vesk/api/interfaces/ITransformable.h"
#include "vesk/api/interfaces/IUnit.h"
#include "vesk/api/interfaces/IVisible.h"
#include "vesk/api/interfaces/ObjectVisitor.h"
#include "vesk/api/interfaces/ProducerWorkdata.h"

namespace Vesk {

namespace {
constexpr IsValueSpecifiedEnum kNotSpecified =
    IsValueSpecifiedEnum::NotSpecified;
} // namespace

IObject::~IObject() = default;

void IObject::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitObject(*this);
}

UTF8String IObject::Id() const { return UTF8String(); }
UTF16String IObject::Label() const { return UTF16String(); }
bool IObject::IsThreadSafe() const { return false; }

IsValueSpecifiedEnum
IObject::ExtensionDataByTypeId(const UTF8String &,
                               ExtensionDataContent &) const {
  return kNotSpecified;
}

IsValueSpecifiedEnum
IObject::ExtensionDataChangeKeyByTypeId(const UTF8String &, SnapshotVersionEnum,
                                        UTF8String &) const {
  return kNotSpecified;
}

IsValueSpecifiedEnum IObject::ChangeKey(SnapshotVersionEnum,
                                        UTF8String &) const {
  return kNotSpecified;
}

IsValueSpecifiedEnum IObject::VersionPersistentId(UTF8String &) const {
  return kNotSpecified;
}

const IdSet &IObject::Properties() const {
  static const IdSet none;
  return none;
}

const IDomainData *IObject::DomainData() const { return nullptr; }

IsValueSpecifiedEnum IObject::KeyframeAnimationChannels(IdSet &) const {
  return kNotSpecified;
}

IsValueSpecifiedEnum IUnit::LengthUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IUnit::DisplayAngleUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IUnit::DisplayLengthUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
IUnit::~IUnit() = default;

const Matrix3d *ITransformable::Transform() const { return nullptr; }
ITransformable::~ITransformable() = default;

bool IVisible::IsVisible() const { return true; }
IVisible::~IVisible() = default;

SubEntityToStylesMap *ISubEntityStyles::StylesMap() const { return nullptr; }
ISubEntityStyles::~ISubEntityStyles() = default;

IsValueSpecifiedEnum
ISubObjectPersistentIds::SubObjectPersistentId(const UTF8String &,
                                               UTF8String &) const {
  return kNotSpecified;
}
ISubObjectPersistentIds::~ISubObjectPersistentIds() = default;

IdSet IAttributeSets::StyleSet() const { return IdSet(); }
IdSet IAttributeSets::TextureSet() const { return IdSet(); }
IdSet IAttributeSets::LayerSet() const { return IdSet(); }
IdSet IAttributeSets::GroupSet() const { return IdSet(); }
IdSet IAttributeSets::LODSet() const { return IdSet(); }
IdSet IAttributeSets::AnimationSet() const { return IdSet(); }
IdSet IAttributeSets::CameraSet() const { return IdSet(); }
IdSet IAttributeSets::ViewSet() const { return IdSet(); }
IdSet IAttributeSets::MaterialSet() const { return IdSet(); }
IdSet IAttributeSets::LightSet() const { return IdSet(); }
IAttributeSets::~IAttributeSets() = default;

IDomainData::~IDomainData() = default;
UTF8String IDomainData::DomainName() const { return UTF8String(); }

ProducerWorkdata::~ProducerWorkdata() = default;
UTF8String ProducerWorkdata::Summary() const { return UTF8String(); }

ObjectVisitor::~ObjectVisitor() = default;
void ObjectVisitor::VisitObject(const IObject &) {}
void ObjectVisitor::VisitFile(const IFile &) {}
void ObjectVisitor::VisitAssembly(const IAssembly &) {}
void ObjectVisitor::VisitPart(const IPart &) {}
void ObjectVisitor::VisitInstance(const IInstance &) {}
void ObjectVisitor::VisitLayer(const ILayer &) {}
void ObjectVisitor::VisitView(const IView &) {}
void ObjectVisitor::VisitCamera(const ICamera &) {}
void ObjectVisitor::VisitRenderStyle(const IRenderStyle &) {}
void ObjectVisitor::VisitGeometry(const IGeometry &) {}
void ObjectVisitor::VisitGeometricSet(const IGeometricSet &) {}
void ObjectVisitor::VisitCurve(const ICurve &) {}
void ObjectVisitor::VisitPoint(const IPoint &) {}
void ObjectVisitor::VisitPointCloud(const IPointCloud &) {}
void ObjectVisitor::VisitPolygonMesh(const IPolygonMesh &) {}
void ObjectVisitor::VisitBrep(const IBrep &) {}
void ObjectVisitor::VisitAnnotationCallout(const IAnnotationCallout &) {}
void ObjectVisitor::VisitAnnotationCalloutElement(
    const IAnnotationCalloutElement &) {}
void ObjectVisitor::VisitStraightData(const IStraightData &) {}
void ObjectVisitor::VisitPolyLineData(const IPolyLineData &) {}
void ObjectVisitor::VisitEllipseData(const IEllipseData &) {}
void ObjectVisitor::VisitNurbsCurveData(const INurbsCurveData &) {}

} // namespace Vesk
