//===- WalkSupport.h - One element walk over a built design file ----------===//
//
// ElementWalk opens a built design file through a producer context of its
// own (the tests' OpenedDesign), sets the treated-as-2D flag as asked and
// keeps what a part's walk keeps: one GeometryInfo for the owner "part" with
// the model's unit information, the three walk maps and a WalkContext. The
// tests then hand elements to the factory, the build entry or the geometry
// collection exactly as the walks do.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_GEOMETRY_WALKSUPPORT_H
#define VESK_TESTS_GEOMETRY_WALKSUPPORT_H

#include "DesignTestSupport.h"

#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/DGNObjectBuilder.h"
#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "vesk/api/Options.h"

#include <memory>

namespace Vesk {
namespace testing {

class ElementWalk {
public:
  explicit ElementWalk(const build::FileBuilder &builder, bool treatedAs2d,
                       DGNProducerOptions *options = nullptr)
      : design(builder, options),
        context(std::make_unique<WalkContext>(&levelMembers, &pendingSymbology,
                                              &pendingStyleSets)) {
    design.Producer().treatedAs2d = treatedAs2d;
    model = design.Model();
    info.componentId = "part";
    info.displayLengthUnit = UnitTypeEnum::Meter;
    DGNGeometryUtil::GetModelUnitInfo(model, info.unitInfo);
  }

  /// Uses \p filter as the host's filter options.
  void Filter(const FilterOptions *filter) {
    design.Producer().filterOptions = filter;
  }

  /// The record with element \p id as the element being converted.
  GeometryInfo &Record(Bentley::DgnPlatform::ElementId id) {
    info.BeginElement(design.Element(id));
    return info;
  }

  std::unique_ptr<DGNObjectBuilder>
  Builder(Bentley::DgnPlatform::ElementId id,
          const Bentley::Transform *parent = nullptr) {
    return DGNObjectBuilder::Create(context.get(), &Record(id), parent);
  }

  ObjectList Build(Bentley::DgnPlatform::ElementId id,
                   const Bentley::Transform *parent = nullptr) {
    ObjectList out;
    EXPECT_TRUE(DGNObjectBuilder::BuildElement(context.get(), &Record(id), out,
                                               parent));
    return out;
  }

  OpenedDesign design;
  Bentley::DgnPlatform::DgnModel *model = nullptr;
  GeometryInfo info;
  LevelMemberMap levelMembers;
  ContainmentMap pendingSymbology;
  PendingStyleMap pendingStyleSets;
  std::unique_ptr<WalkContext> context;
};

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_GEOMETRY_WALKSUPPORT_H
