// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "application.h"
#include "faces.h"
#include "qt_translations.h"

#include <QFont>

DrillApplication::DrillApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Lets the desktop match the window to its desktop entry (the app id under Wayland).
    setDesktopFileName(QStringLiteral(QELVORAN_APP_ID));
    // The settings' caption face and size as the default: every text box is laid out once in
    // the default font before the window gives it its own, and the hidden boxes keep it, as does
    // the overflow message; a default that differs costs another font file or size to set up
    // before the window shows.
    QFont font = QApplication::font();
    font.setFamilies(sansFaces());
    font.setPointSizeF(captionPoints);
    setFont(font);
    // Before the window: reading the file takes hundredths of a millisecond, too little to be
    // worth putting off until after the first frame.
    installQtTranslations(*this);
}
