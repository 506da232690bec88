//===- DumpRun.cpp - One run of the producer, as a host sees it -----------===//

#include "DumpRun.h"

#include "StreamedDocument.h"

#include "vesk/dgn_producer/DGNProducer.h"
#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "vesk/api/Exceptions.h"
#include "vesk/api/IdSet.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/testkit/HostDescriptions.h"
#include "vesk/testkit/ObjectWalker.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformStandIn/ConsoleCapture.h"

#include <memory>

namespace Vesk {
namespace dump {

using Json = TestkitJson;

// Runs the producer once for a set of arguments and reports the outcome as a JSON document, a
// streamed document or a summary. ProducerRun does the work in its constructor: it builds the
// options, queries the file, begins the process and keeps either the root id or the described
// exception. The writers then read that state and walk the objects while the run is alive, and its
// destructor ends the process. FailureLine puts a failed run into one line, preferring the
// platform's own console message to the exception.
static std::unique_ptr<DGNProducerOptions>
makeOptions(const DumpArguments &arguments) {
  // With --no-options the other producer options on the command line have no effect, linkage ids
  // included.
  if (arguments.noOptions)
    return nullptr;
  auto options = std::make_unique<DGNProducerOptions>();
  // Only options that were given are set. The test is for presence, not for the value, so a merge
  // curve strategy of 0 is still passed on.
  if (arguments.produceFileForComponent)
    options->SetProduceFileForComponent(*arguments.produceFileForComponent);
  if (arguments.levelSymbologyType)
    options->SetLevelSymbologyType(
        static_cast<LevelSymbologyEnum>(*arguments.levelSymbologyType));
  if (arguments.mergeCurveStrategyType)
    options->SetMergeCurveStrategyType(
        static_cast<MergeCurveStrategyEnum>(*arguments.mergeCurveStrategyType));
  if (arguments.propertySearchScope)
    options->SetPropertySearchScope(
        static_cast<PropertySearchScopeEnum>(*arguments.propertySearchScope));
  if (arguments.rootModelProduceOption)
    options->SetRootModelProduceOption(static_cast<RootModelProduceOptionEnum>(
        *arguments.rootModelProduceOption));
  LinkageIDContainer ids;
  for (unsigned short id : arguments.linkageIds)
    ids.Add(id);
  // Set even when no linkage id was given, in which case the container is empty.
  options->SetRequestedLinkageIDs(ids);
  return options;
}

// Each id has its own flag and is added at most once, which is why the unchecked add is enough.
static IdSet requestedIds(const DumpArguments &arguments) {
  IdSet ids;
  if (arguments.requestModelInfo)
    ids.AddWithoutUniquenessCheck(
        ExtensionDataTypeIdDefinition::DGNModelInfoTypeId());
  if (arguments.requestIsFromDGN)
    ids.AddWithoutUniquenessCheck("15E1920B-80DF-4299-AF3A-C287C5360AC0");
  return ids;
}

// Takes the lines captured up to this call, so the moment of the call decides what a document
// contains.
static Json consoleLines() {
  Json lines = Json::array();
  for (const std::string &line : standin::Console::CapturedLines())
    lines.push_back(line);
  return lines;
}

static WalkOptions walkOptions() {
  WalkOptions options;
  options.extensionDataTypeIds = {
      ExtensionDataTypeIdDefinition::DGNModelInfoTypeId(),
      ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId(),
      ExtensionDataTypeIdDefinition::DGNIsActiveModelTypeId(),
      ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(),
      ExtensionDataTypeIdDefinition::DGNCurveDITypeId(),
      // The ids the producer answers besides the host library's own.
      "9E5358D0-F419-4224-8385-D5F9A9C56134",  // free orbit
      "59CBC725-5491-48EF-ADDF-F2011189D6D1",  // first marker
      "59CBC725-5491-48EF-ADDF-F2011189D6D2"}; // second marker
  return options;
}

namespace {

/// One producer run: the file query, BeginProcess and, when it did not
/// throw, the root id. EndProcess runs when the run ends.
class ProducerRun {
public:
  // The options and the query are made outside the try block, so an exception there leaves the
  // constructor instead of becoming the run's error.
  explicit ProducerRun(const DumpArguments &arguments)
      : options(makeOptions(arguments)),
        producer(UTF16String(arguments.file.c_str()), options.get()),
        query(DescribeQuery(producer.QueryFile())) {
    try {
      // The filter pointer refers into the caller's arguments, not to a copy. A null event manager
      // leaves the recorder empty under --no-events.
      producer.BeginProcess(requestedIds(arguments),
                            arguments.filter ? &*arguments.filter : nullptr,
                            arguments.noEvents ? nullptr : &events);
      root = producer.RootObjectId().Id().Str();
    } catch (const std::exception &exception) {
      // The exception stops here, so construction completes and the destructor still calls
      // EndProcess after a failed run. The root stays null if it was not reached.
      error = DescribeException(exception);
    }
  }
  ~ProducerRun() { producer.EndProcess(); }
  ProducerRun(const ProducerRun &) = delete;
  ProducerRun &operator=(const ProducerRun &) = delete;

  // A default-constructed Json is null, so an error that was never assigned means success.
  bool Failed() const { return !error.is_null(); }
  /// The universe, described now.
  Json Universe() { return DescribeUniverse(producer.LoadUniverse()); }
  /// Walks every object, handing each entry to \p onEntry; nothing when
  /// the run failed.
  void VisitObjects(const ObjectWalker::EntryHandler &onEntry) {
    if (!Failed())
      ObjectWalker(producer, walkOptions()).Visit(onEntry);
  }

