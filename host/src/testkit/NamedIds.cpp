//===- NamedIds.cpp - The ids an object names, for the walker -------------===//

#include "NamedIds.h"

#include "ObjectInterfaces.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/SubEntityToStylesMap.h"

#include <exception>

namespace Vesk {
namespace testkit {

// Tells the walker what an object is and which other objects it names: KindOf gives a kind name,
// ChildCursor the children, and AppendOtherNamedIds the styles, materials, layers and other ids
// named outside the child list. Each has an IObject form that builds an ObjectInterfaces and
// passes it on, so a caller needing several answers can build one and reuse it. KindOf and
// ChildCursor stop at the first interface that matches, while appendAll tests them all.
const char *KindOf(const IObject &object) {
  return KindOf(ObjectInterfaces(object));
}

// The order of the tests decides the name of an object with more than one of these interfaces: one
// that is both an assembly and a part is called "Assembly". An object with none of them is an
// "Object".
const char *KindOf(const ObjectInterfaces &object) {
  if (object.As<IFile>())
    return "File";
  if (object.As<IAssembly>())
    return "Assembly";
  if (object.As<IPart>())
    return "Part";
  if (object.As<IInstance>())
    return "Instance";
  if (object.As<ILayer>())
    return "Layer";
  if (object.As<IView>())
    return "View";
  if (object.As<ICamera>())
    return "Camera";
  if (object.As<IRenderStyle>())
    return "RenderStyle";
  if (object.As<ICurve>())
    return "Curve";
  if (object.As<IPoint>())
    return "Point";
  if (object.As<IPointCloud>())
    return "PointCloud";
  if (object.As<IPolygonMesh>())
    return "PolygonMesh";
  if (object.As<IGeometricSet>())
    return "GeometricSet";
  if (object.As<IBrep>())
    return "Brep";
  if (object.As<IAnnotationCallout>())
    return "AnnotationCallout";
  if (object.As<IAnnotationCalloutElement>())
    return "AnnotationCalloutElement";
  return "Object";
}

namespace {

template <class Owner>
void readChildren(const Owner *owner, std::size_t &count,
                  std::function<UTF8String(std::size_t)> &idAt) {
  count = owner->NumberOfChildren();
  // The count is read once, up front, but each id is fetched only when asked for. The lambda holds
  // the bare owner pointer, so the object must outlive the cursor.
  idAt = [owner](std::size_t index) { return owner->Child(index).Id(); };
}

} // namespace

ChildCursor::ChildCursor(const IObject &object)
    : ChildCursor(ObjectInterfaces(object)) {}

// Only the first matching interface supplies children. An object that matches none leaves the
// count and the id function at their initial values.
ChildCursor::ChildCursor(const ObjectInterfaces &object) {
  if (const auto *file = object.As<IFile>())
    readChildren(file, count, idAt);
  else if (const auto *assembly = object.As<IAssembly>())
    readChildren(assembly, count, idAt);
  else if (const auto *part = object.As<IPart>())
    readChildren(part, count, idAt);
  else if (const auto *set = object.As<IGeometricSet>())
    readChildren(set, count, idAt);
  else if (const auto *callout = object.As<IAnnotationCallout>())
    readChildren(callout, count, idAt);
  else if (const auto *element = object.As<IAnnotationCalloutElement>())
    readChildren(element, count, idAt);
  else if (const auto *instance = object.As<IInstance>()) {
    // An instance has at most one child, so its id is read now and copied into the lambda. This
    // branch therefore needs no owner later, and it ignores the index because only one child is
    // counted.
    const InstanceChildId child = instance->InstanceChild();
    if (!child.IsEmpty()) {
      count = 1;
      idAt = [id = child.Id()](std::size_t) { return id; };
    }
  }
}

namespace {

// Duplicates are kept: an id found in two sets appears twice in the output, so a caller wanting
// distinct ids must filter them.
void appendSet(const IdSet &set, std::vector<UTF8String> &out) {
  out.insert(out.end(), set.begin(), set.end());
}

void appendAttributeSets(const IAttributeSets &sets,
                         std::vector<UTF8String> &out) {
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

void appendOverridingStyles(const IAssembly &assembly,
                            std::vector<UTF8String> &out) {
  // Both sets are made anew on each pass, so nothing from one override can carry over into the
  // next. The path is needed only to make the call; just the style ids are appended.
  for (std::size_t i = 0; i < assembly.NumberOfOverridingStyles(); ++i) {
    IdSet path;
    IdSet styleIds;
    assembly.OverridingStyles(i, path, styleIds);
    appendSet(styleIds, out);
  }
}

void appendView(const IView &view, std::vector<UTF8String> &out) {
  appendSet(view.MemberSet(), out);
  // A view is asked for one style set per member, so the member count bounds the index.
  for (std::size_t i = 0; i < view.NumberOfMembers(); ++i)
    appendSet(view.StyleAt(i), out);
  appendSet(view.CameraSet(), out);
}

void appendSubEntityStyles(const ISubEntityStyles &styles,
                           std::vector<UTF8String> &out) {
  // A null map means there is nothing to add. Of each entry only the style ids are taken; the key
  // is not an id to follow.
  if (const SubEntityToStylesMap *map = styles.StylesMap())
    for (const auto &entry : map->Entries())
      appendSet(entry.second, out);
}

// These are separate tests, not an else chain, because one object can answer to several
// interfaces. A mesh that is also a geometry adds its geometry styles and materials first, then
// its vertex and polygon styles.
void appendAll(const ObjectInterfaces &object, std::vector<UTF8String> &out) {
  if (const auto *sets = object.As<IAttributeSets>())
    appendAttributeSets(*sets, out);
  if (const auto *component = object.As<IComponent>()) {
    appendSet(component->Styles(), out);
    appendSet(component->Materials(), out);
  }
  if (const auto *assembly = object.As<IAssembly>())
    appendOverridingStyles(*assembly, out);
  if (const auto *instance = object.As<IInstance>()) {
    appendSet(instance->Styles(), out);
    appendSet(instance->Materials(), out);
  }
  if (const auto *layer = object.As<ILayer>())
    appendSet(layer->MemberSet(), out);
  if (const auto *view = object.As<IView>())
    appendView(*view, out);
  if (const auto *geometry = object.As<IGeometry>()) {
    appendSet(geometry->Styles(), out);
    appendSet(geometry->NetStyles(), out);
    appendSet(geometry->Materials(), out);
  }
  if (const auto *subEntities = object.As<ISubEntityStyles>())
    appendSubEntityStyles(*subEntities, out);
  if (const auto *mesh = object.As<IPolygonMesh>()) {
    appendSet(mesh->VertexStyles(), out);
    appendSet(mesh->PolygonStyles(), out);
  }
  if (const auto *callout = object.As<IAnnotationCallout>())
    appendSet(callout->Materials(), out);
  if (const auto *element = object.As<IAnnotationCalloutElement>())
    appendSet(element->Styles(), out);
}

} // namespace

void AppendOtherNamedIds(const IObject &object, std::vector<UTF8String> &out) {
  AppendOtherNamedIds(ObjectInterfaces(object), out);
}

void AppendOtherNamedIds(const ObjectInterfaces &object,
                         std::vector<UTF8String> &out) {
  // Ids go straight into the caller's vector, after what it already holds. If Materials() of a
  // component throws, the ids from its Styles() are already there, but the interfaces tested later
  // in appendAll are not read for this object.
  try {
    appendAll(object, out);
  } catch (...) {
    // The ids named before the throwing getter are followed.
  }
}

} // namespace testkit
} // namespace Vesk
