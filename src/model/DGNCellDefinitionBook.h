//===- DGNCellDefinitionBook.h - What a run remembers of cell definitions -===//
//
// The cell walks and the dimension search reach the same cell definitions
// again and again: every placement of a shared cell leads to its definition
// in the dictionary, and definitions place further shared cells. The book of
// the current producer context (DGNProducerImpl::cellDefinitions) keeps what
// they learn during one run:
//
//   definitions being walked   the definitions whose cell walk is in
//                              progress. A damaged or crafted file can place
//                              a definition inside itself, directly or
//                              through others; its placement is then treated
//                              like one whose definition is missing. The same
//                              holds past kMaxWalkDepth nested walks.
//   dimension answers          for each shared-cell definition, whether it
//                              holds a dimension (itself, or a cell nested in
//                              it), so that the search of one definition is
//                              made once per run, not once per placement.
//   files of definition ids    the file each produced cell definition was
//                              made from: shared-cell definition ids are
//                              made from the file name and the cell name
//                              only, so two files of one name in different
//                              folders would otherwise share a definition.
//
// A definition is named by its file and its element id (DefinitionKey). The
// files of a run stay open for the whole run, so the address of a file names
// it while the book is in use; the book is emptied when a run starts.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNCELLDEFINITIONBOOK_H
#define VESK_DGN_MODEL_DGNCELLDEFINITIONBOOK_H

#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/ElementHandle.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace Vesk {

/// A cell definition: its file and its element id.
using DefinitionKey =
    std::pair<const Bentley::DgnPlatform::DgnFile *, std::uint64_t>;

/// The key of \p definition: its model's file (null when it has none) and
/// its element id.
DefinitionKey
DefinitionKeyOf(const Bentley::DgnPlatform::ElementHandle &definition);

class DGNCellDefinitionBook {
public:
  /// How many cell walks may be nested inside one another.
  static constexpr std::size_t kMaxWalkDepth = 64;

  /// Marks \p key as being walked; false (nothing marked) when it is being
  /// walked already or kMaxWalkDepth walks are in progress.
  bool BeginWalk(const DefinitionKey &key);
  void EndWalk(const DefinitionKey &key);

  /// The remembered answer for \p key, if any.
  std::optional<bool> HoldsDimension(const DefinitionKey &key) const;
  void RecordHoldsDimension(const DefinitionKey &key, bool holds);

  /// Records that the definition registered under \p definitionId was made
  /// from \p file.
  void RecordDefinitionFile(const UTF8String &definitionId,
                            Bentley::DgnPlatform::DgnFile *file);
  /// Whether the definition registered under \p definitionId was made from a
  /// file other than \p file (compared by native path). False for an id the
  /// book does not know.
  bool MadeFromOtherFile(const UTF8String &definitionId,
                         Bentley::DgnPlatform::DgnFile *file) const;

  /// Forgets everything.
  void Clear();

private:
  std::set<DefinitionKey> beingWalked;
  std::map<DefinitionKey, bool> dimensionAnswers;
  std::map<UTF8String, Bentley::DgnPlatform::DgnFile *> definitionFiles;
};

/// Holds one definition as being walked for its lifetime (see BeginWalk).
class DefinitionWalkScope {
public:
  DefinitionWalkScope(DGNCellDefinitionBook &walkBook,
                      const DefinitionKey &walkKey)
      : book(walkBook), key(walkKey), entered(walkBook.BeginWalk(walkKey)) {}
  ~DefinitionWalkScope() {
    if (entered)
      book.EndWalk(key);
  }
  DefinitionWalkScope(const DefinitionWalkScope &) = delete;
  DefinitionWalkScope &operator=(const DefinitionWalkScope &) = delete;

  /// False when the definition may not be walked now.
  bool Entered() const { return entered; }

private:
  DGNCellDefinitionBook &book;
  DefinitionKey key;
  bool entered;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNCELLDEFINITIONBOOK_H
