/*
 * Turns shared cells into platform payloads and ties each instance to its definition through a
 * name index. Note must have seen the definitions before SharedCellInstanceOf asks Find. Names are
 * matched as the file stores them; only the payloads carry the converted text.
 */
#include "SharedCellImport.h"

#include "Latin1.h"
#include "PayloadImport.h"

namespace standin {
namespace v7import {

// emplace leaves an existing entry alone, so a repeated name keeps its first id.
void SharedCellIndex::Note(const DgnV7::Element& element) {
  if (element.type != DgnV7::ElementType::kSharedCellDefinition)
    return;
  const auto* cell = std::get_if<DgnV7::CellPayload>(&element.payload);
  if (cell != nullptr && !cell->name.empty())
    m_ids.emplace(cell->name, element.id);
}

ElementId SharedCellIndex::Find(const std::string& name,
                                ElementId askerId) const {
  // With a definition at id 50, asker 80 gets 50, while askers 50 and 30 get 0.
  auto found = m_ids.find(name);
  return found == m_ids.end() || found->second >= askerId ? 0 : found->second;
}

CellPayload SharedCellDefinitionOf(const DgnV7::CellPayload& cell) {
  CellPayload definition;
  definition.name = FromLatin1(cell.name);
  definition.anonymous = cell.name.empty();
  return definition;
}

SharedCellPayload SharedCellInstanceOf(const DgnV7::CellPayload& cell,
                                       ElementId instanceId,
                                       const SharedCellIndex* definitions) {
  SharedCellPayload instance;
  instance.name = FromLatin1(cell.name);
  instance.anonymous = cell.name.empty();
  instance.placement = PlacementOf(cell);
  if (definitions != nullptr && !cell.name.empty())
    instance.definitionId = definitions->Find(cell.name, instanceId);
  return instance;
}

} // namespace v7import
} // namespace standin
