//===- vesk/api/interfaces/IObject.h - The base of every host object ------===//
//
// Every object a producer hands over is an IObject: it has a UTF-8 id under
// which it is registered and a UTF-16 display name, and answers extension
// data by type id.
//
// Like every interface of this library, IObject declares its virtual
// operations in the order of its slot table, and none is pure: each has a
// neutral answer (not specified, false, empty, null), so that an
// implementation overrides only what it knows. All getters are const.
//
// Slots: 0 destructor, 1 AcceptVisitor, 2 Id, 3 Label, 4 IsThreadSafe,
// 5 ExtensionDataByTypeId, 6 ExtensionDataChangeKeyByTypeId, 7 ChangeKey,
// 8 VersionPersistentId, 9 Properties, 10 DomainData,
// 11 KeyframeAnimationChannels.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IOBJECT_H
#define VESK_API_INTERFACES_IOBJECT_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/ExtensionDataContent.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class IDomainData;
class ObjectVisitor;

class VESK_API_EXPORT IObject {
public:
  IObject() = default;
  virtual ~IObject();

  /// Calls the visitor's member for this object's kind (VisitObject here);
  /// a null visitor is ignored.
  virtual void AcceptVisitor(ObjectVisitor *visitor) const;
  /// The id under which the object is registered; "" by default.
  virtual UTF8String Id() const;
  /// The display name; "" by default.
  virtual UTF16String Label() const;
  /// Whether the host may read the object from several threads; false by
  /// default.
  virtual bool IsThreadSafe() const;
  /// Writes the extension data of \p typeId into \p content; not specified
  /// by default.
  virtual IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const;
  /// The change key of that extension data; not specified by default.
  virtual IsValueSpecifiedEnum
  ExtensionDataChangeKeyByTypeId(const UTF8String &typeId,
                                 SnapshotVersionEnum version,
                                 UTF8String &changeKey) const;
  /// The object's change key; not specified by default.
  virtual IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum version,
                                         UTF8String &changeKey) const;
  /// An id that stays the same across versions; not specified by default.
  virtual IsValueSpecifiedEnum
  VersionPersistentId(UTF8String &persistentId) const;
  /// The ids of the object's properties; an empty set (which lives as long
  /// as the library) by default.
  virtual const IdSet &Properties() const;
  /// Domain data; null by default.
  virtual const IDomainData *DomainData() const;
  /// The ids of the object's animation channels; not specified by default.
  virtual IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet &channels) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IOBJECT_H
