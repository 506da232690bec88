//===- DGNGeometricSet.cpp - The objects of one extended element ----------===//

#include "geometry/DGNGeometricSet.h"
#include "geometry/DGNPolygonMesh.h"
#include "geometry/NumberedId.h"

#include "geometry/ElementGraphicsProcessor.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"
#include "model/DGNUtilIds.h"
#include "model/GeometryInfo.h"

#include "vesk/api/MathUtil.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/IBrep.h"
#include "vesk/api/interfaces/IGeometry.h"

#include <charconv>
#include <limits>
#include <string>

namespace Vesk {

// Builds the child list of a geometric set by drawing one element through a graphics processor and
// turning what it gathered into bodies, meshes and curves. LoadChildren drives the work and passes
// each result to AddGeometryChild, which stores only an id, so the objects themselves belong
// elsewhere. The display priority must be given at construction because the mesh and curve
// creators receive it during loading.
DGNGeometricSet::DGNGeometricSet(std::int64_t priority) {
  displayPriority = priority;
}

namespace {

/// Facets of 15 degrees with normals and hidden inner edges.
Bentley::IFacetOptionsPtr SetFacetOptions() {
  Bentley::IFacetOptionsPtr options = Bentley::IFacetOptions::Create();
  // The defaults go in first, so that the three settings below override them.
  options->SetDefaults();
  options->SetAngleTolerance(MathUtil::kPI / 12.0);
  options->SetNormalsRequired(true);
  options->SetEdgeHiding(true);
  return options;
}

} // namespace

bool DGNGeometricSet::LoadChildren(GeometryInfo *info,
                                   const Bentley::Transform *parentTransform,
                                   LevelMemberMap &levelMembers,
                                   ContainmentMap &pendingSymbology,
                                   PendingStyleMap &pendingStyleSets) {
  if (!info)
    return false;
  // Tested before anything is changed: without a collector the set keeps its old id, label and
  // children.
  ObjectCollector *collector = DGNProducerImpl::CurrentCollector();
  if (!collector)
    return false;
  id.Clear();
  DGNUtil::MakeGeometryId(info, id);
  DGNUtil::GetHandlerDescription(info->element, label);

  ElementGraphicsProcessor processor(SetFacetOptions(), levelMembers,
                                     pendingSymbology, pendingStyleSets, info);
  processor.Process(info->element, info->element.GetDgnModelP());
  for (IBrep *body : processor.bodies) {
    AddGeometryChild(body);
    collector->AddObject(body);
  }
  // An element that gave only bodies ends here, so the set's visibility stays as it was before
  // loading.
  if (processor.MeshRecordCount() == 0 && processor.CurveRecordCount() == 0)
    return !children.empty();

  visible = DGNUtil::IsGraphicAndDisplayed(info->element);
  // The loop lends the record a separate id for each mesh; the saved one is put back before the
  // curves are made.
  const UTF8String savedGeometryId = info->geometryId;
  for (std::size_t i = 0; i < processor.MeshRecordCount(); ++i) {
    const MeshRecord *record = processor.MeshRecordAt(i);
    if (!record)
      continue;
    info->geometryId = MeshGeometryId(id, i);
    IObject *mesh = nullptr;
    // A null result is dropped by AddGeometryChild, which leaves a gap in the numbering but no
    // empty child.
    AddGeometryChild(ElementGraphicsProcessor::CreatePolygonMeshObject(
        record, info, MeshName(label, i), visible, levelMembers,
        pendingSymbology, pendingStyleSets, parentTransform, mesh,
        displayPriority));
  }
  info->geometryId = savedGeometryId;

  std::vector<CurveRecord *> curveRecords;
  for (std::size_t i = 0; i < processor.CurveRecordCount(); ++i)
    curveRecords.push_back(processor.CurveRecordAt(i));
  std::vector<IGeometry *> curves;
  // Records of colours 5, 3, 5 arrive as two groups: 3 with the second record, then 5 with the
  // first and third.
  ElementGraphicsProcessor::CreateCurveObjects(
      GroupByColour(curveRecords,
                    [](const CurveRecord &record) { return record.colour; }),
      info, id, label, visible, levelMembers, pendingSymbology,
      pendingStyleSets, parentTransform, curves, displayPriority);
  for (const IGeometry *curve : curves)
    AddGeometryChild(curve);
  return !children.empty();
}

void DGNGeometricSet::AddGeometryChild(const IGeometry *child) {
  if (child)
    AddChild(GeometricSetChildId(child));
}

UTF8String DGNGeometricSet::MeshGeometryId(const UTF8String &setId,
                                           std::size_t index) {
  return NumberedId(setId, "_eem_", index);
}

UTF16String DGNGeometricSet::MeshName(const UTF16String &setLabel,
                                      std::size_t index) {
  // Written in place: the suffix and the decimal digits are ASCII, so each
  // byte is its own UTF-16 unit (no formatting and converting per mesh).
  char digits[std::numeric_limits<std::size_t>::digits10 + 1];
  // The buffer fits the largest index: for a 64-bit size_t digits10 is 19, and the maximum has 20
  // digits. No terminator is written, so the end pointer marks the length.
  const char *digitsEnd =
      std::to_chars(digits, digits + sizeof digits, index).ptr;
  static constexpr char16_t kSuffix[] = u"_mesh_";
  std::u16string name;
  name.reserve(setLabel.Length() + (sizeof kSuffix / sizeof kSuffix[0]) +
               static_cast<std::size_t>(digitsEnd - digits));
  name += setLabel.Str();
  name += kSuffix;
  // The cast gives both arguments the same pointer type, which the iterator form of append needs
  // in order to compile.
  name.append(static_cast<const char *>(digits), digitsEnd);
  return UTF16String(std::move(name));
}

} // namespace Vesk
