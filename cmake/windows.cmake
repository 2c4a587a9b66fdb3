# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# What every Windows target is built with.

# One qelvoran.exe that needs no DLL beside it: MinGW's C++ runtime, libgcc and winpthreads are
# linked in as Qt is. Unreached code of the static Qt is left out.
add_link_options(-static -Wl,--gc-sections)
# No link time in the PE header (Windows does not need it), so that the same source links the
# same program. The strip of cmake --install and cpack writes one again: SOURCE_DATE_EPOCH when
# set, else the time of the strip.
add_link_options(-Wl,--no-insert-timestamp)
# The program's resources (its icon and version information).
enable_language(RC)
