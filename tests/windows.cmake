# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT

# Checks of the Windows build, run under Wine on an X desktop (tests/on-x-desktop, as .ci/run
# starts them). The window tests above run there too, on the offscreen platform.

# The look test again on the real windows platform, with the Windows style and palette.
add_test(NAME main_window_look_test_on_windows COMMAND main_window_look_test)
set_tests_properties(main_window_look_test_on_windows PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=windows")

# The real qelvoran.exe, driven with xdotool as a user would: the window, a verdict and its
# colours, a held Enter, the overflow message.
add_test(NAME windows_program_on_wine
    COMMAND ${require} xdotool=xdotool xwd=x11-apps wine=wine --
        ${CMAKE_CURRENT_SOURCE_DIR}/wine-desktop-test
        ${CMAKE_CURRENT_SOURCE_DIR}/wine-run ${PROJECT_BINARY_DIR}/wine $<TARGET_FILE:qelvoran>)
set_tests_properties(windows_program_on_wine PROPERTIES TIMEOUT 300)

# The program needs no DLL beside it: it imports only the system's own.
add_test(NAME windows_program_imports_only_system_dlls
    COMMAND ${require} x86_64-w64-mingw32-objdump=binutils-mingw-w64-x86-64 wine=wine --
        ${CMAKE_CURRENT_SOURCE_DIR}/system-dlls-only ${PROJECT_BINARY_DIR}/wine
        $<TARGET_FILE:qelvoran>)

# The installer that scripts/windows makes after the build (cpack): what it writes, its entry in
# the user's list of installed programs, and that its uninstaller removes all of it.
add_test(NAME windows_installer_writes_only_its_folder_shortcut_and_entry
    COMMAND ${require} wine=wine --
        ${CMAKE_CURRENT_SOURCE_DIR}/windows-installer-test ${PROJECT_BINARY_DIR}/wine
        ${PROJECT_BINARY_DIR}/package/qelvoran-${PROJECT_VERSION}-windows-x64-setup.exe
        ${PROJECT_VERSION})
set_tests_properties(windows_installer_writes_only_its_folder_shortcut_and_entry
    PROPERTIES TIMEOUT 120)
