//===- vesk/api/ChildIds.h - Typed ids of child objects -------------------===//
//
// A parent names each of its children by id. The typed child ids below are
// made from the child object itself and keep its Id(); their type says
// which kind of parent holds them, and Kind() what the child was made from.
// A null child gives an empty id.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_CHILDIDS_H
#define VESK_API_CHILDIDS_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstdint>

namespace Vesk {

class IAnnotationCallout;
class IAnnotationCalloutElement;
class IComponent;
class IFile;
class IGeometry;
class IInstance;
class IObject;

/// What a child id was made from.
enum class ChildKindEnum : std::int32_t {
  Unknown = 0,
  Object = 1,
  Component = 2,
  File = 3,
  Instance = 4,
  Geometry = 5,
  AnnotationCallout = 6,
  AnnotationCalloutElement = 7,
};

/// The common part of every typed child id.
class VESK_API_EXPORT ChildId {
public:
  ChildId() = default;
  const UTF8String &Id() const { return id; }
  ChildKindEnum Kind() const { return kind; }
  bool IsEmpty() const { return id.IsEmpty(); }

  friend bool operator==(const ChildId &a, const ChildId &b) {
    return a.id == b.id && a.kind == b.kind;
  }
  friend bool operator!=(const ChildId &a, const ChildId &b) {
    return !(a == b);
  }
  friend bool operator<(const ChildId &a, const ChildId &b) {
    return a.id < b.id || (a.id == b.id && a.kind < b.kind);
  }

protected:
  ChildId(const UTF8String &idValue, ChildKindEnum kindValue)
      : id(idValue), kind(kindValue) {}
  ChildId(const IObject *object, ChildKindEnum childKind);
  ChildId(const IInstance *instance);
  ChildId(const IFile *file);
  ChildId(const IComponent *component);
  ChildId(const IGeometry *geometry);
  ChildId(const IAnnotationCallout *callout);
  ChildId(const IAnnotationCalloutElement *element);

private:
  UTF8String id;
  ChildKindEnum kind = ChildKindEnum::Unknown;
};

/// A child of a file: a part or an assembly.
class VESK_API_EXPORT FileChildId : public ChildId {
public:
  FileChildId() = default;
  explicit FileChildId(const IComponent *component) : ChildId(component) {}
};

/// A child of an assembly: an instance, a geometry or an annotation callout.
class VESK_API_EXPORT AssemblyChildId : public ChildId {
public:
  AssemblyChildId() = default;
  explicit AssemblyChildId(const IInstance *instance) : ChildId(instance) {}
  explicit AssemblyChildId(const IGeometry *geometry) : ChildId(geometry) {}
  explicit AssemblyChildId(const IAnnotationCallout *callout)
      : ChildId(callout) {}
  /// The id of any object; the kind follows from the object's interfaces.
  static AssemblyChildId Create(const IObject *object);

private:
  AssemblyChildId(const IObject *object, ChildKindEnum childKind)
      : ChildId(object, childKind) {}
};

/// A child of a part: a geometry or an annotation callout.
class VESK_API_EXPORT PartChildId : public ChildId {
public:
  PartChildId() = default;
  explicit PartChildId(const IGeometry *geometry) : ChildId(geometry) {}
  explicit PartChildId(const IAnnotationCallout *callout) : ChildId(callout) {}
};

/// What an instance instantiates: a part, an assembly or a file.
class VESK_API_EXPORT InstanceChildId : public ChildId {
public:
  InstanceChildId() = default;
  explicit InstanceChildId(const IComponent *component) : ChildId(component) {}
  explicit InstanceChildId(const IFile *file) : ChildId(file) {}
};

/// A member of a geometric set.
class VESK_API_EXPORT GeometricSetChildId : public ChildId {
public:
  GeometricSetChildId() = default;
  explicit GeometricSetChildId(const IGeometry *geometry) : ChildId(geometry) {}
};

/// A child of an annotation callout: one of its elements.
class VESK_API_EXPORT AnnotationCalloutChildId : public ChildId {
public:
  AnnotationCalloutChildId() = default;
  explicit AnnotationCalloutChildId(const IAnnotationCalloutElement *element)
      : ChildId(element) {}
};

/// A child of an annotation callout element: a geometry (a mesh or a curve).
class VESK_API_EXPORT AnnotationCalloutElementChildId : public ChildId {
public:
  AnnotationCalloutElementChildId() = default;
  explicit AnnotationCalloutElementChildId(const IGeometry *geometry)
      : ChildId(geometry) {}
  /// The id of any object; the kind follows from the object's interfaces.
  static AnnotationCalloutElementChildId Create(const IObject *object);

private:
  AnnotationCalloutElementChildId(const IObject *object,
                                  ChildKindEnum childKind)
      : ChildId(object, childKind) {}
};

/// The id of the root object of a production: the root file.
class VESK_API_EXPORT RootId {
public:
  RootId() = default;
  explicit RootId(const IFile *file);

  const UTF8String &Id() const { return id; }
  bool IsEmpty() const { return id.IsEmpty(); }

  friend bool operator==(const RootId &a, const RootId &b) {
    return a.id == b.id;
  }
  friend bool operator!=(const RootId &a, const RootId &b) { return !(a == b); }

private:
  UTF8String id;
};

} // namespace Vesk

#endif // VESK_API_CHILDIDS_H
