//===- DGNObjectFamilies.h - The stacks that object families share --------===//
//
// DGNGeometryObject<Interface>: what every own geometry class (polygon mesh,
// curve, point, point cloud) shares: id and label, visibility, metres and a
// display length unit, tolerances -1.0, an owned transform (null for the
// identity), styles, the treated-as-2D flag, a display priority kept only in
// 2D, and the geometry-info answer in 2D. Each class adds what is its own:
//
//   DGNCurve        + WithProperties, WithThreadSafety, WithDisplayAngleUnit
//   DGNPolygonMesh  + WithProperties
//   DGNPoint, DGNPointCloud  (nothing more)
//
// DGNComponentObject<Interface, ChildId, OwnerName>: parts and assemblies: id
// and label, metres, display length and angle units, styles, the
// treated-as-2D flag, the component answers (model info, component-or-
// instance info, active model, "Freeorbit") and children by index with the
// named GeneralException.
//
// DGNCalloutObject<Interface, ChildId, OwnerName>: both callout classes: id
// and label, the treated-as-2D flag, display priority, the geometry-info
// answer in 2D and children by index with the named GeneralException.
// DGNAnnotationCallout adds WithVisibility, DGNAnnotationCalloutElement
// WithStyles.
//
// DGNInstanceObject<Interface>: the instance: id and label, visibility,
// metres, display length and angle units, an embedded transform, the
// treated-as-2D flag, properties, styles and the instance answers.
//
// DGNGeometricSetObject<Interface, ChildId>: the geometric set: id and
// label, visibility, metres, tolerances -1.0, an embedded transform, the
// treated-as-2D flag, display priority, the always-answered geometry info,
// properties, styles, thread safety and children with the standard error.
//
// The remaining classes stack their few behaviours directly (see
// DGNObject.h): the camera (treated-as-2D, with AnswerGeometryInfoWhen2d at
// priority 0), the layer and the view (visibility), the style (id and label
// only).
//
// A class names its stack once and passes its id and label to it:
//
//   class DGNPart : public DGNComponentObject<IPart, PartChildId, kDGNPartName> {
//     using Base = DGNComponentObject<IPart, PartChildId, kDGNPartName>;
//   public:
//     DGNPart(const UTF8String &id, const UTF16String &label) : Base(id, label) {}
//   };
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTFAMILIES_H
#define VESK_DGN_MODEL_DGNOBJECTFAMILIES_H

#include "model/DGNObject.h"
#include "model/DGNObjectChildren.h"
#include "model/DGNObjectDisplayPriority.h"
#include "model/DGNObjectExtensionData.h"
#include "model/DGNObjectProperties.h"
#include "model/DGNObjectStyles.h"
#include "model/DGNObjectThreadSafety.h"
#include "model/DGNObjectTolerances.h"
#include "model/DGNObjectTransform.h"
#include "model/DGNObjectUnits.h"
#include "model/DGNObjectVisibility.h"

namespace Vesk {

template <class Interface>
using DGNGeometryObject = WithGeometryInfoWhen2d<WithDisplayPriority<
    WithTreatedAs2d<WithStyles<WithOwnedTransform<WithNoTolerances<
        WithMetreUnits<WithVisibility<DGNObject<Interface>>>>>>>>>;

template <class Interface, class ChildIdType, const char *OwnerName>
using DGNComponentObject = WithChildren<
    WithComponentAnswers<WithTreatedAs2d<WithStyles<
        WithDisplayAngleUnit<WithMetreUnits<DGNObject<Interface>>>>>>,
    ChildIdType, OwnerName>;

template <class Interface, class ChildIdType, const char *OwnerName>
using DGNCalloutObject =
    WithChildren<WithGeometryInfoWhen2d<WithDisplayPriority<
                     WithTreatedAs2d<DGNObject<Interface>>>>,
                 ChildIdType, OwnerName>;

template <class Interface>
using DGNInstanceObject = WithInstanceAnswers<WithStyles<
    WithProperties<WithTreatedAs2d<WithEmbeddedTransform<WithDisplayAngleUnit<
        WithMetreUnits<WithVisibility<DGNObject<Interface>>>>>>>>>;

template <class Interface, class ChildIdType>
using DGNGeometricSetObject = WithChildren<
    WithThreadSafety<
        WithStyles<WithProperties<WithGeometryInfoAlways<WithDisplayPriority<
            WithTreatedAs2d<WithEmbeddedTransform<WithNoTolerances<
                WithMetreUnits<WithVisibility<DGNObject<Interface>>>>>>>>>>>,
    ChildIdType>;

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTFAMILIES_H
