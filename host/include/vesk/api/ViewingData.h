//===- vesk/api/ViewingData.h - The universe's viewing directions ---------===//
#ifndef VESK_API_VIEWINGDATA_H
#define VESK_API_VIEWINGDATA_H

#include "vesk/Export.h"
#include "vesk/api/Vectors.h"

namespace Vesk {

/// Which directions of a model are up and front, stored as given. The
/// defaults are up (0, 0, 1) and front (0, -1, 0).
class VESK_API_EXPORT ViewingData {
public:
  ViewingData() = default;

  void SetUpVector(const Vector &up) { upVector = up; }
  void SetUpVector(const UnitVector &up) { upVector = up.ToVector(); }
  void SetFrontVector(const Vector &front) { frontVector = front; }
  void SetFrontVector(const UnitVector &front) {
    frontVector = front.ToVector();
  }

  const Vector &UpVector() const { return upVector; }
  const Vector &FrontVector() const { return frontVector; }

private:
  Vector upVector{0.0, 0.0, 1.0};
  Vector frontVector{0.0, -1.0, 0.0};
};

} // namespace Vesk

#endif // VESK_API_VIEWINGDATA_H
