// Element handles, descriptors, copy on write, children and linkages.
#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::testing::ScopedFile;

namespace {

constexpr double kPi = 3.14159265358979323846;

class ElementTest : public ::testing::Test {
protected:
  ElementTest()
      : m_registration(Build()), m_file(OpenLoaded(L"C:\\e\\elements.dgn")) {
    m_model = m_file->LoadRootModelById(nullptr, 0, true, true);
  }

  static FileBuilder Build() {
    FileBuilder f(L"C:\\e\\elements.dgn");
    ModelBuilder& m = f.Model(0, L"Default");
    m.Line(1, {0, 0, 0}, {10, 0, 0})
        .Level(3)
        .Linkage(7, {1, 2, 3, 4, 5, 6, 7, 8})
        .Linkage(20, {9, 9, 9}) // padded to 4 bytes
        .RawLinkage(0x0003, 0xBEEF,
                    {0, 0, 0, 0, 0, 0, 0, 0}) // no user-data bit: 8 bytes, id 0
        .Linkage(20, std::vector<Byte>(600, 0xAB)); // exponent form
    m.Line(2, {0, 0, 0}, {1, 0, 0})
        .RawLinkage(0x1000 | 10, 7, {1, 2}); // claims 22 bytes, has 2
    m.NormalCell(3, L"Box")
        .Child(Line({0, 0, 0}, {1, 0, 0}).Id(31))
        .Child(NormalCell(L"Inner").Id(32).Child(
            Line({0, 0, 0}, {0, 1, 0}).Id(33)));
    m.Arc(4, DEllipse3d::FromVectors({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0,
                                     kPi / 2));
    m.Arc(5, DEllipse3d::FromVectors({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, kPi / 4,
                                     kPi));
    m.Line(6, {0, 0, 0}, {1, 1, 1}).RangeValues(5, 0, 0, 4, 1, 1);
    m.Line(7, {0, 0, 0}, {1, 1, 0}).ReservedFlag();
    m.Element(8, standin::ElementKind::Mesh)
        .RangeValues(5, 0, 0, 4, 1, 1); // no geometry of its own
    // Damaged linkage areas, each after one sound linkage of id 7.
    m.Line(9, {0, 0, 0}, {1, 0, 0})
        .Linkage(7, {1, 2})
        .RawLinkage(0x5000, 7, {})
        .Linkage(7, {3, 4}); // size 0
    m.Line(10, {0, 0, 0}, {1, 0, 0})
        .Linkage(7, {1, 2})
        .RawLinkageBytes({0x00, 0x10}); // a header cut in half
    m.Line(11, {0, 0, 0}, {1, 0, 0})
        .Linkage(7, {1, 2})
        .RawLinkage(0x1000 | 40, 7, {5, 6}); // runs past the end
    return f;
  }

  ElementHandle Handle(ElementId id) { return ElementHandle(id, m_model); }

  ScopedFile m_registration;
  DgnFilePtr m_file;
  DgnModel* m_model = nullptr;
};

TEST_F(ElementTest, EmptyHandleHasNothing) {
  ElementHandle empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty.GetElementId(), 0u);
  EXPECT_EQ(empty.GetHandler(), nullptr);
  EXPECT_EQ(empty.GetDgnModelP(), nullptr);
  EXPECT_EQ(empty.GetModelRef(), nullptr);
  EXPECT_EQ(empty.GetUnstableMSElementCP(), nullptr);
  EXPECT_EQ(empty.GetElementP(), nullptr);
  EXPECT_FALSE(empty.BeginElementLinkages(7).IsValid());
  EXPECT_FALSE(ChildElemIter(empty).IsValid());
  EXPECT_FALSE(ElementHandle(ElementId(999), m_model).IsValid());
  EXPECT_FALSE(ElementHandle(ElementId(1), nullptr).IsValid());
}

TEST_F(ElementTest, WritingGoesToTheHandlesOwnCopy) {
  ElementHandle original = Handle(1);
  ElementHandle copy = original;
  MSElement* el = copy.GetElementP();
  ASSERT_NE(el, nullptr);
  el->SetNotDisplayed(true);
  EXPECT_TRUE(copy.GetUnstableMSElementCP()->IsNotDisplayed());
  EXPECT_NE(copy.GetElementDescrCP(), nullptr);
  EXPECT_TRUE(copy.IsPersistent()); // still refers to the stored element
  EXPECT_FALSE(original.GetUnstableMSElementCP()->IsNotDisplayed());
  EXPECT_FALSE(Handle(1).GetUnstableMSElementCP()->IsNotDisplayed());

  // A copy of the written handle shares its descriptor until it writes.
  ElementHandle second = copy;
  EXPECT_TRUE(second.GetUnstableMSElementCP()->IsNotDisplayed());
  second.GetElementP()->SetLevel(9);
  EXPECT_EQ(second.GetUnstableMSElementCP()->GetLevel(), 9u);
  EXPECT_EQ(copy.GetUnstableMSElementCP()->GetLevel(), 3u);
}

TEST_F(ElementTest, ChildrenComeInOrderAndNestedChildrenAreFound) {
  ElementHandle cell = Handle(3);
  std::vector<ElementId> ids;
  for (ChildElemIter child(cell, ExposeChildrenReason::Query); child.IsValid();
       child.ToNext())
    ids.push_back(child.GetElementId());
  EXPECT_EQ(ids, (std::vector<ElementId>{31, 32}));

  ElementHandle nested = Handle(33);
  ASSERT_TRUE(nested.IsValid());
  EXPECT_EQ(nested.GetElementRef()->GetParentElementRef()->GetElementId(), 32u);

  // Children of a descriptor are descriptors of the same model.
  ElementHandle written = cell;
  written.GetElementP();
  ChildElemIter child(written);
  ASSERT_TRUE(child.IsValid());
  EXPECT_FALSE(child.IsPersistent());
  EXPECT_EQ(child.GetElementId(), 31u);
  EXPECT_EQ(child.GetDgnModelP(), m_model);
}

TEST_F(ElementTest, ModelRefIsTheOneGivenElseTheElementsModel) {
  ElementHandle plain = Handle(1);
  EXPECT_EQ(plain.GetModelRef(), m_model);
  DgnModel* other = m_file->FindModelById(0);
  ElementHandle seen(plain.GetElementRef(), other);
  EXPECT_EQ(seen.GetModelRef(), other);
  EXPECT_EQ(seen.GetDgnModelP(), m_model);
}

TEST_F(ElementTest, LinkagesAreFoundByIdAndSizedByTheirHeader) {
  ElementHandle line = Handle(1);
  struct Found {
    UInt16 id;
    UInt32 size;
  };
  auto collect = [&](UInt16 id) {
    std::vector<Found> found;
    ConstElementLinkageIterator end = line.EndElementLinkages();
    for (ConstElementLinkageIterator it = line.BeginElementLinkages(id);
         it.IsValid() && it != end; it.ToNext())
      found.push_back({it->GetId(), it.GetDataSize()});
    return found;
  };
  std::vector<Found> sevens = collect(7);
  ASSERT_EQ(sevens.size(), 1u);
  EXPECT_EQ(sevens[0].size, 8u);
  ConstElementLinkageIterator first = line.BeginElementLinkages(7);
  EXPECT_EQ(first.GetLinkage()->info, 0x1000 | 3);
  EXPECT_EQ(first.GetLinkage()->primaryId, 7);
  EXPECT_EQ(first.GetData()[0], 1);
  EXPECT_EQ(first.GetData()[7], 8);
  EXPECT_EQ(reinterpret_cast<const Byte*>(first.GetLinkage()) + 4,
            first.GetData());

  std::vector<Found> twenties = collect(20);
  ASSERT_EQ(twenties.size(), 2u);
  EXPECT_EQ(twenties[0].size, 4u);
  EXPECT_GE(twenties[1].size, 600u);
  EXPECT_NE(line.BeginElementLinkages(20).ToNext().GetLinkage()->info & 0x4000,
            0);

  std::vector<Found> all = collect(0);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2].id, 0); // no user-data bit
  EXPECT_EQ(all[2].size, 8u);
  EXPECT_TRUE(collect(99).empty());
  EXPECT_TRUE(line.BeginElementLinkages(99) == line.EndElementLinkages());
}

