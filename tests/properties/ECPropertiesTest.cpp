// EC instances as property tables: the search flags, property groups, every
// kind of value, nested arrays and structs, and faults inside the search.

#include "DesignTestSupport.h"
#include "PropertyTestSupport.h"

#include "model/DGNCrashGuard.h"
#include "properties/DGNPropertyUtilEC.h"
#include "properties/DGNPropertyUtilTime.h"

#include "DgnPlatform/DgnECInstance.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnPlatformStandIn/FaultInjection.h"
#include "DgnPlatformTesting/Faults.h"
#include "ECObjects/ECInstance.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace Vesk;
using namespace Vesk::testing;
using namespace ECObjects;
using Bentley::DateTime;
using Bentley::WString;

namespace {

using Strings = std::vector<std::string>;

/// The schema of the tests: a class with a property of every kind, in
/// several groups, a struct class inside a struct class, and the "Category"
/// custom attribute class.
class PlantSchema {
public:
  // The order of these calls matters. Categorised makes instances of category, and a struct
  // property takes its struct class by reference, so category comes first, gasket before flange
  // and flange before pipe. The order of the properties on pipe is also the column order the tests
  // expect, so a property added in the middle shifts the indexes they use.
  PlantSchema() {
    schema.CreateClass(category, L"Category");
    Primitive(*category, L"DisplayLabel", PRIMITIVETYPE_String);
    Primitive(*category, L"Standard", PRIMITIVETYPE_Integer);
    schema.CreateStructClass(gasket, L"Gasket");
    Primitive(*gasket, L"Material", PRIMITIVETYPE_String);
    schema.CreateStructClass(flange, L"Flange");
    Primitive(*flange, L"Bolts", PRIMITIVETYPE_Integer);
    Primitive(*flange, L"Grade", PRIMITIVETYPE_String);
    ArrayECProperty *array = nullptr;
    flange->CreateArrayProperty(array, L"Holes", PRIMITIVETYPE_Integer);
    StructECProperty *inner = nullptr;
    flange->CreateStructProperty(inner, L"Gasket", *gasket);

    schema.CreateClass(pipe, L"Pipe");
    // This label names the group of properties without a category of their own, so it ends the
    // expected ids, as in "P_pipe1_Pipe run".
    pipe->SetDisplayLabel(L"Pipe run");
    Primitive(*pipe, L"Tag", PRIMITIVETYPE_String);
    // The tests expect standard value 1 in the group "General", 8 in "Geometry" and 0 in
    // "Uncategorized". The display label replaces the property name as the column heading.
    Categorised(Primitive(*pipe, L"Width", PRIMITIVETYPE_Double), 1)
        ->SetDisplayLabel(L"Nominal width");
    Categorised(Primitive(*pipe, L"Length", PRIMITIVETYPE_Long), 8);
    Primitive(*pipe, L"Note", PRIMITIVETYPE_String);
    Primitive(*pipe, L"Faces", PRIMITIVETYPE_String);
    // With no standard value, the group can only come from the attribute's label, here "Ratings".
    Categorised(Primitive(*pipe, L"Rated", PRIMITIVETYPE_Boolean), std::nullopt,
                L"Ratings");
    Categorised(Primitive(*pipe, L"Odd", PRIMITIVETYPE_Integer), 3);
    // A standard value of 0 differs from having no category: Raw is expected under
    // "Uncategorized", while Tag, without the attribute, stays in the class's own group.
    Categorised(Primitive(*pipe, L"Raw", PRIMITIVETYPE_Integer), 0);
    Primitive(*pipe, L"Installed", PRIMITIVETYPE_DateTime);
    Primitive(*pipe, L"Origin", PRIMITIVETYPE_Point3D);
    Primitive(*pipe, L"Offset", PRIMITIVETYPE_Point2D);
    Primitive(*pipe, L"Blob", PRIMITIVETYPE_Binary);
    pipe->CreateArrayProperty(array, L"Sizes", PRIMITIVETYPE_Integer);
    // An array with one member is expected as the bare value, "5", where the three members of
    // Sizes become a nested table.
    pipe->CreateArrayProperty(array, L"Single", PRIMITIVETYPE_Integer);
    pipe->CreateArrayProperty(array, L"Empty", PRIMITIVETYPE_Integer);
    pipe->CreateStructProperty(inner, L"End", *flange);
    pipe->CreateStructArrayProperty(array, L"Flanges", *flange);
    pipe->CreateStructArrayProperty(array, L"OneFlange", *flange);
  }

