# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT

set(CPACK_GENERATOR ZIP)
