// Styles end to end: a producer run over a built file gives its curves
// style ids, lists every style once in the root file's style set, and
// registers each style so that the host can load it.

#include "DesignTestSupport.h"
#include "ProducerRunSupport.h"

#include "geometry/DGNCurve.h"
#include "model/DGNPart.h"

#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IRenderStyle.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformTesting/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;

namespace {

// Three lines reach their colours by different routes: two colour indexes that hold equal values,
// and a level whose colour is an entry with the names "Site" and "Lawn". Three colour references
// must therefore end as two styles.
build::FileBuilder ColouredLines() {
  build::FileBuilder file = DesignFile(L"C:\\p\\colours.dgn");
  file.ColorMap()
      .Index(1, {255, 0, 0, 0})
      .Index(2, {255, 0, 0, 0})
      .Entry(0x02000010, {0, 255, 0, 0}, L"Site", L"Lawn");
  file.Level(5).Name(L"Roads").ByLevelColor(0x02000010);
  ModelBuilder &model = file.Model(0, L"Plan").UorPerMeter(1000);
  model.Line(10, {0, 0, 0}, {1000, 0, 0}).Level(5).Color(1);
  model.Line(11, {0, 0, 0}, {0, 1000, 0}).Level(5).Color(2);
  // ByLevel gives the line no colour of its own, so it takes that of level 5, entry 0x02000010
  // with the values 0, 255, 0.
  model.Line(12, {0, 0, 0}, {1000, 1000, 0}).Level(5).Color(ByLevel);
  return file;
}

TEST(StylesEndToEnd, CurvesCarryStylesThatTheRootFileListsOnceAndTheHostLoads) {
  ProducerRun run(ColouredLines());
  IFile &root = run.File();
  ASSERT_EQ(root.NumberOfChildren(), 1u);
  auto *part = dynamic_cast<DGNPart *>(run.Load(root.Child(0).Id()));
  ASSERT_NE(part, nullptr);

  std::vector<std::string> curveStyles;
  for (std::size_t i = 0; i < part->NumberOfChildren(); ++i) {
    auto *curve = dynamic_cast<DGNCurve *>(run.Load(part->Child(i).Id()));
    ASSERT_NE(curve, nullptr);
    const IdSet styles = curve->Styles();
    ASSERT_EQ(styles.Size(), 1u);
    curveStyles.push_back(styles.At(0).Str());
  }
  // The id carries the colour's values and not its index, so indexes 1 and 2 give the same id. The
  // order is that of the part's children, which must match the order in which the lines were
  // added.
  EXPECT_EQ(curveStyles, (std::vector<std::string>{"dgn_style_255_0_0_0_0.0",
                                                   "dgn_style_255_0_0_0_0.0",
                                                   "dgn_style_0_255_0_0_0.0"}));

  const IdSet fileStyles = root.StyleSet();
  // Three curves share two ids, so the id that two of them use may appear only once here.
  EXPECT_EQ(fileStyles,
            (IdSet{"dgn_style_255_0_0_0_0.0", "dgn_style_0_255_0_0_0.0"}));
  for (const UTF8String &id : fileStyles) {
    auto *style = dynamic_cast<IRenderStyle *>(run.Load(id));
    ASSERT_NE(style, nullptr) << id;
    EXPECT_EQ(style->Id(), id);
  }
  // The label joins the two names given to the colour entry with a colon.
  EXPECT_EQ(run.Load("dgn_style_0_255_0_0_0.0")->Label(),
            UTF16String("Site:Lawn"));
}

} // namespace
