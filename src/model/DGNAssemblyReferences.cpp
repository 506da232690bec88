//===- DGNAssemblyReferences.cpp - Reference attachments as instances -----===//
//
// Each reference attachment of a model becomes an instance placed in the
// model's assembly: an instance of the part or assembly made from the
// referenced model (made once per model key, and found again by that key for
// every later attachment of the same model), or, for a missing file when the
// options ask for files of components, an instance of a file object that stands
// for the missing file. Attachments that cannot be produced give a file
// warning (the producer as reporter):
//
//   missing file     the attachment's file name                    FileNotFound (1)
//   missing model    file name " - missing this model: " model      MissingModel (7)
//   no model         file name " - has empty model (maybe due to
//                    reference is invisible): " model                MissingModel (7)
//   protected model  file name " - has protected model: " model     RightsNotGranted (10)
//
// Hidden attachments (by display state or level, when the filter wants no
// invisible instances), 3D attachments of a 2D sheet, the walk's own
// attachment and attachments without a model key are passed over silently.
//
// The placement maps the referenced model's output coordinates into the
// owner's: the transform to the parent with its linear part scaled by the
// ratio of the two models' storage units per metre, its translation moved by
// both global origins. Under a parent transform (a model treated as 2D
// holding a 3D reference, or a transformed reference below) the placement is
// composed into the walk's transform, so the referenced geometry is
// converted in place and the instance keeps the identity, except for a root
// model's reference that neither turns nor scales and nests nothing, which
// keeps its placement as the instance's matrix.
//
// The model key of a referenced model decides reuse: the model's own key,
// then for a clipped attachment the owner's id and the logical name (each
// clipped attachment keeps its own elements), the nesting number when there
// is one, and under a parent transform of a 3D model "_Shared2DRef3D" or the
// owner's model key.
//
// Decisions:
// - Reference cycles: the model keys of the reference walks in progress are
//   kept (ReferenceWalkScope); an attachment of one of them is circular,
//   like one the reference chains find circular, and is produced without a
//   nesting number, so its own attachments are not walked again. A cycle
//   between the models of one file, or between files, thus ends at the first
//   repeat instead of at the nest depth.
// - References are followed: the attached file is the one the attachment
//   names (resolved by the platform, which reads only regular files). The
//   path of a missing file's object, made from the owner's folder and the
//   attachment's file name, only names that object; it is never opened.
//
//===----------------------------------------------------------------------===//

#include "model/DGNAssembly.h"

#include "geometry/DGNGeometryUtilUnits.h"
#include "model/ClippedReferenceFilter.h"
#include "model/DGNFile.h"
#include "model/DGNInstance.h"
#include "model/DGNParentTransformRestore.h"
#include "model/DGNPart.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "model/DGNUtilReferences.h"
#include "producer/AssertionPoint.h"
#include "producer/DGNProducerImpl.h"
#include "properties/DGNPropertyUtilAttachment.h"

#include "vesk/api/IOUtil.h"
#include "vesk/api/MathUtil.h"
#include "vesk/api/NumericConverter.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Property.h"
#include "vesk/api/Options.h"
#include "vesk/api/StringUtil.h"
#include "vesk/api/Transf.h"
#include "vesk/api/Util.h"
#include "vesk/api/interfaces/IComponent.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/ModelInfo.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

using FileErrorCodeEnum = FileException::FileErrorCodeEnum;

/// The element id part of an attachment's instance id.
const UTF8String FileComponentInstanceMarker("insid");

UTF16String wide(const WString &text) { return UTF16String(text.ToUtf16()); }

UTF16String modelKey(DgnModel *model) {
  UTF16String key;
  DGNUtil::GetUniqueModelName(model, key);
  return key;
}

UTF8String attachmentInstanceId(const UTF8String &ownerId,
                                const DgnAttachment &attachment) {
  return ownerId + DGNUtil::IdSeparator +
         StringUtil::FromUnsignedlonglong(attachment.GetElementId(), "%llu");
}

