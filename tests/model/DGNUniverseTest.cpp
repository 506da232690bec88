/*
 * Checks the universe on its own, with no design file or running producer: what a new one answers,
 * how its list of properties grows, and how reads by index behave. Properties are appended in
 * order and read back by position through output arguments.
 */
#include "model/DGNUniverse.h"

#include "vesk/api/ViewingData.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vesk;

TEST(DGNUniverse, NewUniverseHasNoPropertiesAndFixedViewingDirections) {
  DGNUniverse universe;
  EXPECT_EQ(universe.NumberOfUniverseProperties(), 0u);
  EXPECT_NE(universe.PropertyDatabase(), nullptr);

  // Both vectors start with values that differ from the expected ones, so the check passes only if
  // the universe overwrites them.
  ViewingData data;
  data.SetUpVector(Vector(1, 2, 3));
  data.SetFrontVector(Vector(4, 5, 6));
  EXPECT_EQ(universe.ViewingData(data), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(data.UpVector(), Vector(0, 0, 1));
  EXPECT_EQ(data.FrontVector(), Vector(0, -1, 0));
}

TEST(DGNUniverse, ARepeatedNameIsListedTwiceWithItsFirstValue) {
  DGNUniverse universe;
  universe.AddUniverseProperty("IsFromDGN", Variant::FromBool(true));
  universe.AddUniverseProperty("IsFromDGN", Variant::FromBool(false));
  ASSERT_EQ(universe.NumberOfUniverseProperties(), 2u);
  // Index 1 also answers true although false was added there: the name comes from the position,
  // the value from the first entry of that name.
  for (unsigned i = 0; i < 2; ++i) {
    UTF8String name;
    Variant value;
    EXPECT_EQ(universe.UniversePropertyAt(i, name, value),
              IsValueSpecifiedEnum::Specified);
    EXPECT_EQ(name, "IsFromDGN");
    EXPECT_TRUE(value.AsBool());
  }
}

TEST(DGNUniverse, PropertiesAreListedInTheOrderOfAddition) {
  DGNUniverse universe;
  universe.AddUniverseProperty("Zeta", Variant::FromBool(true));
  universe.AddUniverseProperty("Alpha", Variant::FromBool(false));
  UTF8String name;
  Variant value;
  universe.UniversePropertyAt(0, name, value);
  EXPECT_EQ(name, "Zeta");
  universe.UniversePropertyAt(1, name, value);
  EXPECT_EQ(name, "Alpha");
  EXPECT_FALSE(value.AsBool());
}

TEST(DGNUniverse, AnIndexPastTheListThrowsOutOfRange) {
  DGNUniverse universe;
  universe.AddUniverseProperty("IsFromDGN", Variant::FromBool(true));
  UTF8String name = "untouched";
  Variant value;
  try {
    // With one property, index 1 is the first invalid one. The throw has to come before the name
    // is written, and the message is compared word for word.
    universe.UniversePropertyAt(1, name, value);
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range &error) {
    EXPECT_STREQ(error.what(), "invalid vector subscript");
  }
  EXPECT_EQ(name, "untouched");
}
