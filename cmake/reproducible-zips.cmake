# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): sorts the entries of
# every zip it made and drops the builder's user and group from them (cmake/reproducible-zip).

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(
            COMMAND ${CPACK_QELVORAN_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/reproducible-zip ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
