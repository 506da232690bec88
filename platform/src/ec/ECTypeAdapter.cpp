/*
 * Gives the two type adapter interfaces their defaulted destructors.
 */
#include "ECObjects/ECTypeAdapter.h"

namespace ECObjects {

IECTypeAdapterContext::~IECTypeAdapterContext() = default;
IECTypeAdapter::~IECTypeAdapter() = default;

} // namespace ECObjects
