//===- vesk/api/interfaces/IAnnotationCallout.h - An annotation -----------===//
//
// Bases: IObject (primary; slots 0-11), IVisible.
// Own slots: 12 NumberOfChildren, 13 Child, 14 AnnotationPlane, 15 Text,
// 16 Materials.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IANNOTATIONCALLOUT_H
#define VESK_API_INTERFACES_IANNOTATIONCALLOUT_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IVisible.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT IAnnotationCallout : public IObject, public IVisible {
public:
  IAnnotationCallout() = default;
  ~IAnnotationCallout() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual std::size_t NumberOfChildren() const;
  /// The element at \p index; the default, having none, throws
  /// std::out_of_range.
  virtual AnnotationCalloutChildId Child(std::size_t index) const;
  /// The plane the annotation lies in; not specified by default.
  virtual IsValueSpecifiedEnum AnnotationPlane(Matrix3d &plane) const;
  /// The annotation's text; not specified by default.
  virtual IsValueSpecifiedEnum Text(UTF16String &text) const;
  /// Empty by default.
  virtual IdSet Materials() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IANNOTATIONCALLOUT_H
