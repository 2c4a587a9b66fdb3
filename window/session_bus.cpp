// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "session_bus.h"

#include <QFileInfo>
#include <QtGlobal>

// Qt asks for the session bus as the window is made, to learn from the accessibility bus
// whether a screen reader runs. Where no session bus is set up (no DBUS_SESSION_BUS_ADDRESS and
// no bus in the user's runtime folder), libdbus then starts one for the X display with
// dbus-launch --autolaunch, and that bus and its launcher outlive the program. Without a session
// bus there is no screen reader to find there, so the program names a bus address of a kind
// libdbus does not know: it connects to nothing and starts nothing. A screen reader reached
// through AT_SPI_BUS_ADDRESS or the X display is still found.
void keepFromStartingASessionBus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}
