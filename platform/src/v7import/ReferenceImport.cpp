/*
 * Turns a V7 reference attachment element into a platform attachment record and, separately, into
 * level masks for the eight views. AttachmentOf resolves the file on disk, builds the transform to
 * the parent and splits the clip points. AttachmentLevelMasks reads the same payload
 * independently, and its masks are tied to the record by the element id that both use.
 */
#include "ReferenceImport.h"

#include <filesystem>

#include "Bentley/WString.h"
#include "Latin1.h"
#include "ViewImport.h"

namespace standin {
namespace v7import {

using Bentley::DPoint2d;
using Bentley::DPoint3d;
using Bentley::RotMatrix;
using Bentley::Transform;
using Bentley::WString;

namespace {

constexpr double kDisconnect = DgnV7::kClipPointDisconnect;
constexpr size_t kViews = 8;

std::filesystem::path PathOf(const std::wstring& text) {
  return std::filesystem::path(WString(text).ToUtf8());
}

// A stored name with its separators as this system writes them.
std::filesystem::path StoredPathOf(const std::wstring& fileName) {
  // Where the separator is '/', a backslash is an ordinary name character, so "refs\a.dgn" would
  // be one file name rather than a folder and a file.
  std::wstring name = fileName;
  if (std::filesystem::path::preferred_separator == L'/')
    for (wchar_t& c : name)
      if (c == L'\\')
        c = L'/';
  return PathOf(name);
}

// The error_code overload answers false instead of throwing when the path cannot be examined.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The last name in a stored file name, whatever system wrote it.
std::wstring LastName(const std::wstring& fileName) {
  // The colon counts as a separator so that a drive-relative "C:part.dgn" gives "part.dgn".
  size_t cut = fileName.find_last_of(L"\\/:");
  return cut == std::wstring::npos ? fileName : fileName.substr(cut + 1);
}

std::wstring FullPathOf(const std::wstring& fileName,
                        const std::wstring& masterPath) {
  std::filesystem::path folder = PathOf(masterPath).parent_path();
  std::filesystem::path stored = StoredPathOf(fileName);
  // Where paths start with '/', a stored "C:\jobs\a.dgn" is not absolute, so it is joined to the
  // master's folder. That place normally holds no such file, and the last name "a.dgn" beside the
  // master is used instead.
  std::filesystem::path named = stored.is_absolute() ? stored : folder / stored;
  if (IsRegularFile(named))
    return WString::FromUtf8(named.string());
  return WString::FromUtf8((folder / PathOf(LastName(fileName))).string());
}

// p -> masterOrigin + conversion * M * (p - referenceOrigin).
Transform TransformToParent(const DgnV7::ReferenceAttachmentPayload& r) {
  const DgnV7::Matrix3& m = r.matrix;
  double scale = r.conversion != 0.0 ? r.conversion : 1.0;
  RotMatrix linear = RotMatrix::FromRowValues(
      scale * m[0], scale * m[1], scale * m[2], scale * m[3], scale * m[4],
      scale * m[5], scale * m[6], scale * m[7], scale * m[8]);
  // The reference origin is folded into the translation. With an identity matrix, conversion 2,
  // reference origin (10, 0, 0) and master origin (100, 0, 0), `shifted` becomes (-20, 0, 0) and
  // the translation (80, 0, 0). The reference origin then maps to 20 + 80 = 100, the master
  // origin.
  DPoint3d shifted{-r.referenceOrigin.x, -r.referenceOrigin.y,
                   -r.referenceOrigin.z};
  linear.Multiply(shifted);
  DPoint3d translation{r.masterOrigin.x + shifted.x,
                       r.masterOrigin.y + shifted.y,
                       r.masterOrigin.z + shifted.z};
  return Transform::From(linear, translation);
}

// The clip points split at disconnects: the boundary first, then the masks.
std::vector<std::vector<DPoint2d>>
ClipPolygons(const std::vector<DgnV7::Point2d>& points) {
  // Starting with one empty polygon means front() exists even when there are no clip points.
  std::vector<std::vector<DPoint2d>> polygons(1);
  for (const DgnV7::Point2d& point : points) {
    // Both coordinates must match; a point with only one of them at this value is an ordinary
    // vertex. Adjacent or trailing disconnects leave empty polygons, which SetClip drops from the
    // masks.
    if (point.x == kDisconnect && point.y == kDisconnect) {
      polygons.emplace_back();
      continue;
    }
    polygons.back().push_back(DPoint2d{point.x, point.y});
  }
  return polygons;
}

void SetClip(const DgnV7::ReferenceAttachmentPayload& r,
             AttachmentRecord& record) {
  std::vector<std::vector<DPoint2d>> polygons = ClipPolygons(r.clipPoints);
  if (polygons.front().size() < 3)
    return;
  record.clipped = true;
  record.clipPoints = std::move(polygons.front());
  for (size_t i = 1; i < polygons.size(); ++i)
    if (!polygons[i].empty())
      record.clipMasks.push_back(std::move(polygons[i]));
}

bool IsLevelShown(const DgnV7::ReferenceAttachmentPayload& r, size_t view,
                  LevelId level) {
  // Each view has four 16-bit words. Level 20 in view 2 is bit 19, found in word 4 * 2 + 1 = 9 at
  // bit 3. The level must lie in 1-64, or the index leaves the view's words.
  size_t bit = level - 1;
  return ((r.levelFlags[4 * view + bit / 16] >> (bit % 16)) & 1) != 0;
}

} // namespace

bool IsReferenceAttachment(const DgnV7::Element& element) {
  return std::holds_alternative<DgnV7::ReferenceAttachmentPayload>(
      element.payload);
}

std::optional<AttachmentRecord> AttachmentOf(const DgnV7::Element& element,
                                             const std::wstring& masterPath) {
  const auto* r =
      std::get_if<DgnV7::ReferenceAttachmentPayload>(&element.payload);
  // An attachment without a file name is refused here, before any path is looked up on disk.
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
  record.nestDepth = kV7AttachmentNestDepth;
  SetClip(*r, record);
  return record;
}

std::vector<LevelMaskRecord>
AttachmentLevelMasks(const DgnV7::Element& element) {
  const auto* r =
      std::get_if<DgnV7::ReferenceAttachmentPayload>(&element.payload);
  // The result has eight entries in every case. For an element that is no attachment they are
  // returned as constructed, without a target.
  std::vector<LevelMaskRecord> masks(kViews);
  if (r == nullptr)
    return masks;
  for (size_t view = 0; view < kViews; ++view) {
    masks[view].target = LevelMaskTarget::Attachment(element.id);
    for (LevelId level = kFirstLevel; level <= kLastLevel; ++level)
      if (!IsLevelShown(*r, view, level))
        masks[view].levelsOff.push_back(level);
  }
  return masks;
}

} // namespace v7import
} // namespace standin
