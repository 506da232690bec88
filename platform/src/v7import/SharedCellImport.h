// Shared cells of a V7 file (types 34 and 35) as the platform's shared-cell
// definitions and instances.
//
// The format publishes neither layout; the reader takes both in the cell
// header's layout (DgnV7/Payloads.h), as the project's writer puts them, and
// the name links an instance to its definition:
//   34 definition   CellPayload: the name (anonymous when it is empty) and
//                   the identity placement; its components, in the
//                   definition's coordinates, are the record's children
//   35 instance     SharedCellPayload: the name, the placement of its matrix
//                   and origin (as a cell's, PlacementOf), no override
//                   record, and the element id of the definition of that
//                   name met before it in the file (0, no definition, when
//                   there is none)
// A shared cell too short for that layout keeps the forms of
// PayloadImport.h: an anonymous definition, an instance without a
// definition.
//
// Decisions:
// - The first definition of a name is the one its instances find; a later
//   definition of the same name is kept in the dictionary but not placed.
// - A definition is noted before its own components are imported, so that
//   one placing itself (a damaged or crafted file) is placed by its id and
//   the producer's walks see the cycle.
#pragma once

#include <map>
#include <string>

#include "DgnPlatformStandIn/ElementData.h"
#include "DgnV7/Element.h"

namespace standin {
namespace v7import {

/// The shared-cell definitions of a file by name, as the import meets them.
/// Element ids grow with the offset in the file, so the definitions met
/// before an element are those of smaller ids: an element imported after the
/// whole file was read finds what it would have found in file order.
class SharedCellIndex {
public:
  /// Notes a top-level element that is a definition with a name.
  void Note(const DgnV7::Element& element);
  /// The element id of the first definition named `name` that comes before
  /// the element `askerId` in the file, or 0.
  ElementId Find(const std::string& name, ElementId askerId) const;

private:
  std::map<std::string, ElementId> m_ids;
};

CellPayload SharedCellDefinitionOf(const DgnV7::CellPayload& cell);
SharedCellPayload SharedCellInstanceOf(const DgnV7::CellPayload& cell,
                                       ElementId instanceId,
                                       const SharedCellIndex* definitions);

} // namespace v7import
} // namespace standin
