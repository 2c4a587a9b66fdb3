// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "test_main.h"
#include "window/main_window.h"
#include "window/qt_translations.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <utility>

namespace {

// A steady problem: every fraction drawn is 0.5.
std::unique_ptr<MainWindow> steadyWindow() {
    return std::make_unique<MainWindow>(drill::DrillEngine([] { return 0.5f; }, nullptr));
}

// Whether a painted pixel differs visibly from the background it lies on.
bool isInk(QRgb pixel, QColor background) {
    return std::abs(qRed(pixel) - background.red()) > 16 ||
           std::abs(qGreen(pixel) - background.green()) > 16 ||
           std::abs(qBlue(pixel) - background.blue()) > 16;
}

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QColor colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString describe(QColor colour) {
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Desktop palettes: the dark ones as dark themes hand them to Qt.
QPalette darkPalette(QColor window, QColor base, QColor button, QColor text, QColor highlight,
                     QColor highlightedText) {
    QPalette palette(text, button, button.lighter(130), button.darker(150), button.darker(120),
                     text, text, base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::PlaceholderText, text.darker(150));
    return palette;
}

const QPalette darkGrey = darkPalette({53, 53, 53}, {25, 25, 25}, {53, 53, 53}, {255, 255, 255},
                                      {42, 130, 218}, {0, 0, 0});
const QPalette darkBlueGrey = darkPalette({32, 35, 38}, {20, 22, 24}, {41, 44, 48}, {252, 252, 252},
                                          {61, 174, 233}, {252, 252, 252});
const QPalette highContrastBlack =
    darkPalette({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {26, 235, 255}, {0, 0, 0});

// Sets the desktop's style and palette for one test, as a desktop would before the program
// creates its window, and puts the previous ones back after it.
class Desktop {
public:
    Desktop(const QString& style, const QPalette& palette, bool perClass)
        : style_(QApplication::style()->name()), palette_(QApplication::palette()) {
        QApplication::setStyle(style);
        QApplication::setPalette(palette);
        // Some desktops hand Qt a palette per kind of control as well.
        if (perClass)
            for (const char* kind : {"QLineEdit", "QLabel", "QAbstractButton", "QRadioButton"})
                QApplication::setPalette(palette, kind);
    }
    ~Desktop() {
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
        for (const char* kind : {"QLineEdit", "QLabel", "QAbstractButton", "QRadioButton"})
            QApplication::setPalette(palette_, kind);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

private:
    QString style_;
    QPalette palette_;
};

// The part of a control that the window shows: inside the window, not covered by a control
// stacked above it, and for a text box inside its frame.
QRegion shownPart(const QWidget* window, const QWidget* control) {
    QRect rect = control->geometry();
    if (qobject_cast<const QLineEdit*>(control)) {
        const int frame =
            control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control) + 1;
        rect.adjust(frame, frame, -frame, -frame);
    }
    QRegion part = QRegion(rect) & window->rect();
    const QObjectList& siblings = window->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above && above->isVisible())
            part -= above->geometry();
    }
    return part;
}

// The contrast of the most distinct pixel of a control's shown part against the background
// colour given, which must be the colour most of that part is painted in.
double paintedContrast(const QImage& picture, const QWidget* window, const QWidget* control,
                       QColor background, QString* problem) {
    const qreal scale = picture.devicePixelRatio();
    std::map<QRgb, int> counts;
    double best = 1;
    for (const QRect& rect : shownPart(window, control)) {
        const QRect pixels(QPoint(qCeil(rect.left() * scale), qCeil(rect.top() * scale)),
                           QPoint(qFloor((rect.right() + 1) * scale) - 1,
                                  qFloor((rect.bottom() + 1) * scale) - 1));
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                ++counts[pixel];
                best = std::max(best, contrast(QColor(pixel), background));
            }
    }
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](auto a, auto b) { return a.second < b.second; });
    if (common == counts.end() || isInk(common->first, background))
        *problem = QStringLiteral("painted on %1, not on %2")
                       .arg(common == counts.end() ? QStringLiteral("nothing")
                                                   : describe(QColor(common->first)),
                            describe(background));
    return best;
}

} // namespace

