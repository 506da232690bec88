// The element-kind predicates, and the search for shared cells that hide
// dimensions.

#include "DesignTestSupport.h"

#include "geometry/DGNElementUtil.h"
#include "geometry/DGNHandlerQueries.h"
#include "model/DGNCellDefinitionBook.h"
#include "model/DGNUtilLevels.h"

#include "DgnPlatform/Handler.h"
#include "DgnPlatformStandIn/ElementData.h"

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::DgnPlatform::ElementAgenda;
using Bentley::DgnPlatform::ElementHandle;

namespace {

build::ElementBuilder ADimension() {
  return build::Dimension(
      {build::Line({0, 0, 0}, {10, 0, 0}), build::Text(L"10")});
}

/// A shared-cell instance of definition \p id placed as a child.
build::ElementBuilder InstanceOf(Bentley::DgnPlatform::ElementId id,
                                 const wchar_t *name) {
  standin::SharedCellPayload payload;
  payload.definitionId = id;
  payload.name = name;
  return build::Element(standin::ElementKind::SharedCellInstance)
      .Payload(payload);
}

/// Definitions: 900 holds a dimension, 901 a normal cell with a dimension,
/// 902 an instance of 900, 903 a line; 904 places itself, 905 and 906 each
/// other (906 also holds a dimension).
build::FileBuilder KindsFile() {
  build::FileBuilder file = DesignFile(L"C:\\p\\kinds.dgn");
  build::DictionaryBuilder &dictionary = file.Dictionary();
  build::ElementBuilder &dimensioned =
      dictionary.SharedCellDefinition(900, L"DIM");
  dimensioned.Child(ADimension());
  dictionary.SharedCellDefinition(901, L"NESTED")
      .Child(build::NormalCell(L"Inner").Child(ADimension()));
  dictionary.SharedCellDefinition(902, L"OUTER").Child(InstanceOf(900, L"DIM"));
  build::ElementBuilder &plain = dictionary.SharedCellDefinition(903, L"PLAIN");
  plain.Child(build::Line({0, 0, 0}, {1, 0, 0}));
  dictionary.SharedCellDefinition(904, L"SELF").Child(InstanceOf(904, L"SELF"));
  dictionary.SharedCellDefinition(905, L"PING").Child(InstanceOf(906, L"PONG"));
  dictionary.SharedCellDefinition(906, L"PONG")
      .Child(InstanceOf(905, L"PING"))
      .Child(ADimension());

  build::ModelBuilder &m = file.Model(0, L"Default");
  m.NormalCell(10, L"Label").Description(L"Label");
  m.NormalCell(11, L"Label").Description(L"Label 2");
  m.Text(12, L"Note");
  m.Shape(13, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}).Pattern();
  m.Shape(14, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}).SolidFill(3);
  m.Line(15, {0, 0, 0}, {1, 0, 0}).Description(L"A Detail Callout here");
  m.Add(ADimension().Id(16));
  m.Element(17, standin::ElementKind::TextTable);
  m.Line(18, {0, 0, 0}, {1, 0, 0});
  m.NormalCell(19, L"Chair").Child(ADimension());
  m.SharedCellInstance(20, 901, L"NESTED");
  m.NormalCell(21, L"Two")
      .Child(InstanceOf(900, L"DIM"))
      .Child(InstanceOf(901, L"NESTED"));
  m.SharedCellInstance(22, 902, L"OUTER");
  m.SharedCellInstance(23, 903, L"PLAIN");
  m.SharedCellInstance(24, 999, L"MISSING");
  m.SharedCellInstance(25, 904, L"SELF");
  m.SharedCellInstance(26, 905, L"PING");
  m.Line(27, {0, 0, 0}, {1, 0, 0}).Description(L"Plan Callout");
  m.Line(28, {0, 0, 0}, {1, 0, 0}).NotDisplayed();
  return file;
}

class ElementKinds : public ::testing::Test {
protected:
  OpenedDesign design{KindsFile()};
  ElementHandle E(Bentley::DgnPlatform::ElementId id) {
    return design.Element(id);
  }

  std::vector<Bentley::DgnPlatform::ElementId>
  Collected(Bentley::DgnPlatform::ElementId id, bool &found) {
    Bentley::bvector<ElementHandle> out;
    found =
        DGNElementUtil::CollectCellsWithDimensions(E(id), out, false, false);
    std::vector<Bentley::DgnPlatform::ElementId> ids;
    for (const ElementHandle &cell : out)
      ids.push_back(cell.GetElementId());
    return ids;
  }
};

