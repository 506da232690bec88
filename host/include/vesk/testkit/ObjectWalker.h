//===- vesk/testkit/ObjectWalker.h - Visit a producer's objects as a host -===//
//
// The ObjectWalker reads what a producer hands over the way a host does:
// through IProducer and the host interfaces alone. It starts at
// RootObjectId, loads each object by id with IProducer::Load, finds out what
// the object is by run-time casts to the kind interfaces, asks every
// interface the object has for every value it answers, and follows the ids
// the answers name.
//
// Walk() gives
//   {"root": <root id, or null when the producer has none>,
//    "objects": [<one entry per object, in the order reached>]}
// Visit() hands the same entries over one at a time, as each object is
// described, so that a host of a large file never holds more than one; and
// CountKinds() reaches the same objects without describing them.
// and each entry begins
//   {"id", "kind", "label", "children", ...}
// with "kind" one of "File", "Part", "Assembly", "Instance", "Layer",
// "View", "Camera", "RenderStyle", "Curve", "Point", "PointCloud",
// "PolygonMesh", "GeometricSet", "Brep", "AnnotationCallout",
// "AnnotationCalloutElement", "Object" (an IObject of no kind above), or
// "Missing" (an id that Load does not find; such an entry has only "id" and
// "kind"). The further keys are those of the object's interfaces, listed at
// DescribeObject below.
//
// Decisions:
// - Reached means named by an object already visited, through: children,
//   the instanced child, the ten attribute sets, styles and net styles,
//   materials, layer members, view members and cameras, and the style ids of
//   overriding styles. Property ids are not objects: they are looked up in
//   the universe's property database and described inside their owner's
//   entry ("properties").
// - Order: depth first, each object before the objects it names, those in
//   the order its entry lists them (children first). Every id is visited
//   once, so shared styles and cycles end the walk instead of repeating it.
//   Children are read one at a time as the walk reaches them, so a part of a
//   million curves is never copied into a list of a million ids.
// - Values a getter leaves unspecified are written as null; curve-data
//   values whose getter does not answer success likewise. Lengths are
//   written as the object answers them (the producer answers metres).
//   Matrices are written as four rows of four numbers; null means identity.
// - An exception thrown while an object is described ends that object's
//   description: its entry keeps what was gathered and gains "error" with
//   the exception's text. The walk goes on with the next object. The ids an
//   object names are gathered apart from its description: a getter that
//   throws while they are gathered ends that object's list there.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_OBJECTWALKER_H
#define VESK_TESTKIT_OBJECTWALKER_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"
#include "vesk/testkit/TestkitJson.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vesk {

class IObject;
class IProducer;
class PropertyDatabase;

struct WalkOptions {
  /// The extension-data type ids every object is asked for, in this order.
  std::vector<UTF8String> extensionDataTypeIds;
};

class VESK_HOST_TESTKIT_EXPORT ObjectWalker {
public:
  /// Receives each object's entry, in the order of Walk()'s "objects".
  using EntryHandler = std::function<void(TestkitJson &&entry)>;

  explicit ObjectWalker(IProducer &producer, WalkOptions options = {});

  /// Walks from the root; see the file comment for the document.
  TestkitJson Walk();

  /// Walks from the root as Walk() does, handing each entry to \p onEntry as
  /// soon as it is made; answers Walk()'s "root".
  TestkitJson Visit(const EntryHandler &onEntry);

  /// Walks from the root as Walk() does without describing any object: the
  /// number of objects reached of each kind, as KindCounts(Walk()) gives.
  std::map<std::string, std::size_t> CountKinds();

  /// The entry of one object and, appended to \p reached, the ids it names
  /// (AppendNamedIds). \p properties (may be null) resolves property ids.
  /// Keys after "id", "kind", "label", "children", by interface:
  /// - IObject: "threadSafe", "properties", "extensionData" (one entry per
  ///   requested type id that the object answers: "requested", and the
  ///   content's "typeId", "data", "unit", "pathType"). "properties" holds,
  ///   for each listed id, every property registered under it: "id",
  ///   "label", "kind" ("Single" with "value", "Table" with "columns" and
  ///   "rows"), or {"id", "missing": true} when none is; a value is a number
  ///   (Long, UInt), a text (WString, AString, Time) or a nested table
  ///   {"id", "label", "columns", "rows"}.
  /// - IUnit: "units" {"length", "displayAngle", "displayLength"};
  ///   ITransformable: "transform"; IVisible: "visible".
  /// - IAttributeSets: "attributeSets" {"styles", "textures", "layers",
  ///   "groups", "lods", "animations", "cameras", "views", "materials",
  ///   "lights"}.
  /// - IComponent: "styles", "materials", "configs", "defaultConfigId",
  ///   "singleUnderRoot", "fileProperties"; IAssembly: "overridingVisibilities",
  ///   "overridingStyles", "overridingTransformations".
  /// - IFile: "rootFile", "fullPath", "timeStamp", "reservedQuery",
  ///   "refFiles".
  /// - IInstance: "instanceChild", "styles", "materials", "configId".
  /// - ILayer: "description", "layerNumber", "members", "reserved".
  /// - IView: "defaultView", "numberOfMembers", "members" (with per-member
  ///   "visible", "transform", "styles"), "memberTransformUnit", "cameras".
  /// - ICamera: "projection", "distanceUnit", "position", "direction",
  ///   "upVector", and every optional optic value by name.
  /// - IRenderStyle: every colour, texture, factor and style value by name.
  /// - IGeometry: "tolerances", "netVisible", "styles", "netStyles",
  ///   "materials"; IBrep: "srcGeomType"; ICurve: "curveData"; IPoint:
  ///   "point"; IPointCloud: "pointCount", "points"; IPolygonMesh:
  ///   "vertices", "normals", "polygons", "reservedFlag", "reservedQuery",
  ///   "singleSided" and the segment and texture counts.
  /// - IAnnotationCallout: "text", "annotationPlane", "materials";
  ///   IAnnotationCalloutElement: "styles".
  static TestkitJson DescribeObject(const IObject &object,
                                    const WalkOptions &options,
                                    const PropertyDatabase *properties,
                                    std::vector<UTF8String> &reached);
  /// The entry alone.
  static TestkitJson DescribeObject(const IObject &object,
                                    const WalkOptions &options,
                                    const PropertyDatabase *properties);
  /// Appends the ids \p object names, in the order they are followed: its
  /// children, the instanced child, the ten attribute sets, styles and net
  /// styles, materials, layer members, view members, their styles and
  /// cameras, and the style ids of overriding styles.
  static void AppendNamedIds(const IObject &object,
                             std::vector<UTF8String> &reached);

  /// The number of entries of each kind in a walked document's "objects".
  static std::map<std::string, std::size_t>
  KindCounts(const TestkitJson &walked);

private:
  IProducer &producer;
  WalkOptions options;
};

} // namespace Vesk

#endif // VESK_TESTKIT_OBJECTWALKER_H