  /// A pipe with every property set but Note (and Empty, which has no
  /// members).
  StandaloneECInstancePtr FullPipe(const wchar_t *id) const {
    StandaloneECInstancePtr p = StandaloneECInstance::Create(*pipe);
    p->SetInstanceId(id);
    p->SetValue(L"Tag", ECValue(L"P-101"));
    p->SetValue(L"Width", ECValue(2.5));
    // The cast comes before the shift because shifting a 32-bit int by 40 is undefined. The
    // result, 1099511627776, does not fit in 32 bits, so a value cut short on the way would show
    // in the test.
    p->SetValue(L"Length", ECValue(Bentley::Int64(1) << 40));
    p->SetValue(L"Faces", ECValue(L"never shown"));
    p->SetValue(L"Rated", ECValue(true));
    p->SetValue(L"Odd", ECValue(Bentley::Int32(3)));
    p->SetValue(L"Raw", ECValue(Bentley::Int32(-4)));
    p->SetValue(L"Installed",
                ECValue(DateTime(DateTime::Kind::Utc, 2021, 3, 4, 5, 6, 7)));
    p->SetValue(L"Origin", ECValue(Bentley::DPoint3d{1, 2, 3.25}));
    p->SetValue(L"Offset", ECValue(Bentley::DPoint2d{1.5, -2}));
    // Binary data keeps its column but is expected as empty text.
    p->SetValue(L"Blob", ECValue::FromBinary({1, 2, 3}));
    Members(*p, L"Sizes",
            {ECValue(Bentley::Int32(10)), ECValue(Bentley::Int32(20)),
             ECValue(Bentley::Int32(30))});
    Members(*p, L"Single", {ECValue(Bentley::Int32(5))});
    // The label given here becomes the label of the nested table, in place of the class name.
    p->SetValue(L"End", ECValue::FromStruct(Flange(L"Flange A")));
    Members(
        *p, L"Flanges",
        {ECValue::FromStruct(Flange(L"")), ECValue::FromStruct(Flange(L""))});
    Members(*p, L"OneFlange", {ECValue::FromStruct(Flange(L""))});
    return p;
  }

  // A pipe with only its tag set. The other properties stay null, so the tests that use it expect
  // a single table, with the id ending in "Pipe run".
  StandaloneECInstancePtr Pipe(const wchar_t *id, const wchar_t *tag) const {
    StandaloneECInstancePtr p = StandaloneECInstance::Create(*pipe);
    p->SetInstanceId(id);
    p->SetValue(L"Tag", ECValue(tag));
    return p;
  }

  // Member initialisers run before the constructor body, so the schema is there for the first
  // CreateClass. The class pointers below stay null until the body fills them.
  ECSchema &schema = ECSchema::CreateSchema(L"Plant");
  ECClass *category = nullptr;
  ECClass *gasket = nullptr;
  ECClass *flange = nullptr;
  ECClass *pipe = nullptr;

private:
  // Returns the new property as its base type, so that a call can be wrapped in Categorised or
  // followed by SetDisplayLabel.
  static ECProperty *Primitive(ECClass &owner, const wchar_t *name,
                               PrimitiveType type) {
    PrimitiveECProperty *property = nullptr;
    owner.CreatePrimitiveProperty(property, name, type);
    return property;
  }

  // Attaches a new instance of the category attribute to the property. An argument left out leaves
  // its attribute value unset, which is why standard is optional: 0 is a value of its own. Returns
  // the same property for chaining.
  ECProperty *Categorised(ECProperty *property, std::optional<int> standard,
                          const wchar_t *label = nullptr) const {
    StandaloneECInstancePtr attribute = StandaloneECInstance::Create(*category);
    if (standard)
      attribute->SetValue(L"Standard", ECValue(Bentley::Int32(*standard)));
    if (label != nullptr)
      attribute->SetValue(L"DisplayLabel", ECValue(label));
    property->SetCustomAttribute(attribute);
    return property;
  }

