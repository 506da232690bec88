//===- DGNUtilRootModels.cpp - Which models become roots ------------------===//

#include "model/DGNUtil.h"

#include "geometry/DGNElementUtil.h"
#include "model/DGNCast.h"
#include "producer/DGNProducerImpl.h"

#include "DgnPlatform/Handler.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

// Decides which models of a file are loaded as roots, and whether a file or model has content that
// makes it an assembly. The producer's root option drives the choice: 1 admits each model that is
// not hidden, 2 and 3 select by dimension, 4 takes the default model and 5 the last active one.
// FileHasAssemblyContent puts the model index through the same LoadRootModel, so its count follows
// that option and it loads models as it goes.
static int rootModelOption() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || !producer->options)
    return 1;
  return static_cast<int>(producer->options->RootModelProduceOption());
}

static DgnModel *loadModel(DgnFile &file, ModelId id) {
  return file.LoadRootModelById(nullptr, id, true, true, false);
}

/// Loads the model and keeps it only when its dimension is the wanted one.
static DgnModel *loadModelOfDimension(DgnFile &file, ModelId id, bool want3d) {
  DgnModel *model = loadModel(file, id);
  if (model && model->TreatAs3d() != want3d) {
    // The dimension is known only once the model is loaded, so a model of the wrong kind is
    // emptied again before it is turned down.
    model->Empty(true, true);
    return nullptr;
  }
  return model;
}

DgnModel *DGNUtil::LoadRootModel(DgnFilePtr file, const ModelIndexItem &item) {
  if (item.IsHidden() || file.IsNull())
    return nullptr;
  const ModelId id = item.GetModelId();
  switch (rootModelOption()) {
  case 1:
    return loadModel(*file, id);
  case 2:
    return loadModelOfDimension(*file, id, false);
  case 3:
    return loadModelOfDimension(*file, id, true);
  case 4:
    // The id is compared first, so that other models are not loaded at all.
    return id == file->GetDefaultModelId() ? loadModel(*file, id) : nullptr;
  case 5:
    return id == file->GetLastActiveModelId() ? loadModel(*file, id) : nullptr;
  default:
    return nullptr;
  }
}

bool DGNUtil::IsMultiRootOption() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  // rootModelOption is not used here because it falls back to 1, which would count as a multi-root
  // option when there is no producer to keep the root map.
  if (!producer || !producer->options)
    return false;
  const int option =
      static_cast<int>(producer->options->RootModelProduceOption());
  return option >= 1 && option <= 3;
}

bool DGNUtil::FileHasAssemblyContent(DgnFilePtr file) {
  if (file.IsNull())
    return false;
  DgnModel *only = nullptr;
  int admitted = 0;
  for (const ModelIndexItem &item : file->GetModelIndex()) {
    DgnModel *model = LoadRootModel(file, item);
    if (!model)
      continue;
    // A second admitted model settles the answer, and the rest of the index is not loaded. A
    // single one is judged by its own cells and references, and none at all gives false.
    if (++admitted == 2)
      return true;
    only = model;
  }
  return admitted == 1 && ModelHasComponents(only);
}

/// The first cell among the model's graphic elements that is not a label.
static bool hasNonLabelCell(DgnModel &model) {
  ElementRefList *elements = model.GetGraphicElementsP();
  if (!elements)
    return false;
  for (ElementRefP ref : *elements) {
    ElementHandle element(ref, &model);
    if (DGNCast<ICellQuery>(element.GetHandler()) &&
        !DGNElementUtil::IsLabelCell(element))
      return true;
  }
  return false;
}

bool DGNUtil::ModelHasComponents(DgnModel *model) {
  if (!model)
    return false;
  const bool hasReferences = model->GetDgnAttachmentsP() != nullptr;
  return hasNonLabelCell(*model) || hasReferences;
}

bool DGNUtil::ModelHasNonLabelCell(DgnModel *model) {
  return model && hasNonLabelCell(*model);
}

void DGNUtil::ClearRootReferences() {
  // Empties the root map only; the producer's multiRootReported flag and currentRootKey keep their
  // values.
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (producer)
    producer->rootComponents.clear();
}

} // namespace Vesk
