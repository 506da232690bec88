//===- DGNMeshBuilderQuery.cpp - Meshes of meshes, solids and surfaces ----===//

#include "geometry/DGNMeshBuilder.h"

#include "geometry/DGNGeometryUtilCreators.h"
#include "geometry/DGNPolygonMesh.h"
#include "geometry/ElementGraphicsProcessor.h"
#include "model/DGNCrashGuard.h"
#include "properties/DGNPropertyUtilCollect.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/EventManager.h"
#include "vesk/api/Events.h"

#include "Bentley/BeConsole.h"

#include <cmath>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

/// The three branches of the handler query, each making its mesh without
/// registering it.
struct MeshQueryBranches {
  static PendingPolygonMesh FromMesh(const IMeshQuery &query,
                                     GeometryInfo *info,
                                     ContainmentMap &pendingSymbology,
                                     const Transform *parentTransform);
  static PendingPolygonMesh FromSolid(const ISolidPrimitiveQuery &query,
                                      GeometryInfo *info,
                                      ContainmentMap &pendingSymbology,
                                      const Transform *parentTransform);
};

namespace {

/// The code answered for an access fault caught off Windows.
constexpr std::uint32_t kAccessViolationCode = 0xC0000005u;
/// A boundary loop of at most this absolute area counts as degenerate.
constexpr double kLoopAreaTolerance = 1e-6;

const char *const kDegenerateSurfaceWarning =
    "DGNMeshBuilder::CreatePolygonMeshFromIQuery: All loop bounary's areas are "
    "smaller then tolerance, surface is skipped.";

/// Keeps \p made in \p kept when it holds a mesh; the mesh it replaces is
/// deleted with it.
void keep(PendingPolygonMesh made, PendingPolygonMesh &kept) {
  // An empty record leaves the earlier mesh in place, so a later query that fails does not discard
  // an earlier success. If the mesh query and the surface query both give a mesh, the surface's
  // stays; if the surface query comes back empty, the mesh query's stays.
  if (made.mesh)
    kept = std::move(made);
}

} // namespace

PendingPolygonMesh
MeshQueryBranches::FromMesh(const IMeshQuery &query, GeometryInfo *info,
                            ContainmentMap &pendingSymbology,
                            const Transform *parentTransform) {
  PolyfaceHeaderPtr polyface;
  // Written through the lambda's reference capture. The condition below tests the result of Run
  // first, so status and polyface are looked at only after a call that ran to its end.
  BentleyStatus status = ERROR;
  const ElementHandle &element = info->element;
  if (!DGNCrashGuard::Run(
          [&] { status = query.GetMeshData(element, polyface); }) ||
      status != SUCCESS || polyface.IsNull())
    return PendingPolygonMesh();
  // MakePolygonMesh is private to the builder. The friend declaration covers this struct, so the
  // call works from a member here but would not compile in a free function.
  return DGNMeshBuilder::MakePolygonMesh(polyface, info, pendingSymbology,
                                         parentTransform);
}

PendingPolygonMesh MeshQueryBranches::FromSolid(
    const ISolidPrimitiveQuery &query, GeometryInfo *info,
    ContainmentMap &pendingSymbology, const Transform *parentTransform) {
  ISolidPrimitivePtr primitive;
  // The status is checked before the pointer, and either failure gives an empty record, which keep
  // ignores.
  if (query.GetSolidPrimitive(info->element, primitive) != SUCCESS ||
      primitive.IsNull())
    return PendingPolygonMesh();
  PolyfaceHeaderPtr polyface;
  // polyface goes in null and is filled by reference; if it is still null afterwards, faceting
  // gave nothing to make a mesh from.
  DGNMeshBuilder::SolidPrimitiveToPolyface(primitive, polyface);
  if (polyface.IsNull())
    return PendingPolygonMesh();
  return DGNMeshBuilder::MakePolygonMesh(polyface, info, pendingSymbology,
                                         parentTransform);
}

namespace {

/// Whether some boundary loop has an area above the tolerance (true without
/// loops).
bool hasUsableBoundary(const MSBsplineSurface &surface) {
  // Without this case a surface with no loops would fall through the loop below to false and be
  // skipped as degenerate.
  if (surface.GetIntNumBounds() == 0)
    return true;
  // One loop above the tolerance is enough. The absolute value is taken so that a loop with a
  // negative area still counts: areas of 0 and -0.5 make the surface usable, while a single loop
  // of exactly 1e-6 does not.
  for (int i = 0; i < surface.GetIntNumBounds(); ++i)
    if (std::fabs(surface.BoundaryLoopArea(i)) > kLoopAreaTolerance)
      return true;
  return false;
}

void reportDegenerateSurface() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  // With no current producer or no event manager the warning is dropped silently; the caller skips
  // the surface either way.
  if (!producer || !producer->eventManager)
    return;
  auto event = std::make_unique<GeneralWarningEvent>(
      ComponentRoleEnum::Producer, kDegenerateSurfaceWarning);
  // The manager gets a plain pointer; the event stays owned by this function and is destroyed when
  // it returns.
  producer->eventManager->AddEvent(event.get());
}

