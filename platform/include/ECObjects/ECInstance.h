// IECInstance: the values of one object of an EC class; StandaloneECInstance
// holds them in memory; ECValueAccessor names one value by property index.
//
// What an instance answers for a property, by kind:
//   primitive  its value, or a null value of the property's type when none
//              was set (IsPropertyNull true);
//   struct     a struct value holding the struct instance, or a null struct
//              value when none was set (IsPropertyNull true);
//   array      the array as a whole (ECValue::IsArray, its ArrayInfo with the
//              member count); an array is never null, an empty one has no
//              members. Members are read with their index: a primitive value,
//              or a struct value holding the member's instance.
// A name the class does not have answers PropertyNotFound; a member index
// past the members IndexOutOfRange.
#pragma once

#include "Bentley/WString.h"
#include "Bentley/bvector.h"
#include "ECObjects/ECSchema.h"
#include "ECObjects/ECValue.h"

namespace ECObjects {

/// A value named by enabler, property index and array index (-1: the
/// property itself, not a member). One level: a property of the instance.
class DGNPLATFORM_EXPORT ECValueAccessor {
public:
  class DGNPLATFORM_EXPORT Location {
  public:
    Location() = default;
    Location(const ECEnabler& enabler, int propertyIndex, int arrayIndex)
        : m_enabler(&enabler), m_propertyIndex(propertyIndex),
          m_arrayIndex(arrayIndex) {}
    /// The enabler, or null for the location of an empty accessor.
    const ECEnabler* GetEnabler() const { return m_enabler; }
    int GetPropertyIndex() const { return m_propertyIndex; }
    int GetArrayIndex() const { return m_arrayIndex; }
    /// The property at the index, or null (no enabler, an index out of range).
    const ECProperty* GetECProperty() const;

  private:
    const ECEnabler* m_enabler = nullptr;
    int m_propertyIndex = -1;
    int m_arrayIndex = -1;
  };

  void PushLocation(const ECEnabler& enabler, int propertyIndex,
                    int arrayIndex = -1) {
    m_locations.emplace_back(enabler, propertyIndex, arrayIndex);
  }
  Bentley::UInt32 GetDepth() const {
    return static_cast<Bentley::UInt32>(m_locations.size());
  }
  /// The last location pushed; a location of no property when none was.
  const Location& DeepestLocation() const;

private:
  Bentley::bvector<Location> m_locations;
};

class DGNPLATFORM_EXPORT IECInstance
    : public Bentley::RefCounted<Bentley::IRefCounted> {
public:
  ~IECInstance() override;

  virtual Bentley::WString GetInstanceId() const = 0;
  virtual const ECClass& GetClass() const = 0;
  const ECEnabler& GetEnabler() const {
    return GetClass().GetDefaultStandaloneEnabler();
  }

  virtual ECObjectsStatus IsPropertyNull(bool& isNull,
                                         const wchar_t* accessString) const = 0;
  /// The value of the property (see the header comment).
  virtual ECObjectsStatus GetValue(ECValue& value,
                                   const wchar_t* accessString) const = 0;
  /// The array member at `arrayIndex`; DataTypeMismatch for a property that
  /// is not an array.
  virtual ECObjectsStatus GetValue(ECValue& value, const wchar_t* accessString,
                                   Bentley::UInt32 arrayIndex) const = 0;
  /// The value the accessor names: its one location's property of this
  /// instance's class (Error for another enabler or depth, IndexOutOfRange
  /// for an index past the properties), the member when its array index is
  /// not -1.
  ECObjectsStatus GetValueUsingAccessor(ECValue& value,
                                        const ECValueAccessor& accessor) const;
  /// The instance's display label; NotFound (and an empty label) when it has
  /// none.
  virtual ECObjectsStatus GetDisplayLabel(Bentley::WString& label) const = 0;
};

/// An instance held in memory, filled by its maker.
class DGNPLATFORM_EXPORT StandaloneECInstance : public IECInstance {
public:
  /// An instance of `ecClass` with no values set.
  static StandaloneECInstancePtr Create(const ECClass& ecClass);

  void SetInstanceId(Bentley::WString id) { m_id = std::move(id); }
  void SetDisplayLabel(Bentley::WString label) { m_label = std::move(label); }
  /// Sets a primitive or struct property. The value must be of the
  /// property's kind and type (a struct of its struct class), or null;
  /// DataTypeMismatch otherwise, and for array properties.
  ECObjectsStatus SetValue(const wchar_t* accessString, const ECValue& value);
  /// Sets an existing member of an array property, checked the same way
  /// against the member type.
  ECObjectsStatus SetValue(const wchar_t* accessString, const ECValue& value,
                           Bentley::UInt32 arrayIndex);
  /// Appends `count` null members to an array property.
  ECObjectsStatus AddArrayElements(const wchar_t* accessString,
                                   Bentley::UInt32 count);

  Bentley::WString GetInstanceId() const override { return m_id; }
  const ECClass& GetClass() const override { return m_class; }
  ECObjectsStatus IsPropertyNull(bool& isNull,
                                 const wchar_t* accessString) const override;
  ECObjectsStatus GetValue(ECValue& value,
                           const wchar_t* accessString) const override;
  ECObjectsStatus GetValue(ECValue& value, const wchar_t* accessString,
                           Bentley::UInt32 arrayIndex) const override;
  ECObjectsStatus GetDisplayLabel(Bentley::WString& label) const override;

private:
  explicit StandaloneECInstance(const ECClass& ecClass);
  struct Slot {
    ECValue value;                     ///< primitive and struct properties
    Bentley::bvector<ECValue> members; ///< array properties
  };
  /// The slot and property of `accessString`, or null.
  const Slot* Find(const wchar_t* accessString,
                   const ECProperty*& property) const;
  Slot* Find(const wchar_t* accessString, const ECProperty*& property);

  const ECClass& m_class;
  Bentley::WString m_id;
  Bentley::WString m_label;
  Bentley::bvector<Slot> m_slots; ///< one per property, in class order
};

} // namespace ECObjects
