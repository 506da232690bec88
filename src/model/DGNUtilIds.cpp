//===- DGNUtilIds.cpp - Object ids and the model key ----------------------===//

#include "model/DGNUtilIds.h"

#include "geometry/DGNGeometryUtilUnits.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/StringUtil.h"

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/Handler.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

// Joins prefixes, numbers and file names into text and replaces it with a SHA-1 digest, so equal
// inputs give equal ids. Element and geometry ids are joined in one buffer, while model and cell
// ids grow in the out parameter and are hashed as the last step. Ids of transformed models and
// shared cells also take in the producer's counter, which MakeModelObjectId reads and advances and
// MakeCellObjectId only reads. Those ids therefore depend on the order in which models and cells
// are processed.
const UTF8String DGNUtil::IdSeparator("_");
const UTF8String DGNUtil::CellDefinitionMarker("compid");

namespace {

UTF8String digest(const UTF8String &text) {
  return StringUtil::AStringToSHA1(text);
}

/// The digest of \p parts joined, written into one buffer of the joined
/// size: every element's id is one.
UTF8String digestOfJoined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts)
    size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts)
    text.append(part.data(), part.size());
  return digest(UTF8String(std::move(text)));
}

/// \p number in decimal, as "%llu" or "%d" prints it, in a buffer of the
/// caller's.
template <class Number> struct DecimalDigits {
  // The error code of to_chars can be ignored: the longest 64-bit unsigned number has 20 digits
  // and the longest 32-bit signed one 11 characters, so 24 is enough. No terminating null is
  // written, which is why the end is kept.
  explicit DecimalDigits(Number number)
      : end(std::to_chars(digits, digits + sizeof digits, number).ptr) {}
  // The view points into this object, so the object has to outlive its use.
  std::string_view View() const {
    return std::string_view(digits, static_cast<std::size_t>(end - digits));
  }

  char digits[24];
  // Points into this object's own digits. A copy would still point into the original, so use the
  // object where it was built.
  char *end;
};

/// \p number in decimal, as "%llu" or "%d" prints it; written directly,
/// since every element's id has one.
template <class Number> UTF8String decimalText(Number number) {
  const DecimalDigits<Number> digits(number);
  return UTF8String(digits.View().data(), digits.View().size());
}

UTF8String unsignedText(std::uint64_t number) { return decimalText(number); }

UTF8String signedText(std::int32_t number) { return decimalText(number); }

/// The file-name part of \p file's full name; empty without a file or name.
UTF8String fileNamePart(DgnFile *file) {
  if (!file)
    return UTF8String();
  // Only the last path component goes into an id, so moving a file to another folder does not
  // change its ids.
  const UTF16String fullName(file->GetFileName().ToUtf16());
  return StringUtil::ExtractFileName(fullName).ToUTF8();
}

/// The current producer's id counter, or null without a producer context.
std::uint32_t *idCounter() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? &producer->idCounter : nullptr;
}

void appendCounter(UTF8String &out) {
  // The signed cast makes a counter above 2147483647 print as a negative number; 4294967295 gives
  // "-1".
  if (const std::uint32_t *counter = idCounter())
    out += signedText(static_cast<std::int32_t>(*counter));
}

/// The definition id or the name that identifies a shared cell in its file.
UTF8String sharedCellIdentity(const ICellQuery &query,
                              const ElementHandle &cell) {
  // An anonymous cell is identified by its definition id instead of its name. A handler without
  // the shared-cell query cannot supply that id and gives an empty identity.
  if (query.IsAnonymous(cell)) {
    const auto *shared = dynamic_cast<const ISharedCellQuery *>(&query);
    if (!shared)
      return UTF8String();
    ElementId definitionId = 0;
    shared->GetDefinitionId(cell, definitionId);
    return unsignedText(definitionId);
  }
  Bentley::WChar name[512] = {0};
  if (query.ExtractName(name, 512, cell) != Bentley::SUCCESS)
    return UTF8String();
  return UTF8String(WideToUTF8(name));
}

} // namespace

void DGNUtil::MakeElementId(const UTF8String &prefix, std::uint64_t number,
                            UTF8String &out) {
  const DecimalDigits<std::uint64_t> digits(number);
  // The old text of out is the first part, so what the caller leaves in it changes the id. The
  // views into out are read before the assignment replaces it; clearing out earlier would lose
  // that part.
  out = digestOfJoined(
      {out.Str(), prefix.Str(), IdSeparator.Str(), digits.View()});
}

