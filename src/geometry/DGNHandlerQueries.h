//===- DGNHandlerQueries.h - The query interfaces a handler answers -------===//
//
// The kind test and the build entry ask every element's handler the same
// cross-casts: whether it answers the area-fill, cell, dimension, text,
// B-rep, mesh, solid-primitive and B-spline-surface queries, and whether it
// is the text-table handler. The answers depend on the handler's dynamic
// type alone, so HandlerQueries works them out once per type and answers
// them all from one look-up:
//
//   const HandlerQueries queries = HandlerQueries::Of(element.GetHandler());
//   if (queries.Answers(HandlerQuery::Dimension)) ...
//
// A null handler answers none. Each answer is the one dynamic_cast gives.
//
// Decision: like DGNCast (model/DGNCast.h), the answers of the last few
// dynamic types met are kept per thread (model/RecentTypes.h); another type
// costs one search.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNHANDLERQUERIES_H
#define VESK_DGN_GEOMETRY_DGNHANDLERQUERIES_H

#include "DgnPlatform/DgnPlatform.h"

#include <cstdint>

namespace Vesk {

/// One query a handler may answer (IAreaFillPropertiesQuery, ICellQuery,
/// ...; TextTable is the TextTableHandler class itself).
enum class HandlerQuery : std::uint16_t {
  AreaFill = 1u << 0,
  Cell = 1u << 1,
  Dimension = 1u << 2,
  TextTable = 1u << 3,
  Text = 1u << 4,
  BRep = 1u << 5,
  Mesh = 1u << 6,
  SolidPrimitive = 1u << 7,
  BsplineSurface = 1u << 8,
};

class HandlerQueries {
public:
  /// The queries \p handler answers.
  static HandlerQueries Of(const Bentley::DgnPlatform::Handler *handler);

  bool Answers(HandlerQuery query) const {
    return (bits & static_cast<std::uint16_t>(query)) != 0;
  }

private:
  explicit HandlerQueries(std::uint16_t answered = 0) : bits(answered) {}

  std::uint16_t bits;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNHANDLERQUERIES_H
