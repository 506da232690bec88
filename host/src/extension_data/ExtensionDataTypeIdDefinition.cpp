//===- ExtensionDataTypeIdDefinition.cpp ----------------------------------===//

#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

namespace Vesk {

// Gives each kind of DGN extension data its fixed identifying text, built from a literal on each
// call. No state is involved, so call order does not matter, and no two of the texts are equal.
UTF8String ExtensionDataTypeIdDefinition::DGNModelInfoTypeId() {
  return "F71DCCE3-75D9-483B-8A28-064D379421B8";
}

UTF8String ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId() {
  return "2D433223-B7C5-42AC-BD0E-02EA82F27FA0";
}

UTF8String ExtensionDataTypeIdDefinition::DGNIsActiveModelTypeId() {
  return "F50F7DC2-3F66-4674-9055-6161EBA61C3F";
}

UTF8String ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId() {
  return "F19A6E27-2E1C-4538-A2FF-62196440EBD9";
}

UTF8String ExtensionDataTypeIdDefinition::DGNCurveDITypeId() {
  return "C11A6B63-537D-4606-B1C4-6756B45D6916";
}

} // namespace Vesk
