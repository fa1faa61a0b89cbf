; Which module a Photoshop can load: the one of the processor its program is built for, as the
; machine field of the program's PE header says. The file can be anything, so every read is
; checked against the file's size first.

; A little-endian 16-bit number from the file FILE at its current position into OUT.
!macro ReadWord FILE OUT TEMP
  FileReadByte ${FILE} ${OUT}
  FileReadByte ${FILE} ${TEMP}
  IntOp ${TEMP} ${TEMP} << 8
  IntOp ${OUT} ${OUT} | ${TEMP}
!macroend

; Takes a file's path from the stack and leaves the machine field of its PE header there (a
; number, 34404 for 0x8664), or "" when the file is missing, unreadable or no PE file.
Function ReadMachine
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  ClearErrors
  FileOpen $1 "$0" r
  StrCpy $0 ""
  ${IfNot} ${Errors}
    FileSeek $1 0 END $2
    ; The DOS header: "MZ", and at 0x3C the offset of the PE header (e_lfanew).
    ${If} $2 >= 0x40
      FileSeek $1 0 SET
      !insertmacro ReadWord $1 $3 $6
      FileSeek $1 0x3C SET
      !insertmacro ReadWord $1 $5 $6
      !insertmacro ReadWord $1 $4 $6
      ; The last offset at which "PE\0\0" and the machine field still fit in the file.
      IntOp $2 $2 - 6
      ; An offset of 2 GiB or more does not fit NSIS's signed numbers; no PE file has one.
      ${If} $3 = 0x5A4D
      ${AndIf} $4 < 0x8000
        IntOp $4 $4 << 16
        IntOp $5 $5 | $4
        ${If} $5 <= $2
          FileSeek $1 $5 SET
          !insertmacro ReadWord $1 $3 $6
          !insertmacro ReadWord $1 $4 $6
          ${If} $3 = 0x4550
          ${AndIf} $4 = 0
            !insertmacro ReadWord $1 $0 $6
          ${EndIf}
        ${EndIf}
      ${EndIf}
    ${EndIf}
    ${IfThen} ${Errors} ${|} StrCpy $0 "" ${|}
    FileClose $1
  ${EndIf}
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; $1 = Photoshop's program: $1 = its module's processor, x64, x86 or arm64, or "" for any other
; machine and for a program that cannot be read, which no module here can serve. An ARM64EC
; program carries 0x8664 and loads x64 modules; an ARM64X one carries 0xAA64.
Function ProgramArch
  Push $1
  Call ReadMachine
  Pop $1
  ${If} $1 == ""
  ${ElseIf} $1 = 0x8664
    StrCpy $1 x64
  ${ElseIf} $1 = 0x14C
    StrCpy $1 x86
  ${ElseIf} $1 = 0xAA64
    StrCpy $1 arm64
  ${Else}
    StrCpy $1 ""
  ${EndIf}
FunctionEnd
