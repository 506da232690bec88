//===- HostViewSupport.h - What a host reads of a produced part -----------===//
//
// The end-to-end tests read the producer's objects as a host does: through
// IProducer and the host interfaces alone. ProducedPart runs a producer over
// a file on disk and hands out the root file's first model and, when it is a
// part, its children; WorldPoints gives one child's coordinates where the
// host places them (the curve data, point or point cloud in metres, mapped
// by the child's transform), consecutive curve-data pieces joined without
// repeating the shared end points.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_SUPPORT_HOSTVIEWSUPPORT_H
#define VESK_TESTS_SUPPORT_HOSTVIEWSUPPORT_H

#include "vesk/dgn_producer/DGNProducer.h"
#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/interfaces/CurveData.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IInstance.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/IPoint.h"
#include "vesk/api/interfaces/IPointCloud.h"
#include "vesk/testkit/RecordingEventManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vesk {
namespace testing {

inline Position Place(const IGeometry &object, double x, double y, double z) {
  const Matrix3d *m = object.Transform();
  return m ? m->Apply(Position(x, y, z)) : Position(x, y, z);
}

inline void AppendJoined(std::vector<Position> &points, const Position &p) {
  if (!points.empty() && std::fabs(points.back().X() - p.X()) < 1e-9 &&
      std::fabs(points.back().Y() - p.Y()) < 1e-9 &&
      std::fabs(points.back().Z() - p.Z()) < 1e-9)
    return;
  points.push_back(p);
}

/// The placed points of a curve's lines and polylines, a point, or a point
/// cloud (see the file comment); other curve data contributes nothing.
inline std::vector<Position> WorldPoints(const IObject &child) {
  std::vector<Position> points;
  if (const auto *curve = dynamic_cast<const ICurve *>(&child)) {
    for (std::size_t i = 0; i < curve->CurveDataCount(); ++i) {
      const ICurveData *data = curve->CurveDataAt(i);
      double x = 0, y = 0, z = 0;
      if (const auto *line = dynamic_cast<const IStraightData *>(data)) {
        double dx = 0, dy = 0, dz = 0;
        line->Origin(x, y, z);
        line->Direction(dx, dy, dz);
        AppendJoined(points, Place(*curve, x, y, z));
        AppendJoined(points, Place(*curve, x + dx, y + dy, z + dz));
      } else if (const auto *polyline =
                     dynamic_cast<const IPolyLineData *>(data)) {
        std::uint32_t count = 0;
        polyline->PointCount(count);
        for (std::uint32_t k = 0; k < count; ++k) {
          polyline->PointAt(static_cast<std::int32_t>(k), x, y, z);
          AppendJoined(points, Place(*curve, x, y, z));
        }
      }
    }
  } else if (const auto *point = dynamic_cast<const IPoint *>(&child)) {
    points.push_back(Place(*point, point->X(), point->Y(), point->Z()));
  } else if (const auto *cloud = dynamic_cast<const IPointCloud *>(&child)) {
    for (std::uint64_t k = 0; k < cloud->PointCount(); ++k) {
      double x = 0, y = 0, z = 0;
      cloud->PointAt(k, x, y, z);
      points.push_back(Place(*cloud, x, y, z));
    }
  }
  return points;
}

/// A geometry object below a component and the instance matrices that place
/// it, composed (the outermost applied last).
struct PlacedObject {
  IObject *object = nullptr;
  Matrix3d placement;
};

/// Every geometry object below \p component (a part, an assembly or an
/// instance's prototype), in child order; \p load answers objects by id.
template <class Load>
void CollectPlaced(Load &&load, const IObject *component,
                   const Matrix3d &placement, std::vector<PlacedObject> &out,
                   int depth = 0) {
  ASSERT_LT(depth, 64) << "instances nested too deep";
  auto visit = [&](const UTF8String &id) {
    IObject *child = load(id);
    ASSERT_NE(child, nullptr) << id.Str();
    if (const auto *instance = dynamic_cast<const IInstance *>(child)) {
      const Matrix3d inner = placement * *instance->Transform();
      CollectPlaced(load, load(instance->InstanceChild().Id()), inner, out,
                    depth + 1);
    } else if (dynamic_cast<const IGeometry *>(child)) {
      out.push_back(PlacedObject{child, placement});
    }
  };
  if (const auto *assembly = dynamic_cast<const IAssembly *>(component))
    for (std::size_t i = 0; i < assembly->NumberOfChildren(); ++i)
      visit(assembly->Child(i).Id());
  else if (const auto *part = dynamic_cast<const IPart *>(component))
    for (std::size_t i = 0; i < part->NumberOfChildren(); ++i)
      visit(part->Child(i).Id());
}

inline std::vector<Position> PlacedPoints(const PlacedObject &placed) {
  std::vector<Position> points = WorldPoints(*placed.object);
  for (Position &p : points)
    p = placed.placement.Apply(p);
  return points;
}

/// |actual - expected| within \p relative of the expected magnitude (and of
/// 1 for values near 0).
inline void ExpectRelativelyNear(double actual, double expected,
                                 double relative, const std::string &what) {
  EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::fabs(expected)))
      << what;
}

/// A producer run over a file on disk, through the exported producer, and
/// the root file's first model: as a component, and as a part when it is
/// one.
class ProducedPart {
public:
  explicit ProducedPart(const std::string &path,
                        DGNProducerOptions *options = nullptr)
      : producer(UTF16String(path.c_str()), options) {
    producer.BeginProcess(IdSet(), nullptr, &events);
    file = dynamic_cast<IFile *>(producer.Load(producer.RootObjectId().Id()));
    if (file && file->NumberOfChildren() > 0)
      component = producer.Load(file->Child(0).Id());
    part = dynamic_cast<IPart *>(component);
  }
  ~ProducedPart() { producer.EndProcess(); }
  ProducedPart(const ProducedPart &) = delete;
  ProducedPart &operator=(const ProducedPart &) = delete;

  /// The number of models the root file has.
  std::size_t ModelCount() const { return file ? file->NumberOfChildren() : 0; }

  /// The part's children, in order.
  std::vector<IObject *> Children() {
    std::vector<IObject *> children;
    for (std::size_t i = 0; part && i < part->NumberOfChildren(); ++i)
      children.push_back(producer.Load(part->Child(i).Id()));
    return children;
  }

  /// Every geometry object below the first model, placed (see CollectPlaced).
  std::vector<PlacedObject> Placed() {
    std::vector<PlacedObject> out;
    CollectPlaced([this](const UTF8String &id) { return producer.Load(id); },
                  component, Matrix3d(), out);
    return out;
  }

  DGNProducer producer;
  RecordingEventManager events;
  IFile *file = nullptr;
  IObject *component = nullptr;
  IPart *part = nullptr;
};

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_SUPPORT_HOSTVIEWSUPPORT_H
