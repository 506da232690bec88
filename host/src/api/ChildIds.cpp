//===- ChildIds.cpp - Typed ids of child objects --------------------------===//

#include "vesk/api/ChildIds.h"

#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IAnnotationCalloutElement.h"
#include "vesk/api/interfaces/IComponent.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IGeometry.h"
#include "vesk/api/interfaces/IInstance.h"
#include "vesk/api/interfaces/IObject.h"

namespace Vesk {
namespace {

UTF8String IdOf(const IObject *object) {
  return object ? object->Id() : UTF8String();
}

/// The kind an object's interfaces make it, most specific first.
ChildKindEnum KindOf(const IObject *object) {
  if (!object)
    return ChildKindEnum::Unknown;
  if (dynamic_cast<const IInstance *>(object))
    return ChildKindEnum::Instance;
  if (dynamic_cast<const IAnnotationCallout *>(object))
    return ChildKindEnum::AnnotationCallout;
  if (dynamic_cast<const IAnnotationCalloutElement *>(object))
    return ChildKindEnum::AnnotationCalloutElement;
  if (dynamic_cast<const IGeometry *>(object))
    return ChildKindEnum::Geometry;
  if (dynamic_cast<const IComponent *>(object))
    return ChildKindEnum::Component;
  if (dynamic_cast<const IFile *>(object))
    return ChildKindEnum::File;
  return ChildKindEnum::Object;
}

} // namespace

ChildId::ChildId(const IObject *object, ChildKindEnum childKind)
    : id(IdOf(object)), kind(childKind) {}

// IInstance and IFile are not IObjects through their primary base: their id
// is reached by cross-cast.
ChildId::ChildId(const IInstance *instance)
    : id(IdOf(dynamic_cast<const IObject *>(instance))),
      kind(ChildKindEnum::Instance) {}

ChildId::ChildId(const IFile *file)
    : id(IdOf(dynamic_cast<const IObject *>(file))), kind(ChildKindEnum::File) {
}

ChildId::ChildId(const IComponent *component)
    : id(IdOf(component)), kind(ChildKindEnum::Component) {}

ChildId::ChildId(const IGeometry *geometry)
    : id(IdOf(geometry)), kind(ChildKindEnum::Geometry) {}

ChildId::ChildId(const IAnnotationCallout *callout)
    : id(IdOf(callout)), kind(ChildKindEnum::AnnotationCallout) {}

ChildId::ChildId(const IAnnotationCalloutElement *element)
    : id(IdOf(element)), kind(ChildKindEnum::AnnotationCalloutElement) {}

AssemblyChildId AssemblyChildId::Create(const IObject *object) {
  return AssemblyChildId(object, KindOf(object));
}

AnnotationCalloutElementChildId
AnnotationCalloutElementChildId::Create(const IObject *object) {
  return AnnotationCalloutElementChildId(object, KindOf(object));
}

RootId::RootId(const IFile *file)
    : id(IdOf(dynamic_cast<const IObject *>(file))) {}

} // namespace Vesk
