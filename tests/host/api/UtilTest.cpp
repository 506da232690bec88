//===- UtilTest.cpp - IO, ids, numbers, locales, assertions, values -------===//

#include "vesk/api/Assert.h"
#include "vesk/api/Util.h"
#include "vesk/api/Values.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <stdexcept>

using namespace Vesk;

namespace {

TEST(IOUtilTest, ModuleBaseFindsALoadedLibraryFolder) {
  UTF8String folder = IOUtil::ModuleBase("vesk_api");
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_NE(folder.Str().back(), '/');
  EXPECT_EQ(IOUtil::ModuleBase("libvesk_api.so"), folder);
  EXPECT_EQ(IOUtil::ModuleBase(""), folder); // this library itself
  EXPECT_EQ(IOUtil::ModuleBase("no_such_module_here"), "");
}

TEST(IOUtilTest, OverrideAnswersForEveryName) {
  UTF8String real = IOUtil::ModuleBase("vesk_api");
  IOUtil::SetModuleBaseOverride("C:\\Program Files\\Vesk");
  EXPECT_EQ(IOUtil::ModuleBase("vesk_dgn_producer"), "C:\\Program Files\\Vesk");
  IOUtil::ClearModuleBaseOverride();
  EXPECT_EQ(IOUtil::ModuleBase("vesk_api"), real);
}

TEST(IOUtilTest, AppendFilePathInsertsOneSeparator) {
  EXPECT_EQ(
      IOUtil::AppendFilePath(UTF16String("C:\\p"), UTF16String("ref.dgn")),
      UTF16String("C:\\p\\ref.dgn"));
  EXPECT_EQ(
      IOUtil::AppendFilePath(UTF16String("C:\\p\\"), UTF16String("ref.dgn")),
      UTF16String("C:\\p\\ref.dgn"));
  EXPECT_EQ(IOUtil::AppendFilePath(UTF16String("/p/"), UTF16String("ref.dgn")),
            UTF16String("/p/ref.dgn"));
  EXPECT_EQ(IOUtil::AppendFilePath(UTF16String(""), UTF16String("ref.dgn")),
            UTF16String("ref.dgn"));
  EXPECT_EQ(IOUtil::AppendFilePath(UTF8String("a"), UTF8String("b")), "a\\b");
}

TEST(ObjectIdUtilTest, DualSegmentIdIsPlainConcatenation) {
  EXPECT_EQ(
      ObjectIdUtil::ComposeDualSegmentId(UTF16String("ref.dgn"), "_DGN_File"),
      "ref.dgn_DGN_File");
  EXPECT_EQ(ObjectIdUtil::ComposeDualSegmentId(UTF8String("a"), "b"), "ab");
}

TEST(NumericConverterTest, ConvertsOrThrowsOnOverflow) {
  EXPECT_EQ(NumericConverter::SizeToInt(12), 12);
  EXPECT_EQ(NumericConverter::SizeToULong(7), 7ul);
  EXPECT_EQ(NumericConverter::UIntToInt(static_cast<unsigned>(INT_MAX)),
            INT_MAX);
  EXPECT_EQ(NumericConverter::UShortToInt(65535), 65535);
  EXPECT_THROW(
      NumericConverter::SizeToInt(static_cast<std::size_t>(INT_MAX) + 1),
      std::overflow_error);
  EXPECT_THROW(NumericConverter::UIntToInt(static_cast<unsigned>(INT_MAX) + 1u),
               std::overflow_error);
}

TEST(LocaleHelperTest, EmptyAndUnknownNamesChangeNothing) {
  {
    LocaleHelper empty("");
    EXPECT_FALSE(empty.IsActive());
    LocaleHelper unknown("xx_NOWHERE.bogus");
    EXPECT_FALSE(unknown.IsActive());
  }
  LocaleHelper c("C");
  EXPECT_TRUE(c.IsActive());
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  EXPECT_STREQ(text, "0.5");
}

TEST(AssertTest, CountsAssertionPointsOnlyWhileSwitchedOn) {
  AssertOption::ResetAssertPointCount();
  ASSERT_FALSE(AssertOption::IsAssertEnabled()); // off by default
  { AssertMutexLockGuard guard; }
  EXPECT_EQ(AssertOption::AssertPointCount(), 0u);

  AssertOption::SetAssertEnabled(true);
  for (int i = 0; i < 3; ++i) {
    if (AssertOption::IsAssertEnabled()) {
      AssertMutexLockGuard outer;
      AssertMutexLockGuard nested; // the lock may be taken again on one thread
    }
  }
  AssertOption::SetAssertEnabled(false);
  EXPECT_EQ(AssertOption::AssertPointCount(), 6u);
  AssertOption::ResetAssertPointCount();
}

TEST(ValuesTest, VariantTimeAndColor) {
  Variant flag = Variant::FromBool(true);
  EXPECT_EQ(flag.Type(), VariantTypeEnum::Bool);
  EXPECT_TRUE(flag.AsBool());
  EXPECT_EQ(flag.AsInt64(), 0);
  EXPECT_EQ(flag.ToString(), "true");
  EXPECT_TRUE(Variant().IsEmpty());
  EXPECT_EQ(Variant::FromInt64(-5).ToString(), "-5");
  EXPECT_EQ(Variant::FromDouble(0.5).ToString(), "0.5");
  EXPECT_EQ(Variant::FromBool(true), flag);
  EXPECT_NE(Variant::FromBool(false), flag);

  EXPECT_TRUE(Time().ToString().IsEmpty());
  EXPECT_EQ(Time(), Time());

  Color color;
  color.SetRGBA(255, 128, 0, 255 - 0);
  EXPECT_EQ(color, Color(255, 128, 0, 255));
  EXPECT_EQ(color.Alpha(), 255);

  ViewingData viewing;
  viewing.SetUpVector(Vector(0, 0, 1));
  viewing.SetFrontVector(UnitVector(0, -2, 0));
  EXPECT_EQ(viewing.FrontVector(), Vector(0, -1, 0));
}

} // namespace
