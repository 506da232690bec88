//===- ObjectDescription.cpp - One object's entry in a walked document ----===//
//
// Asks an object every question its interfaces answer and writes the
// answers into its entry. Each Describe function below covers one interface;
// DescribeObject runs those that apply, in a fixed order, and collects the
// ids the answers name so that the walker can follow them.
//
//===----------------------------------------------------------------------===//

#include "vesk/testkit/ObjectWalker.h"

#include "JsonValues.h"
#include "NamedIds.h"
#include "ObjectInterfaces.h"
#include "vesk/api/Polygon.h"
#include "vesk/api/Property.h"
#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/interfaces/CurveData.h"
#include "vesk/api/interfaces/FileProperties.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IAnnotationCalloutElement.h"
#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IAttributeSets.h"
#include "vesk/api/interfaces/IBrep.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"
#include "vesk/zeph/ZephBrep.h"
#include "vesk/zeph/ZephUtil.h"
#include "vesk/api/interfaces/ICamera.h"
#include "vesk/api/interfaces/IComponent.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IGeometricSet.h"
#include "vesk/api/interfaces/IGeometry.h"
#include "vesk/api/interfaces/IInstance.h"
#include "vesk/api/interfaces/ILayer.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/IPoint.h"
#include "vesk/api/interfaces/IPointCloud.h"
#include "vesk/api/interfaces/IPolygonMesh.h"
#include "vesk/api/interfaces/IRenderStyle.h"
#include "vesk/api/interfaces/ISubEntityStyles.h"
#include "vesk/api/interfaces/ITransformable.h"
#include "vesk/api/interfaces/IUnit.h"
#include "vesk/api/interfaces/IView.h"
#include "vesk/api/interfaces/IVisible.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>

