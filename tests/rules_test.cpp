// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "rules/drill_rules.h"

#include <gtest/gtest.h>
