//===- DGNProducerExport.h - Export macro of the producer library ---------===//
//
// The producer library exports exactly four classes: DGNProducer,
// DGNProducerOptions, LinkageIDContainer and LinkageIDIterator. Everything
// else is compiled with hidden visibility, so only what carries this macro
// is reachable from the host.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_EXPORT_H
#define VESK_DGN_PRODUCER_EXPORT_H

#if defined(_WIN32)
#if defined(VESK_DGN_PRODUCER_BUILDING)
#define VESK_DGN_PRODUCER_EXPORT __declspec(dllexport)
#else
#define VESK_DGN_PRODUCER_EXPORT __declspec(dllimport)
#endif
#else
#define VESK_DGN_PRODUCER_EXPORT __attribute__((visibility("default")))
#endif

#endif // VESK_DGN_PRODUCER_EXPORT_H
