/*
 * Checks string conversion, intrusive reference counting, console capture and calendar validation
 * against fixed expected values. The counting test watches one object from two sides, through an
 * int that its destructor raises and through the allocator's count of live blocks. The console
 * tests share one static capture buffer, so they clear it before printing and again at the end.
 */
#include <gtest/gtest.h>

#include "Bentley/BeConsole.h"
#include "Bentley/BentleyAllocator.h"
#include "Bentley/DateTime.h"
#include "Bentley/RefCounted.h"
#include "Bentley/WString.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"

using namespace Bentley;

namespace {

TEST(WStringTest, Utf16RoundTripKeepsSupplementaryCharacters) {
  std::u16string text = u"Pl\u00e4ne \U0001F600 \u6c34";
  WString wide = WString::FromUtf16(text);
  // A size of 9 holds where wchar_t has 32 bits, since a 16-bit wchar_t would need two units for
  // the emoji.
  EXPECT_EQ(wide.size(), 9u);  // the emoji is one code point here
  EXPECT_EQ(text.size(), 10u); // and two UTF-16 units
  EXPECT_EQ(wide.ToUtf16(), text);
  EXPECT_EQ(wide.ToUtf8(), "Pl\xc3\xa4ne \xf0\x9f\x98\x80 \xe6\xb0\xb4");
  EXPECT_EQ(WString::FromUtf8(wide.ToUtf8()), wide);
}

TEST(WStringTest, MalformedInputBecomesReplacementCharacter) {
  std::u16string lone = u"a";
  // A universal character name cannot denote a surrogate, so the unpaired high surrogate is
  // appended as a number.
  lone.push_back(char16_t(0xD800));
  lone += u"b";
  EXPECT_EQ(WString::FromUtf16(lone), WString(L"a\uFFFDb"));
  // The literal is split because a hex escape takes every hex digit after it, and "\xffb" would
  // swallow the b.
  EXPECT_EQ(WString::FromUtf8("a\xff"
                              "b"),
            WString(L"a\uFFFDb"));
}

TEST(WStringTest, ContainsIgnoresCase) {
  WString schema(L"Bentley_Civil__Model_Geometry.01.00");
  EXPECT_TRUE(schema.ContainsI(L"bentley_civil__model_geometry"));
  EXPECT_TRUE(schema.ContainsI(L"MODEL_GEO"));
  EXPECT_FALSE(schema.ContainsI(L"Model_Rail"));
  EXPECT_TRUE(schema.ContainsI(L""));
  EXPECT_FALSE(WString().ContainsI(L"x"));
  EXPECT_TRUE(WString(L"Detail Callout").Contains(L"Callout"));
  EXPECT_TRUE(WString(L"DEFAULT").EqualsI(L"Default"));
}

// Reports its own destruction by raising the caller's int, which must therefore outlive the last
// reference.
class Counted : public RefCounted<IRefCounted> {
public:
  explicit Counted(int* destroyed) : m_destroyed(destroyed) {}
  ~Counted() override { ++*m_destroyed; }

private:
  int* m_destroyed;
};

TEST(RefCountedPtrTest, SharesAndReleasesThroughTheAllocator) {
  int destroyed = 0;
  // Taking the count first makes the later checks relative, so blocks that are already alive do
  // not matter.
  size_t blocks = BentleyAllocator::LiveRefCountedBlocks();
  {
    RefCountedPtr<Counted> a(new Counted(&destroyed));
    EXPECT_EQ(BentleyAllocator::LiveRefCountedBlocks(), blocks + 1);
    EXPECT_EQ(a->GetRefCount(), 1u);
    RefCountedPtr<Counted> b = a;
    EXPECT_EQ(a->GetRefCount(), 2u);
    // A move hands over b's reference without counting again: a and c now hold the 2.
    RefCountedPtr<Counted> c = std::move(b);
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(a->GetRefCount(), 2u);
    c.reset();
    EXPECT_EQ(a->GetRefCount(), 1u);
    EXPECT_EQ(destroyed, 0);
    // Releasing before adding a reference would take the count from 1 to 0 here and destroy the
    // object.
    RefCountedPtr<Counted>& same = a;
    a = same; // assigning a pointer to itself keeps the object
    EXPECT_EQ(a->GetRefCount(), 1u);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(BentleyAllocator::LiveRefCountedBlocks(), blocks);
}

TEST(BeConsoleTest, CapturesFormattedLinesExactly) {
  standin::Console::Clear();
  BeConsole::Printf("Signal %d \n", 11);
  BeConsole::Printf("Exception Caught: %s\n", "!Access Violation!");
  BeConsole::Printf("Exception Caught: 0x%08X\n", 0xC0000005u);
  // Text without a newline still has to show up as the fourth captured line.
  BeConsole::Printf("no end");
  std::vector<std::string> lines = standin::Console::CapturedLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Signal 11 \n");
  EXPECT_EQ(lines[1], "Exception Caught: !Access Violation!\n");
  EXPECT_EQ(lines[2], "Exception Caught: 0xC0000005\n");
  EXPECT_EQ(lines[3], "no end");
  standin::Console::Clear();
  EXPECT_EQ(standin::Console::CapturedText(), "");
}

TEST(BeConsoleTest, EchoGoesToStdout) {
  standin::Console::Clear();
  testing::internal::CaptureStdout();
  standin::Console::SetEcho(true);
  BeConsole::Printf("echoed %d\n", 1);
  standin::Console::SetEcho(false);
  BeConsole::Printf("quiet\n");
  // Echo adds output to stdout while it is on; the capture buffer records both lines regardless.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "echoed 1\n");
  EXPECT_EQ(standin::Console::CapturedText(), "echoed 1\nquiet\n");
  standin::Console::Clear();
}

TEST(DateTimeTest, KeepsFieldsAndKindAndRejectsImpossibleDates) {
  DateTime utc(DateTime::Kind::Utc, 2024, 2, 29, 23, 59, 58, 999);
  ASSERT_TRUE(utc.IsValid());
  EXPECT_EQ(utc.GetInfo().GetKind(), DateTime::Kind::Utc);
  EXPECT_EQ(utc.GetYear(), 2024);
  EXPECT_EQ(utc.GetMonth(), 2);
  EXPECT_EQ(utc.GetDay(), 29);
  EXPECT_EQ(utc.GetHour(), 23);
  EXPECT_EQ(utc.GetMinute(), 59);
  EXPECT_EQ(utc.GetSecond(), 58);
  EXPECT_EQ(utc.GetMillisecond(), 999);
  // 2023 is no leap year, while 2024 and 2000 (divisible by 400) are, so the same day is valid
  // there.
  EXPECT_FALSE(DateTime(DateTime::Kind::Local, 2023, 2, 29).IsValid());
  EXPECT_FALSE(DateTime(DateTime::Kind::Local, 2023, 13, 1).IsValid());
  EXPECT_FALSE(DateTime(DateTime::Kind::Local, 2023, 1, 1, 24).IsValid());
  EXPECT_FALSE(DateTime().IsValid());
  EXPECT_TRUE(DateTime(DateTime::Kind::Local, 2000, 2, 29).IsValid());
}

} // namespace
