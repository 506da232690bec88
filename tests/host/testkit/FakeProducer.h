// A small hand-made producer for the walker's tests: a file with a part and
// an assembly, a curve with line and polyline data, a render style, a
// layer, a geometric set that contains itself, an instance of the part, a
// child that is not registered and a point whose getter throws.

#ifndef VESK_TESTS_HOST_TESTKIT_FAKEPRODUCER_H
#define VESK_TESTS_HOST_TESTKIT_FAKEPRODUCER_H

#include "vesk/api/ChildIds.h"
#include "vesk/api/Color.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/Property.h"
#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/Variant.h"
#include "vesk/api/interfaces/CurveData.h"
#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IGeometricSet.h"
#include "vesk/api/interfaces/IInstance.h"
#include "vesk/api/interfaces/ILayer.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/IPoint.h"
#include "vesk/api/interfaces/IProducer.h"
#include "vesk/api/interfaces/IRenderStyle.h"
#include "vesk/api/interfaces/IUniverse.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace FakeHost {

using namespace Vesk;

// Provides a fixed graph of objects in memory for tests that walk a producer. The FakeProducer
// constructor builds it from the bottom up, keeps the objects in a map by id, and gives parents
// plain pointers to their children. A walk starts at RootObjectId and follows the child ids, while
// styles, layers and properties are named by id strings that have to match the ids used here. The
// awkward cases are part of the graph: a cycle, a getter that throws, an unknown property and an
// object that Load cannot find.
inline const char *const kAnsweredTypeId = "TYPE-ANSWERED";
// FakeCurve answers NotSpecified for this id, as for any id other than the one above.
inline const char *const kUnansweredTypeId = "TYPE-UNANSWERED";

// Id and label for any interface.
template <typename Interface> class Named : public Interface {
public:
  // Copies both texts into strings, so the object does not depend on how long the caller's
  // pointers live.
  Named(const char *objectId, const char *displayName)
      : id(objectId), label(displayName) {}
  UTF8String Id() const override { return id; }
  UTF16String Label() const override { return UTF16String(label.c_str()); }

private:
  std::string id;
  std::string label;
};

class FakeLine : public IStraightData {
public:
  FakeLine() : IStraightData(nullptr) {}
  DataReturnCodeEnum Origin(double &x, double &y, double &z) const override {
    x = 1.0, y = 2.0, z = 3.0;
    return DataReturnCodeEnum::Success;
  }
  DataReturnCodeEnum Direction(double &x, double &y, double &z) const override {
    x = 0.0, y = 0.0, z = 1.0;
    return DataReturnCodeEnum::Success;
  }
  DataReturnCodeEnum ParameterRange(Interval &range) const override {
    // With the origin and direction above, the line runs from (1, 2, 3) to (1, 2, 4).
    range = Interval(0.0, 1.0);
    return DataReturnCodeEnum::Success;
  }
};

class FakePolyLine : public IPolyLineData {
public:
  FakePolyLine() : IPolyLineData(nullptr) {}
  DataReturnCodeEnum PointCount(std::uint32_t &count) const override {
    count = 2;
    return DataReturnCodeEnum::Success;
  }
  DataReturnCodeEnum PointAt(std::int32_t index, double &x, double &y,
                             double &z) const override {
    // The index is signed, so negative values are refused as well. The outputs stay untouched on
    // failure.
    if (index < 0 || index > 1)
      return DataReturnCodeEnum::Failure;
    // Index 0 gives (0, 0, 0) and index 1 gives (0.5, -0.25, 0). The minus applies to the integer,
    // so index 0 yields 0.0 and not -0.0, which would be written differently.
    x = index * 0.5, y = -index * 0.25, z = 0.0;
    return DataReturnCodeEnum::Success;
  }
  DataReturnCodeEnum IsClosed(bool &closed) const override {
    closed = false;
    return DataReturnCodeEnum::Success;
  }
};

