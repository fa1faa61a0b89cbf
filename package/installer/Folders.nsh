; The folders that the installer makes for the modules, parents first, in the list of its own run
; ($PLUGINSDIR\made.ini) and then in the record ([Folders] Count, Folder1, ...). Removing goes
; children first, each folder only when it is empty then: one that was there before is in no
; list, and one that holds anything stays.

; $R2 = value, added to the list $R8 (Files or Folders, whose keys are File1 or Folder1, ...) of
; the INI file $R9 unless it is there already.
Function AddToList
  StrCpy $3 $R8 -1
  ReadINIStr $4 $R9 $R8 Count
  ${IfThen} $4 == "" ${|} StrCpy $4 0 ${|}
  ${For} $5 1 $4
    ReadINIStr $6 $R9 $R8 $3$5
    ${IfThen} $6 == $R2 ${|} Return ${|}
  ${Next}
  IntOp $4 $4 + 1
  WriteINIStr $R9 $R8 Count $4
  WriteINIStr $R9 $R8 $3$4 $R2
FunctionEnd

; $1 = folder: made with every parent that is missing, each one listed in made.ini.
Function MakeFolder
  Push $R2
  Push $R8
  Push $R9
  StrCpy $7 $1
  StrCpy $8 0
  ${Do}
    ${If} $7 == ""
    ${OrIf} ${FileExists} "$7\*.*"
      ${ExitDo}
    ${EndIf}
    Push $7
    IntOp $8 $8 + 1
    ${GetParent} $7 $7
  ${Loop}
  StrCpy $R8 Folders
  StrCpy $R9 "$PLUGINSDIR\made.ini"
  ${For} $9 1 $8
    Pop $R2
    Call AddToList
  ${Next}
  CreateDirectory "$1"
  Pop $R9
  Pop $R8
  Pop $R2
FunctionEnd

; $R9 = INI file: removes its listed folders, the last made first, each only when empty.
!macro DefineRemoveFolders PREFIX
  Function ${PREFIX}RemoveFolders
    ReadINIStr $4 $R9 Folders Count
    ${IfThen} $4 == "" ${|} StrCpy $4 0 ${|}
    ${ForEach} $5 $4 1 - 1
      ReadINIStr $6 $R9 Folders Folder$5
      RMDir "$6"
    ${Next}
  FunctionEnd
!macroend
!insertmacro DefineRemoveFolders ""
!insertmacro DefineRemoveFolders "un."