TEST_F(ElementTest, LinkageRunningPastTheElementEndsTheArea) {
  ElementHandle damaged = Handle(2);
  EXPECT_FALSE(damaged.BeginElementLinkages(7).IsValid());
  EXPECT_TRUE(damaged.BeginElementLinkages(0) == damaged.EndElementLinkages());
}

TEST_F(ElementTest, ADamagedLinkageEndsTheWalkAfterTheSoundOnesBeforeIt) {
  struct Case {
    const char* damage;
    ElementId id;
  };
  const Case cases[] = {{"a size of 0", 9},
                        {"a header cut in half", 10},
                        {"a size running past the end", 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    ElementHandle line = Handle(c.id);
    const Byte* begin = line.GetData()->bytes.data();
    const Byte* end = begin + line.GetData()->bytes.size();
    std::vector<std::vector<Byte>> found;
    for (ConstElementLinkageIterator it = line.BeginElementLinkages(7);
         it.IsValid(); it.ToNext()) {
      ASSERT_LE(it.GetData() + it.GetDataSize(), end);
      found.emplace_back(it.GetData(), it.GetData() + it.GetDataSize());
    }
    EXPECT_EQ(found, (std::vector<std::vector<Byte>>{{1, 2}}));
    ConstElementLinkageIterator all = line.BeginElementLinkages(0);
    EXPECT_TRUE(all.ToNext() == line.EndElementLinkages());
  }
}

TEST(LinkageHeaderTest, DataSizeRule) {
  struct Case {
    UInt16 info;
    UInt32 size;
  };
  const Case cases[] = {
      {0x1000 | 3, 8},                    // (m + 1) * 2
      {0x1000 | 0x4000 | 0x0200 | 3, 24}, // m * 2^(e+1)
      {0x1000 | 0x4000, 0},               // exponent form, m = 0
      {0x0003, 8},                        // no user-data bit
      {0x8000 | 0x2000, 8},
      {0x1000 | 255, 512},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LinkageHeader::DataSize(c.info), c.size) << std::hex << c.info;
}

TEST_F(ElementTest, ArcRangesAreExact) {
  const MSElement* quarter = Handle(4).GetUnstableMSElementCP();
  const Int64 expected[6] = {0, 0, 0, 10, 10, 0};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(quarter->GetRangeValue(i), expected[i]) << i;
  // From 45 to 225 degrees: through the top (y = 10) and the left (x = -10).
  const MSElement* half = Handle(5).GetUnstableMSElementCP();
  EXPECT_EQ(half->GetRangeValue(0), -10);
  EXPECT_EQ(half->GetRangeValue(1), -8); // floor(-7.07)
  EXPECT_EQ(half->GetRangeValue(3), 8);  // ceil(7.07)
  EXPECT_EQ(half->GetRangeValue(4), 10);
}

TEST_F(ElementTest, TestsOverwriteTheComputedHeader) {
  const MSElement* el = Handle(6).GetUnstableMSElementCP();
  EXPECT_EQ(el->GetRangeValue(0), 5);
  EXPECT_EQ(el->GetRangeValue(3), 4);
  // The range is computed from the geometry; the stored one (low x > high x)
  // is only the fallback of elements without geometric data.
  DRange3d range;
  auto* handler = Handle(6).GetHandler()->GetDisplayHandler();
  ASSERT_EQ(handler->CalcElementRange(Handle(6), range, nullptr), SUCCESS);
  EXPECT_TRUE(
      range.IsEqual(DRange3d::From(DPoint3d{0, 0, 0}, DPoint3d{1, 1, 1})));
  EXPECT_EQ(Handle(8).GetHandler()->GetDisplayHandler()->CalcElementRange(
                Handle(8), range, nullptr),
            ERROR);
  EXPECT_TRUE(Handle(7).GetReservedFlag());
  EXPECT_FALSE(Handle(1).GetReservedFlag());
}

TEST_F(ElementTest, AgendaKeepsHandlesInOrder) {
  ElementAgenda agenda;
  EXPECT_TRUE(agenda.IsEmpty());
  agenda.Insert(Handle(1));
  agenda.Insert(ElementHandle());
  agenda.Insert(Handle(3));
  ASSERT_EQ(agenda.GetCount(), 3u);
  EXPECT_TRUE(agenda[0].IsValid());
  EXPECT_FALSE(agenda[1].IsValid());
  std::vector<ElementId> ids;
  for (const EditElementHandle& entry : agenda)
    ids.push_back(entry.GetElementId());
  EXPECT_EQ(ids, (std::vector<ElementId>{1, 0, 3}));
}

} // namespace
