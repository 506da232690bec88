// Example elements of every kind the reader decodes, for round-trip tests,
// fuzz seeds and sample files.
//
// Values are chosen to survive the file's encodings exactly: coordinates are
// whole storage units, and fractions (quaternions, knots, cell matrices) are
// already multiples of their stored unit.
#pragma once

#include <string>
#include <vector>

#include "DgnV7/FileDescription.h"

namespace DgnV7 {

struct ExampleKind {
  std::string name;
  ElementDescription element;
};

// One example per element kind, for a 2D or a 3D file (cones only in 3D).
std::vector<ExampleKind> ExampleElementKinds(bool is3d);

// A file holding every example kind and a colour table.
FileDescription ExampleFile(bool is3d);

// A small 2D site plan: lines, line strings, shapes, arcs, ellipses, texts, a
// named cell and a complex chain.
FileDescription SiteSampleFile();

// One file of a set of files that reference one another.
struct NamedFile {
  std::string name;
  FileDescription file;
};

// The reference samples (samples/references/): a 2D master (metres, 10000
// storage units per metre) holding one line that attaches present.dgn
// (placed 20 m to the right; a line, attaching nested.dgn, a line, 5 m to
// its right), missing.dgn (which is not among the files) and clipped.dgn
// (placed 10 m to the right and clipped by the master's rectangle x 10 to
// 13 m, y 0 to 2 m; a line across the clip's right edge, one inside, one
// outside; attached by the application-element form, logical name "CLIP",
// description "Survey strip"). The master comes first.
std::vector<NamedFile> ReferenceSampleFiles();

// `value` rounded to the nearest multiple of 1 / scale.
double Quantised(double value, double scale);

// A rotation of `degrees` about z as the file stores it: an angle in 2D, a
// quantised quaternion in 3D.
Orientation ExampleOrientation(bool is3d, double degrees);

} // namespace DgnV7
