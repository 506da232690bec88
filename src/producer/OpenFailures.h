//===- OpenFailures.h - The exceptions that end an open or a run ----------===//
#ifndef VESK_DGN_PRODUCER_OPENFAILURES_H
#define VESK_DGN_PRODUCER_OPENFAILURES_H

#include "vesk/api/Exceptions.h"

namespace Vesk {

class DGNProducerImpl;

/// The two load statuses of a file whose version the platform does not read.
/// The platform gives them no name (DgnPlatform/DgnFileStatus.h names the
/// other statuses the open turns into file exceptions); the open turns both
/// into FileErrorCodeEnum::UnsupportedVersion.
constexpr int kLoadStatusUnsupportedVersion1 = 0x13007;
constexpr int kLoadStatusUnsupportedVersion2 = 0x13008;

/// Throws a FileException naming the producer's path, with \p code and the
/// producer as reporter.
[[noreturn]] void ThrowFileException(const DGNProducerImpl &producer,
                                     FileErrorCodeEnum code);

/// Throws a GeneralException whose message is the name of the design-file
/// status, with the producer as reporter.
[[noreturn]] void ThrowStatusException(int status);

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_OPENFAILURES_H
