//===- Property.cpp - Property objects ------------------------------------===//

#include "vesk/api/Property.h"

#include <stdexcept>

namespace Vesk {

// Implements properties that carry an id and a label together with a single value or a table of
// rows. The IProperty defaults are empty texts and the Unknown kind, while PropertySingle and
// PropertyTable answer with the texts given at construction and a kind of their own.
IProperty::~IProperty() = default;
UTF8String IProperty::Id() const { return UTF8String(); }
UTF16String IProperty::Label() const { return UTF16String(); }
PropertyKindEnum IProperty::PropertyKind() const {
  return PropertyKindEnum::Unknown;
}

PropertySingle::PropertySingle(const UTF8String &idText,
                               const UTF16String &labelText, IValue *ownedValue)
    : id(idText), label(labelText), value(ownedValue) {}

PropertySingle::~PropertySingle() = default;
UTF8String PropertySingle::Id() const { return id; }
UTF16String PropertySingle::Label() const { return label; }
PropertyKindEnum PropertySingle::PropertyKind() const {
  return PropertyKindEnum::Single;
}

PropertyTable::PropertyTable(const UTF8String &idText,
                             const UTF16String &labelText)
    : id(idText), label(labelText) {}

PropertyTable::~PropertyTable() = default;

// A null row is dropped without an error, so row indices count only the rows that were kept.
void PropertyTable::AddRow(ValueSet *row) {
  if (row)
    rows.emplace_back(row);
}

UTF8String PropertyTable::Id() const { return id; }
UTF16String PropertyTable::Label() const { return label; }
PropertyKindEnum PropertyTable::PropertyKind() const {
  return PropertyKindEnum::Table;
}
ValueKindEnum PropertyTable::Kind() const { return ValueKindEnum::Table; }

// With 3 column names, indices 0 to 2 are valid and 3 throws. The reference points into the table
// and must not outlive it.
const UTF16String &PropertyTable::ColumnName(std::size_t index) const {
  if (index >= columnNames.size())
    throw std::out_of_range("PropertyTable::ColumnName: index past the end");
  return columnNames[index];
}

const ValueSet &PropertyTable::Row(std::size_t index) const {
  if (index >= rows.size())
    throw std::out_of_range("PropertyTable::Row: index past the end");
  // Can be dereferenced without a null check because AddRow skips null rows.
  return *rows[index];
}

} // namespace Vesk
