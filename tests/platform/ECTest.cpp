// The EC layer: values, schemas, instances, display texts, the instance
// search on elements and XML fragments.
#include "PlatformTestSupport.h"

#include "DgnPlatform/DgnECManager.h"
#include "DgnPlatform/DgnECTypeAdapter.h"
#include "DgnPlatform/XmlFragment.h"
#include "DgnPlatformStandIn/FaultInjection.h"
#include "ECObjects/ECInstance.h"

#include <cmath>
#include <limits>
#include <string>

using namespace platform_test;
using namespace standin::build;
using namespace ECObjects;
using standin::testing::ScopedFile;

namespace {

/// A schema with a class of every kind of property.
struct PipeSchema {
  // Initialised before the constructor body runs, which needs it to create the classes. The struct
  // holds only a reference and plain pointers and has no destructor, so it releases nothing
  // itself.
  ECSchema& schema = ECSchema::CreateSchema(L"Plant");
  ECClass* pipe = nullptr;
  ECClass* flange = nullptr;
  ECClass* category = nullptr;

  // The order of creation fixes the property indexes that tests pass as bare numbers: Width 0, Tag
  // 1, End 2, Sizes 3, Flanges 4. Add new properties at the end, or those tests will ask for the
  // wrong one.
  PipeSchema() {
    schema.CreateClass(pipe, L"Pipe");
    // Flange has to be a struct class, because CreateStructProperty refuses any other class with a
    // type mismatch, as the schema test checks with Pipe itself.
    schema.CreateStructClass(flange, L"Flange");
    schema.CreateClass(category, L"Category");
    PrimitiveECProperty* primitive = nullptr;
    flange->CreatePrimitiveProperty(primitive, L"Bolts", PRIMITIVETYPE_Integer);
    pipe->CreatePrimitiveProperty(primitive, L"Width", PRIMITIVETYPE_Double);
    // The pointer is reused for the next property, so the label must be set before Tag is created
    // or it would land on Tag.
    primitive->SetDisplayLabel(L"Nominal width");
    pipe->CreatePrimitiveProperty(primitive, L"Tag", PRIMITIVETYPE_String);
    StructECProperty* structProperty = nullptr;
    pipe->CreateStructProperty(structProperty, L"End", *flange);
    ArrayECProperty* array = nullptr;
    pipe->CreateArrayProperty(array, L"Sizes", PRIMITIVETYPE_Long);
    pipe->CreateStructArrayProperty(array, L"Flanges", *flange);
  }

