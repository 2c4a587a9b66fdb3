// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "faces.h"

#include <QFontDatabase>
#include <QString>

namespace {

// The stand-ins built into the program (see faces/subset-face); registered on first use.
void registerOwnFaces() {
    static const bool registered = [] {
        for (const char* file : {":/faces/QelvoranSans-Regular.otf",
                                 ":/faces/QelvoranSans-Bold.otf", ":/faces/QelvoranSerif-Bold.otf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    Q_UNUSED(registered);
}

// The design face is looked up by its Chinese and its Latin family name in the list of installed
// families, which is far cheaper than asking fontconfig about a missing name.
QStringList facesFor(const QString& design, const QString& latinName, const QString& ownStandIn,
                     const QString& installedStandIn) {
    registerOwnFaces();
    const QStringList installed = QFontDatabase::families();
    QStringList faces;
    for (const QString& name : {design, latinName}) {
        if (installed.contains(name, Qt::CaseInsensitive)) {
            faces << name;
            break;
        }
    }
    faces << ownStandIn;
    if (installed.contains(installedStandIn, Qt::CaseInsensitive))
        faces << installedStandIn;
    return faces;
}

} // namespace

const QStringList& sansFaces() {
    static const QStringList faces =
        facesFor(QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                 QStringLiteral("Qelvoran Sans"), QStringLiteral("Noto Sans CJK SC"));
    return faces;
}

const QStringList& serifFaces() {
    static const QStringList faces =
        facesFor(QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Qelvoran Serif"),
                 QStringLiteral("Noto Serif CJK SC"));
    return faces;
}
