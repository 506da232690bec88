/*
 * Finds a shared-cell definition by id in a file's dictionary model, and the file that an
 * element's model belongs to.
 */
#include "dgn/SharedCellDefinitions.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"

namespace standin {
namespace detail {

using namespace Bentley::DgnPlatform;

ElementRefP FindSharedCellDefinition(ElementId id, DgnFile* file) {
  if (file == nullptr || id == 0)
    return nullptr;
  DgnModel& dictionary = file->GetDictionaryModel();
  // Definitions are searched among the control elements, so that section is filled first, once.
  if (!dictionary.IsFilled(DgnModelSections::ControlElements))
    dictionary.FillSections(DgnModelSections::ControlElements);
  return dictionary.FindElementById(id);
}

DgnFile* FileOf(const ElementHandle& element) {
  DgnModel* model = element.GetDgnModelP();
  return model != nullptr ? model->GetDgnFileP() : nullptr;
}

} // namespace detail
} // namespace standin
