// A design file built in memory opens through the same calls the producer
// makes and answers its models, elements, header bytes, levels, colours and
// views.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

#include "DgnPlatformStandIn/V7Import.h"
#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::ElementKind;
using standin::LevelMaskTarget;
using standin::testing::ScopedFile;

namespace {

// Copies the bytes out because an offset into the record need not suit the alignment of T. T must
// be trivially copyable, and offset + sizeof(T) must lie within the element's bytes.
template <class T> T ReadAt(const MSElement* el, size_t offset) {
  T value;
  std::memcpy(&value, el->Bytes() + offset, sizeof(T));
  return value;
}

// Describes the one file that the DesignFileTest cases share. Their expected counts and values
// come from here: three models, five elements in model 0, two levels, one shared cell definition
// and two view groups. A change here needs the matching change in those tests.
FileBuilder SiteFile() {
  FileBuilder f(L"C:\\p\\site.dgn");
  // The default and the last active model differ, so a test can tell the two answers apart.
  f.Version(8, 11).DefaultModel(0).LastActiveModel(1);
  f.Level(5)
      .Name(L"Walls")
      .Description(L"outer walls")
      .Priority(3)
      .ByLevelColor(3)
      .OverrideColor(4, true)
      .Transparency(0.5)
      .ElementId(5005);
  // Has no name, so the level test can check that a missing name is reported as null.
  f.Level(6).Frozen(true).Display(false);
  // Sets index 3 and one book entry. The colour test also asks for index 1, which is not set here
  // and must still have a colour.
  f.ColorMap()
      .Index(3, {255, 128, 0, 0})
      .Entry(0x02000007, {1, 2, 3, 9}, L"Book", L"Sky");

  // The definition comes first because the instance in model 0 is built from this reference.
  ElementBuilder& door = f.Dictionary().SharedCellDefinition(900, L"DOOR");
  // The line from 0 to 1000 gives the definition its extent, from which the placed instance's
  // range follows.
  door.Child(Line({0, 0, 0}, {1000, 0, 0}).Level(64).Color(ByLevel));

  ModelBuilder& m = f.Model(0, L"Default")
                        .Is3d(false)
                        .TreatAs3d(false)
                        .UorPerMeter(1000)
                        .GlobalOrigin({10, 20, 30})
                        .MasterUnit(UnitSystem::Metric, 1000, 1, L"mm");
  // The end lies below the start in y, so the stored range must sort each axis and keep negative
  // values.
  m.Line(42, {0, 0, 0}, {1000, -500, 0})
      .Level(5)
      .Color(3)
      .Priority(7)
      .Transparency(0.3);
  // The priority has just the top bit set, the lowest 32-bit value. It shows that the header keeps
  // all the bits, sign included.
  m.Shape(43, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}})
      .NotDisplayed()
      .Priority(int(0x80000000u));
  // The cell gets no range of its own here; it has to come from the text at (5, 5, 0).
  m.NormalCell(44, L"Label")
      .Description(L"Label")
      .Child(Text(L"A B", {5, 5, 0}));
  m.SharedCellInstance(45, door).Overrides(0x1 | 0x8).Origin({5000, 0, 0});
  // Sits in the same element list as the graphics but must not carry the graphic flag.
  m.Element(46, ElementKind::NonGraphic);

  // Is3d and TreatAs3d are set to different values, so mixing them up in the model would show.
  ModelBuilder& sheet = f.Model(1, L"Sheet")
                            .Is3d(true)
                            .TreatAs3d(false)
                            .Type(DgnModelType::Sheet);
  sheet.Line(50, {0, 0, 0}, {1, 1, 1});
  f.Model(2, L"Hidden").Hidden();

  // View 0 is closed and view 1 open. This lets the tests tell the first view from the first open
  // view, and a search through open views from one through all of them.
  ViewGroupBuilder& active = f.ViewGroups().Active().LastModified(10);
  active.View(0).Open(false).RootModel(1);
  // Level 5 is off for the model itself, level 6 just for attachment 60. This file has no such
  // attachment, so the second mask must have no effect on model 0.
  active.View(1)
      .RootModel(0)
      .CameraOn(true)
      .Eye({1000, 0, 500})
      .FocalLength(2000)
      .Extent(1000, 500)
      .Center({1, 2, 3})
      .LevelOff(5)
      .LevelOff(6, LevelMaskTarget::Attachment(60));
  // Also shows model 0 but was modified earlier, at 5 against 10. It is the group left over when
  // the active one is excluded.
  f.ViewGroups().Group(L"Older").LastModified(5).View(0).RootModel(0);
  return f;
}

class DesignFileTest : public ::testing::Test {
protected:
  // The test framework builds a new fixture for each test, so sections filled or emptied in one
  // test do not carry over to the next.
  DesignFileTest()
      : m_registration(SiteFile()), m_file(OpenLoaded(L"C:\\p\\site.dgn")) {}

  // Loads the model together with its elements and gives null for an unknown id. Repeated calls
  // give the same object, and the pointer is for use while m_file holds the file.
  DgnModel* Model(ModelId id) {
    return m_file->LoadRootModelById(nullptr, id, true, true, false);
  }

  // Must stay declared before m_file. Members are built in this order, so the path is registered
  // before the file is opened, and they are destroyed in reverse, so the file is let go before its
  // registration.
  ScopedFile m_registration;
  DgnFilePtr m_file;
};

