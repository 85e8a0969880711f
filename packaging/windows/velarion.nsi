; The Windows installer: for the user alone (no administrator rights needed)
; or for all users of the computer (it asks for them), the program and the
; DLLs it loads in one folder, a Start-menu entry, and an uninstaller listed
; in "Programs and Features" that removes exactly what was installed. It
; speaks Czech.
;
; An install over an installed Velarion (older, the same or newer: a newer
; one only when the user agrees) first removes it with its own uninstaller,
; so the folder then holds exactly this build's files under one uninstall
; entry. Neither the installer nor the uninstaller touches anything while
; the program runs.
;
; The build defines VERSION, FILES (the lists of installed files, made from
; the staged program folder), ICON, LICENSE (the licence page's text) and
; OUTFILE, and SIGN (a command that signs the file it is given in place)
; when the installer and its uninstaller are to be signed. Silent use:
;   Velarion-<version>-x64-setup.exe /S [/CurrentUser | /AllUsers] [/D=folder]
;   uninstall.exe /S
; Exit codes besides 0: 1 cancelled, 2 failed, 32 the program is running,
; 740 all users asked for without administrator rights, 1150 Windows older
; than 10 version 1809, 1638 a newer version is installed and was kept.

Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
; Elevated only for an install for all users, on demand.
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PRODUCT "Velarion"
!define PROGRAM "velarion.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Written by earlier versions; removed with the program.
!define SETTINGS_KEY "Software\${PRODUCT}"
; The names of the marks the running program holds (ui/platform/RunningMark.cpp).
!define RUNNING_MARK "VelarionRunning"
!define RUNNING_MARK_GLOBAL "Global\VelarionRunning"
; Windows 10 version 1809, the oldest Windows that Qt 6.4 runs on.
!define OLDEST_WINDOWS_BUILD 17763

!define EXIT_FAILED 2
!define EXIT_PROGRAM_RUNNING 32
!define EXIT_ELEVATION_REQUIRED 740
!define EXIT_OLD_WINDOWS 1150
!define EXIT_NEWER_INSTALLED 1638

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include WinVer.nsh
!include nsDialogs.nsh
!include "${FILES}"

!ifdef SIGN
  !finalize '"${SIGN}" "%1"' = 0
  !uninstfinalize '"${SIGN}" "%1"' = 0
!endif

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

Var AllUsers          ; 1: for all users of the computer, 0: for this user alone
Var CommandLineFolder ; the folder given by /D=, kept over every change of mode
Var AllUsersButton
Var CurrentUserButton

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
Page custom InstallModePage InstallModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartInstalledProgram
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Czech"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileDescription" "Instalace programu Velarion (útlumová bilance optické trasy)"
VIAddVersionKey /LANG=${LANG_CZECH} "CompanyName" "Vývojáři programu Velarion"
VIAddVersionKey /LANG=${LANG_CZECH} "LegalCopyright" "Copyright © 2026 The Velarion developers, licence MIT"

; --- shared by the installer and the uninstaller ---------------------------------

!macro SharedFunctions UN
; $0: 1 when a Velarion is running in any session. A mark of another
; user's session that this user may not open still tells that it exists.
Function ${UN}IsProgramRunning
  StrCpy $0 0
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r1'
  ${If} $1 != 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
    Return
  ${EndIf}
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK_GLOBAL}") p .r1 ?e'
  Pop $2
  ${If} $1 != 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
  ${ElseIf} $2 = 5 ; ERROR_ACCESS_DENIED
    StrCpy $0 1
  ${EndIf}
FunctionEnd

; Asks for a running Velarion to be closed until it is, or ends with
; EXIT_PROGRAM_RUNNING having changed nothing (silently at once).
Function ${UN}WaitForProgramClosed
  ${Do}
    Call ${UN}IsProgramRunning
    ${If} $0 = 0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_PROGRAM_RUNNING}
    Quit
  retry:
  ${Loop}
FunctionEnd

; $0: 1 when this process has administrator rights.
Function ${UN}HasAdministratorRights
  UserInfo::GetAccountType
  Pop $1
  ${If} $1 == "Admin"
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
FunctionEnd