  // Sets only the id and Width. Tag and End stay null and both arrays stay empty, and tests depend
  // on that, for instance when they ask for a member 0 that does not exist.
  StandaloneECInstancePtr Pipe(const wchar_t* id, double width) const {
    StandaloneECInstancePtr instance = StandaloneECInstance::Create(*pipe);
    instance->SetInstanceId(id);
    instance->SetValue(L"Width", ECValue(width));
    return instance;
  }
};

TEST(ECValueTest, EachKindAnswersItsOwnTestsAndGetters) {
  EXPECT_TRUE(ECValue().IsUninitialized());
  EXPECT_TRUE(ECValue().IsNull());
  // A null made with a type still knows that type, while a default-made value is null and also
  // uninitialized.
  ECValue nullLong(PRIMITIVETYPE_Long);
  EXPECT_TRUE(nullLong.IsNull());
  EXPECT_TRUE(nullLong.IsLong());
  EXPECT_FALSE(nullLong.IsUninitialized());

  EXPECT_TRUE(ECValue(Int32(7)).IsInteger());
  EXPECT_EQ(ECValue(Int32(7)).GetInteger(), 7);
  // 1 << 40 does not fit in 32 bits, so a getter or constructor that cut the value to an Int32
  // would show here.
  EXPECT_EQ(ECValue(Int64(1) << 40).GetLong(), Int64(1) << 40);
  EXPECT_EQ(ECValue(2.5).GetDouble(), 2.5);
  EXPECT_TRUE(ECValue(true).GetBoolean());
  EXPECT_STREQ(ECValue(L"steel").GetString(), L"steel");
  EXPECT_TRUE(ECValue(L"steel").IsString());
  // 29 February exists in 2020 because it is a leap year, so a valid date at the edge of the
  // calendar goes through the round trip.
  DateTime when(DateTime::Kind::Utc, 2020, 2, 29, 13, 45, 10);
  EXPECT_TRUE(ECValue(when).IsDateTime());
  EXPECT_EQ(ECValue(when).GetDateTime(), when);
  EXPECT_TRUE(
      ECValue(DPoint3d{1, 2, 3}).GetPoint3D().IsEqual(DPoint3d{1, 2, 3}));
  EXPECT_EQ(ECValue(DPoint2d{4, 5}).GetPoint2D().y, 5);
  EXPECT_EQ(ECValue::FromBinary({1, 2, 3}).GetBinary().size(), 3u);
  // Getters of another kind answer that kind's zero.
  EXPECT_EQ(ECValue(2.5).GetInteger(), 0);
  // The wrong-kind string is empty but not a null pointer, since EXPECT_STREQ tells the two apart.
  EXPECT_STREQ(ECValue(2.5).GetString(), L"");
  EXPECT_FALSE(ECValue(Int32(1)).GetDateTime().IsValid());

  // The value carries only the array's description, here a count of 3, and no members. The kind
  // decides that it is a struct array, although a primitive type is passed along with it.
  ECValue array =
      ECValue::FromArray(ArrayInfo(ARRAYKIND_Struct, PRIMITIVETYPE_String, 3));
  EXPECT_TRUE(array.IsArray());
  EXPECT_FALSE(array.IsNull());
  EXPECT_EQ(array.GetArrayInfo().GetCount(), 3u);
  EXPECT_TRUE(array.GetArrayInfo().IsStructArray());
  // An array of structs is not itself a struct, so it answers no instance even though it is not
  // null.
  EXPECT_TRUE(array.GetStruct() == nullptr);
  // Wrapping no instance gives a typed null: the value is null and yet still counts as a struct.
  EXPECT_TRUE(ECValue::FromStruct(nullptr).IsNull());
  EXPECT_TRUE(ECValue::FromStruct(nullptr).IsStruct());
}

TEST(ECSchemaTest, ClassesAndPropertiesKeepTheirOrderLabelsAndKinds) {
  PipeSchema s;
  std::vector<std::wstring> names;
  for (const ECProperty* property : s.pipe->GetProperties())
    names.push_back(property->GetName());
  // The place in this list is also the property's index: End stands third, and the lookup at the
  // end of this test gives 2 for it.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Width", L"Tag", L"End",
                                              L"Sizes", L"Flanges"}));
  EXPECT_EQ(s.pipe->GetPropertyP(L"Width")->GetDisplayLabel(),
            L"Nominal width");
  // Tag was never given a label, so its name serves as one. The class behaves the same way until
  // SetDisplayLabel is called.
  EXPECT_EQ(s.pipe->GetPropertyP(L"Tag")->GetDisplayLabel(), L"Tag");
  EXPECT_EQ(s.pipe->GetDisplayLabel(), L"Pipe");
  s.pipe->SetDisplayLabel(L"Pipe run");
  EXPECT_EQ(s.pipe->GetDisplayLabel(), L"Pipe run");
  // Addresses are compared, so the class must lead back to the very same schema object and not to
  // an equal copy.
  EXPECT_EQ(&s.pipe->GetSchema(), &s.schema);
  EXPECT_EQ(s.schema.GetClassCP(L"Flange"), s.flange);

  const ArrayECProperty* flanges =
      s.pipe->GetPropertyP(L"Flanges")->GetAsArrayProperty();
  ASSERT_NE(flanges, nullptr);
  EXPECT_EQ(flanges->GetKind(), ARRAYKIND_Struct);
  EXPECT_EQ(flanges->GetStructElementType(), s.flange);
  EXPECT_EQ(s.pipe->GetPropertyP(L"Sizes")->GetAsArrayProperty()->GetKind(),
            ARRAYKIND_Primitive);
  EXPECT_TRUE(s.pipe->GetPropertyP(L"End")->GetIsStruct());
  // GetAsArrayProperty doubles as a test of kind: it answers null for a property that is not an
  // array, so callers must check before they use it.
  EXPECT_EQ(s.pipe->GetPropertyP(L"End")->GetAsArrayProperty(), nullptr);

  // A name can be used once per class. The second Width is refused even though its type is the
  // same as the first one's.
  PrimitiveECProperty* again = nullptr;
  EXPECT_EQ(
      s.pipe->CreatePrimitiveProperty(again, L"Width", PRIMITIVETYPE_Double),
      ECOBJECTS_STATUS_Error);
  // Pipe was made with CreateClass, not CreateStructClass, so it cannot be the type of a struct
  // property.
  StructECProperty* notStruct = nullptr;
  EXPECT_EQ(s.pipe->CreateStructProperty(notStruct, L"Bad", *s.pipe),
            ECOBJECTS_STATUS_DataTypeMismatch);
  ECClass* twice = nullptr;
  EXPECT_EQ(s.schema.CreateClass(twice, L"Pipe"), ECOBJECTS_STATUS_Error);

  // Starts at a value that is no valid index here, so a lookup that reported success without
  // writing the index would fail the check for 2.
  UInt32 index = 99;
  EXPECT_EQ(
      s.pipe->GetDefaultStandaloneEnabler().GetPropertyIndex(index, L"End"),
      ECOBJECTS_STATUS_Success);
  EXPECT_EQ(index, 2u);
  EXPECT_EQ(
      s.pipe->GetDefaultStandaloneEnabler().GetPropertyIndex(index, L"Nope"),
      ECOBJECTS_STATUS_PropertyNotFound);
}