TEST_F(DesignFileTest, FileAnswersVersionIdsAndModelIndex) {
  ASSERT_TRUE(m_file.IsValid());
  // The start values match none of the expected ones, so an output left unwritten is noticed.
  int format = -1, major = 0, minor = 0;
  EXPECT_EQ(m_file->GetVersion(format, major, minor), 0);
  EXPECT_EQ(major, 8);
  EXPECT_EQ(minor, 11);
  EXPECT_EQ(format, int(DgnFileFormatType::V8));
  EXPECT_EQ(m_file->GetDefaultModelId(), 0);
  EXPECT_EQ(m_file->GetLastActiveModelId(), 1);
  EXPECT_EQ(m_file->GetFileName(), WString(L"C:\\p\\site.dgn"));

  const ModelIndex& index = m_file->GetModelIndex();
  // The hidden model counts too. The index lists all three, and callers that want visible models
  // must check IsHidden themselves.
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].GetModelId(), 0);
  EXPECT_FALSE(index[0].IsHidden());
  EXPECT_EQ(index[2].GetModelId(), 2);
  EXPECT_TRUE(index[2].IsHidden());
  EXPECT_EQ(Model(99), nullptr);
}

// The dictionary model is filled on request: its count stays 0 until FillSections is called, so a
// lookup by id has to come after that call.
TEST_F(DesignFileTest, DictionaryFillsAndHoldsTheDefinitions) {
  DgnModel& dictionary = m_file->GetDictionaryModel();
  EXPECT_TRUE(dictionary.IsDictionaryModel());
  EXPECT_EQ(dictionary.GetElementCount(DgnModelSections::All),
            0u); // not filled yet
  EXPECT_EQ(dictionary.FillSections(DgnModelSections::All),
            DGNFILE_STATUS_Success);
  EXPECT_EQ(dictionary.GetElementCount(DgnModelSections::All),
            2u); // settings element and DOOR
  // The dictionary's elements are definitions and settings, so there is no graphic list even after
  // filling.
  EXPECT_EQ(dictionary.GetGraphicElementsP(), nullptr);
  ElementRefP door = dictionary.FindElementById(900);
  ASSERT_NE(door, nullptr);
  // The line belongs to the definition and is reached through it; it is not part of the count of
  // 2.
  EXPECT_EQ(door->GetChildren().size(), 1u);
}

TEST_F(DesignFileTest, ModelAnswersItsInfoAndElementsInOrder) {
  DgnModel* model = Model(0);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model, m_file->FindModelById(0));
  EXPECT_EQ(model->GetModelId(), 0);
  EXPECT_EQ(WString(model->GetModelName()), WString(L"Default"));
  EXPECT_FALSE(model->Is3d());
  EXPECT_EQ(model->GetDgnFileP(), m_file.get());
  // A model answers itself here. An attachment answers the model it refers to, so code holding
  // either kind of reference can make the same call.
  EXPECT_EQ(model->GetDgnModelP(), model);
  EXPECT_EQ(model->GetDgnAttachmentsP(), nullptr); // no attachments: no array

  const ModelInfo& info = model->GetModelInfo();
  EXPECT_EQ(info.GetUorPerMeter(), 1000);
  EXPECT_TRUE(info.GetGlobalOrigin().IsEqual(DPoint3d{10, 20, 30}));
  EXPECT_EQ(info.GetMasterUnit().GetSystem(), UnitSystem::Metric);
  EXPECT_EQ(info.GetMasterUnit().GetNumerator(), 1000);
  EXPECT_EQ(info.GetMasterUnit().GetDenominator(), 1);
  EXPECT_TRUE(info.GetMasterUnit().IsValid());
  EXPECT_EQ(info.GetModelType(), DgnModelType::Normal);
  EXPECT_EQ(info.GetSheetDefCP(), nullptr);

  DgnModel* sheet = Model(1);
  EXPECT_TRUE(sheet->Is3d());
  EXPECT_FALSE(sheet->TreatAs3d());
  EXPECT_EQ(sheet->GetModelInfo().GetModelType(), DgnModelType::Sheet);

  ElementRefList* elements = model->GetGraphicElementsP();
  ASSERT_NE(elements, nullptr);
  std::vector<ElementId> ids;
  for (ElementRefP ref : *elements)
    ids.push_back(ref->GetElementId());
  // The list keeps the order of building and includes the non-graphic element 46. The text inside
  // cell 44 is missing because it is reached through its parent.
  EXPECT_EQ(ids, (std::vector<ElementId>{42, 43, 44, 45, 46}));
  EXPECT_EQ(model->GetElementCount(DgnModelSections::All), 5u);
}

// Reads the raw header by byte offset instead of through the accessors. A field that moved would
// still satisfy its own getter but would fail here, so these offsets are part of the contract.
TEST_F(DesignFileTest, HeaderBytesSitWhereTheSystemReadsThem) {
  DgnModel* model = Model(0);
  ElementHandle line(ElementId(42), model);
  const MSElement* el = line.GetUnstableMSElementCP();
  ASSERT_NE(el, nullptr);
  EXPECT_EQ(ReadAt<UInt16>(el, 0), 3);          // type
  EXPECT_NE(ReadAt<UInt16>(el, 2) & 0x1000, 0); // graphic
  EXPECT_EQ(ReadAt<UInt32>(el, 12), 5u);        // level
  EXPECT_EQ(ReadAt<Int32>(el, 36), 7);          // priority
  // The bit works the other way round from the accessor's wording: it is clear for a displayed
  // element and set for a hidden one, as shape 43 shows below.
  EXPECT_EQ(el->Bytes()[40] & 0x80, 0);         // displayed
  EXPECT_EQ(ReadAt<UInt32>(el, 24), 3u);        // colour
  EXPECT_DOUBLE_EQ(el->GetTransparency(), 0.3);
  // Three lows, then three highs, each 8 bytes wide from offset 56. The line from (0,0,0) to
  // (1000,-500,0) has low y -500 and high y 0, and the high x of 1000 sits at 56 + 8 * 3 = 80.
  const Int64 range[6] = {0, -500, 0, 1000, 0, 0};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(ReadAt<Int64>(el, 56 + 8 * i), range[i]) << "range value " << i;

  ElementHandle shape(ElementId(43), model);
  const MSElement* hidden = shape.GetUnstableMSElementCP();
  EXPECT_EQ(hidden->Bytes()[40] & 0x80, 0x80);
  // Read as unsigned to compare the stored bits themselves, without a sign conversion in between.
  EXPECT_EQ(ReadAt<UInt32>(hidden, 36), 0x80000000u);

  ElementHandle settings(ElementId(46), model);
  EXPECT_EQ(ReadAt<UInt16>(settings.GetUnstableMSElementCP(), 2) & 0x1000, 0);
}

