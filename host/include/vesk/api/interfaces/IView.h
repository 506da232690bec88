//===- vesk/api/interfaces/IView.h - A saved view -------------------------===//
//
// Bases: IObject (primary; slots 0-11), IVisible.
// Own slots: 12 IsDefaultView, 13 NumberOfMembers, 14 MemberSet,
// 15 IsVisibleAt, 16 TransformAt, 17 MemberTransformUnit, 18 StyleAt,
// 19 CameraSet.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IVIEW_H
#define VESK_API_INTERFACES_IVIEW_H

#include "vesk/Export.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IVisible.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT IView : public IObject, public IVisible {
public:
  IView() = default;
  ~IView() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// false by default.
  virtual bool IsDefaultView() const;
  /// Number of objects the view overrides; 0 by default.
  virtual std::size_t NumberOfMembers() const;
  /// Their ids; empty by default.
  virtual IdSet MemberSet() const;
  /// Whether the member at \p index is shown; true by default.
  virtual bool IsVisibleAt(std::size_t index) const;
  /// The placement of the member at \p index; null (identity) by default.
  virtual const Matrix3d *TransformAt(std::size_t index) const;
  /// The unit of the member transforms; not specified by default.
  virtual IsValueSpecifiedEnum MemberTransformUnit(UnitTypeEnum &unit) const;
  /// The styles of the member at \p index; empty by default.
  virtual IdSet StyleAt(std::size_t index) const;
  /// The view's camera ids; empty by default.
  virtual IdSet CameraSet() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IVIEW_H
