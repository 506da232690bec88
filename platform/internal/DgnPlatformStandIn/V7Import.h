// Loading DGN V7 design files from disk into the in-memory design file.
//
// The platform reads V7 files with no setup by the caller: when the library
// is loaded and no other disk reader is installed, it installs
// `ReadV7DesignFile` as the reader of `SetDesignFileReader`
// (DesignFileData.h). A caller that installs its own reader replaces it; an
// empty reader removes it, and `InstallV7DesignFileReader` puts it back.
// `DgnDocument::CreateForLocalFile` and `DgnFile::LoadDgnFile` on a V7 file
// then fill the same `DesignFileData` the test builder makes, so everything
// after the load is one code path.
//
// Load statuses, each with one line on the platform console
// (Bentley::BeConsole::Printf) that names the file and says why it is not
// loaded, "<path>: not loaded: <why>\n" (the why is DgnV7::ReadResult's
// message):
//   0        loaded (also when the element stream is damaged, see below)
//   0x13011  no file at the path                      (kDgnFileStatusFileNotFound)
//   0x13023  the path names a directory               (kDgnFileStatusNotAFile)
//   0x13022  a device, pipe or socket, never read     (kDgnFileStatusNotRegularFile)
//   0x13009  the file cannot be opened or read        (kDgnFileStatusReadError)
//   0x13026  shorter than a design file: empty, fewer bytes than a signature,
//            or a V7 signature and the file ends inside its header
//                                                      (kDgnFileStatusTruncated)
//   0x13014  not a V7 design file: no design-file signature, a cell library
//                                                      (DGNOPEN_STATUS_BAD_FILE)
//   0x14011  an OLE compound file (a V8 design file, which is not read)
//                                                      (DGNFILE_ERROR_UnknownFormat)
//   0x13021  a damaged design-file header (the TCB or the digitizer and
//            level-symbology elements right after it) (kDgnFileStatusCorrupt)
// Of a file that is not a design file only its first 1536 bytes are read.
// A damaged element stream loads what the reader keeps (DgnV7::Damage in
// DgnV7/DesignFile.h): an element whose own length is sound but whose
// content is not (a count, offset or string that runs past it) is left out
// alone and the elements after it load; a damaged linkage area (a linkage
// that runs past the element, a user-data linkage of size 0) costs only the
// element's linkages from the damage on; an element whose own length runs
// past the file ends the stream there. One line naming the file and the
// first damage goes to the platform console (Bentley::BeConsole::Printf):
//   "<path>: DGN V7 element stream damaged at byte <offset>: <what>; <lost>
//   [; <n> more damaged elements after it[, the last at byte <offset>
//   ending the element stream]]\n"
// where <lost> is "the element is not loaded", "the complex element at byte
// <offset> is not loaded", "its linkages from there on are not loaded" or
// "the elements from there on are not loaded".
//
// Memory: the reader decodes the file element by element. The control
// elements become their records as they come; of each graphic element the
// load keeps only its offset, span and kind, and the file's bytes, and its
// record is decoded again when a handle asks for it and let go once none
// holds it (DgnPlatform/ElementSource.h). A loaded file thus holds its bytes,
// an entry and a reference per graphic element, and the records of the
// elements in use.
//
// What a V7 file becomes:
//  - Version: format V7 (1), major 7, minor 0.
//  - One model: id 0, named "Default", the default and last active model,
//    2D or 3D (and treated so) from the file header. Its units come from the
//    header: the master unit's size in metres from its two-character name
//    for the common names (m, mm, cm, dm, um, km and the usual spellings of
//    feet, inches, yards and miles; see UnitNames.h in the importer), the
//    metre for any other name; the sub unit is the master unit divided by
//    the sub units per master; storage units per metre follow from the
//    storage units per sub unit. Labels are the names as the file spells
//    them. The global origin is the header's, in storage units.
//  - Levels 1 to 63, named "Level 1" ... "Level 63" (V7 levels have no
//    names), all displayed, with element ids kLevelElementIdBase + level
//    (V7 levels have no elements; the ids lie past every file position). A
//    level's by-level colour is the colour of its level-symbology word when
//    the file has a level-symbology element, else 0. Then the platform's
//    default level (kLevelDefault, 64), named "Default", with element id
//    kV7LevelElementIdBase + 64, displayed in every view (a V7 view's level
//    mask has no bit for it), by-level colour 0: the graphic elements on V7
//    level 0 are on it.
//  - Colours: the file's last colour table, else the design-file format's
//    default colour table (standin::DefaultColorTable, DesignFileData.h).
//  - Views: one view group, the active one, named "Views", whose element id
//    is that of the design-file header (which holds the views), with the
//    header's eight views in order (view 0 first). A view is open when its
//    on flag is set; its flags are the stored flag word (camera always off);
//    its rotation is the stored matrix (rows: the view's axes); its extent
//    the stored delta; its centre the stored origin (the lower-left-back
//    corner, in design coordinates) plus half the extent along the view's
//    axes. Levels whose bit of the view's level mask is clear are off in
//    that view for model 0.
//  - Elements: every top-level graphic element goes to model 0's graphic
//    list, in file order (complex chains and shapes in their header's
//    symbology); every other top-level element (the design-file
//    header group, colour tables, named views, reference attachments, shared
//    cell definitions, tag set definitions and the other type 5 and 66
//    elements) to the dictionary's control list, so a valid file always has
//    dictionary content. The header is rebuilt in the platform's layout
//    (MSElement.h) from the decoded fields; element ids are the element's
//    byte offset plus one, the same on every read. See ElementImport.h in
//    the importer for the field mapping, the element kinds and payloads.
//  - Reference attachments (type 5 level 9 and type 66 level 5) also become
//    model 0's attachments; see ReferenceImport.h in the importer.
//  - Shared cells (types 34 and 35) are read in the cell header's layout,
//    and an instance is placed from the definition of its name met before
//    it; see SharedCellImport.h in the importer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DgnPlatformStandIn/DesignFileData.h"

namespace standin {

/// Element ids of the 63 levels of a V7 file: this base plus the level.
constexpr ElementId kV7LevelElementIdBase = ElementId(1) << 40;

/// Reads the V7 design file at `path` into `out`; answers a load status (see
/// the header comment). A DesignFileReader.
DGNPLATFORM_EXPORT int ReadV7DesignFile(const std::wstring& path,
                                        DesignFileData& out);

/// The same for the bytes of a file already in memory (`displayName` names
/// it in the console line about damage).
DGNPLATFORM_EXPORT int ReadV7DesignBuffer(std::vector<std::uint8_t> bytes,
                                          const std::wstring& displayName,
                                          DesignFileData& out);

/// Installs ReadV7DesignFile as the platform's disk reader, replacing any.
DGNPLATFORM_EXPORT void InstallV7DesignFileReader();

} // namespace standin
