# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# Read by cpack for each of its generators (CPACK_PROJECT_CONFIG_FILE). The zip keeps the name of
# the folder it holds; the installer's name ends in -setup.

if(CPACK_GENERATOR STREQUAL "NSIS64")
    string(APPEND CPACK_PACKAGE_FILE_NAME -setup)
endif()
