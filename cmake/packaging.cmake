# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# What cpack makes from the install rules: on Linux the Debian package, for Windows the zip and
# the installer (app/windows/packaging.cmake), for the web the page's folder as a zip.
# scripts/release runs it, with SOURCE_DATE_EPOCH set, which dates every entry.

set(CPACK_PACKAGE_NAME qelvoran)
set(CPACK_PACKAGE_VENDOR "Qelvoran developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drill of the mental arithmetic of a levelling field book")
# The sorting needs nothing but the standard library.
find_program(QELVORAN_PYTHON3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CPACK_QELVORAN_PYTHON3 ${QELVORAN_PYTHON3})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible-zips.cmake)

if(EMSCRIPTEN)
    install(DIRECTORY ${PROJECT_BINARY_DIR}/site/ DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME qelvoran-${PROJECT_VERSION}-web)
    include(CPack)
    return()
endif()

if(WIN32)
    include(${PROJECT_SOURCE_DIR}/app/windows/packaging.cmake)
    include(CPack)
    return()
endif()

# cpack -G DEB: a Debian package whose dependencies dpkg-shlibdeps works out from the binary.
set(CPACK_PACKAGE_DESCRIPTION [[
At every station of a fourth-order levelling line the surveyor reads the staff
on its black face and on its red face, which is offset by the staff constant K
(4687 or 4787 mm), and works out in their head the height difference of the
two black readings and the black/red check, which must stay within a few
millimetres. Qelvoran drills exactly that arithmetic: it draws random staff
readings within the range you set, you type the answer, and it tells you
whether it was right or what it should have been.

The whole drill can be done from the keyboard. The interface is in simplified
Chinese.]])
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugin, the fonts and Qt's Chinese texts are loaded at run time, where
# dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package carries the program stripped of its debug information. (CMake 3.25's
# CPACK_DEBIAN_DEBUGINFO_PACKAGE would keep it in a -dbgsym package, but writes that package's
# md5sums with build-tree paths.)
set(CPACK_STRIP_FILES ON)
include(CPack)
