// V7 reference attachments (type 5 level 9 and type 66 level 5) as
// attachments of model 0.
//
// The attachment layout is known from the published field order only (no
// sample was checked), so the mapping takes the plain reading of it:
//  - element id: the attachment element's; logical name and description as
//    stored (Latin-1);
//  - file: the stored file name names the file as attached; the full path
//    is that file name when a file exists there, else the file name's last name
//    (after the last '\', '/' or ':') in the master file's folder, so
//    files moved together with their references still resolve. The
//    attached model is the attached file's default model;
//  - transform to parent: a point p of the reference goes to
//    masterOrigin + conversion * M * (p - referenceOrigin), M read as a
//    cell's matrix is (row-major, axes as columns); a conversion of 0 is
//    taken as 1;
//  - level: the attachment element's; displayed; clipped when it stores
//    clip points; nest depth 0.
#pragma once

#include <optional>
#include <string>

#include "DgnPlatform/DesignFileData.h"
#include "DgnV7/Element.h"

namespace standin {
namespace v7import {

/// Whether `element` is a reference attachment.
bool IsReferenceAttachment(const DgnV7::Element& element);

/// The attachment `element` describes; nothing when it is not an attachment
/// or names no file.
/// `masterPath`: the path of the file being read (for resolving the file name).
std::optional<AttachmentRecord> AttachmentOf(const DgnV7::Element& element, const std::wstring& masterPath);

}  // namespace v7import
}  // namespace standin
