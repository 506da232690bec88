//===- DgnFileStatusName.h - Names of the platform's file statuses --------===//
#ifndef VESK_DGN_PRODUCER_DGNFILESTATUSNAME_H
#define VESK_DGN_PRODUCER_DGNFILESTATUSNAME_H

#include <string>

namespace Vesk {

/// The name of a design-file status, e.g. "DGNOPEN_STATUS_OpenCanceled"; for a
/// status the table does not know, "DgnFileStatus: " and the status in signed
/// decimal. The table is built once, on the first call.
std::string DgnFileStatusName(int status);

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNFILESTATUSNAME_H