; Starts this program again with administrator rights (Windows asks for
; them) and the arguments given on the stack, then ends this one. Silently
; nothing can be asked, so it ends with EXIT_ELEVATION_REQUIRED.
Function ${UN}RestartElevated
  Pop $1
  ${If} ${Silent}
    SetErrorLevel ${EXIT_ELEVATION_REQUIRED}
    Quit
  ${EndIf}
  ClearErrors
  ExecShell "runas" "$EXEPATH" "$1"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdministrator)"
    SetErrorLevel ${EXIT_ELEVATION_REQUIRED}
  ${EndIf}
  Quit
FunctionEnd
!macroend
!insertmacro SharedFunctions ""
!insertmacro SharedFunctions "un."

LangString ProgramRunning ${LANG_CZECH} "Program ${PRODUCT} je spuštěn. Zavřete ho, prosím, a pokračujte tlačítkem Opakovat. Tlačítkem Storno skončíte beze změn."
LangString NeedsAdministrator ${LANG_CZECH} "Pro všechny uživatele počítače lze program ${PRODUCT} nainstalovat nebo odinstalovat jen s právy správce."
LangString OldWindows ${LANG_CZECH} "Program ${PRODUCT} potřebuje Windows 10 verze 1809 nebo novější. Na tomto počítači ho nainstalovat nelze."
LangString NewerInstalled ${LANG_CZECH} "Na počítači je nainstalována novější verze programu ${PRODUCT}, $0. Chcete ji nahradit starší verzí ${VERSION}?"
LangString RemovalFailed ${LANG_CZECH} "Dříve nainstalovanou verzi programu ${PRODUCT} ve složce $1 se nepodařilo odinstalovat (kód $2). Instalace skončí."
LangString ModeTitle ${LANG_CZECH} "Volba uživatelů"
LangString ModeSubtitle ${LANG_CZECH} "Výběr uživatelů, kterým bude program ${PRODUCT} nainstalován."
LangString ModeText ${LANG_CZECH} "Vyberte, zda chcete program ${PRODUCT} nainstalovat pouze pro sebe, nebo pro všechny uživatele počítače. Instalace pro všechny uživatele potřebuje práva správce."
LangString ModeCurrentUser ${LANG_CZECH} "Instalovat pouze pro sebe"
LangString ModeAllUsers ${LANG_CZECH} "Instalovat pro všechny uživatele počítače"

; --- the installer ------------------------------------------------------------------

; The registry view, shell folders and default folder of the mode in $AllUsers.
; A folder given with /D= wins; else the folder of the installed Velarion of
; that mode; else the usual place of programs for that mode.
Function ApplyInstallMode
  ${If} $AllUsers = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${ElseIf} $0 != ""
    StrCpy $INSTDIR $0
  ${ElseIf} $AllUsers = 1
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
  ${Else}
    GetKnownFolderPath $0 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; FOLDERID_UserProgramFiles
    ${If} $0 == ""
      StrCpy $0 "$LOCALAPPDATA\Programs"
    ${EndIf}
    StrCpy $INSTDIR "$0\${PRODUCT}"
  ${EndIf}
FunctionEnd

; A newer Velarion installed in this mode is replaced only when the user
; agrees; silently it is kept and the installer ends with EXIT_NEWER_INSTALLED.
Function KeepNewerInstalled
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $0 == ""
    Return
  ${EndIf}
  ${VersionCompare} $0 "${VERSION}" $1
  ${If} $1 = 1
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(NewerInstalled)" /SD IDNO IDYES replace
    SetErrorLevel ${EXIT_NEWER_INSTALLED}
    Quit
  replace:
  ${EndIf}
FunctionEnd

; Asks for administrator rights when all users are chosen without them.
Function ElevateForAllUsers
  ${If} $AllUsers = 1
    Call HasAdministratorRights
    ${If} $0 = 0
      ${If} $CommandLineFolder != ""
        Push "/AllUsers /D=$CommandLineFolder"
      ${Else}
        Push "/AllUsers"
      ${EndIf}
      Call RestartElevated
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onInit
  ; /D= sets the folder before this runs; nothing else has set it yet.
  StrCpy $CommandLineFolder $INSTDIR
  SetRegView 64
  ${IfNot} ${AtLeastBuild} ${OLDEST_WINDOWS_BUILD}
    MessageBox MB_OK|MB_ICONSTOP "$(OldWindows)" /SD IDOK
    SetErrorLevel ${EXIT_OLD_WINDOWS}
    Quit
  ${EndIf}
  Call WaitForProgramClosed

  ; The mode: the command line's, else that of the installed Velarion (the
  ; one for all users first), else for this user alone.
  ${GetParameters} $R0
  StrCpy $AllUsers ""
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
  ${EndIf}
  ${If} $AllUsers == ""
    ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "DisplayName"
    ${If} $R1 != ""
      StrCpy $AllUsers 1
    ${Else}
      StrCpy $AllUsers 0
    ${EndIf}
  ${EndIf}
  Call ElevateForAllUsers
  Call ApplyInstallMode
  Call KeepNewerInstalled