class MainWindowLookTest : public QObject, protected WindowDriver {
    Q_OBJECT

private slots:
    void cleanup() { window.reset(); }
    void wrongVerdictLiesInTheVisiblePartOfItsBox_data();
    void wrongVerdictLiesInTheVisiblePartOfItsBox();
    void everyTextStandsOutFromWhatLiesUnderIt_data();
    void everyTextStandsOutFromWhatLiesUnderIt();
    void windowKeepsFusionsLightPaletteOnADarkDesktop();
    void answerBoxContextMenuReadsInChinese();
    void pastedAnswerCannotReorderTheResultLine_data();
    void pastedAnswerCannotReorderTheResultLine();
    void overflowMessageBreaksBetweenItsSentences();
};

void MainWindowLookTest::wrongVerdictLiesInTheVisiblePartOfItsBox_data() {
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<QString>("resultBox");
    QTest::addColumn<QString>("wrongAnswer");

    QTest::newRow("height difference") << "Text3"
                                       << "Text5"
                                       << "-9999";
    QTest::newRow("black/red") << "Text4"
                               << "Text8"
                               << "-999";
}

// The result box reaches below the window's bottom edge; its text must lie wholly above it,
// at every scale the test runs at (QT_SCALE_FACTOR).
void MainWindowLookTest::wrongVerdictLiesInTheVisiblePartOfItsBox() {
    QFETCH(QString, answerBox);
    QFETCH(QString, resultBox);
    QFETCH(QString, wrongAnswer);

    window = steadyWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QLineEdit* result = box(qPrintable(resultBox));
    click(box(qPrintable(answerBox)));
    type(wrongAnswer);
    key(Qt::Key_Return);
    QVERIFY(result->isVisible());
    QVERIFY2(result->text().contains(QStringLiteral("错误")), qPrintable(result->text()));

    const QImage picture = window->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const QColor background = result->palette().color(QPalette::Base);
    // The box's left border lies inside the window; its right border lies outside.
    const int frame = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, result);
    const int firstColumn = qCeil((result->x() + frame) * scale);
    const int top = qCeil((result->y() + frame) * scale);
    const int bottomRows = qCeil(2 * scale);

    int inkAbove = 0;
    for (int y = top; y < picture.height() - bottomRows; ++y)
        for (int x = firstColumn; x < picture.width(); ++x)
            inkAbove += isInk(picture.pixel(x, y), background);
    QVERIFY2(inkAbove > 0, "no verdict drawn in the visible part of the box");

    for (int y = picture.height() - bottomRows; y < picture.height(); ++y)
        for (int x = firstColumn; x < picture.width(); ++x)
            QVERIFY2(!isInk(picture.pixel(x, y), background),
                     qPrintable(QStringLiteral("ink at (%1, %2) of a %3x%4 picture")
                                    .arg(x)
                                    .arg(y)
                                    .arg(picture.width())
                                    .arg(picture.height())));
}

void MainWindowLookTest::everyTextStandsOutFromWhatLiesUnderIt_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("perClass");

    for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        QVERIFY(QStyleFactory::keys().contains(style, Qt::CaseInsensitive));
        QTest::addRow("%s, light", qPrintable(style)) << style << QApplication::palette() << false;
        QTest::addRow("%s, dark grey", qPrintable(style)) << style << darkGrey << false;
        QTest::addRow("%s, dark blue-grey", qPrintable(style)) << style << darkBlueGrey << false;
        QTest::addRow("%s, high-contrast black", qPrintable(style))
            << style << highContrastBlack << false;
        QTest::addRow("%s, dark grey per kind of control", qPrintable(style))
            << style << darkGrey << true;
    }
}

