// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "test_main.h"
#include "window/main_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGlyphRun>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

// Lines split into two kinds so the test can check each line's frame shape, HLine or VLine, from
// the kind alone.
enum class Kind { Label, TextBox, Option, HorizontalLine, VerticalLine };

// Design font of one control. controlMatchesDesign compares it field by field with the widget's
// QFont, or with the application font for the widget when family is empty.
struct Face {
    QString family; // empty: the platform's default font for the kind of control
    // Compared exactly with QFont::pointSizeF, so fractional sizes such as 10.5 must come through
    // unrounded.
    qreal points = 0;
    bool bold = false;
    bool italic = false;
};

const QString sans = QStringLiteral("微软雅黑");
const QString serif = QStringLiteral("宋体");

// Empty family: used for the hidden placeholders and for lines, whose font is not checked beyond
// matching QApplication::font for the widget.
const Face defaultFace{};
const Face sans105{sans, 10.5, false, false};
const Face sans105Bold{sans, 10.5, true, false};
const Face sans9Bold{sans, 9, true, false};
const Face sans12Bold{sans, 12, true, false};
const Face sans12BoldItalic{sans, 12, true, true};
const Face serif9Bold{serif, 9, true, false};

// QLineEdit's own limit: the box takes any answer the user types.
constexpr int noLimit = 32767;

// The form is designed in twips, 15 to the pixel.
QRect twips(int left, int top, int width, int height) {
    // Integer division drops any remainder: twips(120, 360, 615, 375) gives QRect(8, 24, 41, 25).
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A line is one pixel thick and covers both of its end points.
QRect lineTwips(int x1, int y1, int x2, int y2) {
    // The two-point QRect constructor includes both corners: lineTwips(1560, 0, 1560, 840) runs
    // from (104, 0) to (104, 56), a 1 by 57 rectangle.
    return QRect(QPoint(x1 / 15, y1 / 15), QPoint(x2 / 15, y2 / 15));
}

// How controlHasDesignedColour resolves each expected colour: the window's Highlight, the
// application palette for the widget's class, or a fixed RGB value.
enum class Expected { SystemHighlight, KindDefault, Red, White };

} // namespace

// Registered so QTest::addColumn and QFETCH can carry these types through QVariant in the
// data-driven tests.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Face)
Q_DECLARE_METATYPE(Expected)

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each one starts with a fresh window.
    void init();
    void cleanup();

    // Each row's data tag is the control's object name; the test looks the control up by that tag.
    void controlMatchesDesign_data();
    void controlMatchesDesign();
    void controlSetIsExactlyTheDesigned();
    void windowHasFixedSizeCaptionAndIcon();
    void startsWithDefaultSettingsAndFocusOnText1();
    void overlappingControlsStackAsDesigned_data();
    void overlappingControlsStackAsDesigned();
    void controlHasDesignedColour_data();
    void controlHasDesignedColour();
    void onlyLabel12PaintsItsBackground();
    void toleranceCaptionWrapsOntoTwoLines();
    void chineseTextIsDrawnInSimplifiedChineseFace_data();
    void chineseTextIsDrawnInSimplifiedChineseFace();
    void rareCharacterKeepsSimplifiedChineseShapes_data();
    void rareCharacterKeepsSimplifiedChineseShapes();

private:
    // Searches the window's children recursively by object name and returns null when none
    // matches, so callers check the result or rely on the set test.
    QWidget* control(const char* name) const;
    // Shows the window and waits until it is exposed and its pending events have run.
    void showFirstFrame();

    // Owned by the fixture; init replaces it and cleanup destroys it.
    std::unique_ptr<MainWindow> window_;
    // Filled by the window's overflow reporter; cleanup requires it to be empty, so any overflow
    // report during a test fails that test.
    QStringList overflowReports_;
};