TEST(ECSchemaTest, CustomAttributesAreFoundByTheirClassName) {
  PipeSchema s;
  PrimitiveECProperty* label = nullptr;
  // The property is added before any instance of Category is created, so that both instances below
  // can hold a value for it.
  s.category->CreatePrimitiveProperty(label, L"Standard",
                                      PRIMITIVETYPE_Integer);
  StandaloneECInstancePtr general = StandaloneECInstance::Create(*s.category);
  general->SetValue(L"Standard", ECValue(Int32(1)));
  // Attaching an attribute changes the property, so the cast provides a writable reference to it.
  ECProperty& width = const_cast<ECProperty&>(*s.pipe->GetPropertyP(L"Width"));
  EXPECT_TRUE(width.GetCustomAttribute(L"Category") == nullptr);
  width.SetCustomAttribute(general);
  StandaloneECInstancePtr geometry = StandaloneECInstance::Create(*s.category);
  // The two instances differ only in this number, 1 against 8, so the value read back tells which
  // of them the property holds.
  geometry->SetValue(L"Standard", ECValue(Int32(8)));
  width.SetCustomAttribute(geometry); // replaces the one of the same class
  ECValue standard;
  width.GetCustomAttribute(L"Category")->GetValue(standard, L"Standard");
  EXPECT_EQ(standard.GetInteger(), 8);
}

