// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Time the real window takes to handle the user's two frequent actions in an answer box: a
// typed digit (change handling: check and result line) and Enter (draw and show). The user
// alternates them, so they are timed alternately, each from the state the other leaves: a digit
// replaces the answer that Enter selected, Enter reveals the verdict the digit composed.
// QtTest reports each median as the benchmark result of its function, in nanoseconds.
#include "window/application.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int repetitions = 2001;

qreal median(std::vector<qint64> nanoseconds) {
    const auto middle = nanoseconds.begin() + nanoseconds.size() / 2;
    std::nth_element(nanoseconds.begin(), middle, nanoseconds.end());
    return qreal(*middle);
}

struct Medians {
    qreal keystroke = 0;
    qreal enter = 0;
};

} // namespace

class WindowBenchmark : public QObject {
    Q_OBJECT

private slots:
    void keystroke_data() { addAnswerBoxes(); }
    void keystroke();
    void enter_data() { addAnswerBoxes(); }
    void enter();

private:
    static void addAnswerBoxes();
    static void runAnswerCycles(Medians& medians);
};

void WindowBenchmark::addAnswerBoxes() {
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<QString>("resultBox");
    QTest::addColumn<bool>("painted");
    // Handling alone is what the handlers cost; "painted" adds the repaint the user waits for.
    QTest::newRow("Text3") << "Text3"
                           << "Text5" << false;
    QTest::newRow("Text4") << "Text4"
                           << "Text8" << false;
    QTest::newRow("Text3, painted") << "Text3"
                                    << "Text5" << true;
}

void WindowBenchmark::runAnswerCycles(Medians& medians) {
    QFETCH(QString, answerBox);
    QFETCH(QString, resultBox);
    QFETCH(bool, painted);

    MainWindow window;
    int overflowReports = 0;
    window.setOverflowReporter([&overflowReports](const QString&) { ++overflowReports; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* answer = window.findChild<QLineEdit*>(answerBox);
    auto* result = window.findChild<QLineEdit*>(resultBox);
    QVERIFY(answer && result);
    QTest::mouseClick(answer, Qt::LeftButton); // enters the exercise: the first problem
    QCoreApplication::processEvents();

    std::vector<qint64> keystrokes;
    std::vector<qint64> enters;
    keystrokes.reserve(repetitions);
    enters.reserve(repetitions);
    QElapsedTimer timer;
    for (int i = 0; i < repetitions; ++i) {
        // Successive digits differ, so each one changes the answer it replaces.
        const QChar digit('0' + i % 10);
        timer.start();
        QTest::keyClick(answer, Qt::Key(Qt::Key_0 + i % 10));
        if (painted)
            QCoreApplication::processEvents();
        keystrokes.push_back(timer.nsecsElapsed());
        QCOMPARE(answer->text(), QString(digit));
        QVERIFY(result->isHidden());

        timer.start();
        QTest::keyClick(answer, Qt::Key_Return);
        if (painted)
            QCoreApplication::processEvents();
        enters.push_back(timer.nsecsElapsed());
        QCOMPARE(answer->selectedText(), QString(digit));
        QVERIFY(result->isVisible());
        QVERIFY(result->text().contains(QLatin1Char('=') + digit + QLatin1Char(' ')));
    }
    QCoreApplication::processEvents(); // an overflow report would be queued
    QCOMPARE(overflowReports, 0);

    medians.keystroke = median(std::move(keystrokes));
    medians.enter = median(std::move(enters));
}

void WindowBenchmark::keystroke() {
    Medians medians;
    runAnswerCycles(medians);
    if (!QTest::currentTestFailed())
        QTest::setBenchmarkResult(medians.keystroke, QTest::WalltimeNanoseconds);
}

void WindowBenchmark::enter() {
    Medians medians;
    runAnswerCycles(medians);
    if (!QTest::currentTestFailed())
        QTest::setBenchmarkResult(medians.enter, QTest::WalltimeNanoseconds);
}

int main(int argc, char* argv[]) {
    // No display needed; an explicit QT_QPA_PLATFORM still wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DrillApplication app(argc, argv);
    WindowBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "window_benchmark.moc"
