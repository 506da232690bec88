/*
 * Runs ogrinfo over a design file, keeps its printed report in a scratch file and turns that text
 * into features. The report passes from RunCommand through ReadText to ParseOgrinfoOutput, which
 * goes line by line: a header line starts a feature, and the lines after it fill the latest one.
 * Geometry lines go on to ParseGeometry, which cuts them into lists of points. StyleParameter and
 * PenColor work apart from this, on a style string the caller passes in.
 */
#include "OgrInfo.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace DgnV7 {

namespace {

// A file that cannot be opened gives an empty string, which parses to no features. Binary mode
// leaves carriage returns in place for the parser to strip.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Point3d> ParseCoordinates(const std::string& text, bool hasZ) {
  std::vector<Point3d> points;
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    std::istringstream numbers(item);
    Point3d p;
    numbers >> p.x >> p.y;
    if (hasZ)
      numbers >> p.z;
    // An item with too few numbers is dropped whole, such as "1 2" when a Z is expected.
    if (numbers)
      points.push_back(p);
  }
  return points;
}

// Each innermost parenthesised list of a WKT geometry is one part.
void ParseGeometry(const std::string& wkt, OgrFeature& feature) {
  // Without a parenthesis, as in "POINT EMPTY", the whole text is the head and no part is added.
  // The head is read first because hasZ decides how many numbers each point takes.
  std::size_t open = wkt.find('(');
  std::string head =
      wkt.substr(0, open == std::string::npos ? wkt.size() : open);
  std::istringstream words(head);
  words >> feature.geometryType;
  std::string word;
  while (words >> word)
    feature.hasZ = feature.hasZ || word == "Z";
  std::size_t start = std::string::npos;
  for (std::size_t i = 0; i < wkt.size(); ++i) {
    // A nested parenthesis overwrites the start, so in "POLYGON ((0 0,1 0,0 0))" only the inner
    // list counts. The reset after a closing one keeps the outer ")" from adding another part.
    if (wkt[i] == '(')
      start = i + 1;
    if (wkt[i] == ')' && start != std::string::npos) {
      feature.parts.push_back(
          ParseCoordinates(wkt.substr(start, i - start), feature.hasZ));
      start = std::string::npos;
    }
  }
}

// Whether `line` is a geometry line. The regex sees only the line's start:
// std::regex recurses per character, and the line of a long polyline would
// exhaust the stack.
bool IsGeometryLine(const std::string& line, const std::regex& geometryLine) {
  std::string start = line.substr(0, 80);
  return std::regex_match(start, geometryLine);
}

} // namespace

int OgrFeature::IntField(const std::string& name) const {
  // A missing field gives -1, while one printed as "(null)" gives 0, because atoi finds no digits;
  // HasField returns false for both.
  auto found = fields.find(name);
  return found == fields.end() ? -1 : std::atoi(found->second.c_str());
}

bool OgrFeature::HasField(const std::string& name) const {
  auto found = fields.find(name);
  return found != fields.end() && found->second != "(null)";
}

bool GdalToolsAvailable() {
  return std::system("ogr2ogr --version > /dev/null 2>&1") == 0 &&
         std::system("ogrinfo --version > /dev/null 2>&1") == 0;
}

int RunCommand(const std::string& command, const std::string& outputPath) {
  int status = std::system((command + " > '" + outputPath + "' 2>&1").c_str());
  return status;
}

std::vector<OgrFeature> ReadWithOgrinfo(const std::string& path,
                                        const std::string& scratchDir) {
  std::string output = scratchDir + "/ogrinfo.txt";
  if (RunCommand("ogrinfo -ro -al -q '" + path + "'", output) != 0)
    return {};
  return ParseOgrinfoOutput(ReadText(output));
}

std::vector<OgrFeature> ParseOgrinfoOutput(const std::string& text) {
  static const std::regex featureLine(R"(^OGRFeature\([^)]*\):(\d+)$)");
  static const std::regex fieldLine(R"(^  (\w+) \(([^)]*)\) = (.*)$)");
  static const std::regex styleLine(R"(^  Style = (.*)$)");
  static const std::regex geometryLine(R"(^  ([A-Z]+( Z)?) ?(\(.*|EMPTY)$)");
  std::vector<OgrFeature> features;
  std::istringstream lines(text);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (std::regex_match(line, match, featureLine)) {
      features.emplace_back();
      features.back().fid = std::atol(match[1].str().c_str());
    } else if (features.empty()) {
      // Lines before the first header are skipped, since the branches below write to the last
      // feature and need one to exist.
      continue;
    } else if (std::regex_match(line, match, fieldLine)) {
      features.back().fields[match[1].str()] = match[3].str();
    } else if (std::regex_match(line, match, styleLine)) {
      features.back().style = match[1].str();
    } else if (IsGeometryLine(line, geometryLine)) {
      ParseGeometry(line.substr(2), features.back());
    }
  }
  return features;
}

bool StyleParameter(const std::string& style, const std::string& name,
                    double& value) {
  // The name must follow "(" or ",", so "s" is not found inside a longer name. In
  // "LABEL(a:0,s:1.2g)" the number ends before the g and gives 1.2. Without a match the caller's
  // value stays as it was.
  std::regex parameter("[(,]" + name + ":(-?[0-9.eE+-]+)");
  std::smatch match;
  if (!std::regex_search(style, match, parameter))
    return false;
  value = std::atof(match[1].str().c_str());
  return true;
}

std::string PenColor(const std::string& style) {
  std::size_t at = style.find("c:#");
  // Steps over "c:" but keeps the "#": "PEN(c:#ff0000)" gives "#ff0000".
  return at == std::string::npos ? std::string() : style.substr(at + 2, 7);
}

} // namespace DgnV7
