//===- PropertiesTest.cpp - Properties, values and the database -----------===//

#include "vesk/api/Properties.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vesk;

namespace {

TEST(PropertiesTest, ContainersOwnWhatTheyAreGiven) {
  auto *table = new PropertyTable("p_1", UTF16String("General"));
  table->AddColumnName(UTF16String("Name"));
  table->AddColumnName(UTF16String("Nested"));
  auto *row = new ValueSet;
  row->AddValue(new ValueWString(UTF16String("Wall")));
  auto *nested = new PropertyTable("p_2", UTF16String("Inner"));
  auto *innerRow = new ValueSet;
  innerRow->AddValue(new ValueLong(-7));
  nested->AddRow(innerRow);
  row->AddValue(nested);
  row->AddValue(nullptr);
  table->AddRow(row);

  EXPECT_EQ(table->ColumnCount(), 2u);
  ASSERT_EQ(table->RowCount(), 1u);
  EXPECT_EQ(table->Row(0).Size(), 2u);
  EXPECT_EQ(table->Row(0).At(0)->ToString(), "Wall");
  EXPECT_EQ(table->Row(0).At(1)->Kind(), ValueKindEnum::Table);
  EXPECT_THROW(table->Row(1), std::out_of_range);
  EXPECT_THROW(table->ColumnName(2), std::out_of_range);

  PropertyDatabase database;
  database.AddProperty(table); // owned from here on
  EXPECT_EQ(database.At(0)->Id(), "p_1");
}

TEST(PropertiesTest, DatabaseOwnsEachPointerOnceAndListsRepeats) {
  PropertyDatabase database;
  auto *single = new PropertySingle("p_7", UTF16String("Linkage"),
                                    new ValueAString("Zm9v"));
  auto *other =
      new PropertySingle("p_7", UTF16String("Other"), new ValueUInt(3));
  database.AddProperty(single);
  database.AddProperty(single); // attached to a second object
  database.AddProperty(other);  // a different property with the same id
  database.AddProperty(nullptr);

  EXPECT_EQ(database.Size(), 3u);
  EXPECT_EQ(database.OwnedCount(), 2u);
  EXPECT_TRUE(database.HasProperty("p_7"));
  EXPECT_FALSE(database.HasProperty("p_8"));
  auto found = database.PropertiesById("p_7");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], single);
  EXPECT_EQ(found[1], other);
  EXPECT_THROW(database.At(3), std::out_of_range);
}

TEST(PropertiesTest, ValuesRenderAsText) {
  std::tm fields{};
  fields.tm_year = 124;
  fields.tm_mon = 1;
  fields.tm_mday = 29;
  fields.tm_hour = 13;
  fields.tm_min = 5;
  fields.tm_sec = 9;
  EXPECT_EQ(ValueTime(Time(fields)).ToString(), "2024-02-29 13:05:09");
  EXPECT_EQ(ValueTime(Time()).ToString(), "");
  EXPECT_EQ(ValueUInt(4294967295u).ToString(), "4294967295");
  EXPECT_EQ(ValueLong(-9).ToString(), "-9");

  PropertySingle single("id", UTF16String("Label"), nullptr);
  single.SetLabel(UTF16String("Renamed"));
  EXPECT_EQ(single.Label(), UTF16String("Renamed"));
  EXPECT_EQ(single.Value(), nullptr);
}

} // namespace