  // The order of these members matters. The producer is initialised from options and the query
  // from the producer, and since destruction runs in reverse, the options and the event recorder
  // outlive the producer.
  std::unique_ptr<DGNProducerOptions> options;
  RecordingEventManager events;
  DGNProducer producer;
  Json query;
  Json root;
  Json error;
};

/// What FailureLine reads of a run's document.
Json failureOf(ProducerRun &run) {
  Json failure = Json::object();
  failure["error"] = run.error;
  failure["console"] = consoleLines();
  return failure;
}

// Events and console lines are written after the walk, so those that arise while objects are
// loaded are included. The query, the root and the universe are written for a failed run too, with
// an empty "objects" array.
int writeDocument(ProducerRun &run, std::ostream &out) {
  StreamedDocument document(out);
  document.Member("query", run.query);
  if (run.Failed())
    document.Member("error", run.error);
  document.Member("root", run.root);
  document.Member("universe", run.Universe());
  document.BeginArray("objects");
  // Each entry is written at once and then dropped, so the entries never pile up in memory.
  run.VisitObjects([&](Json &&entry) { document.Element(entry); });
  document.EndArray();
  document.Member("events", run.events.ToJson());
  document.Member("console", consoleLines());
  document.End();
  return run.Failed() ? 1 : 0;
}

int writeSummary(ProducerRun &run, std::ostream &out) {
  Json summary = Json::object();
  summary["query"] = run.query;
  summary["root"] = run.root;
  // Starts as an empty object, so a failed run prints {} here and not null.
  Json kinds = Json::object();
  if (!run.Failed())
    for (const auto &[kind, count] : ObjectWalker(run.producer).CountKinds())
      kinds[kind] = count;
  summary["objects"] = std::move(kinds);
  summary["events"] = run.events.Records().size();
  if (run.Failed())
    summary["error"] = run.error;
  // Texts read from a file may hold bytes that are not UTF-8.
  out << summary.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
      << "\n";
  return run.Failed() ? 1 : 0;
}

} // namespace

// Follows the member order of writeDocument but collects the objects in memory, so its size grows
// with the number of objects.
TestkitJson RunDump(const DumpArguments &arguments, bool &failed) {
  ProducerRun run(arguments);
  failed = run.Failed();
  Json document = Json::object();
  document["query"] = run.query;
  if (failed)
    document["error"] = run.error;
  document["root"] = run.root;
  document["universe"] = run.Universe();
  Json objects = Json::array();
  run.VisitObjects([&](Json &&entry) { objects.push_back(std::move(entry)); });
  document["objects"] = std::move(objects);
  document["events"] = run.events.ToJson();
  document["console"] = consoleLines();
  return document;
}

int WriteDump(const DumpArguments &arguments, std::ostream &out,
              std::ostream &err) {
  ProducerRun run(arguments);
  // The error line goes out before the document, from the console lines captured so far.
  if (run.Failed())
    err << FailureLine(failureOf(run), arguments.file) << "\n";
  return arguments.summary ? writeSummary(run, out) : writeDocument(run, out);
}

/// What a file exception's code says, in words.
static std::string fileErrorWords(int code) {
  // There is no default case, so a code outside the listed ones leaves the switch and gets the
  // general words at the end.
  switch (static_cast<FileErrorCodeEnum>(code)) {
  case FileErrorCodeEnum::Unknown:
    return "cannot be opened";
  case FileErrorCodeEnum::FileNotFound:
    return "no such file";
  case FileErrorCodeEnum::AccessDenied:
    return "access denied";
  case FileErrorCodeEnum::ReadFailed:
    return "cannot be read";
  case FileErrorCodeEnum::BadFile:
    return "not a design file";
  case FileErrorCodeEnum::NoContent:
    return "holds no content";
  case FileErrorCodeEnum::MissingModel:
    return "a model is missing";
  case FileErrorCodeEnum::RightsNotGranted:
    return "rights not granted";
  case FileErrorCodeEnum::UnsupportedVersion:
    return "an unsupported version";
  case FileErrorCodeEnum::Corrupt:
    return "damaged";
  }
  return "a file error";
}

// The document must hold "console" and "error", because reading a missing key of a const Json is
// undefined. A successful run's document from RunDump has no "error" and so does not qualify.
std::string FailureLine(const TestkitJson &document, const std::string &path) {
  const std::string prefix = path + ": not loaded: ";
  for (const Json &line : document["console"]) {
    const std::string text = line.get<std::string>();
    // Only a line that starts with this very path counts, and the first match wins. For x.dgn, the
    // line "x.dgn: not loaded: no such file" is used without its line end, while one about
    // other.dgn is passed over.
    if (text.compare(0, prefix.size(), prefix) == 0)
      return "vesk-dgn-dump: " +
             text.substr(0, text.find_last_not_of('\n') + 1);
  }
  const Json &error = document["error"];
  std::string why = error["message"].get<std::string>();
  // A general exception has a null code and keeps its message. A file exception with code 5
  // becomes "holds no content (file error 5)".
  if (error["code"].is_number()) {
    const int code = error["code"].get<int>();
    why = fileErrorWords(code) + " (file error " + std::to_string(code) + ")";
  }
  return "vesk-dgn-dump: " + path + ": " + why;
}

} // namespace dump
} // namespace Vesk
