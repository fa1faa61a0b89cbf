; The installed modules are listed in $INSTDIR\installed-files.ini ([Files] Count, File1, ...),
; and the folders made for them ([Folders], Folders.nsh): the uninstaller removes these and
; nothing else. An installation over an earlier one keeps the earlier entries that are still
; there, so that one uninstaller removes them all.

; $R2 = module file, added to the new record.
Function AddToRecord
  StrCpy $R8 Files
  StrCpy $R9 "$PLUGINSDIR\record.ini"
  Call AddToList
FunctionEnd

; $R6 = INI file whose list $R8 (Files or Folders) goes into the new record, the entries that
; are still there only.
Function CarryFrom
  StrCpy $R5 $R8 -1
  ReadINIStr $7 $R6 $R8 Count
  ${IfThen} $7 == "" ${|} StrCpy $7 0 ${|}
  ${For} $8 1 $7
    ReadINIStr $R2 $R6 $R8 $R5$8
    ${If} ${FileExists} "$R2"
      StrCpy $R9 "$PLUGINSDIR\record.ini"
      Call AddToList
    ${EndIf}
  ${Next}
FunctionEnd

; The folders first, earlier ones before this run's, so that parents come before their children.
Function WriteRecord
  !insertmacro NewIni "$PLUGINSDIR\record.ini"
  StrCpy $R8 Folders
  StrCpy $R6 "$INSTDIR\${RECORD}"
  Call CarryFrom
  StrCpy $R6 "$PLUGINSDIR\made.ini"
  Call CarryFrom
  WriteINIStr "$PLUGINSDIR\record.ini" Files Count 0
  GetFunctionAddress $R1 AddToRecord
  Call ForEachChosen
  StrCpy $R8 Files
  StrCpy $R6 "$INSTDIR\${RECORD}"
  Call CarryFrom
  Delete "$INSTDIR\${RECORD}"
  Rename "$PLUGINSDIR\record.ini" "$INSTDIR\${RECORD}"
FunctionEnd

; $R5 = sum of the sizes of the installed files in KiB, as the list of programs shows it.
Function AddSize
  FileOpen $9 "$R2" r
  FileSeek $9 0 END $6
  FileClose $9
  IntOp $6 $6 + 1023
  IntOp $6 $6 / 1024
  IntOp $R7 $R7 + $6
FunctionEnd

Function WriteUninstallEntry
  StrCpy $R7 0
  ReadINIStr $7 "$INSTDIR\${RECORD}" Files Count
  ${For} $8 1 $7
    ReadINIStr $R2 "$INSTDIR\${RECORD}" Files File$8
    Call AddSize
  ${Next}
  StrCpy $R2 "$INSTDIR\uninstall.exe"
  Call AddSize
  SetRegView 64
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "${PRODUCT} for Adobe Photoshop"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" EstimatedSize $R7
  WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
  WriteRegStr HKLM "${UNINSTALL_KEY}" "${LANGUAGE_VALUE}" $LANGUAGE
  SetRegView default
FunctionEnd

; Removes every recorded module and then the recorded folders that are empty, or nothing when
; one of the modules is in use.
Function un.RemoveRecorded
  ReadINIStr $7 "$INSTDIR\${RECORD}" Files Count
  ${IfThen} $7 == "" ${|} StrCpy $7 0 ${|}
  ${For} $8 1 $7
    ReadINIStr $R2 "$INSTDIR\${RECORD}" Files File$8
    Call un.CheckOneReplaceable
  ${Next}
  ${For} $8 1 $7
    ReadINIStr $R2 "$INSTDIR\${RECORD}" Files File$8
    Delete "$R2"
    DetailPrint "$(Removed)"
  ${Next}
  StrCpy $R9 "$INSTDIR\${RECORD}"
  Call un.RemoveFolders
FunctionEnd
