; The last page: where the modules went, and a warning for each Lumivast version that the
; current user does not have (no Plugin.ini where its module looks), with which the export
; would end with -30901.

; $R2 = module file: its line in $FinishText, and $R8 / $R9 = 1 for a module that starts
; Lumivast 4 (x64, ARM64) / Lumivast 3 (x86).
Function AddFinishLine
  ReadINIStr $2 $HostsIni Host$R3 Arch
  StrCpy $FinishText "$FinishText$R2$\r$\n"
  ${If} $2 == x86
    StrCpy $R9 1
  ${Else}
    StrCpy $R8 1
  ${EndIf}
FunctionEnd

; $1 = Lumivast version: a warning when its Plugin.ini is missing.
Function AddSettingsWarning
  ${IfNot} ${FileExists} "$PROFILE\Lumivast $1\Plugin.ini"
    StrCpy $FinishText "$FinishText$\r$\n$(SettingsMissing)$\r$\n"
  ${EndIf}
FunctionEnd

Function MakeFinishText
  StrCpy $FinishText "$(InstalledAs)$\r$\n"
  StrCpy $R8 0
  StrCpy $R9 0
  GetFunctionAddress $R1 AddFinishLine
  Call ForEachChosen
  ReadINIStr $1 $HostsIni Host1 Key
  ReadINIStr $2 $HostsIni Host2 File
  ${If} $1 != ""
  ${ElseIf} $2 == ""
    StrCpy $FinishText "$FinishText$\r$\n$(NoHostFinish)$\r$\n"
  ${Else}
    StrCpy $FinishText "$FinishText$\r$\n$(NoHostFinishArm64)$\r$\n"
  ${EndIf}
  ${If} $R8 == 1
    StrCpy $1 4
    Call AddSettingsWarning
  ${EndIf}
  ${If} $R9 == 1
    StrCpy $1 3
    Call AddSettingsWarning
  ${EndIf}
  StrCpy $1 "Lumivast 4..."
  ${If} $R8 == 0
    StrCpy $1 "Lumivast 3..."
  ${ElseIf} $R9 == 1
    StrCpy $1 "$(BothCommands)"
  ${EndIf}
  StrCpy $FinishText "$FinishText$\r$\n$(StartPhotoshop)"
FunctionEnd
