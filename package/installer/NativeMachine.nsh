; Whether this computer's processor is ARM64. The installer, a 32-bit x86 program, runs emulated
; there, and its own view (GetSystemInfo, GetNativeSystemInfo, its PROCESSOR_ARCHITECTURE) shows
; the emulated x86 or x64 machine. Two sources tell the native processor: IsWow64Process2's native
; machine (x64.nsh's IsNativeARM64, Windows 10 1511 and later), and the machine-wide
; PROCESSOR_ARCHITECTURE that Windows keeps in the registry. Either one saying ARM64 counts: a
; wrong ARM64 adds a module that no host loads, a missed one leaves a native host without any.

!define MACHINE_ENVIRONMENT "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

; $1 = arm64 on an ARM64 computer, else "".
Function NativeArch
  StrCpy $1 ""
  ReadRegStr $9 HKLM "${MACHINE_ENVIRONMENT}" PROCESSOR_ARCHITECTURE
  ${If} ${IsNativeARM64}
  ${OrIf} $9 == ARM64
    StrCpy $1 arm64
  ${EndIf}
FunctionEnd
