//===- GeometryInterfaces.cpp - Defaults of the geometry interfaces -------===//

#include "vesk/api/interfaces/IBrep.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IGeometricSet.h"
#include "vesk/api/interfaces/IGeometry.h"
#include "vesk/api/interfaces/IPoint.h"
#include "vesk/api/interfaces/IPointCloud.h"
#include "vesk/api/interfaces/IPolygonMesh.h"
#include "vesk/api/interfaces/ObjectVisitor.h"

#include <stdexcept>

namespace Vesk {
namespace {
constexpr IsValueSpecifiedEnum kNotSpecified =
    IsValueSpecifiedEnum::NotSpecified;
} // namespace

IGeometry::~IGeometry() = default;

void IGeometry::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitGeometry(*this);
}

double IGeometry::AngularTolerance() const { return -1.0; }
double IGeometry::LinearTolerance() const { return -1.0; }
double IGeometry::ParamTolerance() const { return -1.0; }
bool IGeometry::IsNetVisible() const { return IsVisible(); }
IdSet IGeometry::Styles() const { return IdSet(); }
IdSet IGeometry::NetStyles() const { return IdSet(); }
IdSet IGeometry::Materials() const { return IdSet(); }

IGeometricSet::~IGeometricSet() = default;

void IGeometricSet::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitGeometricSet(*this);
}

std::size_t IGeometricSet::NumberOfChildren() const { return 0; }

GeometricSetChildId IGeometricSet::Child(std::size_t) const {
  throw std::out_of_range("IGeometricSet: no child at this index");
}

ICurve::~ICurve() = default;

void ICurve::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitCurve(*this);
}

std::size_t ICurve::CurveDataCount() const { return 0; }

ICurveData *ICurve::CurveDataAt(std::size_t) const {
  throw std::out_of_range("ICurve: no curve data at this index");
}

bool ICurve::IsGraphicPMI_ex() const { return false; }

IPoint::~IPoint() = default;

void IPoint::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitPoint(*this);
}

double IPoint::X() const { return 0.0; }
double IPoint::Y() const { return 0.0; }
double IPoint::Z() const { return 0.0; }

IPointCloud::~IPointCloud() = default;

void IPointCloud::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitPointCloud(*this);
}

std::uint64_t IPointCloud::PointCount() const { return 0; }
void IPointCloud::PointAt(std::uint64_t, double &, double &, double &) const {}

IPolygonMesh::~IPolygonMesh() = default;

void IPolygonMesh::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitPolygonMesh(*this);
}

unsigned long IPolygonMesh::VertexCount() const { return 0; }
PolygonVertex IPolygonMesh::VertexAt(std::uint32_t) const {
  return PolygonVertex();
}
unsigned long IPolygonMesh::NormalCount() const { return 0; }
::Vesk::Normal IPolygonMesh::NormalAt(std::uint32_t) const {
  return ::Vesk::Normal();
}
unsigned long IPolygonMesh::VertexTextureSetCount() const { return 0; }

IsValueSpecifiedEnum IPolygonMesh::VertexTextureSetAt(std::uint32_t,
                                                      UTF8String &) const {
  return kNotSpecified;
}

unsigned long IPolygonMesh::PolygonCount() const { return 0; }
bool IPolygonMesh::PolygonAt(std::uint32_t, const EditablePolygon *&) const {
  return false;
}
std::uint32_t IPolygonMesh::ReservedFlag() const { return 0; }
std::int32_t IPolygonMesh::ReservedQuery() const { return 0; }
IsValueSpecifiedEnum IPolygonMesh::LodId(UTF8String &) const {
  return kNotSpecified;
}
unsigned long IPolygonMesh::FaceSegmentCount() const { return 0; }

IsValueSpecifiedEnum IPolygonMesh::FaceSegmentAt(std::uint32_t, std::uint32_t &,
                                                 std::uint32_t &) const {
  return kNotSpecified;
}

unsigned long IPolygonMesh::EdgeSegmentCount() const { return 0; }

IsValueSpecifiedEnum IPolygonMesh::EdgeSegmentAt(std::uint32_t, std::uint32_t &,
                                                 std::uint32_t &) const {
  return kNotSpecified;
}

IdSet IPolygonMesh::VertexStyles() const { return IdSet(); }
IdSet IPolygonMesh::PolygonStyleAt(std::uint32_t) const { return IdSet(); }
IdSet IPolygonMesh::PolygonStyles() const { return IdSet(); }
bool IPolygonMesh::IsSingleSided() const { return false; }
bool IPolygonMesh::IsGraphicPMI_ex() const { return false; }

IBrep::~IBrep() = default;

void IBrep::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitBrep(*this);
}

ProducerGeometryTypeEnum IBrep::SrcGeomType() const {
  return ProducerGeometryTypeEnum::Unknown;
}
bool IBrep::IsGraphicPMI_ex() const { return false; }

} // namespace Vesk