  // Adds all the members first and then fills them by index, because the loop writes to positions
  // 0 to size - 1 and adds none itself.
  static void Members(StandaloneECInstance &instance, const wchar_t *name,
                      std::vector<ECValue> values) {
    instance.AddArrayElements(name,
                              static_cast<Bentley::UInt32>(values.size()));
    for (Bentley::UInt32 i = 0; i < values.size(); ++i)
      instance.SetValue(name, values[i], i);
  }

  // Grade stays unset, which gives the test a null member inside a struct. The gasket gets no
  // display label, so its table has to fall back on the class name.
  StandaloneECInstancePtr Flange(const wchar_t *label) const {
    StandaloneECInstancePtr f = StandaloneECInstance::Create(*flange);
    f->SetDisplayLabel(label);
    f->SetValue(L"Bolts", ECValue(Bentley::Int32(8)));
    Members(*f, L"Holes",
            {ECValue(Bentley::Int32(16)), ECValue(Bentley::Int32(18))});
    StandaloneECInstancePtr g = StandaloneECInstance::Create(*gasket);
    g->SetValue(L"Material", ECValue(L"PTFE"));
    f->SetValue(L"Gasket", ECValue::FromStruct(g));
    return f;
  }
};

/// Sets TZ for the scope of a test (restoring it afterwards).
class ScopedTimeZone {
public:
  explicit ScopedTimeZone(const char *zone) {
    // The value is copied into a string because the pointer from getenv may no longer hold it
    // after setenv.
    if (const char *old = std::getenv("TZ"))
      saved = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value. The zone belongs to the whole process, not
    // just to this object.
    tzset();
  }
  // A variable that was not set before is removed again, since an empty TZ is not the same as
  // none.
  ~ScopedTimeZone() {
    if (saved)
      setenv("TZ", saved->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> saved;
};

class ECProperties : public ::testing::Test {
protected:
  // Drops console lines left by earlier tests, so that comparing all captured lines is meaningful.
  void SetUp() override { standin::Console::Clear(); }

  // Collects with the id prefix "P" and hands the raw pointers to owners at once, so they are
  // freed even when an assertion ends the test early.
  static Properties Collect(OpenedDesign &design,
                            Bentley::DgnPlatform::ElementId id) {
    return Owned(DGNPropertyUtil::CollectECInstances("P", design.Element(id)));
  }

  PlantSchema plant;
};

TEST_F(ECProperties, AnInstanceGivesOneTablePerGroupWithEveryKindOfValue) {
  // In a zone with no offset, local and UTC clock times agree, so the expected date text does not
  // depend on the machine's setting.
  ScopedTimeZone utc("UTC0");
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .Line(42, {0, 0, 0}, {1, 0, 0})
      .EC(plant.FullPipe(L"pipe1"));
  OpenedDesign design(file);
  Properties properties = Collect(design, 42);
  // After the element id, the tables are expected sorted by group name and not in the order of the
  // properties: Tag is created first, but its group "Pipe run" comes third. This must be an ASSERT
  // because the lines below index up to properties[5].
  ASSERT_EQ(
      Ids(properties),
      (Strings{"P", "P_pipe1_General", "P_pipe1_Geometry", "P_pipe1_Pipe run",
               "P_pipe1_Ratings", "P_pipe1_Uncategorized"}));

  const PropertySingle &elementId = Single(*properties[0]);
  EXPECT_EQ(elementId.Label().ToUTF8().Str(), "Element ID");
  EXPECT_EQ(elementId.Value()->Kind(), ValueKindEnum::Long);
  EXPECT_EQ(Text(elementId.Value()), "42");

  EXPECT_EQ(Labels(properties)[1], "General");
  EXPECT_EQ(Columns(Table(*properties[1])), Strings{"Nominal width"});
  EXPECT_EQ(Row(Table(*properties[1])), Strings{"2.5"});
  EXPECT_EQ(Row(Table(*properties[2])), Strings{"1099511627776"});
  EXPECT_EQ(Row(Table(*properties[4])), Strings{"True"});
  EXPECT_EQ(Row(Table(*properties[5])), Strings{"-4"});

  // The class's own group: no category, or a standard value outside the
  // table (3). Note is null and Faces is never shown; Empty has no members
  // and the struct arrays give no column.
  const PropertyTable &own = Table(*properties[3]);
  EXPECT_EQ(own.Label().ToUTF8().Str(), "Pipe run");
  EXPECT_EQ(Columns(own),
            (Strings{"Tag", "Odd", "Installed", "Origin", "Offset", "Blob",
                     "Sizes", "Single", "End"}));
  EXPECT_EQ(Row(own),
            (Strings{"P-101", "3", "2021-03-04 05:06:07", "1,2,3.25", "1.5,-2",
                     "", "table P_pipe1Sizes", "5", "table P_pipe1End"}));
  // The text alone could also come from a string, so the kind is checked as well.
  EXPECT_EQ(own.Row(0).At(2)->Kind(), ValueKindEnum::Time);

  // Column 6 is Sizes. Nested gives null when the value is not a table, so the check has to come
  // before the first use.
  const PropertyTable *sizes = Nested(own, 6);
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->Label().ToUTF8().Str(), "Sizes");
  EXPECT_EQ(Columns(*sizes), (Strings{"Sizes[0]", "Sizes[1]", "Sizes[2]"}));
  EXPECT_EQ(Row(*sizes), (Strings{"10", "20", "30"}));

  // A struct: its members by name, with no null test (Grade is empty), its
  // arrays and structs nested in turn.
  const PropertyTable *end = Nested(own, 8);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->Label().ToUTF8().Str(), "Flange A");
  EXPECT_EQ(Columns(*end), (Strings{"Bolts", "Grade", "Holes", "Gasket"}));
  EXPECT_EQ(Row(*end), (Strings{"8", "", "table P_pipe1EndHoles",
                                "table P_pipe1EndGasket"}));
  EXPECT_EQ(Row(*Nested(*end, 2)), (Strings{"16", "18"}));
  const PropertyTable *gasket = Nested(*end, 3);
  ASSERT_NE(gasket, nullptr);
  EXPECT_EQ(gasket->Label().ToUTF8().Str(),
            "Gasket"); // no display label: the class name
  EXPECT_EQ(Columns(*gasket), Strings{"Material"});
  EXPECT_EQ(Row(*gasket), Strings{"PTFE"});
}

TEST_F(ECProperties, TheOptionsChooseTheSearchAndACivilElementIsSearchedFully) {
  struct Case {
    const char *what;
    std::optional<PropertySearchScopeEnum> scope; // none: no options at all
    bool civil;
    Strings ids;
  };
  // The line carries three pipes: "own", "attached" and "ref". Scope 1 is expected to give the
  // first two, scope 2 only "attached", and scope 3 the same as no options: "own" plus the element
  // id "P". The referenced pipe is expected in no case.
  const Case cases[] = {
      {"no options", std::nullopt, false, {"P", "P_own_Pipe run"}},
      {"scope 3",
       PropertySearchScopeEnum::Scope3,
       false,
       {"P", "P_own_Pipe run"}},
      {"scope 1",
       PropertySearchScopeEnum::Scope1,
       false,
       {"P_own_Pipe run", "P_attached_Pipe run"}},
      {"scope 2",
       PropertySearchScopeEnum::Scope2,
       false,
       {"P_attached_Pipe run"}},
      {"another scope", PropertySearchScopeEnum::Unspecified, false, {}},
      {"a civil element",
       PropertySearchScopeEnum::Scope3,
       true,
       {"P_own_Pipe run", "P_attached_Pipe run",
        "P_civil_LinearEntity2dInPlan"}},
  };
  // With an instance of this class on the line, the expectation for scope 3 changes: "attached"
  // and the civil instance itself are added, and the element id "P" is no longer there.
  ECSchema &civilSchema =
      ECSchema::CreateSchema(L"Bentley_Civil__Model_Geometry");
  ECClass *linear = nullptr;
  civilSchema.CreateClass(linear, L"LinearEntity2dInPlan");
  PrimitiveECProperty *station = nullptr;
  linear->CreatePrimitiveProperty(station, L"Station", PRIMITIVETYPE_Double);
  StandaloneECInstancePtr civil = StandaloneECInstance::Create(*linear);
  civil->SetInstanceId(L"civil");
  civil->SetValue(L"Station", ECValue(12.5));
  // Each case builds its own file and design, because the options go in when the design is opened.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    build::FileBuilder file = DesignFile();
    build::ElementBuilder &line =
        file.Model(0, L"Default").Line(7, {0, 0, 0}, {1, 0, 0});
    line.EC(plant.Pipe(L"own", L"A"))
        .ExtrinsicEC(plant.Pipe(L"attached", L"B"))
        .ReferencedEC(plant.Pipe(L"ref", L"C"));
    if (c.civil)
      line.EC(civil);
    DGNProducerOptions options;
    if (c.scope)
      options.SetPropertySearchScope(*c.scope);
    // Without a scope a null pointer is passed, which is a different case from an options object
    // left at its defaults. The options are declared before the design and so outlive it.
    OpenedDesign design(file, c.scope ? &options : nullptr);
    EXPECT_EQ(Ids(Collect(design, 7)), c.ids);
  }
}

