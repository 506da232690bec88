# Calls inside one of the project's shared libraries bind inside it.
#
# Every library of the project is shared (see the top CMakeLists.txt), and
# none of them is meant to have its functions replaced by another library's
# at load time. By default an exported function called from its own library
# is still called through the procedure linkage table, and GCC will not
# inline it or reason across it, in case something interposes it. These two
# switches tell the compiler and the linker that the library's own
# definition is the one it calls: the calls become direct, inlining is
# allowed, and loading needs fewer symbol lookups. Only functions are bound
# so: a variable (a process-wide registry, the console capture) still exists
# once per process.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fno-semantic-interposition)
  add_link_options(
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:-Bsymbolic-functions>")
endif()
