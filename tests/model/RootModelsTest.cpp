// Which models of a file become roots under each root-model option, whether
// the option admits several roots (the multi-root bookkeeping of the
// reference walk), and whether the file query sees an assembly.

#include "DesignTestSupport.h"

#include "model/DGNUtil.h"
#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "DgnPlatform/DgnModel.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::DgnPlatform::DgnModel;
using Bentley::DgnPlatform::DgnModelSections;
using Bentley::DgnPlatform::ModelId;
using Bentley::DgnPlatform::ModelIndexItem;

namespace {

/// Model 0: 2D, one line. Model 1: 3D, one line, the default model.
/// Model 2: 3D, one cell, the last active model. Model 3: 2D and hidden.
build::FileBuilder FourModels() {
  build::FileBuilder file = DesignFile(L"C:\\p\\roots.dgn");
  file.DefaultModel(1).LastActiveModel(2);
  file.Model(0, L"Plan").Line(10, {0, 0, 0}, {1, 0, 0});
  file.Model(1, L"Solid")
      .Is3d(true)
      .TreatAs3d(true)
      .Line(11, {0, 0, 0}, {1, 0, 0});
  file.Model(2, L"Block")
      .Is3d(true)
      .TreatAs3d(true)
      .NormalCell(12, L"Box")
      .Child(build::Line({0, 0, 0}, {1, 1, 1}));
  file.Model(3, L"Hidden").Hidden().Line(13, {0, 0, 0}, {1, 0, 0});
  return file;
}

TEST(RootModels, EachOptionAdmitsItsModelsAndEmptiesTheRejectedOnes) {
  struct Case {
    std::optional<int> option; // none: no options object
    std::vector<ModelId> admitted;
    bool multiRoot;
    bool assembly; // the file query's answer
  };
  const Case cases[] = {
      {std::nullopt, {0, 1, 2}, false, true},
      {1, {0, 1, 2}, true, true},
      {2, {0}, true, false},   // not treated as 3D; model 0 holds no component
      {3, {1, 2}, true, true}, // treated as 3D
      {4, {1}, false, false},  // the default model, one line
      {5, {2}, false, true},   // the last active model, with a cell
      {6, {}, false, false},   // an unknown option admits nothing
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.option ? *c.option : 0);
    DGNProducerOptions options;
    if (c.option)
      options.SetRootModelProduceOption(
          static_cast<RootModelProduceOptionEnum>(*c.option));
    {
      OpenedDesign design(FourModels(), c.option ? &options : nullptr);
      Bentley::DgnPlatform::DgnFilePtr file = design.Producer().dgnFile;
      EXPECT_EQ(DGNUtil::IsMultiRootOption(), c.multiRoot);
      std::vector<ModelId> admitted;
      for (const ModelIndexItem &item : file->GetModelIndex())
        if (DgnModel *model = DGNUtil::LoadRootModel(file, item)) {
          admitted.push_back(item.GetModelId());
          EXPECT_TRUE(model->IsFilled(DgnModelSections::GraphicElements));
        }
      EXPECT_EQ(admitted, c.admitted);
      // A rejected model is left unfilled: emptied when it was loaded to be
      // tested, not loaded at all otherwise.
      for (ModelId id = 0; id < 4; ++id) {
        const bool isAdmitted =
            std::find(admitted.begin(), admitted.end(), id) != admitted.end();
        DgnModel *model = file->FindModelById(id);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->IsFilled(DgnModelSections::GraphicElements),
                  isAdmitted)
            << "model " << id;
      }
    }
    OpenedDesign queried(FourModels(), c.option ? &options : nullptr);
    EXPECT_EQ(DGNUtil::FileHasAssemblyContent(queried.Producer().dgnFile),
              c.assembly);
  }
}

} // namespace
