// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Which answers the result line isolates, and with how many isolates, character by character.
#include "window/answer_isolation.h"

#include <QTest>

namespace {

// FSI and PDI, the isolate around an answer that could reorder the rest of the line.
const QString FSI(QChar(0x2068));
const QString PDI(QChar(0x2069));

QString isolated(const QString& typed) { return FSI + typed + PDI; }

} // namespace

class AnswerIsolationTest : public QObject {
    Q_OBJECT

private slots:
    void isolatesAnAnswerOnlyWhenItCouldReorderTheLine_data();
    void isolatesAnAnswerOnlyWhenItCouldReorderTheLine();
};

void AnswerIsolationTest::isolatesAnAnswerOnlyWhenItCouldReorderTheLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");

    // Bidirectional marks, embeddings, overrides and isolates.
    QTest::newRow("left-to-right mark")
        << QStringLiteral("\u200E667") << isolated(QStringLiteral("\u200E667"));
    QTest::newRow("right-to-left mark")
        << QStringLiteral("667\u200F") << isolated(QStringLiteral("667\u200F"));
    QTest::newRow("Arabic letter mark")
        << QStringLiteral("\u061C667") << isolated(QStringLiteral("\u061C667"));
    QTest::newRow("left-to-right embedding")
        << QStringLiteral("\u202A667") << isolated(QStringLiteral("\u202A667"));
    QTest::newRow("right-to-left embedding")
        << QStringLiteral("\u202B667") << isolated(QStringLiteral("\u202B667"));
    QTest::newRow("pop directional formatting")
        << QStringLiteral("\u202C667") << isolated(QStringLiteral("\u202C667"));
    QTest::newRow("left-to-right override")
        << QStringLiteral("\u202D667") << isolated(QStringLiteral("\u202D667"));
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E2306") << isolated(QStringLiteral("\u202E2306"));
    QTest::newRow("left-to-right isolate")
        << QStringLiteral("\u2066667") << FSI + QStringLiteral("\u2066667") + PDI + PDI;
    QTest::newRow("right-to-left isolate left open")
        << QStringLiteral("\u2067\u202E6") << FSI + QStringLiteral("\u2067\u202E6") + PDI + PDI;
    QTest::newRow("first strong isolate")
        << QStringLiteral("\u2068667") << FSI + QStringLiteral("\u2068667") + PDI + PDI;
    QTest::newRow("pop directional isolate")
        << QStringLiteral("\u2069\u202E6")
        << FSI + FSI + QStringLiteral("\u2069\u202E6") + PDI + PDI;
    QTest::newRow("balanced isolate")
        << QStringLiteral("\u20676\u2069")
        << FSI + FSI + QStringLiteral("\u20676\u2069") + PDI + PDI + PDI;
    // Other format characters.
    QTest::newRow("soft hyphen") << QStringLiteral("6\u00AD67")
                                 << isolated(QStringLiteral("6\u00AD67"));
    QTest::newRow("zero width space")
        << QStringLiteral("\u200B667") << isolated(QStringLiteral("\u200B667"));
    QTest::newRow("zero width non-joiner")
        << QStringLiteral("\u200C667") << isolated(QStringLiteral("\u200C667"));
    QTest::newRow("zero width joiner")
        << QStringLiteral("\u200D667") << isolated(QStringLiteral("\u200D667"));
    QTest::newRow("word joiner") << QStringLiteral("\u2060667")
                                 << isolated(QStringLiteral("\u2060667"));
    QTest::newRow("invisible plus")
        << QStringLiteral("\u2064667") << isolated(QStringLiteral("\u2064667"));
    QTest::newRow("nominal digit shapes")
        << QStringLiteral("\u206F667") << isolated(QStringLiteral("\u206F667"));
    QTest::newRow("byte order mark")
        << QStringLiteral("\uFEFF667") << isolated(QStringLiteral("\uFEFF667"));
    QTest::newRow("interlinear annotation")
        << QStringLiteral("\uFFF9667") << isolated(QStringLiteral("\uFFF9667"));
    QTest::newRow("Kaithi number sign")
        << QStringLiteral("\U000110BD667") << isolated(QStringLiteral("\U000110BD667"));
    QTest::newRow("Egyptian hieroglyph format")
        << QStringLiteral("\U00013430667") << isolated(QStringLiteral("\U00013430667"));
    QTest::newRow("language tag") << QStringLiteral("\U000E0001667")
                                  << isolated(QStringLiteral("\U000E0001667"));
    QTest::newRow("cancel tag") << QStringLiteral("667\U000E007F")
                                << isolated(QStringLiteral("667\U000E007F"));
    // Right-to-left letters and digits turn the line as well.
    QTest::newRow("Hebrew letter")
        << QStringLiteral("\u05D0667") << isolated(QStringLiteral("\u05D0667"));
    QTest::newRow("Arabic letter")
        << QStringLiteral("\u0627667") << isolated(QStringLiteral("\u0627667"));
    QTest::newRow("Arabic-Indic digits")
        << QStringLiteral("\u0666\u0666\u0667") << isolated(QStringLiteral("\u0666\u0666\u0667"));
    QTest::newRow("Hebrew presentation form")
        << QStringLiteral("\uFB1D") << isolated(QStringLiteral("\uFB1D"));
    QTest::newRow("Arabic presentation form")
        << QStringLiteral("\uFE70") << isolated(QStringLiteral("\uFE70"));
    QTest::newRow("Cypriot syllable")
        << QStringLiteral("\U00010800") << isolated(QStringLiteral("\U00010800"));
    QTest::newRow("Adlam letter") << QStringLiteral("\U0001E900")
                                  << isolated(QStringLiteral("\U0001E900"));
    // Ordinary answers go in as typed.
    QTest::newRow("digits") << QStringLiteral("667") << QStringLiteral("667");
    QTest::newRow("sign and letters") << QStringLiteral("-667ab") << QStringLiteral("-667ab");
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("Chinese numerals") << QStringLiteral("六六七") << QStringLiteral("六六七");
    QTest::newRow("full-width digits")
        << QStringLiteral("\uFF16\uFF16\uFF17") << QStringLiteral("\uFF16\uFF16\uFF17");
    QTest::newRow("accented Latin") << QStringLiteral("667\u00E9") << QStringLiteral("667\u00E9");
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
    // Neighbours of the characters above.
    QTest::newRow("narrow no-break space")
        << QStringLiteral("\u202F667") << QStringLiteral("\u202F667");
    QTest::newRow("unassigned between invisible plus and LRI")
        << QStringLiteral("\u2065667") << QStringLiteral("\u2065667");
    QTest::newRow("superscript zero") << QStringLiteral("\u2070") << QStringLiteral("\u2070");
    QTest::newRow("Armenian dram sign") << QStringLiteral("\u058F") << QStringLiteral("\u058F");
    QTest::newRow("Devanagari sign") << QStringLiteral("\u0900") << QStringLiteral("\u0900");
    QTest::newRow("object replacement character")
        << QStringLiteral("\uFFFC") << QStringLiteral("\uFFFC");
    QTest::newRow("before the language tag")
        << QStringLiteral("\U000E0000") << QStringLiteral("\U000E0000");
    QTest::newRow("after the cancel tag")
        << QStringLiteral("\U000E0080") << QStringLiteral("\U000E0080");
}

void AnswerIsolationTest::isolatesAnAnswerOnlyWhenItCouldReorderTheLine() {
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    QCOMPARE(isolatedForResultLine(typed), quoted);
}

QTEST_APPLESS_MAIN(AnswerIsolationTest)
#include "answer_isolation_test.moc"
