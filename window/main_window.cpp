// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "main_window.h"
#include "accessibility.h"
#include "key_repeat.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <utility>

namespace {

// The two faces the captions are designed in, each with the simplified-Chinese face that stands
// in where it is not installed. Named explicitly: left to fontconfig, the captions would come
// out in a Latin face with Japanese glyph shapes, or as empty boxes. A missing design face is
// left out rather than named first: for a family that is not installed Qt asks fontconfig to
// sort every installed font, once per style and script drawn, before it tries the next family.
// The faces are looked up by their Chinese and their Latin family names in the list of
// installed families, which is far cheaper than asking fontconfig about a missing name.
QStringList installedFaces(const QString& design, const QString& latinName,
                           const QString& standIn) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString& name : {design, latinName}) {
        if (installed.contains(name, Qt::CaseInsensitive))
            return {name, standIn};
    }
    return {standIn};
}

const QStringList& sansFaces() {
    static const QStringList faces =
        installedFaces(QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                       QStringLiteral("Noto Sans CJK SC"));
    return faces;
}

const QStringList& serifFaces() {
    static const QStringList faces = installedFaces(
        QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"));
    return faces;
}

struct FontSpec {
    const char* control;
    const QStringList& (*faces)();
    double points;
    bool bold;
    bool italic;
};

// The hidden Label3, Label7, Text6 and Text7 keep the default font.
const FontSpec fonts[] = {
    {"Label8", &sansFaces, 10.5, false, false},  {"Text1", &sansFaces, 10.5, false, false},
    {"Label9", &sansFaces, 9, true, false},      {"Text2", &sansFaces, 10.5, false, false},
    {"Option1", &sansFaces, 9, true, false},     {"Option2", &sansFaces, 9, true, false},
    {"Label12", &sansFaces, 10.5, false, false}, {"Label13", &serifFaces, 9, true, false},
    {"Text10", &sansFaces, 10.5, false, false},  {"Label1", &sansFaces, 12, true, false},
    {"Label10", &sansFaces, 12, true, true},     {"Label6", &sansFaces, 12, true, false},
    {"Label5", &sansFaces, 12, true, false},     {"Text4", &sansFaces, 12, true, false},
    {"Label4", &sansFaces, 12, true, false},     {"Label2", &sansFaces, 12, true, false},
    {"Text3", &sansFaces, 12, true, false},      {"Text5", &sansFaces, 10.5, true, false},
    {"Text8", &sansFaces, 10.5, true, false},
};

struct ColourSpec {
    const char* control;
    QPalette::ColorRole role;
    drill::Colour colour;
};

using drill::Rgb;
using drill::SystemColour;

// WindowText is a label's or option button's text; Base and Text are a text box's
// background and text.
const ColourSpec colours[] = {
    {"Label8", QPalette::WindowText, SystemColour::Highlight},
    {"Option1", QPalette::WindowText, SystemColour::Highlight},
    {"Option2", QPalette::WindowText, SystemColour::Highlight},
    {"Label12", QPalette::WindowText, SystemColour::Highlight},
    {"Label12", QPalette::Window, SystemColour::ButtonFace},
    {"Label10", QPalette::WindowText, SystemColour::Highlight},
    {"Label6", QPalette::WindowText, Rgb{255, 0, 0}},
    {"Label5", QPalette::WindowText, SystemColour::Highlight},
    {"Label4", QPalette::WindowText, SystemColour::Highlight},
    {"Text3", QPalette::Base, Rgb{255, 255, 255}},
    {"Text5", QPalette::Base, Rgb{255, 0, 0}},
    {"Text8", QPalette::Base, Rgb{255, 0, 0}},
};

// Read as PNG outright: left to detect the format, Qt would first load every image-format
// plugin (and libjpeg with one of them) to ask each whether it reads PNG.
QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 256}) {
        QImageReader reader(QStringLiteral(":/icons/qelvoran-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

MainWindow::MainWindow(drill::DrillEngine engine, QWidget* parent)
    : QWidget(parent), engine_(std::move(engine)),
      overflowReporter_([this](const QString& message) { showOverflowMessage(message); }) {
    ui.setupUi(this);
    exposeToScreenReaders(this, ui);
    setFixedSize(size());
    // Decoding the five pictures (the 256-pixel one above all) and handing them to the window
    // system would delay the window's first appearance; the icon is not needed before it.
    QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
    applyFontsAndColours();
    requestDetectableAutoRepeat();
    connectHandlers();
    onLoad();
    ui.Text1->setFocus();
}

QColor MainWindow::resolve(const drill::Colour& colour) const {
    if (const auto* rgb = std::get_if<Rgb>(&colour))
        return QColor(rgb->red, rgb->green, rgb->blue);
    switch (std::get<SystemColour>(colour)) {
    case SystemColour::Highlight:
        return palette().color(QPalette::Highlight);
    case SystemColour::HighlightText:
        return palette().color(QPalette::HighlightedText);
    case SystemColour::ButtonFace:
        return palette().color(QPalette::Button);
    }
    return {};
}

void MainWindow::applyFontsAndColours() {
    for (const FontSpec& spec : fonts) {
        auto* control = findChild<QWidget*>(QLatin1String(spec.control));
        QFont font = control->font();
        font.setFamilies(spec.faces());
        font.setPointSizeF(spec.points);
        font.setBold(spec.bold);
        font.setItalic(spec.italic);
        control->setFont(font);
    }
    for (const ColourSpec& spec : colours) {
        auto* control = findChild<QWidget*>(QLatin1String(spec.control));
        QPalette palette = control->palette();
        palette.setColor(spec.role, resolve(spec.colour));
        control->setPalette(palette);
    }
    // The one opaque label: it hides what lies under it, and Label13 lies over it.
    ui.Label12->setAutoFillBackground(true);
}
