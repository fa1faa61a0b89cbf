; The installer for Windows users: puts the module of each Photoshop's processor into a Lumivast
; folder inside that Photoshop's plug-ins folder, and registers an uninstaller.
; makensis -DVERSION=1.61 -DMODULES64=<folder> -DMODULES32=<folder> -DMODULESARM64=<folder>
;   -DOUTFILE=<setup.exe> Installer.nsi
; -DSIGN=<command> signs the uninstaller as it is built and the installer when it is done.
Unicode true
; The same inputs give the same bytes: no file times, and everything compressed in one block.
SetDateSave off
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PRODUCT "Lumivast export plug-in"
!define PUBLISHER "Lumivast"
!define MODULE64 "Lumivast4_PH6_x64.8be"
!define MODULE32 "Lumivast3_PH6_x86.8be"
!define MODULEARM64 "Lumivast4_PH6_arm64.8be"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LumivastExportPlugin"
!define RECORD "installed-files.ini"
!define LANGUAGE_VALUE "Installer Language"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
  !finalize '"${SIGN}" "%1"' = 0
!endif
InstallDir "$PROGRAMFILES64\Lumivast Export Plug-in"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include MUI2.nsh

Var HostsIni ; $PLUGINSDIR\hosts.ini: [Hosts] Count, [HostN] Key, Arch, File, Program, Chosen, Control
Var FinishText

!include installer\Machine.nsh
!include installer\NativeMachine.nsh
!include installer\Hosts.nsh
!include installer\HostsPage.nsh
!include installer\Folders.nsh
!include installer\Replace.nsh
!include installer\Record.nsh
!include installer\FinishText.nsh

!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
Page custom HostsPage HostsPageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$FinishText"
!define MUI_FINISHPAGE_TEXT_LARGE
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!include installer\Languages.nsh

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
  InitPluginsDir
  StrCpy $HostsIni "$PLUGINSDIR\hosts.ini"
  Call FindHosts
FunctionEnd

; The uninstaller speaks the language the installation was made in.
Function un.onInit
  SetRegView 64
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "${LANGUAGE_VALUE}"
  SetRegView default
  ${IfThen} $0 != "" ${|} StrCpy $LANGUAGE $0 ${|}
FunctionEnd

Section "-Install"
  StrCpy $R0 "$(TheInstaller)"
  Call CheckSomeChosen
  Call CheckReplaceable
  Call WriteNewModules
  Call SwapModules
  SetOutPath "$INSTDIR"
  Call WriteRecord
  WriteUninstaller "$INSTDIR\uninstall.exe"
  Call WriteUninstallEntry
  Call MakeFinishText
SectionEnd

Section "Uninstall"
  StrCpy $R0 "$(TheUninstaller)"
  Call un.RemoveRecorded
  Delete "$INSTDIR\${RECORD}"
  Delete "$INSTDIR\uninstall.exe"
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"
  SetRegView 64
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