void warn(const DGNProducerImpl &producer, const UTF16String &text,
          FileErrorCodeEnum code) {
  Util::AddFileException(producer.eventManager, ComponentRoleEnum::Producer,
                         text, code);
}

/// Reports an attachment whose model cannot be produced (missing, absent or
/// protected); false when its model can be.
bool reportUnproducibleModel(const DGNProducerImpl &producer,
                             DgnAttachment &attachment,
                             const UTF16String &fileName) {
  const UTF16String model = wide(attachment.GetAttachModelName());
  if (attachment.IsMissingModel())
    warn(producer, fileName + UTF16String(" - missing this model: ") + model,
         FileErrorCodeEnum::MissingModel);
  else if (!attachment.GetDgnModelP())
    warn(producer,
         fileName +
             UTF16String(" - has empty model (maybe due to reference is "
                         "invisible): ") +
             model,
         FileErrorCodeEnum::MissingModel);
  else if (attachment.IsRightNotGranted())
    warn(producer, fileName + UTF16String(" - has protected model: ") + model,
         FileErrorCodeEnum::RightsNotGranted);
  else
    return false;
  return true;
}

/// A 2D sheet (model type 1) or type-3 model shows no 3D references.
bool skipsThreeD(DgnModel *model) {
  if (!model || model->Is3d())
    return false;
  const int type = static_cast<int>(model->GetModelInfo().GetModelType());
  return type == 1 || type == 3;
}

/// Keeps the model key of a reference walk while it is in progress.
class ReferenceWalkScope {
public:
  ReferenceWalkScope(std::vector<UTF16String> &inProgress, UTF16String key)
      : walks(inProgress) {
    walks.push_back(std::move(key));
  }
  ~ReferenceWalkScope() { walks.pop_back(); }
  ReferenceWalkScope(const ReferenceWalkScope &) = delete;
  ReferenceWalkScope &operator=(const ReferenceWalkScope &) = delete;

  /// Whether the walk of the model with \p key is in progress.
  static bool InProgress(const std::vector<UTF16String> &walks,
                         const UTF16String &key) {
    return std::find(walks.begin(), walks.end(), key) != walks.end();
  }

private:
  std::vector<UTF16String> &walks;
};

/// The placement of a reference in its owner (see the file comment).
struct Placement {
  Matrix3d matrix;
  bool keepMatrix = false;
};

} // namespace

bool IsAttachmentHidden(DgnAttachment *attachment) {
  if (!attachment)
    return true;
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  const FilterOptions *filter = producer ? producer->filterOptions : nullptr;
  if (!filter)
    return false;
  if (!filter->WantInvisibleInstance() && !attachment->IsDisplayed())
    return true;
  bool byLevel = false;
  const LevelId level = attachment->GetDgnAttachmentLevel();
  if (level != 0 && attachment->DoesLevelControlDisplay()) {
    DgnModelRef *parent = attachment->GetParentModelRefP();
    byLevel = !DGNUtil::IsLevelVisible(level, parent ? parent : attachment);
  }
  return filter->WantInvisibleInstance() ? false : byLevel;
}