namespace {

// The 27 object names the window must have, Text9 and Label11 excepted. Used for the exact-set
// check and to build the stacking pairs.
const QStringList designedControls{
    "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6", "Label7", "Label8", "Label9",
    "Label10", "Label12", "Label13", "Text1",   "Text2",   "Text3",  "Text4",  "Text5",  "Text6",
    "Text7",   "Text8",   "Text10",  "Option1", "Option2", "Line1",  "Line2",  "Line3",  "Line4"};

// Row values must follow the column order declared in controlMatchesDesign_data. maxLength
// defaults to the QLineEdit limit and is read only for text boxes.
void addControl(const char* name, Kind kind, QRect geometry, bool shown, const QString& text,
                const Face& face, bool centred, int maxLength = noLimit) {
    QTest::newRow(name) << kind << geometry << shown << text << maxLength << face << centred;
}

// Kind follows from the end points: equal y values give a horizontal line. Line3 (1560, 0, 1560,
// 840) is vertical. The text, face and centring columns are filled only to complete the row,
// because the line branch returns before reading them.
void addLine(const char* name, int x1, int y1, int x2, int y2) {
    QTest::newRow(name) << (y1 == y2 ? Kind::HorizontalLine : Kind::VerticalLine)
                        << lineTwips(x1, y1, x2, y2) << true << QString() << noLimit << defaultFace
                        << false;
}

} // namespace

// Installs the reporter before any test code runs, so reports made while a test drives the window
// are caught.
void MainWindowLayoutTest::init() {
    window_ = std::make_unique<MainWindow>();
    overflowReports_.clear();
    window_->setOverflowReporter([this](const QString& message) { overflowReports_ << message; });
}

// Pending events run first and the window is destroyed before the comparison, so reports from
// queued work or from teardown still count.
void MainWindowLayoutTest::cleanup() {
    QCoreApplication::processEvents();
    window_.reset();
    QCOMPARE(overflowReports_, QStringList());
}

QWidget* MainWindowLayoutTest::control(const char* name) const {
    return window_->findChild<QWidget*>(QLatin1String(name));
}

// Columns are read back by QFETCH under these names and types, so a name or type change must be
// made in both functions.
void MainWindowLayoutTest::controlMatchesDesign_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<Face>("face");
    QTest::addColumn<bool>("centred");

    using enum Kind;
    // Named booleans for the shown and centred columns, so each row reads as the design states it.
    const bool hidden = false;
    const bool shown = true;
    const bool centred = true;
    const bool left = false;

    // Settings band.
    addControl("Label8", Label, twips(120, 0, 1575, 375), shown, "黑尺读数范围：", sans105, left);
    // Settings boxes carry their own length limits: 4, 4 and 2 characters for the three settings.
    addControl("Text1", TextBox, twips(120, 360, 615, 375), shown, "15", sans105, centred, 4);
    addControl("Label9", Label, twips(720, 360, 255, 255), shown, "~", sans9Bold, left);
    addControl("Text2", TextBox, twips(840, 360, 615, 390), shown, "3000", sans105, centred, 4);
    addLine("Line3", 1560, 0, 1560, 840);
    addControl("Option1", Option, twips(1680, 120, 975, 255), shown, "K=4687", sans9Bold, left);
    addControl("Option2", Option, twips(1680, 480, 975, 255), shown, "K=4787", sans9Bold, left);
    addLine("Line4", 2760, 0, 2760, 840);
    addControl("Label12", Label, twips(2880, 0, 1455, 615), shown, "黑红面读数差范围：", sans105,
               left);
    addControl("Label13", Label, twips(3480, 480, 375, 255), shown, "土", serif9Bold, centred);
    addControl("Text10", TextBox, twips(3840, 360, 375, 375), shown, "6", sans105, centred, 2);
    addLine("Line1", 0, 840, 4440, 840);

    // Problem band.
    addControl("Label1", Label, twips(600, 960, 735, 375), shown, "", sans12Bold, left);
    addControl("Label10", Label, twips(1320, 960, 735, 375), shown, "+K-", sans12BoldItalic, left);
    addControl("Label6", Label, twips(1920, 960, 735, 375), shown, "", sans12Bold, left);
    addControl("Label5", Label, twips(2640, 960, 255, 255), shown, "=", sans12Bold, left);
    addControl("Text4", TextBox, twips(3000, 960, 855, 420), shown, "", sans12Bold, centred, 4);
    addControl("Label4", Label, twips(480, 1200, 135, 255), shown, "—", sans12Bold, left);
    addControl("Label2", Label, twips(600, 1440, 735, 375), shown, "", sans12Bold, left);
    addControl("Text3", TextBox, twips(480, 1800, 855, 420), shown, "", sans12Bold, centred, 5);
    // Hidden placeholders keep their own names as text and the default face; only their geometry
    // and hidden state are design values.
    addControl("Label3", Label, twips(2640, 1680, 735, 375), hidden, "Label3", defaultFace, left);
    addControl("Label7", Label, twips(3480, 1800, 735, 255), hidden, "Label7", defaultFace, left);
    addControl("Text7", TextBox, twips(2640, 2040, 735, 375), hidden, "Text7", defaultFace, left);
    addControl("Text6", TextBox, twips(3360, 2040, 855, 375), hidden, "Text6", defaultFace, left);
    addLine("Line2", 0, 2400, 4320, 2400);

    // Result band: both boxes reach past the client area's bottom and right edges.
    addControl("Text5", TextBox, twips(0, 2400, 4335, 495), hidden, "Text5", sans105Bold, centred);
    addControl("Text8", TextBox, twips(0, 2400, 4335, 495), hidden, "Text8", sans105Bold, centred);
}

