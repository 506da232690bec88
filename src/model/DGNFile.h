//===- DGNFile.h - The host's file object for a design file ---------------===//
//
// One DGNFile is built for the producer's own file: the root of everything
// produced, registered last and named by the root id. It produces every model
// that the root-model option admits. Further DGNFiles stand for referenced
// files, missing ones included; they produce nothing themselves.
//
// Model production (ProduceModel), for each admitted model in index order,
// with the producer's treated-as-2D flag set from the model first:
//
//   1. the model object id is this file's id "_" the model id ("%d"), the
//      model name its display name; the producer holds the view group that
//      shows the model;
//   2. a model without components becomes a DGNPart (this file's path, the
//      model name, the model object id, not in a shared cell), registered at
//      once, marked root, populated from the root model (every graphic
//      element; under an identity parent transform when a 3D model is
//      treated as 2D, else none; no attachment) and marked active when it is
//      the file's last active model; any other model becomes a DGNAssembly
//      (ProduceAssembly: the same arguments and nest depth 1000, registered
//      at once, marked root, populated from the model under an identity
//      parent transform whenever the model is treated as 2D, processing its
//      attachments when it has any, and marked active likewise);
//   3. the camera and view of the first open view that shows the model are
//      added (ProduceCameraAndView);
//   4. the part or assembly becomes the file's next child.
//
// The model is emptied once produced, so at most one root model's elements
// are held at a time.
//
// Decision: without a current producer context (no registry to own them) no
// part or assembly is made.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNFILE_H
#define VESK_DGN_MODEL_DGNFILE_H

#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IComponent.h"
#include "vesk/api/interfaces/IFile.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"

#include <vector>

namespace Vesk {

class DGNFile : public IFile {
public:
  /// A file object for a referenced file at \p path. With a parent its id is
  /// the parent's id followed by "_DGN_File" and the parent is its first
  /// child; without one (a missing file) the id is composed from the file
  /// name.
  DGNFile(IComponent *parent, const UTF16String &path);
  /// The producer's own file. Its id and names are set by Initialize; it
  /// owns the render-style set of the run and points the producer at it.
  explicit DGNFile(Bentley::DgnPlatform::DgnFilePtr file);
  ~DGNFile() override;

  DGNFile(const DGNFile &) = delete;
  DGNFile &operator=(const DGNFile &) = delete;

  // IAttributeSets
  IdSet StyleSet() const override;
  IdSet LayerSet() const override;
  IdSet GroupSet() const override;

  // IObject
  UTF8String Id() const override;
  UTF16String Label() const override;

  // IFile
  std::int32_t ReservedQuery() const override;
  std::size_t NumberOfChildren() const override;
  /// Throws std::out_of_range for an index at or past NumberOfChildren.
  FileChildId Child(std::size_t index) const override;
  bool IsRootFile() const override;
  IsValueSpecifiedEnum FullPath(UTF16String &path) const override;

  /// Takes the id and names from \p path and produces every admitted model.
  /// A file object without a design file does nothing.
  void Initialize(const UTF16String &path);
  void ProduceModels();
  void ProduceModel(Bentley::DgnPlatform::DgnModel *model, bool isLastActive);
  /// Adds the camera and view of the first open view of the producer's view
  /// group when that view shows \p model, to the registry and to \p owner.
  void ProduceCameraAndView(Bentley::DgnPlatform::DgnModel *model,
                            const UTF8String &modelObjectId,
                            const UTF16String &modelName, bool isLastActive,
                            IComponent *owner);

private:
  /// The registered, populated assembly of a model with components.
  IComponent *ProduceAssembly(Bentley::DgnPlatform::DgnModel *model,
                              const UTF8String &modelObjectId,
                              const UTF16String &modelName, bool isLastActive);
  /// The registered, populated part of a model without components.
  IComponent *ProducePart(Bentley::DgnPlatform::DgnModel *model,
                          const UTF8String &modelObjectId,
                          const UTF16String &modelName, bool isLastActive);

  UTF8String id;
  UTF16String fullPath;
  UTF16String fileName;
  std::vector<FileChildId> children;
  IdSet *styleIds = nullptr;
  bool rootFile = false;
  Bentley::DgnPlatform::DgnFilePtr dgnFile;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNFILE_H
