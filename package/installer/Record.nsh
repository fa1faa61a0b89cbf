; The installed modules are listed in $INSTDIR\installed-files.ini ([Files] Count, File1, ...):
; the uninstaller removes these and nothing else. An installation over an earlier one keeps the
; earlier files that are still there, so that one uninstaller removes them all.

; $R2 = module file, added to $PLUGINSDIR\record.ini unless it is there already.
Function AddToRecord
  ReadINIStr $4 "$PLUGINSDIR\record.ini" Files Count
  ${For} $5 1 $4
    ReadINIStr $6 "$PLUGINSDIR\record.ini" Files File$5
    ${IfThen} $6 == $R2 ${|} Return ${|}
  ${Next}
  IntOp $4 $4 + 1
  WriteINIStr "$PLUGINSDIR\record.ini" Files Count $4
  WriteINIStr "$PLUGINSDIR\record.ini" Files File$4 $R2
FunctionEnd

Function WriteRecord
  !insertmacro NewIni "$PLUGINSDIR\record.ini"
  WriteINIStr "$PLUGINSDIR\record.ini" Files Count 0
  GetFunctionAddress $R1 AddToRecord
  Call ForEachChosen
  ReadINIStr $7 "$INSTDIR\${RECORD}" Files Count
  ${If} $7 != ""
    ${For} $8 1 $7
      ReadINIStr $R2 "$INSTDIR\${RECORD}" Files File$8
      ${If} ${FileExists} "$R2"
        Call AddToRecord
      ${EndIf}
    ${Next}
  ${EndIf}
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

; Removes every recorded module and its Lumivast folder when that is empty then, or nothing
; when one of them is in use.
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
    ${GetParent} "$R2" $1
    RMDir "$1"
  ${Next}
FunctionEnd