TEST_F(ECProperties, AFailingNullTestStillReadsTheProperty) {
  // An element instance whose null test fails for Tag.
  class FailingNullTest : public Bentley::DgnPlatform::DgnElementECInstance {
  public:
    using DgnElementECInstance::DgnElementECInstance;
    // Fails for Tag without writing isNull, so a caller that ignored the status would work with
    // whatever the flag held before. Other names go to the real test.
    ECObjectsStatus IsPropertyNull(bool &isNull,
                                   const wchar_t *name) const override {
      if (WString(name) == L"Tag")
        return ECOBJECTS_STATUS_Error;
      return DgnElementECInstance::IsPropertyNull(isNull, name);
    }
  };
  IECInstancePtr instance(new FailingNullTest(plant.Pipe(L"i", L"kept"), 1, 0));
  // Calling the reader directly skips the search of an element, so there is no "P" entry and the
  // ids start with the prefix passed in.
  Properties properties =
      Owned(DGNPropertyUtil::ReadECInstance(instance, "P_i"));
  ASSERT_EQ(Ids(properties), Strings{"P_i_Pipe run"});
  EXPECT_EQ(Row(Table(*properties[0])), Strings{"kept"});
  // A null instance gives an empty list.
  EXPECT_TRUE(DGNPropertyUtil::ReadECInstance(nullptr, "P_i").empty());
}

