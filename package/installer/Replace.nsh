; Puts the modules in place all or nothing. A module that the host has loaded, or that another
; program holds, cannot be opened for writing: then nothing is changed. The new modules are
; written beside the old ones first and swapped in by renaming, so that a failure on the way
; leaves the old files where they were.

; Stops the installer or uninstaller ($R0) with the message in $0 and a non-zero exit code.
!macro DefineFail PREFIX
  Function ${PREFIX}Fail
    ; Into the list only: the line above it would cut the message's long path mid-letter.
    SetDetailsPrint listonly
    DetailPrint "$0"
    SetDetailsPrint both
    MessageBox MB_ICONSTOP "$0" /SD IDOK
    SetErrorLevel 2
    Abort
  FunctionEnd

  ; $R2 = module file: fails unless it is missing or can be opened for writing.
  Function ${PREFIX}CheckOneReplaceable
    ${IfNot} ${FileExists} "$R2"
      Return
    ${EndIf}
    ClearErrors
    FileOpen $9 "$R2" a
    ${If} ${Errors}
      StrCpy $9 $R2
      StrCpy $0 "$(InUse)"
      Call ${PREFIX}Fail
    ${EndIf}
    FileClose $9
  FunctionEnd
!macroend
!insertmacro DefineFail ""
!insertmacro DefineFail "un."

Function CheckReplaceable
  GetFunctionAddress $R1 CheckOneReplaceable
  Call ForEachChosen
FunctionEnd

Function WriteNewModule
  ${GetParent} "$R2" $1
  Call MakeFolder
  ReadINIStr $2 $HostsIni Host$R3 Arch
  ClearErrors
  ${If} $2 == x64
    File "/oname=$R2.new" "${MODULES64}/${MODULE64}"
  ${ElseIf} $2 == x86
    File "/oname=$R2.new" "${MODULES32}/${MODULE32}"
  ${Else}
    File "/oname=$R2.new" "${MODULESARM64}/${MODULEARM64}"
  ${EndIf}
  ${IfThen} ${Errors} ${|} StrCpy $R6 "$R2" ${|}
FunctionEnd

Function RemoveNewModule
  Delete "$R2.new"
FunctionEnd

; What a run that stopped wrote: the new modules and the folders made for them.
Function RemoveNewModules
  GetFunctionAddress $R1 RemoveNewModule
  Call ForEachChosen
  StrCpy $R9 "$PLUGINSDIR\made.ini"
  Call RemoveFolders
FunctionEnd

Function WriteNewModules
  SetOverwrite try
  StrCpy $R6 ""
  GetFunctionAddress $R1 WriteNewModule
  Call ForEachChosen
  ${If} $R6 != ""
    Call RemoveNewModules
    StrCpy $9 $R6
    StrCpy $0 "$(NotWritten)"
    Call Fail
  ${EndIf}
FunctionEnd

Function MoveOldAside
  ${If} ${FileExists} "$R2"
  ${AndIf} $R6 == ""
    ClearErrors
    Rename "$R2" "$R2.old"
    ${IfThen} ${Errors} ${|} StrCpy $R6 "$R2" ${|}
  ${EndIf}
FunctionEnd

Function PutOldBack
  ${If} ${FileExists} "$R2.old"
    Rename "$R2.old" "$R2"
  ${EndIf}
FunctionEnd

Function PutNewInPlace
  ClearErrors
  Rename "$R2.new" "$R2"
  ${IfThen} ${Errors} ${|} StrCpy $R6 "$R2" ${|}
  Delete "$R2.old"
  DetailPrint "$(Installed)"
FunctionEnd

Function SwapModules
  StrCpy $R6 ""
  GetFunctionAddress $R1 MoveOldAside
  Call ForEachChosen
  ${If} $R6 != ""
    GetFunctionAddress $R1 PutOldBack
    Call ForEachChosen
    Call RemoveNewModules
    StrCpy $9 $R6
    StrCpy $0 "$(InUse)"
    Call Fail
  ${EndIf}
  GetFunctionAddress $R1 PutNewInPlace
  Call ForEachChosen
  ${If} $R6 != ""
    StrCpy $9 $R6
    StrCpy $0 "$(NotInPlace)"
    Call Fail
  ${EndIf}
FunctionEnd
