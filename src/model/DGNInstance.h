//===- DGNInstance.h - A placed occurrence of a part, assembly or file ----===//
//
// A DGNInstance is the host instance that places a part, an assembly or a
// file object inside an assembly: one per cell (normal or shared), one per
// reference attachment, one per external file component and one per missing
// reference file shown as a file object.
//
// It holds the placement matrix (by value, so Transform() is never null, not
// even for the identity), the id of what it places (its prototype), its own
// styles and properties, and two marker flags. It shares the behaviour of
// instances (DGNInstanceObject: visibility, metres, display length and angle
// units, the embedded transform, the treated-as-2D flag taken from the
// current producer context at construction, properties, styles and the
// instance answers).
//
// Extension data, compared in this order:
//   DGNComponentOrInstanceInfoTypeId  the record with the flag true, only
//                                     when treated as 2D
//   MarkerTypeId1                     specified exactly for an instance of
//                                     a shared cell; no content
//   MarkerTypeId2                     specified exactly with the second
//                                     marker; no content
//   anything else                     not specified
// The marker answers leave the content untouched: the host learns the flag
// from the return value alone.
//
// The walks that make instances complete them after construction with
// SetVisible, SetDisplayLengthUnit, SetStyles and AddProperty, then register
// them; the registry owns them from then on.
//
// Decisions:
// - The display angle unit stays 0 (unset); nothing changes it.
// - SetTransform (inherited) stores the matrix as given; the identity is
//   kept as a matrix, never dropped.
// - The prototype is fixed at construction; there is no setter.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNINSTANCE_H
#define VESK_DGN_MODEL_DGNINSTANCE_H

#include "model/DGNObjectFamilies.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IInstance.h"

namespace Vesk {

class DGNInstance : public DGNInstanceObject<IInstance> {
  using Base = DGNInstanceObject<IInstance>;

public:
  /// Reference, file and file-component instances pass false for both
  /// flags; cell instances pass whether the cell is a shared cell and the
  /// cell walk's flag.
  DGNInstance(const UTF8String &objectId, const UTF16String &name,
              const Matrix3d &placement, const InstanceChildId &prototype,
              bool sharedCellInstance, bool withSecondMarker);
  ~DGNInstance() override;

  DGNInstance(const DGNInstance &) = delete;
  DGNInstance &operator=(const DGNInstance &) = delete;

  /// A copy of the id of the placed part, assembly or file object.
  InstanceChildId InstanceChild() const override;

  bool IsSharedCellInstance() const { return isSharedCellInstance; }
  bool HasSecondMarker() const { return secondMarker; }

private:
  InstanceChildId instanceChild;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNINSTANCE_H
