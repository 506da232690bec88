# vesk_enable_warnings(<target>): the project's warning set for its own code.
function(vesk_enable_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
    if(VESK_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                              -Wnon-virtual-dtor -Woverloaded-virtual)
    if(VESK_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

# vesk_enable_conversion_warnings(<target>): implicit conversions that may
# change a value (narrowing, signed to unsigned and back, integer to floating
# point) are warnings too, errors with VESK_WARNINGS_AS_ERRORS. On for the
# code that reads and writes binary fields: the producer and the V7 reader
# and writer. Clang's -Wmismatched-tags (a class declared struct elsewhere)
# comes with it.
function(vesk_enable_conversion_warnings target)
  if(MSVC)
    # /W4 already warns on narrowing conversions (C4244, C4267).
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wconversion -Wsign-conversion)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wmismatched-tags)
  endif()
endfunction()