PendingPolygonMesh meshFromSurfaceQuery(const IBsplineSurfaceQuery &query,
                                        GeometryInfo *info,
                                        LevelMemberMap &levelMembers,
                                        ContainmentMap &pendingSymbology,
                                        PendingStyleMap &pendingStyleSets,
                                        const Transform *parentTransform) {
  MSBsplineSurfacePtr surface;
  // Must start as a failure, because GetBsplineSurfaceGuarded leaves it untouched when a fault is
  // caught or info is null.
  BentleyStatus status = static_cast<BentleyStatus>(ERROR);
  if (DGNMeshBuilder::GetBsplineSurfaceGuarded(query, info, surface, status) !=
          0 ||
      status != SUCCESS || surface.IsNull())
    return PendingPolygonMesh();
  // Done before any facet options or processor exist, so a degenerate surface costs only the query
  // and the loop areas.
  if (!hasUsableBoundary(*surface)) {
    reportDegenerateSurface();
    return PendingPolygonMesh();
  }
  IFacetOptionsPtr options = IFacetOptions::Create();
  if (options.IsNull())
    return PendingPolygonMesh();
  DRange3d poles;
  surface->GetPoleRange(poles);
  DGNGeometryUtil::SetFacetTolerances(options, poles);
  const ElementHandle &element = info->element;
  ElementGraphicsProcessor processor(options, levelMembers, pendingSymbology,
                                     pendingStyleSets, nullptr);
  // The element itself is processed, not the surface fetched above. That surface serves only for
  // the boundary check and for the pole range behind the tolerances in options.
  processor.Process(element, element.GetModelRef());
  if (processor.MeshRecordCount() == 0)
    return PendingPolygonMesh();
  UTF8String id;
  DGNUtil::MakeGeometryIdFor(info, parentTransform, id);
  // Set before info is handed to MakePolygonMeshObject below, and only once a mesh record exists,
  // so a surface that yields no mesh leaves the previous id in place.
  info->geometryId = id;
  UTF16String label;
  DGNUtil::GetHandlerDescription(element, label);
  return ElementGraphicsProcessor::MakePolygonMeshObject(
      processor.MeshRecordAt(0), info, label,
      DGNUtil::IsGraphicAndDisplayed(element), pendingSymbology,
      parentTransform, 0);
}

} // namespace

std::uint32_t DGNMeshBuilder::GetBsplineSurfaceGuarded(
    const IBsplineSurfaceQuery &query, GeometryInfo *info,
    MSBsplineSurfacePtr &surface, BentleyStatus &status) {
  // Answers 0, the same as a call without a fault, but leaves status and surface as they were. A
  // caller must therefore check those two as well as the code.
  if (!info)
    return 0;
  const ElementHandle &element = info->element;
#ifdef _WIN32
  // The result goes into a local first and reaches status only after the query has returned, so a
  // fault in the middle of the call cannot leave a half-reported success.
  BentleyStatus answer = static_cast<BentleyStatus>(ERROR);
  DWORD code = 0;
  // MSVC does not accept __try in a function with local objects that need unwinding, so the locals
  // here are a reference and plain values. Adding a string or smart pointer as a local would break
  // the build. The filter stores the code because GetExceptionCode may be called only in the
  // filter or the handler block.
  __try {
    answer = query.GetBsplineSurface(element, surface);
  } __except ((code = GetExceptionCode()) == EXCEPTION_ACCESS_VIOLATION
                  ? EXCEPTION_EXECUTE_HANDLER
                  : EXCEPTION_CONTINUE_SEARCH) {
    BeConsole::Printf("Exception Caught: 0x%08X\n",
                      static_cast<unsigned>(code));
    return static_cast<std::uint32_t>(code);
  }
  status = answer;
  return 0;
#else
  BentleyStatus answer = static_cast<BentleyStatus>(ERROR);
  // A caught fault answers the same value as EXCEPTION_ACCESS_VIOLATION on Windows, so callers
  // need only compare with 0 on either platform.
  if (!DGNCrashGuard::Run(
          [&] { answer = query.GetBsplineSurface(element, surface); }))
    return kAccessViolationCode;
  status = answer;
  return 0;
#endif
}

void DGNMeshBuilder::CreatePolygonMeshFromIQuery(
    GeometryInfo *info, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    DGNPolygonMesh *&out, const Transform *parentTransform) {
  // Returning here leaves out unchanged, so a caller has to set it to null beforehand to tell
  // whether a mesh was made.
  if (!info || IsFilteredOut(info))
    return;
  // May be null without a check: dynamic_cast of a null pointer gives null, so all three branches
  // are passed over and kept stays empty.
  const Handler *handler = info->element.GetHandler();
  PendingPolygonMesh kept;
  if (const auto *query = dynamic_cast<const IMeshQuery *>(handler))
    keep(MeshQueryBranches::FromMesh(*query, info, pendingSymbology,
                                     parentTransform),
         kept);
  // A separate test and not an else, since one handler class can implement several query
  // interfaces.
  if (const auto *query = dynamic_cast<const ISolidPrimitiveQuery *>(handler))
    keep(MeshQueryBranches::FromSolid(*query, info, pendingSymbology,
                                      parentTransform),
         kept);
  if (const auto *query = dynamic_cast<const IBsplineSurfaceQuery *>(handler))
    keep(meshFromSurfaceQuery(*query, info, levelMembers, pendingSymbology,
                              pendingStyleSets, parentTransform),
         kept);
  // kept is given away here even when it is empty. A null answer ends the function before any
  // property is collected.
  DGNPolygonMesh *mesh = ElementGraphicsProcessor::RegisterPolygonMeshObject(
      std::move(kept), levelMembers, pendingStyleSets);
  if (!mesh)
    return;
  mesh->SetDisplayLengthUnit(info->displayLengthUnit);
  // Properties are collected under the id of the mesh that was registered, so this has to follow
  // the registration and the null check.
  for (IProperty *property :
       DGNPropertyUtil::CollectElementProperties(mesh->Id(), info->element))
    mesh->AddProperty(property);
  out = mesh;
}

} // namespace Vesk
