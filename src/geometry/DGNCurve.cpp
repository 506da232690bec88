//===- DGNCurve.cpp - A curve made of line, polyline, ellipse and NURBS data
//==//

#include "geometry/DGNCurve.h"

#include "geometry/DGNEllipseData.h"
#include "geometry/DGNLineData.h"
#include "geometry/DGNNurbsCrvData.h"
#include "geometry/DGNPolyLineData.h"
#include "properties/DGNPropertyUtilAttach.h"
#include "properties/DGNPropertyUtilCollect.h"
#include "producer/AssertionPoint.h"

#include "vesk/api/NumericConverter.h"
#include "vesk/api/Property.h"
#include "vesk/api/StringUtil.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/Handler.h"

#include <cmath>
#include <stdexcept>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// A grabbed graphics point array, dropped on every way out.
class GrabbedGPArray {
public:
  GrabbedGPArray() : array(GPArray::Grab()) {}
  ~GrabbedGPArray() { GPArray::Drop(array); }
  // A copy would hold the same pointer, and both destructors would drop the one array.
  GrabbedGPArray(const GrabbedGPArray &) = delete;
  GrabbedGPArray &operator=(const GrabbedGPArray &) = delete;
  GPArray *get() const { return array; }

private:
  GPArray *array;
};

bool hasNaNCoordinate(const bvector<DPoint3d> &points) {
  for (const DPoint3d &p : points)
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
      return true;
  return false;
}

// An index past the end takes the first priority, and 0 comes back only for an empty list: with
// priorities {5, 7}, index 1 gives 7 and index 2 gives 5.
std::int64_t priorityAt(const std::vector<std::int64_t> &priorities,
                        std::size_t index) {
  if (index < priorities.size())
    return priorities[index];
  return priorities.empty() ? 0 : priorities.front();
}

/// Whether the last file asked holds a civil schema: the file and its
/// answer, process-wide.
struct CivilSchemaCache {
  bool valid = false;
  // Compared as an address and not read through, so an entry may outlast the file it names.
  DgnFile *file = nullptr;
  bool answer = false;
};

CivilSchemaCache &civilSchemaCache() {
  static CivilSchemaCache cache;
  return cache;
}

} // namespace

// The public constructors delegate here. Once this one has finished, the object counts as
// constructed, so an exception thrown while they add curves still runs the destructor and frees
// the data already appended.
DGNCurve::DGNCurve(const UTF8String &objectId, const UTF16String &objectLabel,
                   UnitTypeEnum displayUnit)
    : Base(objectId, objectLabel) {
  displayLengthUnit = displayUnit;
}

DGNCurve::DGNCurve(const ElementAgenda &pieces, const UTF8String &objectId,
                   const UTF16String &objectLabel, UnitTypeEnum displayUnit,
                   const UnitInfo &unit)
    : DGNCurve(objectId, objectLabel, displayUnit) {
  std::vector<CurveVectorPtr> pieceCurves;
  for (const EditElementHandle &piece : pieces) {
    if (!piece.IsValid())
      continue;
    CurveVectorPtr curves = ICurvePathQuery::ElementToCurveVector(piece);
    if (curves.IsValid())
      pieceCurves.push_back(curves);
  }
  for (const CurveVectorPtr &curves : pieceCurves)
    AddCurveVector(curves, unit);
}

DGNCurve::DGNCurve(const std::vector<CurveVectorPtr> *curveVectors,
                   const UTF8String &objectId, const UTF16String &objectLabel,
                   UnitTypeEnum displayUnit, const UnitInfo &unit,
                   const std::vector<std::int64_t> &displayPriorities)
    : DGNCurve(objectId, objectLabel, displayUnit) {
  // The priorities alone decide: two vectors without priorities give a curve with no segments,
  // while one vector with one priority gives a merged curve. The record is made before the null
  // test below, so a null list with priorities still answers IsMerged with true.
  const bool merged = !displayPriorities.empty();
  if (merged) {
    Merge().merged = true;
    merge->segmentPriorities = displayPriorities;
  }
  if (!curveVectors)
    return;
  for (std::size_t i = 0; i < curveVectors->size(); ++i) {
    // AddCurveVector has to stand first in this test: it does the adding for unmerged curves too,
    // and with the operands swapped they would stay empty.
    if (!AddCurveVector((*curveVectors)[i], unit) || !merged)
      continue;
    // Size is the running total, so a segment stores where it ends, not its length. Vectors adding
    // 2, 0 and 3 objects with priorities 5, 6 and 7 record (2, 5) and (5, 7).
    merge->segments.AddSegment(NumericConverter::SizeToULong(curveData.Size()),
                               priorityAt(merge->segmentPriorities, i));
  }
}

DGNCurve::DGNCurve(CurveVectorPtr curves, const UTF8String &objectId,
                   const UTF16String &objectLabel, UnitTypeEnum displayUnit,
                   const UnitInfo &unit)
    : DGNCurve(objectId, objectLabel, displayUnit) {
  AddCurveVector(curves, unit);
}

DGNCurve::~DGNCurve() = default;

