// V7 reference attachments (type 5 level 9 and type 66 level 5) as
// attachments of model 0.
//
// The attachment layout is known from the published field order only (no
// sample was checked), so the mapping takes the plain reading of it:
//  - element id: the attachment element's; logical name and description as
//    stored (Latin-1);
//  - file: the stored file name names the file as attached. It is searched
//    where the file name says (a relative name from the master file's
//    folder), then by its last name (after the last '\', '/' or ':') in the
//    master file's folder, so files moved together with their references
//    still resolve; only a regular file is taken. When neither place holds
//    one, the full path is the one beside the master file, where the file
//    is then reported missing. The attached model is the attached file's
//    default model;
//  - transform to parent: a point p of the reference goes to
//    masterOrigin + conversion * M * (p - referenceOrigin), M read as a
//    cell's matrix is (row-major, axes as columns); the conversion is the
//    attachment's scale (0 is taken as 1);
//  - level: the attachment element's; displayed; nest depth 1 (V7 stores
//    none: the attached file's own references are shown, theirs are not);
//  - level display: the attachment's eight 64-bit level masks, one per view
//    (bit level - 1, words little-endian), turn the levels of clear bits
//    off for the attachment in that view (LevelMaskTarget::Attachment);
//  - clip: the clip points are the master file's coordinates (x, y) of a
//    prism unbounded in z, the clip's frame being the master's. A
//    disconnect (both values -2^31) ends a polygon: the first polygon is the
//    boundary, each one after it a mask. The attachment is clipped when its
//    boundary has at least three points; a boundary of fewer points is
//    ignored with its masks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnV7/Element.h"

namespace standin {
namespace v7import {

/// The nest depth of every V7 attachment (see the header comment).
constexpr UInt16 kV7AttachmentNestDepth = 1;

/// Whether `element` is a reference attachment.
bool IsReferenceAttachment(const DgnV7::Element& element);

/// The attachment `element` describes; nothing when it is not an attachment
/// or names no file.
/// `masterPath`: the path of the file being read (for resolving the file name).
std::optional<AttachmentRecord> AttachmentOf(const DgnV7::Element& element,
                                             const std::wstring& masterPath);

/// The levels the attachment turns off in each of the eight views (empty
/// for views that show every level, and for an element that is no
/// attachment).
std::vector<LevelMaskRecord>
AttachmentLevelMasks(const DgnV7::Element& element);

} // namespace v7import
} // namespace standin
