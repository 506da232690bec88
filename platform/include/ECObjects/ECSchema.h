// ECSchema, ECClass, ECProperty and ECEnabler: the shape of EC data.
//
// A schema holds classes; a class holds properties in the order they were
// made, each primitive (one value of a PrimitiveType), struct (one instance
// of a struct class) or array (members of a primitive type, or instances of
// a struct class). Properties carry custom attributes: instances of other
// classes (a "Category" attribute, say) looked up by their class's name.
//
// Lifetime: a schema is made with ECSchema::CreateSchema and kept by the
// platform until the process ends, as a schema cache would keep it; classes
// and properties belong to their schema. So a class reached through an
// instance, a property or a custom attribute is always alive.
//
// Display labels: a class or property answers the label it was given, or
// its name when it was given none.
//
// Property indexes (ECEnabler) are the positions of the properties in their
// class, from 0; an access string is a property's name.
#pragma once

#include <memory>

#include "Bentley/WString.h"
#include "Bentley/bvector.h"
#include "ECObjects/ECObjects.h"

namespace ECObjects {

/// Something that carries custom attributes (a property).
class DGNPLATFORM_EXPORT IECCustomAttributeContainer {
public:
  /// The custom attribute whose class is named `className`, or null.
  IECInstancePtr GetCustomAttribute(const wchar_t* className) const;
  /// Adds `attribute`, replacing one of the same class.
  void SetCustomAttribute(IECInstancePtr attribute);

protected:
  IECCustomAttributeContainer();
  ~IECCustomAttributeContainer();

private:
  Bentley::bvector<IECInstancePtr> m_attributes;
};

class DGNPLATFORM_EXPORT ECProperty : public IECCustomAttributeContainer {
public:
  ECProperty(const ECProperty&) = delete;
  ECProperty& operator=(const ECProperty&) = delete;
  virtual ~ECProperty();

  const Bentley::WString& GetName() const { return m_name; }
  /// The label given, else the name.
  Bentley::WString GetDisplayLabel() const {
    return m_label.empty() ? m_name : m_label;
  }
  void SetDisplayLabel(Bentley::WString label) { m_label = std::move(label); }
  /// The class the property belongs to.
  const ECClass& GetClass() const { return m_class; }

  virtual bool GetIsPrimitive() const { return false; }
  virtual bool GetIsStruct() const { return false; }
  virtual bool GetIsArray() const { return false; }
  /// The property as its kind, or null when it is of another kind.
  const PrimitiveECProperty* GetAsPrimitiveProperty() const;
  const StructECProperty* GetAsStructProperty() const;
  const ArrayECProperty* GetAsArrayProperty() const;

protected:
  ECProperty(const ECClass& ecClass, Bentley::WString name)
      : m_class(ecClass), m_name(std::move(name)) {}

private:
  const ECClass& m_class;
  Bentley::WString m_name;
  Bentley::WString m_label;
};

class DGNPLATFORM_EXPORT PrimitiveECProperty : public ECProperty {
public:
  PrimitiveECProperty(const ECClass& ecClass, Bentley::WString name,
                      PrimitiveType type)
      : ECProperty(ecClass, std::move(name)), m_type(type) {}
  bool GetIsPrimitive() const override { return true; }
  PrimitiveType GetType() const { return m_type; }

private:
  PrimitiveType m_type;
};

class DGNPLATFORM_EXPORT StructECProperty : public ECProperty {
public:
  StructECProperty(const ECClass& ecClass, Bentley::WString name,
                   const ECClass& structClass)
      : ECProperty(ecClass, std::move(name)), m_type(structClass) {}
  bool GetIsStruct() const override { return true; }
  /// The struct class of the value.
  const ECClass& GetType() const { return m_type; }

private:
  const ECClass& m_type;
};

class DGNPLATFORM_EXPORT ArrayECProperty : public ECProperty {
public:
  ArrayECProperty(const ECClass& ecClass, Bentley::WString name,
                  PrimitiveType memberType)
      : ECProperty(ecClass, std::move(name)), m_kind(ARRAYKIND_Primitive),
        m_memberType(memberType) {}
  ArrayECProperty(const ECClass& ecClass, Bentley::WString name,
                  const ECClass& structClass)
      : ECProperty(ecClass, std::move(name)), m_kind(ARRAYKIND_Struct),
        m_structType(&structClass) {}
  bool GetIsArray() const override { return true; }
  ArrayKind GetKind() const { return m_kind; }
  /// The members' type, for primitive arrays.
  PrimitiveType GetPrimitiveElementType() const { return m_memberType; }
  /// The members' struct class, for struct arrays; null otherwise.
  const ECClass* GetStructElementType() const { return m_structType; }

private:
  ArrayKind m_kind;
  PrimitiveType m_memberType = PRIMITIVETYPE_String;
  const ECClass* m_structType = nullptr;
};

/// The property indexes of one class.
class DGNPLATFORM_EXPORT ECEnabler {
public:
  explicit ECEnabler(const ECClass& ecClass) : m_class(ecClass) {}
  const ECClass& GetClass() const { return m_class; }
  /// The index of the property named `accessString`; PropertyNotFound when
  /// the class has none.
  ECObjectsStatus GetPropertyIndex(Bentley::UInt32& index,
                                   const wchar_t* accessString) const;
  /// The property at `index`, or null.
  const ECProperty* GetProperty(Bentley::UInt32 index) const;

private:
  const ECClass& m_class;
};

class DGNPLATFORM_EXPORT ECClass {
public:
  ECClass(const ECSchema& schema, Bentley::WString name, bool isStruct);
  ECClass(const ECClass&) = delete;
  ECClass& operator=(const ECClass&) = delete;
  ~ECClass();

