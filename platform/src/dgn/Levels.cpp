/*
 * Gives read-only access to level records through light handles. LevelCache finds a record by id
 * or by index and wraps its address in a LevelHandle; a failed lookup gives an empty handle. Each
 * getter tests for that and returns a neutral value, so callers can read without checking first.
 * Handles point into the cache's table and are usable only while its records stay in place.
 */
#include "DgnPlatform/Levels.h"

#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnPlatformStandIn/FaultInjection.h"

namespace Bentley {
namespace DgnPlatform {

// The way to tell a missing level from a real one whose values happen to be 0 or false.
int LevelHandle::GetStatus() const {
  return m_record != nullptr ? m_record->status : kLevelStatusNotFound;
}
LevelId LevelHandle::GetLevelId() const {
  return m_record != nullptr ? m_record->id : 0;
}
ElementId LevelHandle::GetElementId() const {
  return m_record != nullptr ? m_record->elementId : 0;
}

// Null means no record or no name set. The text belongs to the record.
WCharCP LevelHandle::GetName() const {
  return m_record != nullptr && m_record->name ? m_record->name->c_str()
                                               : nullptr;
}

WCharCP LevelHandle::GetDescription() const {
  return m_record != nullptr && m_record->description
             ? m_record->description->c_str()
             : nullptr;
}

Int32 LevelHandle::GetDisplayPriority() const {
  return m_record != nullptr ? m_record->priority : 0;
}
bool LevelHandle::GetFrozen() const {
  return m_record != nullptr && m_record->frozen;
}
bool LevelHandle::GetDisplay() const {
  return m_record != nullptr && m_record->display;
}

LevelDefinitionColor LevelHandle::GetByLevelColor() const {
  return LevelDefinitionColor(m_record != nullptr ? m_record->byLevelColor : 0);
}

LevelDefinitionColor LevelHandle::GetOverrideColor() const {
  return LevelDefinitionColor(m_record != nullptr ? m_record->overrideColor
                                                  : 0);
}

bool LevelHandle::GetOverrideColorOn() const {
  return m_record != nullptr && m_record->overrideColorOn;
}
double LevelHandle::GetTransparency() const {
  return m_record != nullptr ? m_record->transparency : 0.0;
}

// Searches in table order, so the first record wins if an id occurs twice. The unnamed flag has no
// effect.
LevelHandle LevelCache::GetLevel(LevelId id, bool) const {
  standin::faults::Hit(standin::faults::Site::LevelLookup, id);
  if (m_records == nullptr)
    return LevelHandle();
  for (const standin::LevelRecord& record : *m_records)
    if (record.id == id)
      return LevelHandle(&record);
  return LevelHandle();
}

size_t LevelCache::GetLevelCount() const {
  return m_records != nullptr ? m_records->size() : 0;
}

// An index past the end gives an empty handle.
LevelHandle LevelCache::GetLevelAt(size_t i) const {
  return m_records != nullptr && i < m_records->size()
             ? LevelHandle(&(*m_records)[i])
             : LevelHandle();
}

} // namespace DgnPlatform
} // namespace Bentley
