//===- DGNUtilReferences.cpp - Reference identity and multi-root records --===//

#include "model/DGNUtilReferences.h"

#include "model/DGNUniverse.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/StringUtil.h"
#include "vesk/api/Variant.h"

#include "DgnPlatform/DgnFile.h"

#include <algorithm>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// Identifies a model by its file's native path and its model id, and on that basis answers the
// reference walk's questions about an attachment and keeps two records. The chain list is shared
// by the whole process, while the root map, the reported flag and the current root key belong to
// the current producer, without which none of them is written. A parent's chain must be recorded
// before its attachments are tested or recorded, because both steps look for a chain that ends
// with the parent's key.
UTF16String nativePath(DgnFile &file) {
  return StringUtil::WindowsStyleNativePath(
      UTF16String(file.GetFileName().ToUtf16()));
}

UTF16String modelKey(DgnModel *model) {
  UTF16String key;
  DGNUtil::GetUniqueModelName(model, key);
  return key;
}

/// The attachment and its parent both have a file and a model.
bool hasBothSides(DgnAttachment &attachment) {
  DgnModelRef &parent = attachment.GetParentR();
  return attachment.GetDgnFileP() && attachment.GetDgnModelP() &&
         parent.GetDgnFileP() && parent.GetDgnModelP();
}

/// The attachment's file and model are those of \p path and \p modelId.
bool attaches(DgnAttachment &attachment, const UTF16String &path,
              ModelId modelId) {
  // File and model are dereferenced unchecked, so a caller must first establish that the
  // attachment has both.
  return nativePath(*attachment.GetDgnFileP()) == path &&
         attachment.GetDgnModelP()->GetModelId() == modelId;
}

DgnAttachmentArray *attachmentsOfModel(DgnModelRef &ref) {
  DgnModel *model = ref.GetDgnModelP();
  return model ? model->GetDgnAttachmentsP() : nullptr;
}

bool hasAttachments(DgnModelRef &ref) {
  DgnAttachmentArray *attachments = attachmentsOfModel(ref);
  return attachments && !attachments->empty();
}

bool produceFileForComponent() {
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer && producer->options &&
         producer->options->ProduceFileForComponent();
}

/// Every attachment of the model that has a file and a model attaches the
/// parent's file and model.
bool allAttachParentModel(DgnAttachment &attachment) {
  // The parent's file and model and the attachment array are used unchecked here.
  // IsNestedReferenceComponent calls this only after hasAttachments and hasBothSides have held.
  DgnModelRef &parent = attachment.GetParentR();
  const UTF16String parentPath = nativePath(*parent.GetDgnFileP());
  const ModelId parentModel = parent.GetDgnModelP()->GetModelId();
  for (DgnAttachment *each : *attachmentsOfModel(attachment)) {
    if (!each || !each->GetDgnFileP() || !each->GetDgnModelP())
      continue;
    if (!attaches(*each, parentPath, parentModel))
      return false;
  }
  return true;
}

// Stricter than allAttachParentModel: an entry that is null or lacks a file or model on either
// side makes the answer false instead of being skipped.
bool allAreSelfReferences(DgnAttachmentArray &attachments) {
  for (DgnAttachment *each : attachments)
    if (!each || !hasBothSides(*each) || !DGNUtil::IsSelfReference(each))
      return false;
  return true;
}

void reportMultiRoot(DGNProducerImpl &producer) {
  // From here on RecordRootReference returns at once, which keeps the property from being added
  // twice for one producer.
  producer.multiRootReported = true;
  if (producer.universe)
    producer.universe->AddUniverseProperty("ComponentIsReferncedByMultiRoots",
                                           Variant::FromBool(true));
}

} // namespace

ReferenceChainList &DGNUtil::ReferenceChains() {
  // Constructed on the first call and handed out by reference, so what callers append stays until
  // ClearReferenceChains.
  static ReferenceChainList chains;
  return chains;
}

void DGNUtil::ClearReferenceChains() { ReferenceChains().clear(); }

bool DGNUtil::IsSelfReference(DgnAttachment *attachment) {
  if (!attachment || !hasBothSides(*attachment))
    return false;
  DgnModelRef &parent = attachment->GetParentR();
  return attaches(*attachment, nativePath(*parent.GetDgnFileP()),
                  parent.GetDgnModelP()->GetModelId());
}

