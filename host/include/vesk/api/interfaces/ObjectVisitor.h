//===- vesk/api/interfaces/ObjectVisitor.h - Visitor of host objects ------===//
//
// AcceptVisitor calls the one Visit... member that fits the object's kind
// interface (each kind interface implements AcceptVisitor once for its
// kind). Every member does nothing by default, so a visitor overrides only
// the kinds it cares for. The members have distinct names, so overriding
// one hides none of the others.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_OBJECTVISITOR_H
#define VESK_API_INTERFACES_OBJECTVISITOR_H

#include "vesk/Export.h"

namespace Vesk {

class IAnnotationCallout;
class IAnnotationCalloutElement;
class IAssembly;
class IBrep;
class ICamera;
class ICurve;
class IEllipseData;
class IFile;
class IGeometricSet;
class IGeometry;
class IInstance;
class ILayer;
class INurbsCurveData;
class IObject;
class IPart;
class IPoint;
class IPointCloud;
class IPolyLineData;
class IPolygonMesh;
class IRenderStyle;
class IStraightData;
class IView;

class VESK_API_EXPORT ObjectVisitor {
public:
  ObjectVisitor() = default;
  ObjectVisitor(const ObjectVisitor &) = default;
  ObjectVisitor &operator=(const ObjectVisitor &) = default;
  virtual ~ObjectVisitor();

  /// An object of no more specific kind.
  virtual void VisitObject(const IObject &object);
  virtual void VisitFile(const IFile &file);
  virtual void VisitAssembly(const IAssembly &assembly);
  virtual void VisitPart(const IPart &part);
  virtual void VisitInstance(const IInstance &instance);
  virtual void VisitLayer(const ILayer &layer);
  virtual void VisitView(const IView &view);
  virtual void VisitCamera(const ICamera &camera);
  virtual void VisitRenderStyle(const IRenderStyle &style);
  /// A geometry of no more specific kind.
  virtual void VisitGeometry(const IGeometry &geometry);
  virtual void VisitGeometricSet(const IGeometricSet &set);
  virtual void VisitCurve(const ICurve &curve);
  virtual void VisitPoint(const IPoint &point);
  virtual void VisitPointCloud(const IPointCloud &cloud);
  virtual void VisitPolygonMesh(const IPolygonMesh &mesh);
  virtual void VisitBrep(const IBrep &brep);
  virtual void VisitAnnotationCallout(const IAnnotationCallout &callout);
  virtual void
  VisitAnnotationCalloutElement(const IAnnotationCalloutElement &element);
  virtual void VisitStraightData(const IStraightData &data);
  virtual void VisitPolyLineData(const IPolyLineData &data);
  virtual void VisitEllipseData(const IEllipseData &data);
  virtual void VisitNurbsCurveData(const INurbsCurveData &data);
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_OBJECTVISITOR_H
