// References in the command-line host's output, on the project's writer's
// files that reference one another (ReferencedFiles.h): the reference
// instances with their placement and attachment table, the file objects of
// referenced and missing files with --produce-file-for-component, and the
// missing file's warning among the events.

#include "DumpRunner.h"

#include "ReferencedFiles.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>

using Vesk::testing::RunDump;
using Vesk::testing::ToolRun;
using json = nlohmann::json;

namespace {

// The parsed output with an index of its objects by id. The index holds copies, so a Dumped can be
// returned or moved without leaving pointers into another document.
struct Dumped {
  json document;
  std::map<std::string, json> byId;

  // An id that names no printed object makes at() throw, so a dangling link between objects fails
  // the test. The reference stays valid as long as this Dumped does.
  const json &Object(const json &id) const {
    return byId.at(id.get<std::string>());
  }
  /// The instances among the children of the root file's model.
  std::map<std::string, json> RootInstances() const {
    // Goes from the root to its file object, to that file's first child, to the model's children.
    // Keying by label means that two instances with one label would count once.
    std::map<std::string, json> out;
    const json &file = Object(document["root"]);
    const json &model = Object(file["children"][0]);
    for (const json &child : model["children"]) {
      const json &object = Object(child);
      if (object["kind"] == "Instance")
        out[object["label"].get<std::string>()] = object;
    }
    return out;
  }
};

Dumped Dump(const std::string &arguments) {
  ToolRun run = RunDump(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  Dumped dumped;
  if (run.status != 0)
    return dumped;
  dumped.document = json::parse(run.out);
  for (const json &object : dumped.document["objects"])
    dumped.byId[object["id"].get<std::string>()] = object;
  return dumped;
}

TEST(DumpReferences, ReferenceInstancesTheirModelsAndTheMissingFilesWarning) {
  // Has to stay in scope while the files are in use, because its folder is deleted with it.
  DgnV7::ReferencedFiles files;
  Dumped dumped = Dump("'" + files.master + "'");
  std::map<std::string, json> instances = dumped.RootInstances();
  // present.dgn and clipped.dgn. The missing file gets no instance without
  // --produce-file-for-component, and nested.dgn is attached by present.dgn, not by the master.
  ASSERT_EQ(instances.size(), 2u);
  const json &present = instances.at("present.dgn");
  // Column 3 of the transform's first row is the translation along x.
  EXPECT_EQ(present["transform"][0][3], 20.0) << "placed 20 m to the right";
  EXPECT_EQ(dumped.Object(present["instanceChild"])["kind"], "Assembly");
  ASSERT_FALSE(present["properties"].empty());
  EXPECT_EQ(present["properties"][0]["label"], "Attachment");
  const json &clipped =
      instances.at("clipped.dgn"); // attached by the application-element form
  EXPECT_EQ(dumped.Object(clipped["instanceChild"])["kind"], "Part");
  ASSERT_FALSE(clipped["properties"].empty());
  const json &row = clipped["properties"][0]["rows"][0];
  EXPECT_EQ(row[1], "CLIP");         // the logical name
  EXPECT_EQ(row[2], "Survey strip"); // the description
  EXPECT_EQ(row[4], "clipped.dgn");

  // Counted because the expectations inside the loop would also pass if no warning were printed,
  // or if it were printed twice.
  int warnings = 0;
  for (const json &event : dumped.document["events"])
    if (event["kind"] == "FileWarning") {
      ++warnings;
      EXPECT_EQ(event["file"], "missing.dgn");
      EXPECT_EQ(event["code"], 1);
    }
  EXPECT_EQ(warnings, 1);
}

TEST(DumpReferences, FilesOfComponentsStandForReferencedAndMissingFiles) {
  DgnV7::ReferencedFiles files;
  Dumped dumped = Dump("--produce-file-for-component '" + files.master + "'");
  std::map<std::string, json> instances = dumped.RootInstances();
  // The option adds an instance for missing.dgn, which now has a file object to point at.
  ASSERT_EQ(instances.size(), 3u);
  const json &missing =
      dumped.Object(instances.at("missing.dgn")["instanceChild"]);
  EXPECT_EQ(missing["kind"], "File");
  EXPECT_EQ(missing["rootFile"], false);
  // The name is joined to the attaching file's folder with a backslash, even though the folder's
  // own path uses forward slashes.
  EXPECT_EQ(missing["fullPath"], files.dir.Path() + "\\missing.dgn");
  EXPECT_TRUE(missing["children"].empty());
  const json &present =
      dumped.Object(instances.at("present.dgn")["instanceChild"]);
  EXPECT_EQ(present["kind"], "File");
  // With the option a file object stands between the instance and the model: instance, File,
  // Assembly. In the test above instanceChild is the Assembly itself.
  ASSERT_EQ(present["children"].size(), 1u);
  EXPECT_EQ(dumped.Object(present["children"][0])["kind"], "Assembly");
}

} // namespace