TEST_F(DesignFileTest, CellsExposeChildrenAndSharedCellsTheirPlacedRange) {
  DgnModel* model = Model(0);
  ElementHandle cell(ElementId(44), model);
  // The iterator starts on the first child, so it can be used at once if valid, with no call to
  // ToNext before.
  ChildElemIter child(cell, ExposeChildrenReason::Query);
  ASSERT_TRUE(child.IsValid());
  EXPECT_TRUE(child.IsPersistent());
  // The builder gave the text no id, so one must have been assigned to it.
  EXPECT_NE(child.GetElementId(), 0u);
  EXPECT_EQ(child.GetElementRef()->GetParentElementRef(), cell.GetElementRef());
  EXPECT_NE(child.GetUnstableMSElementCP()->GetFlagsWord() &
                MSElement::kComponentFlag,
            0);
  EXPECT_EQ(child.GetUnstableMSElementCP()->GetType(), 17);
  // The cell has one child, so the first step already runs off the end and leaves an invalid
  // iterator.
  EXPECT_FALSE(child.ToNext().IsValid());
  // The cell's range is its child's (the text origin).
  EXPECT_EQ(cell.GetUnstableMSElementCP()->GetRangeValue(0), 5);

  ElementHandle instance(ElementId(45), model);
  const MSElement* el = instance.GetUnstableMSElementCP();
  EXPECT_EQ(el->GetType(), 35);
  // The definition's line spans x from 0 to 1000. Placed at 5000, it covers 5000 to 6000.
  EXPECT_EQ(el->GetRangeValue(0), 5000);
  EXPECT_EQ(el->GetRangeValue(3), 6000);
  // An instance has no children of its own. Whoever needs its geometry must go to the shared
  // definition.
  EXPECT_FALSE(ChildElemIter(instance).IsValid());
}

TEST_F(DesignFileTest, EmptyReleasesElementsButHeldHandlesStayUsable) {
  DgnModel* model = Model(0);
  // Made before the model is emptied. The handle itself has to keep the element's data alive,
  // since the model drops it on the next line.
  ElementHandle held(model->GetGraphicElementsP()->operator[](0), model);
  model->Empty(true, true);
  EXPECT_EQ(model->GetGraphicElementsP(), nullptr);
  EXPECT_EQ(model->FindElementById(42), nullptr);
  EXPECT_EQ(held.GetElementId(), 42u);
  EXPECT_EQ(held.GetUnstableMSElementCP()->GetLevel(), 5u);
  // Emptying removes the contents and not the model object, so pointers to the model stay good.
  EXPECT_EQ(held.GetDgnModelP(), model);
  // Loading again fills again.
  EXPECT_EQ(Model(0)->GetGraphicElementsP()->size(), 5u);
}

TEST_F(DesignFileTest,
       LevelsAnswerTheirDefinitionsAndUnknownIdsAnInvalidHandle) {
  LevelCache& levels = m_file->GetLevelCacheR();
  // The model hands out the file's own cache and not a copy, so a level has one definition across
  // the file.
  EXPECT_EQ(&Model(0)->GetFileLevelCache(), &levels);
  LevelHandle walls = levels.GetLevel(5, false);
  ASSERT_TRUE(walls.IsValid());
  EXPECT_EQ(walls.GetStatus(), 0);
  EXPECT_EQ(WString(walls.GetName()), WString(L"Walls"));
  EXPECT_EQ(WString(walls.GetDescription()), WString(L"outer walls"));
  EXPECT_EQ(walls.GetElementId(), 5005u);
  EXPECT_EQ(walls.GetDisplayPriority(), 3);
  EXPECT_EQ(walls.GetByLevelColor().GetColor(), 3u);
  EXPECT_EQ(walls.GetOverrideColor().GetColor(), 4u);
  EXPECT_TRUE(walls.GetOverrideColorOn());
  EXPECT_DOUBLE_EQ(walls.GetTransparency(), 0.5);
  EXPECT_TRUE(walls.GetDisplay());
  EXPECT_FALSE(walls.GetFrozen());

  LevelHandle frozen = levels.GetLevel(6);
  EXPECT_TRUE(frozen.GetFrozen());
  EXPECT_FALSE(frozen.GetDisplay());
  // A level without a name gives a null pointer, so callers must check before making a string of
  // it.
  EXPECT_EQ(frozen.GetName(), nullptr);

  // An unknown id gives an invalid handle with a non-zero status. The lookup must not create the
  // level either: the count below is still 2.
  LevelHandle unknown = levels.GetLevel(77);
  EXPECT_FALSE(unknown.IsValid());
  EXPECT_NE(unknown.GetStatus(), 0);
  EXPECT_EQ(levels.GetLevelCount(), 2u);
}