std::size_t DGNCurve::CurveDataCount() const {
  PassAssertionPoint();
  return curveData.Size();
}

ICurveData *DGNCurve::CurveDataAt(std::size_t index) const {
  PassAssertionPoint();
  if (index >= curveData.Size())
    throw std::out_of_range("invalid vector subscript");
  return curveData.At(index);
}

IsValueSpecifiedEnum
DGNCurve::ExtensionDataByTypeId(const UTF8String &typeId,
                                ExtensionDataContent &content) const {
  if (!treatedAs2d)
    return IsValueSpecifiedEnum::NotSpecified;
  // The shared answers come first; the merge record is offered only for a type id the base leaves
  // unspecified.
  if (Base::ExtensionDataByTypeId(typeId, content) ==
      IsValueSpecifiedEnum::Specified)
    return IsValueSpecifiedEnum::Specified;
  if (!IsMerged() ||
      typeId != ExtensionDataTypeIdDefinition::DGNCurveDITypeId())
    return IsValueSpecifiedEnum::NotSpecified;
  content.SetData(Segments().SerializeToString());
  content.SetTypeId(typeId);
  return IsValueSpecifiedEnum::Specified;
}

void DGNCurve::Append(std::unique_ptr<ICurveData> data) {
  curveData.Append(std::move(data));
}

bool DGNCurve::AddCurveVector(const CurveVectorPtr &curves,
                              const UnitInfo &unit) {
  // The order matters: front() may be called only on a vector that is neither null nor empty.
  // Passing this test is also what lets AddSinglePrimitive dereference the first primitive
  // unchecked.
  if (curves.IsNull() || curves->empty() || curves->front().IsNull())
    return false;
  const ICurvePrimitive::CurvePrimitiveType type =
      curves->HasSingleCurvePrimitive();
  switch (type) {
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line:
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString:
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc:
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_BsplineCurve:
    return AddSinglePrimitive(*curves, type, unit);
  default:
    return AddThroughGPArray(*curves, unit);
  }
}

bool DGNCurve::AddSinglePrimitive(const CurveVector &curves,
                                  ICurvePrimitive::CurvePrimitiveType type,
                                  const UnitInfo &unit) {
  const ICurvePrimitive &primitive = *curves.front();
  std::unique_ptr<ICurveData> data;
  if (type == ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line) {
    if (const DSegment3d *segment = primitive.GetLineCP())
      data = std::make_unique<DGNLineData>(*segment, unit, nullptr);
  } else if (type == ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString) {
    const bvector<DPoint3d> *points = primitive.GetLineStringCP();
    // A refused line string is not retried through the point array. The call returns false, so a
    // merged curve records no segment for it.
    if (points && !hasNaNCoordinate(*points))
      data = DGNPolyLineData::Make(points->data(), points->size(),
                                   curves.IsClosedPath(), unit, nullptr);
  } else if (type == ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc) {
    if (const DEllipse3d *arc = primitive.GetArcCP()) {
      const DEllipse3d ellipse = *arc;
      // Both conditions are needed: a partial arc in a closed path stays open, and so does a full
      // ellipse in an open one.
      const bool closed = ellipse.IsFullEllipse() && curves.IsClosedPath();
      data = std::make_unique<DGNEllipseData>(ellipse, closed, unit, nullptr);
    }
  } else if (const MSBsplineCurve *curve = primitive.GetBsplineCurveCP()) {
    data = std::make_unique<DGNNurbsCrvData>(*curve, unit, nullptr);
  }
  // Reached without data when the primitive's getter gave null, when a coordinate was NaN or when
  // Make returned nothing.
  if (!data)
    return false;
  Append(std::move(data));
  return true;
}

bool DGNCurve::AddThroughGPArray(const CurveVector &curves,
                                 const UnitInfo &unit) {
  // The guard outlives the read below, so the array is dropped only after AddFromGPArray has made
  // its curve data.
  GrabbedGPArray array;
  if (!array.get() || !array.get()->Add(curves, false))
    return false;
  ICurveData *last = nullptr;
  return AddFromGPArray(*array.get(), unit, last);
}

