//===- DGNFaceMaterialAttachments.h - An empty face-material record -------===//
#ifndef VESK_DGN_PRODUCER_DGNFACEMATERIALATTACHMENTS_H
#define VESK_DGN_PRODUCER_DGNFACEMATERIALATTACHMENTS_H

#include "Bentley/RefCounted.h"
#include "DgnPlatform/SolidKernel.h"

namespace Vesk {

/// The face-material record the solids administrator hands the platform. The
/// producer reads no materials from solids, so both containers stay empty.
class DGNFaceMaterialAttachments
    : public Bentley::RefCounted<
          Bentley::DgnPlatform::IFaceMaterialAttachments> {
public:
  DGNFaceMaterialAttachments() = default;
  ~DGNFaceMaterialAttachments() override;

  AttachmentList &FirstContainer() override;
  FaceIndexList &SecondContainer() override;
  const AttachmentList &FirstContainer() const override;
  const FaceIndexList &SecondContainer() const override;
  void ReservedAction() override;

private:
  AttachmentList first;
  FaceIndexList second;
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNFACEMATERIALATTACHMENTS_H
