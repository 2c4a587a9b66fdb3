// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/application.h"

#include <QtTest>

// QTEST_MAIN with the application set up as the program sets it up: the same default font,
// Qt's texts in Chinese, no session bus of its own.
#define QELVORAN_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char* argv[]) {                                                             \
        QTest::Internal::callInitMain<TestObject>();                                               \
        DrillApplication app(argc, argv);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
