//===- vesk/extension_data/ExtensionDataTypeIdDefinition.h ---------------===//
//
// The type ids under which a producer answers DGN extension data. A host
// asks an object for extension data by one of these ids (and the producer
// compares the request with them by string equality).
//
// Decision: each id is a fixed upper-case GUID text of this library's own,
// the same in every process and release. The five are distinct from one
// another and from the GUIDs that the producer defines for itself.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_EXTENSIONDATATYPEIDDEFINITION_H
#define VESK_EXTENSION_DATA_EXTENSIONDATATYPEIDDEFINITION_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class VESK_EXTENSION_DATA_EXPORT ExtensionDataTypeIdDefinition {
public:
  ExtensionDataTypeIdDefinition() = delete;

  /// Model info of a part or assembly (DgnExtensionData::ModelInfo).
  static UTF8String DGNModelInfoTypeId();
  /// Whether a component or instance is treated as 2D
  /// (DgnExtensionData::ComponentOrInstanceInfo).
  static UTF8String DGNComponentOrInstanceInfoTypeId();
  /// Whether a part or assembly is the file's active model
  /// (DgnExtensionData::ActiveModel).
  static UTF8String DGNIsActiveModelTypeId();
  /// The treated-as-2D flag and display priority of a geometry object
  /// (DgnExtensionData::GeometryInfo).
  static UTF8String DGNGeometryInfoTypeId();
  /// The segments of a merged curve, mesh or point cloud
  /// (DGNCurveMergeExtensionData::DGNCurveSegments).
  static UTF8String DGNCurveDITypeId();
};

} // namespace Vesk

#endif // VESK_EXTENSION_DATA_EXTENSIONDATATYPEIDDEFINITION_H
