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
// Decisions:
// - Each cast (To, From) remembers the last few dynamic types it met, per
//   thread; another type costs one dynamic_cast and replaces the oldest.
// - Types are told apart by the address of their std::type_info. Two
//   addresses for one type (a type met through two shared libraries) only
//   cost a second search; one address never stands for two types.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNCAST_H
#define VESK_DGN_MODEL_DGNCAST_H

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Vesk {

template <class To, class From> To *DGNCast(From *object) {
  static_assert(std::is_polymorphic_v<std::remove_cv_t<From>>,
                "DGNCast casts between polymorphic classes");
  if (!object)
    return nullptr;
  struct Known {
    const std::type_info *type;
    std::ptrdiff_t offset;
    bool castable;
  };
  constexpr std::size_t kKnownTypes = 4;
  thread_local Known known[kKnownTypes] = {};
  thread_local std::size_t oldest = 0;

  const std::type_info *type = &typeid(*object);
  const char *complete = static_cast<const char *>(
      const_cast<const void *>(dynamic_cast<const volatile void *>(object)));
  for (const Known &entry : known)
    if (entry.type == type)
      return entry.castable ? reinterpret_cast<To *>(
                                  const_cast<char *>(complete) + entry.offset)
                            : nullptr;

  To *cast = dynamic_cast<To *>(object);
  Known &entry = known[oldest];
  oldest = (oldest + 1) % kKnownTypes;
  entry.type = type;
  entry.castable = cast != nullptr;
  entry.offset =
      cast ? reinterpret_cast<const volatile char *>(cast) - complete : 0;
  return cast;
}

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNCAST_H
