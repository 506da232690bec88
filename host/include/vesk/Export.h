//===- vesk/Export.h - Symbol export macros of the host libraries ---------===//
//
// Each host library marks the classes and functions of its interface with its
// own macro. On Windows the macro is dllexport while the library itself is
// being built (its CMake target defines <LIB>_BUILDING) and dllimport for its
// users; elsewhere it gives default visibility, so that the symbols, virtual
// tables and type information stay visible even to code that is compiled
// with hidden visibility (the producer library is). Run-time casts across
// library boundaries depend on that.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXPORT_H
#define VESK_EXPORT_H

#if defined(_WIN32)
#define VESK_DETAIL_DLL_EXPORT __declspec(dllexport)
#define VESK_DETAIL_DLL_IMPORT __declspec(dllimport)
#else
#define VESK_DETAIL_DLL_EXPORT __attribute__((visibility("default")))
#define VESK_DETAIL_DLL_IMPORT __attribute__((visibility("default")))
#endif

#if defined(VESK_API_BUILDING)
#define VESK_API_EXPORT VESK_DETAIL_DLL_EXPORT
#else
#define VESK_API_EXPORT VESK_DETAIL_DLL_IMPORT
#endif

#if defined(VESK_EXTENSION_DATA_BUILDING)
#define VESK_EXTENSION_DATA_EXPORT VESK_DETAIL_DLL_EXPORT
#else
#define VESK_EXTENSION_DATA_EXPORT VESK_DETAIL_DLL_IMPORT
#endif

#if defined(VESK_PARASOLID_BRIDGE_BUILDING)
#define VESK_PARASOLID_BRIDGE_EXPORT VESK_DETAIL_DLL_EXPORT
#else
#define VESK_PARASOLID_BRIDGE_EXPORT VESK_DETAIL_DLL_IMPORT
#endif

#if defined(VESK_ZEPH_INTERFACE_BUILDING)
#define VESK_ZEPH_INTERFACE_EXPORT VESK_DETAIL_DLL_EXPORT
#else
#define VESK_ZEPH_INTERFACE_EXPORT VESK_DETAIL_DLL_IMPORT
#endif

#if defined(VESK_HOST_TESTKIT_BUILDING)
#define VESK_HOST_TESTKIT_EXPORT VESK_DETAIL_DLL_EXPORT
#else
#define VESK_HOST_TESTKIT_EXPORT VESK_DETAIL_DLL_IMPORT
#endif

#endif // VESK_EXPORT_H
