//===- AnnotationInterfaces.cpp - Annotation callouts and their elements --===//

#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IAnnotationCalloutElement.h"
#include "vesk/api/interfaces/ObjectVisitor.h"

#include <stdexcept>

namespace Vesk {

IAnnotationCallout::~IAnnotationCallout() = default;

void IAnnotationCallout::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitAnnotationCallout(*this);
}

std::size_t IAnnotationCallout::NumberOfChildren() const { return 0; }

AnnotationCalloutChildId IAnnotationCallout::Child(std::size_t) const {
  throw std::out_of_range("IAnnotationCallout: no child at this index");
}

IsValueSpecifiedEnum IAnnotationCallout::AnnotationPlane(Matrix3d &) const {
  return IsValueSpecifiedEnum::NotSpecified;
}

IsValueSpecifiedEnum IAnnotationCallout::Text(UTF16String &) const {
  return IsValueSpecifiedEnum::NotSpecified;
}

IdSet IAnnotationCallout::Materials() const { return IdSet(); }

IAnnotationCalloutElement::~IAnnotationCalloutElement() = default;

void IAnnotationCalloutElement::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitAnnotationCalloutElement(*this);
}

std::size_t IAnnotationCalloutElement::NumberOfChildren() const { return 0; }

AnnotationCalloutElementChildId
IAnnotationCalloutElement::Child(std::size_t) const {
  throw std::out_of_range("IAnnotationCalloutElement: no child at this index");
}

IdSet IAnnotationCalloutElement::Styles() const { return IdSet(); }

} // namespace Vesk
