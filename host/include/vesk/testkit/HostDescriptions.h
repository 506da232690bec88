//===- vesk/testkit/HostDescriptions.h - JSON of what a host receives ----===//
//
// The parts of a dump that are not objects: the file query, the universe
// and an exception that ended a run. Optional values that are not specified
// are written as null.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_HOSTDESCRIPTIONS_H
#define VESK_TESTKIT_HOSTDESCRIPTIONS_H

#include "vesk/Export.h"
#include "vesk/testkit/TestkitJson.h"

#include <exception>

namespace Vesk {

class FileQueryResult;
class IUniverse;

/// {"readable", "assembly", "version"}, or null for a null result.
VESK_HOST_TESTKIT_EXPORT TestkitJson
DescribeQuery(const FileQueryResult *result);

/// {"properties": [{"name", "value"}], "viewingData": {"up", "front"} or
/// null, "propertyCount": the number of entries of the property database
/// (null without one)}, or null for a null universe. A property value is
/// written as its own JSON type (true, 12, 0.5, "text"; null when empty).
VESK_HOST_TESTKIT_EXPORT TestkitJson
DescribeUniverse(const IUniverse *universe);

/// {"kind", "code", "file", "message"}: kind is "FileException",
/// "GeneralException" or "Exception" for the host's exceptions and
/// "StandardException" for any other; code and file are those of a
/// FileException and null otherwise; "reporter" is added when the exception
/// names one.
VESK_HOST_TESTKIT_EXPORT TestkitJson
DescribeException(const std::exception &exception);

} // namespace Vesk

#endif // VESK_TESTKIT_HOSTDESCRIPTIONS_H