TEST_F(DesignFileTest, ColourValuesDecodeByTheirEncoding) {
  // Describes one element colour value and what it should decode to. The expected outputs matter
  // only for the successful cases.
  struct Case {
    UInt32 value;
    BentleyStatus status;
    IntColorDef color;
    UInt32 index;
    bool trueColor;
    const wchar_t* book;
    const wchar_t* name;
  };
  // The cases cover a plain index, a packed true colour and a book entry. By-level and by-cell
  // fail because the value alone holds no colour; the last value fails although its form resembles
  // the book entry's.
  const Case cases[] = {
      {3, SUCCESS, {255, 128, 0, 0}, 3, false, L"", L""},
      {1, SUCCESS, {0, 0, 255, 0}, 1, false, L"", L""},
      {MakeTrueColor(10, 20, 30), SUCCESS, {10, 20, 30, 0}, 0, true, L"", L""},
      {0x02000007, SUCCESS, {1, 2, 3, 9}, 0, false, L"Book", L"Sky"},
      {kColorByLevel, ERROR, {}, 0, false, L"", L""},
      {kColorByCell, ERROR, {}, 0, false, L"", L""},
      {0x03000000, ERROR, {}, 0, false, L"", L""},
  };
  for (const Case& c : cases) {
    // Filled with values that no case expects, so the test can tell an output that was written
    // from one left alone.
    IntColorDef color{7, 7, 7, 7};
    UInt32 index = 99;
    bool trueColor = false;
    WString book(L"?"), name(L"?");
    BentleyStatus status = DgnColorMap::ExtractElementColorInfo(
        &color, &index, &trueColor, &book, &name, c.value, m_file.get());
    EXPECT_EQ(status, c.status) << std::hex << c.value;
    // On failure the caller's colour and book name must be untouched, so a caller may set a
    // fallback before the call.
    if (status != SUCCESS) {
      EXPECT_EQ(color, (IntColorDef{7, 7, 7, 7}));
      EXPECT_EQ(book, WString(L"?"));
      continue;
    }
    EXPECT_EQ(color, c.color) << std::hex << c.value;
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(trueColor, c.trueColor);
    EXPECT_EQ(book, WString(c.book));
    EXPECT_EQ(name, WString(c.name));
  }
  // Value 3 decodes above; with neither outputs nor a file the call has to answer with an error
  // and not touch the null pointers.
  EXPECT_EQ(DgnColorMap::ExtractElementColorInfo(nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, 3, nullptr),
            ERROR);
}

TEST_F(DesignFileTest, ActiveViewGroupViewsAndLevelMasks) {
  ViewGroupPtr group;
  // Fatal, since the rest of the test works on the group it finds.
  ASSERT_EQ(ViewGroup::FindActiveViewGroup(group, *m_file), SUCCESS);
  ASSERT_TRUE(group.IsValid());
  EXPECT_EQ(group->GetName(), WString(L"Active"));
  int n = -1;
  ASSERT_EQ(group->FindFirstOpenView(n), SUCCESS);
  EXPECT_EQ(n, 1); // view 0 is closed

  ViewInfo& view = group->GetViewInfo(n);
  DgnModel* model = Model(0);
  // Model 0 was loaded on the line before, and the view must lead to that same object, not to a
  // second copy.
  EXPECT_EQ(view.GetRootModelP(false), model);
  const ViewGeomInfo& geom = view.GetGeomInfo();
  EXPECT_TRUE(geom.IsCameraOn());
  // The camera state is also kept as a bit in the raw flag word, and the two have to agree.
  EXPECT_NE(geom.GetViewFlags().word0 & 0x400000, 0u);
  EXPECT_TRUE(geom.GetCameraEyePoint().IsEqual(DPoint3d{1000, 0, 500}));
  EXPECT_EQ(geom.GetCameraFocalLength(), 2000);
  EXPECT_EQ(geom.GetDelta().x, 1000);
  EXPECT_EQ(geom.GetDelta().y, 500);
  EXPECT_TRUE(geom.GetCenter().IsEqual(DPoint3d{1, 2, 3}));
  // The view is given by its centre, so the origin is the centre less half the extent: 1 - 1000/2
  // = -499 and 2 - 500/2 = -248. The depth stays at 3.
  EXPECT_TRUE(geom.GetOrigin().IsEqual(DPoint3d{-499, -248, 3}));
  EXPECT_TRUE(geom.GetRotation().IsIdentity());

  bool displayed = false;
  EXPECT_EQ(view.GetEffectiveLevelDisplay(5, model, displayed), SUCCESS);
  EXPECT_FALSE(displayed);
  EXPECT_EQ(view.GetEffectiveLevelDisplay(6, model, displayed), SUCCESS);
  EXPECT_TRUE(displayed); // level 6 is off only for attachment 60
  // A level mask belongs to a particular model or attachment, so without one there is no answer
  // and the status is an error.
  EXPECT_EQ(view.GetEffectiveLevelDisplay(5, nullptr, displayed), ERROR);
  EXPECT_EQ(group->EnsureLevelMaskCoverage(model, true), SUCCESS);

  // An index past the views answers an empty view.
  ViewInfo& none = group->GetViewInfo(8);
  EXPECT_FALSE(none.IsOpen());
  EXPECT_EQ(none.GetRootModelP(true), nullptr);
}

TEST_F(DesignFileTest, LastModifiedMatchingGroupIsChosenByModel) {
  const ViewGroupCollection& groups = m_file->GetViewGroups();
  ASSERT_EQ(groups.size(), 2u);
  // The first argument is a group to leave out, with 0 for none; the second is the model to match,
  // and the third restricts the search to open views.
  ViewGroupPtr forModel0 = groups.FindLastModifiedMatchingModel(0, 0, false, 0);
  ASSERT_TRUE(forModel0.IsValid());
  EXPECT_EQ(forModel0->GetName(),
            WString(L"Active")); // modified at 10, the other at 5
  // Model 1 is shown just by the active group's view 0, which is closed. It is found here, where
  // closed views count, and not when open views are required.
  ViewGroupPtr forModel1 = groups.FindLastModifiedMatchingModel(0, 1, false, 0);
  ASSERT_TRUE(forModel1.IsValid());
  EXPECT_EQ(forModel1->GetName(), WString(L"Active"));
  EXPECT_TRUE(groups.FindLastModifiedMatchingModel(0, 1, true, 0)
                  .IsNull()); // model 1's view is closed
  // Model 2 exists in the file but no view shows it, so no group matches.
  EXPECT_TRUE(groups.FindLastModifiedMatchingModel(0, 2, false, 0).IsNull());
  // Leaving out the active group makes the search fall back to the older one, whose view also
  // shows model 0.
  ViewGroupPtr excluded = groups.FindLastModifiedMatchingModel(
      forModel0->GetElementId(), 0, false, 0);
  ASSERT_TRUE(excluded.IsValid());
  EXPECT_EQ(excluded->GetName(), WString(L"Older"));
}