TEST_F(ElementKinds, AnnotationAndItsParts) {
  struct Case {
    Bentley::DgnPlatform::ElementId id;
    bool label, callout, dimension, pattern, annotation;
  } cases[] = {
      {10, true, false, false, false, true},   // exactly "Label"
      {11, false, false, false, false, false}, // "Label 2" is no label
      {12, false, false, false, false, true},  // text
      {13, false, false, false, true, true},   // patterned shape
      {14, false, false, false, false, false}, // solid fill alone
      {15, false, true, false, false, true},   // "Detail Callout" in a line
      {16, false, false, true, false, true},
      {17, false, false, false, false, true}, // text table
      {18, false, false, false, false, false},
      {27, false, true, false, false, true}, // exactly the shortest word
  };
  // One record for every case, its element changed without BeginElement as
  // the walks may: the record's test must read each element's own
  // description (after 15, the callout, the next description asked is 18's).
  GeometryInfo info;
  for (const Case &c : cases) {
    const ElementHandle element = E(c.id);
    info.element = element;
    EXPECT_EQ(DGNElementUtil::IsAnnotationElement(info), c.annotation) << c.id;
    EXPECT_EQ(DGNElementUtil::IsLabelCell(element), c.label) << c.id;
    EXPECT_EQ(DGNElementUtil::IsCalloutElement(element), c.callout) << c.id;
    EXPECT_EQ(DGNElementUtil::IsDimensionElement(element), c.dimension) << c.id;
    EXPECT_EQ(DGNElementUtil::HasAreaFillPattern(element), c.pattern) << c.id;
    EXPECT_EQ(DGNElementUtil::IsAnnotationElement(element), c.annotation)
        << c.id;
  }
  EXPECT_FALSE(DGNElementUtil::IsAnnotationElement(ElementHandle()));
  info.element = ElementHandle();
  EXPECT_FALSE(DGNElementUtil::IsAnnotationElement(info));
}

// The description a record keeps is always its current element's: a stored
// element's is asked once, an edited copy's (not stored) every time.
TEST_F(ElementKinds, TheRecordDescribesItsCurrentElement) {
  auto edited = std::make_shared<standin::ElementData>(*E(18).GetData());
  edited->description = std::make_shared<const std::wstring>(L"Edited");
  const ElementHandle copy(
      Bentley::DgnPlatform::MSElementDescr::Create(edited, nullptr), nullptr);
  struct Case {
    ElementHandle element;
    const char16_t *expected;
  } cases[] = {
      {E(15), u"A Detail Callout here"},
      {E(15), u"A Detail Callout here"},
      {E(18), u"Line"},
      {copy, u"Edited"},
      {E(18), u"Line"},
      {copy, u"Edited"},
      {ElementHandle(), u""},
      {E(10), u"Label"},
  };
  GeometryInfo info;
  for (const Case &c : cases) {
    info.element = c.element;
    EXPECT_EQ(info.ElementDescription().Str(), c.expected);
  }
  info.BeginElement(E(11));
  EXPECT_EQ(info.ElementDescription().Str(), u"Label 2");
}

// The displayed state a record keeps is its current element's too: a
// stored element is read once, a marked one (a copy of its own) again.
TEST_F(ElementKinds, TheRecordReadsItsCurrentElementsDisplayedState) {
  struct Case {
    Bentley::DgnPlatform::ElementId id;
    bool mark, displayed;
  } cases[] = {
      {18, false, true}, {28, false, false}, {18, false, true},
      {18, true, false}, {18, false, true},
  };
  GeometryInfo info;
  for (const Case &c : cases) {
    info.element = E(c.id);
    if (c.mark)
      DGNUtil::MarkElementNotDisplayed(info.element);
    EXPECT_EQ(info.ElementGraphicAndDisplayed(), c.displayed) << c.id;
  }
  info.BeginElement(E(28));
  EXPECT_FALSE(info.elementVisible);
  info.BeginElement(E(18));
  EXPECT_TRUE(info.elementVisible);
}

