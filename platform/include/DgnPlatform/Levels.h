// Levels: the level table of a file (`LevelCache`) and handles on its levels.
//
// A lookup always answers a handle, also for an unknown id: an invalid handle
// whose status is non-zero (`kLevelStatusNotFound`). A valid handle's status
// is the level's stored status (0 unless a file says otherwise). The getters
// of an invalid handle answer zeros, false and null names.
//
// The lookup is the LevelLookup fault-injection site (keyed by level id): an
// armed fault makes it really fault or throw inside
// the lookup, before it touches the table.
#pragma once

#include <memory>
#include <vector>

#include "DgnPlatform/DgnPlatform.h"

namespace standin {
struct LevelRecord;
}

namespace Bentley {
namespace DgnPlatform {

/// GetStatus of a handle for an id the table does not hold.
constexpr int kLevelStatusNotFound = 0x8000;

/// A colour as a level defines it: an element colour value.
class DGNPLATFORM_EXPORT LevelDefinitionColor {
public:
  LevelDefinitionColor() = default;
  explicit LevelDefinitionColor(UInt32 color) : m_color(color) {}
  UInt32 GetColor() const { return m_color; }

private:
  UInt32 m_color = 0;
};

class DGNPLATFORM_EXPORT LevelHandle {
public:
  /// An invalid handle.
  LevelHandle() = default;
  explicit LevelHandle(const standin::LevelRecord* record) : m_record(record) {}

  bool IsValid() const { return m_record != nullptr; }
  /// 0 for a valid level (unless the file stores another status), otherwise
  /// kLevelStatusNotFound.
  int GetStatus() const;
  LevelId GetLevelId() const;
  ElementId GetElementId() const;
  /// The name, or null when the level has none.
  WCharCP GetName() const;
  /// The description, or null when the level has none.
  WCharCP GetDescription() const;
  Int32 GetDisplayPriority() const;
  bool GetFrozen() const;
  bool GetDisplay() const;
  LevelDefinitionColor GetByLevelColor() const;
  LevelDefinitionColor GetOverrideColor() const;
  bool GetOverrideColorOn() const;
  /// 0 (opaque) to 1.
  double GetTransparency() const;

private:
  const standin::LevelRecord* m_record = nullptr;
};

class DGNPLATFORM_EXPORT LevelCache {
public:
  /// A table over `records`, which must outlive it.
  explicit LevelCache(
      const std::vector<standin::LevelRecord>* records = nullptr)
      : m_records(records) {}

  /// The level with that id. The second argument is accepted and has no
  /// effect (there are no level libraries).
  LevelHandle GetLevel(LevelId id, bool fromLibrary = false) const;
  /// The number of levels.
  size_t GetLevelCount() const;
  /// The i-th level, in table order.
  LevelHandle GetLevelAt(size_t i) const;

private:
  const std::vector<standin::LevelRecord>* m_records;
};

} // namespace DgnPlatform
} // namespace Bentley
