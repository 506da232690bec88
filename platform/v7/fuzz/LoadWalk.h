// Walks everything a loaded design file answers, the way the producer reaches
// it: models with their attachments, the dictionary, every element with its
// children, handlers, queries, linkages and range, the levels, colours and
// views. Used by the fuzz test and the fuzz target, where any read out of
// bounds or any inconsistency must show.
#pragma once

#include <set>
#include <string>

#include "DgnPlatform/DgnColorMap.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatform/ViewGroup.h"
#include "DgnPlatformStandIn/ElementData.h"

namespace v7load {

using namespace Bentley;
using namespace Bentley::DgnPlatform;

/// What the walk found wrong; empty when everything held.
struct WalkProblems {
  // Holds the earliest problem only, since later calls to Add leave it alone. An empty string
  // doubles as "no problem", so a message passed to Add must not be empty.
  std::string first;
  void Add(const std::string& problem) {
    if (first.empty())
      first = problem;
  }
  bool Any() const { return !first.empty(); }
};

// Run drives the walk: models first, then the dictionary, levels, colours and views. Checks that
// fail go to m_problems and the walk carries on, while plain query results are only folded into
// m_sum. Ids gather in m_ids and are not cleared, so a second Run on the same object would report
// the elements it meets again as duplicates.
class LoadWalk {
public:
  explicit LoadWalk(DgnFile& file) : m_file(file) {}

  /// Walks the whole file; answers the number of elements seen.
  size_t Run() {
    StatusInt status = 0;
    for (const ModelIndexItem& item : m_file.GetModelIndex()) {
      // A model that comes back null is passed over without a problem being recorded.
      if (DgnModel* model =
              m_file.LoadRootModelById(&status, item.GetModelId(), true, true))
        WalkModel(*model);
    }
    DgnModel& dictionary = m_file.GetDictionaryModel();
    dictionary.FillSections(DgnModelSections::All);
    // Uses the same id set as the models, so an id must be unique across the models and the
    // dictionary together.
    WalkList(dictionary.GetControlElementsP(), dictionary);
    WalkLevels();
    WalkColors();
    WalkViews();
    return m_seen;
  }

  const WalkProblems& Problems() const { return m_problems; }

private:
  // Attachments are queried but the elements behind them are not walked, so they add nothing to
  // m_seen or m_ids.
  void WalkModel(DgnModel& model) {
    WalkList(model.GetGraphicElementsP(), model);
    WalkList(model.GetControlElementsP(), model);
    if (DgnAttachmentArray* attachments = model.GetDgnAttachmentsP()) {
      for (DgnAttachment* attachment : *attachments) {
        if (attachment == nullptr)
          continue;
        Transform toParent = attachment->GetTransformToParent();
        m_sum += toParent.form3d[0][3] != 0;
        m_sum += attachment->IsMissingFile() +
                 attachment->GetAttachFullFileSpec().size();
      }
    }
  }

  void WalkList(ElementRefList* list, DgnModel& model) {
    if (list == nullptr)
      return;
    for (ElementRefP ref : *list)
      WalkElement(ElementHandle(ref, &model), 0);
  }

