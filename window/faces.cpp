// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "faces.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>

namespace {

// One of the program's own faces and the installed face it was cut from.
struct OwnFace {
    QString family;
    QString file; // of the regular or, for the serif, the only weight: each weight holds the
                  // same characters
    QString installedStandIn;
};

const OwnFace ownSans{QStringLiteral("Qelvoran Sans"),
                      QStringLiteral(":/faces/QelvoranSans-Regular.otf"),
                      QStringLiteral("Noto Sans CJK SC")};
const OwnFace ownSerif{QStringLiteral("Qelvoran Serif"),
                       QStringLiteral(":/faces/QelvoranSerif-Bold.otf"),
                       QStringLiteral("Noto Serif CJK SC")};

// Registered from the executable's resources (see faces/subset-face) on first use.
void registerOwnFaces() {
    static const bool registered = [] {
        for (const QString& file :
             {ownSans.file, QStringLiteral(":/faces/QelvoranSans-Bold.otf"), ownSerif.file})
            QFontDatabase::addApplicationFont(file);
        return true;
    }();
    Q_UNUSED(registered);
}

bool isInstalled(const QString& family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

// The design face is looked up by its Chinese and its Latin family name in the list of installed
// families, which is far cheaper than asking fontconfig about a missing name.
QStringList facesFor(const QString& design, const QString& latinName, const OwnFace& own) {
    registerOwnFaces();
    QStringList faces;
    for (const QString& name : {design, latinName}) {
        if (isInstalled(name)) {
            faces << name;
            break;
        }
    }
    faces << own.family;
    return faces;
}

// Whether the own face has a glyph for every character of the text.
bool holdsAll(const OwnFace& face, const QString& text) {
    static const auto rawFont = [](const QString& file) {
        QFile data(file);
        return data.open(QIODevice::ReadOnly) ? QRawFont(data.readAll(), 12) : QRawFont();
    };
    static const QRawFont sans = rawFont(ownSans.file);
    static const QRawFont serif = rawFont(ownSerif.file);
    const QRawFont& raw = &face == &ownSans ? sans : serif;
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [&raw](uint character) { return raw.supportsCharacter(character); });
}

} // namespace

const QStringList& sansFaces() {
    static const QStringList faces =
        facesFor(QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"), ownSans);
    return faces;
}

const QStringList& serifFaces() {
    static const QStringList faces =
        facesFor(QStringLiteral("宋体"), QStringLiteral("SimSun"), ownSerif);
    return faces;
}

QFont fontShowing(const QString& text, const QFont& font) {
    // ASCII and Latin-1, all a box usually holds, are in every own face.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; }))
        return font;
    QStringList families = font.families();
    for (const OwnFace* face : {&ownSans, &ownSerif}) {
        if (!families.contains(face->family) || families.contains(face->installedStandIn) ||
            holdsAll(*face, text) || !isInstalled(face->installedStandIn))
            continue;
        families.insert(families.indexOf(face->family) + 1, face->installedStandIn);
        QFont showing = font;
        showing.setFamilies(families);
        return showing;
    }
    return font;
}
