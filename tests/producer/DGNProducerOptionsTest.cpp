#include "vesk/dgn_producer/DGNProducerOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Vesk;

namespace {

std::vector<unsigned short> idsOf(const LinkageIDContainer &container) {
  std::vector<unsigned short> ids;
  for (LinkageIDIterator it = container.Begin(), end = container.End();
       it != end; ++it)
    ids.push_back(*it);
  return ids;
}

LinkageIDContainer containerOf(std::initializer_list<unsigned short> ids) {
  LinkageIDContainer container;
  for (unsigned short id : ids)
    container.Add(id);
  return container;
}

} // namespace

TEST(DGNProducerOptions, NewOptionsAnswerTheDefaults) {
  DGNProducerOptions options;
  EXPECT_FALSE(options.ProduceFileForComponent());
  EXPECT_EQ(static_cast<int>(options.LevelSymbologyType()), 0);
  EXPECT_EQ(static_cast<int>(options.MergeCurveStrategyType()), 0);
  EXPECT_EQ(static_cast<int>(options.PropertySearchScope()), 3);
  EXPECT_EQ(static_cast<int>(options.RootModelProduceOption()), 1);
  EXPECT_TRUE(options.RequestedLinkageIDs().IsEmpty());
}

TEST(DGNProducerOptions, SettersStoreAnyValueOfTheUnderlyingType) {
  DGNProducerOptions options;
  options.SetProduceFileForComponent(true);
  options.SetLevelSymbologyType(static_cast<LevelSymbologyEnum>(1));
  options.SetMergeCurveStrategyType(static_cast<MergeCurveStrategyEnum>(-7));
  options.SetPropertySearchScope(static_cast<PropertySearchScopeEnum>(99));
  options.SetRootModelProduceOption(static_cast<RootModelProduceOptionEnum>(6));
  EXPECT_TRUE(options.ProduceFileForComponent());
  EXPECT_EQ(static_cast<int>(options.LevelSymbologyType()), 1);
  EXPECT_EQ(static_cast<int>(options.MergeCurveStrategyType()), -7);
  EXPECT_EQ(static_cast<int>(options.PropertySearchScope()), 99);
  EXPECT_EQ(static_cast<int>(options.RootModelProduceOption()), 6);
}

TEST(DGNProducerOptions, RequestedLinkageIDsIsACopy) {
  DGNProducerOptions options;
  options.SetRequestedLinkageIDs(containerOf({7, 3}));

  LinkageIDContainer copy = options.RequestedLinkageIDs();
  copy.Add(12);

  EXPECT_EQ(idsOf(options.RequestedLinkageIDs()),
            (std::vector<unsigned short>{3, 7}));
  EXPECT_EQ(idsOf(copy), (std::vector<unsigned short>{3, 7, 12}));
}

TEST(LinkageIDContainer, KeepsIdsOnceAndInAscendingOrder) {
  LinkageIDContainer container = containerOf({40000, 7, 3, 7, 0, 65535});
  EXPECT_EQ(idsOf(container),
            (std::vector<unsigned short>{0, 3, 7, 40000, 65535}));
}

TEST(LinkageIDContainer, EmptyContainerBeginsAtItsEnd) {
  LinkageIDContainer container;
  EXPECT_TRUE(container.IsEmpty());
  LinkageIDIterator begin = container.Begin();
  EXPECT_TRUE(begin == container.End());
}

TEST(LinkageIDContainer, IteratesToTheEnd) {
  LinkageIDContainer container = containerOf({7, 3});
  LinkageIDIterator it = container.Begin();
  EXPECT_EQ(*it, 3);
  ++it;
  EXPECT_EQ(*it, 7);
  ++it;
  EXPECT_TRUE(it == container.End());
}

TEST(LinkageIDContainer, CopiesAreIndependent) {
  LinkageIDContainer original = containerOf({1});
  LinkageIDContainer copied(original);
  LinkageIDContainer assigned;
  assigned = original;
  original.Add(2);
  EXPECT_EQ(idsOf(copied), (std::vector<unsigned short>{1}));
  EXPECT_EQ(idsOf(assigned), (std::vector<unsigned short>{1}));

  LinkageIDContainer &self = assigned;
  assigned = self;
  EXPECT_EQ(idsOf(assigned), (std::vector<unsigned short>{1}));
}

TEST(LinkageIDContainer, MovedFromContainerIsUsableAgainAfterMoveAssignment) {
  LinkageIDContainer source = containerOf({5});
  LinkageIDContainer target(std::move(source));
  EXPECT_EQ(idsOf(target), (std::vector<unsigned short>{5}));

  source = containerOf({9});
  source.Add(1);
  EXPECT_EQ(idsOf(source), (std::vector<unsigned short>{1, 9}));
}

TEST(LinkageIDIterator, PostfixIncrementAnswersTheOldPosition) {
  LinkageIDContainer container = containerOf({3, 7});
  LinkageIDIterator it = container.Begin();
  LinkageIDIterator old = it++;
  EXPECT_EQ(*old, 3);
  EXPECT_EQ(*it, 7);
}

TEST(LinkageIDIterator, AssignedIteratorsMoveIndependently) {
  LinkageIDContainer container = containerOf({3, 7});
  LinkageIDIterator first = container.Begin();
  LinkageIDIterator second;
  second = first;
  ++second;
  EXPECT_EQ(*first, 3);
  EXPECT_EQ(*second, 7);
  EXPECT_TRUE(first != second);
}

TEST(LinkageIDIterator, RefusesToReadOrAdvancePastTheEnd) {
  LinkageIDContainer container = containerOf({3});
  LinkageIDIterator end = container.End();
  EXPECT_THROW(*end, std::out_of_range);
  EXPECT_THROW(++end, std::out_of_range);
  LinkageIDIterator nowhere;
  EXPECT_THROW(*nowhere, std::out_of_range);
}
