//===- ParasolidBridgeUtility.cpp - Body hand-over -----------------------===//

#include "vesk/parasolid_bridge/ParasolidBridgeUtility.h"

#include "vesk/api/EventManager.h"
#include "vesk/api/Events.h"
#include "vesk/parasolid_bridge/KernelBodyBuffer.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"

namespace Vesk {

namespace {

// Why the buffer gives no body, or "" when it gives some.
std::string Refusal(const KernelBodyBuffer::DecodeResult &decoded) {
  if (!decoded.Ok())
    return decoded.error;
  // A buffer that decodes well but holds nothing is refused too, so a result of 0 from
  // PSBodyInterface has a reason to report.
  if (decoded.bodies.empty())
    return "the buffer holds no body.";
  return std::string();
}

void Report(const EventManager *events, const std::string &why) {
  // The event lives on the stack, so the pointer handed over is valid only until this function
  // returns.
  GeneralWarningEvent warning(ComponentRoleEnum::Producer,
                              UTF8String("Parasolid bridge: " + why));
  events->AddEvent(&warning);
}

} // namespace

int ParasolidBridgeUtility::PSBodyInterface(
    const char *buffer, int byteCount, const UTF16String &name,
    bool reportFailures, const EventManager *events,
    ParasolidBridgeBodyDataPairSet &bodies) {
  // The negative case is caught before the cast, which would turn -1 into the largest size_t.
  const KernelBodyBuffer::DecodeResult decoded =
      byteCount < 0 ? KernelBodyBuffer::DecodeResult{{}, "negative byte count."}
                    : KernelBodyBuffer::Decode(
                          buffer, static_cast<std::size_t>(byteCount));
  const std::string why = Refusal(decoded);
  if (!why.empty()) {
    // The failure result is the same whether or not it is reported; a null event manager only
    // silences the warning.
    if (reportFailures && events != nullptr)
      Report(events, why);
    return 0;
  }
  int tag = 0;
  for (const KernelBodyBuffer::BodyDescription &description : decoded.bodies) {
    auto *body = new ParasolidBridgeBodyData(
        static_cast<ProducerGeometryTypeEnum>(description.geometryType),
        UTF8String(description.name), name);
    // Tags start at 1 and the last one is also the count: three bodies get tags 1, 2 and 3, and 3
    // is returned. The set now holds the raw pointer, which its DeleteBodies frees.
    bodies.Add(body, ++tag);
  }
  return tag;
}

} // namespace Vesk