  const Bentley::WString& GetName() const { return m_name; }
  /// The label given, else the name.
  Bentley::WString GetDisplayLabel() const {
    return m_label.empty() ? m_name : m_label;
  }
  void SetDisplayLabel(Bentley::WString label) { m_label = std::move(label); }
  const ECSchema& GetSchema() const { return m_schema; }
  /// Whether instances of the class are struct values.
  bool GetIsStruct() const { return m_isStruct; }

  /// The properties, in the order they were made.
  const Bentley::bvector<const ECProperty*>& GetProperties() const {
    return m_order;
  }
  /// The property named `name`, or null.
  const ECProperty* GetPropertyP(const wchar_t* name) const;
  const ECEnabler& GetDefaultStandaloneEnabler() const { return m_enabler; }

  // Making properties. Each answers Error for a name the class has already,
  // DataTypeMismatch for a struct class that is not a struct class.
  ECObjectsStatus CreatePrimitiveProperty(PrimitiveECProperty*& property,
                                          const Bentley::WString& name,
                                          PrimitiveType type);
  ECObjectsStatus CreateStructProperty(StructECProperty*& property,
                                       const Bentley::WString& name,
                                       const ECClass& structClass);
  ECObjectsStatus CreateArrayProperty(ArrayECProperty*& property,
                                      const Bentley::WString& name,
                                      PrimitiveType memberType);
  ECObjectsStatus CreateStructArrayProperty(ArrayECProperty*& property,
                                            const Bentley::WString& name,
                                            const ECClass& structClass);

private:
  template <class Property, class... Args>
  ECObjectsStatus Add(Property*& property, const Bentley::WString& name,
                      Args&&... args);

  const ECSchema& m_schema;
  Bentley::WString m_name;
  Bentley::WString m_label;
  bool m_isStruct;
  Bentley::bvector<std::unique_ptr<ECProperty>> m_properties;
  Bentley::bvector<const ECProperty*> m_order;
  ECEnabler m_enabler;
};

class DGNPLATFORM_EXPORT ECSchema {
public:
  /// A new schema of that name, kept until the process ends.
  static ECSchema& CreateSchema(Bentley::WString name);

  ECSchema(const ECSchema&) = delete;
  ECSchema& operator=(const ECSchema&) = delete;
  ~ECSchema();

  const Bentley::WString& GetName() const { return m_name; }
  /// Makes a class (a struct class); Error for a name the schema has already.
  ECObjectsStatus CreateClass(ECClass*& ecClass, const Bentley::WString& name);
  ECObjectsStatus CreateStructClass(ECClass*& ecClass,
                                    const Bentley::WString& name);
  /// The class named `name`, or null.
  const ECClass* GetClassCP(const wchar_t* name) const;

private:
  explicit ECSchema(Bentley::WString name) : m_name(std::move(name)) {}
  ECObjectsStatus Add(ECClass*& ecClass, const Bentley::WString& name,
                      bool isStruct);

  Bentley::WString m_name;
  Bentley::bvector<std::unique_ptr<ECClass>> m_classes;
};

} // namespace ECObjects
