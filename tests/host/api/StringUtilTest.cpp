//===- StringUtilTest.cpp - Number formatting, digests, paths -------------===//

#include "vesk/api/StringUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Vesk;

namespace {

TEST(StringUtilTest, SHA1IsLowercaseHexAndDependsOnlyOnTheInput) {
  EXPECT_EQ(StringUtil::AStringToSHA1("abc"),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(StringUtil::AStringToSHA1(""),
            "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  UTF8String id = "site.dgn_Default_42";
  EXPECT_EQ(StringUtil::AStringToSHA1(id),
            StringUtil::AStringToSHA1(UTF8String(id.Str())));
  EXPECT_NE(StringUtil::AStringToSHA1(id),
            StringUtil::AStringToSHA1("site.dgn_Default_43"));
}

// Lengths around the 55/56 and 64 byte block boundaries and several blocks;
// digested one after another, so that a context reused between digests
// would carry state from one into the next.
struct Sha1Case {
  std::string input;
  const char *expected;
};

std::vector<Sha1Case> Sha1Cases() {
  return {{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
          {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
          {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
          {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
          {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
          {std::string(1000, 'a'), "291e9a6c66994949b57ba5e650361e98fc36b1ba"},
          {"\xC3\xA9t\xC3\xA9", "64d0cbc5f02c3904ee4f439ca476480b67b5e3e1"}};
}

TEST(StringUtilTest, SHA1OfInputsAroundTheBlockSizeInTurn) {
  for (int round = 0; round < 2; ++round)
    for (const Sha1Case &c : Sha1Cases())
      EXPECT_EQ(StringUtil::AStringToSHA1(UTF8String(c.input)), c.expected)
          << c.input.size() << " bytes, round " << round;
}

TEST(StringUtilTest, SHA1OnSeveralThreadsAtOnceAgrees) {
  const std::vector<Sha1Case> cases = Sha1Cases();
  std::vector<std::vector<std::string>> answers(4);
  std::vector<std::thread> threads;
  for (auto &answer : answers)
    threads.emplace_back([&cases, &answer] {
      for (int round = 0; round < 50; ++round)
        for (const Sha1Case &c : cases)
          answer.push_back(
              StringUtil::AStringToSHA1(UTF8String(c.input)).Str());
    });
  for (std::thread &thread : threads)
    thread.join();
  for (const auto &answer : answers)
    for (std::size_t i = 0; i < answer.size(); ++i)
      ASSERT_EQ(answer[i], cases[i % cases.size()].expected) << i;
}

TEST(StringUtilTest, Base64OfTheStandardVectors) {
  struct Case {
    const char *input;
    const char *expected;
  };
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const Case &c : cases)
    EXPECT_EQ(StringUtil::ToBase64(c.input, std::string(c.input).size()),
              c.expected)
        << c.input;
  const unsigned char binary[] = {0xFB, 0xFF, 0x00};
  EXPECT_EQ(StringUtil::ToBase64(binary, sizeof binary), "+/8A");
  EXPECT_EQ(StringUtil::ToBase64(nullptr, 0), "");
  EXPECT_THROW(StringUtil::ToBase64(nullptr, 3), std::invalid_argument);
}

TEST(StringUtilTest, Base64OfLongInputHasNoLineBreaks) {
  // More than one encoding chunk, and a length that leaves one byte over.
  std::string input(5 * 1024 * 1024 + 2, 'x');
  UTF8String text = StringUtil::ToBase64(input.data(), input.size());
  EXPECT_EQ(text.Length(), 4 * ((input.size() + 2) / 3));
  EXPECT_EQ(text.Str().find('\n'), std::string::npos);
  EXPECT_EQ(text.Str().substr(0, 4), "eHh4");
  EXPECT_EQ(text.Str().substr(text.Length() - 4), "eA==");
}

TEST(StringUtilTest, PathsSplitOnEitherSeparator) {
  struct Case {
    const char *path;
    const char *fileName;
    const char *stem;
    const char *branch;
    const char *windows;
  };
  const Case cases[] = {
      {"C:\\p\\site.dgn", "site.dgn", "site", "C:\\p", "C:\\p\\site.dgn"},
      {"/p/site.dgn", "site.dgn", "site", "/p", "\\p\\site.dgn"},
      {"C:\\p/mixed\\site.v8.dgn", "site.v8.dgn", "site.v8", "C:\\p/mixed",
       "C:\\p\\mixed\\site.v8.dgn"},
      {"site.dgn", "site.dgn", "site", "", "site.dgn"},
      {"/site.dgn", "site.dgn", "site", "/", "\\site.dgn"},
      {"C:\\p\\noext", "noext", "noext", "C:\\p", "C:\\p\\noext"},
      {"C:\\p\\", "", "", "C:\\p", "C:\\p\\"},
      {"", "", "", "", ""},
  };
  for (const Case &c : cases) {
    UTF16String path(c.path);
    EXPECT_EQ(StringUtil::ExtractFileName(path), UTF16String(c.fileName))
        << c.path;
    EXPECT_EQ(StringUtil::ExtractFileNameNoExtension(path), UTF16String(c.stem))
        << c.path;
    EXPECT_EQ(StringUtil::ExtractBranchPath(path), UTF16String(c.branch))
        << c.path;
    EXPECT_EQ(StringUtil::WindowsStyleNativePath(path), UTF16String(c.windows))
        << c.path;
    EXPECT_EQ(StringUtil::ExtractFileName(UTF8String(c.path)), c.fileName)
        << c.path;
  }
}

TEST(StringUtilTest, IntegersFormatWithTheirFormats) {
  EXPECT_EQ(StringUtil::FromInt(-42), "-42");
  EXPECT_EQ(StringUtil::FromInt(255, "%02X_"), "FF_");
  EXPECT_EQ(StringUtil::FromUnsignedlong(4000000000ul), "4000000000");
  EXPECT_EQ(StringUtil::FromUnsignedlonglong(18446744073709551615ull),
            "18446744073709551615");
  EXPECT_EQ(StringUtil::FromSizet(12345), "12345");
  EXPECT_EQ(StringUtil::FromSizet(7, "%zu"), "7");
  EXPECT_EQ(StringUtil::FromInt(5, "100%% of %d"), "100% of 5");
}

TEST(StringUtilTest, FormatsThatDoNotFitTheValueAreRejected) {
  EXPECT_THROW(StringUtil::FromInt(1, "%s"), std::invalid_argument);
  EXPECT_THROW(StringUtil::FromInt(1, "%d %d"), std::invalid_argument);
  EXPECT_THROW(StringUtil::FromInt(1, "no conversion"), std::invalid_argument);
  EXPECT_THROW(StringUtil::FromInt(1, "%*d"), std::invalid_argument);
  EXPECT_THROW(StringUtil::FromInt(1, "%lld"), std::invalid_argument);
  EXPECT_THROW(StringUtil::FromUnsignedlonglong(1, "%lu"),
               std::invalid_argument);
  EXPECT_THROW(StringUtil::FromDouble(1.0, "%d"), std::invalid_argument);
  EXPECT_THROW(StringUtil::FromDouble(1.0, nullptr), std::invalid_argument);
  EXPECT_THROW(StringUtil::FromDouble(1.0, "%"), std::invalid_argument);
}

/// Sets a locale whose decimal separator is a comma, for the life of the
/// object: an installed one if there is any, else one generated with
/// localedef into a temporary folder.
class CommaLocale {
public:
  CommaLocale() {
    const char *saved = std::setlocale(LC_ALL, nullptr);
    previous = saved ? saved : "C";
    for (const char *name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
          "nl_NL.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8", "de_DE"})
      if (TrySet(name))
        return;
    generated = GenerateGermanLocale();
    if (generated)
      TrySet("de_DE.UTF-8");
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, previous.c_str());
#if !defined(_WIN32)
    if (generated)
      unsetenv("LOCPATH");
#endif
  }

  bool IsSet() const { return set; }

private:
  bool TrySet(const char *name) {
    if (!std::setlocale(LC_ALL, name))
      return false;
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    set = std::string(probe) == "0,5";
    if (!set)
      std::setlocale(LC_ALL, previous.c_str());
    return set;
  }

  /// Builds de_DE.UTF-8 into a temporary folder and points LOCPATH at it
  /// (the destructor removes LOCPATH again).
  static bool GenerateGermanLocale() {
#if defined(_WIN32)
    return false;
#else
    std::string folder = ::testing::TempDir() + "vesk_api_locales";
    std::string command = "mkdir -p '" + folder +
                          "' && localedef -i de_DE -f UTF-8 '" + folder +
                          "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
      return false;
    return setenv("LOCPATH", folder.c_str(), 1) == 0;
#endif
  }

  std::string previous;
  bool set = false;
  bool generated = false;
};

TEST(StringUtilTest, FromDoubleUsesAPointWhateverTheLocale) {
  CommaLocale comma;
  if (!comma.IsSet())
    GTEST_SKIP() << "no locale with a decimal comma can be set on this machine";
  char native[16];
  std::snprintf(native, sizeof native, "%.1f", 0.3);
  ASSERT_STREQ(native, "0,3"); // the locale is in effect for printf itself
  EXPECT_EQ(StringUtil::FromDouble(0.3, "%.1f"), "0.3");
  EXPECT_EQ(StringUtil::FromDouble(-1234.5, "%.2f"), "-1234.50");
  EXPECT_EQ(StringUtil::FromDouble(1e-3, "%g"), "0.001");
  EXPECT_EQ(StringUtil::FromDouble(2.0, "%lf"), "2.000000");
}

} // namespace