FunctionEnd

Function InstallModePage
  !insertmacro MUI_HEADER_TEXT "$(ModeTitle)" "$(ModeSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 30u "$(ModeText)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 40u -10u 12u "$(ModeCurrentUser)"
  Pop $CurrentUserButton
  ${NSD_CreateRadioButton} 10u 56u -10u 12u "$(ModeAllUsers)"
  Pop $AllUsersButton
  ${If} $AllUsers = 1
    ${NSD_Check} $AllUsersButton
  ${Else}
    ${NSD_Check} $CurrentUserButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function InstallModePageLeave
  ${NSD_GetState} $AllUsersButton $0
  ${If} $0 = ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call ElevateForAllUsers
  Call ApplyInstallMode
  Call KeepNewerInstalled
FunctionEnd

; Removes the Velarion installed under ROOT (HKLM or HKCU) with its own
; uninstaller, run in place so that it is waited for; ends the install
; when that fails.
!macro RemoveInstalled ROOT MODE
  ReadRegStr $1 ${ROOT} "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 != ""
  ${AndIf} ${FileExists} "$1\${UNINSTALLER}"
    DetailPrint "Odinstalace dříve nainstalované verze ze složky $1"
    ClearErrors
    ExecWait '"$1\${UNINSTALLER}" /S /${MODE} _?=$1' $2
    ${If} ${Errors}
      StrCpy $2 "?"
    ${EndIf}
    ${If} $2 != 0
      MessageBox MB_OK|MB_ICONSTOP "$(RemovalFailed)" /SD IDOK
      SetErrorLevel ${EXIT_FAILED}
      Quit
    ${EndIf}
    ; Run in place, the uninstaller cannot remove itself.
    Delete "$1\${UNINSTALLER}"
    RMDir "$1"
  ${EndIf}
!macroend

Section "Velarion"
  SectionIn RO
  ; The program may have been started while the pages were shown.
  Call WaitForProgramClosed
  ; Every installed Velarion this user may remove goes first, so that one
  ; entry remains: this user's own, and the computer's with administrator rights.
  !insertmacro RemoveInstalled HKCU CurrentUser
  Call HasAdministratorRights
  ${If} $0 = 1
    !insertmacro RemoveInstalled HKLM AllUsers
  ${EndIf}

  !insertmacro VelarionInstallFiles
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
    SW_SHOWNORMAL "" "Útlumová bilance optické trasy"

  ${If} $AllUsers = 1
    StrCpy $0 "/AllUsers"
  ${Else}
    StrCpy $0 "/CurrentUser"
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Vývojáři programu Velarion"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "Útlumová bilance optické trasy"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" $0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" $0 /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The finish page's "start the program": as the signed-in user, never with
; the administrator rights an install for all users ran with (the shell,
; which runs without them, starts it then).
Function StartInstalledProgram
  Call HasAdministratorRights
  ${If} $0 = 1
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\${PROGRAM}"'
  ${Else}
    Exec '"$INSTDIR\${PROGRAM}"'
  ${EndIf}
FunctionEnd

; --- the uninstaller ---------------------------------------------------------------

Function un.onInit
  SetRegView 64
  ; The mode: the command line's, else that of the install this
  ; uninstaller's folder belongs to.
  ${GetParameters} $R0
  StrCpy $AllUsers 0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $R1
    ${If} ${Errors}
      ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ${If} $R1 == $INSTDIR
        StrCpy $AllUsers 1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  ${If} $AllUsers = 1
    Call un.HasAdministratorRights
    ${If} $0 = 0
      Push "/AllUsers _?=$INSTDIR"
      Call un.RestartElevated
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  Call un.WaitForProgramClosed
FunctionEnd

Section "Uninstall"
  Call un.WaitForProgramClosed
  !insertmacro VelarionUninstallFiles
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only an empty folder is removed: one the user chose may hold other files.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"
SectionEnd
