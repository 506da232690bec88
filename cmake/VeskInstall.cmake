# Installing the producer as a CMake package.
#
#   cmake --install build --prefix PREFIX
#
# puts the shared library (with its SONAME), its public headers, the host
# headers they are written against and every library the producer needs at
# run time under PREFIX, with an exported target set so that a host does
#
#   find_package(vesk_dgn_producer REQUIRED)
#   target_link_libraries(host PRIVATE vesk::dgn_producer)
#
# The package exports the producer (vesk::dgn_producer), the host libraries
# (vesk::api, vesk::extension_data, vesk::parasolid_bridge,
# vesk::zeph_interface) and the platform the producer reads through
# (vesk::dgnplatform, vesk::dgnv7). Only vesk::api is part of the producer's
# interface; the others are its private run-time dependencies, listed so that
# the linker finds them beside it. Third-party libraries (OpenSSL, GEOS,
# FreeType, nlohmann_json) stay private to the libraries that use them: a
# consumer needs none of them to configure or link.
#
# The installed libraries find one another through an RPATH of their own
# folder ($ORIGIN), so that nothing else needs to be set at run time.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VESK_PACKAGE_NAME vesk_dgn_producer)
set(VESK_PACKAGE_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/${VESK_PACKAGE_NAME}")
set(VESK_PACKAGE_EXPORT_NAME vesk_dgn_producerTargets)

# Installed target -> its name in the vesk:: namespace.
set(VESK_PACKAGE_TARGETS
    vesk_dgn_producer vesk_api vesk_extension_data vesk_parasolid_bridge
    vesk_zeph_interface dgnplatform dgnv7)
set_target_properties(vesk_api PROPERTIES EXPORT_NAME api)
set_target_properties(vesk_extension_data PROPERTIES EXPORT_NAME extension_data)
set_target_properties(vesk_parasolid_bridge PROPERTIES EXPORT_NAME parasolid_bridge)
set_target_properties(vesk_zeph_interface PROPERTIES EXPORT_NAME zeph_interface)
set_target_properties(dgnplatform PROPERTIES EXPORT_NAME dgnplatform)
set_target_properties(dgnv7 PROPERTIES EXPORT_NAME dgnv7)
if(NOT APPLE)
  set_target_properties(${VESK_PACKAGE_TARGETS} PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(TARGETS ${VESK_PACKAGE_TARGETS}
  EXPORT ${VESK_PACKAGE_EXPORT_NAME}
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")

# The producer's public headers, and the host headers they include (the host
# test kit is for this project's tests only).
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/vesk/dgn_producer"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/vesk")
install(DIRECTORY "${VESK_HOST_INCLUDE_DIR}/vesk"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  PATTERN "testkit" EXCLUDE)

install(EXPORT ${VESK_PACKAGE_EXPORT_NAME}
  NAMESPACE vesk::
  DESTINATION "${VESK_PACKAGE_CMAKE_DIR}")

configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/vesk_dgn_producerConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/${VESK_PACKAGE_NAME}Config.cmake"
  INSTALL_DESTINATION "${VESK_PACKAGE_CMAKE_DIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/${VESK_PACKAGE_NAME}ConfigVersion.cmake"
  VERSION "${PROJECT_VERSION}"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/${VESK_PACKAGE_NAME}Config.cmake"
  "${PROJECT_BINARY_DIR}/${VESK_PACKAGE_NAME}ConfigVersion.cmake"
  DESTINATION "${VESK_PACKAGE_CMAKE_DIR}")
