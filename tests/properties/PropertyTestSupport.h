//===- PropertyTestSupport.h - Reading produced properties in tests -------===//
//
// Properties made by the collection steps, owned by the test (Owned), and
// short views of them: a single's value as text, a table's columns and its
// one row as texts.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_PROPERTIES_PROPERTYTESTSUPPORT_H
#define VESK_TESTS_PROPERTIES_PROPERTYTESTSUPPORT_H

#include "vesk/api/Property.h"
#include "vesk/api/PropertyValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vesk {
namespace testing {

/// Takes ownership of what a collection step made.
inline std::vector<std::unique_ptr<IProperty>>
Owned(const std::vector<IProperty *> &made) {
  std::vector<std::unique_ptr<IProperty>> owned;
  for (IProperty *property : made)
    owned.emplace_back(property);
  return owned;
}

using Properties = std::vector<std::unique_ptr<IProperty>>;

inline std::vector<std::string> Ids(const Properties &properties) {
  std::vector<std::string> ids;
  for (const auto &property : properties)
    ids.push_back(property->Id().Str());
  return ids;
}

inline std::vector<std::string> Labels(const Properties &properties) {
  std::vector<std::string> labels;
  for (const auto &property : properties)
    labels.push_back(property->Label().ToUTF8().Str());
  return labels;
}

/// A value as text; a nested table as "table <id>".
inline std::string Text(const IValue *value) {
  if (value == nullptr)
    return "null";
  if (const auto *table = dynamic_cast<const PropertyTable *>(value))
    return "table " + table->Id().Str();
  return value->ToString().Str();
}

inline const PropertySingle &Single(const IProperty &property) {
  const auto *single = dynamic_cast<const PropertySingle *>(&property);
  EXPECT_NE(single, nullptr) << property.Id();
  static const PropertySingle none("", UTF16String(""), nullptr);
  return single ? *single : none;
}

inline const PropertyTable &Table(const IProperty &property) {
  const auto *table = dynamic_cast<const PropertyTable *>(&property);
  EXPECT_NE(table, nullptr) << property.Id();
  static const PropertyTable none("", UTF16String(""));
  return table ? *table : none;
}

inline std::vector<std::string> Columns(const PropertyTable &table) {
  std::vector<std::string> columns;
  for (std::size_t i = 0; i < table.ColumnCount(); ++i)
    columns.push_back(table.ColumnName(i).ToUTF8().Str());
  return columns;
}

/// The values of the table's only row (the test fails when it has another
/// number of rows).
inline std::vector<std::string> Row(const PropertyTable &table) {
  std::vector<std::string> values;
  EXPECT_EQ(table.RowCount(), 1u) << table.Id();
  if (table.RowCount() != 1)
    return values;
  const ValueSet &row = table.Row(0);
  for (std::size_t i = 0; i < row.Size(); ++i)
    values.push_back(Text(row.At(i)));
  return values;
}

/// The nested table in column \p column of the only row, or null.
inline const PropertyTable *Nested(const PropertyTable &table,
                                   std::size_t column) {
  if (table.RowCount() != 1 || column >= table.Row(0).Size())
    return nullptr;
  return dynamic_cast<const PropertyTable *>(table.Row(0).At(column));
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_PROPERTIES_PROPERTYTESTSUPPORT_H
