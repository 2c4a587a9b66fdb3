// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drill/answer_check.h"
#include "drill/drill_engine.h"
#include "overflow_report.h"
#include "rules/drill_rules.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
namespace Ui {
class MainWindow;
}

// The one window of the drill, drawn with Qt Widgets. Its controls are the only store of what
// the user sees. What each event does is the drill's rules' (rules::DrillRules); the window
// delivers the user's events to them and carries out their steps on its controls.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Receives the text of an overflow message; the default shows a modal message box.
    using OverflowReporter = std::function<void(const QString& message)>;

    explicit MainWindow(drill::DrillEngine engine = drill::DrillEngine(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    void setOverflowReporter(OverflowReporter reporter);

    // A colour of the drill as the window shows it; a system colour from the window's own
    // light palette.
    QColor toQColor(const drill::Colour& colour) const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A control's font, as one row of the window's font table.
    struct FontSpec {
        QWidget* control;
        const QStringList& faces;
        double points;
        bool bold;
        bool italic;
    };

    std::vector<FontSpec> designFonts() const;
    bool isResultBox(const QWidget* control) const;
    static void applyFont(const FontSpec& spec);
    void applyFontsAndColours();
    void applyResultBoxFonts();
    void deliverEventsToRules();

    // Carries out the rules' steps on the widgets: the rules::Form of this window.
    class WidgetForm;

    void showOverflowMessage(const QString& message);

    std::unique_ptr<Ui::MainWindow> ui;
    std::unique_ptr<WidgetForm> form_;
    rules::DrillRules rules_;
    OverflowReporter overflowReporter_;
    OverflowReport overflowReport_;
    bool firstFrameDrawn_ = false;
    bool resultBoxFontsApplied_ = false;
};
