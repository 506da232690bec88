//===- vesk/api/interfaces/IAnnotationCalloutElement.h - Callout part -----===//
//
// Base: IObject (slots 0-11). Own slots: 12 NumberOfChildren, 13 Child,
// 14 Styles.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IANNOTATIONCALLOUTELEMENT_H
#define VESK_API_INTERFACES_IANNOTATIONCALLOUTELEMENT_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/IObject.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT IAnnotationCalloutElement : public IObject {
public:
  IAnnotationCalloutElement() = default;
  ~IAnnotationCalloutElement() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual std::size_t NumberOfChildren() const;
  /// The geometry at \p index; the default, having none, throws
  /// std::out_of_range.
  virtual AnnotationCalloutElementChildId Child(std::size_t index) const;
  /// Empty by default.
  virtual IdSet Styles() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IANNOTATIONCALLOUTELEMENT_H
