// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "main_window.h"
#include "accessibility.h"
#include "faces.h"
#include "key_repeat.h"
#include "ui_main_window.h"
#include "widget_form.h"

#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A control's colour, as one row of the window's colour table. WindowText is a label's or
// option button's text; Window a label's background; Base and Text a text box's background
// and text.
struct ColourSpec {
    QWidget* control;
    QPalette::ColorRole role;
    drill::Colour colour;
};

using drill::Rgb;
using drill::SystemColour;

// Qt's own light palette, Fusion's, which sets every role the window's controls paint with, so
// that none is taken from the desktop's palette. Not the running style's standard palette: that
// of most styles is the grey of old desktops, on which the red reading falls below 3:1, and some
// styles' is dark.
QPalette designPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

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

void MainWindow::applyFont(const FontSpec& spec) {
    QFont font = spec.control->font();
    font.setFamilies(spec.faces);
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    spec.control->setFont(font);
}

MainWindow::MainWindow(drill::DrillEngine engine, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainWindow>()),
      form_(std::make_unique<WidgetForm>(*this)), rules_(*form_, std::move(engine)),
      overflowReporter_([this](const QString& message) { showOverflowMessage(message); }),
      overflowReport_([this] { overflowReporter_(QString::fromUtf8(rules::overflowMessage)); }) {
    ui->setupUi(this);
    // The answer boxes keep their selection when the focus leaves them, so that the next answer
    // typed after coming back replaces the last one.
    ui->Text3->setKeepsSelection(true);
    ui->Text4->setKeepsSelection(true);
    // The form aligns the result boxes' text to the top: each box reaches below the window's
    // bottom edge, and the verdict must lie in the part that shows.

    // The window's fixed colours (the white answer box, the blue verdict on the button face,
    // the red reading) are designed against a light palette; under a dark desktop theme the
    // answer box would take light text and the blue verdict a dark face. So the window keeps
    // a light palette whatever the desktop uses. Its menus and message boxes are windows of
    // their own and follow the desktop.
    setPalette(designPalette());
    exposeToScreenReaders(this, *ui);
    setFixedSize(size());
    // A window of fixed size has nothing to maximise or fill the screen with: the window
    // manager is offered minimise and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    applyFontsAndColours();
    requestDetectableAutoRepeat();
    deliverEventsToRules();
    rules_.load();
    ui->Text1->setFocus();
}

MainWindow::~MainWindow() = default;

// The window has one size. A window manager that maximises it or fills the screen with it all
// the same (openbox offers full screen to every ordinary window) gets it back at that size.
void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & enlarged))
        setWindowState(windowState() & ~enlarged);
}

QColor MainWindow::toQColor(const drill::Colour& colour) const {
    if (const auto* rgb = std::get_if<Rgb>(&colour))
        return QColor(rgb->red, rgb->green, rgb->blue);
    switch (std::get<SystemColour>(colour)) {
    case SystemColour::Highlight:
        return palette().color(QPalette::Highlight);
    case SystemColour::ButtonFace:
        return palette().color(QPalette::Button);
    }
    return {};
}

// The first frame waits for nothing it does not show: the icon (decoding five pictures, the
// 256-pixel one above all, and handing them to the window system) and the fonts of the result
// boxes, which stay hidden until the first answer and would cost a font engine of their own
// size. Queued from the first paint, they are done once that frame is on the screen.
void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (firstFrameDrawn_)
        return;
    firstFrameDrawn_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            setWindowIcon(programIcon());
            applyResultBoxFonts();
        },
        Qt::QueuedConnection);
}

// The design's fonts, one row a control, every font of the window in one place (the default
// font, which the hidden Label3, Label7, Text6 and Text7 and the overflow message keep, is
// DrillApplication's). The result boxes' rows are applied only when first needed.
std::vector<MainWindow::FontSpec> MainWindow::designFonts() const {
    const QStringList& sans = sansFaces();
    const QStringList& serif = serifFaces();
    constexpr double caption = captionPoints;
    return {
        {ui->Label8, sans, caption, false, false},  {ui->Text1, sans, caption, false, false},
        {ui->Label9, sans, 9, true, false},         {ui->Text2, sans, caption, false, false},
        {ui->Option1, sans, 9, true, false},        {ui->Option2, sans, 9, true, false},
        {ui->Label12, sans, caption, false, false}, {ui->Label13, serif, 9, true, false},
        {ui->Text10, sans, caption, false, false},  {ui->Label1, sans, 12, true, false},
        {ui->Label10, sans, 12, true, true},        {ui->Label6, sans, 12, true, false},
        {ui->Label5, sans, 12, true, false},        {ui->Text4, sans, 12, true, false},
        {ui->Label4, sans, 12, true, false},        {ui->Label2, sans, 12, true, false},
        {ui->Text3, sans, 12, true, false},         {ui->Text5, sans, caption, true, false},
        {ui->Text8, sans, caption, true, false},
    };
}

bool MainWindow::isResultBox(const QWidget* control) const {
    return control == ui->Text5 || control == ui->Text8;
}

// Also called before a result box is first shown, should that come before the first frame.
void MainWindow::applyResultBoxFonts() {
    if (resultBoxFontsApplied_)
        return;
    resultBoxFontsApplied_ = true;
    for (const FontSpec& spec : designFonts()) {
        if (isResultBox(spec.control))
            applyFont(spec);
    }
    // A result line already written may quote a character the window's faces lack.
    for (QLineEdit* box : {ui->Text5, ui->Text8})
        box->setFont(fontShowing(box->text(), box->font()));
}

// The design's fonts and colours; controls not named keep Qt's defaults. Named by their
// members, so that a control renamed in the form fails to compile here.
void MainWindow::applyFontsAndColours() {
    for (const FontSpec& spec : designFonts()) {
        if (!isResultBox(spec.control))
            applyFont(spec);
    }
    const ColourSpec colours[] = {
        {ui->Label8, QPalette::WindowText, SystemColour::Highlight},
        {ui->Option1, QPalette::WindowText, SystemColour::Highlight},
        {ui->Option2, QPalette::WindowText, SystemColour::Highlight},
        {ui->Label12, QPalette::WindowText, SystemColour::Highlight},
        {ui->Label12, QPalette::Window, SystemColour::ButtonFace},
        {ui->Label10, QPalette::WindowText, SystemColour::Highlight},
        {ui->Label6, QPalette::WindowText, Rgb{255, 0, 0}},
        {ui->Label5, QPalette::WindowText, SystemColour::Highlight},
        {ui->Label4, QPalette::WindowText, SystemColour::Highlight},
        {ui->Text3, QPalette::Base, Rgb{255, 255, 255}},
        {ui->Text5, QPalette::Base, Rgb{255, 0, 0}},
        {ui->Text8, QPalette::Base, Rgb{255, 0, 0}},
    };

    for (const ColourSpec& spec : colours) {
        QPalette palette = spec.control->palette();
        palette.setColor(spec.role, toQColor(spec.colour));
        spec.control->setPalette(palette);
    }
    // The one opaque label: it hides what lies under it, and Label13 lies over it.
    ui->Label12->setAutoFillBackground(true);
}
