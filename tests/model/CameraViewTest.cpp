// Cameras and views: the camera's reading of a view's geometry, the view's
// answers, and the file object's camera-and-view step, alone and in a run.

#include "DesignTestSupport.h"
#include "ProducerRunSupport.h"

#include "geometry/UnitInfo.h"
#include "model/DGNCamera.h"
#include "model/DGNFile.h"
#include "model/DGNPart.h"
#include "model/DGNUtilExtensionData.h"
#include "model/DGNView.h"

#include "vesk/api/ExtensionDataContent.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/ICamera.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/IView.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include "DgnPlatform/ViewGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::DPoint3d;
using Bentley::RotMatrix;
using Bentley::DgnPlatform::DgnModel;
using Bentley::DgnPlatform::ViewInfo;

namespace {

using TypeIds = ExtensionDataTypeIdDefinition;

// Used as a test value as well: as a size exactly at the limit, which counts as too small, and
// halved as a unit scale below it.
constexpr double kTol = 1e-10;

/// The views the camera cases read (all on model 0, all open).
enum CameraView {
  // The enumerators double as view numbers in the active group, so a new one must match a view set
  // up in CameraFile.
  Perspective,  // eye (1000, 0, 500), focal 2000, extent 1000 x 500
  Orthographic, // centre (2000, 1000, 0), extent 800 x 500
  FlatOrtho,    // extent height 0
  NoFocal,      // camera on, focal length 0
  AtTolerance,  // camera on, extent height and focal length exactly tol
  Turned,       // rotation rows x = (0,1,0), y = (0,0,1), z = (1,0,0)
};

// The views are in storage units, 1000 to the metre. The camera cases pass their own scale, so the
// expected numbers follow from the case and not from this model.
build::FileBuilder CameraFile() {
  build::FileBuilder file = DesignFile(L"C:\\p\\cameras.dgn");
  file.Model(0, L"Default").UorPerMeter(1000);
  build::ViewGroupBuilder &group = file.ViewGroups().Active();
  group.View(Perspective)
      .CameraOn(true)
      .Eye({1000, 0, 500})
      .FocalLength(2000)
      .Extent(1000, 500);
  group.View(Orthographic).Center({2000, 1000, 0}).Extent(800, 500);
  group.View(FlatOrtho).Center({1000, 0, 0}).Extent(800, 0);
  // No focal length is given, which leaves it at 0, while the extent is a normal one. That
  // separates the answers needing a focal length from the aspect ratio, which does not.
  group.View(NoFocal).CameraOn(true).Eye({0, 0, 0}).Extent(1000, 500);
  group.View(AtTolerance).CameraOn(true).FocalLength(kTol).Extent(1000, kTol);
  // The three rows differ and none is its own axis, so a mix-up of rows and columns, or of two
  // rows, shows in the directions.
  group.View(Turned)
      .Rotation(RotMatrix::FromRowValues(0, 1, 0, 0, 0, 1, 1, 0, 0))
      .Extent(10, 10);
  return file;
}

/// The answer of an optional getter of \p camera.
std::optional<double>
Optional(const DGNCamera &camera,
         IsValueSpecifiedEnum (DGNCamera::*getter)(double &) const) {
  // The value is handed on only when the getter says Specified, so an unanswered getter cannot
  // pass as an answer of 0.
  double value = 0;
  if ((camera.*getter)(value) != IsValueSpecifiedEnum::Specified)
    return std::nullopt;
  return value;
}

// The cases fill this by position, so the order of the fields must stay in step with them.
struct CameraAnswers {
  std::int32_t projection;
  double x, y, z;
  std::optional<double> focal, fieldOfView, orthoHeight, aspect;
};

// Copies all answers out, so the camera itself may be a temporary.
CameraAnswers Read(const DGNCamera &camera) {
  CameraAnswers out{};
  out.projection = camera.Projection();
  const Position p = camera.Position();
  out.x = p.X();
  out.y = p.Y();
  out.z = p.Z();
  out.focal = Optional(camera, &DGNCamera::FocalLength);
  out.fieldOfView = Optional(camera, &DGNCamera::FieldOfView);
  out.orthoHeight = Optional(camera, &DGNCamera::OrthoHeight);
  out.aspect = Optional(camera, &DGNCamera::AspectRatio);
  return out;
}

// Compares two optional answers: both must be absent, or both present and close.
void ExpectNear(const std::optional<double> &actual,
                const std::optional<double> &expected, const char *what,
                int view) {
  // Fatal, since reading an empty optional below is undefined. It leaves only this helper, so the
  // caller goes on with its other checks.
  ASSERT_EQ(actual.has_value(), expected.has_value())
      << what << " of view " << view;
  if (expected) {
    EXPECT_NEAR(*actual, *expected, 1e-12) << what << " of view " << view;
  }
}

// Opens the camera file anew for every test and builds cameras directly from its views, without a
// producer run.
class Cameras : public ::testing::Test {
protected:
  OpenedDesign design{CameraFile()};

