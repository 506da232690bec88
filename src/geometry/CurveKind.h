//===- CurveKind.h - The kinds of curve elements in merge groups ----------===//
//
// A curve element joins a merge group (CurveGroupMap.h) under the kind its
// type name gives it; only elements of one kind share a group. The numbers
// are part of the group key and so fix the order in which the groups of one
// level are flushed.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_CURVEKIND_H
#define VESK_DGN_GEOMETRY_CURVEKIND_H

#include <cstdint>

namespace Vesk {

namespace CurveKind {

/// An element whose type name is outside the table; it joins no group.
constexpr std::int32_t None = 0;
/// Lines of non-zero length, line strings, point strings of more than one
/// point.
constexpr std::int32_t Line = 1;
/// Ellipses and circles.
constexpr std::int32_t Ellipse = 2;
constexpr std::int32_t Arc = 3;
constexpr std::int32_t BsplineCurve = 4;
constexpr std::int32_t Shape = 5;
constexpr std::int32_t ComplexShape = 6;
constexpr std::int32_t ComplexChain = 7;
constexpr std::int32_t MultiLine = 8;
/// Points, point clouds, zero-length lines and single-point point strings.
constexpr std::int32_t Point = 9;
constexpr std::int32_t GroupedHole = 10;
constexpr std::int32_t Curve = 11;
constexpr std::int32_t AssociativeRegion = 12;

} // namespace CurveKind

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_CURVEKIND_H