TEST_F(ECProperties, AFaultInTheSearchKeepsTheInstancesFinishedBeforeIt) {
  // Checked before anything is armed, because in such a build the fault would not stop at the
  // guard but run on into the test.
  if (!DGNCrashGuard::CatchesFaults)
    GTEST_SKIP() << "faults pass the guard in this build";
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .Line(7, {0, 0, 0}, {1, 0, 0})
      .EC(plant.Pipe(L"first", L"A"))
      .EC(plant.Pipe(L"second", L"B"))
      .EC(plant.Pipe(L"third", L"C"));
  OpenedDesign design(file);
  standin::testing::ScopedFaults faults;
  // The 7 is the id of the line. The fault strikes after "first" is finished, so "second" and
  // "third" are both lost, while the element id and the first table remain.
  faults.Arm(
      standin::faults::Fault{standin::faults::Site::FindInstances, 7, 1});
  EXPECT_EQ(Ids(Collect(design, 7)), (Strings{"P", "P_first_Pipe run"}));
  // One pair of lines means that one fault was caught. Signal 11 is a segmentation fault on Linux.
  EXPECT_EQ(
      standin::Console::CapturedLines(),
      (Strings{"Signal 11 \n", "Exception Caught: !Access Violation!\n"}));
}

TEST_F(ECProperties, AFaultInANullTestReadsThePropertyAnyway) {
  if (!DGNCrashGuard::CatchesFaults)
    GTEST_SKIP() << "faults pass the guard in this build";
  build::FileBuilder file = DesignFile();
  StandaloneECInstancePtr pipe = plant.Pipe(L"p", L"A");
  // A second value after Tag shows that reading goes on past the fault: the row is expected to
  // hold both "A" and "9".
  pipe->SetValue(L"Odd", ECValue(Bentley::Int32(9)));
  file.Model(0, L"Default").Line(7, {0, 0, 0}, {1, 0, 0}).EC(pipe);
  OpenedDesign design(file);
  standin::testing::ScopedFaults faults;
  Bentley::UInt32 tagIndex = 0;
  // The index is looked up by name, so the fault still hits Tag if properties are added to the
  // schema before it.
  plant.pipe->GetDefaultStandaloneEnabler().GetPropertyIndex(tagIndex, L"Tag");
  faults.Arm(standin::faults::Fault{standin::faults::Site::IsPropertyNull, 7,
                                    tagIndex});
  Properties properties = Collect(design, 7);
  ASSERT_EQ(Ids(properties), (Strings{"P", "P_p_Pipe run"}));
  EXPECT_EQ(Row(Table(*properties[1])), (Strings{"A", "9"}));
  EXPECT_EQ(
      standin::Console::CapturedLines(),
      (Strings{"Signal 11 \n", "Exception Caught: !Access Violation!\n"}));
}