bool DGNCurve::AddFromGPArray(const GPArray &array, const UnitInfo &unit,
                              ICurveData *&last) {
  const int count = array.GetCount();
  // The longest line string the array can hold is the whole array.
  std::vector<DPoint3d> buffer(static_cast<std::size_t>(count > 2 ? count : 2));
  bool added = false;
  // The Get calls receive the address of index and move it past the curve they read; the loop
  // itself moves it only in the default case.
  int index = 0;
  bool readOn = true;
  while (readOn && index < count) {
    std::unique_ptr<ICurveData> data;
    switch (array.GetCurveType(index)) {
    case GPArray::CURVE_TYPE_LineString: {
      int n = 0;
      readOn = array.GetLineString(&index, buffer.data(), &n,
                                   static_cast<int>(buffer.size()));
      if (readOn)
        data = DGNPolyLineData::Make(buffer.data(), static_cast<std::size_t>(n),
                                     false, unit, nullptr);
      break;
    }
    case GPArray::CURVE_TYPE_Ellipse: {
      DEllipse3d ellipse{};
      readOn = array.GetEllipse(&index, &ellipse);
      if (readOn)
        data = std::make_unique<DGNEllipseData>(ellipse, false, unit, nullptr);
      break;
    }
    case GPArray::CURVE_TYPE_Bspline:
    case GPArray::CURVE_TYPE_RationalBspline: {
      MSBsplineCurve curve{};
      // Zeroed before the read so that ReleaseMem below has a defined curve to work on even when
      // GetBCurve fails.
      curve.Zero();
      readOn = array.GetBCurve(&index, &curve);
      if (readOn)
        data = std::make_unique<DGNNurbsCrvData>(curve, unit, nullptr);
      // Runs after a failed read as well, and must stay behind the construction above, which still
      // reads the curve's memory.
      curve.ReleaseMem();
      break;
    }
    default:
      PassAssertionPoint();
      ++index;
      readOn = false;
      break;
    }
    // Two cases come here: a failed read, where readOn is false and the loop ends, and a
    // successful read that made no object, where the loop goes on with the next curve.
    if (!data)
      continue;
    // Taken before the move, which leaves data null. When nothing is added, last keeps the value
    // the caller gave it.
    last = data.get();
    Append(std::move(data));
    added = true;
  }
  return added;
}

DGNCurve::MergeRecord &DGNCurve::Merge() {
  if (!merge)
    merge = std::make_unique<MergeRecord>();
  return *merge;
}

// Without a record the answer is a shared empty object, so callers need no null test. A reference
// into a real record is good only as long as the record, which CollectSegmentProperties may drop.
const DGNCurveMergeExtensionData::DGNCurveSegments &DGNCurve::Segments() const {
  static const DGNCurveMergeExtensionData::DGNCurveSegments none;
  return merge ? merge->segments : none;
}

const std::vector<ElementHandle> &DGNCurve::SourceElements() const {
  static const std::vector<ElementHandle> none;
  return merge ? merge->sourceElements : none;
}

const std::vector<std::vector<UTF8String>> &
DGNCurve::SegmentPropertyIds() const {
  static const std::vector<std::vector<UTF8String>> none;
  return merge ? merge->segmentPropertyIds : none;
}

void DGNCurve::SetSourceElements(const std::vector<ElementHandle> &elements) {
  // The list may be the curve's own, as handed out by SourceElements; there is nothing to copy
  // then.
  if (merge && &elements == &merge->sourceElements)
    return;
  // An empty list creates no record, but it does clear the elements of an existing one.
  if (elements.empty() && !merge)
    return;
  Merge().sourceElements = elements;
}

void DGNCurve::ForgetCivilSchemaAnswer() {
  civilSchemaCache() = CivilSchemaCache();
}

// Needs a record with at least one source element, which the caller tests first. The first
// element's file answers for all of them.
bool DGNCurve::ReadCivilSchemaAnswer() {
  DgnModel *model = merge->sourceElements.front().GetDgnModelP();
  DgnFile *file = model ? model->GetDgnFileP() : nullptr;
  // Without a file the answer is true, so the properties are collected, and the cache is left as
  // it was.
  if (!file)
    return true;
  CivilSchemaCache &cache = civilSchemaCache();
  // One entry only: asking for files A, B and A again runs HasCivilSchemas three times.
  if (!cache.valid || cache.file != file) {
    cache.answer = HasCivilSchemas(file);
    cache.file = file;
    cache.valid = true;
  }
  return cache.answer;
}

void DGNCurve::CollectSegmentProperties() {
  if (!merge)
    return;
  std::vector<ElementHandle> &sources = merge->sourceElements;
  const bool merged = merge->merged;
  // The empty test must precede ReadCivilSchemaAnswer, which takes the front element.
  if (merged && !sources.empty() && ReadCivilSchemaAnswer()) {
    std::vector<std::vector<UTF8String>> &propertyIds =
        merge->segmentPropertyIds;
    propertyIds.clear();
    propertyIds.reserve(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      std::vector<UTF8String> ids;
      // A curve with id "C1" gives its third source element the prefix "C1_2".
      const UTF8String prefix = id + "_" + StringUtil::FromSizet(i, "%zu");
      for (IProperty *property :
           DGNPropertyUtil::CollectElementProperties(prefix, sources[i])) {
        if (!property)
          continue;
        AddProperty(property);
        ids.push_back(property->Id());
        merge->segments.AddSegmentProperty(NumericConverter::SizeToULong(i),
                                           property->Id());
      }
      // Pushed even when empty, so that entry i always belongs to source element i.
      propertyIds.push_back(std::move(ids));
    }
  }
  // Swapping with a temporary destroys the handles and frees their storage, where clear() would
  // keep the capacity. A second call then finds no sources and adds no property twice. It has to
  // come before the reset below, since sources refers into the record.
  std::vector<ElementHandle>().swap(sources);
  // An unmerged curve had the record only for its source elements, which are gone now.
  if (!merged)
    merge.reset();
}

} // namespace Vesk