namespace Vesk {

namespace {

using namespace JsonValues;
using testkit::ChildCursor;

// Reads the child ids by index through the cursor and writes them as plain strings in cursor
// order. AppendNamedIds goes through the same kind of cursor, so the entry and the walker's list
// of children agree in order.
Json ChildrenOf(const testkit::ObjectInterfaces &object) {
  Json out = Json::array();
  const ChildCursor children(object);
  for (std::size_t i = 0; i < children.Count(); ++i)
    out.push_back(children.IdAt(i).Str());
  return out;
}

// --- Properties -------------------------------------------------------------

Json DescribeValue(const IValue *value);

// Works with DescribeValue by mutual recursion: a cell that is itself a table comes back here and
// is written as a nested object. The recursion ends at cells that hold no table.
Json DescribeTable(const PropertyTable &table) {
  Json columns = Json::array();
  for (std::size_t i = 0; i < table.ColumnCount(); ++i)
    columns.push_back(Value(table.ColumnName(i)));
  Json rows = Json::array();
  // Rows are arrays matched to the columns by position alone. The cell count comes from the row
  // and not from ColumnCount(), so a row with 2 cells under 3 columns is written with 2 values,
  // neither padded nor cut.
  for (std::size_t r = 0; r < table.RowCount(); ++r) {
    const ValueSet &row = table.Row(r);
    Json values = Json::array();
    for (std::size_t i = 0; i < row.Size(); ++i)
      values.push_back(DescribeValue(row.At(i)));
    rows.push_back(std::move(values));
  }
  Json out = Json::object();
  out["id"] = Value(table.Id());
  out["label"] = Value(table.Label());
  out["columns"] = std::move(columns);
  out["rows"] = std::move(rows);
  return out;
}

// Picks the JSON form by the dynamic type of the value; the first cast that succeeds decides. A
// null value becomes JSON null, which keeps the later cells of a table row in their columns.
Json DescribeValue(const IValue *value) {
  if (value == nullptr)
    return Json();
  // Integers stay JSON numbers, so a reader can tell the number 5 from the text "5".
  if (const auto *number = dynamic_cast<const ValueLong *>(value))
    return number->Value();
  if (const auto *number = dynamic_cast<const ValueUInt *>(value))
    return number->Value();
  if (const auto *text = dynamic_cast<const ValueWString *>(value))
    return Value(text->Value());
  if (const auto *text = dynamic_cast<const ValueAString *>(value))
    return Value(text->Value());
  if (const auto *time = dynamic_cast<const ValueTime *>(value))
    return Value(time->Value());
  if (const auto *table = dynamic_cast<const PropertyTable *>(value))
    return DescribeTable(*table);
  // Catches every type not tested above and writes it as its own text. A value type added later
  // therefore still appears in the output, but as a string until it gets a branch of its own.
  return value->ToString().Str();
}

// "kind" tells a reader which keys follow: "columns" and "rows" for a table, "value" for a single
// property, and nothing more for an unknown one, which still has its id and label.
Json DescribeProperty(const IProperty &property) {
  Json out = Json::object();
  out["id"] = Value(property.Id());
  out["label"] = Value(property.Label());
  if (const auto *table = dynamic_cast<const PropertyTable *>(&property)) {
    out["kind"] = "Table";
    // Only the columns and rows are taken out of the table's body. Its "id" and "label" are
    // dropped with the temporary, because the property has already written both keys above.
    Json body = DescribeTable(*table);
    out["columns"] = std::move(body["columns"]);
    out["rows"] = std::move(body["rows"]);
  } else if (const auto *single =
                 dynamic_cast<const PropertySingle *>(&property)) {
    out["kind"] = "Single";
    out["value"] = DescribeValue(single->Value());
  } else {
    out["kind"] = "Unknown";
  }
  return out;
}

// Each id in the set leaves a trace, either the properties found under it or a "missing" marker.
// For example, if "a" finds the pointers p, p and q, and "b" finds nothing, the result has three
// entries: p, q and a marker for "b".
Json DescribeProperties(const IdSet &ids, const PropertyDatabase *database) {
  Json out = Json::array();
  for (const UTF8String &id : ids) {
    std::vector<const IProperty *> found;
    if (database != nullptr)
      found = database->PropertiesById(id);
    // One property registered several times is described once.
    std::set<const IProperty *> seen;
    // Tracks whether anything was written for this id. Testing whether the found list is empty
    // would not be enough, since a list holding only null pointers also has to end in a marker.
    bool described = false;
    // Duplicates are told apart by address, not by content: two separate properties with equal
    // contents under one id are both written. The seen set starts afresh for each id.
    for (const IProperty *property : found) {
      if (property == nullptr || !seen.insert(property).second)
        continue;
      out.push_back(DescribeProperty(*property));
      described = true;
    }
    // Reached when there is no database, when the id is not registered, or when only null pointers
    // were found. The output does not distinguish these cases.
    if (!described) {
      Json missing = Json::object();
      missing["id"] = id.Str();
      missing["missing"] = true;
      out.push_back(std::move(missing));
    }
  }
  return out;
}

// --- Mix-in interfaces -------------------------------------------------------

void DescribeObjectCore(const IObject &object, const WalkOptions &options,
                        const PropertyDatabase *database, Json &entry) {
  // Covers what can be asked of any object through IObject itself, so DescribeInterfaces calls it
  // without testing for an interface first.
  entry["threadSafe"] = object.IsThreadSafe();
  entry["properties"] = DescribeProperties(object.Properties(), database);
  Json extension = Json::array();
  // Extension data is looked up only for the type ids listed in the options. A type the object
  // does not specify adds nothing to the array, so the array can be shorter than the list of
  // requested ids and must not be matched to it by position.
  for (const UTF8String &typeId : options.extensionDataTypeIds) {
    ExtensionDataContent content;
    if (object.ExtensionDataByTypeId(typeId, content) !=
        IsValueSpecifiedEnum::Specified)
      continue;
    Json answer = Json::object();
    // The requested id and the id held by the returned content are written separately, so a reader
    // can match each answer to its question and see whether the two differ.
    answer["requested"] = typeId.Str();
    answer["typeId"] = content.TypeId().Str();
    answer["data"] = content.Data().Str();
    answer["unit"] = EnumValue(content.Unit());
    answer["pathType"] = EnumValue(content.PathType());
    extension.push_back(std::move(answer));
  }
  entry["extensionData"] = std::move(extension);
}

// These getters fill an out-argument and return a status. The lambda passes both on to Optional,
// which needs the value type spelled out because it creates the variable that the getter fills.
void DescribeUnits(const IUnit &unit, Json &entry) {
  Json units = Json::object();
  units["length"] = Optional<UnitTypeEnum>(
      [&](UnitTypeEnum &u) { return unit.LengthUnit(u); });
  units["displayAngle"] = Optional<UnitTypeEnum>(
      [&](UnitTypeEnum &u) { return unit.DisplayAngleUnit(u); });
  units["displayLength"] = Optional<UnitTypeEnum>(
      [&](UnitTypeEnum &u) { return unit.DisplayLengthUnit(u); });
  entry["units"] = std::move(units);
}

// Writes only the ids held by each set. The objects behind them are not opened here; the walker
// reaches them through AppendOtherNamedIds, which names the attribute sets first.
void DescribeAttributeSets(const IAttributeSets &sets, Json &entry) {
  Json out = Json::object();
  out["styles"] = Value(sets.StyleSet());
  out["textures"] = Value(sets.TextureSet());
  out["layers"] = Value(sets.LayerSet());
  out["groups"] = Value(sets.GroupSet());
  out["lods"] = Value(sets.LODSet());
  out["animations"] = Value(sets.AnimationSet());
  out["cameras"] = Value(sets.CameraSet());
  out["views"] = Value(sets.ViewSet());
  out["materials"] = Value(sets.MaterialSet());
  out["lights"] = Value(sets.LightSet());
  entry["attributeSets"] = std::move(out);
}

void DescribeSubEntityStyles(const ISubEntityStyles &styles, Json &entry) {
  const SubEntityToStylesMap *map = styles.StylesMap();
  // Null and empty stay distinct in the output: an object that returns no map gets null, while one
  // with an empty map gets an empty JSON object.
  if (map == nullptr) {
    entry["subEntityStyles"] = nullptr;
    return;
  }
  Json out = Json::object();
  // The id of the sub-entity becomes the JSON key and its style ids the value, so a lookup by
  // sub-entity needs no search through a list.
  for (const auto &[subEntity, ids] : map->Entries())
    out[subEntity.Str()] = Value(ids);
  entry["subEntityStyles"] = std::move(out);
}

// --- Components, files, instances -------------------------------------------

Json DescribeFileProperties(const FileProperties *properties) {
  // Without a properties object the whole block is null. With one, every key below is present, so
  // a reader can tell "no properties" from "properties with unset fields".
  if (properties == nullptr)
    return Json();
  using Text = UTF16String;
  Json out = Json::object();
  out["textField1"] =
      Optional<Text>([&](Text &t) { return properties->TextField1(t); });
  out["textField2"] =
      Optional<Text>([&](Text &t) { return properties->TextField2(t); });
  out["textField3"] =
      Optional<Text>([&](Text &t) { return properties->TextField3(t); });
  out["description"] =
      Optional<Text>([&](Text &t) { return properties->Description(t); });
  out["textField4"] =
      Optional<Text>([&](Text &t) { return properties->TextField4(t); });
  out["textField5"] =
      Optional<Text>([&](Text &t) { return properties->TextField5(t); });
  out["textField6"] =
      Optional<Text>([&](Text &t) { return properties->TextField6(t); });
  out["preprocessor"] =
      Optional<Text>([&](Text &t) { return properties->Preprocessor(t); });
  out["timeStamp"] =
      Optional<Time>([&](Time &t) { return properties->TimeStamp(t); });
  out["authorisation"] =
      Optional<Text>([&](Text &t) { return properties->Authorisation(t); });
  out["massUnit"] = Optional<UnitTypeEnum>(
      [&](UnitTypeEnum &u) { return properties->MassUnit(u); });
  out["timeUnit"] = Optional<UnitTypeEnum>(
      [&](UnitTypeEnum &u) { return properties->TimeUnit(u); });
  Json custom = Json::array();
  // The count is an unsigned long, but CustomPropertyAt takes an unsigned int. Where long has 64
  // bits the second loop condition stops after index 4294967295; without it, index 4294967296
  // would be cast to 0 and the first property read again.
  const unsigned long count = properties->CustomPropertyCount();
  for (unsigned long i = 0;
       i < count && i <= std::numeric_limits<unsigned>::max(); ++i) {
    CustomProperty property;
    if (properties->CustomPropertyAt(static_cast<unsigned>(i), property) !=
        IsValueSpecifiedEnum::Specified) {
      // The null holds the place of an unspecified property, so the array index stays equal to the
      // index used in the query.
      custom.push_back(nullptr);
      continue;
    }
    Json pair = Json::object();
    pair["name"] = Value(property.Name());
    pair["value"] = Value(property.Value());
    custom.push_back(std::move(pair));
  }
  out["customProperties"] = std::move(custom);
  return out;
}

void DescribeComponent(const IComponent &component, Json &entry) {
  // Instances and geometry write to the keys "styles" and "materials" too. Entries are flat, so if
  // an object answers several of these interfaces, the function that DescribeInterfaces runs last
  // sets the value.
  entry["styles"] = Value(component.Styles());
  entry["materials"] = Value(component.Materials());
  entry["configs"] = Value(component.ConfigSet());
  entry["defaultConfigId"] = Optional<UTF8String>(
      [&](UTF8String &id) { return component.DefaultConfigId(id); });
  entry["singleUnderRoot"] = component.IsSingleUnderRoot_ex();
  entry["fileProperties"] = DescribeFileProperties(component.FileProperties());
}

// The three kinds of override are independent lists, each with its own count. Entry 0 of one list
// has no relation to entry 0 of another; what ties an override to its target is the path written
// beside it.
void DescribeAssembly(const IAssembly &assembly, Json &entry) {
  Json visibilities = Json::array();
  for (std::size_t i = 0; i < assembly.NumberOfOverridingVisibilities(); ++i) {
    // The out-arguments are declared inside the loop so that nothing carries over from the
    // previous override. If the call left "visible" untouched, the entry would show the starting
    // value, true.
    IdSet path;
    bool visible = true;
    assembly.OverridingVisibility(i, path, visible);
    visibilities.push_back(Json{{"path", Value(path)}, {"visible", visible}});
  }
  Json styles = Json::array();
  for (std::size_t i = 0; i < assembly.NumberOfOverridingStyles(); ++i) {
    IdSet path;
    IdSet styleIds;
    assembly.OverridingStyles(i, path, styleIds);
    styles.push_back(Json{{"path", Value(path)}, {"styles", Value(styleIds)}});
  }
  Json transformations = Json::array();
  for (std::size_t i = 0; i < assembly.NumberOfOverridingTransformation();
       ++i) {
    IdSet path;
    Matrix3d transform;
    assembly.OverridingTransformation(i, path, transform);
    transformations.push_back(
        Json{{"path", Value(path)}, {"transform", Value(transform)}});
  }
  entry["overridingVisibilities"] = std::move(visibilities);
  entry["overridingStyles"] = std::move(styles);
  entry["overridingTransformations"] = std::move(transformations);
}

// The "timeStamp" written here comes from the file interface and sits at the top level of the
// entry. The one from FileProperties is nested under "fileProperties", so both can appear in one
// entry without overwriting each other.
void DescribeFile(const IFile &file, Json &entry) {
  entry["rootFile"] = file.IsRootFile();
  entry["fullPath"] = Optional<UTF16String>(
      [&](UTF16String &path) { return file.FullPath(path); });
  entry["timeStamp"] =
      Optional<Time>([&](Time &time) { return file.TimeStamp(time); });
  entry["reservedQuery"] = file.ReservedQuery();
  Json references = Json::array();
  for (std::size_t i = 0; i < file.RefFileCount(); ++i) {
    UTF8String id;
    UTF16String path;
    // An unspecified reference is written as null instead of being skipped, so the position in
    // "refFiles" remains the index that RefFileIdAndPath was asked for.
    if (file.RefFileIdAndPath(i, id, path) == IsValueSpecifiedEnum::Specified)
      references.push_back(Json{{"id", Value(id)}, {"path", Value(path)}});
    else
      references.push_back(nullptr);
  }
  entry["refFiles"] = std::move(references);
}

void DescribeInstance(const IInstance &instance, Json &entry) {
  const InstanceChildId child = instance.InstanceChild();
  // An instance without a child gets null here. When there is one, its id also appears under
  // "children", since the cursor treats the instanced child as a child like any other.
  entry["instanceChild"] = child.IsEmpty() ? Json() : Value(child.Id());
  entry["styles"] = Value(instance.Styles());
  entry["materials"] = Value(instance.Materials());
  entry["configId"] = Optional<UTF8String>(
      [&](UTF8String &id) { return instance.ConfigId(id); });
}

// --- Layers, views, cameras, render styles -----------------------------------

void DescribeLayer(const ILayer &layer, Json &entry) {
  // Members are listed by id only and are not looked up, so an id that leads to no object is still
  // written as the layer holds it.
  entry["description"] = Value(layer.Description());
  entry["layerNumber"] = layer.LayerNumber();
  entry["members"] = Value(layer.MemberSet());
  entry["reserved"] = Value(layer.ReservedSet());
}

void DescribeView(const IView &view, Json &entry) {
  entry["defaultView"] = view.IsDefaultView();
  entry["numberOfMembers"] = view.NumberOfMembers();
  entry["members"] = Value(view.MemberSet());
  // Visibility, transform and styles are queried by member index, from 0 to NumberOfMembers() - 1.
  // The details carry no id of their own, so their order in the array is their only identification
  // and must be kept.
  Json details = Json::array();
  for (std::size_t i = 0; i < view.NumberOfMembers(); ++i) {
    Json member = Json::object();
    member["visible"] = view.IsVisibleAt(i);
    member["transform"] = Value(view.TransformAt(i));
    member["styles"] = Value(view.StyleAt(i));
    details.push_back(std::move(member));
  }
  entry["memberDetails"] = std::move(details);
  entry["memberTransformUnit"] = Optional<UnitTypeEnum>(
      [&](UnitTypeEnum &u) { return view.MemberTransformUnit(u); });
  entry["cameras"] = Value(view.CameraSet());
}

void DescribeCamera(const ICamera &camera, Json &entry) {
  // Fixes the value type of Optional to double, so the many queries below need to pass only their
  // getter. The stereo role returns a 32-bit integer and therefore calls Optional directly.
  auto number = [](auto query) { return Optional<double>(query); };
  entry["projection"] = camera.Projection();
  entry["distanceUnit"] = Optional<UnitTypeEnum>(
      [&](UnitTypeEnum &u) { return camera.DistanceUnit(u); });
  // Position, direction and up vector are plain getters with no status to report, so they are
  // written directly. The optional settings after them go through Optional.
  entry["position"] = Point3(camera.Position());
  entry["direction"] = Point3(camera.Direction());
  entry["upVector"] = Point3(camera.UpVector());
  entry["focalLength"] =
      number([&](double &v) { return camera.FocalLength(v); });
  entry["aspectRatio"] =
      number([&](double &v) { return camera.AspectRatio(v); });
  entry["fieldOfView"] =
      number([&](double &v) { return camera.FieldOfView(v); });
  entry["orthoHeight"] =
      number([&](double &v) { return camera.OrthoHeight(v); });
  entry["depthOfField"] =
      number([&](double &v) { return camera.DepthOfField(v); });
  entry["focusDistance"] =
      number([&](double &v) { return camera.FocusDistance(v); });
  entry["nearPlane"] = number([&](double &v) { return camera.NearPlane(v); });
  entry["farPlane"] = number([&](double &v) { return camera.FarPlane(v); });
  entry["horizontalAperture"] =
      number([&](double &v) { return camera.HorizontalAperture(v); });
  entry["verticalAperture"] =
      number([&](double &v) { return camera.VerticalAperture(v); });
  entry["fStop"] = number([&](double &v) { return camera.FStop(v); });
  entry["stereoRole"] = Optional<std::int32_t>(
      [&](std::int32_t &v) { return camera.StereoRole(v); });
  entry["exposure"] = number([&](double &v) { return camera.Exposure(v); });
  entry["shutterOpenTime"] =
      number([&](double &v) { return camera.ShutterOpenTime(v); });
  entry["shutterCloseTime"] =
      number([&](double &v) { return camera.ShutterCloseTime(v); });
}

void DescribeRenderStyle(const IRenderStyle &style, Json &entry) {
  const IRenderStyle &s = style;
  // One helper for each value type these getters fill: colour, text, double and 32-bit integer.
  // The lambda passed in must take a reference to exactly that type, or the call does not compile.
  auto color = [](auto query) { return Optional<Color>(query); };
  auto text = [](auto query) { return Optional<UTF8String>(query); };
  auto number = [](auto query) { return Optional<double>(query); };
  auto integer = [](auto query) { return Optional<std::int32_t>(query); };
  entry["diffuseColor"] = color([&](Color &c) { return s.DiffuseColor(c); });
  entry["ambientColor"] = color([&](Color &c) { return s.AmbientColor(c); });
  entry["specularColor"] = color([&](Color &c) { return s.SpecularColor(c); });
  entry["emissiveColor"] = color([&](Color &c) { return s.EmissiveColor(c); });
  // Textures are written as the strings the style returns; no image is opened or looked up here.
  entry["diffuseTexture"] =
      text([&](UTF8String &t) { return s.DiffuseTexture(t); });
  entry["specularTexture"] =
      text([&](UTF8String &t) { return s.SpecularTexture(t); });
  entry["opacityTexture"] =
      text([&](UTF8String &t) { return s.OpacityTexture(t); });
  entry["ambientFactor"] =
      number([&](double &v) { return s.AmbientFactor(v); });
  entry["diffuseFactor"] =
      number([&](double &v) { return s.DiffuseFactor(v); });
  entry["specularFactor"] =
      number([&](double &v) { return s.SpecularFactor(v); });
  entry["shininess"] = number([&](double &v) { return s.Shininess(v); });
  entry["shaderName"] = text([&](UTF8String &t) { return s.ShaderName(t); });
  entry["reflection"] = number([&](double &v) { return s.Reflection(v); });
  entry["transparencyColor"] =
      color([&](Color &c) { return s.TransparencyColor(c); });
  entry["bumpMap"] = text([&](UTF8String &t) { return s.BumpMap(t); });
  entry["bumpFactor"] = number([&](double &v) { return s.BumpFactor(v); });
  entry["pointStyle"] =
      integer([&](std::int32_t &v) { return s.PointStyle(v); });
  entry["curveStyle"] =
      integer([&](std::int32_t &v) { return s.CurveStyle(v); });
  entry["opacity"] = number([&](double &v) { return s.Opacity(v); });
}

// --- Geometry -----------------------------------------------------------------

void DescribeGeometry(const IGeometry &geometry, Json &entry) {
  Json tolerances = Json::object();
  tolerances["angular"] = geometry.AngularTolerance();
  tolerances["linear"] = geometry.LinearTolerance();
  tolerances["param"] = geometry.ParamTolerance();
  entry["tolerances"] = std::move(tolerances);
  // The net answers are written next to the object's own styles exactly as the geometry returns
  // them. Nothing here derives them from parents or layers.
  entry["netVisible"] = geometry.IsNetVisible();
  entry["styles"] = Value(geometry.Styles());
  entry["netStyles"] = Value(geometry.NetStyles());
  entry["materials"] = Value(geometry.Materials());
}

// Works in three steps: name the type, write what every curve can answer, then write the fields of
// that type. Both chains of casts test the types in the same order, so for data that matches more
// than one interface the name and the fields still belong together. A change to one chain must be
// made to the other.
Json DescribeCurveData(const ICurveData *data) {
  if (data == nullptr)
    return Json();
  Json out = Json::object();
  if (dynamic_cast<const IStraightData *>(data))
    out["type"] = "Line";
  else if (dynamic_cast<const IPolyLineData *>(data))
    out["type"] = "PolyLine";
  else if (dynamic_cast<const IEllipseData *>(data))
    out["type"] = "Ellipse";
  else if (dynamic_cast<const INurbsCurveData *>(data))
    out["type"] = "Nurbs";
  else
    out["type"] = "Unknown";

  // The range is read only after ParameterRange has returned Success, as the condition is
  // evaluated first. A failure gives null rather than the default interval, which could be taken
  // for a real answer.
  Interval range;
  out["parameterRange"] =
      data->ParameterRange(range) == DataReturnCodeEnum::Success
          ? Json::array({range.Start(), range.End()})
          : Json();
  // Data plays the part of Optional for getters that answer with a DataReturnCodeEnum instead of
  // an IsValueSpecifiedEnum.
  out["closed"] = Data<bool>([&](bool &v) { return data->IsClosed(v); });
  out["periodic"] = Data<bool>([&](bool &v) { return data->IsPeriodic(v); });

  if (const auto *line = dynamic_cast<const IStraightData *>(data)) {
    out["origin"] = DataTriple(
        [&](double &x, double &y, double &z) { return line->Origin(x, y, z); });
    out["direction"] = DataTriple([&](double &x, double &y, double &z) {
      return line->Direction(x, y, z);
    });
  } else if (const auto *polyline = dynamic_cast<const IPolyLineData *>(data)) {
    std::uint32_t count = 0;
    Json points = Json::array();
    if (polyline->PointCount(count) == DataReturnCodeEnum::Success) {
      // The count is unsigned but PointAt takes a signed 32-bit index, so the count is capped
      // before the cast can turn negative. A count of 3000000000 gives a limit of 2147483647 and a
      // last index of 2147483646. If the count itself cannot be read, "points" stays an empty
      // array.
      const std::uint32_t limit = std::min<std::uint32_t>(
          count, std::numeric_limits<std::int32_t>::max());
      for (std::uint32_t i = 0; i < limit; ++i)
        points.push_back(DataTriple([&](double &x, double &y, double &z) {
          return polyline->PointAt(static_cast<std::int32_t>(i), x, y, z);
        }));
    }
    out["points"] = std::move(points);
  } else if (const auto *ellipse = dynamic_cast<const IEllipseData *>(data)) {
    out["center"] = DataTriple([&](double &x, double &y, double &z) {
      return ellipse->Center(x, y, z);
    });
    out["normal"] = DataTriple([&](double &x, double &y, double &z) {
      return ellipse->Normal(x, y, z);
    });
    out["majorAxis"] = DataTriple([&](double &x, double &y, double &z) {
      return ellipse->MajorAxis(x, y, z);
    });
    out["radiusRatio"] =
        Data<double>([&](double &v) { return ellipse->RadiusRatio(v); });
  } else if (const auto *nurbs = dynamic_cast<const INurbsCurveData *>(data)) {
    // Degree fills an unsigned 32-bit variable while Data is asked for a signed 64-bit one, so the
    // lambda widens the value, which loses nothing. It returns the getter's own code, so Data
    // still sees whether the call succeeded.
    out["degree"] = Data<std::int64_t>([&](std::int64_t &v) {
      std::uint32_t degree = 0;
      const DataReturnCodeEnum code = nurbs->Degree(degree);
      v = degree;
      return code;
    });
    out["rational"] = Data<bool>([&](bool &v) { return nurbs->IsRational(v); });
    Json knots = Json::array();
    std::uint32_t knotCount = 0;
    // The loop condition keeps the index within the signed range that KnotAt takes: the last index
    // that can be asked for is 2147483647. A failed count leaves "knots" as an empty array, not
    // null.
    if (nurbs->KnotCount(knotCount) == DataReturnCodeEnum::Success)
      for (std::uint32_t i = 0;
           i < knotCount && i <= std::numeric_limits<std::int32_t>::max(); ++i)
        knots.push_back(Data<double>([&](double &v) {
          return nurbs->KnotAt(static_cast<std::int32_t>(i), v);
        }));
    out["knots"] = std::move(knots);
    Json poles = Json::array();
    std::uint32_t poleCount = 0;
    if (nurbs->PoleCount(poleCount) == DataReturnCodeEnum::Success)
      for (std::uint32_t i = 0;
           i < poleCount && i <= std::numeric_limits<std::int32_t>::max();
           ++i) {
        double x = 0.0, y = 0.0, z = 0.0, w = 0.0;
        // PoleAt runs as the condition, so the four values are filled before the array is built
        // from them. A pole that cannot be read becomes null and the later poles keep their index.
        // The weight is written beside the coordinates, which are neither multiplied nor divided
        // by it.
        poles.push_back(nurbs->PoleAt(static_cast<std::int32_t>(i), x, y, z,
                                      w) == DataReturnCodeEnum::Success
                            ? Json::array({x, y, z, w})
                            : Json());
      }
    out["poles"] = std::move(poles);
    out["reservedValue"] = Data<std::int64_t>(
        [&](std::int64_t &v) { return nurbs->ReservedValue(v); });
  }
  return out;
}

void DescribeCurve(const ICurve &curve, Json &entry) {
  Json data = Json::array();
  // A curve can consist of several pieces of data. A null piece comes back from DescribeCurveData
  // as null, so the array always has as many elements as the count.
  const std::size_t count = curve.CurveDataCount();
  for (std::size_t i = 0; i < count; ++i)
    data.push_back(DescribeCurveData(curve.CurveDataAt(i)));
  entry["curveData"] = std::move(data);
}

void DescribePointCloud(const IPointCloud &cloud, Json &entry) {
  // The full cloud is written without a cap, so the size of the entry grows with the number of
  // points. "pointCount" equals the length of "points" unless an exception ends the loop, in which
  // case "points" is absent.
  const std::uint64_t count = cloud.PointCount();
  entry["pointCount"] = count;
  Json points = Json::array();
  for (std::uint64_t i = 0; i < count; ++i) {
    // Reset for each point, because no status of PointAt is looked at: coordinates the call left
    // untouched would show as 0 and not as those of the previous point.
    double x = 0.0, y = 0.0, z = 0.0;
    cloud.PointAt(i, x, y, z);
    points.push_back(Triple(x, y, z));
  }
  entry["points"] = std::move(points);
}

// Indices 0 .. count - 1 of a mesh query, which takes 32-bit indices.
std::uint32_t MeshLimit(unsigned long count) {
  // The minimum is taken before the cast. With a 64-bit long, a count of 5000000000 becomes
  // 4294967295, whereas casting it directly would wrap to 705032704. The cap also lets the
  // callers' 32-bit loop counters reach their limit and stop.
  return static_cast<std::uint32_t>(std::min<unsigned long>(
      count, std::numeric_limits<std::uint32_t>::max()));
}

Json Indices(const std::vector<std::uint32_t> &indices) {
  Json out = Json::array();
  for (std::uint32_t index : indices)
    out.push_back(index);
  return out;
}

void DescribeMesh(const IPolygonMesh &mesh, Json &entry) {
  // The three arrays are built in locals and moved into the entry only after all loops are done.
  // If one of the getters throws, the entry therefore shows no part of the mesh instead of a list
  // that ends early without a sign.
  Json vertices = Json::array();
  for (std::uint32_t i = 0, n = MeshLimit(mesh.VertexCount()); i < n; ++i)
    vertices.push_back(Point3(mesh.VertexAt(i)));
  Json normals = Json::array();
  for (std::uint32_t i = 0, n = MeshLimit(mesh.NormalCount()); i < n; ++i)
    normals.push_back(Point3(mesh.NormalAt(i)));
  Json polygons = Json::array();
  for (std::uint32_t i = 0, n = MeshLimit(mesh.PolygonCount()); i < n; ++i) {
    const EditablePolygon *polygon = nullptr;
    // Both the return value and the pointer are checked before the polygon is used. One that
    // cannot be read is written as null, so the following polygons keep their numbers.
    if (!mesh.PolygonAt(i, polygon) || polygon == nullptr) {
      polygons.push_back(nullptr);
      continue;
    }
    // The indices are written as the polygon holds them; they are not resolved to coordinates or
    // compared with the vertex and normal counts.
    polygons.push_back(Json{{"vertices", Indices(polygon->VertexIndices())},
                            {"normals", Indices(polygon->NormalIndices())}});
  }
  entry["vertices"] = std::move(vertices);
  entry["normals"] = std::move(normals);
  entry["polygons"] = std::move(polygons);
  entry["reservedFlag"] = mesh.ReservedFlag();
  entry["reservedQuery"] = mesh.ReservedQuery();
  entry["singleSided"] = mesh.IsSingleSided();
  entry["vertexTextureSetCount"] = mesh.VertexTextureSetCount();
  entry["faceSegmentCount"] = mesh.FaceSegmentCount();
  entry["edgeSegmentCount"] = mesh.EdgeSegmentCount();
  entry["vertexStyles"] = Value(mesh.VertexStyles());
  entry["polygonStyles"] = Value(mesh.PolygonStyles());
}

// --- Bodies --------------------------------------------------------------------

// The kernel that holds the body and the name its buffer gave it.
void DescribeBody(const IBrep &brep, Json &entry) {
  entry["srcGeomType"] = EnumValue(brep.SrcGeomType());
  // The kernel is recognised by the class that implements the body. For a body of any other class
  // the keys "kernel" and "kernelName" are left out altogether; they are not set to null.
  if (const auto *parasolid =
          dynamic_cast<const ParasolidBridgeBodyData *>(&brep)) {
    entry["kernel"] = "Parasolid";
    entry["kernelName"] = Value(parasolid->KernelName());
  } else if (const auto *zeph = dynamic_cast<const ZephBrep *>(&brep)) {
    entry["kernel"] = "Zeph";
    // A ZephBrep may hold no body. The name is asked for only when there is one; otherwise the
    // kernel is still named and "kernelName" is null.
    entry["kernelName"] =
        zeph->Body() ? Value(ZephUtil::Name(zeph->Body())) : Json();
  }
}

// --- Annotation ----------------------------------------------------------------

void DescribeCallout(const IAnnotationCallout &callout, Json &entry) {
  // The text and the plane are optional answers, while the materials are a plain set of ids that
  // is written in every case.
  entry["text"] =
      Optional<UTF16String>([&](UTF16String &t) { return callout.Text(t); });
  entry["annotationPlane"] = Optional<Matrix3d>(
      [&](Matrix3d &plane) { return callout.AnnotationPlane(plane); });
  entry["materials"] = Value(callout.Materials());
}

// --- The whole entry -------------------------------------------------------------

void DescribeInterfaces(const IObject &object, const WalkOptions &options,
                        const PropertyDatabase *database, Json &entry) {
  // Built once and used for all the lookups below. As returns null for an interface the object
  // does not have, and the matching block is then skipped, so the keys of an entry show which
  // interfaces answered.
  const testkit::ObjectInterfaces interfaces(object);
  // Children come first on purpose: a child that cannot be read throws here and ends the entry
  // before anything else is asked, which matches how AppendNamedIds ends its list.
  entry["children"] = ChildrenOf(interfaces);
  DescribeObjectCore(object, options, database, entry);

  if (const auto *unit = interfaces.As<IUnit>())
    DescribeUnits(*unit, entry);
  if (const auto *transformable = interfaces.As<ITransformable>())
    entry["transform"] = Value(transformable->Transform());
  if (const auto *visible = interfaces.As<IVisible>())
    entry["visible"] = visible->IsVisible();
  if (const auto *sets = interfaces.As<IAttributeSets>())
    DescribeAttributeSets(*sets, entry);

  // These tests are not alternatives. An object can pass several of them, and each one that
  // applies adds its keys to the same entry.
  if (const auto *component = interfaces.As<IComponent>())
    DescribeComponent(*component, entry);
  if (const auto *assembly = interfaces.As<IAssembly>())
    DescribeAssembly(*assembly, entry);
  if (const auto *file = interfaces.As<IFile>())
    DescribeFile(*file, entry);
  if (const auto *instance = interfaces.As<IInstance>())
    DescribeInstance(*instance, entry);
  if (const auto *layer = interfaces.As<ILayer>())
    DescribeLayer(*layer, entry);
  if (const auto *view = interfaces.As<IView>())
    DescribeView(*view, entry);
  if (const auto *camera = interfaces.As<ICamera>())
    DescribeCamera(*camera, entry);
  if (const auto *style = interfaces.As<IRenderStyle>())
    DescribeRenderStyle(*style, entry);

  // What all geometry shares is written before the keys of the particular kind, so if a body,
  // curve or mesh getter throws, the tolerances, styles and materials already written are kept.
  if (const auto *geometry = interfaces.As<IGeometry>())
    DescribeGeometry(*geometry, entry);
  if (const auto *subEntities = interfaces.As<ISubEntityStyles>())
    DescribeSubEntityStyles(*subEntities, entry);
  if (const auto *brep = interfaces.As<IBrep>())
    DescribeBody(*brep, entry);
  if (const auto *curve = interfaces.As<ICurve>())
    DescribeCurve(*curve, entry);
  if (const auto *point = interfaces.As<IPoint>())
    entry["point"] = Triple(point->X(), point->Y(), point->Z());
  if (const auto *cloud = interfaces.As<IPointCloud>())
    DescribePointCloud(*cloud, entry);
  if (const auto *mesh = interfaces.As<IPolygonMesh>())
    DescribeMesh(*mesh, entry);
  if (const auto *callout = interfaces.As<IAnnotationCallout>())
    DescribeCallout(*callout, entry);
  // Writes the same "styles" key as components, instances and geometry. Being last, it sets the
  // final value for an object that has more than one of these interfaces.
  if (const auto *element = interfaces.As<IAnnotationCalloutElement>())
    entry["styles"] = Value(element->Styles());
}

} // namespace

TestkitJson ObjectWalker::DescribeObject(const IObject &object,
                                         const WalkOptions &options,
                                         const PropertyDatabase *properties,
                                         std::vector<UTF8String> &reached) {
  // The ids are collected separately from the description, so an entry that ends in an error can
  // still lead the walker onwards. They are appended to what the caller's vector already holds;
  // duplicates are not removed here.
  AppendNamedIds(object, reached);
  return DescribeObject(object, options, properties);
}

TestkitJson ObjectWalker::DescribeObject(const IObject &object,
                                         const WalkOptions &options,
                                         const PropertyDatabase *properties) {
  // The entry lives outside the try block, so everything written before an exception is kept and
  // "error" is added to it. If PolygonAt throws on a mesh, the entry still has its id, kind,
  // label, children and properties, followed by the error, but no "vertices".
  Json entry = Json::object();
  try {
    entry["id"] = Value(object.Id());
    entry["kind"] = testkit::KindOf(testkit::ObjectInterfaces(object));
    entry["label"] = Value(object.Label());
    DescribeInterfaces(object, options, properties, entry);
  } catch (const std::exception &error) {
    entry["error"] = error.what();
  } catch (...) {
    // Exceptions not derived from std::exception are caught as well, so one failing object costs
    // its own entry and does not end the walk.
    entry["error"] = "unknown exception";
  }
  return entry;
}

// Appends the children first and the other named ids after them, which is the order the walk
// follows. Changing it changes the order in which objects are reached.
void ObjectWalker::AppendNamedIds(const IObject &object,
                                  std::vector<UTF8String> &reached) {
  // If reading child 3 throws, children 0 to 2 stay in the list, and the return in the handler
  // means that none of the object's other ids are added.
  try {
    const ChildCursor children(object);
    for (std::size_t i = 0; i < children.Count(); ++i)
      reached.push_back(children.IdAt(i));
  } catch (...) {
    return; // a child that cannot be read ends the list, as it ends the entry
  }
  // Stands outside the try block because AppendOtherNamedIds deals with a throwing getter itself,
  // by ending its list at that point.
  testkit::AppendOtherNamedIds(object, reached);
}

} // namespace Vesk