// The queries of every kind's handler, found once per handler type, are
// what the casts answer.
TEST(HandlerQueriesOfEachKind, AreWhatTheCastsAnswer) {
  using namespace Bentley::DgnPlatform;
  auto answers = [](const HandlerQueries &queries) {
    return std::vector<bool>{queries.Answers(HandlerQuery::AreaFill),
                             queries.Answers(HandlerQuery::Cell),
                             queries.Answers(HandlerQuery::Dimension),
                             queries.Answers(HandlerQuery::TextTable),
                             queries.Answers(HandlerQuery::Text),
                             queries.Answers(HandlerQuery::BRep),
                             queries.Answers(HandlerQuery::Mesh),
                             queries.Answers(HandlerQuery::SolidPrimitive),
                             queries.Answers(HandlerQuery::BsplineSurface)};
  };
  auto casts = [](const Handler *handler) {
    return std::vector<bool>{
        dynamic_cast<const IAreaFillPropertiesQuery *>(handler) != nullptr,
        dynamic_cast<const ICellQuery *>(handler) != nullptr,
        dynamic_cast<const IDimensionQuery *>(handler) != nullptr,
        dynamic_cast<const TextTableHandler *>(handler) != nullptr,
        dynamic_cast<const ITextQuery *>(handler) != nullptr,
        dynamic_cast<const IBRepQuery *>(handler) != nullptr,
        dynamic_cast<const IMeshQuery *>(handler) != nullptr,
        dynamic_cast<const ISolidPrimitiveQuery *>(handler) != nullptr,
        dynamic_cast<const IBsplineSurfaceQuery *>(handler) != nullptr};
  };
  // Twice over every kind: the second round answers from what the first
  // kept (or found again where later types replaced it).
  for (int round = 0; round < 2; ++round)
    for (auto kind = static_cast<std::uint16_t>(standin::ElementKind::None);
         kind <= static_cast<std::uint16_t>(standin::ElementKind::Extended);
         ++kind) {
      const Handler *handler =
          standin::HandlerForKind(static_cast<standin::ElementKind>(kind));
      EXPECT_EQ(answers(HandlerQueries::Of(handler)), casts(handler))
          << "kind " << kind;
    }
  EXPECT_EQ(answers(HandlerQueries::Of(nullptr)), casts(nullptr));
}

TEST_F(ElementKinds, OnlyOutermostSharedCellsWithDimensionsAreCollected) {
  struct Case {
    Bentley::DgnPlatform::ElementId id;
    bool found;
    std::vector<Bentley::DgnPlatform::ElementId> collected;
  } cases[] = {
      {19, true, {}},     // a normal cell is searched, never collected
      {20, true, {20}},   // the definition's normal cell holds one
      {21, true, {0, 0}}, // both shared cells inside the normal cell
      {22, true, {22}},   // the nested instance is not collected itself
      {23, false, {}},    {24, false, {}}, // a missing definition
      {18, false, {}},                     // no cell
      {25, false, {}},                     // a definition that places itself
      {26, true, {26}}, // two that place each other, one with a dimension
  };
  for (const Case &c : cases) {
    bool found = false;
    const auto collected = Collected(c.id, found);
    EXPECT_EQ(found, c.found) << c.id;
    EXPECT_EQ(collected.size(), c.collected.size()) << c.id;
    if (collected.size() == c.collected.size() && !c.collected.empty() &&
        c.collected[0] != 0) {
      EXPECT_EQ(collected, c.collected) << c.id;
    }
  }
}

// Whether a definition holds a dimension is searched once per run: the
// answer is remembered in the producer context's book, also for the nested
// definitions the search passed through; answers a cycle may have cut short
// are not remembered.
TEST_F(ElementKinds, TheAnswerOfEachDefinitionIsRemembered) {
  bool found = false;
  Collected(22, found);
  Collected(23, found);
  Collected(26, found);
  const Vesk::DGNCellDefinitionBook &book = design.Producer().cellDefinitions;
  const auto remembered = [&](Bentley::DgnPlatform::ElementId definition) {
    ElementHandle handle(definition, &design.File().GetDictionaryModel());
    return book.HoldsDimension(DefinitionKeyOf(handle));
  };
  EXPECT_EQ(remembered(902), true);
  EXPECT_EQ(remembered(900), true) << "met inside 902";
  EXPECT_EQ(remembered(903), false);
  EXPECT_EQ(remembered(905), std::nullopt) << "cut short by the cycle";

  // A remembered answer is used as it stands.
  design.Producer().cellDefinitions.RecordHoldsDimension(
      DefinitionKeyOf(ElementHandle(903, &design.File().GetDictionaryModel())),
      true);
  EXPECT_EQ(Collected(23, found),
            std::vector<Bentley::DgnPlatform::ElementId>{23});
}

TEST_F(ElementKinds, DroppingAnInstanceGivesItsPiecesAndALineIsRefused) {
  ElementAgenda pieces;
  EXPECT_EQ(DGNElementUtil::DropToSimpleGeometry(E(20), pieces), 1);
  EXPECT_FALSE(pieces.IsEmpty());
  ElementAgenda none;
  EXPECT_EQ(DGNElementUtil::DropToSimpleGeometry(E(18), none), 0);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(DGNElementUtil::DropToSimpleGeometry(ElementHandle(), none), 0);
}

} // namespace
