//===- ObjectInterfaces.h - The host interfaces of an object, found once --===//
//
// The walker asks every object which of some twenty host interfaces it has.
// A dynamic_cast searches the object's whole class hierarchy each time, and
// the walk would spend most of its time there. ObjectInterfaces finds an
// object's interfaces once per dynamic type (a subobject's place in a
// complete object is fixed by the object's type) and answers each query
// with an offset:
//
//   const ObjectInterfaces interfaces(object);
//   if (const ICurve *curve = interfaces.As<ICurve>()) ...
//
// As<I> answers exactly what dynamic_cast<const I *>(&object) answers.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_OBJECTINTERFACES_H
#define VESK_TESTKIT_OBJECTINTERFACES_H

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
#include "vesk/api/interfaces/ITransformable.h"
#include "vesk/api/interfaces/IUnit.h"
#include "vesk/api/interfaces/IView.h"
#include "vesk/api/interfaces/IVisible.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace Vesk {
namespace testkit {

class ObjectInterfaces {
public:
  /// The interfaces As answers.
  using Known =
      std::tuple<IFile, IAssembly, IPart, IInstance, ILayer, IView, ICamera,
                 IRenderStyle, ICurve, IPoint, IPointCloud, IPolygonMesh,
                 IGeometricSet, IBrep, IAnnotationCallout,
                 IAnnotationCalloutElement, IAttributeSets, IComponent,
                 IGeometry, ISubEntityStyles, IUnit, ITransformable, IVisible>;
  static constexpr std::size_t kKnown = std::tuple_size_v<Known>;
  /// Where each known interface lies in an object of one type: its offset
  /// from the complete object, or kAbsent.
  using Offsets = std::array<std::ptrdiff_t, kKnown>;
  static constexpr std::ptrdiff_t kAbsent = PTRDIFF_MIN;

  explicit ObjectInterfaces(const IObject &object);

  /// The object as \p Interface, or null when it does not implement it.
  template <class Interface> const Interface *As() const {
    const std::ptrdiff_t offset = (*offsets)[IndexOf<Interface>()];
    return offset == kAbsent
               ? nullptr
               : reinterpret_cast<const Interface *>(complete + offset);
  }

private:
  template <class Interface, std::size_t I = 0>
  static constexpr std::size_t IndexOf() {
    static_assert(I < kKnown, "not one of the known interfaces");
    if constexpr (std::is_same_v<std::tuple_element_t<I, Known>, Interface>)
      return I;
    else
      return IndexOf<Interface, I + 1>();
  }

  const char *complete;
  const Offsets *offsets;
};

} // namespace testkit
} // namespace Vesk

#endif // VESK_TESTKIT_OBJECTINTERFACES_H