  // Depth is 0 for an element taken from a list and grows by one for each level of children. An
  // element without data is counted, reported and left there, because the later checks dereference
  // both pointers.
  void WalkElement(const ElementHandle& element, int depth) {
    ++m_seen;
    const MSElement* el = element.GetUnstableMSElementCP();
    const standin::ElementData* data = element.GetData();
    if (el == nullptr || data == nullptr) {
      m_problems.Add("a loaded element without data");
      return;
    }
    if (el->GetSizeInBytes() != data->bytes.size() ||
        el->GetLinkageStart() != MSElement::kHeaderSize)
      m_problems.Add("an element whose header does not match its bytes");
    // insert().second is false when the id is already in the set: the first element with id 41
    // passes, a second one is reported. Id 0 is caught before the insert.
    if (el->GetElementId() == 0 || !m_ids.insert(el->GetElementId()).second)
      m_problems.Add("element id " + std::to_string(el->GetElementId()) +
                     " is 0 or not unique");
    // The flag must be clear at depth 0 and set at any greater depth; a flagged element standing
    // directly in a list is reported.
    if (el->IsComponent() != (depth > 0))
      m_problems.Add(
          "a component flag that does not match the element's place");
    // Reads each linkage byte up to the stated size, so that a size running past the buffer leads
    // to an actual read there.
    for (ConstElementLinkageIterator it = element.BeginElementLinkages();
         it.IsValid(); it.ToNext()) {
      for (UInt32 i = 0; i < it.GetDataSize(); ++i)
        m_sum += it.GetData()[i];
    }
    if (Handler* handler = element.GetHandler())
      WalkHandler(*handler, element);
    // Children are walked even when the element has no handler.
    for (ChildElemIter child(element); child.IsValid(); child.ToNext())
      WalkElement(child, depth + 1);
  }

  // A query that fails is not a problem here; its status only feeds m_sum.
  void WalkHandler(Handler& handler, const ElementHandle& element) {
    WString text;
    handler.GetDescription(element, text, 100);
    m_sum += text.size();
    if (DisplayHandler* display = handler.GetDisplayHandler()) {
      DRange3d range;
      m_sum += display->CalcElementRange(element, range, nullptr) == SUCCESS;
      DPoint3d origin;
      display->GetTransformOrigin(element, origin);
    }
    // The query interfaces are optional, so each cast gives null for a handler that does not
    // implement it. The 64 passed to ExtractName must stay equal to the length of the array.
    if (auto* cell = dynamic_cast<ICellQuery*>(&handler)) {
      WChar name[64];
      m_sum += cell->ExtractName(name, 64, element) == SUCCESS;
      DVec3d scale;
      cell->ExtractScale(scale, element);
    }
    if (auto* shared = dynamic_cast<ISharedCellQuery*>(&handler))
      m_sum += shared->GetDefinition(element, m_file) != nullptr;
    if (auto* fill = dynamic_cast<IAreaFillPropertiesQuery*>(&handler)) {
      UInt32 color = 0;
      m_sum += fill->GetSolidFill(element, &color);
    }
  }

  void WalkLevels() {
    const LevelCache& levels = m_file.GetLevelCache();
    for (size_t i = 0; i < levels.GetLevelCount(); ++i) {
      LevelHandle level = levels.GetLevelAt(i);
      m_sum += level.GetDisplay() + level.GetByLevelColor().GetColor();
    }
  }

  void WalkColors() {
    // Covers 0 to 255, the full range of an 8-bit element colour. The colour starts zeroed, so red
    // has a value even if the call writes nothing.
    for (UInt32 index = 0; index < 256; ++index) {
      IntColorDef color{};
      DgnColorMap::ExtractElementColorInfo(&color, nullptr, nullptr, nullptr,
                                           nullptr, index, &m_file);
      m_sum += color.red;
    }
  }

  void WalkViews() {
    // A file without an active view group ends this step quietly, with no problem recorded.
    ViewGroupPtr group;
    if (ViewGroup::FindActiveViewGroup(group, m_file) != SUCCESS)
      return;
    for (int i = 0; i < group->GetViewCount(); ++i) {
      ViewInfo& view = group->GetViewInfo(i);
      bool displayed = false;
      view.GetEffectiveLevelDisplay(3, view.GetRootModelP(), displayed);
      m_sum += displayed;
      m_sum += view.GetGeomInfo().GetOrigin().x != 0;
    }
  }

  // Held by reference, so the file must outlive the walk.
  DgnFile& m_file;
  std::set<UInt64> m_ids;
  WalkProblems m_problems;
  size_t m_seen = 0;
  // Volatile, so the compiler must perform each update and cannot discard the reads that feed it.
  // The total itself has no meaning and may wrap.
  volatile size_t m_sum = 0;
};

} // namespace v7load
