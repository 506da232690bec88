// Object ids and the model key: the exact texts that are hashed, and where
// the running counter advances.

#include "DesignTestSupport.h"

#include "model/DGNUtilIds.h"

#include "vesk/api/StringUtil.h"

#include "DgnPlatformStandIn/DesignFileData.h"

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::Transform;
using Bentley::DgnPlatform::DgnModel;
using Bentley::DgnPlatform::ElementHandle;

namespace {

// Rebuilds by hand the text behind each kind of id, hashes it with SHA-1 and compares the digest
// with what DGNUtil returns. The fixture opens one small design with 3D and 2D models, normal and
// shared cells, and exposes the producer's running counter. Tests whose ids may contain that
// counter set it to 5 first, so that the expected text is fixed. A change to a separator, the
// order of the parts or the moment the counter advances therefore shows up as a different digest
// or count.
UTF8String Sha(const char *text) { return StringUtil::AStringToSHA1(text); }

// The expected texts depend on whether a parent transform is passed, not on its values.
const Transform Shift =
    Transform::FromRowValues(1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7);

/// plan.dgn: a 3D model 0 with line 7, normal cell 42, a named and an
/// anonymous shared cell; a 2D model 1 with line 8.
build::FileBuilder IdsFile() {
  build::FileBuilder file = DesignFile(L"C:\\p\\plan.dgn");
  // The definitions come before the models because the instances 45 and 46 take them by reference.
  // The named one is later identified by DOOR, so its id 900 appears in no expected text, while
  // the anonymous one has only its id 901 to go by.
  build::ElementBuilder &door =
      file.Dictionary().SharedCellDefinition(900, L"DOOR");
  door.Child(build::Line({0, 0, 0}, {1000, 0, 0}));
  build::ElementBuilder &anonymous =
      file.Dictionary().AnonymousSharedCellDefinition(901);
  anonymous.Child(build::Line({0, 0, 0}, {0, 1000, 0}));
  build::ModelBuilder &model =
      file.Model(0, L"Default").Is3d(true).TreatAs3d(true);
  model.Line(7, {0, 0, 0}, {1, 0, 0});
  model.NormalCell(42, L"Chair").Child(build::Line({0, 0, 0}, {1, 1, 0}));
  model.SharedCellInstance(45, door);
  model.SharedCellInstance(46, anonymous);
  file.Model(1, L"Sheet").Is3d(false).Line(8, {0, 0, 0}, {1, 0, 0});
  return file;
}

class ObjectIds : public ::testing::Test {
protected:
  OpenedDesign design{IdsFile()};