  ViewInfo &View(int n) { return design.Producer().viewGroup->GetViewInfo(n); }
  // The unit is passed by value and the camera gets its address, which ends with this call. The
  // camera must therefore take what it needs while it is being constructed.
  std::unique_ptr<DGNCamera> Camera(int n, UnitInfo unit) {
    return std::make_unique<DGNCamera>(View(n), "C",
                                       UTF16String("Default - Camera"), &unit);
  }
};

TEST_F(Cameras, ReadTheViewGeometryInOutputUnits) {
  const std::optional<double> none;
  // The scale is in storage units per output unit, and the origin is in storage units, taken off
  // before scaling. For the second case x is (1000 - 100) / 1000 = 0.9 and y is (0 - 200) / 1000 =
  // -0.2.
  struct Case {
    int view;
    double scale;
    Position origin;
    // For the perspective view the focal length is 2000 / 1000 = 2, and the field of view comes
    // from half the width: 500 / 2000 = 0.25, so 2 atan(0.25). It is an angle and does not change
    // with the scale. The orthographic view gives 500 / 1000 = 0.5 as height and 800 / 500 = 1.6
    // as aspect ratio.
    CameraAnswers expected;
  } cases[] = {
      {Perspective,
       1000,
       {},
       {1, 1, 0, 0.5, 2.0, 2 * std::atan(0.25), none, 2.0}},
      {Perspective,
       1000,
       {100, 200, 0},
       {1, 0.9, -0.2, 0.5, 2.0, 2 * std::atan(0.25), none, 2.0}},
      {Orthographic, 1000, {}, {0, 2, 1, 0, none, none, 0.5, 1.6}},
      // A view without height has no aspect ratio and no ortho height.
      {FlatOrtho, 1000, {}, {0, 1, 0, 0, none, none, none, none}},
      {NoFocal, 1000, {}, {1, 0, 0, 0, none, none, none, 2.0}},
      // Values equal to the tolerance count as too small.
      {AtTolerance, 1000, {}, {1, 0, 0, 0, none, none, none, none}},
      // A unit scale of 0 (or below the tolerance) computes as 1.
      {Orthographic, 0, {}, {0, 2000, 1000, 0, none, none, 500.0, 1.6}},
      {Perspective,
       kTol / 2,
       {},
       {1, 1000, 0, 500, 2000.0, 2 * std::atan(0.25), none, 2.0}},
  };
  for (const Case &c : cases) {
    // The temporary camera lives until Read has copied its answers.
    const CameraAnswers a = Read(*Camera(c.view, UnitInfo{c.scale, c.origin}));
    EXPECT_EQ(a.projection, c.expected.projection) << "view " << c.view;
    EXPECT_NEAR(a.x, c.expected.x, 1e-12) << "view " << c.view;
    EXPECT_NEAR(a.y, c.expected.y, 1e-12) << "view " << c.view;
    EXPECT_NEAR(a.z, c.expected.z, 1e-12) << "view " << c.view;
    // Focal length and field of view are absent for orthographic views, and the ortho height is
    // absent for perspective ones.
    ExpectNear(a.focal, c.expected.focal, "focal length", c.view);
    ExpectNear(a.fieldOfView, c.expected.fieldOfView, "field of view", c.view);
    ExpectNear(a.orthoHeight, c.expected.orthoHeight, "ortho height", c.view);
    ExpectNear(a.aspect, c.expected.aspect, "aspect ratio", c.view);
  }
}

TEST_F(Cameras, DirectionsComeFromTheRotationRowsAndTheUnitIsMetres) {
  // Without a rotation the rows are the axes, so the camera looks along -z with y up.
  std::unique_ptr<DGNCamera> plain = Camera(Orthographic, UnitInfo{1000, {}});
  EXPECT_EQ(plain->Direction(), UnitVector(0, 0, -1));
  EXPECT_EQ(plain->UpVector(), UnitVector(0, 1, 0));
  // The third row is (1, 0, 0), so the direction is (-1, 0, 0), and the second row (0, 0, 1)
  // points up.
  std::unique_ptr<DGNCamera> turned = Camera(Turned, UnitInfo{1000, {}});
  EXPECT_EQ(turned->Direction(), UnitVector(-1, 0, 0))
      << "the negated third row";
  EXPECT_EQ(turned->UpVector(), UnitVector(0, 0, 1)) << "the second row";

  // Starts as Unset, so Meter can only come from the getter.
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  EXPECT_EQ(plain->DistanceUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Meter);
  EXPECT_EQ(plain->Id(), "C");
  EXPECT_EQ(plain->Label(), UTF16String("Default - Camera"));
  EXPECT_TRUE(plain->IsVisible()) << "the host's default";
}

TEST_F(Cameras, AnswerGeometryInfoOnlyWhenTreatedAs2d) {
  const UTF8String geometryInfo = TypeIds::DGNGeometryInfoTypeId();
  ExtensionDataContent content;
  // The flag has to be set before the camera is made, as the camera does not look at it again
  // later.
  design.Producer().treatedAs2d = false;
  std::unique_ptr<DGNCamera> in3d = Camera(Orthographic, UnitInfo{});
  EXPECT_EQ(in3d->ExtensionDataByTypeId(geometryInfo, content),
            IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(
      in3d->ExtensionDataByTypeId(TypeIds::DGNIsActiveModelTypeId(), content),
      IsValueSpecifiedEnum::NotSpecified);

  // Setting the flag now is too late for the first camera and affects the one made next.
  design.Producer().treatedAs2d = true;
  std::unique_ptr<DGNCamera> in2d = Camera(Orthographic, UnitInfo{});
  design.Producer().treatedAs2d = false; // the flag was copied at construction
  ASSERT_EQ(in2d->ExtensionDataByTypeId(geometryInfo, content),
            IsValueSpecifiedEnum::Specified);
  // The expected record is built with the helper function, so the test does not depend on how the
  // text is laid out.
  ExtensionDataContent expected;
  DGNUtil::SetGeometryInfoExtensionData(geometryInfo, true, 0, expected);
  EXPECT_EQ(content.Data().Str(), expected.Data().Str())
      << "display priority 0";
  // The active-model record is not answered by a camera in either mode, while an assembly answers
  // it in both.
  EXPECT_EQ(
      in2d->ExtensionDataByTypeId(TypeIds::DGNIsActiveModelTypeId(), content),
      IsValueSpecifiedEnum::NotSpecified);
}

TEST(Views, AnswerTheirFlagAndCamerasAndNoMembers) {
  DGNView view("V", UTF16String("Default - View"), true);
  view.AddCamera("C1");
  view.AddCamera("C2");
  // Adding an id again is not an error. It is dropped, and the first position stays.
  view.AddCamera("C1");
  EXPECT_EQ(Ids(view.CameraSet()), (std::vector<std::string>{"C1", "C2"}))
      << "one copy of C1";
  EXPECT_TRUE(view.IsDefaultView());
  EXPECT_FALSE(DGNView("W", UTF16String(), false).IsDefaultView());
  // Cameras are listed apart and do not count as members.
  EXPECT_EQ(view.NumberOfMembers(), 0u);
  EXPECT_TRUE(view.MemberSet().IsEmpty());
  EXPECT_EQ(view.Id(), "V");
  EXPECT_EQ(view.Label(), UTF16String("Default - View"));
}

// --- The file object's camera-and-view step --------------------------------

/// Model 0 "Ground Floor" (mm) with one line; model 1 "Other". The active
/// group's views are given by the test.
build::FileBuilder Site() {
  build::FileBuilder file = DesignFile(L"C:\\p\\site.dgn");
  build::ModelBuilder &model = file.Model(0, L"Ground Floor").UorPerMeter(1000);
  // With 1000 storage units and 1000 mm to the metre, one storage unit is one millimetre.
  model.MasterUnit(Bentley::DgnPlatform::UnitSystem::Metric, 1000, 1, L"mm");
  model.Line(10, {0, 0, 0}, {1000, 0, 0});
  // Gives the tests a second model for a view to show.
  file.Model(1, L"Other");
  return file;
}

// Runs the camera-and-view step alone on a file object and a part made by hand, so a test can
// choose the ids, the active flag and the owner, and then look at the registry and the part.
class CameraAndViewStep : public ::testing::Test {
protected:
  CameraAndViewStep() {
    build::FileBuilder file = Site();
    // The first view is closed, so the ids must carry the number 1. A step that took view 0
    // without asking whether it is open would show in the ids.
    file.ViewGroups().Active().View(0).Open(false);
    // A later view with an extent of its own, which the step must not pick.
    file.ViewGroups().Active().View(2).Center({3000, 0, 0}).Extent(2000, 1000);
    // Opened here and not in an initializer, because the views have to be in the builder first.
    design = std::make_unique<OpenedDesign>(file);
  }

  ObjectCollector &Registry() { return *design->Producer().Collector(); }
  // Always passes model 0 and varies only the object id, so one model can stand for several.
  void Step(const char *modelObjectId, bool isLastActive, IComponent *owner) {
    fileObject.ProduceCameraAndView(design->Model(0), modelObjectId,
                                    UTF16String("Ground Floor"), isLastActive,
                                    owner);
  }

  std::unique_ptr<OpenedDesign> design;
  // Declared after the design, so the file object and the part are destroyed before it.
  DGNFile fileObject{nullptr, UTF16String("C:\\p\\site.dgn")};
  DGNPart part{UTF16String("C:\\p\\site.dgn"), UTF16String("Ground Floor"), "M",
               false};
};

TEST_F(CameraAndViewStep, NumbersTheIdsByTheFirstOpenView) {
  // The ids are built from the model object id, a fixed middle part and the view number: M,
  // _DGN_Camera_ and 1.
  Step("M", false, &part);
  EXPECT_EQ(Ids(part.CameraSet()),
            (std::vector<std::string>{"M_DGN_Camera_1"}));
  EXPECT_EQ(Ids(part.ViewSet()), (std::vector<std::string>{"M_DGN_View_1"}));
  auto *camera =
      dynamic_cast<DGNCamera *>(Registry().QueryObject("M_DGN_Camera_1"));
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->Label(), UTF16String("Ground Floor - Camera"));
  auto *view = dynamic_cast<DGNView *>(Registry().QueryObject("M_DGN_View_1"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Label(), UTF16String("Ground Floor - View"));
  // The active flag was false here, so the view is the default purely because it is the owner's
  // first.
  EXPECT_TRUE(view->IsDefaultView()) << "the owner held no view";
  EXPECT_EQ(Ids(view->CameraSet()),
            (std::vector<std::string>{"M_DGN_Camera_1"}));
}

TEST_F(CameraAndViewStep,
       ReusesRegisteredObjectsAndDefaultsOnlyTheFirstOrActiveView) {
  Step("M", false, &part);
  // Counted after the first step, so any object made by the second one would show.
  const std::size_t registered = Registry().OwnedCount();
  Step("M", false, &part);
  EXPECT_EQ(Registry().OwnedCount(), registered)
      << "the camera and the view are reused";
  EXPECT_EQ(Ids(part.CameraSet()),
            (std::vector<std::string>{"M_DGN_Camera_1"}));
  EXPECT_EQ(Ids(part.ViewSet()), (std::vector<std::string>{"M_DGN_View_1"}));

  // A new model id gives a new camera and view from the same platform view, because reuse goes by
  // object id.
  Step("N", false, &part);
  auto *second =
      dynamic_cast<DGNView *>(Registry().QueryObject("N_DGN_View_1"));
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->IsDefaultView()) << "the owner held a view already";
  // The active flag makes this view a default although the owner already holds two.
  Step("A", true, &part);
  auto *active =
      dynamic_cast<DGNView *>(Registry().QueryObject("A_DGN_View_1"));
  ASSERT_NE(active, nullptr);
  EXPECT_TRUE(active->IsDefaultView()) << "the last active model's view";
  EXPECT_EQ(Ids(part.ViewSet()),
            (std::vector<std::string>{"M_DGN_View_1", "N_DGN_View_1",
                                      "A_DGN_View_1"}));
}

TEST_F(CameraAndViewStep, MakesNothingWithoutAModelAPartOrAViewGroup) {
  const std::size_t registered = Registry().OwnedCount();
  // The active flag is true in all these calls, so it cannot be what holds the step back.
  Step("M", true, nullptr);
  IPart otherKind; // a component that is not a DGNPart
  Step("M", true, &otherKind);
  fileObject.ProduceCameraAndView(nullptr, "M", UTF16String("G"), true, &part);
  // Comes last, because it changes the producer: without a view group the calls above would make
  // nothing whatever their arguments.
  design->Producer().viewGroup = nullptr;
  Step("M", true, &part);
  // Checks the registry as well as the part, so an object made but not listed would be noticed.
  EXPECT_EQ(Registry().OwnedCount(), registered);
  EXPECT_TRUE(part.CameraSet().IsEmpty());
  EXPECT_TRUE(part.ViewSet().IsEmpty());
}

TEST(CameraAndViewInARun, TheActiveModelsPartListsItsCameraAndDefaultView) {
  build::FileBuilder file = Site();
  // View 0 is open this time and shows model 0, so the ids end in 0.
  file.ViewGroups()
      .Active()
      .View(0)
      .RootModel(0)
      .CameraOn(true)
      .Eye({1000, 0, 500})
      .FocalLength(2000)
      .Extent(1000, 500);
  // The run takes the finished file, so the views must be set up before this.
  ProducerRun run(file);
  DGNPart &part = run.Part("site.dgn_0");
  EXPECT_EQ(Ids(part.CameraSet()),
            (std::vector<std::string>{"site.dgn_0_DGN_Camera_0"}));
  EXPECT_EQ(Ids(part.ViewSet()),
            (std::vector<std::string>{"site.dgn_0_DGN_View_0"}));
  auto *camera = run.As<ICamera>("site.dgn_0_DGN_Camera_0");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->Projection(), 1);
  // The eye is at 1000 storage units, and 1000 / 1000 gives 1 metre. In the same way z is 500 /
  // 1000 = 0.5.
  EXPECT_NEAR(camera->Position().X(), 1.0, 1e-12)
      << "storage units become metres";
  EXPECT_NEAR(camera->Position().Z(), 0.5, 1e-12);
  auto *view = run.As<IView>("site.dgn_0_DGN_View_0");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsDefaultView());
  EXPECT_EQ(Ids(view->CameraSet()),
            (std::vector<std::string>{"site.dgn_0_DGN_Camera_0"}));
}

