// The property query: which values are reported, in which order, with which
// flags, and how the two masks limit it.
#include <string>
#include <vector>

#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::PropertyReport;
using standin::testing::ScopedFile;

namespace {

// Records every callback as "kind value flags".
class Recorder : public IQueryProperties {
public:
  ElementProperties properties = ElementProperties::All;
  ElementPropertyParts parts = ElementPropertyParts::All;
  // Keeps the callbacks in order of arrival, so comparing the whole vector checks the order and
  // the absence of extra calls as well as the values.
  std::vector<std::string> calls;

  void EachLevel(EachLevelArg& arg) override {
    Add("level", arg.GetStoredValue(), arg);
  }
  void EachColor(EachColorArg& arg) override {
    Add("color", arg.GetStoredValue(), arg);
  }
  void EachLineStyle(EachLineStyleArg& arg) override {
    Add("style", arg.GetStoredValue(), arg);
  }
  void EachWeight(EachWeightArg& arg) override {
    Add("weight", arg.GetStoredValue(), arg);
  }
  void EachElementClass(EachElementClassArg& arg) override {
    Add("class", arg.GetStoredValue(), arg);
  }
  void EachFillColor(EachFillColorArg& arg) override {
    Add("fill", arg.GetStoredValue(), arg);
  }
  void EachDisplayPriority(EachDisplayPriorityArg& arg) override {
    Add("priority", arg.GetStoredValue(), arg);
  }
  void EachTransparency(EachTransparencyArg& arg) override {
    Add("transparency", arg.GetStoredValue(), arg);
  }
  ElementProperties _GetQueryPropertiesMask() override { return properties; }
  ElementPropertyParts _GetQueryPartsMask() override { return parts; }

private:
  template <class T>
  void Add(const char* kind, T value, const EachPropertyBaseArg& arg) {
    // std::to_string fixes the text that the expectations must match: a double gets six decimals,
    // so 0.25 becomes 0.250000, and an unsigned value prints without a sign. Flags are printed in
    // decimal, so 0x10 reads 16.
    calls.push_back(std::string(kind) + " " + std::to_string(value) + " " +
                    std::to_string(arg.GetPropertyFlags()));
  }
};

// A collector of levels and colours only, as the producer's collector is.
class LevelsAndColors : public IQueryProperties {
public:
  // With just two callbacks and neither mask overridden, this collector depends on what the base
  // class does by default for the masks and the remaining callbacks.
  void EachLevel(EachLevelArg& arg) override {
    levels.push_back(arg.GetStoredValue());
  }
  void EachColor(EachColorArg& arg) override {
    colors.push_back(arg.GetStoredValue());
  }
  std::vector<LevelId> levels;
  std::vector<UInt32> colors;
};

class PropertyQueryTest : public ::testing::Test {
protected:
  // Members are initialised in the order of their declaration, so m_registration takes the built
  // file before OpenLoaded is called with the same path. Moving m_file above m_registration would
  // reverse that.
  PropertyQueryTest()
      : m_registration(Build()), m_file(OpenLoaded(L"C:\\q\\props.dgn")) {
    m_model = m_file->LoadRootModelById(nullptr, 0, true, true);
  }

  static FileBuilder Build() {
    FileBuilder f(L"C:\\q\\props.dgn");
    ElementBuilder& definition =
        f.Dictionary().SharedCellDefinition(900, L"DOOR");
    definition.Child(Line({0, 0, 0}, {1, 0, 0}).Level(64).Color(2));
    ModelBuilder& m = f.Model(0, L"Default");
    m.Line(1, {0, 0, 0}, {1, 0, 0})
        .Level(5)
        .Color(3)
        .Style(1)
        .Weight(2)
        .Priority(7)
        .Transparency(0.25);
    m.Shape(2, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}).Level(5).SolidFill(9);
    // Inner and the line in it set no colour, so colour 0 is expected for both. ByLevel and ByCell
    // must come through as stored, not resolved to a real colour.
    m.NormalCell(3, L"Cell")
        .Level(6)
        .Color(ByLevel)
        .Child(Line({0, 0, 0}, {1, 0, 0}).Level(64).Color(ByCell))
        .Child(NormalCell(L"Inner").Level(8).Child(
            Line({0, 0, 0}, {0, 1, 0}).Level(9)));
    m.SharedCellInstance(4, definition).Level(11);
    // The header's level 12 differs from the reported level 10, so the test can tell which of the
    // two was used.
    m.Line(5, {0, 0, 0}, {1, 0, 0})
        .Level(12)
        .Reports({PropertyReport::Level(10, 0x1),
                  PropertyReport::Color(4, 0x10),
                  PropertyReport::Transparency(0.5)});
    // The dictionary holds definition 900 alone, so 999 resolves to nothing.
    m.SharedCellInstance(6, 999, L"MISSING").Level(13);
    return f;
  }

