//===- DGNHandlerQueries.cpp - The query interfaces a handler answers -----===//

#include "geometry/DGNHandlerQueries.h"

#include "model/RecentTypes.h"

#include "DgnPlatform/Handler.h"

#include <cstddef>
#include <typeinfo>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// Gives the query's own bit when the cast succeeds and zero otherwise, so results can be joined
// with a bitwise or.
template <class Query>
std::uint16_t bitIf(const Handler *handler, HandlerQuery query) {
  return dynamic_cast<const Query *>(handler)
             ? static_cast<std::uint16_t>(query)
             : std::uint16_t{0};
}

// One handler may answer several queries: answering just Cell (2) and Mesh (64) gives 66.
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

} // namespace

HandlerQueries HandlerQueries::Of(const Handler *handler) {
  // This test must precede typeid, which throws std::bad_typeid for a dereferenced null pointer.
  if (!handler)
    return HandlerQueries();
  thread_local RecentTypes<std::uint16_t, 8> known;
  const std::type_info *type = &typeid(*handler);
  // The pointer is tested, not the bits behind it, so a remembered type that answers no query
  // (bits 0) still counts as found and is not searched again.
  if (const std::uint16_t *bits = known.Find(type))
    return HandlerQueries(*bits);
  const std::uint16_t bits = search(handler);
  known.Keep(type, bits);
  return HandlerQueries(bits);
}

} // namespace Vesk
