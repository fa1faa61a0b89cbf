; The page that shows what FindHosts found: a check box for each Photoshop, with the folder its
; module goes into, or the modules for the shared folder when there is no Photoshop (two on an
; ARM64 computer). A Photoshop whose program no module fits gets a line saying so instead.

Function HostsPage
  !insertmacro MUI_HEADER_TEXT "$(HostsTitle)" "$(HostsSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ReadINIStr $1 $HostsIni Host1 Key
  ${If} $1 == ""
    ReadINIStr $2 $HostsIni Host1 File
    ReadINIStr $3 $HostsIni Host2 File
    ${If} $3 == ""
      ${NSD_CreateLabel} 0 0 100% 100% "$(HostsNone)"
    ${Else}
      ${NSD_CreateLabel} 0 0 100% 100% "$(HostsNoneArm64)"
    ${EndIf}
    Pop $0
    nsDialogs::Show
    Return
  ${EndIf}
  ; Room for three lines: the text takes more than two in some languages.
  ${NSD_CreateLabel} 0 0 100% 30u "$(HostsIntro)"
  Pop $0
  ReadINIStr $4 $HostsIni Hosts Count
  StrCpy $5 34
  ${For} $3 1 $4
    ReadINIStr $1 $HostsIni Host$3 Key
    ReadINIStr $6 $HostsIni Host$3 Arch
    ReadINIStr $2 $HostsIni Host$3 File
    ${If} $6 == ""
      ; No check box where no module fits: the text says why, in up to three lines.
      ReadINIStr $2 $HostsIni Host$3 Program
      ${If} $2 == ""
        ${NSD_CreateLabel} 0 $5u 100% 28u "$(HostNoProgram)"
      ${Else}
        ${NSD_CreateLabel} 0 $5u 100% 28u "$(HostUnsupported)"
      ${EndIf}
      Pop $0
      IntOp $5 $5 + 32
      ${Continue}
    ${EndIf}
    ${If} $6 == arm64
      ${NSD_CreateCheckbox} 0 $5u 100% 10u "$(HostChoiceArm64)"
    ${ElseIf} $6 == x86
      StrCpy $6 "32"
      StrCpy $7 "3"
      ${NSD_CreateCheckbox} 0 $5u 100% 10u "$(HostChoice)"
    ${Else}
      StrCpy $6 "64"
      StrCpy $7 "4"
      ${NSD_CreateCheckbox} 0 $5u 100% 10u "$(HostChoice)"
    ${EndIf}
    Pop $0
    WriteINIStr $HostsIni Host$3 Control $0
    ReadINIStr $8 $HostsIni Host$3 Chosen
    ${If} $8 == 1
      ${NSD_Check} $0
    ${EndIf}
    IntOp $5 $5 + 11
    ${GetParent} "$2" $2
    ${NSD_CreateLabel} 12u $5u -12u 10u "$2"
    Pop $0
    IntOp $5 $5 + 14
  ${Next}
  nsDialogs::Show
FunctionEnd

Function HostsPageLeave
  ReadINIStr $1 $HostsIni Host1 Key
  ${IfThen} $1 == "" ${|} Return ${|}
  ReadINIStr $4 $HostsIni Hosts Count
  StrCpy $5 0
  StrCpy $6 0
  ${For} $3 1 $4
    ReadINIStr $0 $HostsIni Host$3 Arch
    ${IfThen} $0 == "" ${|} ${Continue} ${|}
    IntOp $6 $6 + 1
    ReadINIStr $0 $HostsIni Host$3 Control
    ${NSD_GetState} $0 $1
    ${If} $1 == ${BST_CHECKED}
      WriteINIStr $HostsIni Host$3 Chosen 1
      IntOp $5 $5 + 1
    ${Else}
      WriteINIStr $HostsIni Host$3 Chosen 0
    ${EndIf}
  ${Next}
  ${If} $6 == 0
    MessageBox MB_ICONEXCLAMATION "$(NoSupportedHost)"
    Abort
  ${ElseIf} $5 == 0
    MessageBox MB_ICONEXCLAMATION "$(CheckOneHost)"
    Abort
  ${EndIf}
FunctionEnd
