//===- DGNFaceMaterialAttachments.cpp - An empty face-material record -----===//

#include "producer/DGNFaceMaterialAttachments.h"

namespace Vesk {

DGNFaceMaterialAttachments::~DGNFaceMaterialAttachments() = default;

// Hands out the record's own list by reference, so the reference is valid only while the record
// lives. Nothing in this class adds to either list.
DGNFaceMaterialAttachments::AttachmentList&
DGNFaceMaterialAttachments::FirstContainer() {
  return first;
}

DGNFaceMaterialAttachments::FaceIndexList&
DGNFaceMaterialAttachments::SecondContainer() {
  return second;
}

const DGNFaceMaterialAttachments::AttachmentList&
DGNFaceMaterialAttachments::FirstContainer() const {
  return first;
}

const DGNFaceMaterialAttachments::FaceIndexList&
DGNFaceMaterialAttachments::SecondContainer() const {
  return second;
}

// Deliberately empty: the call changes neither list.
void DGNFaceMaterialAttachments::ReservedAction() {}

} // namespace Vesk
