//===- vesk/api/Property.h - Property objects -----------------------------===//
//
// A property is a named value an object carries. Objects keep only the ids
// of their properties; the property objects themselves live in the
// universe's PropertyDatabase.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_PROPERTY_H
#define VESK_API_PROPERTY_H

#include "vesk/Export.h"
#include "vesk/api/PropertyValues.h"
#include "vesk/api/Strings.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vesk {

/// The class of a property.
enum class PropertyKindEnum : std::int32_t {
  Unknown = 0,
  Single = 1,
  Table = 2,
};

class VESK_API_EXPORT IProperty {
public:
  IProperty() = default;
  IProperty(const IProperty &) = delete;
  IProperty &operator=(const IProperty &) = delete;
  virtual ~IProperty();

  virtual UTF8String Id() const;
  virtual UTF16String Label() const;
  virtual PropertyKindEnum PropertyKind() const;
};

/// One labelled value; owns the value.
class VESK_API_EXPORT PropertySingle : public IProperty {
public:
  /// Takes ownership of \p value (which may be null: no value).
  PropertySingle(const UTF8String &id, const UTF16String &label, IValue *value);
  ~PropertySingle() override;

  void SetLabel(const UTF16String &text) { label = text; }
  UTF8String Id() const override;
  UTF16String Label() const override;
  PropertyKindEnum PropertyKind() const override;
  /// The value, or null.
  const IValue *Value() const { return value.get(); }

private:
  UTF8String id;
  UTF16String label;
  std::unique_ptr<IValue> value;
};

/// A labelled table: column names and rows of values; owns its rows. A
/// table is itself a value, so it can stand in a column of another table.
class VESK_API_EXPORT PropertyTable : public IProperty, public IValue {
public:
  PropertyTable(const UTF8String &id, const UTF16String &label);
  ~PropertyTable() override;

  void SetLabel(const UTF16String &text) { label = text; }
  void AddColumnName(const UTF16String &name) { columnNames.push_back(name); }
  /// Appends \p row and takes ownership; a null row is ignored.
  void AddRow(ValueSet *row);

  UTF8String Id() const override;
  UTF16String Label() const override;
  PropertyKindEnum PropertyKind() const override;
  ValueKindEnum Kind() const override;

  std::size_t ColumnCount() const { return columnNames.size(); }
  /// The column name at \p index; throws std::out_of_range past the end.
  const UTF16String &ColumnName(std::size_t index) const;
  std::size_t RowCount() const { return rows.size(); }
  /// The row at \p index; throws std::out_of_range past the end.
  const ValueSet &Row(std::size_t index) const;

private:
  UTF8String id;
  UTF16String label;
  std::vector<UTF16String> columnNames;
  std::vector<std::unique_ptr<ValueSet>> rows;
};

} // namespace Vesk

#endif // VESK_API_PROPERTY_H
