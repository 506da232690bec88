//===- OpenFailures.h - The exceptions that end an open or a run ----------===//
#ifndef VESK_DGN_PRODUCER_OPENFAILURES_H
#define VESK_DGN_PRODUCER_OPENFAILURES_H

#include "vesk/api/Exceptions.h"

namespace Vesk {

class DGNProducerImpl;

/// Throws a FileException naming the producer's path, with \p code and the
/// producer as reporter.
[[noreturn]] void ThrowFileException(const DGNProducerImpl &producer,
                                     FileErrorCodeEnum code);

/// Throws a GeneralException whose message is the name of the design-file
/// status, with the producer as reporter.
[[noreturn]] void ThrowStatusException(int status);

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_OPENFAILURES_H
