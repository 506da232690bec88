// Fault injection: making chosen platform calls fail on demand, so that the
// system's guards can be tested against real failures.
//
// A test arms a fault at a site for a key (an element id, or a level id for
// the level lookup; `kAnyKey` for every key) and optionally a step within the
// call (the k-th instance of an instance search, the p-th property, the
// argument pair of a clip query; `kAnyStep` for every step), for a number of
// hits. When the platform reaches an armed site it consumes one hit and
// fails there with the fault's effect:
//
//  - MemoryFault: a real read through an invalid address inside the call, so
//    that SIGSEGV is raised on the calling thread. Nothing the platform holds
//    at that point (no lock, no allocation) matters if the handler never
//    returns into the call.
//  - CppException: throws `standin::faults::InjectedException`.
//  - StructuredException: throws `standin::StructuredException{code}`. (On the
//    vendor's platform this is a structured exception; here it is a C++
//    exception of that type, and the producer's guard needs a small shim that
//    catches it.)
//
// Sites, the call that reaches each and its default effect:
//   ElementToCurveVector  ICurvePathQuery::ElementToCurveVector, per element  memory fault
//   LevelLookup           LevelCache::GetLevel, per level id                  memory fault
//   GetMeshData           IMeshQuery::GetMeshData, per element                memory fault
//   FindInstances         taking the k-th instance from what
//                         DgnECManager::FindInstances answers, per scope
//                         element, step = k                                   memory fault
//   IsPropertyNull        IsPropertyNull of an element instance, per host
//                         element, step = property index                      memory fault
//   GetBsplineSurface     IBsplineSurfaceQuery::GetBsplineSurface             structured exception
//   GetClipBoundaries     DgnAttachment::GetClipBoundaries, per attachment,
//                         step = argument pair 0-3                            C++ exception
// Sites whose calls arrive with later modules are reached once those calls
// exist.
//
// Arming is process-wide and thread-safe; `DisarmAll` clears every fault.
#pragma once

#include <stdexcept>

#include "Bentley/Bentley.h"

namespace standin {

/// What the platform throws for an injected structured exception.
struct StructuredException {
  Bentley::UInt32 code;
};

namespace faults {

enum class Site : int {
  ElementToCurveVector,
  LevelLookup,
  GetMeshData,
  FindInstances,
  IsPropertyNull,
  GetBsplineSurface,
  GetClipBoundaries,
};

enum class Effect : int {
  Default, ///< the site's default effect (see above)
  MemoryFault,
  CppException,
  StructuredException,
};

constexpr Bentley::UInt64 kAnyKey = ~Bentley::UInt64(0);
constexpr Bentley::UInt32 kAnyStep = ~Bentley::UInt32(0);
constexpr Bentley::UInt32 kUnlimited = ~Bentley::UInt32(0);
/// The code of an access violation, the default structured-exception code.
constexpr Bentley::UInt32 kAccessViolationCode = 0xC0000005;

/// The exception of the CppException effect.
class DGNPLATFORM_EXPORT InjectedException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Fault {
  Site site = Site::ElementToCurveVector;
  Bentley::UInt64 key = kAnyKey;
  Bentley::UInt32 step = kAnyStep;
  /// How many hits fail (kUnlimited: all).
  Bentley::UInt32 count = 1;
  Effect effect = Effect::Default;
  /// The structured-exception code.
  Bentley::UInt32 code = kAccessViolationCode;
};

DGNPLATFORM_EXPORT void Arm(const Fault& fault);
/// Arms `site` for `key` with the site's default effect.
DGNPLATFORM_EXPORT void Arm(Site site, Bentley::UInt64 key = kAnyKey,
                            Bentley::UInt32 count = 1);
DGNPLATFORM_EXPORT void DisarmAll();
/// The number of armed faults with hits left.
DGNPLATFORM_EXPORT size_t ArmedCount();
/// How many times faults have fired at `site` since the last DisarmAll.
DGNPLATFORM_EXPORT Bentley::UInt32 FiredCount(Site site);

/// Called by the platform at a site: fails as armed, or returns.
DGNPLATFORM_EXPORT void Hit(Site site, Bentley::UInt64 key,
                            Bentley::UInt32 step = 0);

/// Reads through an invalid address (raises SIGSEGV). Returns only if the
/// read does not fault.
DGNPLATFORM_EXPORT void RaiseMemoryFault();

} // namespace faults
} // namespace standin
