//===- vesk/api/Enums.h - Enumerations of the host library ----------------===//
//
// Every enumeration is scoped and has a fixed 32-bit underlying type, so any
// value of that type can be stored in it (static_cast) and passes through
// unchanged: the producer options, for example, take any number without a
// test. Only the enumerators that carry a meaning somewhere are named; the
// names themselves are this library's choice except where noted.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_ENUMS_H
#define VESK_API_ENUMS_H

#include <cstdint>

namespace Vesk {

/// The answer of every getter of an optional value: Specified when the out
/// parameter was written, NotSpecified when it was left untouched.
enum class IsValueSpecifiedEnum : std::int32_t {
  NotSpecified = 0,
  Specified = 1,
};

/// The answer of the curve-data getters.
enum class DataReturnCodeEnum : std::int32_t {
  Success = 0,
  Failure = 1,
  NotAvailable = 2,
};

/// Which component of a data exchange reports an event or raises an
/// exception. Producer (2) is the one value with a fixed name and number.
enum class ComponentRoleEnum : std::int32_t {
  Unknown = 0,
  Host = 1,
  Producer = 2,
  Consumer = 3,
};

/// Length units. Meter (11) is the unit in which every produced object
/// reports its coordinates; the numbers of the others are fixed by the
/// products that exchange them. 0 means "not set".
enum class UnitTypeEnum : std::int32_t {
  Unset = 0,
  Kilometer = 8,
  Hectometer = 9,
  Decameter = 10,
  Meter = 11,
  Decimeter = 12,
  Centimeter = 13,
  Millimeter = 14,
  Micrometer = 15,
  Nanometer = 16,
  Inch = 28,
  Mil = 29,
  Microinch = 30,
  Foot = 31,
  Yard = 32,
  Mile = 33,
};

/// Which snapshot of an object a change key is asked for.
enum class SnapshotVersionEnum : std::int32_t {
  Current = 0,
  Previous = 1,
};

/// How the path stored with extension data is to be read.
enum class ObjectPathTypeEnum : std::int32_t {
  Unspecified = 0,
  Absolute = 1,
  Relative = 2,
};

/// The kind of source geometry a solid-kernel body came from. The body
/// filter reads 2 as solid, 3 and 4 as surfaces, 5 and 6 as curves, and
/// 0, 1 and every value above 6 as "other".
enum class ProducerGeometryTypeEnum : std::int32_t {
  Unknown = 0,
  Mixed = 1,
  Solid = 2,
  Sheet = 3,
  Surface = 4,
  Wire = 5,
  Curve = 6,
};

/// Where an element's colour comes from: 1 lets the level's override colour
/// win; every other value keeps the element's own symbology.
enum class LevelSymbologyEnum : std::int32_t {
  ElementSymbology = 0,
  LevelOverride = 1,
};

/// 0 merges curve elements of one symbology; every other value merges none.
enum class MergeCurveStrategyEnum : std::int32_t {
  MergeBySymbology = 0,
  NoMerge = 1,
};

/// Which element property query flags the producer uses (1, 2, 3; any
/// other value has a meaning of its own in the producer).
enum class PropertySearchScopeEnum : std::int32_t {
  Unspecified = 0,
  Scope1 = 1,
  Scope2 = 2,
  Scope3 = 3,
};

/// Which models become root parts or assemblies (1 to 5; other values are
/// read by the producer as it sees fit).
enum class RootModelProduceOptionEnum : std::int32_t {
  Unspecified = 0,
  Option1 = 1,
  Option2 = 2,
  Option3 = 3,
  Option4 = 4,
  Option5 = 5,
};

/// How serious an event is. The producer's filter event uses 3.
enum class EventSeverityEnum : std::int32_t {
  Unset = 0,
  Error = 1,
  Warning = 2,
  Information = 3,
};

/// The type of an ExceptionEvent. A failed solid restore reports 0.
enum class ExceptionEventTypeEnum : std::int32_t {
  Recoverable = 0,
  Fatal = 1,
};

/// The numeric value of any of the enumerations above.
template <typename Enum> constexpr std::int32_t EnumValue(Enum value) {
  return static_cast<std::int32_t>(value);
}

} // namespace Vesk

#endif // VESK_API_ENUMS_H
