// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Saves a picture of the window with text in every face it uses: the captions, an answer typed
// in full-width forms, and the verdict on it in the result line. Compared by
// same-look-with-only-dejavu across font configurations.
//
//   window_picture OUTPUT.png

#include "window/application.h"
#include "window_driver.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

class Picture : public WindowDriver {
public:
    bool save(const QString& file) {
        // The same problem in every picture.
        window = std::make_unique<MainWindow>(drill::DrillEngine([] { return 0.5f; }, nullptr));
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        click(box("Text3"));
        commitFromInputMethod(QStringLiteral("－１６３"));
        key(Qt::Key_Return);
        return window->grab().save(file, "PNG");
    }
};

int main(int argc, char* argv[]) {
    DrillApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_picture OUTPUT.png\n");
        return 2;
    }
    // A steady cursor, so the picture does not depend on when the blink is caught.
    QApplication::setCursorFlashTime(0);
    Picture picture;
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "window_picture: cannot make %s\n", argv[1]);
        return 1;
    }
    return 0;
}