/// The placement of \p attachment's model \p refModel in this assembly;
/// composes it into \p parentTransform when the walk's transform takes it.
static Placement placeReference(const DGNAssembly &owner,
                                DgnAttachment &attachment, DgnModel *refModel,
                                Transform *parentTransform) {
  UnitInfo refUnit;
  DGNGeometryUtil::GetModelUnitInfo(refModel, refUnit);
  const UnitInfo &own = owner.UnitInformation();
  const double ratio = refUnit.scale / own.scale;
  const Transform t = attachment.GetTransformToParent(true);
  double h[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      h[r][c] = ratio * t.form3d[r][c];
    h[r][3] = t.form3d[r][3];
  }
  Matrix3d scaled;
  if (!scaled.SetHomogeneousTransf(h))
    PassAssertionPoint();
  const Position origin = MathUtil::TransformPosition(
      Position(refUnit.origin.X() / ratio, refUnit.origin.Y() / ratio,
               refUnit.origin.Z() / ratio),
      scaled);
  h[0][3] = (origin.X() - own.origin.X()) / own.scale;
  h[1][3] = (origin.Y() - own.origin.Y()) / own.scale;
  h[2][3] = (origin.Z() - own.origin.Z()) / own.scale;

  Placement placement;
  if (DGNGeometryUtil::NeedsTransform(parentTransform, false, refModel->Is3d(),
                                      false)) {
    Matrix3d n;
    if (!n.SetHomogeneousTransf(h))
      PassAssertionPoint();
    const Transf parts = n.VeskTransf();
    if (owner.IsRoot() && !parts.Rotate() &&
        MathUtil::IsEqual(parts.Scaling(), 1.0, MathUtil::kZEROTOLERANCE) &&
        !DGNUtil::IsNestedReferenceComponent(&attachment)) {
      placement.matrix = n;
      placement.keepMatrix = true;
    } else {
      DGNGeometryUtil::ComposeTransform(*parentTransform, n);
    }
    return placement;
  }
  if (!placement.matrix.SetHomogeneousTransf(h))
    PassAssertionPoint();
  return placement;
}

void DGNAssembly::ProcessReferenceAttachments(
    DgnModel *model, const UTF8String &ownerId,
    std::vector<DGNInstance *> &instances, LevelMemberMap &levelMembers,
    DgnModelRef *walkAttachment, Transform *parentTransform) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  DgnAttachmentArray *attachments =
      model ? model->GetDgnAttachmentsP() : nullptr;
  if (!producer || !attachments)
    return;
  const bool produceFile =
      producer->options && producer->options->ProduceFileForComponent();
  auto *walkReference = dynamic_cast<DgnAttachment *>(walkAttachment);
  DGNUtil::RecordReferenceChain(model, walkReference,
                                DGNUtil::ReferenceChains());
  ReferenceWalkScope walk(producer->referenceWalks, modelKey(model));
  const bool skip3d = skipsThreeD(model);

  for (DgnAttachment *reference : *attachments) {
    if (!reference)
      continue;
    const UTF16String fullSpec = wide(reference->GetAttachFullFileSpec(true));
    const UTF16String fileName = wide(reference->GetAttachFileName());
    if (reference->IsMissingFile()) {
      warn(*producer, fileName, FileErrorCodeEnum::FileNotFound);
      if (produceFile && !IsAttachmentHidden(reference))
        AddExternalFileInstance(
            reference, ownerId, instances,
            IOUtil::AppendFilePath(StringUtil::ExtractBranchPath(path),
                                   fileName),
            levelMembers);
      continue;
    }
    if (reportUnproducibleModel(*producer, *reference, fileName) ||
        IsAttachmentHidden(reference))
      continue;
    DgnModel *refModel = reference->GetDgnModelP();
    if ((skip3d && refModel->Is3d()) || reference == walkReference)
      continue;

    const bool clipped = reference->IsClipped();
    DGNInstance *instance = nullptr;
    {
      ParentTransformRestore restore(parentTransform);
      const Placement placement =
          placeReference(*this, *reference, refModel, parentTransform);

      DgnAttachmentLoadOptions loadOptions(true, true, true);
      const int nestDepthOfAttachment =
          NumericConverter::UShortToInt(reference->GetNestDepth());
      loadOptions.SetNestDepth(reference->GetNestDepth());
      refModel->ReadAndLoadDgnAttachments(loadOptions);

      const UTF16String refKey = modelKey(refModel);
      if (refKey.IsEmpty())
        continue;
      UTF16String key = refKey;
      const UTF16String logicalName = wide(reference->GetLogicalName());
      if (clipped)
        key += UTF16String(ownerId) + logicalName;
      int nest = 0;
      if (DGNUtil::IsNestedReferenceComponent(reference)) {
        nest = std::min(nestDepthOfAttachment, static_cast<int>(nestDepth) - 1);
        if (nest != 0 &&
            (DGNUtil::IsCircularReference(reference, fullSpec,
                                          DGNUtil::ReferenceChains()) ||
             ReferenceWalkScope::InProgress(producer->referenceWalks, refKey)))
          nest = 0;
      }
      if (nest > 0)
        key += UTF16String(StringUtil::FromInt(nest, "%d"));
      const bool transformed3d = DGNGeometryUtil::NeedsTransform(
          parentTransform, false, refModel->Is3d(), false);
      if (transformed3d)
        key += placement.keepMatrix ? UTF16String("_Shared2DRef3D")
                                    : modelKey(model);
      if (!parentTransform && DGNUtil::IsMultiRootOption())
        DGNUtil::RecordRootReference(producer->currentRootKey, key.ToUTF8());

      IComponent *component = nullptr;
      UTF8String componentId;
      if (producer->FindComponentIdForPath(key, componentId))
        component = dynamic_cast<IComponent *>(producer->Load(componentId));
      if (!component)
        component = ProduceReferencedModel(*reference, refModel, ownerId, nest,
                                           parentTransform, key);
      if (!component)
        continue;
      instance =
          MakeReferenceInstance(*reference, ownerId, fullSpec, placement.matrix,
                                *component, produceFile, levelMembers);
    }
    instances.push_back(instance);
  }
}

