#include "ReferenceImport.h"

#include <filesystem>

#include "Bentley/WString.h"
#include "Latin1.h"

namespace standin {
namespace v7import {

using Bentley::DPoint3d;
using Bentley::RotMatrix;
using Bentley::Transform;
using Bentley::WString;

namespace {

std::filesystem::path PathOf(const std::wstring& text) { return std::filesystem::path(WString(text).ToUtf8()); }

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The last name in a stored file name, whatever system wrote it.
std::wstring LastName(const std::wstring& fileName) {
  size_t cut = fileName.find_last_of(L"\\/:");
  return cut == std::wstring::npos ? fileName : fileName.substr(cut + 1);
}

std::wstring FullPathOf(const std::wstring& fileName, const std::wstring& masterPath) {
  if (FileExists(PathOf(fileName)))
    return fileName;
  std::filesystem::path beside = PathOf(masterPath).parent_path() / PathOf(LastName(fileName));
  return WString::FromUtf8(beside.string());
}

// p -> masterOrigin + conversion * M * (p - referenceOrigin).
Transform TransformToParent(const DgnV7::ReferenceAttachmentPayload& r) {
  const DgnV7::Matrix3& m = r.matrix;
  double scale = r.conversion != 0.0 ? r.conversion : 1.0;
  RotMatrix linear = RotMatrix::FromRowValues(scale * m[0], scale * m[1], scale * m[2], scale * m[3], scale * m[4],
                                              scale * m[5], scale * m[6], scale * m[7], scale * m[8]);
  DPoint3d shifted{-r.referenceOrigin.x, -r.referenceOrigin.y, -r.referenceOrigin.z};
  linear.Multiply(shifted);
  DPoint3d translation{r.masterOrigin.x + shifted.x, r.masterOrigin.y + shifted.y, r.masterOrigin.z + shifted.z};
  return Transform::From(linear, translation);
}

}  // namespace

bool IsReferenceAttachment(const DgnV7::Element& element) {
  return std::holds_alternative<DgnV7::ReferenceAttachmentPayload>(element.payload);
}

std::optional<AttachmentRecord> AttachmentOf(const DgnV7::Element& element, const std::wstring& masterPath) {
  const auto* r = std::get_if<DgnV7::ReferenceAttachmentPayload>(&element.payload);
  if (r == nullptr || r->fileSpec.empty())
    return std::nullopt;
  AttachmentRecord record;
  record.elementId = element.id;
  record.attachFileName = FromLatin1(r->fileSpec);
  record.fullPath = FullPathOf(record.attachFileName, masterPath);
  record.logicalName = FromLatin1(r->logicalName);
  record.description = FromLatin1(r->description);
  record.toParent = TransformToParent(*r);
  record.level = static_cast<LevelId>(element.level);
  record.clipped = !r->clipPoints.empty();
  return record;
}

}  // namespace v7import
}  // namespace standin
