//===- DGNUtilReferences.h - Reference identity and multi-root bookkeeping ===//
//
// Models attach other models as references, possibly nested and possibly
// back to themselves. These functions decide, for the reference walk, when a
// referenced model needs an identity of its own (a nesting number), when an
// attachment leads back round a chain already walked, and whether one
// component is referenced from several roots.
//
// Model key: GetUniqueModelName (DGNUtilIds.h), the file's native path
// followed by the model id. Self-reference: an attachment whose file has the
// native path of its parent's file and whose model has its parent's model
// id; an attachment without a file or model, or whose parent lacks one, is
// none.
//
// Reference chains: a process-wide list of chains of model keys, each a path
// of attachments from a root downwards, which RecordReferenceChain extends
// and IsCircularReference reads.
//
// Decision: the chains are emptied when a production run starts
// (ClearReferenceChains, called by BeginProcess), so that a second run in
// the same process sees only its own chains and never takes a reference for
// circular because of an earlier run. Within a run they only grow.
//
// Multi-root bookkeeping (RecordRootReference, active only when the root
// option admits several roots): the producer context maps each root's key to
// the component keys met under it; the first component met under two roots
// adds the universe property "ComponentIsReferncedByMultiRoots" (true), once
// per producer context. Decision: the empty component key of a root's own
// call is never stored as a component, so it cannot make two roots look as
// if they shared one.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUTILREFERENCES_H
#define VESK_DGN_MODEL_DGNUTILREFERENCES_H

#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnModelRef.h"

#include <vector>

namespace Vesk {

using ReferenceChain = std::vector<UTF16String>;
using ReferenceChainList = std::vector<ReferenceChain>;

namespace DGNUtil {

/// The process-wide reference chains.
ReferenceChainList &ReferenceChains();
/// Empties the process-wide reference chains.
void ClearReferenceChains();

bool IsSelfReference(Bentley::DgnPlatform::DgnAttachment *attachment);

/// Whether every attachment of the attachment's model leads back to its
/// parent. A single attachment never counts, unless it has no file; an
/// attachment without a model, or a model without attachments, answers
/// false and true respectively.
bool AllAttachmentsAreSelfReferences(
    Bentley::DgnPlatform::DgnModelRef *attachment);

/// Whether a nested reference gets a nesting number in its identity.
bool IsNestedReferenceComponent(
    Bentley::DgnPlatform::DgnAttachment *attachment);

/// Records the path by which \p model is reached through \p attachment (null
/// for a root): a copy of the latest chain that ends with the parent's key,
/// extended by the model's key, or a new chain of the model's key alone.
void RecordReferenceChain(Bentley::DgnPlatform::DgnModel *model,
                          Bentley::DgnPlatform::DgnAttachment *attachment,
                          ReferenceChainList &chains);

/// Whether \p attachment leads back into a chain: some chain ends with its
/// parent model's key and holds its model's key. An attachment whose
/// \p attachedPath is its parent's own file is never circular.
bool IsCircularReference(Bentley::DgnPlatform::DgnAttachment *attachment,
                         const UTF16String &attachedPath,
                         const ReferenceChainList &chains);

/// Records that \p componentKey is met under \p rootKey (an empty component
/// key records the root itself).
void RecordRootReference(const UTF8String &rootKey,
                         const UTF8String &componentKey);

/// The start of a root model's walk that no parent transform places, under
/// a root option that tracks several roots: records the model's key as a
/// root and makes it the producer's current root key.
void RecordRootModel(Bentley::DgnPlatform::DgnModel *model);

} // namespace DGNUtil

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUTILREFERENCES_H
