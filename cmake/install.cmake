# Where `cmake --install` and the Debian package put PLYEDIT: the program in
# bin/, its manual page in share/man/man1/, the README and the licence in
# share/doc/plyedit/. The test programs and the sample writer stay in the build.
include(GNUInstallDirs)

install(TARGETS plyedit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/doc/plyedit.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `make deb`: a Debian package of the same files under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plyedit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The PLYEDIT developers")
set(CPACK_PACKAGE_CONTACT "The PLYEDIT developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player database editor for the MORV Keshal game module")
set(CPACK_PACKAGE_DESCRIPTION "PLYEDIT is a full-screen text-mode editor for KESHPLAY.DAT, the\n\
player database of the MORV Keshal game module: one record per player,\n\
shown as a form of nineteen fields and changed in place. It runs in any\n\
terminal of at least 80 x 25, over SSH too.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The one run-time library the program needs beyond the C and C++ run time
# every Debian system has: ncursesw and the terminfo library it links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6 (>= 6), libtinfo6 (>= 6)")

include(CPack)
