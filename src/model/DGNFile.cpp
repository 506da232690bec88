//===- DGNFile.cpp - The host's file object for a design file -------------===//

#include "model/DGNFile.h"

#include "model/DGNAssembly.h"
#include "model/DGNPart.h"
#include "model/DGNUtil.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/ObjectIdUtil.h"
#include "vesk/api/StringUtil.h"

#include "Geom/Transform.h"

#include <stdexcept>

using namespace Bentley::DgnPlatform;

namespace Vesk {

// Leaves rootFile false and both dgnFile and styleIds null. Initialize and ProduceModels then
// return at once, and StyleSet answers an empty set.
DGNFile::DGNFile(IComponent *parent, const UTF16String &path)
    : fullPath(path), fileName(StringUtil::ExtractFileName(path)) {
  if (parent) {
    children.emplace_back(parent);
    // A parent with id "A" gives "A_DGN_File". The parent is already a child, so NumberOfChildren
    // starts at 1 here and at 0 for a missing file.
    id = parent->Id() + "_DGN_File";
  } else {
    id = ObjectIdUtil::ComposeDualSegmentId(fileName, "_DGN_File");
  }
}

// Allocates the style set and shares it with the producer by pointer, so styles added through the
// producer during the run show up in StyleSet. The id and names stay empty until Initialize runs.
DGNFile::DGNFile(DgnFilePtr file)
    : styleIds(new IdSet), rootFile(true), dgnFile(std::move(file)) {
  if (DGNProducerImpl *producer = DGNProducerImpl::Current())
    producer->styleIds = styleIds;
}

// This object owns the set, and the deleted copy operations keep it from being freed twice. For a
// referenced file the pointer is null and the delete does nothing.
DGNFile::~DGNFile() { delete styleIds; }

IdSet DGNFile::StyleSet() const {
  if (!rootFile)
    return IdSet();
  // The set is reached through the current producer, not through this object's own pointer, so
  // without a producer context even the root file answers an empty set. The caller receives a
  // copy.
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || !producer->styleIds)
    return IdSet();
  return *producer->styleIds;
}

IdSet DGNFile::LayerSet() const { return IdSet(); }

IdSet DGNFile::GroupSet() const { return IdSet(); }

UTF8String DGNFile::Id() const { return id; }

UTF16String DGNFile::Label() const {
  return StringUtil::ExtractFileNameNoExtension(fileName);
}

std::int32_t DGNFile::ReservedQuery() const { return 0; }

std::size_t DGNFile::NumberOfChildren() const { return children.size(); }

FileChildId DGNFile::Child(std::size_t index) const {
  // Vector indexing does no bounds check of its own, so the test is made here. With no children,
  // index 0 already throws.
  if (index >= children.size())
    throw std::out_of_range("invalid vector subscript");
  return children[index];
}

bool DGNFile::IsRootFile() const { return rootFile; }

IsValueSpecifiedEnum DGNFile::FullPath(UTF16String &path) const {
  // An empty path leaves the caller's string untouched.
  if (fullPath.IsEmpty())
    return IsValueSpecifiedEnum::NotSpecified;
  path = fullPath;
  return IsValueSpecifiedEnum::Specified;
}

void DGNFile::Initialize(const UTF16String &path) {
  if (dgnFile.IsNull())
    return;
  fullPath = path;
  fileName = StringUtil::ExtractFileName(path);
  // Has to be set before ProduceModels, because ProduceModel builds every model object id from it.
  // With id "plan.dgn", model 3 becomes "plan.dgn_3".
  if (rootFile)
    id = StringUtil::ExtractFileName(fullPath).ToUTF8();
  ProduceModels();
}

void DGNFile::ProduceModels() {
  if (dgnFile.IsNull())
    return;
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  const ModelId lastActive = dgnFile->GetLastActiveModelId();
  for (const ModelIndexItem &item : dgnFile->GetModelIndex()) {
    DgnModel *model = DGNUtil::LoadRootModel(dgnFile, item);
    // An index entry without a loaded model is skipped, and the entries after it are still
    // produced.
    if (!model)
      continue;
    // Set anew for each model and before ProduceModel, since ProducePart and ProduceAssembly
    // choose the parent transform by this flag.
    if (producer)
      producer->treatedAs2d = !model->TreatAs3d();
    ProduceModel(model, item.GetModelId() == lastActive);
    // Must stay after ProduceModel, which still reads the model's elements. It also runs when no
    // component was made.
    model->Empty(true, true);
  }
  DGNUtil::ClearRootReferences();
}

void DGNFile::ProduceModel(DgnModel *model, bool isLastActive) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  // Tested before anything is allocated: the two helpers below use the producer without checking
  // it and register their new objects with its collector.
  if (!model || !producer)
    return;
  const UTF8String modelObjectId =
      id + "_" +
      StringUtil::FromInt(static_cast<int>(model->GetModelId()), "%d");
  const UTF16String modelName(model->GetModelName());
  // Comes before ProduceCameraAndView, which looks for the open view in the view group the
  // producer holds at that time.
  producer->UseViewGroupOfModel(model);

  IComponent *component =
      DGNUtil::ModelHasComponents(model)
          ? ProduceAssembly(model, modelObjectId, modelName, isLastActive)
          : ProducePart(model, modelObjectId, modelName, isLastActive);
  // A null component ends the work on this model: no camera, no view and no child.
  if (!component)
    return;
  ProduceCameraAndView(model, modelObjectId, modelName, isLastActive,
                       component);
  children.emplace_back(component);
}

IComponent *DGNFile::ProducePart(DgnModel *model,
                                 const UTF8String &modelObjectId,
                                 const UTF16String &modelName,
                                 bool isLastActive) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  auto *part = new DGNPart(fullPath, modelName, modelObjectId, false);
  // Registered before it is populated, so the collector already holds the part while its content
  // is being built. This function never deletes it.
  producer->Collector()->AddObject(static_cast<IObject *>(part));
  part->SetRoot(true);
  const Bentley::Transform identity = Bentley::Transform::FromIdentity();
  // Only a 3D model treated as 2D gets the identity. A model that is itself 2D gets null even when
  // the flag is set. The pointer refers to a local, so it is valid only while this function runs.
  const Bentley::Transform *parentTransform =
      producer->treatedAs2d && model->Is3d() ? &identity : nullptr;
  part->PopulateFromRootModel(model, ClippedElementList(), parentTransform,
                              nullptr);
  part->SetActiveModel(isLastActive);
  return part;
}

IComponent *DGNFile::ProduceAssembly(DgnModel *model,
                                     const UTF8String &modelObjectId,
                                     const UTF16String &modelName,
                                     bool isLastActive) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  DgnAttachmentArray *attachments = model->GetDgnAttachmentsP();
  // A null array and an empty one both count as no attachments. Such a model can still get here
  // because of its cells.
  const bool hasAttachments = attachments && !attachments->empty();
  auto *assembly =
      new DGNAssembly(fullPath, modelName, modelObjectId, false, 1000);
  producer->Collector()->AddObject(static_cast<IObject *>(assembly));
  assembly->SetRoot(true);
  Bentley::Transform identity = Bentley::Transform::FromIdentity();
  // Unlike ProducePart, this does not ask whether the model is 3D: the flag alone selects the
  // identity transform.
  Bentley::Transform *parentTransform =
      producer->treatedAs2d ? &identity : nullptr;
  assembly->PopulateFromModel(model, ClippedElementList(), parentTransform,
                              hasAttachments, nullptr);
  assembly->SetActiveModel(isLastActive);
  return assembly;
}

} // namespace Vesk
