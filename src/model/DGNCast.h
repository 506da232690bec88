//===- DGNCast.h - dynamic_cast, searched once per dynamic type -----------===//
//
// The walks ask every element the same few cross-casts: its handler to the
// query interfaces (IAreaFillPropertiesQuery, IBRepQuery, ...), and each
// object made to IGeometry or IAnnotationCallout. A dynamic_cast searches
// the whole class hierarchy each time, and the hierarchies of produced
// objects are deep. DGNCast<To>(p) answers exactly what dynamic_cast<To *>(p)
// answers, but searches once per dynamic type: a subobject's place inside a
// complete object is fixed by the complete object's type, so the offset found
// for one object of a type holds for every object of that type.
//
//   const auto *fill = DGNCast<const IAreaFillPropertiesQuery>(handler);
//
// Decision: each cast (To, From) remembers the last few dynamic types it
// met, per thread (RecentTypes.h); another type costs one dynamic_cast.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNCAST_H
#define VESK_DGN_MODEL_DGNCAST_H

#include "model/RecentTypes.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Vesk {

template <class To, class From> To *DGNCast(From *object) {
  static_assert(std::is_polymorphic_v<std::remove_cv_t<From>>,
                "DGNCast casts between polymorphic classes");
  if (!object)
    return nullptr;
  /// Where the cast lands in a complete object of one type, if anywhere.
  struct Landing {
    std::ptrdiff_t offset;
    bool castable;
  };
  thread_local RecentTypes<Landing, 4> known;
  const std::type_info *type = &typeid(*object);
  const char *complete = static_cast<const char *>(
      const_cast<const void *>(dynamic_cast<const volatile void *>(object)));
  if (const Landing *landing = known.Find(type))
    return landing->castable
               ? reinterpret_cast<To *>(const_cast<char *>(complete) +
                                        landing->offset)
               : nullptr;
  To *cast = dynamic_cast<To *>(object);
  known.Keep(
      type,
      Landing{cast ? reinterpret_cast<const volatile char *>(cast) - complete
                   : 0,
              cast != nullptr});
  return cast;
}

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNCAST_H