TEST(ECInstanceTest, AnswersEveryKindOfPropertyAndChecksWhatItIsGiven) {
  PipeSchema s;
  StandaloneECInstancePtr pipe = s.Pipe(L"p1", 2.5);
  StandaloneECInstancePtr end = StandaloneECInstance::Create(*s.flange);
  end->SetValue(L"Bolts", ECValue(Int32(8)));
  EXPECT_EQ(pipe->SetValue(L"End", ECValue::FromStruct(end)),
            ECOBJECTS_STATUS_Success);
  // Adds two members without values. Only member 1 is set next, so member 0 stays null and is read
  // as such further down.
  EXPECT_EQ(pipe->AddArrayElements(L"Sizes", 2), ECOBJECTS_STATUS_Success);
  EXPECT_EQ(pipe->SetValue(L"Sizes", ECValue(Int64(40)), 1),
            ECOBJECTS_STATUS_Success);

  // What is refused.
  EXPECT_EQ(pipe->SetValue(L"Width", ECValue(L"wide")),
            ECOBJECTS_STATUS_DataTypeMismatch);
  // The instance is a struct value, but of class Pipe where End wants a Flange: the class is
  // checked, not just the kind of value.
  EXPECT_EQ(pipe->SetValue(L"End", ECValue::FromStruct(pipe)),
            ECOBJECTS_STATUS_DataTypeMismatch);
  // Without an index the call addresses the array as a whole, which cannot take a single member's
  // value.
  EXPECT_EQ(pipe->SetValue(L"Sizes", ECValue(Int64(1))),
            ECOBJECTS_STATUS_DataTypeMismatch);
  // With two members the valid indexes are 0 and 1. Index 2 is refused and does not make the array
  // grow.
  EXPECT_EQ(pipe->SetValue(L"Sizes", ECValue(Int64(1)), 2),
            ECOBJECTS_STATUS_IndexOutOfRange);
  // Members of Sizes are 64-bit, and a 32-bit integer is not widened to fit: the value's type must
  // match exactly.
  EXPECT_EQ(pipe->SetValue(L"Sizes", ECValue(Int32(1)), 0),
            ECOBJECTS_STATUS_DataTypeMismatch);
  EXPECT_EQ(pipe->SetValue(L"Nope", ECValue(1.0)),
            ECOBJECTS_STATUS_PropertyNotFound);

  bool isNull = false;
  EXPECT_EQ(pipe->IsPropertyNull(isNull, L"Tag"), ECOBJECTS_STATUS_Success);
  EXPECT_TRUE(isNull);
  // The flag is still true from Tag at this point, so reading false proves that the call wrote it.
  pipe->IsPropertyNull(isNull, L"Flanges");
  EXPECT_FALSE(isNull); // an array is never null, even without members
  EXPECT_EQ(pipe->IsPropertyNull(isNull, L"Nope"),
            ECOBJECTS_STATUS_PropertyNotFound);

  ECValue value;
  // The same ECValue is used for all the reads, and each successful one replaces its content and
  // its type. An unset Tag comes back as a null that is still a string.
  pipe->GetValue(value, L"Tag");
  EXPECT_TRUE(value.IsNull());
  EXPECT_TRUE(value.IsString());
  pipe->GetValue(value, L"End");
  ASSERT_TRUE(value.GetStruct() != nullptr);
  ECValue bolts;
  value.GetStruct()->GetValue(bolts, L"Bolts");
  EXPECT_EQ(bolts.GetInteger(), 8);
  pipe->GetValue(value, L"Sizes");
  EXPECT_TRUE(value.IsArray());
  // Still 2 members, and member 1 still holds 40 below, so the refused calls above have left the
  // array as it was.
  EXPECT_EQ(value.GetArrayInfo().GetCount(), 2u);
  pipe->GetValue(value, L"Sizes", 0);
  EXPECT_TRUE(value.IsNull());
  pipe->GetValue(value, L"Sizes", 1);
  EXPECT_EQ(value.GetLong(), 40);
  EXPECT_EQ(pipe->GetValue(value, L"Sizes", 2),
            ECOBJECTS_STATUS_IndexOutOfRange);
  // An index is only meaningful for arrays. Width refuses even index 0 instead of ignoring it.
  EXPECT_EQ(pipe->GetValue(value, L"Width", 0),
            ECOBJECTS_STATUS_DataTypeMismatch);

  // The location pairs property index 3, which is Sizes, with member 1, so the accessor must read
  // the same 40 as the call by name.
  ECValueAccessor accessor;
  accessor.PushLocation(pipe->GetEnabler(), 3, 1);
  EXPECT_EQ(accessor.DeepestLocation().GetECProperty(),
            s.pipe->GetPropertyP(L"Sizes"));
  EXPECT_EQ(pipe->GetValueUsingAccessor(value, accessor),
            ECOBJECTS_STATUS_Success);
  EXPECT_EQ(value.GetLong(), 40);
  // Pushing an index beyond the five properties is accepted. The location then answers a null
  // property, and only reading through it reports the error.
  ECValueAccessor outside;
  outside.PushLocation(pipe->GetEnabler(), 9);
  EXPECT_EQ(outside.DeepestLocation().GetECProperty(), nullptr);
  EXPECT_EQ(pipe->GetValueUsingAccessor(value, outside),
            ECOBJECTS_STATUS_IndexOutOfRange);
  EXPECT_EQ(ECValueAccessor().DeepestLocation().GetECProperty(), nullptr);

  // Filled beforehand because a failed lookup must also empty the text, so that a caller never
  // shows an old label.
  WString label = L"stale";
  EXPECT_EQ(pipe->GetDisplayLabel(label), ECOBJECTS_STATUS_NotFound);
  EXPECT_TRUE(label.empty());
  pipe->SetDisplayLabel(L"Pipe 1");
  EXPECT_EQ(pipe->GetDisplayLabel(label), ECOBJECTS_STATUS_Success);
  EXPECT_EQ(label, L"Pipe 1");
}

