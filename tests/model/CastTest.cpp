// DGNCast answers what dynamic_cast answers, for every dynamic type met, in
// any order, more types than it remembers included.

#include "model/DGNCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Object {
  virtual ~Object() = default;
};
struct Geometry {
  virtual ~Geometry() = default;
  // Read back through the cast pointer below, so a pointer to the wrong subobject is likely to
  // show.
  int marker = 7;
};
struct Other {
  virtual ~Other() = default;
};

// Several complete types with the interfaces at different offsets.
struct Curve : Object, Geometry {};
struct Mesh : Other, Object, Geometry {};
// Neither a Geometry nor an Other: both casts must give null.
struct Layer : Object {};
// The complete type places virtual bases, so the offset from Object to Geometry may differ between
// a Shared and a Deeper.
struct Shared : virtual Object, virtual Geometry {};
struct Deeper : Shared, Other {};
struct Last : Other, Object {};

TEST(DGNCast, AnswersAsDynamicCastForEveryTypeInAnyOrder) {
  std::vector<std::unique_ptr<Object>> objects;
  objects.push_back(std::make_unique<Curve>());
  objects.push_back(std::make_unique<Mesh>());
  objects.push_back(std::make_unique<Layer>());
  objects.push_back(std::make_unique<Shared>());
  objects.push_back(std::make_unique<Deeper>());
  objects.push_back(std::make_unique<Last>());
  // A second Curve at another address: the answer must point into this object, not the first.
  objects.push_back(std::make_unique<Curve>());
  ASSERT_FALSE(objects.empty());
  // From the second round on, every type has been met before.
  for (int round = 0; round < 3; ++round)
    for (const auto &object : objects) {
      const Object *p = object.get();
      EXPECT_EQ(Vesk::DGNCast<const Geometry>(p),
                dynamic_cast<const Geometry *>(p));
      EXPECT_EQ(Vesk::DGNCast<const Other>(p), dynamic_cast<const Other *>(p));
      if (const Geometry *geometry = Vesk::DGNCast<const Geometry>(p)) {
        EXPECT_EQ(geometry->marker, 7);
      }
    }
  // A null pointer has no dynamic type to look up and must come back as null.
  EXPECT_EQ(Vesk::DGNCast<const Geometry>(static_cast<const Object *>(nullptr)),
            nullptr);
}

} // namespace