// The window on screen as the user first sees it, with what waits for its first frame done.
void MainWindowLayoutTest::showFirstFrame() {
    // Used where a check depends on work the window does once it is on screen, such as setting its
    // icon.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Waiting for exposure alone does not run events queued for the first frame; this call lets
    // them run before the checks.
    QCoreApplication::processEvents();
}

void MainWindowLayoutTest::controlMatchesDesign() {
    QFETCH(Kind, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(Face, face);
    QFETCH(bool, centred);

    showFirstFrame();
    // The data tag is the control name, so each row looks up its own widget.
    QWidget* widget = control(QTest::currentDataTag());
    QVERIFY(widget);
    // Controls must be direct children of the window; the stacking test also depends on this,
    // since it reads the window's children list.
    QCOMPARE(widget->parentWidget(), window_.get());
    QCOMPARE(widget->geometry(), geometry);
    // isVisibleTo the window separates controls hidden by design from ones merely not yet painted.
    QCOMPARE(widget->isVisibleTo(window_.get()), shown);

    const auto* label = qobject_cast<QLabel*>(widget);
    const auto* textBox = qobject_cast<QLineEdit*>(widget);
    const auto* option = qobject_cast<QRadioButton*>(widget);
    // Left unset for radio buttons; it is read only when the kind is not Option.
    Qt::Alignment alignment;
    switch (kind) {
    case Kind::Label:
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        alignment = label->alignment();
        break;
    case Kind::TextBox:
        QVERIFY(textBox);
        QCOMPARE(textBox->text(), text);
        QCOMPARE(textBox->maxLength(), maxLength);
        alignment = textBox->alignment();
        break;
    case Kind::Option:
        QVERIFY(option);
        QCOMPARE(option->text(), text);
        break;
    case Kind::HorizontalLine:
    case Kind::VerticalLine: {
        // QLabel is a QFrame too: a line must be a bare frame.
        QCOMPARE(widget->metaObject(), &QFrame::staticMetaObject);
        const auto* frame = static_cast<QFrame*>(widget);
        // The line's direction must match its kind, which addLine derived from the end points.
        QCOMPARE(frame->frameShape(), kind == Kind::HorizontalLine ? QFrame::HLine : QFrame::VLine);
        // Lines end the test here; they have no alignment or font to check.
        return;
    }
    }

    // Only the horizontal bits are compared: AlignHCenter|AlignVCenter masks to AlignHCenter, so
    // vertical alignment is free.
    if (kind != Kind::Option)
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);

    const QFont font = widget->font();
    if (face.family.isEmpty()) {
        QCOMPARE(font, QApplication::font(widget));
        return;
    }
    // The design face is asked for where it is installed (under its Chinese or its Latin
    // name); elsewhere the program's own stand-in is, and the design face is not named.
    const bool isSans = face.family == sans;
    const QString latinName = isSans ? QStringLiteral("Microsoft YaHei") : QStringLiteral("SimSun");
    const QString standIn =
        isSans ? QStringLiteral("Qelvoran Sans") : QStringLiteral("Qelvoran Serif");
    // First requested family; value(0) yields an empty string when the list is empty, which
    // matches no accepted name.
    const QString requested = font.families().value(0);
    if (QFontDatabase::hasFamily(face.family))
        QVERIFY2(requested == face.family || requested == latinName, qPrintable(requested));
    else
        QCOMPARE(requested, standIn);
    // Exact comparison; 9, 10.5 and 12 are all exactly representable, so no tolerance is needed.
    QCOMPARE(font.pointSizeF(), face.points);
    QCOMPARE(font.bold(), face.bold);
    QCOMPARE(font.italic(), face.italic);
}

