# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# Run by cpack once it has installed the files it packages (CPACK_PRE_BUILD_SCRIPTS): writes the
# uninstaller's commands for them in the order of their names. CPack's own lists follow the order
# the filesystem gives, which would make the installer differ from one machine to another.

if(NOT CPACK_GENERATOR STREQUAL "NSIS64")
    return()
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY}
    ${CPACK_TEMPORARY_DIRECTORY}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${CPACK_TEMPORARY_DIRECTORY}
    ${CPACK_TEMPORARY_DIRECTORY}/*)
list(REMOVE_ITEM folders ${files})
# The deepest folder first: each is removed once empty.
list(SORT folders ORDER DESCENDING)
set(commands "")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file ${file})
    string(APPEND commands "    Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder ${folder})
    string(APPEND commands "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/uninstall-files.nsh "${commands}")
