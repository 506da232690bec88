//===- vesk/extension_data/DgnExtensionData.h - The DGN records ----------===//
//
// Every record of namespace Vesk::DgnExtensionData. Each record is a plain
// value: constructed, filled through its setters and turned into text with
// its SerializeToString(), a compact JSON object with a fixed key order
// whose single top-level key names the record.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_DGNEXTENSIONDATA_H
#define VESK_EXTENSION_DATA_DGNEXTENSIONDATA_H

#include "vesk/extension_data/ActiveModel.h"
#include "vesk/extension_data/ComponentOrInstanceInfo.h"
#include "vesk/extension_data/GeometryInfo.h"
#include "vesk/extension_data/ModelInfo.h"
#include "vesk/extension_data/SheetDefinition.h"

#endif // VESK_EXTENSION_DATA_DGNEXTENSIONDATA_H
