// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "session_bus.h"
#include "window/faces.h"
#include "window/main_window.h"
#include "window/qt_translations.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    keepFromStartingASessionBus();
    QApplication app(argc, argv);
    // Lets the desktop match the window to its desktop entry (the app id under Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(QELVORAN_APP_ID));
    // The settings' caption face and size as the default: every text box is laid out once in
    // the default font before the window gives it its own, and the hidden boxes keep it, so a
    // default that differs costs another font file or size to set up before the window shows.
    QFont font = QApplication::font();
    font.setFamilies(sansFaces());
    font.setPointSizeF(10.5);
    QApplication::setFont(font);
    // Before the window: reading the file takes hundredths of a millisecond, too little to be
    // worth putting off until after the first frame.
    installQtTranslations(app);
    MainWindow window;
    window.show();
    return app.exec();
}
