// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

class QCoreApplication;

// Installs Qt's own simplified-Chinese texts (a text box's context menu, a message box's
// buttons) into the application, whatever the user's locale: the whole window is Chinese.
// Returns false, and Qt's texts stay English, when Qt's translations are not installed.
bool installQtTranslations(QCoreApplication& application);