IComponent *DGNAssembly::ProduceReferencedModel(
    DgnAttachment &reference, DgnModel *refModel, const UTF8String &ownerId,
    int nest, Transform *parentTransform, const UTF16String &key) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  const bool clipped = reference.IsClipped();
  UTF8String componentId;
  DGNUtil::MakeModelObjectId(
      ownerId, refModel, nest, parentTransform,
      clipped ? wide(reference.GetLogicalName()) : UTF16String(), componentId);
  if (!producer->treatedAs2d && !refModel->Is3d())
    componentId += "id_copy";
  if (componentId.IsEmpty())
    PassAssertionPoint();
  const ClippedElementList elements =
      clipped ? CollectClippedReferenceElements(&reference, refModel)
              : ClippedElementList();
  const UTF16String fullSpec = wide(reference.GetAttachFullFileSpec(true));
  const UTF16String refModelName(refModel->GetModelName());

  IComponent *component = nullptr;
  if (!DGNUtil::ModelHasNonLabelCell(refModel) && nest <= 0) {
    auto *part = new DGNPart(fullSpec, refModelName, componentId, false);
    producer->RegisterObject(part, false);
    part->PopulateFromRootModel(refModel, elements, parentTransform,
                                &reference);
    component = part;
  } else {
    auto *assembly = new DGNAssembly(fullSpec, refModelName, componentId, false,
                                     static_cast<std::uint32_t>(nest));
    producer->RegisterObject(assembly, false);
    assembly->PopulateFromModel(refModel, elements, parentTransform, nest > 0,
                                &reference);
    component = assembly;
  }
  producer->SetComponentIdForPath(key, component->Id());
  return component;
}

