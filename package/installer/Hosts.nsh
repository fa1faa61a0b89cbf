; Finds every Photoshop that registered under HKLM\SOFTWARE\Adobe\Photoshop\<version>, in the
; 64-bit and the 32-bit registry view, and notes in $HostsIni the module file each one gets:
; <plug-ins folder>\Lumivast\<module of its bitness>. Without any, the 64-bit module goes into
; the shared folder that current 64-bit hosts read.

; A new INI file in UTF-16, so that Windows keeps any folder name in it as it is.
!macro NewIni PATH
  FileOpen $9 "${PATH}" w
  FileWriteWord $9 0xFEFF
  FileClose $9
!macroend

; $0 = registry key name (empty for the shared folder), $1 = bits, $2 = plug-ins folder.
Function AddHost
  StrCpy $3 "${MODULE64}"
  ${If} $1 == 32
    StrCpy $3 "${MODULE32}"
  ${EndIf}
  StrCpy $3 "$2\Lumivast\$3"
  ReadINIStr $4 $HostsIni Hosts Count
  ; Two keys naming the same folder get one copy.
  ${For} $5 1 $4
    ReadINIStr $6 $HostsIni Host$5 File
    ${If} $6 == $3
      Return
    ${EndIf}
  ${Next}
  IntOp $4 $4 + 1
  WriteINIStr $HostsIni Hosts Count $4
  WriteINIStr $HostsIni Host$4 Key $0
  WriteINIStr $HostsIni Host$4 Bits $1
  WriteINIStr $HostsIni Host$4 File $3
  WriteINIStr $HostsIni Host$4 Chosen 1
FunctionEnd

; $1 = bits of the registry view in effect.
Function FindHostsInView
  StrCpy $7 0
  ${Do}
    EnumRegKey $0 HKLM "SOFTWARE\Adobe\Photoshop" $7
    ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    IntOp $7 $7 + 1
    ReadRegStr $2 HKLM "SOFTWARE\Adobe\Photoshop\$0" PluginPath
    ${If} $2 == ""
      ReadRegStr $2 HKLM "SOFTWARE\Adobe\Photoshop\$0" ApplicationPath
      ${IfThen} $2 == "" ${|} ${Continue} ${|}
      Call StripBackslash
      StrCpy $2 "$2\Plug-ins"
    ${EndIf}
    Call StripBackslash
    Call AddHost
  ${Loop}
FunctionEnd

Function StripBackslash
  StrCpy $9 $2 "" -1
  ${If} $9 == "\"
    StrCpy $2 $2 -1
  ${EndIf}
FunctionEnd

Function FindHosts
  !insertmacro NewIni $HostsIni
  WriteINIStr $HostsIni Hosts Count 0
  ${If} ${RunningX64}
    SetRegView 64
    StrCpy $1 64
    Call FindHostsInView
  ${EndIf}
  SetRegView 32
  StrCpy $1 32
  Call FindHostsInView
  SetRegView default
  ReadINIStr $4 $HostsIni Hosts Count
  ${If} $4 == 0
    StrCpy $0 ""
    StrCpy $1 64
    StrCpy $2 "$COMMONFILES64\Adobe\Plug-Ins\CC"
    Call AddHost
  ${EndIf}
FunctionEnd

; Calls the function whose address is in $R1 with $R2 = module file, $R3 = host number, for
; every host that is chosen.
Function ForEachChosen
  ReadINIStr $R4 $HostsIni Hosts Count
  ${For} $R3 1 $R4
    ReadINIStr $R5 $HostsIni Host$R3 Chosen
    ${If} $R5 == 1
      ReadINIStr $R2 $HostsIni Host$R3 File
      Call $R1
    ${EndIf}
  ${Next}
FunctionEnd
