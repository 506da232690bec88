//===- DumpRun.cpp - One run of the producer, as a host sees it -----------===//

#include "DumpRun.h"

#include "producer/DGNProducer.h"
#include "producer/DGNProducerOptions.h"

#include "vesk/api/Exceptions.h"
#include "vesk/api/IdSet.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/testkit/HostDescriptions.h"
#include "vesk/testkit/ObjectWalker.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "Bentley/BeConsole.h"

#include <memory>

namespace Vesk {
namespace dump {

using Json = TestkitJson;

static std::unique_ptr<DGNProducerOptions>
makeOptions(const DumpArguments &arguments) {
  if (arguments.noOptions)
    return nullptr;
  auto options = std::make_unique<DGNProducerOptions>();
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
    options->SetRootModelProduceOption(
        static_cast<RootModelProduceOptionEnum>(*arguments.rootModelProduceOption));
  LinkageIDContainer ids;
  for (unsigned short id : arguments.linkageIds)
    ids.Add(id);
  options->SetRequestedLinkageIDs(ids);
  return options;
}

static IdSet requestedIds(const DumpArguments &arguments) {
  IdSet ids;
  if (arguments.requestModelInfo)
    ids.AddWithoutUniquenessCheck(ExtensionDataTypeIdDefinition::DGNModelInfoTypeId());
  if (arguments.requestIsFromDGN)
    ids.AddWithoutUniquenessCheck("15E1920B-80DF-4299-AF3A-C287C5360AC0");
  return ids;
}

static Json consoleLines() {
  Json lines = Json::array();
  for (const std::string &line : standin::Console::CapturedLines())
    lines.push_back(line);
  return lines;
}

TestkitJson RunDump(const DumpArguments &arguments, bool &failed) {
  failed = false;
  std::unique_ptr<DGNProducerOptions> options = makeOptions(arguments);
  RecordingEventManager events;
  DGNProducer producer(UTF16String(arguments.file.c_str()), options.get());

  Json document = Json::object();
  document["query"] = DescribeQuery(producer.QueryFile());
  Json walked{{"root", nullptr}, {"objects", Json::array()}};
  try {
    producer.BeginProcess(requestedIds(arguments),
                          arguments.filter ? &*arguments.filter : nullptr,
                          arguments.noEvents ? nullptr : &events);
    WalkOptions walkOptions;
    walkOptions.extensionDataTypeIds = {
        ExtensionDataTypeIdDefinition::DGNModelInfoTypeId(),
        ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId(),
        ExtensionDataTypeIdDefinition::DGNIsActiveModelTypeId(),
        ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(),
        ExtensionDataTypeIdDefinition::DGNCurveDITypeId(),
        // The ids the producer answers besides the host library's own.
        "9E5358D0-F419-4224-8385-D5F9A9C56134", // free orbit
        "59CBC725-5491-48EF-ADDF-F2011189D6D1", // first marker
        "59CBC725-5491-48EF-ADDF-F2011189D6D2"}; // second marker
    walked = ObjectWalker(producer, walkOptions).Walk();
  } catch (const std::exception &exception) {
    failed = true;
    document["error"] = DescribeException(exception);
  }
  document["root"] = walked["root"];
  document["universe"] = DescribeUniverse(producer.LoadUniverse());
  document["objects"] = walked["objects"];
  document["events"] = events.ToJson();
  document["console"] = consoleLines();
  producer.EndProcess();
  return document;
}

/// What a file exception's code says, in words.
static std::string fileErrorWords(int code) {
  switch (static_cast<FileErrorCodeEnum>(code)) {
  case FileErrorCodeEnum::Unknown: return "cannot be opened";
  case FileErrorCodeEnum::FileNotFound: return "no such file";
  case FileErrorCodeEnum::AccessDenied: return "access denied";
  case FileErrorCodeEnum::ReadFailed: return "cannot be read";
  case FileErrorCodeEnum::BadFile: return "not a design file";
  case FileErrorCodeEnum::NoContent: return "holds no content";
  case FileErrorCodeEnum::MissingModel: return "a model is missing";
  case FileErrorCodeEnum::RightsNotGranted: return "rights not granted";
  case FileErrorCodeEnum::UnsupportedVersion: return "an unsupported version";
  case FileErrorCodeEnum::Corrupt: return "damaged";
  }
  return "a file error";
}

std::string FailureLine(const TestkitJson &document, const std::string &path) {
  const std::string prefix = path + ": not loaded: ";
  for (const Json &line : document["console"]) {
    const std::string text = line.get<std::string>();
    if (text.compare(0, prefix.size(), prefix) == 0)
      return "vesk-dgn-dump: " + text.substr(0, text.find_last_not_of('\n') + 1);
  }
  const Json &error = document["error"];
  std::string why = error["message"].get<std::string>();
  if (error["code"].is_number()) {
    const int code = error["code"].get<int>();
    why = fileErrorWords(code) + " (file error " + std::to_string(code) + ")";
  }
  return "vesk-dgn-dump: " + path + ": " + why;
}

TestkitJson Summarize(const TestkitJson &document) {
  Json summary = Json::object();
  summary["query"] = document["query"];
  summary["root"] = document["root"];
  Json kinds = Json::object();
  for (const auto &[kind, count] : ObjectWalker::KindCounts(document))
    kinds[kind] = count;
  summary["objects"] = std::move(kinds);
  summary["events"] = document["events"].size();
  if (document.contains("error"))
    summary["error"] = document["error"];
  return summary;
}

} // namespace dump
} // namespace Vesk
