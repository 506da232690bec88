// DgnECInstance: an EC instance as DgnPlatform finds it on an element.
//
// DgnECManager::FindInstances answers the instances stored with an element
// as DgnECInstance objects made for that search.
// Each answers the stored instance's class and values; its id is the stored
// instance's id, or, when that is empty, the host element's id and the
// instance's position on it: "<element id>:<position>" (decimal). An
// instance bound to its element is a DgnElementECInstance; one the element
// only refers to (stored with `elementInstance` false) is a plain
// DgnECInstance, and GetAsElementInstance answers null for it.
//
// Fault site: IsPropertyNull of an element instance is the IsPropertyNull
// fault site, keyed by the host element's id, with the property's index as
// the step.
#pragma once

#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"
#include "ECObjects/ECInstance.h"

namespace Bentley {
namespace DgnPlatform {

class DgnElementECInstance;

class DGNPLATFORM_EXPORT DgnECInstance : public ECObjects::IECInstance {
public:
  /// The instance `stored` as found on the element `hostId` at `position`
  /// (made by DgnECManager::FindInstances).
  DgnECInstance(ECObjects::IECInstancePtr stored, ElementId hostId,
                size_t position);
  ~DgnECInstance() override;

  /// This instance as an element instance, or null when it is not bound to
  /// its element.
  virtual DgnElementECInstance* GetAsElementInstance();
  /// The display text of the property at `propertyIndex` (of its member
  /// `arrayIndex` when `useArrayIndex`), through the property's type adapter
  /// (DgnPlatform/DgnECTypeAdapter.h). SUCCESS with the text, or ERROR with
  /// an empty text (no such property or member, a value without text).
  StatusInt GetValueAsString(WString& text, UInt32 propertyIndex,
                             bool useArrayIndex, UInt32 arrayIndex) const;
  /// The element the instance was found on.
  ElementId GetHostElementId() const { return m_hostId; }

  WString GetInstanceId() const override;
  const ECObjects::ECClass& GetClass() const override {
    return m_stored->GetClass();
  }
  ECObjects::ECObjectsStatus
  IsPropertyNull(bool& isNull, const wchar_t* accessString) const override;
  ECObjects::ECObjectsStatus
  GetValue(ECObjects::ECValue& value,
           const wchar_t* accessString) const override;
  ECObjects::ECObjectsStatus GetValue(ECObjects::ECValue& value,
                                      const wchar_t* accessString,
                                      UInt32 arrayIndex) const override;
  ECObjects::ECObjectsStatus GetDisplayLabel(WString& label) const override;

private:
  ECObjects::IECInstancePtr m_stored;
  ElementId m_hostId;
  size_t m_position;
};

class DGNPLATFORM_EXPORT DgnElementECInstance : public DgnECInstance {
public:
  using DgnECInstance::DgnECInstance;
  DgnElementECInstance* GetAsElementInstance() override { return this; }
  /// Reaches the IsPropertyNull fault site first (see the header comment).
  ECObjects::ECObjectsStatus
  IsPropertyNull(bool& isNull, const wchar_t* accessString) const override;
};

using DgnECInstancePtr = RefCountedPtr<DgnECInstance>;

} // namespace DgnPlatform
} // namespace Bentley