TEST(DgnECTypeAdapterTest, ValuesHaveTheirDisplayTexts) {
  PipeSchema s;
  StandaloneECInstancePtr pipe = s.Pipe(L"p1", 1.0);
  const ECProperty& width = *s.pipe->GetPropertyP(L"Width");
  // One context, made for Width, serves all the cases. Width is a double property, yet texts,
  // flags and dates convert through its adapter, so the value's own type decides the form.
  auto context = IDgnECTypeAdapterContext::CreateStandalone(
      width, *pipe, L"Width", 0xFFFFFFFF, nullptr, nullptr, nullptr);
  // The text is compared whether or not the conversion succeeds, so a case that does not convert
  // still states the text it must leave.
  struct Case {
    ECValue value;
    bool converts;
    const wchar_t* text;
  };
  // A UTC time ends in Z and a local one has no suffix. Milliseconds appear only when there are
  // some, as in 58.250 against a plain 07. A null double converts to an empty text, while binary
  // and struct values also leave it empty but report failure.
  const Case cases[] = {
      {ECValue(L"steel"), true, L"steel"},
      {ECValue(Int32(-12)), true, L"-12"},
      {ECValue(Int64(1) << 40), true, L"1099511627776"},
      {ECValue(2.5), true, L"2.5"},
      {ECValue(0.1), true, L"0.1"},
      {ECValue(1e300), true, L"1e+300"},
      {ECValue(true), true, L"True"},
      {ECValue(false), true, L"False"},
      {ECValue(DateTime(DateTime::Kind::Utc, 2021, 3, 4, 5, 6, 7)), true,
       L"2021-03-04T05:06:07Z"},
      {ECValue(DateTime(DateTime::Kind::Local, 1999, 12, 31, 23, 59, 58, 250)),
       true, L"1999-12-31T23:59:58.250"},
      {ECValue(DPoint2d{1.5, -2}), true, L"1.5,-2"},
      {ECValue(DPoint3d{1, 2, 3.25}), true, L"1,2,3.25"},
      {ECValue(PRIMITIVETYPE_Double), true, L""},
      {ECValue::FromBinary({1, 2}), false, L""},
      {ECValue::FromStruct(pipe), false, L""},
  };
  for (const Case& c : cases) {
    WString text = L"stale";
    EXPECT_EQ(IDgnECTypeAdapter::GetForProperty(width).ConvertToString(
                  text, c.value, *context),
              c.converts)
        << WString(c.text).ToUtf8();
    EXPECT_EQ(text, c.text);
  }
  // Structs, struct members and whole arrays have no text.
  const ECProperty& end = *s.pipe->GetPropertyP(L"End");
  // The value L"x" is a plain string that Width's adapter would convert, so the refusal comes from
  // End being a struct.
  WString text;
  EXPECT_FALSE(IDgnECTypeAdapter::GetForProperty(end).ConvertToString(
      text, ECValue(L"x"), *context));
  const ArrayECProperty& flanges =
      *s.pipe->GetPropertyP(L"Flanges")->GetAsArrayProperty();
  EXPECT_FALSE(IDgnECTypeAdapter::GetForArrayMember(flanges).ConvertToString(
      text, ECValue::FromStruct(pipe), *context));
  const ArrayECProperty& sizes =
      *s.pipe->GetPropertyP(L"Sizes")->GetAsArrayProperty();
  // Unlike the struct members above, members of a primitive array do convert, so the kind of
  // element decides.
  EXPECT_TRUE(IDgnECTypeAdapter::GetForArrayMember(sizes).ConvertToString(
      text, ECValue(Int64(3)), *context));
  EXPECT_EQ(text, L"3");
}

