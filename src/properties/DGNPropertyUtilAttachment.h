//===- DGNPropertyUtilAttachment.h - The table of a reference attachment --===//
//
// The instance made for a reference attachment carries one table labelled
// "Attachment", with the id MakeUniquePropertyId(prefix) (DGNPropertyUtilIds.h)
// and one row of five texts, in this order: "Nesting Depth" (decimal),
// "Logical Name", "Description", "Model Name" and "File Name".
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILATTACHMENT_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILATTACHMENT_H

#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnModelRef.h"

namespace Vesk {

class PropertyTable;

namespace DGNPropertyUtil {

/// The table of \p attachment, or null for no attachment.
PropertyTable *
MakeAttachmentTable(const UTF8String &prefix,
                    const Bentley::DgnPlatform::DgnAttachment *attachment);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILATTACHMENT_H