// What the user types and reads as the drill's answer needs 4.5:1, the captions and the red
// reading 3:1 (WCAG 2). Checked on the colours the controls paint with, and on the pixels they
// paint: the most distinct pixel of a text against the background that fills most of it.
void MainWindowLookTest::everyTextStandsOutFromWhatLiesUnderIt() {
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    QFETCH(bool, perClass);

    const Desktop desktop(style, palette, perClass);
    QApplication::setCursorFlashTime(0);
    // Gone before the desktop's style and palette are put back.
    const auto closeWindow = qScopeGuard([this] { window.reset(); });
    window = steadyWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    struct Text {
        const char* control;
        const char* under; // what lies under it: itself for a box, else the window or a label
        double least;
    };
    const auto check = [&](std::initializer_list<Text> texts) {
        QApplication::processEvents();
        const QImage picture = window->grab().toImage();
        for (const Text& text : texts) {
            const QWidget* widget = control<QWidget>(text.control);
            QVERIFY2(widget->isVisible(), text.control);
            const QWidget* under = text.under ? control<QWidget>(text.under) : window.get();
            const QColor foreground = widget->palette().color(widget->foregroundRole());
            const QColor background = under->palette().color(under->backgroundRole());
            const double ratio = contrast(foreground, background);
            QVERIFY2(ratio >= text.least,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                    .arg(text.control, describe(foreground), describe(background))
                                    .arg(ratio, 0, 'f', 2)));
            QString problem;
            const double painted =
                paintedContrast(picture, window.get(), widget, background, &problem);
            QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(text.control) + ": " + problem));
            QVERIFY2(
                painted >= text.least,
                qPrintable(
                    QStringLiteral("%1: painted %2:1").arg(text.control).arg(painted, 0, 'f', 2)));
        }
    };
    // The settings, and a problem with its height difference typed.
    click(box("Text3"));
    type("-9999");
    check({{"Label8", nullptr, 3},
           {"Text1", "Text1", 4.5},
           {"Label9", nullptr, 4.5},
           {"Text2", "Text2", 4.5},
           {"Option1", nullptr, 3},
           {"Option2", nullptr, 3},
           {"Label12", "Label12", 3},
           {"Label13", "Label12", 4.5},
           {"Text10", "Text10", 4.5},
           {"Label1", nullptr, 4.5},
           {"Label10", nullptr, 3},
           {"Label5", nullptr, 3},
           {"Label4", nullptr, 3},
           {"Label2", nullptr, 4.5},
           {"Text3", "Text3", 4.5}});
    if (QTest::currentTestFailed())
        return;

    // The wrong verdict, black on red.
    key(Qt::Key_Return);
    check({{"Text5", "Text5", 4.5}});
    if (QTest::currentTestFailed())
        return;

    // The red reading, a black/red difference typed, and the right verdict, blue on the
    // button face.
    click(box("Text4"));
    type("0");
    check({{"Label6", nullptr, 3}, {"Text4", "Text4", 4.5}});
    if (QTest::currentTestFailed())
        return;
    key(Qt::Key_Return);
    QVERIFY(box("Text8")->text().contains(QStringLiteral("正确")));
    check({{"Text8", "Text8", 4.5}});
}

// Every colour role the controls paint with is Fusion's light one, whatever the desktop hands
// Qt; the window's own colours are drawn on top of them.
void MainWindowLookTest::windowKeepsFusionsLightPaletteOnADarkDesktop() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    const Desktop desktop(QStringLiteral("Fusion"), darkGrey, true);
    const auto closeWindow = qScopeGuard([this] { window.reset(); });
    window = steadyWindow();
    const QPalette::ColorRole painted[] = {QPalette::Window,
                                           QPalette::WindowText,
                                           QPalette::Base,
                                           QPalette::Text,
                                           QPalette::Button,
                                           QPalette::ButtonText,
                                           QPalette::Light,
                                           QPalette::Midlight,
                                           QPalette::Dark,
                                           QPalette::Mid,
                                           QPalette::Shadow,
                                           QPalette::Highlight,
                                           QPalette::HighlightedText,
                                           QPalette::PlaceholderText,
                                           QPalette::BrightText,
                                           QPalette::AlternateBase};
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : painted)
            QVERIFY2(window->palette().color(group, role) == light.color(group, role),
                     qPrintable(QStringLiteral("role %1 of group %2").arg(role).arg(group)));
}

