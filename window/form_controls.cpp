// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "form_controls.h"
#include "ui_main_window.h"

using rules::Control;

// Named by their members, so that a control renamed in the form fails to compile here.
QWidget* formControl(const Ui::MainWindow& ui, Control control) {
    switch (control) {
    case Control::Text1:
        return ui.Text1;
    case Control::Text2:
        return ui.Text2;
    case Control::Text3:
        return ui.Text3;
    case Control::Text4:
        return ui.Text4;
    case Control::Text5:
        return ui.Text5;
    case Control::Text6:
        return ui.Text6;
    case Control::Text7:
        return ui.Text7;
    case Control::Text8:
        return ui.Text8;
    case Control::Text10:
        return ui.Text10;
    case Control::Label1:
        return ui.Label1;
    case Control::Label2:
        return ui.Label2;
    case Control::Label3:
        return ui.Label3;
    case Control::Label6:
        return ui.Label6;
    case Control::Label7:
        return ui.Label7;
    case Control::Option1:
        return ui.Option1;
    case Control::Option2:
        return ui.Option2;
    }
    return nullptr;
}
