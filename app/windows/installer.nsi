; SPDX-FileCopyrightText: 2026 Qelvoran developers
; SPDX-License-Identifier: MIT
;
; The installer for Windows, made by scripts/windows with Debian's makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DSTAGE=<installed folder> -DICON=<qelvoran.ico>
;            -DOUTFILE=<setup.exe> installer.nsi
; It installs for the current user (no administrator needed), writes only the install folder and
; one Start-menu shortcut, and its uninstaller removes exactly those.

; A 64-bit installer for the 64-bit program (it runs where the program runs, and under wine64).
Target amd64-unicode
!include "MUI2.nsh"

!define PRODUCT "水准测量心算练习"

Name "${PRODUCT} (Qelvoran ${VERSION})"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Qelvoran"
SetCompressor /SOLID lzma
; Files made the same from the same input: no build time stamp in the installer.
SetDateSave off

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\qelvoran.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" \
    "Copyright (c) 2026 Qelvoran developers. MIT License."

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "${STAGE}\qelvoran.exe"
    File "${STAGE}\LICENSE.txt"
    File "${STAGE}\NOTICE.txt"
    SetOutPath "$INSTDIR\licences"
    File "${STAGE}\licences\*.txt"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\qelvoran.exe"
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ; Only what the installer put there: the folder may hold files of the user's own.
    Delete "$INSTDIR\qelvoran.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\NOTICE.txt"
    Delete "$INSTDIR\licences\*.txt"
    RMDir "$INSTDIR\licences"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