DGNInstance *DGNAssembly::MakeReferenceInstance(
    DgnAttachment &reference, const UTF8String &ownerId,
    const UTF16String &fullSpec, const Matrix3d &matrix, IComponent &component,
    bool produceFile, LevelMemberMap &levelMembers) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  const UTF8String instanceId = attachmentInstanceId(ownerId, reference);
  const UTF16String name = StringUtil::ExtractFileName(fullSpec);
  InstanceChildId placed(&component);
  if (produceFile) {
    UTF8String fileId;
    DGNFile *file = nullptr;
    if (producer->FindFileIdForComponent(component.Id(), fileId))
      file = dynamic_cast<DGNFile *>(producer->Load(fileId));
    if (!file) {
      file = new DGNFile(&component, fullSpec);
      producer->RegisterObject(file, false);
    }
    placed = InstanceChildId(static_cast<const IFile *>(file));
  }
  auto instance = std::make_unique<DGNInstance>(instanceId, name, matrix,
                                                placed, false, false);
  if (PropertyTable *table =
          DGNPropertyUtil::MakeAttachmentTable(instanceId, &reference))
    instance->AddProperty(table);
  if (!reference.IsDisplayed())
    instance->SetVisible(false);
  instance->SetDisplayLengthUnit(displayLengthUnit);
  DGNUtil::AddAttachmentIdToLevelMap(&reference, instanceId, levelMembers);
  DGNInstance *made = instance.release();
  producer->Collector()->AddObject(static_cast<IObject *>(made));
  return made;
}

void DGNAssembly::AddExternalFileInstance(DgnAttachment *reference,
                                          const UTF8String &ownerId,
                                          std::vector<DGNInstance *> &instances,
                                          const UTF16String &filePath,
                                          LevelMemberMap &levelMembers) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!reference || !producer)
    return;
  UTF8String fileId;
  DGNFile *file = nullptr;
  if (producer->FindFileIdForComponent(filePath.ToUTF8(), fileId))
    file = dynamic_cast<DGNFile *>(producer->Load(fileId));
  if (!file) {
    file = new DGNFile(nullptr, filePath);
    producer->RegisterObject(file, true);
  }
  auto instance = std::make_unique<DGNInstance>(
      attachmentInstanceId(ownerId, *reference),
      StringUtil::ExtractFileName(filePath), Matrix3d(),
      InstanceChildId(static_cast<const IFile *>(file)), false, false);
  if (!reference->IsDisplayed())
    instance->SetVisible(false);
  instance->SetDisplayLengthUnit(displayLengthUnit);
  DGNUtil::AddAttachmentIdToLevelMap(reference, instance->Id(), levelMembers);
  DGNInstance *made = instance.release();
  producer->Collector()->AddObject(static_cast<IObject *>(made));
  instances.push_back(made);
}

void DGNAssembly::CreateFileComponent(DgnModel *model,
                                      LevelMemberMap &levelMembers,
                                      ContainmentMap &containment,
                                      PendingStyleMap &styleSets) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  UTF16String key = modelKey(model);
  if (!producer || !model || !model->GetDgnFileP() || key.IsEmpty())
    return;
  if (DgnAttachmentArray *attachments = model->GetDgnAttachmentsP()) {
    for (DgnAttachment *reference : *attachments)
      if (reference && !DGNUtil::IsSelfReference(reference)) {
        key += UTF16String("geometries");
        break;
      }
  }
  IComponent *component = nullptr;
  UTF8String componentId;
  if (producer->FindComponentIdForPath(key, componentId))
    component = dynamic_cast<IComponent *>(producer->Load(componentId));
  if (!component) {
    auto *part = new DGNPart(wide(model->GetDgnFileP()->GetFileName()),
                             UTF16String(model->GetModelName()), id + "_compid",
                             inSharedCell);
    part->PopulateFromModel(model, levelMembers, containment, styleSets);
    producer->RegisterObject(part, false);
    producer->SetComponentIdForPath(key, part->Id());
    component = part;
  }
  const UTF8String instanceId =
      id + DGNUtil::IdSeparator + FileComponentInstanceMarker;
  AppendToList(instanceId, id, containment);
  AppendToList(component->Id(), instanceId, containment);
  auto instance = std::make_unique<DGNInstance>(
      instanceId, label, Matrix3d(), InstanceChildId(component), false, false);
  instance->SetDisplayLengthUnit(displayLengthUnit);
  DGNInstance &placed = *instance;
  producer->AdoptObject(std::move(instance));
  AddInstanceChild(placed);
}

} // namespace Vesk