// -- Instances on elements ----------------------------------------------------

class ElementInstancesTest : public ::testing::Test {
protected:
  // The file must be registered before it can be opened by its path, so m_registration has to be
  // declared ahead of m_file. Build also reads m_schema and m_civil, which must therefore come
  // before both.
  ElementInstancesTest()
      : m_registration(Build()), m_file(OpenLoaded(L"C:\\ec\\plant.dgn")) {
    m_model = m_file->LoadRootModelById(nullptr, 0, true, true);
  }
  // A test that stops early can leave a fault armed. Disarming here keeps it from firing in the
  // next test.
  ~ElementInstancesTest() override { standin::faults::DisarmAll(); }

  FileBuilder Build() {
    FileBuilder f(L"C:\\ec\\plant.dgn");
    ModelBuilder& m = f.Model(0, L"Default");
    // The stored order is own, attached, the referenced one, civil, and the expected lists follow
    // it. The referenced instance gets an empty id and is found as 1:2. The widths 1 to 5 differ
    // so that a value read back identifies its instance.
    m.Line(1, {0, 0, 0}, {1, 0, 0})
        .EC(m_schema.Pipe(L"own", 1))
        .ExtrinsicEC(m_schema.Pipe(L"attached", 2))
        .ReferencedEC(m_schema.Pipe(L"", 3))
        .EC(m_civil);
    m.NormalCell(2, L"Run")
        .EC(m_schema.Pipe(L"cell", 4))
        .Child(
            Line({0, 0, 0}, {1, 0, 0}).Id(21).EC(m_schema.Pipe(L"child", 5)));
    // Carries XML fragments only, with a null entry between two real ones, and no instances, so
    // instance searches on element 3 must come back empty.
    m.Line(3, {0, 0, 0}, {1, 0, 0})
        .Xml(7, 2, std::wstring(L"urn:plant"), L"<Pipe size=\"2\"/>")
        .NullXml()
        .Xml(8, 3, std::nullopt, L"<Valve/>");
    return f;
  }

  ElementHandle Handle(ElementId id) { return ElementHandle(id, m_model); }

  /// The ids of the instances found on element `id`, with each's value of
  /// Width (0 for none) and whether it is an element instance.
  std::vector<std::wstring> Found(ElementId id, const ECQuery& query,
                                  bool searchChildren = false) {
    FindInstancesScopePtr scope = FindInstancesScope::CreateScope(
        Handle(id), FindInstancesScopeOption(1, searchChildren));
    std::vector<std::wstring> ids;
    DgnECInstanceIterable found =
        DgnECManager::GetManager().FindInstances(*scope, query, nullptr);
    // Instances that are no element instances get a suffix, so one comparison of strings checks
    // identity, order and kind together.
    for (DgnECInstance* instance : found)
      ids.push_back(instance->GetInstanceId() +
                    (instance->GetAsElementInstance() != nullptr
                         ? L""
                         : L" (referenced)"));
    return ids;
  }