bool DGNUtil::AllAttachmentsAreSelfReferences(DgnModelRef *attachment) {
  if (!attachment || !attachment->GetDgnModelP())
    return false;
  DgnAttachmentArray *attachments = attachmentsOfModel(*attachment);
  if (!attachments || attachments->empty())
    return true;
  for (DgnAttachment *each : *attachments) {
    if (IsSelfReference(each) && attachments->size() == 1)
      return false;
    // A null entry or one without a file is passed over, but one that has a file and no model
    // fails the next test.
    if (!each || !each->GetDgnFileP())
      continue;
    if (!hasBothSides(*each) || !IsSelfReference(each))
      return false;
  }
  return true;
}

bool DGNUtil::IsNestedReferenceComponent(DgnAttachment *attachment) {
  if (!attachment || !attachment->GetDgnModelP() ||
      !hasAttachments(*attachment) || attachment->GetNestDepth() == 0)
    return false;
  // The order of these tests matters. When everything below leads back to its parent, only the
  // producer's option decides, and without a producer or options the answer is false.
  if (AllAttachmentsAreSelfReferences(attachment))
    return produceFileForComponent();
  // This must come before allAttachParentModel, which dereferences the parent's file and model.
  if (!hasBothSides(*attachment))
    return true;
  if (allAttachParentModel(*attachment))
    return false;
  if (!IsSelfReference(attachment))
    return true;
  return !allAreSelfReferences(*attachmentsOfModel(*attachment));
}

void DGNUtil::RecordReferenceChain(DgnModel *model, DgnAttachment *attachment,
                                   ReferenceChainList &chains) {
  const UTF16String key = modelKey(model);
  const UTF16String parentKey =
      attachment ? modelKey(attachment->GetParentR().GetDgnModelP())
                 : UTF16String();
  // Searching from the back picks the most recent path to the parent. With chains [A] and [A, B],
  // recording C under B appends [A, B, C] and leaves the other two as they were. For a root the
  // parent key is empty, so normally nothing matches and a chain of its own key is started.
  for (auto chain = chains.rbegin(); chain != chains.rend(); ++chain) {
    if (chain->empty() || chain->back() != parentKey)
      continue;
    // The chain is copied before the list grows, because push_back may reallocate and invalidate
    // the iterator; the loop is left right afterwards for the same reason.
    ReferenceChain extended = *chain;
    extended.push_back(key);
    chains.push_back(std::move(extended));
    return;
  }
  chains.push_back(ReferenceChain{key});
}

bool DGNUtil::IsCircularReference(DgnAttachment *attachment,
                                  const UTF16String &attachedPath,
                                  const ReferenceChainList &chains) {
  if (!attachment || !attachment->GetDgnModelP())
    return false;
  DgnModelRef &parent = attachment->GetParentR();
  if (!parent.GetDgnFileP() || !parent.GetDgnModelP())
    return false;
  if (nativePath(*parent.GetDgnFileP()) == attachedPath)
    return false;
  const UTF16String parentKey = modelKey(parent.GetDgnModelP());
  const UTF16String key = modelKey(attachment->GetDgnModelP());
  // Both conditions must hold for the same chain. With [A, B] recorded, an attachment in B that
  // leads to A is circular, while one that leads to an unrecorded C is not.
  return std::any_of(
      chains.begin(), chains.end(), [&](const ReferenceChain &chain) {
        return !chain.empty() && chain.back() == parentKey &&
               std::find(chain.begin(), chain.end(), key) != chain.end();
      });
}

void DGNUtil::RecordRootReference(const UTF8String &rootKey,
                                  const UTF8String &componentKey) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || producer->multiRootReported)
    return;
  auto &roots = producer->rootComponents;
  if (roots.empty()) {
    roots[rootKey];
    return;
  }
  for (const auto &[otherRoot, components] : roots) {
    if (otherRoot == rootKey)
      continue;
    // A root that was already met as a component elsewhere counts too. With A holding {C}, the
    // call (B, C) reports, and so does a call with C as the root key. An empty component key finds
    // nothing, since it is never inserted.
    if (components.count(rootKey) || components.count(componentKey)) {
      reportMultiRoot(*producer);
      return;
    }
  }
  auto found = roots.find(rootKey);
  if (found == roots.end())
    roots[rootKey];
  else if (!componentKey.IsEmpty())
    found->second.insert(componentKey);
}

void DGNUtil::RecordRootModel(DgnModel *model) {
  const UTF8String key = modelKey(model).ToUTF8();
  // The empty component key registers the model as a root and also detects that another root has
  // already met it as a component.
  RecordRootReference(key, UTF8String());
  if (DGNProducerImpl *producer = DGNProducerImpl::Current())
    producer->currentRootKey = key;
}

} // namespace Vesk