void MainWindowLayoutTest::controlSetIsExactlyTheDesigned() {
    QStringList named;
    // findChildren searches recursively, so named grandchildren count as well; unnamed children
    // are skipped.
    for (QWidget* child : window_->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        // Qt's own helper widgets (a line edit's clear button and the like) carry "qt_" names.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            named << name;
    }
    // Both lists are sorted, so creation order does not matter, only the exact set of names.
    named.sort();
    QStringList expected = designedControls;
    expected.sort();
    QCOMPARE(named, expected);
    // Named explicitly as well, so the failure is clear if either name is ever added.
    QVERIFY(!control("Text9"));
    QVERIFY(!control("Label11"));
}

void MainWindowLayoutTest::windowHasFixedSizeCaptionAndIcon() {
    // Minimum and maximum equal to the size make the window unresizable; these are checked before
    // the window is shown.
    const QSize client(288, 184);
    QCOMPARE(window_->size(), client);
    QCOMPARE(window_->minimumSize(), client);
    QCOMPARE(window_->maximumSize(), client);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Qelvoran"));

    // The icon is set once the window's first frame is on screen.
    showFirstFrame();
    // Polls while processing events, up to QTRY's default timeout, because the icon may arrive
    // only after the first frame.
    QTRY_VERIFY(!window_->windowIcon().isNull());
    QList<QSize> sizes = window_->windowIcon().availableSizes();
    // Sorted by width alone, which gives a fixed order here because every expected size is square.
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}};
    QCOMPARE(sizes, expected);
}

void MainWindowLayoutTest::startsWithDefaultSettingsAndFocusOnText1() {
    window_->show();
    // Waits for activation rather than exposure, because the focus widget is set only in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    QCOMPARE(QApplication::focusWidget(), control("Text1"));
    QCOMPARE(qobject_cast<QLineEdit*>(control("Text1"))->text(), QStringLiteral("15"));
    QCOMPARE(qobject_cast<QLineEdit*>(control("Text2"))->text(), QStringLiteral("3000"));
    QCOMPARE(qobject_cast<QLineEdit*>(control("Text10"))->text(), QStringLiteral("6"));
    QVERIFY(qobject_cast<QRadioButton*>(control("Option1"))->isChecked());
    QVERIFY(!qobject_cast<QRadioButton*>(control("Option2"))->isChecked());
    // The window becoming active put the focus on Text1; that draws no problem.
    for (const char* problemLabel : {"Label1", "Label2", "Label6"})
        QCOMPARE(qobject_cast<QLabel*>(control(problemLabel))->text(), QString());
}

// Each row names two overlapping controls that must appear in this order. Three fixed pairs, then
// each of the 11 inputs over each of the 16 labels and lines: 179 rows in all.
void MainWindowLayoutTest::overlappingControlsStackAsDesigned_data() {
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    const auto addPair = [](const QString& upper, const QString& lower) {
        QTest::addRow("%s over %s", qPrintable(upper), qPrintable(lower)) << upper << lower;
    };
    addPair("Text8", "Text5");
    addPair("Label13", "Label12");
    addPair("Label10", "Label6");

    const QStringList inputs{"Text1", "Text2", "Text3",  "Text4",   "Text5",  "Text6",
                             "Text7", "Text8", "Text10", "Option1", "Option2"};
    // Only labels and lines serve as the lower control; inputs never need to lie under another
    // input, except the fixed Text8/Text5 pair.
    for (const QString& lower : designedControls) {
        if (!lower.startsWith(QLatin1String("Label")) && !lower.startsWith(QLatin1String("Line")))
            continue;
        for (const QString& upper : inputs)
            addPair(upper, lower);
    }
}

