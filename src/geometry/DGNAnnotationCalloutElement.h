//===- DGNAnnotationCalloutElement.h - What a callout's element drew -------===//
//
// The one element of an annotation callout: its children are the polygon
// meshes and curves into which the annotation element's graphics were
// stroked. Shared behaviour (DGNCalloutObject): id and label, the
// treated-as-2D flag, display priority (0, never changed), the geometry-info
// answer in 2D, and children by index, a bad index throwing "Invalid index
// to child of DGNAnnotationCalloutElement.". Styles keep the host's answer.
//
// The element is reachable only through its callout, never as a child of a
// part or an assembly.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNANNOTATIONCALLOUTELEMENT_H
#define VESK_DGN_GEOMETRY_DGNANNOTATIONCALLOUTELEMENT_H

#include "model/DGNObjectFamilies.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/interfaces/IAnnotationCalloutElement.h"

namespace Vesk {

inline constexpr char kDGNAnnotationCalloutElementName[] =
    "DGNAnnotationCalloutElement";

class DGNAnnotationCalloutElement
    : public DGNCalloutObject<IAnnotationCalloutElement,
                              AnnotationCalloutElementChildId,
                              kDGNAnnotationCalloutElementName> {
  using Base = DGNCalloutObject<IAnnotationCalloutElement,
                                AnnotationCalloutElementChildId,
                                kDGNAnnotationCalloutElementName>;

public:
  DGNAnnotationCalloutElement(const UTF8String &objectId,
                              const UTF16String &objectLabel);

  /// Lists \p object (a registered mesh or curve) as the next child; a null
  /// object is ignored.
  void AddChild(const IObject *object);
  /// Lists \p geometry as the next child, of kind Geometry: what AddChild
  /// finds for it, without asking the object for its interfaces (each
  /// cross-cast of a deep object costs more than the rest of the listing).
  /// A null geometry is ignored.
  void AddGeometryChild(const IGeometry *geometry);
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNANNOTATIONCALLOUTELEMENT_H
