//===- ZephEntities.h - The stand-in kernel's entities -------------------===//
//
// The definitions behind the opaque BODY and ENTITY of ZephKernel.h. A body
// knows who owns it, so that ownership can move from the restore to a brep
// and on to a caller without a body being freed twice or never.
//
// The bodies a restore still owns are listed in a store that the restore and
// each of those bodies share. A brep that takes a body removes it from the
// store, so the restore never touches a body after a brep took it (the brep
// may have freed it by then).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_SRC_ZEPH_ZEPHENTITIES_H
#define VESK_SRC_ZEPH_ZEPHENTITIES_H

#include "vesk/api/Enums.h"
#include "vesk/zeph/ZephKernel.h"

#include <memory>
#include <set>
#include <string>

struct ENTITY {
  ENTITY() = default;
  ENTITY(const ENTITY &) = delete;
  ENTITY &operator=(const ENTITY &) = delete;
  virtual ~ENTITY() = default;

  int historyStream = 0;
};

struct BODY;

/// The bodies that one restore still owns.
struct ZephRestoreStore {
  std::set<BODY *> owned;
};

struct BODY : ENTITY {
  enum class Owner { Restore, Brep, Caller };

  BODY(Vesk::ProducerGeometryTypeEnum type, std::string bodyName)
      : geometryType(type), name(std::move(bodyName)) {}

  Vesk::ProducerGeometryTypeEnum geometryType;
  std::string name;
  Owner owner = Owner::Restore;
  /// The store of the restore that owns the body; null once it has no
  /// restore owner.
  std::shared_ptr<ZephRestoreStore> restoreStore;
};

#endif // VESK_SRC_ZEPH_ZEPHENTITIES_H