void MainWindowLayoutTest::overlappingControlsStackAsDesigned() {
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    QWidget* upperControl = control(qPrintable(upper));
    QWidget* lowerControl = control(qPrintable(lower));
    QVERIFY(upperControl && lowerControl);
    // Sibling order means nothing across different parents, so both controls must share one before
    // their indices are compared.
    QCOMPARE(upperControl->parent(), lowerControl->parent());
    // Siblings paint in the order of their parent's children: the later one lies on top.
    const QObjectList& siblings = window_->children();
    // A later index in the window's children list means the control is painted later and lies on
    // top.
    QVERIFY2(siblings.indexOf(upperControl) > siblings.indexOf(lowerControl),
             qPrintable(upper + " lies under " + lower));
}

void MainWindowLayoutTest::controlHasDesignedColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<Expected>("colour");

    using enum Expected;
    for (const char* name :
         {"Label8", "Option1", "Option2", "Label12", "Label10", "Label5", "Label4"})
        QTest::addRow("%s text", name) << name << QPalette::WindowText << SystemHighlight;
    for (const char* name : {"Label9", "Label13", "Label1", "Label2"})
        QTest::addRow("%s text", name) << name << QPalette::WindowText << KindDefault;
    QTest::newRow("Label6 text") << "Label6" << QPalette::WindowText << Red;
    QTest::newRow("Text3 background") << "Text3" << QPalette::Base << White;
    QTest::newRow("Text5 background") << "Text5" << QPalette::Base << Red;
    QTest::newRow("Text8 background") << "Text8" << QPalette::Base << Red;
    for (const char* name : {"Text1", "Text2", "Text10", "Text4"})
        QTest::addRow("%s background", name) << name << QPalette::Base << KindDefault;
}

void MainWindowLayoutTest::controlHasDesignedColour() {
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(Expected, colour);

    QWidget* widget = control(qPrintable(name));
    QVERIFY(widget);
    QColor expected;
    switch (colour) {
    case Expected::SystemHighlight:
        // Highlight is read from the window's palette, not the control's, so the caption tracks
        // the window.
        expected = window_->palette().color(QPalette::Highlight);
        break;
    case Expected::KindDefault:
        // QApplication::palette(widget) is the palette for the widget's class, free of anything
        // the window set on it.
        expected = QApplication::palette(widget).color(role);
        break;
    case Expected::Red:
        expected = QColor(255, 0, 0);
        break;
    case Expected::White:
        expected = QColor(255, 255, 255);
        break;
    }
    // QPalette::color(role) reads the palette's current colour group.
    QCOMPARE(widget->palette().color(role), expected);
}

void MainWindowLayoutTest::onlyLabel12PaintsItsBackground() {
    const QList<QLabel*> labels = window_->findChildren<QLabel*>();
    // The count equals the 12 Label names, so no other QLabel child exists.
    QCOMPARE(labels.size(), 12);
    // A boolean equality: the fill must be on for Label12 and off for every other label.
    for (const QLabel* label : labels)
        QVERIFY2(label->autoFillBackground() == (label->objectName() == QLatin1String("Label12")),
                 qPrintable(label->objectName()));
}

void MainWindowLayoutTest::toleranceCaptionWrapsOntoTwoLines() {
    const auto* label = qobject_cast<QLabel*>(control("Label12"));
    QVERIFY(label->wordWrap());
    const QFontMetrics metrics(label->font());
    // A height of 1000 is far more than two lines need, so the bounding rectangle is not cut short
    // by it.
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text());
    // Integer division accepts any height from two line spacings up to just under three: a height
    // of 41 with a spacing of 20 gives 2.
    QCOMPARE(wrapped.height() / metrics.lineSpacing(), 2);
}

void MainWindowLayoutTest::chineseTextIsDrawnInSimplifiedChineseFace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QStringList>("faces");

    const QStringList sansFaces{sans, "Microsoft YaHei", "Qelvoran Sans"};
    const QStringList serifFaces{serif, "SimSun", "Qelvoran Serif"};
    QTest::newRow("Label8") << "Label8"
                            << "黑尺读数范围：" << sansFaces;
    QTest::newRow("Label12") << "Label12"
                             << "黑红面读数差范围：" << sansFaces;
    QTest::newRow("Label13") << "Label13"
                             << "土" << serifFaces;
    QTest::newRow("Label4") << "Label4"
                            << "—" << sansFaces;
    // The result boxes show the verdicts, "正确" or "错误，应等于…", and quote the answer as typed,
    // in full-width forms from a Chinese input method too.
    QTest::newRow("Text5") << "Text5"
                           << "正确错误，应等于－１６３．Ｅ" << sansFaces;
    QTest::newRow("Text8") << "Text8"
                           << "正确错误，应等于－１６３．Ｅ" << sansFaces;
    // The answer box may receive full-width digits and signs as well as U+2212, the minus sign.
    QTest::newRow("Text3") << "Text3"
                           << "－０１２３４５６７８９．＋Ｅｅ\u2212" << sansFaces;
    // The overflow message takes the settings caption's font; so do Qt's own texts (the
    // application's font): the context menu and the message box's button.
    QTest::newRow("overflow message")
        << "Label8"
        << "溢出：数值超出 -32768～32767 的范围。请检查黑尺读数范围和黑红面读数差范围的设置。"
        << sansFaces;
    QTest::newRow("Qt's texts") << "Label8"
                                << "撤消重做剪切复制粘贴删除全选确定" << sansFaces;
}

void MainWindowLayoutTest::chineseTextIsDrawnInSimplifiedChineseFace() {
    QFETCH(QString, name);
    QFETCH(QString, characters);
    QFETCH(QStringList, faces);

    showFirstFrame();
    const QFont font = control(qPrintable(name))->font();
    // QFontInfo reports the family actually matched, not the requested one; startsWith also lets a
    // resolved name with extra text after an accepted face name pass.
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(std::any_of(faces.begin(), faces.end(),
                         [&](const QString& face) { return resolved.startsWith(face); }),
             qPrintable("resolved to " + resolved));
    // The face itself has the glyphs: no fallback to another face for some of them.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    // toUcs4 yields whole code points, so a character outside the BMP is checked as one character,
    // not as two surrogates.
    for (const char32_t character : characters.toUcs4())
        QVERIFY2(raw.supportsCharacter(character),
                 qPrintable(QStringLiteral("U+%1 missing from %2")
                                .arg(quint32(character), 4, 16, QLatin1Char('0'))
                                .arg(raw.familyName())));
}

// A character the program's own face lacks, typed or pasted by a user, comes from the installed
// simplified-Chinese face: left to fontconfig, it would take Japanese shapes (骨 and 直 differ).
void MainWindowLayoutTest::rareCharacterKeepsSimplifiedChineseShapes_data() {
    // Rows name the box whose drawn faces are checked after the answer box's text is set.
    QTest::addColumn<QString>("name");
    QTest::newRow("answer box") << "Text3";
    QTest::newRow("result line") << "Text5";
}

void MainWindowLayoutTest::rareCharacterKeepsSimplifiedChineseShapes() {
    QFETCH(QString, name);
    const QString installed = QStringLiteral("Noto Sans CJK SC");
    // A missing face fails the test instead of skipping it, since the expected results name that
    // face.
    if (!QFontDatabase::hasFamily(installed))
        QFAIL("missing: Noto Sans CJK SC (Debian package fonts-noto-cjk)");
    showFirstFrame();
    // Shapes the box's text in the box's font and collects the family of every glyph run, so
    // fallback faces that draw some characters show up in the list.
    const auto familiesDrawing = [this](const char* boxName) {
        const auto* box = static_cast<QLineEdit*>(control(boxName));
        QTextLayout layout(box->text(), box->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns())
            families << run.rawFont().familyName();
        // Sorting and removing duplicates make the result independent of run order; the expected
        // lists below are written in sorted order.
        families.sort();
        families.removeDuplicates();
        return families;
    };

    // The text mixes a digit with two characters whose shapes differ between Chinese and Japanese
    // faces.
    static_cast<QLineEdit*>(control("Text3"))->setText(QStringLiteral("1骨直"));
    QCOMPARE(familiesDrawing(qPrintable(name)), QStringList({installed, "Qelvoran Sans"}));
    // Back to the window's own characters: drawn in its own face alone.
    static_cast<QLineEdit*>(control("Text3"))->setText(QStringLiteral("１２"));
    QCOMPARE(familiesDrawing(qPrintable(name)), QStringList({"Qelvoran Sans"}));
}

QELVORAN_TEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
