# Where `cmake --install` and the Debian package put PLYEDIT: the program in
# bin/, its manual page (gzipped, as man finds it) in share/man/man1/, the
# README in share/doc/plyedit/. `make install` adds the licence there; the
# package has Debian's copyright file and changelog in its place, and its
# lintian overrides. The test programs and the sample writer stay in the build.
#
# Install components: the default one (every rule without a COMPONENT, so a
# new rule lands in both), `licence` for `make install` only, and `debian`
# (left out of a plain install) for the package only.
include(GNUInstallDirs)

set(PLYEDIT_CONTACT "PLYEDIT developers <plyedit@example.org>")
find_program(PLYEDIT_GZIP gzip REQUIRED)
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)

# gzip -9n, as Debian compresses: no name and no time stamp in the header, so
# the same source gives the same bytes.
function(plyedit_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${PLYEDIT_GZIP} -9nc ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
endfunction()

plyedit_gzip(${PROJECT_SOURCE_DIR}/doc/plyedit.1 ${packaging_dir}/plyedit.1.gz)
plyedit_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${packaging_dir}/changelog.Debian.gz)
add_custom_target(plyedit_packaging ALL
  DEPENDS ${packaging_dir}/plyedit.1.gz ${packaging_dir}/changelog.Debian.gz)

# The Debian changelog's newest entry names the version the package carries.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^plyedit \\(${package_version}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${newest}\"; "
    "the package is ${package_version}: add an entry for it")
endif()

# Debian's machine-readable copyright file, from LICENSE: its copyright line
# and its text, one space in, a lone "." for each blank line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE has no \"Copyright (c) ...\" line followed by the licence text")
endif()
set(PLYEDIT_COPYRIGHT ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" text)
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
set(PLYEDIT_LICENSE_TEXT " ${text}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${packaging_dir}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/changelog)

install(TARGETS plyedit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS plyedit-commands RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/plyedit)
# A stripped install (the package's, or `cmake --install --strip`) also loses
# the compiler's notes, as Debian's dh_strip does it.
if(CMAKE_STRIP AND NOT APPLE)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program ${CMAKE_INSTALL_BINDIR}/plyedit ${CMAKE_INSTALL_LIBEXECDIR}/plyedit/plyedit-commands)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")
endif()
install(FILES ${packaging_dir}/plyedit.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)
install(FILES ${packaging_dir}/copyright ${packaging_dir}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides RENAME plyedit
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT debian EXCLUDE_FROM_ALL)

# `make uninstall`: removes the files the last install put down, as listed in
# build/install_manifest.txt, under $DESTDIR.
configure_file(${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/cmake_uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/cmake_uninstall.cmake VERBATIM)

# `make deb`: a Debian package of the same files under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plyedit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The PLYEDIT developers")
set(CPACK_PACKAGE_CONTACT ${PLYEDIT_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player database editor for the MORV Keshal game module")
set(CPACK_PACKAGE_DESCRIPTION "PLYEDIT is a full-screen text-mode editor for KESHPLAY.DAT, the\n\
player database of the MORV Keshal game module: one record per player,\n\
shown as a form of nineteen fields and changed in place, and a command\n\
line for scripts (list, export, set, import, history, undo). It runs in\n\
any terminal of at least 80 x 20 (80 x 25 shows the whole screen), over\n\
SSH too.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The default component and Debian's files; not the licence, which the
# copyright file carries. Installed by component, CPack also writes its own
# install_manifest_COMPONENT.txt and leaves `make install`'s list alone.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends from the shared libraries the program links, by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
