// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "main_window.h"
#include "rules/form.h"

class QLineEdit;

// The rules' steps carried out on the window's widgets. Each does what its name says and no
// more: the handling a step starts is the rules' own, and whatever Qt reports back while a step
// runs (a changed text, a focus gained) is the step's, which the rules ignore.
class MainWindow::WidgetForm final : public rules::Form {
public:
    explicit WidgetForm(MainWindow& window) : window_(window) {}

    QWidget* control(rules::Control control) const;
    QLineEdit* box(rules::Control box) const;

    std::string text(rules::Control control) const override;
    void setText(rules::Control control, std::string_view text) override;
    void selectWholeText(rules::Control box) override;
    void setVisible(rules::Control control, bool visible) override;
    void setBackground(rules::Control box, const drill::Colour& colour) override;
    void setForeground(rules::Control box, const drill::Colour& colour) override;
    void setFocus(rules::Control box) override;
    bool isSelected(rules::Control option) const override;
    void select(rules::Control option) override;
    std::string quoteAnswer(std::string_view answer) const override;
    void problemShown() override;
    void reportOverflow() override;

private:
    void setColour(rules::Control box, QPalette::ColorRole role, const drill::Colour& colour);

    MainWindow& window_;
};
