; Finds every Photoshop that registered under HKLM\SOFTWARE\Adobe\Photoshop\<version>, in the
; 64-bit and the 32-bit registry view, and notes in $HostsIni the module file each one gets:
; <plug-ins folder>\Lumivast\<module of its program's processor>. The registry view does not
; tell: x64 and ARM64 hosts both register in the 64-bit view. A host whose program no module
; fits is noted without a file and gets nothing. Without any host, the x64 module goes into the
; shared folder that current 64-bit hosts read, and on an ARM64 computer the ARM64 module beside
; it: a native host there reads only that one, an x64 host under emulation only the other.

; A new INI file in UTF-16, so that Windows keeps any folder name in it as it is.
!macro NewIni PATH
  FileOpen $9 "${PATH}" w
  FileWriteWord $9 0xFEFF
  FileClose $9
!macroend

; $0 = registry key name (empty for the shared folder), $1 = processor (x64, x86, arm64, or
; "" when no module fits), $2 = plug-ins folder, $8 = program.
Function AddHost
  StrCpy $3 ""
  ${If} $1 == x64
    StrCpy $3 "$2\Lumivast\${MODULE64}"
  ${ElseIf} $1 == x86
    StrCpy $3 "$2\Lumivast\${MODULE32}"
  ${ElseIf} $1 == arm64
    StrCpy $3 "$2\Lumivast\${MODULEARM64}"
  ${EndIf}
  ReadINIStr $4 $HostsIni Hosts Count
  ; Two keys naming the same folder get one copy.
  ${For} $5 1 $4
    ReadINIStr $6 $HostsIni Host$5 File
    ${If} $6 == $3
    ${AndIf} $3 != ""
      Return
    ${EndIf}
  ${Next}
  IntOp $4 $4 + 1
  WriteINIStr $HostsIni Hosts Count $4
  WriteINIStr $HostsIni Host$4 Key $0
  WriteINIStr $HostsIni Host$4 Arch $1
  WriteINIStr $HostsIni Host$4 File $3
  WriteINIStr $HostsIni Host$4 Program $8
  ${If} $3 == ""
    WriteINIStr $HostsIni Host$4 Chosen 0
  ${Else}
    WriteINIStr $HostsIni Host$4 Chosen 1
  ${EndIf}
FunctionEnd

; The hosts of the registry view in effect. The program is Photoshop.exe in ApplicationPath;
; a key without ApplicationPath names no program ($8 = "").
Function FindHostsInView
  StrCpy $7 0
  ${Do}
    EnumRegKey $0 HKLM "SOFTWARE\Adobe\Photoshop" $7
    ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    IntOp $7 $7 + 1
    ReadRegStr $2 HKLM "SOFTWARE\Adobe\Photoshop\$0" ApplicationPath
    Call StripBackslash
    StrCpy $8 ""
    StrCpy $1 ""
    ${If} $2 != ""
      StrCpy $8 "$2\Photoshop.exe"
      StrCpy $1 $8
      Call ProgramArch
      StrCpy $2 "$2\Plug-ins"
    ${EndIf}
    ReadRegStr $9 HKLM "SOFTWARE\Adobe\Photoshop\$0" PluginPath
    ${If} $9 != ""
      StrCpy $2 $9
      Call StripBackslash
    ${EndIf}
    ${IfThen} $2 == "" ${|} ${Continue} ${|}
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
    Call FindHostsInView
  ${EndIf}
  SetRegView 32
  Call FindHostsInView
  SetRegView default
  ReadINIStr $4 $HostsIni Hosts Count
  ${If} $4 == 0
    StrCpy $0 ""
    StrCpy $1 x64
    StrCpy $2 "$COMMONFILES64\Adobe\Plug-Ins\CC"
    StrCpy $8 ""
    Call AddHost
    Call NativeArch
    ${IfThen} $1 == arm64 ${|} Call AddHost ${|}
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

Function CountChosen
  IntOp $R7 $R7 + 1
FunctionEnd

; Fails when no host is chosen: every Photoshop found has a program that no module fits.
Function CheckSomeChosen
  StrCpy $R7 0
  GetFunctionAddress $R1 CountChosen
  Call ForEachChosen
  ${If} $R7 == 0
    StrCpy $0 "$(NoSupportedHost)"
    Call Fail
  ${EndIf}
FunctionEnd
