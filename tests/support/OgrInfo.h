// Running GDAL's command-line tools and parsing what ogrinfo reports, to
// cross-check the reader against an independent implementation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DgnV7/Geometry.h"

namespace DgnV7 {

// One feature as `ogrinfo -ro -al -q` prints it.
struct OgrFeature {
  long fid = -1;
  std::map<std::string, std::string> fields; // name -> value as printed
  std::string style;                         // the OGR style string
  std::string geometryType;                  // LINESTRING, POINT, POLYGON, ...
  bool hasZ = false;
  std::vector<std::vector<Point3d>> parts; // lines, rings or the point

  int IntField(const std::string& name) const;
  bool HasField(const std::string& name) const;
};

// Whether ogr2ogr and ogrinfo can be run.
bool GdalToolsAvailable();

// Runs a shell command, sending its output to `outputPath`; the exit code.
int RunCommand(const std::string& command, const std::string& outputPath);

// Features of a DGN file, or an empty list when ogrinfo fails.
std::vector<OgrFeature> ReadWithOgrinfo(const std::string& path,
                                        const std::string& scratchDir);

// Parses ogrinfo's text output.
std::vector<OgrFeature> ParseOgrinfoOutput(const std::string& text);

// A numeric parameter of an OGR style string: "s" of LABEL(...,s:1.2g,...).
bool StyleParameter(const std::string& style, const std::string& name,
                    double& value);

// The pen colour of an OGR style string, "#rrggbb" as GDAL prints it; empty
// when the string has none.
std::string PenColor(const std::string& style);

} // namespace DgnV7