  // Fills in what the id functions need from the element; the tests then set the sub-index,
  // walk-order id or shared-cell flag on the returned record. The model matters because element 8
  // exists only in model 1.
  GeometryInfo RecordFor(Bentley::DgnPlatform::ElementId id,
                         const char *component,
                         Bentley::DgnPlatform::ModelId model = 0) {
    GeometryInfo info;
    info.componentId = component;
    info.BeginElement(design.Element(id, model));
    return info;
  }
  // Returned by reference so that a test can both set the start value and see whether a call
  // advanced it.
  std::uint32_t &Counter() { return design.Producer().idCounter; }
};

TEST_F(ObjectIds, GeometryIdsHashComponentAndElementOrTheirPiece) {
  struct Case {
    std::uint32_t subIndex;
    std::uint64_t subElementId;
    UTF8String expected;
  } cases[] = {
      {0, 0, Sha("K_7")},
      {0, 9, Sha("K_7")},       // the sub-element id counts only with an index
      {1, 9, Sha("K_9") + "1"}, // the first piece of element 9
      {3, 9, Sha("K_9") + "3"}, // the digit follows the digest, unhashed
  };
  for (const Case &c : cases) {
    GeometryInfo info = RecordFor(7, "K");
    info.subIndex = c.subIndex;
    info.subElementId = c.subElementId;
    UTF8String id;
    DGNUtil::MakeGeometryId(&info, id);
    EXPECT_EQ(id, c.expected) << "sub-index " << c.subIndex;
  }
}

// The walk-order id replaces the element id only when a parent transform is given and the element
// is in a 3D model or inside a shared cell. Element 8 shows both sides in a 2D model: K_8 outside
// a shared cell, K_G12 inside one.
TEST_F(ObjectIds, PlacedGeometryTakesTheWalkOrderIdWhereThePlacementCounts) {
  struct Case {
    Bentley::DgnPlatform::ElementId element;
    Bentley::DgnPlatform::ModelId model;
    bool inSharedCell;
    const Transform *parent;
    UTF8String expected;
  } cases[] = {
      {7, 0, false, &Shift, Sha("K_G12")}, // 3D model, placed
      {7, 0, false, nullptr, Sha("K_7")},  // no placement
      {8, 1, false, &Shift, Sha("K_8")},   // 2D model, not in a shared cell
      {8, 1, true, &Shift, Sha("K_G12")},  // 2D model inside a shared cell
  };
  for (const Case &c : cases) {
    GeometryInfo info = RecordFor(c.element, "K", c.model);
    info.geometryId = "G12";
    info.inSharedCell = c.inSharedCell;
    UTF8String id;
    DGNUtil::MakeGeometryIdFor(&info, c.parent, id);
    EXPECT_EQ(id, c.expected) << "element " << c.element;
  }
}

TEST_F(ObjectIds, ElementObjectIdsHashPrefixAndElementId) {
  UTF8String id;
  DGNUtil::MakeElementObjectId("A", design.Element(42), id);
  EXPECT_EQ(id, Sha("A_42"));
  // The second call must give the same id, which rules out a running counter in the hashed text.
  UTF8String again;
  DGNUtil::MakeElementObjectId("A", design.Element(42), again);
  EXPECT_EQ(again, id);
}

TEST_F(ObjectIds, CellDefinitionIds) {
  DgnModel *model = design.Model(0);
  Counter() = 5;
  struct Case {
    Bentley::DgnPlatform::ElementId cell;
    const char *owner;
    const Transform *parent;
    UTF8String expected;
  } cases[] = {
      {42, "A", nullptr, Sha("A_42_compid")},
      {42, "A", &Shift, Sha("A_42_compid")}, // normal cells take no counter
      {45, "A", nullptr, Sha("plan.dgn_DOOR")},
      {45, "B", nullptr, Sha("plan.dgn_DOOR")}, // whoever owns it
      {45, "A", &Shift, Sha("plan.dgn_DOOR5")},
      {46, "A", nullptr, Sha("plan.dgn_901")},
  };
  // A placed shared cell reads the counter without advancing it: file name, definition name and
  // the current 5 give plan.dgn_DOOR5. The owner enters the text only for normal cells.
  for (const Case &c : cases) {
    UTF8String id;
    DGNUtil::MakeCellObjectId(c.owner, model, design.Element(c.cell), c.parent,
                              id);
    EXPECT_EQ(id, c.expected) << "cell " << c.cell;
  }
  EXPECT_EQ(Counter(), 5u) << "cell ids never advance the counter";

  UTF8String untouched = "kept";
  DGNUtil::MakeCellObjectId("A", model, design.Element(7), nullptr, untouched);
  EXPECT_EQ(untouched, "kept") << "a line is no cell";
}

// The hashed text is prefix, file name, model id, nesting, counter and suffix, where a nesting of
// 0 adds nothing. For model 0 at nesting 2 with the counter at 5 that is P_plan.dgn_025, and the
// counter moves on to 6.
TEST_F(ObjectIds, ModelIdsTakeTheCounterOnlyForPlaced3dModels) {
  DgnModel *model3d = design.Model(0);
  DgnModel *model2d = design.Model(1);
  struct Case {
    DgnModel *model;
    std::int32_t nesting;
    const Transform *parent;
    const char *suffix;
    UTF8String expected;
    std::uint32_t counterAfter;
  } cases[] = {
      {model3d, 2, &Shift, "", Sha("P_plan.dgn_025"), 6},
      {model3d, 2, nullptr, "", Sha("P_plan.dgn_02"), 5},
      {model2d, 0, &Shift, "", Sha("P_plan.dgn_1"), 5},
      {model3d, 0, nullptr, "clip", Sha("P_plan.dgn_0clip"), 5},
      {model3d, 0, &Shift, "clip", Sha("P_plan.dgn_05clip"), 6},
  };
  for (const Case &c : cases) {
    // Reset for each row, since the placed 3D rows leave the counter at 6.
    Counter() = 5;
    UTF8String id;
    DGNUtil::MakeModelObjectId("P", c.model, c.nesting, c.parent,
                               UTF16String(c.suffix), id);
    EXPECT_EQ(id, c.expected);
    EXPECT_EQ(Counter(), c.counterAfter);
  }
}

// The model is built with a null file. Both functions then leave the output as it was, so a caller
// must not take an unchanged value for a new id.
TEST_F(ObjectIds, AModelWithoutAFileHasNoIdAndNoKey) {
  standin::ModelRecord record;
  DgnModel orphan(nullptr, record);
  UTF8String id = "kept";
  DGNUtil::MakeModelObjectId("P", &orphan, 0, &Shift, UTF16String(), id);
  EXPECT_EQ(id, "kept");
  UTF16String key("kept");
  DGNUtil::GetUniqueModelName(&orphan, key);
  EXPECT_EQ(key, UTF16String("kept"));
}

TEST_F(ObjectIds, TheModelKeyIsTheNativePathFollowedByTheModelId) {
  UTF16String key;
  DGNUtil::GetUniqueModelName(design.Model(0), key);
  EXPECT_EQ(key, UTF16String("C:\\p\\plan.dgn0"));
  // The same key object is passed again: the call must replace the old text, not append to it. The
  // model id follows the path with no separator.
  DGNUtil::GetUniqueModelName(design.Model(1), key);
  EXPECT_EQ(key, UTF16String("C:\\p\\plan.dgn1"));
}

} // namespace