TEST(ViewGroupLifetimeTest, GroupOutlivingItsFileAnswersNoRootModel) {
  ScopedFile registration(SiteFile());
  // Declared outside the block so that the group is still held after the file pointer has gone.
  ViewGroupPtr group;
  {
    DgnFilePtr file = OpenLoaded(L"C:\\p\\site.dgn");
    ASSERT_EQ(ViewGroup::FindActiveViewGroup(group, *file), SUCCESS);
  }
  // The group does not keep its file alive. Its link to the file must turn null and not dangle,
  // and the root model goes with it.
  EXPECT_EQ(group->GetDgnFileP(), nullptr);
  EXPECT_EQ(group->GetViewInfo(1).GetRootModelP(false), nullptr);
  // The view's geometry is the group's own data, so it can still be read without the file.
  EXPECT_EQ(group->GetViewInfo(1).GetGeomInfo().GetCameraFocalLength(), 2000);
}

// -- Attachments --------------------------------------------------------------

class AttachmentTest : public ::testing::Test {
protected:
  // Sets up two files that refer to each other. The site attaches the pipe file, whose default
  // model attaches Valves, and Valves attaches the site again. Loading has to be bounded by the
  // nest depth, or it would go round this loop without end.
  AttachmentTest() {
    FileBuilder pipe(L"D:\\refs\\pipe.dgn");
    pipe.Model(0, L"Default").Is3d(true).Line(1, {0, 0, 0}, {1, 0, 0});
    ModelBuilder& nested = pipe.Model(3, L"Valves");
    nested.Line(2, {0, 0, 0}, {2, 0, 0});
    nested.Attachment(70, L"C:\\p\\site.dgn", L"Default");
    // Adds to the model 0 made above. It leads to Valves in the same file, which gives a second
    // level of nesting.
    pipe.Model(0).Attachment(71, L"", L"Valves").NestDepth(1);

    FileBuilder site(L"C:\\p\\site.dgn");
    ModelBuilder& m = site.Model(0, L"Default");
    m.Line(10, {0, 0, 0}, {1, 1, 0});
    // Names no model, so the attached file's default model is the one to use.
    m.Attachment(60, L"D:\\refs\\pipe.dgn")
        .LogicalName(L"pipe")
        .NestDepth(2)
        .Level(5)
        .LevelControlsDisplay(true)
        .TransformToParent(Transform::FromTranslation(DPoint3d{100, 0, 0}))
        .Description(L"the pipes");
    // Takes up position 1 in the array, so the attachments after it are found at 2, 3 and 4.
    m.EmptyAttachmentSlot();
    // This path is not registered, so the attachment stays without a file.
    m.Attachment(61, L"D:\\refs\\gone.dgn").RightNotGranted();
    m.Attachment(62, L"", L"Details");
    // The file exists and the model does not, which must be reported differently from a missing
    // file.
    m.Attachment(63, L"D:\\refs\\pipe.dgn", L"NoSuchModel");
    site.Model(1, L"Details").Line(11, {0, 0, 0}, {3, 0, 0});

    // Both files have to be registered before the site is opened and its attachments are looked
    // up.
    m_pipe = std::make_unique<ScopedFile>(pipe);
    m_site = std::make_unique<ScopedFile>(site);
    m_file = OpenLoaded(site.Path());
    m_root = m_file->LoadRootModelById(nullptr, 0, true, true);
  }

  // Held by pointer because the registrations are made in the constructor's body, from builders
  // that live there. They stand before m_file so that the file is released before them.
  std::unique_ptr<ScopedFile> m_pipe;
  std::unique_ptr<ScopedFile> m_site;
  DgnFilePtr m_file;
  DgnModel* m_root = nullptr;
};

TEST_F(AttachmentTest, AttachmentsResolveTheirFilesAndModels) {
  DgnAttachmentArray* attachments = m_root->GetDgnAttachmentsP();
  ASSERT_NE(attachments, nullptr);
  ASSERT_EQ(attachments->size(), 5u);
  // Loops over the array must expect null entries like this one.
  EXPECT_EQ((*attachments)[1], nullptr); // the empty slot

  DgnAttachment& pipe = *(*attachments)[0];
  EXPECT_EQ(pipe.GetElementId(), 60u);
  EXPECT_FALSE(pipe.IsMissingFile());
  EXPECT_FALSE(pipe.IsMissingModel());
  ASSERT_NE(pipe.GetDgnFileP(), nullptr);
  EXPECT_EQ(pipe.GetDgnFileP()->GetFileName(), WString(L"D:\\refs\\pipe.dgn"));
  ASSERT_NE(pipe.GetDgnModelP(), nullptr);
  EXPECT_EQ(pipe.GetDgnModelP()->GetModelId(),
            0); // the attached file's default model
  EXPECT_NE(pipe.GetDgnModelP()->GetGraphicElementsP(), nullptr);
  EXPECT_TRUE(pipe.Is3d());
  // The parent is the model that holds the attachment, whereas GetDgnModelP gives the model
  // attached. The two are easily confused.
  EXPECT_EQ(&pipe.GetParentR(), m_root);
  EXPECT_EQ(pipe.GetParentModelRefP(), m_root);
  EXPECT_EQ(pipe.GetLogicalName(), WString(L"pipe"));
  EXPECT_EQ(pipe.GetAttachDescription(), WString(L"the pipes"));
  EXPECT_EQ(pipe.GetAttachFullFileSpec(true), WString(L"D:\\refs\\pipe.dgn"));
  EXPECT_EQ(pipe.GetNestDepth(), 2);
  EXPECT_EQ(pipe.GetDgnAttachmentLevel(), 5u);
  EXPECT_TRUE(pipe.DoesLevelControlDisplay());
  EXPECT_TRUE(pipe.IsDisplayed());
  // Row 0, column 3 is the x translation, 100 in the fixture.
  EXPECT_EQ(pipe.GetTransformToParent(true).GetFromMatrixByRowAndColumn(0, 3),
            100);
  EXPECT_TRUE(pipe.GetTransformToParent(false).IsEqual(
      pipe.GetTransformToParent(true)));
  // Attachments and models share the base DgnModelRef, and a dynamic cast is how code tells them
  // apart. Going through the base makes this a real run-time check, and the next one shows a plain
  // model failing it.
  EXPECT_NE(dynamic_cast<DgnAttachment*>(static_cast<DgnModelRef*>(&pipe)),
            nullptr);
  EXPECT_EQ(dynamic_cast<DgnAttachment*>(static_cast<DgnModelRef*>(m_root)),
            nullptr);

  DgnAttachment& gone = *(*attachments)[2];
  EXPECT_TRUE(gone.IsMissingFile());
  EXPECT_TRUE(gone.IsRightNotGranted());
  EXPECT_EQ(gone.GetDgnFileP(), nullptr);
  EXPECT_EQ(gone.GetDgnModelP(), nullptr);

  DgnAttachment& details = *(*attachments)[3];
  // The attachment must use the file that is already open instead of opening it again, so both
  // sides see the same model objects.
  EXPECT_EQ(details.GetDgnFileP(), m_file.get()); // the parent's own file
  EXPECT_EQ(details.GetDgnModelP(), m_file->FindModelById(1));

  DgnAttachment& noModel = *(*attachments)[4];
  EXPECT_FALSE(noModel.IsMissingFile());
  EXPECT_TRUE(noModel.IsMissingModel());
  EXPECT_EQ(noModel.GetDgnModelP(), nullptr);
}