  PipeSchema m_schema;
  ECSchema& m_civilSchema =
      ECSchema::CreateSchema(L"Bentley_Civil__Model_Geometry");
  // Runs as a member initialiser and uses m_civilSchema, so it must stay below that member and
  // above m_registration, whose initialiser stores this instance in the file.
  StandaloneECInstancePtr m_civil = [this] {
    ECClass* linear = nullptr;
    m_civilSchema.CreateClass(linear, L"LinearEntity2dInPlan");
    StandaloneECInstancePtr instance = StandaloneECInstance::Create(*linear);
    instance->SetInstanceId(L"civil");
    return instance;
  }();
  // Members are destroyed in reverse order, so m_file lets go of the file before its registration
  // ends.
  ScopedFile m_registration;
  DgnFilePtr m_file;
  DgnModel* m_model = nullptr;
};

using Ids = std::vector<std::wstring>;

TEST_F(ElementInstancesTest,
       FlagsSelectIntrinsicAndExtrinsicInstancesInStoredOrder) {
  EXPECT_EQ(Found(1, *ECQuery::CreateQuery(ECQUERY_PROCESS_SearchIntrinsic)),
            (Ids{L"own", L"1:2 (referenced)", L"civil"}));
  EXPECT_EQ(Found(1, *ECQuery::CreateQuery(ECQUERY_PROCESS_SearchExtrinsic)),
            (Ids{L"attached"}));
  // The value 6 finds what the two single flags find. The results are merged in stored order, with
  // attached between own and the referenced one, not grouped by flag.
  EXPECT_EQ(Found(1, *ECQuery::CreateQuery(ECQueryProcessFlags(6))),
            (Ids{L"own", L"attached", L"1:2 (referenced)", L"civil"}));
  EXPECT_TRUE(Found(1, *ECQuery::CreateQuery(ECQUERY_PROCESS_Empty)).empty());
  EXPECT_TRUE(Found(3, *ECQuery::CreateQuery(ECQueryProcessFlags(6))).empty());
}

TEST_F(ElementInstancesTest, AClassQueryFindsThatClassOfThatSchemaOnly) {
  EXPECT_EQ(Found(1, *ECQuery::CreateQuery(L"Bentley_Civil__Model_Geometry",
                                           L"LinearEntity2dInPlan", false)),
            (Ids{L"civil"}));
  // The class exists, but in the other schema: both names have to match.
  EXPECT_TRUE(
      Found(1, *ECQuery::CreateQuery(L"Plant", L"LinearEntity2dInPlan", false))
          .empty());
  // A query by class names no search flags and still finds intrinsic, extrinsic and referenced
  // instances alike.
  EXPECT_EQ(Found(1, *ECQuery::CreateQuery(L"Plant", L"Pipe", true)),
            (Ids{L"own", L"attached", L"1:2 (referenced)"}));
}

TEST_F(ElementInstancesTest,
       TheScopeCoversTheChildrenOnlyWhenAskedAndOnlyForHostType1) {
  ECQueryPtr all = ECQuery::CreateQuery(ECQueryProcessFlags(6));
  EXPECT_EQ(Found(2, *all), (Ids{L"cell"}));
  EXPECT_EQ(Found(2, *all, true), (Ids{L"cell", L"child"}));
  // Children are asked for here too, yet host type 4 finds nothing on the same element.
  FindInstancesScopePtr other = FindInstancesScope::CreateScope(
      Handle(2), FindInstancesScopeOption(4, true));
  DgnECInstanceIterable none =
      DgnECManager::GetManager().FindInstances(*other, *all, nullptr);
  EXPECT_TRUE(none.begin() == none.end());
  FindInstancesScopePtr empty = FindInstancesScope::CreateScope(
      ElementHandle(), FindInstancesScopeOption(1, true));
  EXPECT_TRUE(empty->GetElements().empty());
}

