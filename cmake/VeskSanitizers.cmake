# With VESK_SANITIZE, and in fuzzing builds, every target is built and linked
# with ASan and UBSan.
if(VESK_SANITIZE OR VESK_BUILD_FUZZERS)
  if(MSVC)
    add_compile_options(/fsanitize=address)
  else()
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# Fuzzing builds instrument every library for libFuzzer's coverage; the fuzz
# targets link libFuzzer itself.
if(VESK_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A memory fault inside a guarded platform call costs only that call in the
# shipped build (src/model/DGNCrashGuard.h). In sanitizer and fuzzing builds
# the guard lets the fault through, so that the sanitizer reports it as a
# finding instead of the guard turning it into two console lines.
if(VESK_SANITIZE OR VESK_BUILD_FUZZERS)
  set(VESK_CRASH_GUARD_PASSES_FAULTS_DEFAULT ON)
else()
  set(VESK_CRASH_GUARD_PASSES_FAULTS_DEFAULT OFF)
endif()
option(VESK_CRASH_GUARD_PASSES_FAULTS
       "Let memory faults in guarded platform calls reach the sanitizer"
       ${VESK_CRASH_GUARD_PASSES_FAULTS_DEFAULT})
if(VESK_CRASH_GUARD_PASSES_FAULTS)
  add_compile_definitions(VESK_CRASH_GUARD_PASSES_FAULTS=1)
endif()