TEST_F(AttachmentTest, NestedAttachmentsLoadDownToTheNestDepth) {
  DgnAttachment& pipe = *(*m_root->GetDgnAttachmentsP())[0];
  EXPECT_EQ(pipe.GetDgnAttachmentsP(), nullptr); // not loaded yet
  DgnAttachmentLoadOptions options(true, true, true);
  // The depth counts from the model on which loading is called. With 1, the pipe model's own
  // attachments are made and theirs are not.
  options.SetNestDepth(1);
  // Loading is asked of the attached model, yet the result shows through the attachment as well.
  ASSERT_EQ(pipe.GetDgnModelP()->ReadAndLoadDgnAttachments(options), SUCCESS);
  DgnAttachmentArray* nested = pipe.GetDgnAttachmentsP();
  ASSERT_NE(nested, nullptr);
  ASSERT_EQ(nested->size(), 1u);
  DgnAttachment& valves = *(*nested)[0];
  EXPECT_EQ(WString(valves.GetDgnModelP()->GetModelName()), WString(L"Valves"));
  EXPECT_EQ(valves.GetDgnFileP(), pipe.GetDgnFileP());
  EXPECT_EQ(valves.GetDgnAttachmentsP(), nullptr); // depth 1 stops here

  // A deeper load extends what is there. The reference to valves is used again afterwards, so this
  // second call must keep the existing attachment objects.
  options.SetNestDepth(2);
  pipe.ReadAndLoadDgnAttachments(options);
  ASSERT_NE(valves.GetDgnAttachmentsP(), nullptr);
  DgnAttachment& back = *(*valves.GetDgnAttachmentsP())[0];
  // The loop closes on the file and model already open. A second copy of the site would give
  // different pointers here.
  EXPECT_EQ(back.GetDgnFileP(), m_file.get()); // back to the first file itself
  EXPECT_EQ(back.GetDgnModelP(), m_root);
}

TEST_F(AttachmentTest, FilesAreReadWhenFirstAskedForAndOnceForAllAttachments) {
  int reads = 0;
  // Counts how often the reader is asked for a file and answers with the status used for a file
  // that is not found. The lambda refers to a local counter, so it has to be replaced before this
  // test returns.
  standin::SetDesignFileReader(
      [&](const std::wstring&, standin::DesignFileData&) {
        ++reads;
        return 0x13011;
      });
  FileBuilder f(L"C:\\p\\lazy.dgn");
  ModelBuilder& m = f.Model(0, L"Default");
  // The next two paths differ in letter case and in the kind of slash but mean the same file.
  m.Attachment(80, L"D:\\refs\\absent.dgn");
  m.Attachment(81, L"d:/REFS/absent.dgn");
  m.Attachment(82, L"D:\\refs\\pipe.dgn");
  m.Attachment(83, L"D:\\refs\\pipe.dgn").LogicalName(L"again");
  ScopedFile registration(f);
  DgnFilePtr file = OpenLoaded(f.Path());
  DgnAttachmentArray& attachments =
      *file->LoadRootModelById(nullptr, 0, true, true)->GetDgnAttachmentsP();
  DgnAttachmentLoadOptions depthZero(true, true, true);
  attachments[0]->ReadAndLoadDgnAttachments(depthZero);
  // Zero also shows that lazy.dgn itself, being registered, was opened without the reader.
  EXPECT_EQ(reads, 0); // made, not yet resolved
  // Asking about the file is what resolves it, so a plain question like this can cause a read.
  EXPECT_TRUE(attachments[0]->IsMissingFile());
  EXPECT_TRUE(attachments[1]->IsMissingFile());
  EXPECT_EQ(reads, 1); // one read for one path, however it is spelt
  ASSERT_NE(attachments[2]->GetDgnModelP(), nullptr);
  // Two attachments to one path share the loaded model, so a change to it is seen through both.
  EXPECT_EQ(attachments[2]->GetDgnModelP(), attachments[3]->GetDgnModelP());
  // The reader is a global setting. Putting the usual one back keeps the counting lambda out of
  // later tests.
  standin::InstallV7DesignFileReader();
}