TEST_F(ElementInstancesTest, InstancesAnswerTheirStoredValuesAndTexts) {
  FindInstancesScopePtr scope = FindInstancesScope::CreateScope(
      Handle(1), FindInstancesScopeOption(1, true));
  DgnECInstanceIterable found = DgnECManager::GetManager().FindInstances(
      *scope, *ECQuery::CreateQuery(ECQUERY_PROCESS_SearchExtrinsic), nullptr);
  // Taking the first result without a check relies on element 1 having exactly one extrinsic
  // instance, the one with width 2.
  DgnECInstance* attached = *found.begin();
  EXPECT_EQ(&attached->GetClass(), m_schema.pipe);
  EXPECT_EQ(attached->GetHostElementId(), 1u);
  ECValue width;
  attached->GetValue(width, L"Width");
  EXPECT_EQ(width.GetDouble(), 2.0);
  WString text;
  // Index 0 is Width, and the double 2.0 is written without a decimal part. Index 3 below is
  // Sizes, for which the third argument decides whether the last one is used as a member index.
  EXPECT_EQ(attached->GetValueAsString(text, 0, false, 0), SUCCESS);
  EXPECT_EQ(text, L"2");
  EXPECT_EQ(attached->GetValueAsString(text, 3, false, 0),
            ERROR); // a whole array has no text
  EXPECT_EQ(attached->GetValueAsString(text, 3, true, 0), ERROR); // no member 0
  EXPECT_EQ(attached->GetValueAsString(text, 99, false, 0), ERROR);
}

TEST_F(ElementInstancesTest, TakingAnInstanceAndTestingForNullAreFaultSites) {
  using standin::faults::Effect;
  using standin::faults::Fault;
  using standin::faults::Site;
  ECQueryPtr all = ECQuery::CreateQuery(ECQueryProcessFlags(6));
  FindInstancesScopePtr scope = FindInstancesScope::CreateScope(
      Handle(1), FindInstancesScopeOption(1, true));
  DgnECInstanceIterable found =
      DgnECManager::GetManager().FindInstances(*scope, *all, nullptr);
  // The search has already run, so only taking instances counts now. Two of them pass and the
  // third throws. Four instances are found, so the iterator is still in range at that point.
  standin::faults::Arm(
      Fault{Site::FindInstances, 1, 2, 1, Effect::CppException});
  auto it = found.begin();
  EXPECT_NO_THROW(*it);
  EXPECT_NO_THROW(*++it);
  EXPECT_THROW(*++it, standin::faults::InjectedException);

  // This takes an instance through the same site again and passes, because the first fault was
  // used up by its one hit.
  DgnECInstance* own = *found.begin();
  standin::faults::Arm(
      Fault{Site::IsPropertyNull, 1, 1, 1, Effect::CppException});
  bool isNull = false;
  EXPECT_NO_THROW(own->IsPropertyNull(isNull, L"Width"));
  EXPECT_THROW(own->IsPropertyNull(isNull, L"Tag"),
               standin::faults::InjectedException);
  EXPECT_NO_THROW(own->IsPropertyNull(isNull, L"Tag")); // one hit only
}

TEST_F(ElementInstancesTest,
       XmlFragmentsComeInStoredOrderWithTheirNullEntries) {
  // Element 1 has instances but no fragments, and the answer is a null list, not an empty one.
  EXPECT_TRUE(XmlFragmentList::ExtractFromElement(Handle(1), nullptr,
                                                  nullptr) == nullptr);
  XmlFragmentListPtr list =
      XmlFragmentList::ExtractFromElement(Handle(3), nullptr, nullptr);
  ASSERT_TRUE(list != nullptr);
  ASSERT_EQ(list->GetCount(), 3u);
  XmlFragmentPtr first = list->GetFragment(0);
  EXPECT_EQ(first->GetAppID(), 7u);
  EXPECT_EQ(first->GetAppType(), 2u);
  EXPECT_STREQ(first->GetSchemaURN(), L"urn:plant");
  EXPECT_STREQ(first->GetText(), L"<Pipe size=\"2\"/>");
  // A null entry inside the list and an index past its end both answer null, so a loop has to stop
  // at GetCount and not at the first null.
  EXPECT_TRUE(list->GetFragment(1) == nullptr);
  // A fragment stored without a URN answers a null pointer, not an empty string.
  EXPECT_EQ(list->GetFragment(2)->GetSchemaURN(), nullptr);
  EXPECT_TRUE(list->GetFragment(3) == nullptr);
}

} // namespace
