; The installer's texts in English.
!insertmacro MUI_LANGUAGE "English"
!define L ${LANG_ENGLISH}

LangString LanguageTitle ${L} "Installer Language"
LangString LanguageText ${L} "Please select a language."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} for Adobe Photoshop"
LangString WelcomeText ${L} "This installs the export plug-in that hands the image open in Photoshop to Lumivast (File > Export > Lumivast 4... or Lumivast 3...).$\r$\n$\r$\nThe next page shows each Photoshop found on this computer. 64-bit Photoshop gets the 64-bit module and ARM64 Photoshop (Windows on ARM) the ARM64 module, both of which start Lumivast 4; 32-bit Photoshop gets the 32-bit module, which starts Lumivast 3.$\r$\n$\r$\nClose Photoshop before you continue."

; The hosts page: $2 = the module for the shared folder (HostsNone; HostsNoneArm64 with $3, the
; ARM64 one) or the program (HostUnsupported); $6 = bits, $1 = registry key, $7 = Lumivast version.
LangString HostsTitle ${L} "Photoshop on this computer"
LangString HostsSubtitle ${L} "Where the plug-in goes"
LangString HostsNone ${L} "No Photoshop is registered on this computer.$\r$\n$\r$\nThe installer puts the 64-bit module into the shared plug-ins folder that current 64-bit Photoshop versions read when they start:$\r$\n$\r$\n$2$\r$\n$\r$\nInstall Photoshop first and run this installer again if you want the module in Photoshop's own Plug-ins folder."
LangString HostsNoneArm64 ${L} "No Photoshop is registered on this computer.$\r$\n$\r$\nThis computer has an ARM64 processor, on which ARM64 Photoshop runs natively and 64-bit Photoshop under emulation. So the installer puts both modules side by side into the shared plug-ins folder that current Photoshop versions read when they start; each Photoshop loads the one for its own processor and passes over the other:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nInstall Photoshop first and run this installer again if you want the module in Photoshop's own Plug-ins folder."
LangString HostsIntro ${L} "The plug-in is installed for each Photoshop checked below, into a folder named Lumivast inside its Plug-ins folder. Photoshop finds it there when it starts again."
LangString HostChoice ${L} "$6-bit Photoshop ($1): the $6-bit module, which starts Lumivast $7"
LangString CheckOneHost ${L} "Check at least one Photoshop, or cancel the installation."
LangString HostChoiceArm64 ${L} "ARM64 Photoshop ($1): the ARM64 module, which starts Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): no module. Its program $2 is missing, cannot be read or is not an x64, x86 or ARM64 program: not a Photoshop this plug-in supports."
LangString HostNoProgram ${L} "Photoshop ($1): no module. Its registry key names no program folder (ApplicationPath), so it is not known which module it needs."
LangString NoSupportedHost ${L} "No Photoshop on this computer is one this plug-in supports, so there is nothing to install. Nothing was changed."

; The last page: $1 = Lumivast version, then the menu command.
LangString FinishTitle ${L} "The plug-in is installed"
LangString InstalledAs ${L} "The plug-in is installed as:"
LangString NoHostFinish ${L} "No Photoshop is registered on this computer, so the 64-bit module went into the shared plug-ins folder that current 64-bit Photoshop versions read."
LangString NoHostFinishArm64 ${L} "No Photoshop is registered on this computer, which has an ARM64 processor, so the 64-bit module and the ARM64 module went side by side into the shared plug-ins folder that current Photoshop versions read: ARM64 Photoshop loads the ARM64 module, 64-bit Photoshop under emulation the 64-bit one."
LangString SettingsMissing ${L} "Lumivast $1 is not installed for you: $PROFILE\Lumivast $1\Plugin.ini is missing. Until you install Lumivast $1, the export through its plug-in ends with the message that Lumivast $1 was not found (error -30901)."
LangString BothCommands ${L} "Lumivast 4... (or Lumivast 3... in 32-bit Photoshop)"
LangString StartPhotoshop ${L} "Start Photoshop and choose File > Export > $1."

; Failures: $9 = module file, $R0 = TheInstaller or TheUninstaller. Details: $R2 = module file.
LangString InUse ${L} "$9 is in use, probably by Photoshop.$\r$\n$\r$\nClose Photoshop and run the $R0 again. Nothing was changed."
LangString TheInstaller ${L} "installer"
LangString TheUninstaller ${L} "uninstaller"
LangString NotWritten ${L} "$9 could not be written. Nothing was changed."
LangString NotInPlace ${L} "$9 could not be put in place."
LangString Installed ${L} "Installed $R2"
LangString Removed ${L} "Removed $R2"
!undef L