TEST_F(AttachmentTest, ClipBoundariesGiveTheBoundaryAndTheMasksInTheParent) {
  FileBuilder f(L"C:\\p\\clipped.dgn");
  f.Model(0, L"Default")
      .Attachment(90, L"D:\\refs\\pipe.dgn")
      .ClipPolygon({{0, 0}, {100, 0}, {100, 50}, {0, 50}})
      .ClipMask({{10, 10}, {20, 10}, {20, 20}, {10, 20}})
      .ClipRotation(RotMatrix::FromRowValues(0, -1, 0, 1, 0, 0, 0, 0,
                                             1)) // a quarter turn
      .BackClip(-5)
      .FrontClip(5);
  ScopedFile registration(f);
  DgnFilePtr file = OpenLoaded(f.Path());
  DgnAttachment& clipped = *(*file->LoadRootModelById(nullptr, 0, true, true)
                                  ->GetDgnAttachmentsP())[0];
  EXPECT_TRUE(clipped.IsClipped());
  // Counts the boundary's four points; the mask has four more that are not included.
  EXPECT_EQ(clipped.GetClipPointCount(), 4u);
  EXPECT_TRUE(clipped.HasFrontClip() && clipped.HasBackClip());
  EXPECT_EQ(clipped.GetBackClipDepth(), -5);

  ClipVectorPtr clip;
  clipped.GetClipBoundaries(clip, nullptr, false, false);
  ASSERT_TRUE(clip.IsValid());
  // The boundary comes first and the mask after it, and the next line relies on that order.
  ASSERT_EQ(clip->size(), 2u);
  EXPECT_TRUE((*clip)[1]->IsMask());
  // The frame's (x, y) is the parent's (-y, x): the boundary covers
  // x in [-50, 0], y in [0, 100]; the mask [-20, -10] x [10, 20].
  struct Case {
    DPoint3d point;
    bool kept;
  };
  // A point is kept when it lies inside the boundary, outside the mask and between the clip
  // depths. The parent's (-25, 50) is (50, 25) in the frame and is kept; (25, 50) is (50, -25),
  // outside; (-15, 15) is (15, 15), in the mask. A z of 6 is past the front at 5, while -5 lies on
  // the back plane and still counts as inside.
  const Case cases[] = {{{-25, 50, 0}, true},
                        {{25, 50, 0}, false},
                        {{-15, 15, 0}, false},
                        {{-25, 50, 6}, false},
                        {{-25, 50, -5}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(clip->PointInside(c.point, false), c.kept)
        << c.point.x << " " << c.point.y << " " << c.point.z;

  // Makes the call fail on purpose for one attachment: the key is its element id. Step 0 matches
  // the call with both flags false, as the call with true and false goes through below.
  standin::faults::Fault fault;
  fault.site = standin::faults::Site::GetClipBoundaries;
  fault.key = 90;
  fault.step = 0;
  standin::faults::Arm(fault);
  EXPECT_THROW(clipped.GetClipBoundaries(clip, nullptr, false, false),
               standin::faults::InjectedException);
  clipped.GetClipBoundaries(clip, nullptr, true,
                            false); // another pair is not armed
  EXPECT_TRUE(clip.IsValid());
  // An armed fault is not tied to this test's objects, so it has to be cleared before other tests
  // run.
  standin::faults::DisarmAll();
}

TEST_F(AttachmentTest, LevelMasksApplyPerAttachment) {
  FileBuilder f(L"C:\\p\\masked.dgn");
  f.Model(0, L"Default").Attachment(60, L"D:\\refs\\pipe.dgn");
  // The same mask as in the site file, but here attachment 60 exists, so it can take effect.
  f.ViewGroups().Active().View(0).RootModel(0).LevelOff(
      6, LevelMaskTarget::Attachment(60));
  ScopedFile registration(f);
  DgnFilePtr file = OpenLoaded(f.Path());
  DgnModel* model = file->LoadRootModelById(nullptr, 0, true, true);
  ViewGroupPtr group;
  ASSERT_EQ(ViewGroup::FindActiveViewGroup(group, *file), SUCCESS);
  DgnAttachment* attachment = (*model->GetDgnAttachmentsP())[0];
  // Starts as the opposite of the first expected answer, so a call that writes nothing would fail
  // the check.
  bool displayed = true;
  group->GetViewInfo(0).GetEffectiveLevelDisplay(6, attachment, displayed);
  EXPECT_FALSE(displayed);
  // The flag is false from the call before, so this one must write true itself.
  group->GetViewInfo(0).GetEffectiveLevelDisplay(6, model, displayed);
  EXPECT_TRUE(displayed);
  // The attached file's own model is not masked by this view.
  group->GetViewInfo(0).GetEffectiveLevelDisplay(6, attachment->GetDgnModelP(),
                                                 displayed);
  EXPECT_TRUE(displayed);
}

// -- EC schemas -----------------------------------------------------------------

TEST(SchemaDiscoveryTest,
     SchemasComeInStoredOrderFilteredByPersistenceAndHost) {
  FileBuilder f(L"C:\\s\\civil.dgn");
  f.Model(0, L"Default");
  f.Schema(L"Bentley_Civil__Model_Geometry.01.00");
  // Has all host bits set, so it passes any host filter. It is the one schema here that does not
  // count as stored.
  f.Schema(standin::SchemaRecord{L"Referenced", 2, 1, 2, 0xFFFFFFFF});
  f.Schema(standin::SchemaRecord{L"ModelOnly", 1, 0, 1, DgnECHostType_Model});
  ScopedFile registration(f);
  DgnFilePtr file = OpenLoaded(f.Path());
  ASSERT_TRUE(file.IsValid());
  // Runs a discovery and keeps the names in the order found, so the checks below cover both the
  // filter and the order.
  auto names = [&](ECSchemaPersistence persistence, DgnECHostType hosts) {
    bvector<SchemaInfo> infos;
    DgnECManager::GetManager().DiscoverSchemas(infos, *file, persistence,
                                               hosts);
    std::vector<std::wstring> out;
    for (const SchemaInfo& info : infos)
      out.push_back(info.GetSchemaKey().m_schemaName);
    return out;
  };
  using Names = std::vector<std::wstring>;
  EXPECT_EQ(names(ECSchemaPersistence::Stored, DgnECHostType_All),
            (Names{L"Bentley_Civil__Model_Geometry.01.00", L"ModelOnly"}));
  EXPECT_EQ(names(ECSchemaPersistence::Any, DgnECHostType_All).size(), 3u);
  // Asking for element hosts drops the schema limited to models, while the other two remain.
  EXPECT_EQ(names(ECSchemaPersistence::Any, DgnECHostType_Element),
            (Names{L"Bentley_Civil__Model_Geometry.01.00", L"Referenced"}));
  // The stored name carries its version at the end, so a schema is recognised by a
  // case-insensitive part of its name and not by equality.
  EXPECT_TRUE(WString(names(ECSchemaPersistence::Stored, DgnECHostType_All)[0])
                  .ContainsI(L"bentley_civil__model_geometry"));
}

// -- Files from disk ----------------------------------------------------------

// The same statuses come with or without the platform's own disk reader.
TEST(DiskLoadTest, UnregisteredPathsAnswerNotFoundOrBadFile) {
  struct Case {
    std::string content; // empty: no file at all
    int status;
  };
  std::string path = ::testing::TempDir() + "platform_disk_load_test.dgn";
  const Case cases[] = {{"", 0x13011}, {"not a design file", 0x13014}};
  for (const Case& c : cases) {
    // Clears any leftover from an earlier run or from the case before; otherwise the case without
    // a file could find one.
    std::remove(path.c_str());
    if (!c.content.empty())
      std::ofstream(path, std::ios::binary) << c.content;
    WString wide = WString::FromUtf8(path);
    DgnDocumentPtr document = DgnDocument::CreateForLocalFile(wide);
    ASSERT_TRUE(document.IsValid());
    // Shows that the path is not registered, so the load below has to go to the disk.
    EXPECT_EQ(document->GetRegisteredData(), nullptr);
    DgnFilePtr file = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
    StatusInt status = 0;
    // The status comes back twice, as the result and through the pointer, and both must agree.
    EXPECT_EQ(file->LoadDgnFile(&status), c.status) << c.content;
    EXPECT_EQ(status, c.status);
    // A failed load leaves a usable object that still counts as not loaded.
    EXPECT_FALSE(file->IsLoaded());
  }
  std::remove(path.c_str());
}

TEST(DiskLoadTest, ReaderHookFillsTheSameStructure) {
  // Stands in for a disk reader: it fills the same data structure that registered files use and
  // returns 0 for success. A path containing "broken" gets an error status instead, which the
  // caller sees as an unknown format.
  standin::SetDesignFileReader([](const std::wstring& path,
                                  standin::DesignFileData& out) {
    if (path.find(L"broken") != std::wstring::npos)
      return 0x14011;
    out.majorVersion = 7;
    out.minorVersion = 0;
    out.format = 1;
    standin::ModelRecord model;
    model.name = L"Default";
    auto shortRecord = std::make_shared<standin::ElementData>();
    shortRecord->kind = ElementKind::Line;
    // In little-endian order the bytes give the type 3 at offset 0 and the flag word 0x1000 at
    // offset 2, which is the graphic bit. The rest of the header, the range included, is not
    // there.
    shortRecord->bytes.assign({3, 0, 0, 0x10}); // a reader's too-short buffer
    model.graphicElements.push_back(shortRecord);
    out.models.push_back(model);
    out.dictionary.controlElements.push_back(
        std::make_shared<standin::ElementData>());
    return 0;
  });
  DgnDocumentPtr document = DgnDocument::CreateForLocalFile(L"/data/plan.dgn");
  DgnFilePtr file = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
  // The status pointer is optional; the result alone carries the outcome.
  ASSERT_EQ(file->LoadDgnFile(nullptr), DGNFILE_STATUS_Success);
  int format = 0, major = 0, minor = 0;
  EXPECT_EQ(file->GetVersion(format, major, minor), 0);
  EXPECT_EQ(major, 7);
  EXPECT_EQ(format, int(DgnFileFormatType::V7));
  EXPECT_EQ(file->GetStoreData()->path, L"/data/plan.dgn");
  EXPECT_EQ(file->GetModelIndex().size(), 1u);
  DgnModel* model = file->LoadRootModelById(nullptr, 0, true, true);
  ElementHandle element((*model->GetGraphicElementsP())[0], model);
  const MSElement* el = element.GetUnstableMSElementCP();
  EXPECT_EQ(el->GetType(), 3);
  EXPECT_TRUE(el->IsGraphic());
  // The sixth range value would sit at 56 + 8 * 5 = 96, far beyond the four bytes supplied, and
  // has to read as zero.
  EXPECT_EQ(el->GetRangeValue(5), 0); // padded, not read past the buffer
  EXPECT_EQ(file->GetDictionaryModel().FillSections(DgnModelSections::All),
            DGNFILE_STATUS_Success);
  EXPECT_EQ(file->GetDictionaryModel().GetElementCount(DgnModelSections::All),
            1u);
  // A loaded file refuses to load again and says so, instead of reading its contents twice.
  EXPECT_EQ(file->LoadDgnFile(nullptr), DGNFILE_ERROR_AlreadyLoaded);

  DgnFilePtr broken =
      DgnFile::Create(*DgnDocument::CreateForLocalFile(L"/data/broken.dgn"),
                      DgnFileOpenMode::ReadOnly);
  EXPECT_EQ(broken->LoadDgnFile(nullptr), DGNFILE_ERROR_UnknownFormat);
  // Passing null removes the hook, so the lambda does not stay in place for other tests.
  standin::SetDesignFileReader(nullptr);
  EXPECT_FALSE(standin::HasDesignFileReader());
}

} // namespace
