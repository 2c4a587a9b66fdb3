// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Saves pictures of the main window as a user sees it in the drill: for each exercise, the
// window after one answer and Enter, with the verdict on that answer and the next problem on
// display. The problems come from a fixed random source, so the pictures can be made again
// alike. Run it on the offscreen platform; QT_SCALE_FACTOR=2 gives pictures at twice the size.
//
//   qelvoran_screenshot HEIGHT_DIFFERENCE.png BLACK_RED.png

#include "window/application.h"
#include "window/main_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// Presses and releases a key in the control with the focus, as a user's typing arrives.
void typeKey(Qt::Key key, const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused, &release);
}

// One exercise's picture: the answer box entered, an answer typed (off by the given amount from
// the expected one, which its hidden label holds), Enter.
bool savePicture(const char* answerBox, const char* expectedLabel, int offBy, const QString& file) {
    std::mt19937 generator(20261213);
    auto fractions = [&generator] {
        return static_cast<float>(static_cast<std::uint32_t>(generator() >> 8)) / 16777216.0f;
    };
    MainWindow window(drill::DrillEngine(fractions, nullptr));
    window.show();
    window.activateWindow();
    // Active, so that the focus and its cursor show as they do for the user.
    const QDeadlineTimer deadline(5000);
    while (!window.isActiveWindow() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    window.findChild<QLineEdit*>(QLatin1String(answerBox))->setFocus(Qt::MouseFocusReason);
    const int expected = window.findChild<QLabel*>(QLatin1String(expectedLabel))->text().toInt();
    const QString answer = QString::number(expected + offBy);
    for (const QChar character : answer)
        typeKey(character == QLatin1Char('-') ? Qt::Key_Minus : Qt::Key(character.unicode()),
                character);
    typeKey(Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();

    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "qelvoran_screenshot: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    DrillApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: qelvoran_screenshot HEIGHT_DIFFERENCE.png BLACK_RED.png\n");
        return 2;
    }
    // A steady cursor, so the picture does not depend on when the blink is caught.
    QApplication::setCursorFlashTime(0);

    // A right answer in one picture and a wrong one in the other show both kinds of verdict.
    const bool saved = savePicture("Text3", "Label3", 0, arguments.at(1)) &&
                       savePicture("Text4", "Label7", 1, arguments.at(2));
    return saved ? 0 : 1;
}