// Whatever the locale the test runs in: the program installs the translations regardless.
void MainWindowLookTest::answerBoxContextMenuReadsInChinese() {
    QVERIFY(installQtTranslations(*QCoreApplication::instance()));
    const auto removeTranslations = qScopeGuard([] {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    window = steadyWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QLineEdit* answer = box("Text3");
    click(answer);
    type("667");

    const QPoint where = answer->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, where, answer->mapToGlobal(where));
    QApplication::sendEvent(answer, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
    menu->close();
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All: each in Chinese characters, whatever
    // the translators' wording, and with no English word left (a mnemonic such as "(&U)" aside).
    QCOMPARE(items.size(), 7);
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    for (QString item : std::as_const(items)) {
        item.remove(mnemonic);
        const bool han = std::any_of(item.begin(), item.end(),
                                     [](QChar c) { return c.script() == QChar::Script_Han; });
        const bool latin = std::any_of(item.begin(), item.end(),
                                       [](QChar c) { return c.script() == QChar::Script_Latin; });
        QVERIFY2(han && !latin, qPrintable(QStringLiteral("\"%1\" is not Chinese").arg(item)));
    }
}

void MainWindowLookTest::pastedAnswerCannotReorderTheResultLine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shownAs");
    QTest::addColumn<QString>("verdict");

    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    const QString rlo(QChar(0x202E));
    const QString hebrewAlef(QChar(0x05D0));
    const QString right = QStringLiteral("正确");
    const QString wrong = QStringLiteral("错误，应等于0000");
    QTest::newRow("override before the answer") << rlo + "600" << fsi + rlo + "600" + pdi << right;
    QTest::newRow("override within the answer")
        << "60" + rlo + "0" << fsi + "60" + rlo + "0" + pdi << wrong;
    QTest::newRow("Hebrew letter") << hebrewAlef + "600" << fsi + hebrewAlef + "600" + pdi << right;
    QTest::newRow("digits") << "600"
                            << "600" << wrong;
}

// The equation and the verdict must read left to right, whatever was pasted into the answer.
void MainWindowLookTest::pastedAnswerCannotReorderTheResultLine() {
    QFETCH(QString, pasted);
    QFETCH(QString, shownAs);
    QFETCH(QString, verdict);

    window = steadyWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QLineEdit* answer = box("Text3");
    QLineEdit* result = box("Text5");
    click(answer);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(answer, QKeySequence::Paste);
    QCOMPARE(answer->text(), pasted);
    key(Qt::Key_Return);
    QVERIFY(result->isVisible());
    QCOMPARE(result->text(), "1508 - 1508=" + shownAs + "   " + verdict);

    // Where the result box draws the cursor before each of these parts, from left to right.
    QStringList parts{"1508 -", "="};
    for (const QChar character : verdict.left(4))
        parts << character;
    if (verdict.endsWith("0000"))
        parts << "0000";
    int previous = std::numeric_limits<int>::min();
    for (const QString& part : parts) {
        result->setCursorPosition(int(result->text().indexOf(part)));
        const int x = result->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        QVERIFY2(x > previous,
                 qPrintable(QStringLiteral("\"%1\" is drawn out of order").arg(part)));
        previous = x;
    }
}

// The message is two sentences; laid out at the width its box gives it, each is one line, and
// no line breaks inside a word.
void MainWindowLookTest::overflowMessageBreaksBetweenItsSentences() {
    window = steadyWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    click(box("Text1"));
    type("4e4");

    // Read once the message box is up, then closed; it is modal, so the click below returns
    // only then.
    QStringList lines;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&lines, &reader] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!message || !message->isVisible())
            return;
        reader.stop();
        const auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            // As the label lays it out: its text wrapped at word boundaries to its width.
            QString text = label->text();
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            QTextLayout layout(text, label->font(), const_cast<QLabel*>(label));
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(label->contentsRect().width());
                QString shown = text.mid(line.textStart(), line.textLength());
                shown.remove(QChar::LineSeparator);
                lines << shown;
            }
            layout.endLayout();
        }
        message->close();
    });
    reader.start();
    click(box("Text3"));
    QCOMPARE(lines, QStringList({"溢出：数值超出 -32768～32767 的范围。",
                                 "请检查黑尺读数范围和黑红面读数差范围的设置。"}));
}

QELVORAN_TEST_MAIN(MainWindowLookTest)
#include "main_window_look_test.moc"
