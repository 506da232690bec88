//===- StringsTest.cpp - UTF-8 and UTF-16 strings -------------------------===//

#include "vesk/api/Strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using namespace Vesk;

namespace {

// "Ä€😀" : a Latin-1 letter, a BMP symbol and a character outside the BMP.
const std::string kUTF8 = "A\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80";
const std::u16string kUTF16 = u"A\u00C4\u20AC\U0001F600";

TEST(StringsTest, RoundTripsOutsideTheBasicPlane) {
  UTF16String wide{UTF8String(kUTF8)};
  EXPECT_EQ(wide.Str(), kUTF16);
  EXPECT_EQ(wide.Length(), 5u); // the emoji takes a surrogate pair
  EXPECT_EQ(wide.ToUTF8().Str(), kUTF8);
  EXPECT_EQ(UTF16String(kUTF16).ToUTF8().ToUTF16().Str(), kUTF16);
}

TEST(StringsTest, InvalidInputBecomesReplacementCharacters) {
  // Each invalid UTF-8 sequence becomes one U+FFFD; the valid text around
  // it stays.
  struct Case {
    const char *name;
    std::string utf8;
    std::u16string expected;
  };
  const Case cases[] = {
      {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
      {"truncated sequence inside", "a\xE2\x82z", u"a\uFFFDz"},
      {"truncated sequence at end", "a\xE2\x82", u"a\uFFFD"},
      {"overlong encoding", "\xC0\xAF", u"\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(UTF16String(UTF8String(c.utf8)).Str(), c.expected) << c.name;

  std::u16string loneHigh = u"x";
  loneHigh += static_cast<char16_t>(0xD83D);
  loneHigh += u'y';
  EXPECT_EQ(UTF16ToUTF8(loneHigh), "x\xEF\xBF\xBDy");
  std::u16string loneLowAtEnd = u"x";
  loneLowAtEnd += static_cast<char16_t>(0xDE00);
  EXPECT_EQ(UTF16ToUTF8(loneLowAtEnd), "x\xEF\xBF\xBD");
}

TEST(StringsTest, WideTextRoundTrips) {
  std::wstring wide = UTF16String(kUTF16).ToWide();
  EXPECT_EQ(wide.size(), sizeof(wchar_t) == 2 ? 5u : 4u);
  EXPECT_EQ(UTF16String(wide).Str(), kUTF16);
  EXPECT_EQ(WideToUTF8(wide), kUTF8);
  EXPECT_EQ(UTF8ToWide(kUTF8), wide);
  EXPECT_EQ(UTF16String(L"site.dgn"), UTF16String("site.dgn"));
}

TEST(StringsTest, WideTextWithInvalidCodePointsIsReplaced) {
  if (sizeof(wchar_t) != 4)
    GTEST_SKIP() << "wchar_t holds UTF-16 here";
  std::wstring wide = {L'a', static_cast<wchar_t>(0x110000),
                       static_cast<wchar_t>(0xD800), L'b'};
  EXPECT_EQ(WideToUTF16(wide), u"a\uFFFD\uFFFDb");
}

TEST(StringsTest, FindCompareAndTrim) {
  UTF16String description("Detail Callout Marker");
  EXPECT_EQ(description.Find(UTF16String("Callout")), 7u);
  EXPECT_EQ(description.Find(UTF16String("Plan")), UTF16String::npos);
  EXPECT_EQ(UTF16String("Label").Compare(UTF16String("Label")), 0);
  EXPECT_LT(UTF16String("General").Compare(UTF16String("Geometry")), 0);
  EXPECT_TRUE(UTF16String("General") < UTF16String("Geometry"));

  UTF16String fragment("<<Item/>>");
  fragment.LTrim(u'<').RTrim(u'>').RTrim(u'/');
  EXPECT_EQ(fragment, UTF16String("Item"));
  UTF16String onlyMarks("///");
  EXPECT_TRUE(onlyMarks.RTrim(u'/').IsEmpty());
}

TEST(StringsTest, ConcatenationAndComparison) {
  UTF8String id = UTF8String("file") + "_" + UTF8String("42");
  EXPECT_EQ(id, "file_42");
  EXPECT_TRUE(UTF8String("a") < UTF8String("b"));
  EXPECT_TRUE(UTF8String().IsEmpty());
  EXPECT_EQ(UTF16String("Model") + UTF16String(" - View"),
            UTF16String("Model - View"));
  EXPECT_TRUE(UTF8String(static_cast<const char *>(nullptr)).IsEmpty());
}

} // namespace

namespace {

TEST(StringsTest, CopiesShareTheirTextUntilOneIsChanged) {
  const UTF8String id("0123456789abcdef0123456789abcdef01234567");
  UTF8String copy = id;
  EXPECT_EQ(copy.Str().data(), id.Str().data()) << "one text, two holders";
  copy += "_1";
  EXPECT_EQ(id, "0123456789abcdef0123456789abcdef01234567");
  EXPECT_EQ(copy, "0123456789abcdef0123456789abcdef01234567_1");

  UTF16String label(u"Line String");
  UTF16String trimmed = label;
  trimmed.RTrim(u'g');
  EXPECT_EQ(label.Str(), u"Line String");
  EXPECT_EQ(trimmed.Str(), u"Line Strin");
  EXPECT_TRUE(UTF16String(u"xx").LTrim(u'x').IsEmpty());

  UTF8String cleared = id;
  cleared.Clear();
  EXPECT_TRUE(cleared.IsEmpty());
  EXPECT_EQ(cleared, UTF8String(""));
  EXPECT_EQ(id.Length(), 40u);
}

TEST(StringsTest, KeptHashFollowsTheTextThroughCopiesAndChanges) {
  const auto hashOf = [](const std::string &text) {
    return static_cast<std::uint32_t>(std::hash<std::string>()(text));
  };
  UTF8String id("0123456789abcdef0123456789abcdef01234567");
  const UTF8String copy = id;
  EXPECT_EQ(id.Hash32(), hashOf(id.Str()));
  EXPECT_EQ(copy.Hash32(), id.Hash32()) << "a copy shares the kept hash";
  EXPECT_EQ(UTF8String(id.Str()).Hash32(), id.Hash32()) << "an equal text";

  // A shared text is copied before it changes; an unshared one forgets its
  // hash.
  id += "_1";
  EXPECT_EQ(id.Hash32(), hashOf(id.Str()));
  EXPECT_EQ(copy.Hash32(), hashOf(copy.Str()));
  id += '2';
  EXPECT_EQ(id.Hash32(), hashOf("0123456789abcdef0123456789abcdef01234567_12"));
  EXPECT_EQ(UTF8String().Hash32(), hashOf(""));
}

} // namespace
