// The base types of the Bentley base library: fixed-width integers under their
// usual names, the Bentley status values and the export macro of the layer.
//
// Everything of the base library and of the geometry value types lives in
// namespace `Bentley`; DgnPlatform lives in `Bentley::DgnPlatform`.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define DGNPLATFORM_EXPORT __declspec(dllexport)
#else
#define DGNPLATFORM_EXPORT __attribute__((visibility("default")))
#endif

namespace Bentley {

using Byte = std::uint8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;

/// A wide character. It is 32 bits wide on this platform; the host library
/// holds UTF-16, and `WString` converts between the two.
using WChar = wchar_t;
using WCharCP = const wchar_t*;
using CharCP = const char*;

/// An integer status: 0 is success, anything else a failure code.
using StatusInt = int;

/// The Bentley status values. `ERROR` is 0x8000, as the graphics callbacks and
/// the solids administrator answer it.
enum BentleyStatus : int {
  SUCCESS = 0,
  ERROR = 0x8000,
};

} // namespace Bentley
