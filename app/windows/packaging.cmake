# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# cpack in the build folder makes the two downloads for Windows from the install rules, in
# package/: the folder as installed, zipped (qelvoran-<version>-windows-x64.zip), and its
# installer (qelvoran-<version>-windows-x64-setup.exe), made by NSIS from NSIS.template.in here.

set(CPACK_GENERATOR ZIP NSIS64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x64)
# Read by cpack for each generator: the installer's name ends in -setup.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package-names.cmake)
set(CPACK_STRIP_FILES ON)
# Values reach the installer script as written here, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)

# The installer: our own template, found before CPack's.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_PACKAGE_NAME "水准测量心算练习 (Qelvoran ${PROJECT_VERSION})")
# The name of the Start-menu shortcut and of the entry in the Settings app's list of programs.
set(CPACK_NSIS_DISPLAY_NAME "水准测量心算练习")
# Per user, without administrator rights.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\Programs")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Qelvoran)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Qelvoran)
set(CPACK_NSIS_UNINSTALL_NAME uninstall)
set(CPACK_NSIS_INSTALLED_ICON_NAME qelvoran.exe)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN qelvoran.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/windows/qelvoran.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/app/windows/LICENSE.txt)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The uninstaller's list of files, sorted (uninstall-list.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/uninstall-list.cmake)
# The template and the licence page are UTF-8.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
