// ModelInfo, SheetDef and UnitDefinition: the stored properties of a model.
//
// These are value classes: the design file holds them, the
// builder and the disk reader set them, and a model answers them unchanged.
#pragma once

#include <optional>

#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"

namespace Bentley {
namespace DgnPlatform {

/// The unit systems. Anything other than English, Metric and USSurvey counts
/// as no system.
enum class UnitSystem : int {
  Undefined = 0,
  English = 1,
  Metric = 2,
  USSurvey = 3,
};

/// A unit: its system, and its size as numerator / denominator units per
/// metre (the inch is 39.37007874015748 / 1, the millimetre 1000 / 1).
class DGNPLATFORM_EXPORT UnitDefinition {
public:
  UnitDefinition() = default;
  UnitDefinition(UnitSystem system, double numerator, double denominator,
                 WString label = WString())
      : m_system(system), m_numerator(numerator), m_denominator(denominator),
        m_label(std::move(label)) {}

  /// The metre.
  static UnitDefinition Metre() {
    return UnitDefinition(UnitSystem::Metric, 1.0, 1.0, L"m");
  }

  UnitSystem GetSystem() const { return m_system; }
  double GetNumerator() const { return m_numerator; }
  double GetDenominator() const { return m_denominator; }
  const WString& GetLabel() const { return m_label; }
  /// Numerator and denominator positive and finite.
  bool IsValid() const;
  /// Units per metre (numerator / denominator); 0 when not valid.
  double GetUnitsPerMeter() const;

private:
  UnitSystem m_system = UnitSystem::Undefined;
  double m_numerator = 0.0;
  double m_denominator = 0.0;
  WString m_label;
};

/// A sheet model's sheet: name (also its form name), origin and size in
/// storage units, rotation, units and number.
class DGNPLATFORM_EXPORT SheetDef {
public:
  bool IsEnabled() const { return m_enabled; }
  const WString& GetSheetName() const { return m_name; }
  DPoint2d GetOrigin() const { return m_origin; }
  double GetRotation() const { return m_rotation; }
  const UnitDefinition& GetUnits() const { return m_units; }
  void GetSize(double& width, double& height) const {
    width = m_width;
    height = m_height;
  }
  int GetSheetNumber() const { return m_number; }

  void SetEnabled(bool on) { m_enabled = on; }
  void SetSheetName(WString name) { m_name = std::move(name); }
  void SetOrigin(DPoint2d origin) { m_origin = origin; }
  void SetRotation(double rotation) { m_rotation = rotation; }
  void SetUnits(UnitDefinition units) { m_units = std::move(units); }
  void SetSize(double width, double height) {
    m_width = width;
    m_height = height;
  }
  void SetSheetNumber(int number) { m_number = number; }

private:
  bool m_enabled = true;
  WString m_name;
  DPoint2d m_origin{0, 0};
  double m_rotation = 0.0;
  UnitDefinition m_units = UnitDefinition::Metre();
  double m_width = 0.0;
  double m_height = 0.0;
  int m_number = 0;
};

/// Model types. Only Normal (0) and Sheet (1) carry a meaning the producer
/// relies on; 2 and 3 are the two further kinds a file can hold.
enum class DgnModelType : int {
  Normal = 0,
  Sheet = 1,
  Drawing = 2,
  Extraction = 3,
};

class DGNPLATFORM_EXPORT ModelInfo {
public:
  DgnModelType GetModelType() const { return m_type; }
  double GetAnnotationScaleFactor() const { return m_annotationScale; }
  /// The sheet definition, or null for a model without one.
  const SheetDef* GetSheetDefCP() const {
    return m_sheet ? &*m_sheet : nullptr;
  }
  /// Storage units per metre.
  double GetUorPerMeter() const { return m_uorPerMeter; }
  /// The global origin, in storage units.
  DPoint3d GetGlobalOrigin() const { return m_globalOrigin; }
  const UnitDefinition& GetMasterUnit() const { return m_masterUnit; }
  const UnitDefinition& GetSubUnit() const { return m_subUnit; }

  void SetModelType(DgnModelType type) { m_type = type; }
  void SetAnnotationScaleFactor(double scale) { m_annotationScale = scale; }
  void SetSheetDef(std::optional<SheetDef> sheet) {
    m_sheet = std::move(sheet);
  }
  void SetUorPerMeter(double uorPerMeter) { m_uorPerMeter = uorPerMeter; }
  void SetGlobalOrigin(DPoint3d origin) { m_globalOrigin = origin; }
  void SetMasterUnit(UnitDefinition unit) { m_masterUnit = std::move(unit); }
  void SetSubUnit(UnitDefinition unit) { m_subUnit = std::move(unit); }

private:
  DgnModelType m_type = DgnModelType::Normal;
  double m_annotationScale = 1.0;
  std::optional<SheetDef> m_sheet;
  double m_uorPerMeter = 1000.0;
  DPoint3d m_globalOrigin{0, 0, 0};
  UnitDefinition m_masterUnit = UnitDefinition::Metre();
  UnitDefinition m_subUnit =
      UnitDefinition(UnitSystem::Metric, 1000.0, 1.0, L"mm");
};

} // namespace DgnPlatform
} // namespace Bentley