  // Runs one query with a fresh Recorder, so the calls of one query never mix with another's. The
  // masks are set first, since the query reads them through the recorder's overrides.
  Recorder Query(ElementId id,
                 ElementProperties properties = ElementProperties::All,
                 ElementPropertyParts parts = ElementPropertyParts::All) {
    Recorder recorder;
    recorder.properties = properties;
    recorder.parts = parts;
    PropertyContext::QueryElementProperties(ElementHandle(id, m_model),
                                            &recorder);
    return recorder;
  }

  ScopedFile m_registration;
  DgnFilePtr m_file;
  DgnModel* m_model = nullptr;
};

TEST_F(PropertyQueryTest, ElementReportsItsHeaderInAFixedOrder) {
  // Element 1 sets no class, yet class 0 is reported; it has no fill, and the full mask does not
  // bring one up. The 2 at the end is the base flag, which an element's own header values carry.
  std::vector<std::string> expected = {"level 5 2",
                                       "color 3 2",
                                       "style 1 2",
                                       "weight 2 2",
                                       "class 0 2",
                                       "priority 7 2",
                                       "transparency 0.250000 2"};
  EXPECT_EQ(Query(1).calls, expected);
  // The fill colour only for a solid-filled element.
  std::vector<std::string> filled =
      Query(2, ElementProperties::FillColor).calls;
  EXPECT_EQ(filled, std::vector<std::string>{"fill 9 2"});
  EXPECT_TRUE(Query(1, ElementProperties::FillColor).calls.empty());
}

TEST_F(PropertyQueryTest, ComponentsFollowDepthFirstWithoutTheBaseFlag) {
  ElementProperties levelsAndColors = static_cast<ElementProperties>(
      UInt32(ElementProperties::Level) | UInt32(ElementProperties::Color));
  // The cell gives 6 and ByLevel (4294967295) with flag 2; its first child gives 64 and ByCell
  // (4294967294); Inner gives 8 before its own line gives 9. Components have flag 0 at either
  // depth.
  std::vector<std::string> cell = {
      "level 6 2", "color 4294967295 2", "level 64 0", "color 4294967294 0",
      "level 8 0", "color 0 0",          "level 9 0",  "color 0 0"};
  EXPECT_EQ(Query(3, levelsAndColors).calls, cell);
  // A shared-cell instance: its own values, then its definition's children.
  std::vector<std::string> instance = {"level 11 2", "color 0 2", "level 64 0",
                                       "color 2 0"};
  EXPECT_EQ(Query(4, levelsAndColors).calls, instance);
  // A missing definition adds nothing.
  EXPECT_EQ(Query(6, ElementProperties::Level).calls,
            std::vector<std::string>{"level 13 2"});
  // Only the element itself.
  EXPECT_EQ(
      Query(3, ElementProperties::Level, ElementPropertyParts::Element).calls,
      std::vector<std::string>{"level 6 2"});
  // Only the components.
  EXPECT_EQ(Query(4, ElementProperties::Level, ElementPropertyParts::Components)
                .calls,
            std::vector<std::string>{"level 64 0"});
}

TEST_F(PropertyQueryTest, ExplicitReportsReplaceTheHeadersValues) {
  // Three reports give three calls, each with its own flags: 0x1, 0x10 as 16, and 0 where none was
  // given. Level 12 and the header's other values stay out even under the full mask.
  std::vector<std::string> expected = {"level 10 1", "color 4 16",
                                       "transparency 0.500000 0"};
  EXPECT_EQ(Query(5).calls, expected);
}

TEST_F(PropertyQueryTest, DefaultsAskForEverythingAndIgnoreTheRest) {
  LevelsAndColors collector;
  PropertyContext::QueryElementProperties(ElementHandle(3, m_model),
                                          &collector);
  EXPECT_EQ(collector.levels, (std::vector<LevelId>{6, 64, 8, 9}));
  EXPECT_EQ(collector.colors.size(), 4u);
  // Nothing happens without an element or a processor.
  PropertyContext::QueryElementProperties(ElementHandle(), &collector);
  PropertyContext::QueryElementProperties(ElementHandle(3, m_model), nullptr);
  // The count is still that of the first query, so the two empty calls added nothing.
  EXPECT_EQ(collector.levels.size(), 4u);
}

} // namespace
