// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Saves a picture of the main window as the user first sees it. Run it on the offscreen
// platform; QT_SCALE_FACTOR=2 gives a picture at twice the size.
//
//   qelvoran_screenshot OUTPUT.png

#include "window/main_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: qelvoran_screenshot OUTPUT.png\n");
        return 2;
    }

    // A steady cursor, so the picture does not depend on when the blink is caught.
    QApplication::setCursorFlashTime(0);

    MainWindow window;
    window.show();
    window.activateWindow();
    // Active, so the focus and its cursor in Text1 show as at start.
    const QDeadlineTimer deadline(5000);
    while (!window.isActiveWindow() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();

    const QPixmap picture = window.grab();
    if (!picture.save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "qelvoran_screenshot: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
