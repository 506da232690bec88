// Render styles: ids, the style object, colour-map names, the level rules,
// sharing, and the bookkeeping of elements inside shared cells.

#include "DesignTestSupport.h"

#include "model/DGNRenderStyles.h"
#include "model/DGNRunCaches.h"
#include "model/DGNStyle.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/IRenderStyle.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::ElementId;
using Bentley::DgnPlatform::IntColorDef;

namespace {

// Both orange ids are mapped to the same bytes in Palette, so tests can tell sharing by colour
// bytes apart from sharing by colour id.
constexpr std::uint32_t kOrange = 3;
constexpr std::uint32_t kAlsoOrange = 4;
constexpr std::uint32_t kBlue = 5;
constexpr std::uint32_t kNamedBoth = 0x02000001;
constexpr std::uint32_t kNamedBookOnly = 0x02000002;
constexpr std::uint32_t kNamedColorOnly = 0x02000003;
// Palette adds no entry for this value, so resolving it fails: GetColorInfo answers false, and an
// element that carries it gets an empty style set.
constexpr std::uint32_t kNotAColor = 0x7F000000;
constexpr std::uint32_t kLevel = 5;
constexpr std::uint32_t kOverriddenLevel = 6;

// The fourth byte is the inverse of the alpha in Vesk's Color: 0 here comes back as 255, and 55
// would come back as 200.
constexpr IntColorDef kBlack{0, 0, 0, 0};
constexpr IntColorDef kOrangeBytes{255, 128, 0, 0};
constexpr IntColorDef kBlueBytes{0, 0, 255, 0};
constexpr IntColorDef kGreenBytes{0, 200, 0, 0};

// The numbers end up in geometry ids, since Resolve builds "g" plus the element id. A later test
// looks up "g10" literally, so kOrangeLine has to stay 10.
enum : ElementId {
  kOrangeLine = 10,
  kAlsoOrangeLine,
  kTransparentOnLevel,
  kSlightlyMoreTransparent,
  kExplicitOnOverridden,
  kByCellNoLevel,
  kByLevelOnLevel,
  kByLevelOnDefault,
  kUnresolvable,
  kFilledShape,
};

// Builds the file that every Styles test opens. Each element differs in just the inputs one rule
// depends on (colour, level, transparency or fill), so changing a level or a colour here moves the
// expected ids of several tests at once.
build::FileBuilder Palette() {
  build::FileBuilder file = DesignFile();
  file.ColorMap()
      .Index(0, kBlack)
      .Index(kOrange, kOrangeBytes)
      .Index(kAlsoOrange, kOrangeBytes)
      .Index(kBlue, kBlueBytes)
      .Entry(kNamedBoth, kGreenBytes, L"Book", L"Green")
      .Entry(kNamedBookOnly, kGreenBytes, L"Book")
      .Entry(kNamedColorOnly, kGreenBytes, L"", L"Green");
  file.Level(kLevel).Name(L"Walls").ByLevelColor(kBlue).Transparency(0.5);
  // This level carries two colours so that the modes can be told apart: orange is its by-level
  // colour, while blue is the override, which counts only when the producer options ask for level
  // overrides.
  file.Level(kOverriddenLevel)
      .Name(L"Marked")
      .ByLevelColor(kOrange)
      .OverrideColor(kBlue, true);
  file.Level(64).Name(L"Default");
  ModelBuilder &model = file.Model(0, L"Default").Is3d(false).TreatAs3d(false);
  model.Line(kOrangeLine, {0, 0, 0}, {1, 0, 0}).Color(kOrange);
  model.Line(kAlsoOrangeLine, {0, 0, 0}, {1, 0, 0}).Color(kAlsoOrange);
  model.Line(kTransparentOnLevel, {0, 0, 0}, {1, 0, 0})
      .Level(kLevel)
      .Color(kOrange)
      .Transparency(0.3);
  model.Line(kSlightlyMoreTransparent, {0, 0, 0}, {1, 0, 0})
      .Level(kLevel)
      .Color(kOrange)
      .Transparency(0.31);
  model.Line(kExplicitOnOverridden, {0, 0, 0}, {1, 0, 0})
      .Level(kOverriddenLevel)
      .Color(kOrange);
  // Level 77 is not defined above. Together with ByCell and no enclosing cell, this leaves nothing
  // to take a colour from, and the element ends up with colour 0 of the map, black.
  model.Line(kByCellNoLevel, {0, 0, 0}, {1, 0, 0}).Level(77).Color(ByCell);
  model.Line(kByLevelOnLevel, {0, 0, 0}, {1, 0, 0})
      .Level(kOverriddenLevel)
      .Color(ByLevel);
  model.Line(kByLevelOnDefault, {0, 0, 0}, {1, 0, 0}).Level(64).Color(ByLevel);
  model.Line(kUnresolvable, {0, 0, 0}, {1, 0, 0}).Color(kNotAColor);
  // Line colour and fill differ on purpose, so the resulting style id tells which of the two was
  // used.
  model.Shape(kFilledShape, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}})
      .Color(kOrange)
      .SolidFill(kBlue);
  return file;
}

