#include "window/main_window.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The captions' face as the default face: every text box is laid out once in the default
    // face before the window gives it its own, and the hidden boxes keep it, so a default
    // that differs costs a second font file and its set-up before the window is shown.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
    MainWindow window;
    window.show();
    return app.exec();
}