TEST(CameraAndViewInARun,
     NoCameraWhenTheFirstOpenViewShowsAnotherModelOrNoneIsOpen) {
  build::FileBuilder otherModel = Site();
  // The first open view shows model 1. View 1 shows the right model, but the search does not go on
  // to it.
  otherModel.ViewGroups().Active().View(0).RootModel(1);
  otherModel.ViewGroups().Active().View(1).RootModel(0);
  build::FileBuilder allClosed = Site();
  // The one view set up for this file is closed, so there is no open view to take.
  allClosed.ViewGroups().Active().View(0).Open(false);
  // Both files must give the same result, a part without camera or view.
  for (const build::FileBuilder *file : {&otherModel, &allClosed}) {
    ProducerRun run(*file);
    DGNPart &part = run.Part("site.dgn_0");
    EXPECT_TRUE(part.CameraSet().IsEmpty());
    EXPECT_TRUE(part.ViewSet().IsEmpty());
    // Number 1 would appear if the search went on to the next view, number 0 if the model or the
    // open state were not checked.
    EXPECT_EQ(run.As<IObject>("site.dgn_0_DGN_Camera_1"), nullptr);
    EXPECT_EQ(run.As<IObject>("site.dgn_0_DGN_Camera_0"), nullptr);
  }
}

} // namespace
