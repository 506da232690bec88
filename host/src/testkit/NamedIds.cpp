//===- NamedIds.cpp - The ids an object names, for the walker -------------===//

#include "NamedIds.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/SubEntityToStylesMap.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IAnnotationCalloutElement.h"
#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IAttributeSets.h"
#include "vesk/api/interfaces/IBrep.h"
#include "vesk/api/interfaces/ICamera.h"
#include "vesk/api/interfaces/IComponent.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IGeometricSet.h"
#include "vesk/api/interfaces/IGeometry.h"
#include "vesk/api/interfaces/IInstance.h"
#include "vesk/api/interfaces/ILayer.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/IPoint.h"
#include "vesk/api/interfaces/IPointCloud.h"
#include "vesk/api/interfaces/IPolygonMesh.h"
#include "vesk/api/interfaces/IRenderStyle.h"
#include "vesk/api/interfaces/ISubEntityStyles.h"
#include "vesk/api/interfaces/IView.h"

#include <exception>

namespace Vesk {
namespace testkit {

const char *KindOf(const IObject &object) {
  if (dynamic_cast<const IFile *>(&object))
    return "File";
  if (dynamic_cast<const IAssembly *>(&object))
    return "Assembly";
  if (dynamic_cast<const IPart *>(&object))
    return "Part";
  if (dynamic_cast<const IInstance *>(&object))
    return "Instance";
  if (dynamic_cast<const ILayer *>(&object))
    return "Layer";
  if (dynamic_cast<const IView *>(&object))
    return "View";
  if (dynamic_cast<const ICamera *>(&object))
    return "Camera";
  if (dynamic_cast<const IRenderStyle *>(&object))
    return "RenderStyle";
  if (dynamic_cast<const ICurve *>(&object))
    return "Curve";
  if (dynamic_cast<const IPoint *>(&object))
    return "Point";
  if (dynamic_cast<const IPointCloud *>(&object))
    return "PointCloud";
  if (dynamic_cast<const IPolygonMesh *>(&object))
    return "PolygonMesh";
  if (dynamic_cast<const IGeometricSet *>(&object))
    return "GeometricSet";
  if (dynamic_cast<const IBrep *>(&object))
    return "Brep";
  if (dynamic_cast<const IAnnotationCallout *>(&object))
    return "AnnotationCallout";
  if (dynamic_cast<const IAnnotationCalloutElement *>(&object))
    return "AnnotationCalloutElement";
  return "Object";
}

namespace {

template <class Owner> void readChildren(const Owner *owner, std::size_t &count,
                                         std::function<UTF8String(std::size_t)> &idAt) {
  count = owner->NumberOfChildren();
  idAt = [owner](std::size_t index) { return owner->Child(index).Id(); };
}

} // namespace

ChildCursor::ChildCursor(const IObject &object) {
  if (const auto *file = dynamic_cast<const IFile *>(&object))
    readChildren(file, count, idAt);
  else if (const auto *assembly = dynamic_cast<const IAssembly *>(&object))
    readChildren(assembly, count, idAt);
  else if (const auto *part = dynamic_cast<const IPart *>(&object))
    readChildren(part, count, idAt);
  else if (const auto *set = dynamic_cast<const IGeometricSet *>(&object))
    readChildren(set, count, idAt);
  else if (const auto *callout = dynamic_cast<const IAnnotationCallout *>(&object))
    readChildren(callout, count, idAt);
  else if (const auto *element = dynamic_cast<const IAnnotationCalloutElement *>(&object))
    readChildren(element, count, idAt);
  else if (const auto *instance = dynamic_cast<const IInstance *>(&object)) {
    const InstanceChildId child = instance->InstanceChild();
    if (!child.IsEmpty()) {
      count = 1;
      idAt = [id = child.Id()](std::size_t) { return id; };
    }
  }
}

namespace {

void appendSet(const IdSet &set, std::vector<UTF8String> &out) {
  out.insert(out.end(), set.begin(), set.end());
}

void appendAttributeSets(const IAttributeSets &sets, std::vector<UTF8String> &out) {
  appendSet(sets.StyleSet(), out);
  appendSet(sets.TextureSet(), out);
  appendSet(sets.LayerSet(), out);
  appendSet(sets.GroupSet(), out);
  appendSet(sets.LODSet(), out);
  appendSet(sets.AnimationSet(), out);
  appendSet(sets.CameraSet(), out);
  appendSet(sets.ViewSet(), out);
  appendSet(sets.MaterialSet(), out);
  appendSet(sets.LightSet(), out);
}

void appendOverridingStyles(const IAssembly &assembly, std::vector<UTF8String> &out) {
  for (std::size_t i = 0; i < assembly.NumberOfOverridingStyles(); ++i) {
    IdSet path;
    IdSet styleIds;
    assembly.OverridingStyles(i, path, styleIds);
    appendSet(styleIds, out);
  }
}

void appendView(const IView &view, std::vector<UTF8String> &out) {
  appendSet(view.MemberSet(), out);
  for (std::size_t i = 0; i < view.NumberOfMembers(); ++i)
    appendSet(view.StyleAt(i), out);
  appendSet(view.CameraSet(), out);
}

void appendSubEntityStyles(const ISubEntityStyles &styles, std::vector<UTF8String> &out) {
  if (const SubEntityToStylesMap *map = styles.StylesMap())
    for (const auto &entry : map->Entries())
      appendSet(entry.second, out);
}

void appendAll(const IObject &object, std::vector<UTF8String> &out) {
  if (const auto *sets = dynamic_cast<const IAttributeSets *>(&object))
    appendAttributeSets(*sets, out);
  if (const auto *component = dynamic_cast<const IComponent *>(&object)) {
    appendSet(component->Styles(), out);
    appendSet(component->Materials(), out);
  }
  if (const auto *assembly = dynamic_cast<const IAssembly *>(&object))
    appendOverridingStyles(*assembly, out);
  if (const auto *instance = dynamic_cast<const IInstance *>(&object)) {
    appendSet(instance->Styles(), out);
    appendSet(instance->Materials(), out);
  }
  if (const auto *layer = dynamic_cast<const ILayer *>(&object))
    appendSet(layer->MemberSet(), out);
  if (const auto *view = dynamic_cast<const IView *>(&object))
    appendView(*view, out);
  if (const auto *geometry = dynamic_cast<const IGeometry *>(&object)) {
    appendSet(geometry->Styles(), out);
    appendSet(geometry->NetStyles(), out);
    appendSet(geometry->Materials(), out);
  }
  if (const auto *subEntities = dynamic_cast<const ISubEntityStyles *>(&object))
    appendSubEntityStyles(*subEntities, out);
  if (const auto *mesh = dynamic_cast<const IPolygonMesh *>(&object)) {
    appendSet(mesh->VertexStyles(), out);
    appendSet(mesh->PolygonStyles(), out);
  }
  if (const auto *callout = dynamic_cast<const IAnnotationCallout *>(&object))
    appendSet(callout->Materials(), out);
  if (const auto *element = dynamic_cast<const IAnnotationCalloutElement *>(&object))
    appendSet(element->Styles(), out);
}

} // namespace

void AppendOtherNamedIds(const IObject &object, std::vector<UTF8String> &out) {
  try {
    appendAll(object, out);
  } catch (...) {
    // The ids named before the throwing getter are followed.
  }
}

} // namespace testkit
} // namespace Vesk
