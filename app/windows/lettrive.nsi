; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, for all users of the computer: the program in
; Program Files, a Start menu entry, a desktop shortcut (optional), and an
; uninstaller in Add/Remove Programs. "/S" installs and uninstalls silently.
; "/CARTELLA=<folder>" sets the class folder for every user of the computer
; (the setting cartellaClasse in the machine's part of the registry, where the
; program looks when a user has set none); the uninstaller takes it away again
; if it is still the one written here.
; Made by scripts/windows/make-installer.sh, which defines VERSION, STAGE
; (the folder with everything that is installed), FILE_LIST (the uninstall
; steps for those files), ICON, LICENSE and OUTFILE.
Unicode true
; 64-bit stubs: the program is 64-bit, and so the installer needs no 32-bit
; Windows layer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lettrive"
; Where QSettings keeps the machine's settings of organisation and program "lettrive".
!define SETTINGS_KEY "Software\lettrive\lettrive"

Var ClassFolder

Name "Lettrive ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Lettrive"
BrandingText "Lettrive ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1040 "ProductName" "Lettrive"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di Lettrive"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "GNU GPL 3 o successiva"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\lettrive.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Function .onInit
    SetShellVarContext all
    SetRegView 64
    ${GetParameters} $0
    ${GetOptions} $0 "/CARTELLA=" $ClassFolder
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "Lettrive" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\Disinstalla Lettrive.exe"
    CreateShortcut "$SMPROGRAMS\Lettrive.lnk" "$INSTDIR\lettrive.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Lettrive"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Lettrive"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lettrive.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Disinstalla Lettrive.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Disinstalla Lettrive.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

    ${If} $ClassFolder != ""
        WriteRegStr HKLM "${SETTINGS_KEY}" "cartellaClasse" $ClassFolder
        ; What the uninstaller may take away.
        WriteRegStr HKLM "${UNINSTALL_KEY}" "CartellaClasse" $ClassFolder
    ${EndIf}
SectionEnd

Section "Collegamento sul desktop" SectionDesktop
    CreateShortcut "$DESKTOP\Lettrive.lnk" "$INSTDIR\lettrive.exe"
SectionEnd

LangString DESC_PROGRAM ${LANG_ITALIAN} "Il programma e il collegamento nel menu Start."
LangString DESC_DESKTOP ${LANG_ITALIAN} "Un collegamento a Lettrive sul desktop di tutti gli utenti."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} $(DESC_PROGRAM)
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} $(DESC_DESKTOP)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Only what the installer put there goes: a folder chosen by hand may hold
; other files, which stay.
Section "Uninstall"
    Delete "$DESKTOP\Lettrive.lnk"
    Delete "$SMPROGRAMS\Lettrive.lnk"
    !include "${FILE_LIST}"
    Delete "$INSTDIR\Disinstalla Lettrive.exe"
    RMDir "$INSTDIR"

    ; The class folder goes only if it is still the one this installer wrote:
    ; one set since by hand stays.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "CartellaClasse"
    ReadRegStr $1 HKLM "${SETTINGS_KEY}" "cartellaClasse"
    ${If} $0 != ""
    ${AndIf} $0 == $1
        DeleteRegValue HKLM "${SETTINGS_KEY}" "cartellaClasse"
        DeleteRegKey /ifempty HKLM "${SETTINGS_KEY}"
        DeleteRegKey /ifempty HKLM "Software\lettrive"
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
