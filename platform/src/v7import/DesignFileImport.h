// A decoded V7 design file as the platform's in-memory design file (the
// decisions are listed in DgnPlatform/V7Import.h).
#pragma once

#include <string>

#include "DgnPlatform/DesignFileData.h"
#include "DgnV7/DesignFile.h"

namespace standin {
namespace v7import {

/// The model's info: units from the header's names and ratios, storage
/// units per metre, the global origin.
Bentley::DgnPlatform::ModelInfo ModelInfoOf(const DgnV7::FileHeader& header);

/// Fills `out` from `file`, read from `path`. Each top-level element's
/// decoded content is released once its record is made, so the decoded
/// elements and the records are never both whole in memory; `file` keeps its
/// header and bytes but no element content afterwards.
void ImportDesignFile(DgnV7::DesignFile& file, const std::wstring& path, DesignFileData& out);

}  // namespace v7import
}  // namespace standin
