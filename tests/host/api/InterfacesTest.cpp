//===- InterfacesTest.cpp - Host interfaces, defaults and child ids -------===//

#include "vesk/api/VeskApi.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Vesk;

namespace {

// Checks what the host interfaces do by themselves, using test classes that override little more
// than Id(), so that the other answers are the interfaces' defaults. The same objects then go
// through casts between bases, visitor dispatch and the child id types, which take their id and
// kind from the object they are given. TestLine supplies curve data whose content depends on one
// length. The last test covers polygons, which are created by a factory and released by their own
// Destroy.
class TestFile : public IFile {
public:
  UTF8String Id() const override { return "file_1"; }
};

class TestPart : public IPart {
public:
  UTF8String Id() const override { return "part_1"; }
};

class TestInstance : public IInstance {
public:
  UTF8String Id() const override { return "instance_1"; }
};

class TestCurve : public ICurve {
public:
  UTF8String Id() const override { return "curve_1"; }
};

class TestCallout : public IAnnotationCallout {
public:
  UTF8String Id() const override { return "callout_1"; }
};

class TestLine : public IStraightData {
public:
  explicit TestLine(double lineLength)
      : IStraightData(nullptr), length(lineLength) {}
  DataReturnCodeEnum Origin(double &x, double &y, double &z) const override {
    x = y = z = 0.0;
    return DataReturnCodeEnum::Success;
  }
  DataReturnCodeEnum Direction(double &x, double &y, double &z) const override {
    // The length goes into the data unscaled, so two lines of different length differ here and
    // nowhere else; the checksum test relies on that.
    x = length;
    y = z = 0.0;
    return DataReturnCodeEnum::Success;
  }

private:
  double length;
};

class KindRecorder : public ObjectVisitor {
public:
  // Overridden so that a kind sent to the general member instead of its own would show up as
  // "object".
  void VisitObject(const IObject &) override { kinds += "object "; }
  void VisitFile(const IFile &) override { kinds += "file "; }
  void VisitPart(const IPart &) override { kinds += "part "; }
  void VisitInstance(const IInstance &) override { kinds += "instance "; }
  void VisitCurve(const ICurve &) override { kinds += "curve "; }
  void VisitStraightData(const IStraightData &) override { kinds += "line "; }
  std::string kinds;
};

TEST(InterfacesTest, DefaultsAreNeutral) {
  TestPart part;
  // Given a real unit beforehand, so that a default which wrote to the argument would be noticed.
  UnitTypeEnum unit = UnitTypeEnum::Meter;
  EXPECT_EQ(part.LengthUnit(unit), IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(unit, UnitTypeEnum::Meter); // untouched
  EXPECT_TRUE(part.Properties().IsEmpty());
  EXPECT_EQ(part.FileProperties(), nullptr);
  EXPECT_FALSE(part.IsThreadSafe());
  EXPECT_EQ(part.NumberOfChildren(), 0u);
  EXPECT_THROW(part.Child(0), std::out_of_range);
  ExtensionDataContent content;
  EXPECT_EQ(part.ExtensionDataByTypeId("any", content),
            IsValueSpecifiedEnum::NotSpecified);

  TestCurve curve;
  EXPECT_EQ(curve.Transform(), nullptr);
  EXPECT_TRUE(curve.IsVisible());
  EXPECT_TRUE(curve.IsNetVisible());
  EXPECT_EQ(curve.LinearTolerance(), -1.0);
  EXPECT_EQ(curve.StylesMap(), nullptr);

  // IProducer can be created directly, so it must not gain a pure virtual member without this test
  // ceasing to compile.
  IProducer producer;
  EXPECT_EQ(producer.SerializedJournalString(), "");
  EXPECT_EQ(producer.ParseSerializedJournalString("x"),
            IsValueSpecifiedEnum::NotSpecified);
  EXPECT_TRUE(producer.RootObjectId().IsEmpty());
}

TEST(InterfacesTest, FileAnswersItsOwnDisplayLengthUnit) {
  TestFile file;
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  EXPECT_EQ(file.DisplayLengthUnit(unit), IsValueSpecifiedEnum::NotSpecified);
  file.SetDisplayLengthUnit(UnitTypeEnum::Foot);
  // The argument is filled only when the answer is Specified; callers have to look at the return
  // value before using the unit.
  EXPECT_EQ(file.DisplayLengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Foot);
}

TEST(InterfacesTest, KindsAreFoundByCastsAcrossBases) {
  TestFile file;
  TestInstance instance;
  // These pointers refer to base parts of the objects. The dynamic_casts below go sideways through
  // the runtime type, which works only while IObject is an unambiguous base.
  const IAttributeSets *sets = &file;
  const ITransformable *placed = &instance;
  EXPECT_EQ(dynamic_cast<const IObject *>(sets),
            static_cast<const IObject *>(&file));
  EXPECT_EQ(dynamic_cast<const IObject *>(placed)->Id(), "instance_1");
  const IObject *object = &file;
  EXPECT_NE(dynamic_cast<const IFile *>(object), nullptr);
  // A failed pointer cast gives null, so kinds can be probed one after another.
  EXPECT_EQ(dynamic_cast<const IComponent *>(object), nullptr);
}

TEST(InterfacesTest, AcceptVisitorCallsTheKindsMember) {
  TestFile file;
  TestPart part;
  TestInstance instance;
  TestCurve curve;
  TestLine line(2.0);
  KindRecorder recorder;
  // The casts give the list a single element type; the visitor member must then be found from the
  // runtime type alone.
  for (const IObject *object : {static_cast<const IObject *>(&file),
                                static_cast<const IObject *>(&part),
                                static_cast<const IObject *>(&instance),
                                static_cast<const IObject *>(&curve)})
    object->AcceptVisitor(&recorder);
  static_cast<const ICurveData &>(line).AcceptVisitor(&recorder);
  // A null visitor is accepted and adds nothing to the recorded kinds.
  file.AcceptVisitor(nullptr);
  EXPECT_EQ(recorder.kinds, "file part instance curve line ");
}

TEST(InterfacesTest, CurveDataCheckSumFollowsTheData) {
  // Two separate objects with equal data must agree, so the sum may not depend on an object's
  // address.
  EXPECT_EQ(TestLine(2.0).CheckSum(), TestLine(2.0).CheckSum());
  EXPECT_NE(TestLine(2.0).CheckSum(), TestLine(3.0).CheckSum());
}

TEST(InterfacesTest, ChildIdsNameTheirChild) {
  TestFile file;
  TestPart part;
  TestInstance instance;
  TestCurve curve;
  TestCallout callout;
  EXPECT_EQ(FileChildId(&part).Id(), "part_1");
  EXPECT_EQ(InstanceChildId(&file).Id(), "file_1");
  EXPECT_EQ(InstanceChildId(&file).Kind(), ChildKindEnum::File);
  EXPECT_EQ(AssemblyChildId(&instance).Id(), "instance_1");
  EXPECT_EQ(AssemblyChildId::Create(&instance).Kind(), ChildKindEnum::Instance);
  // A curve is filed under the general kind Geometry, not under a kind of its own.
  EXPECT_EQ(AssemblyChildId::Create(&curve).Kind(), ChildKindEnum::Geometry);
  EXPECT_EQ(PartChildId(&callout).Kind(), ChildKindEnum::AnnotationCallout);
  EXPECT_EQ(AnnotationCalloutElementChildId::Create(&curve).Id(), "curve_1");
  EXPECT_EQ(RootId(&file).Id(), "file_1");
  // The cast gives the null pointer a type and so picks the constructor. A null child makes an
  // empty id and is not asked for its Id().
  EXPECT_TRUE(RootId(static_cast<const IFile *>(nullptr)).IsEmpty());
  EXPECT_TRUE(PartChildId(static_cast<const IGeometry *>(nullptr)).IsEmpty());
}

TEST(InterfacesTest, PolygonsAreMadeAndFreedThroughTheFactory) {
  EditablePolygon *triangle = PolygonFactory::Create(3);
  const std::uint32_t vertices[] = {0, 1, 2};
  const std::int32_t normals[] = {2, 1, 0};
  triangle->SetVertexIndices(3, vertices);
  triangle->SetNormalIndices(3, normals);
  EXPECT_EQ(triangle->CornerCount(), 3u);
  EXPECT_EQ(triangle->VertexIndices()[2], 2u);
  EXPECT_EQ(triangle->NormalIndices()[0], 2u);
  // As an unsigned 32-bit index -1 would turn into 4294967295, so the signed overload has to
  // refuse it.
  const std::int32_t negative[] = {0, -1, 2};
  EXPECT_THROW(triangle->SetVertexIndices(3, negative), std::invalid_argument);
  // A bare nullptr would fit both the signed and the unsigned overload.
  EXPECT_THROW(triangle->SetVertexIndices(
                   3, static_cast<const std::uint32_t *>(nullptr)),
               std::invalid_argument);
  // The polygon is released through Destroy, not delete. Failed EXPECT checks do not end the test,
  // so this line is still reached after them.
  triangle->Destroy();
}

} // namespace
