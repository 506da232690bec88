//===- vesk/api/Options.h - Options given to producers --------------------===//
#ifndef VESK_API_OPTIONS_H
#define VESK_API_OPTIONS_H

#include "vesk/Export.h"

namespace Vesk {

/// The base of every component's options; its one virtual operation is the
/// destructor.
class VESK_API_EXPORT BaseOptions {
public:
  BaseOptions() = default;
  BaseOptions(const BaseOptions &) = default;
  BaseOptions &operator=(const BaseOptions &) = default;
  virtual ~BaseOptions();
};

/// Which kinds of objects the host wants. Every Want... answers true by
/// default: a new FilterOptions wants everything, visible or not, exactly
/// as no filter at all.
class VESK_API_EXPORT FilterOptions : public BaseOptions {
public:
  FilterOptions() = default;
  ~FilterOptions() override;

  bool WantSolid() const { return wantSolid; }
  bool WantInvisibleSolid() const { return wantInvisibleSolid; }
  bool WantSurface() const { return wantSurface; }
  bool WantInvisibleSurface() const { return wantInvisibleSurface; }
  bool WantCurve() const { return wantCurve; }
  bool WantInvisibleCurve() const { return wantInvisibleCurve; }
  bool WantPoint() const { return wantPoint; }
  bool WantInvisiblePoint() const { return wantInvisiblePoint; }
  bool WantPolygonMesh() const { return wantPolygonMesh; }
  bool WantInvisiblePolygonMesh() const { return wantInvisiblePolygonMesh; }
  bool WantAnyInvisible() const { return wantAnyInvisible; }
  bool WantPMI() const { return wantPMI; }
  bool WantInvisiblePMI() const { return wantInvisiblePMI; }
  bool WantInvisibleInstance() const { return wantInvisibleInstance; }

  void SetWantSolid(bool value) { wantSolid = value; }
  void SetWantInvisibleSolid(bool value) { wantInvisibleSolid = value; }
  void SetWantSurface(bool value) { wantSurface = value; }
  void SetWantInvisibleSurface(bool value) { wantInvisibleSurface = value; }
  void SetWantCurve(bool value) { wantCurve = value; }
  void SetWantInvisibleCurve(bool value) { wantInvisibleCurve = value; }
  void SetWantPoint(bool value) { wantPoint = value; }
  void SetWantInvisiblePoint(bool value) { wantInvisiblePoint = value; }
  void SetWantPolygonMesh(bool value) { wantPolygonMesh = value; }
  void SetWantInvisiblePolygonMesh(bool value) {
    wantInvisiblePolygonMesh = value;
  }
  void SetWantAnyInvisible(bool value) { wantAnyInvisible = value; }
  void SetWantPMI(bool value) { wantPMI = value; }
  void SetWantInvisiblePMI(bool value) { wantInvisiblePMI = value; }
  void SetWantInvisibleInstance(bool value) { wantInvisibleInstance = value; }

  /// Sets every invisible-object wish (the seven WantInvisible... and
  /// WantAnyInvisible) at once.
  void SetWantAllInvisible(bool value);

private:
  bool wantSolid = true;
  bool wantInvisibleSolid = true;
  bool wantSurface = true;
  bool wantInvisibleSurface = true;
  bool wantCurve = true;
  bool wantInvisibleCurve = true;
  bool wantPoint = true;
  bool wantInvisiblePoint = true;
  bool wantPolygonMesh = true;
  bool wantInvisiblePolygonMesh = true;
  bool wantAnyInvisible = true;
  bool wantPMI = true;
  bool wantInvisiblePMI = true;
  bool wantInvisibleInstance = true;
};

} // namespace Vesk

#endif // VESK_API_OPTIONS_H
