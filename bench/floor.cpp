// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// The floor that the program's start-up and memory are measured against: the least a Qt
// window of the program's size can do while still showing simplified-Chinese text, so the
// comparison charges the program only for what it adds.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(288, 184);
    QLabel caption(QStringLiteral("黑尺读数范围："), &window);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSizeF(10.5);
    caption.setFont(font);
    caption.move(8, 0);
    window.show();
    return app.exec();
}
