//===- DGNPropertyUtilAttachment.cpp - The table of a reference attachment ===//

#include "properties/DGNPropertyUtilAttachment.h"

#include "properties/DGNPropertyUtilIds.h"

#include "vesk/api/Property.h"
#include "vesk/api/PropertyValues.h"
#include "vesk/api/StringUtil.h"

namespace Vesk {

// Turns one reference attachment into a newly allocated single-row table of texts, which the
// caller receives, or null when there is no attachment. The name and its value are added together,
// so the order of the calls below fixes the column order.
PropertyTable *DGNPropertyUtil::MakeAttachmentTable(
    const UTF8String &prefix,
    const Bentley::DgnPlatform::DgnAttachment *attachment) {
  if (attachment == nullptr)
    return nullptr;
  const UTF16String label("Attachment");
  auto *table = new PropertyTable(MakeUniquePropertyId(prefix), label);
  table->SetLabel(label);
  auto *row = new ValueSet;
  // Each call extends the column list and the row by one, which keeps every text under its own
  // heading.
  auto add = [&](const char *column, const UTF16String &value) {
    table->AddColumnName(UTF16String(column));
    row->AddValue(new ValueWString(value));
  };
  add("Nesting Depth",
      UTF16String(StringUtil::FromInt(
          static_cast<int>(attachment->GetNestDepth()), "%d")));
  add("Logical Name", UTF16String(attachment->GetLogicalName()));
  add("Description", UTF16String(attachment->GetAttachDescription()));
  add("Model Name", UTF16String(attachment->GetAttachModelName()));
  add("File Name", UTF16String(attachment->GetAttachFileName()));
  table->AddRow(row);
  return table;
}

} // namespace Vesk