class FakeCurve : public Named<ICurve> {
public:
  FakeCurve() : Named("curve", "Line 7") {
    // The order fixes the indices: the line is data 0 and the polyline is data 1.
    data.push_back(std::make_unique<FakeLine>());
    data.push_back(std::make_unique<FakePolyLine>());
    // Changes one element, so that the curve's transform differs from a default matrix.
    placement.SetElement(0, 3, 10.0);
  }
  std::size_t CurveDataCount() const override { return data.size(); }
  ICurveData *CurveDataAt(std::size_t index) const override {
    // The curve keeps ownership and hands out a plain pointer. An index past the end throws
    // std::out_of_range.
    return data.at(index).get();
  }
  IdSet Styles() const override { return IdSet{"style"}; }
  const Matrix3d *Transform() const override { return &placement; }
  const IdSet &Properties() const override { return properties; }
  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum &unit) const override {
    unit = UnitTypeEnum::Meter;
    return IsValueSpecifiedEnum::Specified;
  }
  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override {
    // For any other id the method returns before it touches content.
    if (typeId != kAnsweredTypeId)
      return IsValueSpecifiedEnum::NotSpecified;
    content.SetTypeId(typeId);
    content.SetData(R"({"answer":42})");
    return IsValueSpecifiedEnum::Specified;
  }

private:
  std::vector<std::unique_ptr<ICurveData>> data;
  Matrix3d placement;
  // "prop1" is in the database of FakeUniverse, "ghost" is not, so one id can be resolved and the
  // other cannot.
  IdSet properties{"prop1", "ghost"};
};

class FakeStyle : public Named<IRenderStyle> {
public:
  FakeStyle() : Named("style", "red") {}
  IsValueSpecifiedEnum DiffuseColor(Color &color) const override {
    color = Color(255, 0, 0, 255);
    return IsValueSpecifiedEnum::Specified;
  }
  IsValueSpecifiedEnum Opacity(double &opacity) const override {
    opacity = 0.5;
    return IsValueSpecifiedEnum::Specified;
  }
};

class FakeLayer : public Named<ILayer> {
public:
  FakeLayer() : Named("layer", "Default") {}
  int LayerNumber() const override { return 64; }
  const IdSet &MemberSet() const override { return members; }
  bool IsVisible() const override { return false; }

private:
  // Refers to the curve by id, not by pointer, so the text has to equal the id that FakeCurve
  // passes to Named.
  IdSet members{"curve"};
};

class FakeSet : public Named<IGeometricSet> {
public:
  FakeSet() : Named("set", "Set") {}
  std::size_t NumberOfChildren() const override { return 1; }
  GeometricSetChildId Child(std::size_t) const override {
    // The set is its own child, so a walk that does not remember visited objects would never end.
    return GeometricSetChildId(this);
  }
};

class FakePoint : public Named<IPoint> {
public:
  FakePoint(const char *objectId, bool isBroken)
      : Named(objectId, "Point"), broken(isBroken) {}
  double X() const override {
    // Only X throws. Id and Label still work, so a broken point can be registered and named before
    // its coordinates are read.
    if (broken)
      throw GeneralException("point is damaged");
    return 1.5;
  }

private:
  bool broken;
};

class FakePart : public Named<IPart> {
public:
  // The part borrows both pointers; the producer owns the curve and the set and must outlive any
  // use of them.
  FakePart(const IGeometry *theCurve, const IGeometry *theSet)
      : Named("part", "Default"), curve(theCurve), set(theSet) {}
  std::size_t NumberOfChildren() const override { return 2; }
  PartChildId Child(std::size_t index) const override {
    if (index == 0)
      return PartChildId(curve);
    if (index == 1)
      return PartChildId(set);
    // NumberOfChildren gives 2, so a walk that keeps to the count never gets here.
    throw GeneralException("Invalid index to child of FakePart.");
  }
  IdSet StyleSet() const override { return IdSet{"style"}; }
  IdSet LayerSet() const override { return IdSet{"layer"}; }
  IdSet Styles() const override { return IdSet{"style"}; }

private:
  const IGeometry *curve;
  const IGeometry *set;
};

class FakeInstance : public Named<IInstance> {
public:
  explicit FakeInstance(const IComponent *thePart)
      : Named("inst", "Cell"), part(thePart) {}
  InstanceChildId InstanceChild() const override {
    return InstanceChildId(part);
  }
  // Points into the instance itself, so the matrix is valid for as long as the instance lives.
  const Matrix3d *Transform() const override { return &identity; }

private:
  const IComponent *part;
  Matrix3d identity;
};

