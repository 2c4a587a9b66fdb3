// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Which answers the result line isolates, and with how many isolates, character by character.
#include "window/answer_isolation.h"

#include <QTest>

namespace {

// FSI and PDI, the isolate around an answer that could reorder the rest of the line.
const QString FSI(QChar(0x2068));
// U+2068 opens a first-strong isolate and U+2069 closes it, so the answer's direction is settled
// inside it, apart from the rest of the line.
const QString PDI(QChar(0x2069));

// The expected output for an answer that needs isolating but has no isolate characters of its own:
// one FSI before it and one PDI after it.
QString isolated(const QString& typed) { return FSI + typed + PDI; }

} // namespace

class AnswerIsolationTest : public QObject {
    Q_OBJECT

private slots:
    void isolatesAnAnswerOnlyWhenItCouldReorderTheLine_data();
    void isolatesAnAnswerOnlyWhenItCouldReorderTheLine();
};

// Each row pairs a typed answer with the exact quoted text expected, so the rows trace how many
// isolate characters are added and where.
void AnswerIsolationTest::isolatesAnAnswerOnlyWhenItCouldReorderTheLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");

    // Bidirectional marks and overrides; isolates, each closed off with one more.
    QTest::newRow("left-to-right mark")
        << QStringLiteral("\u200E667") << isolated(QStringLiteral("\u200E667"));
    QTest::newRow("right-to-left mark")
        << QStringLiteral("667\u200F") << isolated(QStringLiteral("667\u200F"));
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E2306") << isolated(QStringLiteral("\u202E2306"));
    // One isolate initiator in the answer adds one more PDI after the outer one, closing the
    // initiator before the line goes on.
    QTest::newRow("left-to-right isolate")
        << QStringLiteral("\u2066667") << FSI + QStringLiteral("\u2066667") + PDI + PDI;
    QTest::newRow("right-to-left isolate left open")
        << QStringLiteral("\u2067\u202E6") << FSI + QStringLiteral("\u2067\u202E6") + PDI + PDI;
    QTest::newRow("first strong isolate")
        << QStringLiteral("\u2068667") << FSI + QStringLiteral("\u2068667") + PDI + PDI;
    // A PDI in the answer gets an extra FSI in front of it, so that PDI pops this added isolate
    // rather than one outside the answer.
    QTest::newRow("pop directional isolate")
        << QStringLiteral("\u2069\u202E6")
        << FSI + FSI + QStringLiteral("\u2069\u202E6") + PDI + PDI;
    // Initiators and PDIs are counted, not paired: one extra FSI for the PDI and one extra PDI for
    // the initiator, giving two FSIs and three PDIs in all.
    QTest::newRow("balanced isolate")
        << QStringLiteral("\u20676\u2069")
        << FSI + FSI + QStringLiteral("\u20676\u2069") + PDI + PDI + PDI;
    // Other format characters.
    QTest::newRow("soft hyphen") << QStringLiteral("6\u00AD67")
                                 << isolated(QStringLiteral("6\u00AD67"));
    QTest::newRow("zero width joiner")
        << QStringLiteral("\u200D667") << isolated(QStringLiteral("\u200D667"));
    QTest::newRow("byte order mark")
        << QStringLiteral("\uFEFF667") << isolated(QStringLiteral("\uFEFF667"));
    // Right-to-left letters and digits turn the line as well.
    QTest::newRow("Hebrew letter")
        << QStringLiteral("\u05D0667") << isolated(QStringLiteral("\u05D0667"));
    QTest::newRow("Arabic letter")
        << QStringLiteral("\u0627667") << isolated(QStringLiteral("\u0627667"));
    QTest::newRow("Arabic-Indic digits")
        << QStringLiteral("\u0666\u0666\u0667") << isolated(QStringLiteral("\u0666\u0666\u0667"));
    // Ordinary answers go in as typed.
    QTest::newRow("digits") << QStringLiteral("667") << QStringLiteral("667");
    QTest::newRow("sign and letters") << QStringLiteral("-667ab") << QStringLiteral("-667ab");
    // An empty answer stays empty, with no isolate pair around nothing.
    QTest::newRow("nothing") << QString() << QString();
    // Characters that are neither right-to-left nor format characters leave the answer as typed,
    // whatever script they come from.
    QTest::newRow("Chinese numerals") << QStringLiteral("六六七") << QStringLiteral("六六七");
    QTest::newRow("full-width digits")
        << QStringLiteral("\uFF16\uFF16\uFF17") << QStringLiteral("\uFF16\uFF16\uFF17");
    QTest::newRow("accented Latin") << QStringLiteral("667\u00E9") << QStringLiteral("667\u00E9");
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
}

// The whole QString is compared, so both the order and the count of added characters must match.
void AnswerIsolationTest::isolatesAnAnswerOnlyWhenItCouldReorderTheLine() {
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    QCOMPARE(isolatedForResultLine(typed), quoted);
}

// No QApplication is created, so isolatedForResultLine is called with no widgets at all.
QTEST_APPLESS_MAIN(AnswerIsolationTest)
#include "answer_isolation_test.moc"
