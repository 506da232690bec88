// Element graphics output: "drawing" one element into a processor.
//
// `ElementGraphicsOutput::Process` walks an element and hands what it draws
// to an `IElementGraphicsProcessor`: before each element or piece it
// announces the transform (AnnounceTransform; null at the top, the
// placement inside shared cells, a scripted piece's own) and the display
// parameters (AnnounceDisplayParams: the element's level, colour as line
// colour, solid-fill colour as fill colour, else the line colour,
// transparency, fill display 1 when filled else 0, weight); then it
// delivers the piece through the callback of its kind. A callback that
// answers ERROR refuses the piece; the output then goes on as below.
//
// The processor's queries, in the interface's order (every callback has a
// default, so a processor overrides only what it needs):
//   1 ProcessCurvesExactly (false)  true: curves as they are; false: arcs
//                                   and B-splines stroked into line strings
//                                   by the facet options first
//   2 ProcessBodiesAsEntities (true) B-rep solids as solid-kernel entities
//                                   (false: not delivered)
//   3 ProcessPatternHatching (true) the hatch lines of area patterns are
//                                   delivered after their region
//   4 ProcessAsFacets(flag) (flag)  asked with true before anything is
//                                   faceted for the processor (a refused
//                                   filled region, a solid primitive, a
//                                   B-spline surface): false leaves a region
//                                   as its unfilled outline and a solid or
//                                   surface undelivered
//   5 ProcessTextAsString (true)    texts go to ProcessTextString first
//
// What each element kind draws:
//   curves (lines ... complex shapes, grouped holes, regions)
//                ProcessCurveVector(curves, filled = solid fill). A refused
//                filled region is faceted (query 4) and delivered to
//                ProcessPolyface; a refused unfilled one is dropped. With
//                an area pattern: the region, then (query 3) its hatch
//                lines, open curves: parallel lines at the pattern angle in
//                the region's plane, the pattern's spacing apart (a tenth
//                of the region's larger extent when it gives none; none
//                when that would make more than 10000), clipped to the
//                region.
//   multi-line   its profile lines, as open curves
//   text         ProcessTextString (query 5); when it is refused: its box
//                (DgnPlatform/TextString.h) as a polyface first when the text
//                has a background, then one polyface per non-space
//                character: its glyph region
//                faceted with the processor's facet options (a glyph that
//                does not facet: the box of its character cell); a text whose
//                character width or height is zero or not finite draws
//                nothing
//   text node, dimension, normal cell
//                their children, each announced with its own parameters
//   shared-cell instance
//                the definition's children under the placement (announced
//                as the transform)
//   mesh         ProcessPolyface
//   solid primitive, B-spline surface
//                faceted with the processor's facet options (query 4), then
//                ProcessPolyface
//   B-rep        restored through the host's solids administrator (a null
//                entity), then ProcessSolidKernelEntity (query 2)
//   extended     its scripted pieces in order
// Elements of other kinds draw nothing.
//
// GetFacetOptions answering null means the output's defaults
// (IFacetOptions::Create).
#pragma once

#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/SolidKernel.h"
#include "DgnPlatform/TextString.h"
#include "Geom/GeomApi.h"

namespace standin {
struct GraphicsParams;
}

namespace Bentley {
namespace DgnPlatform {

/// The display parameters of the pieces that follow.
class DGNPLATFORM_EXPORT ElemDisplayParams {
public:
  ElemDisplayParams() = default;
  /// The parameters a stored piece announces.
  explicit ElemDisplayParams(const standin::GraphicsParams& params);

  LevelId GetLevel() const { return m_level; }
  bool IsLineColorTBGR() const { return m_lineColorTBGR; }
  UInt32 GetLineColorTBGR() const { return m_lineColor; }
  UInt32 GetLineColor() const { return m_lineColor; }
  bool IsFillColorTBGR() const { return m_fillColorTBGR; }
  UInt32 GetFillColorTBGR() const { return m_fillColor; }
  UInt32 GetFillColor() const { return m_fillColor; }
  double GetTransparency() const { return m_transparency; }
  UInt32 GetFillDisplay() const { return m_fillDisplay; }
  UInt32 GetWeight() const { return m_weight; }

private:
  LevelId m_level = 0;
  UInt32 m_lineColor = 0;
  bool m_lineColorTBGR = false;
  UInt32 m_fillColor = 0;
  bool m_fillColorTBGR = false;
  double m_transparency = 0.0;
  UInt32 m_fillDisplay = 0;
  UInt32 m_weight = 0;
};

class DGNPLATFORM_EXPORT IElementGraphicsProcessor {
public:
  virtual ~IElementGraphicsProcessor();

  virtual bool ProcessCurvesExactly() { return false; }
  virtual bool ProcessBodiesAsEntities() { return true; }
  virtual bool ProcessPatternHatching() { return true; }
  virtual bool ProcessAsFacets(bool defaultAnswer) { return defaultAnswer; }
  virtual bool ProcessTextAsString() { return true; }
  virtual void AnnounceTransform(const Transform* transform);
  virtual void AnnounceDisplayParams(const ElemDisplayParams& params);
  virtual BentleyStatus ProcessTextString(const TextString& text);
  virtual BentleyStatus ProcessCurveVector(const CurveVector& curves,
                                           bool filled);
  virtual BentleyStatus
  ProcessSolidKernelEntity(const ISolidKernelEntity& entity);
  virtual BentleyStatus ProcessPolyface(const PolyfaceQuery& polyface);
  virtual IFacetOptions* GetFacetOptions() { return nullptr; }
};

class DGNPLATFORM_EXPORT ElementGraphicsOutput {
public:
  ElementGraphicsOutput() = delete;
  /// Draws `element` into `processor` (see the header). `modelRef` (null:
  /// the element's own) supplies the file of shared-cell definitions.
  static void Process(const ElementHandle& element,
                      IElementGraphicsProcessor& processor,
                      DgnModelRef* modelRef);
};

} // namespace DgnPlatform
} // namespace Bentley