class FakeAssembly : public Named<IAssembly> {
public:
  explicit FakeAssembly(std::vector<AssemblyChildId> theChildren)
      : Named("asm", "Sheet"), children(std::move(theChildren)) {}
  std::size_t NumberOfChildren() const override { return children.size(); }
  AssemblyChildId Child(std::size_t index) const override {
    // Throws std::out_of_range for an index past the end, unlike FakePart, which throws a
    // GeneralException.
    return children.at(index);
  }

private:
  std::vector<AssemblyChildId> children;
};

class FakeFile : public Named<IFile> {
public:
  FakeFile(const IComponent *thePart, const IComponent *theAssembly)
      : Named("file", "site"), part(thePart), assembly(theAssembly) {}
  std::size_t NumberOfChildren() const override { return 2; }
  FileChildId Child(std::size_t index) const override {
    return FileChildId(index == 0 ? part : assembly);
  }
  bool IsRootFile() const override { return true; }

private:
  const IComponent *part;
  const IComponent *assembly;
};

class FakeUniverse : public IUniverse {
public:
  FakeUniverse() {
    // The first argument is the id that FakeCurve lists among its properties; the two must stay
    // the same.
    database.AddProperty(new PropertySingle(
        "prop1", UTF16String("Colour"), new ValueWString(UTF16String("red"))));
  }
  unsigned NumberOfUniverseProperties() const override { return 1; }
  IsValueSpecifiedEnum UniversePropertyAt(unsigned index, UTF8String &name,
                                          Variant &value) const override {
    // Matches the count of 1 above; for other indices name and value are left as they were.
    if (index != 0)
      return IsValueSpecifiedEnum::NotSpecified;
    name = "IsFromDGN";
    value = Variant::FromBool(true);
    return IsValueSpecifiedEnum::Specified;
  }
  ::Vesk::PropertyDatabase *PropertyDatabase() const override {
    return &database;
  }

private:
  // Mutable because the const accessor above returns a non-const pointer to it. The full name is
  // needed since the accessor is also called PropertyDatabase and hides the type inside this
  // class.
  mutable ::Vesk::PropertyDatabase database;
};

// The producer: owns every object; "nowhere" exists but is not registered.
class FakeProducer : public IProducer {
public:
  // Children come before their parents, because each parent takes pointers to finished objects.
  // The part is reached twice in a walk: directly from the file, and through the instance in the
  // assembly.
  FakeProducer() {
    auto *curve = Add(std::make_unique<FakeCurve>());
    auto *set = Add(std::make_unique<FakeSet>());
    auto *part = Add(std::make_unique<FakePart>(curve, set));
    auto *instance = Add(std::make_unique<FakeInstance>(part));
    auto *broken = Add(std::make_unique<FakePoint>("broken", true));
    auto *assembly =
        Add(std::make_unique<FakeAssembly>(std::vector<AssemblyChildId>{
            AssemblyChildId(instance), AssemblyChildId(broken),
            AssemblyChildId(&nowhere)}));
    // Kept as a member as well, since RootObjectId needs it; the map still owns the file.
    file = Add(std::make_unique<FakeFile>(part, assembly));
    Add(std::make_unique<FakeStyle>());
    Add(std::make_unique<FakeLayer>());
  }

  RootId RootObjectId() const override {
    // With hasRoot off the id is empty, which lets a test cover a producer without a root while
    // the objects remain loadable.
    return hasRoot ? RootId(file) : RootId();
  }
  const IUniverse *LoadUniverse() override { return &universe; }
  IObject *Load(const UTF8String &id) override {
    auto found = objects.find(id.Str());
    // Null stands for an unknown id. That includes "nowhere", which the assembly lists as a child
    // although it is not in the map.
    return found == objects.end() ? nullptr : found->second.get();
  }

  // Public so that a test can switch the root off after construction.
  bool hasRoot = true;

private:
  template <typename T> T *Add(std::unique_ptr<T> object) {
    // Taken before the move, as object is empty afterwards and the pointer is still needed for the
    // key and the result.
    T *raw = object.get();
    // Ids must be unique: a second object with the same id would replace the first and free it,
    // while parents may still point to it.
    objects[raw->Id().Str()] = std::move(object);
    return raw;
  }

  std::map<std::string, std::unique_ptr<IObject>> objects;
  // A direct member rather than a map entry, so it has a valid address but cannot be loaded by id.
  FakePoint nowhere{"nowhere", false};
  const IFile *file = nullptr;
  FakeUniverse universe;
};

} // namespace FakeHost

#endif // VESK_TESTS_HOST_TESTKIT_FAKEPRODUCER_H