/// An opened palette file whose producer has a file style set.
class Styles : public ::testing::Test {
protected:
  explicit Styles(DGNProducerOptions *options = nullptr)
      : design(Palette(), options) {
    // The producer holds only the address of the fixture's set, and resolved style ids are
    // collected there. While the pointer is null, nothing is resolved at all.
    design.Producer().styleIds = &fileStyles;
  }
  // Clears the borrowed pointer while both the producer and the set still exist, as the destructor
  // body runs before any member is destroyed.
  ~Styles() override { design.Producer().styleIds = nullptr; }

  /// The style set of the element, resolved as the geometry makers do.
  IdSet Resolve(ElementId id, bool skipFill = false,
                bool inSharedCell = false) {
    info.BeginElement(design.Element(id));
    info.inSharedCell = inSharedCell;
    // The geometry id is the key under which shared-cell bookkeeping is kept, and the component id
    // is the value listed under it. Both must be set before resolving for the shared-cell test to
    // find its entries.
    info.geometryId = "g" + std::to_string(id);
    info.componentId = "component";
    // Only the flag is reset for each call. The map pendingSymbology keeps growing through a test,
    // which the shared-cell test uses to count repeated entries.
    pending = false;
    const DGNAttributeCollector symbology =
        DGNAttributeCollector::Collect(info.element);
    const IdSet set = ResolveElementStyleSet(&info, symbology, pendingSymbology,
                                             pending, skipFill);
    // The shared form answers the same set and the same pending flag.
    ContainmentMap sharedPending;
    // The second resolution gets its own map and flag. If it wrote into pendingSymbology, each
    // Resolve call would add two component entries there instead of one, and the expected list for
    // "g10" would no longer match.
    bool sharedIsPending = false;
    const std::shared_ptr<const IdSet> shared = ResolveSharedElementStyleSet(
        &info, symbology, sharedPending, sharedIsPending, skipFill);
    // The shared form answers a null pointer where the plain form answers an empty set, so null is
    // turned into an empty set before comparing.
    EXPECT_EQ(shared ? *shared : IdSet(), set) << id;
    EXPECT_EQ(sharedIsPending, pending) << id;
    return set;
  }

  /// The shared style set of the element.
  std::shared_ptr<const IdSet> Shared(ElementId id) {
    info.BeginElement(design.Element(id));
    pending = false;
    return ResolveSharedElementStyleSet(
        &info, DGNAttributeCollector::Collect(info.element), pendingSymbology,
        pending, false);
  }

  // Returns null when the set does not hold exactly one id or the loaded object is not a DGNStyle,
  // so callers assert on the pointer before using it. The checks here are EXPECT because a fatal
  // ASSERT cannot be used in a function that returns a value.
  const DGNStyle *Style(const IdSet &set) {
    EXPECT_EQ(set.Size(), 1u);
    if (set.Size() != 1)
      return nullptr;
    return dynamic_cast<const DGNStyle *>(design.Producer().Load(set.At(0)));
  }

