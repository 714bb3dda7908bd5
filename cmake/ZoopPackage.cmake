# The Debian package (`./zoop package`, the package preset): CPack's DEB generator
# over what `cmake --install` puts under /usr, laid out as Debian's games are: the
# programs in /usr/games, the ROM folders with their demo sets in
# /usr/share/games/zoop/roms/<board>. DESTDIR staging keeps the desktop entries'
# Exec= and Path= naming /usr, not CPack's staging folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zoop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zoop developers <zoop@localhost>")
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
