//===- DGNCurve.h - A curve made of line, polyline, ellipse and NURBS data ===//
//
// A DGNCurve is the host curve the producer makes for curve geometry: one per
// converted curve element, per merge group of curve elements, per group of
// collected curve records, or per dropped multi-line element. It turns
// curve vectors into an ordered list of owned curve-data objects
// (DGNLineData, DGNPolyLineData, DGNEllipseData, DGNNurbsCrvData), which the
// host reads one by one through CurveDataCount and CurveDataAt.
//
// It shares the behaviour of every geometry object (DGNGeometryObject) and
// adds properties, thread safety (IsThreadSafe answers true) and the display
// angle unit (0).
//
// One curve vector becomes curve data by its single primitive:
//
//   line          one DGNLineData
//   line string   one DGNPolyLineData, closed when the vector is a closed
//                 path; refused (nothing added) when a coordinate is NaN
//   arc           one DGNEllipseData, closed when the arc is a full ellipse
//                 and the vector a closed path
//   B-spline      one DGNNurbsCrvData
//   otherwise     (several primitives, or another kind) unrolled into a
//                 graphics point array and read back curve by curve: each
//                 line string, ellipse and B-spline curve one object, never
//                 closed; a curve of another type (a lone point included)
//                 passes the assertion point and ends the reading, keeping
//                 what was read before it.
//
// A merged curve (one made from several source curve vectors with display
// priorities) records, per source vector that added data, the segment
// (curve-data count so far, priority i), i counting every source vector and
// taking priority 0 past the end of the priorities. In a model treated as 2D
// it answers DGNCurveDITypeId with that record, to which the source elements'
// property ids are added; every curve answers the geometry-info record in 2D
// and nothing at all in 3D.
//
// Decisions:
// - The merge record (segments, priorities, source elements and their
//   property ids) exists only for a merged curve or one given source
//   elements, so that a curve of one element carries none of it.
// - The segment properties are added to the record once, by
//   CollectSegmentProperties, so the curve-merge answer is the same text at
//   every query and a query changes nothing (which is what makes
//   IsThreadSafe true).
// - The source elements are needed only while CollectSegmentProperties reads
//   them, during the walk; it lets go of them on every way out, so no curve
//   keeps an element of a model that has been emptied.
// - A curve keeps no unit record: its curve data are converted as they are
//   made, and CurveDataList holds a lone piece without an array.
// - A graphics point array's line strings are read into a buffer of the
//   call's own, as long as the array, so no line string is ever cut.
// - B-spline curves read from a graphics point array are released as soon
//   as their curve data has copied them.
// - The civil-schema answer is kept for the last file asked, process-wide
//   (one producer thread).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNCURVE_H
#define VESK_DGN_GEOMETRY_DGNCURVE_H

#include "geometry/CurveDataList.h"
#include "geometry/UnitInfo.h"
#include "model/DGNObjectFamilies.h"

#include "vesk/api/interfaces/CurveData.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/extension_data/DGNCurveMergeExtensionData.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/GPArray.h"
#include "Geom/CurveVector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk {

class DGNCurve
    : public WithDisplayAngleUnit<
          WithThreadSafety<WithProperties<DGNGeometryObject<ICurve>>>> {
  using Base = WithDisplayAngleUnit<
      WithThreadSafety<WithProperties<DGNGeometryObject<ICurve>>>>;

public:
  /// A multi-line element dropped to its pieces: the curves of every piece
  /// that refers to an element, in agenda order. Records no segment.
  DGNCurve(const Bentley::DgnPlatform::ElementAgenda &pieces,
           const UTF8String &objectId, const UTF16String &objectLabel,
           UnitTypeEnum displayLengthUnit, const UnitInfo &unitInfo);
  /// Several curve vectors (may be null: an empty curve); merged when
  /// \p displayPriorities is not empty.
  DGNCurve(const std::vector<Bentley::CurveVectorPtr> *curveVectors,
           const UTF8String &objectId, const UTF16String &objectLabel,
           UnitTypeEnum displayLengthUnit, const UnitInfo &unitInfo,
           const std::vector<std::int64_t> &displayPriorities);
  /// One curve vector; a vector that adds nothing gives an empty curve.
  DGNCurve(Bentley::CurveVectorPtr curves, const UTF8String &objectId,
           const UTF16String &objectLabel, UnitTypeEnum displayLengthUnit,
           const UnitInfo &unitInfo);
  ~DGNCurve() override;

  DGNCurve(const DGNCurve &) = delete;
  DGNCurve &operator=(const DGNCurve &) = delete;

  /// Passes the assertion point.
  std::size_t CurveDataCount() const override;
  /// Passes the assertion point; throws std::out_of_range("invalid vector
  /// subscript") for an index at or past the count. The data stays the
  /// curve's.
  ICurveData *CurveDataAt(std::size_t index) const override;

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override;

  /// Appends the curve data of \p curves; true when at least one was added.
  bool AddCurveVector(const Bentley::CurveVectorPtr &curves,
                      const UnitInfo &unit);
  /// Appends the curve data of the curves of \p array; \p last receives the
  /// last object made. True when at least one was added.
  bool AddFromGPArray(const Bentley::DgnPlatform::GPArray &array,
                      const UnitInfo &unit, ICurveData *&last);

  /// The elements a merged curve was made from (a copy of the list).
  void SetSourceElements(
      const std::vector<Bentley::DgnPlatform::ElementHandle> &elements);
  /// For a merged curve with source elements in a civil file: collects each
  /// source element's properties, attaches them to the curve and adds the
  /// (source index, property id) pairs to the segments record. Lets go of
  /// the source elements afterwards. The properties of source element i
  /// take the curve's id + "_" + i as their prefix, so those of different
  /// segments never share an id.
  /// (Which files are civil files: DGNCurveCivilSchemas.cpp.)
  void CollectSegmentProperties();
  /// Whether \p file holds one of the civil model schemas.
  static bool HasCivilSchemas(Bentley::DgnPlatform::DgnFile *file);
  /// Forgets the civil-schema answer kept for the last file asked. A run
  /// calls it when it starts: a file opened later may be made at the address
  /// of one already closed, and must not inherit that file's answer.
  static void ForgetCivilSchemaAnswer();

  bool IsMerged() const { return merge && merge->merged; }
  const DGNCurveMergeExtensionData::DGNCurveSegments &Segments() const;
  const std::vector<Bentley::DgnPlatform::ElementHandle> &
  SourceElements() const;
  const std::vector<std::vector<UTF8String>> &SegmentPropertyIds() const;

private:
  DGNCurve(const UTF8String &objectId, const UTF16String &objectLabel,
           UnitTypeEnum displayLengthUnit);

  void Append(std::unique_ptr<ICurveData> data);
  bool AddSinglePrimitive(const Bentley::CurveVector &curves,
                          Bentley::ICurvePrimitive::CurvePrimitiveType type,
                          const UnitInfo &unit);
  bool AddThroughGPArray(const Bentley::CurveVector &curves,
                         const UnitInfo &unit);
  bool ReadCivilSchemaAnswer();

  /// What only a merged curve, or one given source elements, holds.
  struct MergeRecord {
    /// Made from several curve vectors with display priorities.
    bool merged = false;
    DGNCurveMergeExtensionData::DGNCurveSegments segments;
    std::vector<std::int64_t> segmentPriorities;
    std::vector<Bentley::DgnPlatform::ElementHandle> sourceElements;
    std::vector<std::vector<UTF8String>> segmentPropertyIds;
  };
  MergeRecord &Merge();

  CurveDataList curveData;
  /// Null for a curve of one source; most curves are.
  std::unique_ptr<MergeRecord> merge;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNCURVE_H
