//===- DGNGeometryUtilElementGeometry.cpp - Geometry of placed elements ---===//

#include "geometry/DGNGeometryUtilElementGeometry.h"

#include "geometry/DGNElementUtilType.h"
#include "geometry/DGNGeometryUtilCurveExtraction.h"
#include "model/DGNUtilLevels.h"
#include "producer/AssertionPoint.h"

#include "vesk/api/StringUtil.h"
#include "vesk/api/interfaces/IGeometry.h"

#include "DgnPlatform/Handler.h"

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// Builds the working element of \p info and appends the geometry made.
void buildInto(WalkContext *context, GeometryInfo *info,
               const Transform *parentTransform, GeometryList &out) {
  // The list starts empty on each call, so a cell's children share only the caller's list, which
  // grows in child order.
  ObjectList results;
  DGNObjectBuilder::BuildElement(context, info, results, parentTransform);
  for (IObject *object : results) {
    if (auto *geometry = dynamic_cast<IGeometry *>(object))
      out.push_back(geometry);
    else
      PassAssertionPoint();
  }
}

/// The flattened copy of \p source (see the header's decision).
EditElementHandle flattened(const Handler &handler, const ElementHandle &source,
                            DgnModelRef *modelRef,
                            const Transform &parentTransform) {
  EditElementHandle copy =
      source.IsValid() ? EditElementHandle(source)
                       : EditElementHandle(source.GetElementId(), modelRef);
  // The handler converts the copy in place, so the source handle keeps its form for the visibility
  // and id queries that follow.
  handler.ConvertTo2d(copy,
                      DGNGeometryUtil::FlatteningTransform(parentTransform),
                      DVec3d::From(0.0, 0.0, 1.0));
  return copy;
}

UTF8String elementIdText(const ElementHandle &element) {
  return StringUtil::FromUnsignedlonglong(element.GetElementId(), "%llu");
}

} // namespace

Transform DGNGeometryUtil::FlatteningTransform(const Transform &t) {
  Transform flat = Transform::FromIdentity();
  // The fourth value of each row is the offset. For a parent turned 90 degrees about z and moved
  // by (5, 6, 7), the rows are (0, -1, 0), (1, 0, 0) and zeros, so the point (1, 2, 3) becomes
  // (-2, 1, 0).
  flat.InitFromRowValues(t.form3d[0][0], t.form3d[0][1], t.form3d[0][2], 0.0,
                         t.form3d[1][0], t.form3d[1][1], t.form3d[1][2], 0.0,
                         0.0, 0.0, 0.0, 0.0);
  return flat;
}

void DGNGeometryUtil::CollectElementGeometry(DgnModelRef *modelRef,
                                             const Transform *parentTransform,
                                             const ElementHandle &source,
                                             GeometryInfo *info,
                                             GeometryList &out,
                                             WalkContext *context) {
  if (!parentTransform || !context || !info)
    return;
  const Handler *sourceHandler = source.GetHandler();
  // Without a display handler the element is not flattened, and canConvertToCurveVector keeps the
  // value the caller left in info.
  if (sourceHandler && sourceHandler->GetDisplayHandler()) {
    const bool canConvert = CanConvertToCurveVector(source);
    info->canConvertToCurveVector = canConvert;
    if (!canConvert && DGNElementUtil::ElementType(source) !=
                           DGNElementUtil::ExtendedElementType)
      info->element =
          flattened(*sourceHandler, source, modelRef, *parentTransform);
  }

  // Visibility and id come from the source, because info->element may by now be the flattened
  // copy.
  const bool displayed = DGNUtil::IsGraphicAndDisplayed(source);
  const UTF8String sourceId = elementIdText(source);
  // The cell test asks the working element, after any flattening, so the copy's handler decides
  // which path is taken.
  if (!dynamic_cast<const ICellQuery *>(info->element.GetHandler())) {
    if (!displayed)
      DGNUtil::MarkElementNotDisplayed(info->element);
    info->geometryId = sourceId;
    buildInto(context, info, parentTransform, out);
    return;
  }

  // The loop replaces info->element with each child, so the cell handle is copied first to keep
  // the iteration on its parent.
  const ElementHandle cell = info->element;
  int n = 0;
  for (ChildElemIter child(cell, ExposeChildrenReason::Query); child.IsValid();
       child.ToNext()) {
    ElementHandle working = child;
    if (!displayed)
      DGNUtil::MarkElementNotDisplayed(working);
    // The id and visibility are assigned after BeginElement, so the build sees exactly these
    // values for the child.
    info->BeginElement(working);
    // Source 4711 with three children gives 4711_0, 4711_1 and 4711_2; a child whose build yields
    // no geometry still uses up its number.
    info->geometryId = sourceId + "_" + StringUtil::FromInt(n++, "%d");
    info->elementVisible = displayed;
    buildInto(context, info, parentTransform, out);
  }
}

} // namespace Vesk
