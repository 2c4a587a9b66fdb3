// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/form.h"

class QWidget;
namespace Ui {
class MainWindow;
}

// The widget of the form that the rules name.
QWidget* formControl(const Ui::MainWindow& ui, rules::Control control);