  static Color DiffuseOf(const IRenderStyle &style) {
    Color color;
    EXPECT_EQ(style.DiffuseColor(color), IsValueSpecifiedEnum::Specified);
    return color;
  }
  static double OpacityOf(const IRenderStyle &style) {
    // Starting from -1, which is no valid opacity, keeps a call that fails to write its result
    // from passing as a real value.
    double opacity = -1;
    EXPECT_EQ(style.Opacity(opacity), IsValueSpecifiedEnum::Specified);
    return opacity;
  }

  // Declared before the design so that it is destroyed after it, since members go in reverse order
  // and the producer points at this set.
  IdSet fileStyles;
  OpenedDesign design;
  GeometryInfo info;
  ContainmentMap pendingSymbology;
  bool pending = false;
};

// Runs the same palette with level overrides switched on, so its results can be compared directly
// with those of Styles for the same elements.
class OverrideStyles : public Styles {
protected:
  static DGNProducerOptions *Options() {
    // The pointer is handed to the base constructor before any member of this class exists, so the
    // options must be static rather than a field.
    static DGNProducerOptions options;
    options.SetLevelSymbologyType(LevelSymbologyEnum::LevelOverride);
    return &options;
  }
  OverrideStyles() : Styles(Options()) {}
};

TEST(StyleIds, AreTheColourBytesAndTheOneDecimalTransparency) {
  struct Case {
    IntColorDef bytes;
    double transparency;
    const char *id;
  };
  // The transparency is rounded to one decimal for the id: 0.34 becomes 0.3, and 0.65, whose
  // nearest double lies slightly above it, becomes 0.7. Transparencies that round alike therefore
  // give the same id for the same bytes.
  const std::vector<Case> cases = {
      {{255, 128, 0, 0}, 0.3, "dgn_style_255_128_0_0_0.3"},
      {{0, 0, 0, 0}, 0.0, "dgn_style_0_0_0_0_0.0"},
      {{1, 2, 3, 255}, 1.0, "dgn_style_1_2_3_255_1.0"},
      {{9, 9, 9, 9}, 0.65, "dgn_style_9_9_9_9_0.7"},
      {{9, 9, 9, 9}, 0.34, "dgn_style_9_9_9_9_0.3"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MakeStyleId(c.bytes, c.transparency), c.id);
}

TEST(StyleIds, DoNotFollowTheProcessLocale) {
  // Whatever locale is installed, "%.1f" keeps its point.
  const char *previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied into a string because later setlocale calls may overwrite the buffer that the returned
  // pointer refers to.
  const std::string saved = previous ? previous : "C";
  for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
    // A null result means the locale is not installed on this machine, in which case the name is
    // skipped and the locale stays as it was.
    if (!std::setlocale(LC_NUMERIC, name))
      continue;
    // 0.25 is exact in binary and thus a true tie, which is rounded to the even digit: 0.2, not
    // 0.3. A decimal comma would show up here as "0,2".
    EXPECT_EQ(MakeStyleId({1, 2, 3, 0}, 0.25), "dgn_style_1_2_3_0_0.2") << name;
  }
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(StyleObject, AnswersColourWithInvertedFourthByteAndOpacityOnly) {
  DGNStyle style("dgn_style_10_20_30_55_0.3", UTF16String("Book:Name"));
  double opacity = 0;
  EXPECT_EQ(style.Opacity(opacity), IsValueSpecifiedEnum::Specified);
  EXPECT_DOUBLE_EQ(opacity, 1.0) << "opaque until a colour is set";

  // Fourth byte 55 becomes alpha 255 - 55 = 200, and transparency 0.3 becomes opacity 1 - 0.3 =
  // 0.7. The id and the label stay as given to the constructor; they are not derived from the
  // colour.
  style.SetColor({10, 20, 30, 55}, 0.3);
  Color color;
  EXPECT_EQ(style.DiffuseColor(color), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(color, Color(10, 20, 30, 200));
  EXPECT_EQ(style.Opacity(opacity), IsValueSpecifiedEnum::Specified);
  EXPECT_DOUBLE_EQ(opacity, 0.7);
  EXPECT_EQ(style.Id(), "dgn_style_10_20_30_55_0.3");
  EXPECT_EQ(style.Label(), UTF16String("Book:Name"));

  Color other;
  double factor = 0;
  UTF8String text;
  EXPECT_EQ(style.AmbientColor(other), IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(style.TransparencyColor(other), IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(style.Shininess(factor), IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(style.DiffuseTexture(text), IsValueSpecifiedEnum::NotSpecified);
}

TEST_F(Styles, ColourNamesJoinBookAndColour) {
  struct Case {
    std::uint32_t color;
    bool found;
    const char *name;
  };
  const std::vector<Case> cases = {
      {kNamedBoth, true, "pre Book:Green"}, {kNamedBookOnly, true, "pre Book"},
      {kNamedColorOnly, true, "pre Green"}, {kOrange, true, "pre "},
      {kNotAColor, false, "pre "},          {ByLevel, false, "pre "},
  };
  for (const Case &c : cases) {
    IntColorDef bytes{7, 7, 7, 7};
    // The name starts out filled to show that GetColorInfo appends to it. An entry without names,
    // such as kOrange, is still found but adds nothing, so an empty name does not mean a failed
    // lookup.
    UTF16String name("pre ");
    EXPECT_EQ(GetColorInfo(c.color, &design.File(), bytes, name), c.found)
        << c.color;
    EXPECT_EQ(name, UTF16String(c.name)) << c.color;
    if (!c.found) {
      EXPECT_EQ(bytes, (IntColorDef{7, 7, 7, 7})) << "untouched";
    }
  }
  IntColorDef bytes{};
  UTF16String name;
  EXPECT_FALSE(GetColorInfo(kOrange, nullptr, bytes, name));
}

TEST_F(Styles, EqualBytesShareOneStyleListedOnceInTheFileSet) {
  const IdSet first = Resolve(kOrangeLine);
  // A different colour id with the same bytes produces the same style id, so this call finds the
  // style made by the first one and adds nothing to the file set.
  const IdSet second = Resolve(kAlsoOrangeLine);
  EXPECT_EQ(first, IdSet{"dgn_style_255_128_0_0_0.0"});
  EXPECT_EQ(second, first);
  EXPECT_EQ(fileStyles, first);
  const DGNStyle *style = Style(first);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(DiffuseOf(*style), Color(255, 128, 0, 255));
  EXPECT_DOUBLE_EQ(OpacityOf(*style), 1.0);
}

// Elements whose colours resolve to one style hold the run's one copy of
// its set, the copy ShareStyleSet gives every other holder of those ids.
TEST_F(Styles, TheSharedSetIsTheRunsOneCopy) {
  const std::shared_ptr<const IdSet> first = Shared(kOrangeLine);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, IdSet{"dgn_style_255_128_0_0_0.0"});
  // Comparing shared pointers compares addresses, so these checks demand the very same set object
  // and not merely equal contents.
  EXPECT_EQ(Shared(kOrangeLine), first) << "asked again";
  EXPECT_EQ(Shared(kAlsoOrangeLine), first) << "another colour, equal bytes";
  EXPECT_EQ(ShareStyleSet(*first), first);
  EXPECT_EQ(Shared(kUnresolvable), nullptr);
}

TEST_F(Styles, LevelTransparencyCombinesAndTheFirstStyleStaysAsMade) {
  // Opacities multiply: the element's 0.3 leaves 0.7, the level's 0.5 leaves 0.5, and 0.7 x 0.5 =
  // 0.35. The id holds the rounded transparency, but the style keeps the exact opacity.
  const IdSet set = Resolve(kTransparentOnLevel);
  EXPECT_EQ(set, IdSet{"dgn_style_255_128_0_0_0.7"}) << "1 - 0.7 x 0.5 = 0.65";
  const DGNStyle *style = Style(set);
  ASSERT_NE(style, nullptr);
  EXPECT_DOUBLE_EQ(OpacityOf(*style), 0.35);

  // Here 0.69 x 0.5 = 0.345, so the transparency is 0.655 and the id text is again 0.7. The lookup
  // finds the earlier style, and this element is shown with opacity 0.35 instead of 0.345.
  EXPECT_EQ(Resolve(kSlightlyMoreTransparent), set)
      << "0.655 shares the text 0.7";
  EXPECT_DOUBLE_EQ(OpacityOf(*style), 0.35)
      << "the existing style is not changed";
  EXPECT_EQ(fileStyles.Size(), 1u);
}

TEST_F(Styles, LevelRulesPickTheColour) {
  struct Case {
    ElementId element;
    const char *id;
  };
  const std::vector<Case> cases = {
      {kExplicitOnOverridden, "dgn_style_255_128_0_0_0.0"}, // no override mode
      {kByLevelOnLevel, "dgn_style_255_128_0_0_0.0"}, // the by-level colour
      {kByCellNoLevel, "dgn_style_0_0_0_0_0.0"},      // colour 0 of the map
  };
  for (const Case &c : cases)
    EXPECT_EQ(Resolve(c.element), IdSet{c.id}) << c.element;
}

TEST_F(OverrideStyles, TheLevelOverrideColourWinsOverAnExplicitColour) {
  // The same element resolves to orange in Styles. With overrides on, the level's blue replaces
  // both an explicit colour and the by-level colour.
  EXPECT_EQ(Resolve(kExplicitOnOverridden), IdSet{"dgn_style_0_0_255_0_0.0"});
  EXPECT_EQ(Resolve(kByLevelOnLevel), IdSet{"dgn_style_0_0_255_0_0.0"});
  EXPECT_EQ(Resolve(kOrangeLine), IdSet{"dgn_style_255_128_0_0_0.0"})
      << "level without override";
}

TEST_F(Styles, SolidFillWinsUnlessSkipped) {
  EXPECT_EQ(Resolve(kFilledShape), IdSet{"dgn_style_0_0_255_0_0.0"});
  EXPECT_EQ(Resolve(kFilledShape, true), IdSet{"dgn_style_255_128_0_0_0.0"});
}

TEST_F(Styles, AnUnresolvableColourGivesNoStyleAndRegistersNothing) {
  // The collector is measured before and after because a failed resolution must leave no half-made
  // style behind, neither in the collector nor in the file set.
  const std::size_t before = design.Producer().Collector()->Size();
  EXPECT_TRUE(Resolve(kUnresolvable).IsEmpty());
  EXPECT_TRUE(fileStyles.IsEmpty());
  EXPECT_EQ(design.Producer().Collector()->Size(), before);
  EXPECT_TRUE(ResolveElementStyleSet(nullptr, DGNAttributeCollector(),
                                     pendingSymbology, pending, false)
                  .IsEmpty());
}

TEST_F(Styles, WithoutAFileStyleSetNothingIsResolved) {
  design.Producer().styleIds = nullptr;
  EXPECT_TRUE(Resolve(kOrangeLine).IsEmpty());
  EXPECT_EQ(design.Producer().Collector()->Size(), 0u);
}

TEST_F(Styles, FromColourUsesTheGivenColourTransparencyAndLevel) {
  info.BeginElement(design.Element(kOrangeLine));
  // The element itself is orange and has no transparency of its own; none of that is used. The
  // given 0.3 still combines with the level's 0.5 to 0.65, hence 0.7 in the id.
  EXPECT_EQ(ResolveElementStyleSetFromColor(&info, kBlue, 0.3, kLevel,
                                            pendingSymbology, pending),
            IdSet{"dgn_style_0_0_255_0_0.7"});
  EXPECT_TRUE(ResolveElementStyleSetFromColor(&info, kNotAColor, 0, 0,
                                              pendingSymbology, pending)
                  .IsEmpty());
  EXPECT_TRUE(ResolveElementStyleSetFromColor(nullptr, kBlue, 0, 0,
                                              pendingSymbology, pending)
                  .IsEmpty());
}

TEST_F(Styles, ForSymbologyResolvesTheCellsOwnColour) {
  const ElementHandle element = design.Element(kFilledShape);
  IdSet elementStyles;
  // This form takes the file set and the element directly instead of a GeometryInfo, and hands
  // back the style itself while adding its id to the caller's set. A collector without any
  // symbology gives null.
  const IRenderStyle *style = ResolveRenderStyleForSymbology(
      fileStyles, DGNAttributeCollector::Collect(element), element,
      elementStyles);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->Id(), "dgn_style_0_0_255_0_0.0") << "the fill wins";
  EXPECT_EQ(elementStyles, IdSet{style->Id()});
  EXPECT_EQ(ResolveRenderStyleForSymbology(fileStyles, DGNAttributeCollector(),
                                           element, elementStyles),
            nullptr);
}

TEST_F(Styles, InsideSharedCellsTheOwnerIsAskedToResolveAgain) {
  struct Case {
    ElementId element;
    bool pending;
    bool inherited;
  };
  // Two separate facts are tracked. Pending asks the owner to resolve again and is set for an
  // explicit colour or a by-level colour on an ordinary level; inherited marks by-level and
  // by-cell colours. Only by-level on an ordinary level has both.
  const std::vector<Case> cases = {
      {kOrangeLine, true, false},
      {kByLevelOnLevel, true, true},
      {kByLevelOnDefault, false, true},
      {kByCellNoLevel, false, true},
  };
  for (const Case &c : cases) {
    EXPECT_FALSE(Resolve(c.element).IsEmpty());
    const std::string id = "g" + std::to_string(c.element);
    EXPECT_FALSE(pending) << "not in a shared cell";
    EXPECT_FALSE(Resolve(c.element, false, true).IsEmpty());
    EXPECT_EQ(pending, c.pending) << c.element;
    EXPECT_EQ(pendingSymbology.count(id), c.pending ? 1u : 0u) << c.element;
    EXPECT_EQ(HasInheritedSymbology(id), c.inherited) << c.element;
  }
  // The loop resolved this element inside a shared cell once, and this is the second time. Each
  // such call appends the component id without looking for an earlier one, giving two entries; the
  // call outside the cell added none.
  Resolve(kOrangeLine, false, true);
  EXPECT_EQ(pendingSymbology["g10"],
            (std::vector<UTF8String>{"component", "component"}))
      << "a component id may be listed twice";
}

TEST_F(OverrideStyles, OverrideModeKeepsNoSharedCellBookkeeping) {
  Resolve(kExplicitOnOverridden, false, true);
  EXPECT_FALSE(pending);
  EXPECT_TRUE(pendingSymbology.empty());
}

TEST_F(Styles, StoreStyleSetKeepsTheSetOfARegisteredObjectOnly) {
  PendingStyleMap stored;
  const IdSet set = Resolve(kOrangeLine);
  // The id must belong to an object already registered. The style made by Resolve serves as that
  // object below, and storing again under its id replaces the earlier set instead of merging with
  // it.
  StoreStyleSet("no such object", set, stored);
  EXPECT_TRUE(stored.empty());
  StoreStyleSet(set.At(0), IdSet{"a"}, stored);
  StoreStyleSet(set.At(0), set, stored);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[set.At(0)], set) << "replaced";
}

TEST(StyleSymbology, ByLevelAndByCellReadTheLastColour) {
  DGNAttributeCollector symbology;
  EXPECT_FALSE(IsColorByLevel(symbology));
  EXPECT_FALSE(IsColorByCell(symbology));
  // Only the last entry decides, so ByCell earlier in the list has no effect here. An empty list,
  // as checked above, counts as neither.
  symbology.colors = {ByCell, ByLevel};
  EXPECT_TRUE(IsColorByLevel(symbology));
  EXPECT_FALSE(IsColorByCell(symbology));
  symbology.colors = {ByLevel, ByCell};
  EXPECT_TRUE(IsColorByCell(symbology));
  EXPECT_FALSE(IsColorByLevelOnDefaultLevel(symbology, nullptr));
}

} // namespace
