#include "DgnPlatform/GPArray.h"

#include <algorithm>
#include <mutex>

namespace Bentley {
namespace DgnPlatform {
namespace {

struct Pool {
  std::mutex mutex;
  std::vector<std::unique_ptr<GPArray>> free;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

constexpr int kStrokesPerSpan = 32;

} // namespace

GPArray* GPArray::Grab() {
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> lock(pool.mutex);
  if (pool.free.empty())
    return new GPArray();
  GPArray* array = pool.free.back().release();
  pool.free.pop_back();
  return array;
}

void GPArray::Drop(GPArray* array) {
  if (array == nullptr)
    return;
  array->Empty();
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> lock(pool.mutex);
  pool.free.emplace_back(array);
}

GPArray::GPArray() = default;
GPArray::~GPArray() = default;

void GPArray::Empty() {
  m_entries.clear();
  m_arcs.clear();
  m_bcurves.clear();
}

bool GPArray::Add(const CurveVector& curves, bool strokeBsplines) {
  size_t before = m_entries.size();
  for (const ICurvePrimitivePtr& primitive : curves)
    if (primitive.IsValid())
      AddPrimitive(*primitive, strokeBsplines);
  return m_entries.size() > before;
}

void GPArray::AddPoints(const DPoint3d* points, size_t count, int curveType,
                        int payload) {
  for (size_t i = 0; i < count; ++i)
    m_entries.push_back(Entry{points[i], curveType, i + 1 == count, payload});
}

void GPArray::AddPrimitive(const ICurvePrimitive& primitive,
                           bool strokeBsplines) {
  if (const DSegment3d* line = primitive.GetLineCP()) {
    AddPoints(line->point, 2, CURVE_TYPE_LineString, -1);
  } else if (const bvector<DPoint3d>* lineString =
                 primitive.GetLineStringCP()) {
    AddPoints(lineString->data(), lineString->size(), CURVE_TYPE_LineString,
              -1);
  } else if (const DEllipse3d* arc = primitive.GetArcCP()) {
    DPoint3d frame[3] = {arc->center,
                         DPoint3d::FromSumOf(arc->center, arc->vector0),
                         DPoint3d::FromSumOf(arc->center, arc->vector90)};
    m_arcs.push_back(ArcData{arc->start, arc->sweep});
    AddPoints(frame, 3, CURVE_TYPE_Ellipse,
              static_cast<int>(m_arcs.size()) - 1);
  } else if (const MSBsplineCurve* curve = primitive.GetBsplineCurveCP()) {
    if (strokeBsplines) {
      int spans = std::max(1, curve->params.numPoles - curve->params.order + 1);
      int count = spans * kStrokesPerSpan + 1;
      std::vector<DPoint3d> strokes;
      for (int i = 0; i < count; ++i)
        strokes.push_back(
            curve->FractionToPoint(static_cast<double>(i) / (count - 1)));
      AddPoints(strokes.data(), strokes.size(), CURVE_TYPE_LineString, -1);
      return;
    }
    BcurveData data{curve->params.order, curve->IsClosed(), {}, {}};
    data.knots.assign(curve->knots, curve->knots + curve->GetNumKnots());
    if (curve->IsRational())
      data.weights.assign(curve->weights,
                          curve->weights + curve->params.numPoles);
    m_bcurves.push_back(std::move(data));
    AddPoints(curve->poles, static_cast<size_t>(curve->params.numPoles),
              curve->IsRational() ? CURVE_TYPE_RationalBspline
                                  : CURVE_TYPE_Bspline,
              static_cast<int>(m_bcurves.size()) - 1);
  } else if (const bvector<DPoint3d>* lone = primitive.GetPointStringCP()) {
    for (const DPoint3d& point : *lone)
      AddPoints(&point, 1, CURVE_TYPE_None, -1);
  } else if (const CurveVector* child = primitive.GetChildCurveVectorCP()) {
    Add(*child, strokeBsplines);
  }
}

int GPArray::GetCurveType(int index) const {
  return index >= 0 && index < GetCount()
             ? m_entries[static_cast<size_t>(index)].curveType
             : CURVE_TYPE_None;
}

bool GPArray::GetPoint(int index, DPoint3d& point) const {
  if (index < 0 || index >= GetCount())
    return false;
  point = m_entries[static_cast<size_t>(index)].point;
  return true;
}

int GPArray::CurveLength(int index) const {
  int end = index;
  while (end < GetCount() && !m_entries[static_cast<size_t>(end)].curveEnd)
    ++end;
  return std::min(end, GetCount() - 1) - index + 1;
}

bool GPArray::GetLineString(int* index, DPoint3d* points, int* numPoints,
                            int maxPoints) const {
  if (index == nullptr || points == nullptr || numPoints == nullptr ||
      maxPoints < 2 || GetCurveType(*index) != CURVE_TYPE_LineString)
    return false;
  int length = CurveLength(*index);
  int count = std::min(length, maxPoints);
  for (int i = 0; i < count; ++i)
    points[i] = m_entries[static_cast<size_t>(*index + i)].point;
  *numPoints = count;
  // A piece of a longer line string: the next read starts on its last point.
  *index += count < length ? count - 1 : count;
  return true;
}

bool GPArray::GetEllipse(int* index, DEllipse3d* ellipse) const {
  if (index == nullptr || ellipse == nullptr ||
      GetCurveType(*index) != CURVE_TYPE_Ellipse || CurveLength(*index) != 3)
    return false;
  const Entry& center = m_entries[static_cast<size_t>(*index)];
  const ArcData& angles = m_arcs[static_cast<size_t>(center.payload)];
  DPoint3d c = center.point;
  DPoint3d a = m_entries[static_cast<size_t>(*index + 1)].point;
  DPoint3d b = m_entries[static_cast<size_t>(*index + 2)].point;
  *ellipse = DEllipse3d::FromVectors(c, DVec3d::FromStartEnd(c, a),
                                     DVec3d::FromStartEnd(c, b), angles.start,
                                     angles.sweep);
  *index += 3;
  return true;
}

bool GPArray::GetBCurve(int* index, MSBsplineCurve* curve) const {
  if (index == nullptr || curve == nullptr)
    return false;
  int type = GetCurveType(*index);
  if (type != CURVE_TYPE_Bspline && type != CURVE_TYPE_RationalBspline)
    return false;
  const Entry& first = m_entries[static_cast<size_t>(*index)];
  const BcurveData& data = m_bcurves[static_cast<size_t>(first.payload)];
  int count = CurveLength(*index);
  bool rational = type == CURVE_TYPE_RationalBspline;
  if (curve->Allocate(count, data.order, data.closed, rational) != SUCCESS)
    return false;
  for (int i = 0; i < count; ++i)
    curve->poles[i] = m_entries[static_cast<size_t>(*index + i)].point;
  std::copy(data.knots.begin(), data.knots.end(), curve->knots);
  if (rational)
    std::copy(data.weights.begin(), data.weights.end(), curve->weights);
  *index += count;
  return true;
}

} // namespace DgnPlatform
} // namespace Bentley
