//===- DGNAnnotationCalloutElement.cpp - What a callout's element drew -----===//

#include "geometry/DGNAnnotationCalloutElement.h"

namespace Vesk {

// Both ways of adding a child ignore null and append through the base class; they differ in
// whether Create makes the child id or the geometry gives it directly.
DGNAnnotationCalloutElement::DGNAnnotationCalloutElement(
    const UTF8String &objectId, const UTF16String &objectLabel)
    : Base(objectId, objectLabel) {}

void DGNAnnotationCalloutElement::AddChild(const IObject *object) {
  if (object)
    Base::AddChild(AnnotationCalloutElementChildId::Create(object));
}

void DGNAnnotationCalloutElement::AddGeometryChild(const IGeometry *geometry) {
  if (geometry)
    Base::AddChild(AnnotationCalloutElementChildId(geometry));
}

} // namespace Vesk
