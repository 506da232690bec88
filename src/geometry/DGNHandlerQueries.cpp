//===- DGNHandlerQueries.cpp - The query interfaces a handler answers -----===//

#include "geometry/DGNHandlerQueries.h"

#include "DgnPlatform/Handler.h"

#include <cstddef>
#include <typeinfo>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

template <class Query>
std::uint16_t bitIf(const Handler *handler, HandlerQuery query) {
  return dynamic_cast<const Query *>(handler)
             ? static_cast<std::uint16_t>(query)
             : std::uint16_t{0};
}

std::uint16_t search(const Handler *handler) {
  return bitIf<IAreaFillPropertiesQuery>(handler, HandlerQuery::AreaFill) |
         bitIf<ICellQuery>(handler, HandlerQuery::Cell) |
         bitIf<IDimensionQuery>(handler, HandlerQuery::Dimension) |
         bitIf<TextTableHandler>(handler, HandlerQuery::TextTable) |
         bitIf<ITextQuery>(handler, HandlerQuery::Text) |
         bitIf<IBRepQuery>(handler, HandlerQuery::BRep) |
         bitIf<IMeshQuery>(handler, HandlerQuery::Mesh) |
         bitIf<ISolidPrimitiveQuery>(handler, HandlerQuery::SolidPrimitive) |
         bitIf<IBsplineSurfaceQuery>(handler, HandlerQuery::BsplineSurface);
}

/// The answers of the last few dynamic types met on this thread.
struct KnownTypes {
  static constexpr std::size_t kKept = 8;
  struct Entry {
    const std::type_info *type = nullptr;
    std::uint16_t bits = 0;
  };
  Entry entries[kKept];
  std::size_t oldest = 0;
};

} // namespace

HandlerQueries HandlerQueries::Of(const Handler *handler) {
  if (!handler)
    return HandlerQueries();
  thread_local KnownTypes known;
  KnownTypes &kept = known;
  const std::type_info *type = &typeid(*handler);
  for (const KnownTypes::Entry &entry : kept.entries)
    if (entry.type == type)
      return HandlerQueries(entry.bits);
  KnownTypes::Entry &entry = kept.entries[kept.oldest];
  kept.oldest = (kept.oldest + 1) % KnownTypes::kKept;
  entry.type = type;
  entry.bits = search(handler);
  return HandlerQueries(entry.bits);
}

} // namespace Vesk