void DGNUtil::MakeElementObjectId(const UTF8String &prefix,
                                  const ElementHandle &element,
                                  UTF8String &out) {
  MakeElementId(prefix, element.GetElementId(), out);
}

void DGNUtil::MakeGeometryId(const GeometryInfo *info, UTF8String &out) {
  if (!info)
    return;
  if (info->subIndex == 0) {
    MakeElementId(info->componentId, info->element.GetElementId(), out);
    return;
  }
  // Pieces of one sub-element share a digest and differ in the digits after it: sub-index 3 gives
  // the digest followed by "3".
  MakeElementId(info->componentId, info->subElementId, out);
  out += unsignedText(info->subIndex);
}

void DGNUtil::MakeGeometryIdFor(const GeometryInfo *info,
                                const Bentley::Transform *parentTransform,
                                UTF8String &out) {
  if (!info)
    return;
  const DgnModel *model = info->element.GetDgnModelP();
  // An element without a model counts as 2D here.
  const bool is3d = model && model->Is3d();
  if (!DGNGeometryUtil::NeedsTransform(parentTransform, info->inSharedCell,
                                       is3d, false)) {
    MakeGeometryId(info, out);
    return;
  }
  // Built on the record's geometryId, not the element id, so that field must be filled before this
  // call.
  out = digestOfJoined({out.Str(), info->componentId.Str(), IdSeparator.Str(),
                        info->geometryId.Str()});
}

void DGNUtil::MakeModelObjectId(const UTF8String &prefix, DgnModel *model,
                                std::int32_t nestingNumber,
                                const Bentley::Transform *parentTransform,
                                const UTF16String &suffix, UTF8String &out) {
  if (!model || !model->GetDgnFileP())
    return;
  // Assigns instead of appending, so unlike in MakeElementId the caller's old text plays no part.
  out = prefix;
  out += IdSeparator;
  out += fileNamePart(model->GetDgnFileP());
  out += IdSeparator;
  out += signedText(model->GetModelId());
  if (nestingNumber != 0)
    out += signedText(nestingNumber);
  if (DGNGeometryUtil::NeedsTransform(parentTransform, false, model->Is3d(),
                                      false)) {
    // The counter gives each transformed placement of one model its own id. It is read before it
    // is advanced: at 4, this id takes "4", and a transformed shared cell handled next sees 5.
    if (std::uint32_t *counter = idCounter()) {
      out += signedText(static_cast<std::int32_t>(*counter));
      ++*counter;
    }
  }
  if (!suffix.IsEmpty())
    out += suffix.ToUTF8();
  out = digest(out);
}

void DGNUtil::MakeCellObjectId(const UTF8String &prefix, DgnModel *model,
                               const ElementHandle &cell,
                               const Bentley::Transform *parentTransform,
                               UTF8String &out) {
  const auto *query = dynamic_cast<const ICellQuery *>(cell.GetHandler());
  if (!query)
    return;
  const bool shared = query->IsSharedCell(cell);
  // Tested before the shared case, so a cell that answers yes to both is named as a normal cell.
  if (query->IsNormalCell(cell)) {
    out = prefix;
    out += IdSeparator;
    out += unsignedText(cell.GetElementId());
    out += IdSeparator;
    out += CellDefinitionMarker;
  } else if (shared) {
    // The prefix is left out, so uses of a shared cell under different owners lead to the same
    // definition id.
    out = fileNamePart(model ? model->GetDgnFileP() : nullptr);
    out += IdSeparator;
    out += sharedCellIdentity(*query, cell);
  }
  if (DGNGeometryUtil::NeedsTransform(parentTransform, false, false, shared))
    appendCounter(out);
  // Runs for cells that are neither normal nor shared too; their id is the digest of the text the
  // caller passed in.
  out = digest(out);
}

void DGNUtil::GetUniqueModelName(DgnModel *model, UTF16String &out) {
  if (!model || !model->GetDgnFileP())
    return;
  // Takes the full path, unlike fileNamePart, so models with equal ids in equally named files of
  // different folders keep distinct keys.
  const UTF16String fullName(model->GetDgnFileP()->GetFileName().ToUtf16());
  out = StringUtil::WindowsStyleNativePath(fullName);
  out += UTF16String(signedText(model->GetModelId()));
}

void DGNUtil::MakeFileDistinctId(DgnFile *file, UTF8String &id) {
  // Added before the null test, so even a null file leads to a digest of changed text.
  id += IdSeparator;
  if (file)
    id += StringUtil::WindowsStyleNativePath(
              UTF16String(file->GetFileName().ToUtf16()))
              .ToUTF8();
  id = digest(id);
}

} // namespace Vesk