// --- Date-times ---------------------------------------------------------------

TEST(ECDateTimes, AUtcTimeKeepsItsClockTimeAndALocalOneIsShiftedToUtc) {
  // "EST5" is five hours behind UTC and has no summer time, so the shift is the same on every
  // date.
  ScopedTimeZone eastern("EST5");
  const DateTime utc(DateTime::Kind::Utc, 2021, 3, 4, 10, 0, 0);
  const DateTime local(DateTime::Kind::Local, 2021, 3, 4, 10, 0, 0);
  // An unspecified kind is expected to be treated as local. 22:30 plus five hours is 03:30 on the
  // next day, which also tests the carry into the date, for a year before 1970.
  const DateTime unspecified(DateTime::Kind::Unspecified, 1960, 1, 1, 22, 30,
                             0);
  EXPECT_EQ(Time(DGNPropertyUtil::DateTimeFields(utc)).ToString().Str(),
            "2021-03-04 10:00:00");
  EXPECT_EQ(Time(DGNPropertyUtil::DateTimeFields(local)).ToString().Str(),
            "2021-03-04 15:00:00");
  EXPECT_EQ(Time(DGNPropertyUtil::DateTimeFields(unspecified)).ToString().Str(),
            "1960-01-02 03:30:00");
}

TEST(ECDateTimes, AFailedConversionKeepsTheFieldsUnchanged) {
  ScopedTimeZone utc("UTC0");
  std::tm unplaceable{};
  // Months count from 0, so month 13 is February of the following year. That year would be INT_MAX
  // + 1, which tm_year cannot hold, so the conversion has to fail.
  unplaceable.tm_year = INT_MAX; // month 13 of the last year an int can count
  unplaceable.tm_mon = 13;
  unplaceable.tm_mday = 1;
  // A negative value leaves it to the C library to find out whether summer time applies.
  unplaceable.tm_isdst = -1;
  std::tm fields = unplaceable;
  EXPECT_FALSE(DGNPropertyUtil::LocalFieldsToUtc(fields));
  EXPECT_EQ(fields.tm_year, INT_MAX);
  EXPECT_EQ(fields.tm_mon, 13);
  // One second before the epoch is a time like any other, though the C
  // library answers it with the value it also uses for failure.
  std::tm beforeEpoch{};
  // Years count from 1900 and months from 0, so these fields mean 31 December 1969. Only with the
  // zero offset set above is this exactly one second before the epoch, the time that mktime
  // returns as -1.
  beforeEpoch.tm_year = 69;
  beforeEpoch.tm_mon = 11;
  beforeEpoch.tm_mday = 31;
  beforeEpoch.tm_hour = 23;
  beforeEpoch.tm_min = 59;
  beforeEpoch.tm_sec = 59;
  beforeEpoch.tm_isdst = -1;
  EXPECT_TRUE(DGNPropertyUtil::LocalFieldsToUtc(beforeEpoch));
  EXPECT_EQ(Time(beforeEpoch).ToString().Str(), "1969-12-31 23:59:59");
}

} // namespace
