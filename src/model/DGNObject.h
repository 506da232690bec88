//===- DGNObject.h - The shared behaviour of every produced object --------===//
//
// Every object the producer hands to the host implements host interfaces by
// multiple inheritance and shares a set of small behaviours: id and label,
// visibility, units, tolerances, transforms, the treated-as-2D flag and
// display priority, extension-data answers, properties, styles and children
// by index. Each behaviour is written once, as a class template that derives
// from the host interface (or from another such template) and overrides only
// its own slots:
//
//   DGNObject<Interface>          Id, Label                     DGNObject.h
//   WithVisibility<Base>          IsVisible                     DGNObjectVisibility.h
//   WithMetreUnits<Base>          LengthUnit, DisplayLengthUnit DGNObjectUnits.h
//   WithDisplayAngleUnit<Base>    DisplayAngleUnit              DGNObjectUnits.h
//   WithNoTolerances<Base>        the three tolerances          DGNObjectTolerances.h
//   WithOwnedTransform<Base>      Transform (null = identity)   DGNObjectTransform.h
//   WithEmbeddedTransform<Base>   Transform (never null)        DGNObjectTransform.h
//   WithTreatedAs2d<Base>         the flag, copied at birth     DGNObjectDisplayPriority.h
//   WithDisplayPriority<Base>     SetDisplayPriority            DGNObjectDisplayPriority.h
//   WithGeometryInfoWhen2d<Base>  geometry-info answer          DGNObjectExtensionData.h
//   WithGeometryInfoAlways<Base>  the geometric set's answers   DGNObjectExtensionData.h
//   WithComponentAnswers<Base>    parts' and assemblies' ids    DGNObjectExtensionData.h
//   WithInstanceAnswers<Base>     instances' ids                DGNObjectExtensionData.h
//   WithProperties<Base>          Properties, AddProperty       DGNObjectProperties.h
//   WithStyles<Base>              Styles                        DGNObjectStyles.h
//   WithThreadSafety<Base>        IsThreadSafe (true)           DGNObjectThreadSafety.h
//   WithChildren<Base, Id, Name>  NumberOfChildren, Child       DGNObjectChildren.h
//
// A class stacks the behaviours it has, innermost first, and passes its id
// and label to the stack, which hands them down to DGNObject:
//
//   class DGNCurve
//       : public WithDisplayAngleUnit<WithThreadSafety<
//             WithProperties<DGNGeometryObject<ICurve>>>> {
//   public:
//     DGNCurve(const UTF8String &id, const UTF16String &label)
//         : WithDisplayAngleUnit(id, label) {}
//   };
//
// DGNObjectFamilies.h names the stacks that whole families share
// (DGNGeometryObject, DGNComponentObject, DGNCalloutObject). Every template forwards the constructors of its base
// (`using Base::Base`), so the order of the stack never matters to a
// constructor; the fields are protected, named as the classes' own fields,
// and set by the makers through the public setters.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECT_H
#define VESK_DGN_MODEL_DGNOBJECT_H

#include "vesk/api/Strings.h"

#include <utility>

namespace Vesk {

/// Id and label: the object id under which the object is registered, set
/// once, and the display name, which parts may replace while populated.
template <class Interface> class DGNObject : public Interface {
public:
  UTF8String Id() const override { return id; }
  UTF16String Label() const override { return label; }

  void SetLabel(const UTF16String &text) { label = text; }

protected:
  DGNObject() = default;
  DGNObject(UTF8String objectId, UTF16String objectLabel)
      : id(std::move(objectId)), label(std::move(objectLabel)) {}

  UTF8String id;
  UTF16String label;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECT_H
