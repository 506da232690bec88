//===- DGNProducerOptions.h - Options the host gives the producer ---------===//
//
// The host creates a DGNProducerOptions, fills it with setters and hands it to
// the DGNProducer constructor, which only borrows it. Five of the options are
// read at the moment they are needed, so a setter called while a producer
// exists reaches the producer's next read; the requested linkage ids are
// copied once, when the producer is constructed.
//
// The three classes are exported with exactly these members; each keeps its
// state behind one pointer so that their layout does not depend on the
// standard library in use.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_OPTIONS_H
#define VESK_DGN_PRODUCER_OPTIONS_H

#include "vesk/dgn_producer/DGNProducerExport.h"

#include "vesk/api/Enums.h"
#include "vesk/api/Options.h"

#include <set>

namespace Vesk {

struct LinkageIDIterator;

/// An ordered set of 16-bit user-data linkage ids (ascending, no duplicates).
///
/// A container that has been moved from holds no set: it may then only be
/// destroyed or receive a new value by move assignment.
struct VESK_DGN_PRODUCER_EXPORT LinkageIDContainer {
  LinkageIDContainer();
  LinkageIDContainer(const LinkageIDContainer &other);
  LinkageIDContainer(LinkageIDContainer &&other);
  ~LinkageIDContainer();

  LinkageIDContainer &operator=(const LinkageIDContainer &other);
  LinkageIDContainer &operator=(LinkageIDContainer &&other);

  /// Inserts \p id; an id already present is not added again.
  void Add(unsigned short id);

  /// An iterator at the smallest id (equal to End() when empty).
  LinkageIDIterator Begin() const;
  /// An iterator past the largest id.
  LinkageIDIterator End() const;

  bool IsEmpty() const;

private:
  std::set<unsigned short> *ids;
};

/// A position in a LinkageIDContainer's set: an id, or the end. The container
/// must outlive every iterator into it.
///
/// Dereferencing or advancing an iterator at the end, or one that has no
/// position (default-constructed), throws std::out_of_range.
struct VESK_DGN_PRODUCER_EXPORT LinkageIDIterator {
  /// A new iterator at no position, usable only as the target of an
  /// assignment.
  LinkageIDIterator();
  LinkageIDIterator(const LinkageIDIterator &other);
  ~LinkageIDIterator();

  /// Moves this iterator to \p other's position; each keeps its own cell.
  LinkageIDIterator &operator=(const LinkageIDIterator &other);

  bool operator==(const LinkageIDIterator &other);
  bool operator!=(const LinkageIDIterator &other);

  /// The id at this position.
  unsigned short operator*();

  /// Moves to the next larger id, or to the end after the largest.
  LinkageIDIterator &operator++();
  /// Returns an iterator at the old position and moves this one on.
  LinkageIDIterator operator++(int);

private:
  friend struct LinkageIDContainer;
  struct Cell;
  explicit LinkageIDIterator(Cell *cell);

  Cell *cell;
};

struct DGNProducerOptionsData;

/// The options of one production run, borrowed by the producer.
class VESK_DGN_PRODUCER_EXPORT DGNProducerOptions : public BaseOptions {
public:
  DGNProducerOptions();
  ~DGNProducerOptions() override;

  DGNProducerOptions(const DGNProducerOptions &) = delete;
  DGNProducerOptions &operator=(const DGNProducerOptions &) = delete;

  /// True: a reference whose file is missing becomes an instance of a file
  /// object of its own. Default false.
  bool ProduceFileForComponent() const;
  /// Only 1 is distinguished: the level's override colour wins. Default 0.
  LevelSymbologyEnum LevelSymbologyType() const;
  /// 0 merges curves of one symbology; any other value merges nothing.
  MergeCurveStrategyEnum MergeCurveStrategyType() const;
  /// Selects the search flags of the element property query. Default 3.
  PropertySearchScopeEnum PropertySearchScope();
  /// Which models become root parts or assemblies. Default 1.
  RootModelProduceOptionEnum RootModelProduceOption() const;
  /// A copy of the requested linkage ids. Default empty.
  LinkageIDContainer RequestedLinkageIDs() const;

  void SetProduceFileForComponent(bool value);
  void SetLevelSymbologyType(LevelSymbologyEnum value);
  void SetMergeCurveStrategyType(MergeCurveStrategyEnum value);
  void SetPropertySearchScope(PropertySearchScopeEnum value);
  void SetRootModelProduceOption(RootModelProduceOptionEnum value);
  /// Replaces the stored ids by a copy of \p ids.
  void SetRequestedLinkageIDs(const LinkageIDContainer &ids);

private:
  DGNProducerOptionsData *data;
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_OPTIONS_H
