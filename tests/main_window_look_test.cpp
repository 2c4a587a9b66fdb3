#include "window/main_window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QtMath>
#include <QtTest>

#include <memory>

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

} // namespace

class MainWindowLookTest : public QObject {
    Q_OBJECT

private slots:
    void wrongVerdictLiesInTheVisiblePartOfItsBox_data();
    void wrongVerdictLiesInTheVisiblePartOfItsBox();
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

    const auto window = steadyWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* answer = window->findChild<QLineEdit*>(answerBox);
    auto* result = window->findChild<QLineEdit*>(resultBox);
    QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, answer->rect().center());
    QTest::keyClicks(answer, wrongAnswer);
    QTest::keyClick(answer, Qt::Key_Return);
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

QTEST_MAIN(MainWindowLookTest)
#include "main_window_look_test.moc"
