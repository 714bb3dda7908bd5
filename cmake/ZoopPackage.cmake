# The packages: on Windows the zip and the installer of the folder of programs
# (cmake/ZoopWindowsPackage.cmake); elsewhere the Debian package (`./zoop package`,
# the package preset): CPack's DEB generator over what `cmake --install` puts under
# /usr, laid out as Debian's games are: the programs in /usr/games, the ROM folders with
# their demo sets in /usr/share/games/zoop/roms/<board>. DESTDIR staging keeps the
# desktop entries' Exec= and Path= naming /usr, not CPack's staging folder.
#
# ZOOP_PACKAGE_MAINTAINER names who answers for the package, in its control file and
# changelog. With ZOOP_DEBIAN_DOCS (cmake/ZoopInstall.cmake) the package also carries
# /usr/share/doc/zoop/copyright (cmake/debian/copyright, Debian's machine-readable form)
# and changelog.gz (from cmake/debian/changelog.in, whose first entry must be this
# version).
set(ZOOP_PACKAGE_MAINTAINER "Zoop developers <developers@zoop-emulators.org>" CACHE STRING
    "Who answers for the packages: \"Name <address>\"")
if(NOT ZOOP_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR "ZOOP_PACKAGE_MAINTAINER must read \"Name <address>\", not \"${ZOOP_PACKAGE_MAINTAINER}\"")
endif()

if(WIN32)
  include(ZoopWindowsPackage)
  return()
endif()

if(ZOOP_DEBIAN_DOCS)
  include(GNUInstallDirs)
  set(debian_dir ${CMAKE_CURRENT_LIST_DIR}/debian)
  file(STRINGS ${debian_dir}/changelog.in first_entry LIMIT_COUNT 1)
  if(NOT first_entry MATCHES "^zoop \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "cmake/debian/changelog.in: its first entry is not version ${PROJECT_VERSION}: ${first_entry}")
  endif()
  set(changelog ${CMAKE_BINARY_DIR}/debian/changelog)
  configure_file(${debian_dir}/changelog.in ${changelog} @ONLY)
  add_custom_command(
    OUTPUT ${changelog}.gz
    COMMAND ${ZOOP_GZIP} -9nc ${changelog} > ${changelog}.gz
    DEPENDS ${changelog}
    COMMENT "gzip: the package's changelog")
  add_custom_target(zoop_debian_docs ALL DEPENDS ${changelog}.gz)
  install(FILES ${debian_dir}/copyright ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  add_dependencies(zoop_install_files zoop_debian_docs)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zoop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZOOP_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five small Z80 arcade machine emulators")
set(CPACK_PACKAGE_DESCRIPTION
    "Each program emulates one Z80 arcade machine in a small borderless window.\nDemo ROM sets of the project's own are included, so that each plays at once.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
