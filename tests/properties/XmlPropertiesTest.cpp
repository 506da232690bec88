// XML fragments as properties: the singles, the attribute table, the ids
// drawn from the counter, and the scanner that cuts the text.

#include "DesignTestSupport.h"
#include "PropertyTestSupport.h"

#include "properties/DGNPropertyUtilIds.h"
#include "properties/DGNPropertyUtilXml.h"
#include "properties/XmlAttributeSplit.h"

#include <optional>
#include <regex>
#include <string>

using namespace Vesk;
using namespace Vesk::testing;

namespace {

using Strings = std::vector<std::string>;

/// The ids P_n, P_(n+1), ... of the next numbers the counter draws.
Strings NextIds(std::size_t count) {
  // Reads the counter without advancing it, so a test has to call this before it collects the
  // properties. With the counter at 10 and a count of 3 the list is P_11, P_12, P_13.
  Strings ids;
  for (std::size_t i = 1; i <= count; ++i)
    ids.push_back("P_" +
                  std::to_string(DGNPropertyUtil::PropertyIdCounter + i));
  return ids;
}

// Puts the element, under id 5, into model 0 of a fresh design and collects with the prefix "P"
// that NextIds also writes. The opened design ends with this function, so the tests look at the
// properties after its producer is gone.
Properties CollectFragments(build::ElementBuilder element) {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default").Add(element.Id(5));
  OpenedDesign design(file);
  return Owned(DGNPropertyUtil::CollectXmlFragments("P", design.Element(5)));
}

build::ElementBuilder Line() { return build::Line({0, 0, 0}, {1, 0, 0}); }

TEST(XmlFragments, AFragmentGivesItsNumbersAndATableOfItsAttributes) {
  const Strings ids = NextIds(3);
  Properties properties = CollectFragments(Line().Xml(
      7, 2, std::wstring(L"urn:plant"), L"<Pipe size=\"2\" kind=\"steel\"/>"));
  // An assertion that stops the test, because the lines below index three properties and a shorter
  // list would be read past its end.
  ASSERT_EQ(Ids(properties), ids);
  EXPECT_EQ(Labels(properties), (Strings{"AppID", "AppType", "urn:plant"}));
  // The text "7" would look the same for a signed number, so the kind is checked on its own.
  EXPECT_EQ(Single(*properties[0]).Value()->Kind(), ValueKindEnum::UInt);
  EXPECT_EQ(Text(Single(*properties[0]).Value()), "7");
  EXPECT_EQ(Text(Single(*properties[1]).Value()), "2");
  const PropertyTable &table = Table(*properties[2]);
  // Columns keep the order of the text: size stays before kind, which sorting would swap.
  EXPECT_EQ(Columns(table), (Strings{"size", "kind"}));
  EXPECT_EQ(Row(table), (Strings{"\"2\"", "\"steel\"\""}));
}

TEST(XmlFragments, WhatMakesNoTableAndWhichNumbersItDraws) {
  struct Case {
    const char *what;
    std::optional<std::wstring> urn;
    std::wstring text;
    std::size_t drawn;
  };
  // The last member counts numbers taken from the counter, not properties. Each case returns two
  // properties, and where it says 3 a number went to a table that was then left out.
  const Case cases[] = {
      {"no attributes: the table's number is drawn", std::wstring(L"urn:x"),
       L"<Valve/>", 3},
      {"no schema URN: no number for a table", std::nullopt,
       L"<Pipe size=\"2\"/>", 2},
      {"nothing left after the brackets", std::wstring(L"urn:x"), L"</>", 2},
      {"nothing before the =", std::wstring(L"urn:x"), L"=\"2\"", 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Predicted anew for each case, since the case before has moved the counter on.
    const Strings ids = NextIds(c.drawn);
    Properties properties = CollectFragments(Line().Xml(1, 2, c.urn, c.text));
    EXPECT_EQ(Labels(properties), (Strings{"AppID", "AppType"}));
    EXPECT_EQ(Ids(properties), (Strings{ids[0], ids[1]}));
    // The ids above cover two numbers only, so a third one drawn shows up just here. From a
    // counter at 10 with 3 drawn, the last id is P_13, and without its "P_" it must equal the
    // counter.
    EXPECT_EQ(DGNPropertyUtil::PropertyIdCounter,
              std::stoul(ids.back().substr(2)));
  }
}

TEST(XmlFragments,
     NullEntriesArePassedOverAndAnElementWithoutFragmentsHasNone) {
  // Three numbers for each of the two real fragments. If the null entry between them drew one, the
  // ids of the second fragment would be shifted.
  const Strings ids = NextIds(6);
  Properties properties =
      CollectFragments(Line()
                           .Xml(1, 1, std::wstring(L"urn:a"), L"<A x=\"1\"/>")
                           .NullXml()
                           .Xml(2, 2, std::wstring(L"urn:b"), L"<B y=\"2\"/>"));
  EXPECT_EQ(Ids(properties), ids);
  EXPECT_EQ(Labels(properties), (Strings{"AppID", "AppType", "urn:a", "AppID",
                                         "AppType", "urn:b"}));
  EXPECT_TRUE(CollectFragments(Line()).empty());
  EXPECT_EQ(DGNPropertyUtil::ReadXmlFragment("P", nullptr), nullptr);
}

TEST(PropertyIds, TheCounterIsWrittenUnsigned) {
  // The counter is shared state that outlives this test, so its value is kept and put back at the
  // end.
  const std::uint32_t saved = DGNPropertyUtil::PropertyIdCounter;
  // One below the largest signed 32-bit value: the second draw passes that limit, where a signed
  // number would print with a minus sign.
  DGNPropertyUtil::PropertyIdCounter = 2147483646u;
  EXPECT_EQ(DGNPropertyUtil::MakeUniquePropertyId("P").Str(), "P_2147483647");
  EXPECT_EQ(DGNPropertyUtil::MakeUniquePropertyId("P").Str(), "P_2147483648");
  // The largest unsigned 32-bit value, so the next draw wraps round to 0.
  DGNPropertyUtil::PropertyIdCounter = 4294967295u;
  EXPECT_EQ(DGNPropertyUtil::MakeUniquePropertyId("P").Str(), "P_0");
  DGNPropertyUtil::PropertyIdCounter = saved;
}

// --- The scanner against the regular expression ---------------------------------

std::vector<std::u16string> RegexPieces(const std::u16string &text) {
  std::wstring wide(text.begin(), text.end()); // the inputs are in the BMP
  const std::wregex quoteAndSpace(L"\"\\s+");
  std::vector<std::u16string> pieces;
  // Submatch -1 selects the text between the matches, so the closing quote is lost with the white
  // space: a="1" b gives a="1 and b. A match at the start gives an empty first piece, one at the
  // very end adds no empty last piece, and an empty text gives one empty piece.
  for (std::wsregex_token_iterator
           it(wide.begin(), wide.end(), quoteAndSpace, -1),
       end;
       it != end; ++it) {
    const std::wstring piece = *it;
    pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

TEST(XmlAttributeSplit, YieldsThePiecesOfTheRegularExpression) {
  const std::u16string inputs[] = {
      u"Pipe size=\"2\" kind=\"steel\"",
      u"Pipe",
      u"",
      u"\"",
      u"\" ",
      u" \" ",
      u"a=\"1\"  \t\r\n b=\"2\"",
      u"a=\"1\" \" b=\"2\"",
      u"\"  \"  ",
      u"a=\"1\"\"\tb",
      u"a=\"x y\" b",
      u"a=\"1\"\u00A0b=\"2\"", // no-break space: not white space here
      u"a=\"1\"\u2003b=\"2\"", // em space: neither
      u"a=\"1\"\u000B\u000Cb", // vertical tab and form feed: white space
      u"x\" \" \" \"",
      u"Pipe size=\"2\" kind=\"steel\" ",
  };
  for (const std::u16string &input : inputs) {
    SCOPED_TRACE(UTF16String(input).ToUTF8().Str());
    std::vector<std::u16string> scanned;
    for (const UTF16String &piece : SplitAfterQuotedValues(UTF16String(input)))
      scanned.push_back(piece.Str());
    EXPECT_EQ(scanned, RegexPieces(input));
  }
}

TEST(XmlAttributeSplit, ALongTextIsCutInOnePass) {
  std::u16string text;
  for (int i = 0; i < 200000; ++i)
    text += u"a=\"1\" ";
  // Each repetition ends in a quote and a space, and nothing follows the last one, so there are as
  // many pieces as repetitions.
  EXPECT_EQ(SplitAfterQuotedValues(UTF16String(text)).size(), 200000u);
}

} // namespace
