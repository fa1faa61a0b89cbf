; The installer's texts in German.
!insertmacro MUI_LANGUAGE "German"
!define L ${LANG_GERMAN}

LangString LanguageTitle ${L} "Sprache des Installationsprogramms"
LangString LanguageText ${L} "Bitte wählen Sie eine Sprache."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} für Adobe Photoshop"
LangString WelcomeText ${L} "Dieses Programm installiert das Export-Plug-in, das das in Photoshop geöffnete Bild an Lumivast übergibt (Datei > Exportieren > Lumivast 4... oder Lumivast 3...).$\r$\n$\r$\nDie nächste Seite zeigt jedes Photoshop, das auf diesem Computer gefunden wurde. 64-Bit-Photoshop erhält das 64-Bit-Modul und ARM64-Photoshop (Windows on ARM) das ARM64-Modul, die beide Lumivast 4 starten, 32-Bit-Photoshop das 32-Bit-Modul, das Lumivast 3 startet.$\r$\n$\r$\nBeenden Sie Photoshop, bevor Sie fortfahren."

LangString HostsTitle ${L} "Photoshop auf diesem Computer"
LangString HostsSubtitle ${L} "Wohin das Plug-in installiert wird"
LangString HostsNone ${L} "Auf diesem Computer ist kein Photoshop registriert.$\r$\n$\r$\nDas Installationsprogramm legt das 64-Bit-Modul in den gemeinsamen Plug-in-Ordner, den aktuelle 64-Bit-Versionen von Photoshop beim Start lesen:$\r$\n$\r$\n$2$\r$\n$\r$\nWenn das Modul im eigenen Plug-ins-Ordner von Photoshop liegen soll, installieren Sie zuerst Photoshop und führen Sie dieses Installationsprogramm danach noch einmal aus."
LangString HostsNoneArm64 ${L} "Auf diesem Computer ist kein Photoshop registriert.$\r$\n$\r$\nDieser Computer hat einen ARM64-Prozessor, auf dem ARM64-Photoshop nativ und 64-Bit-Photoshop in Emulation läuft. Deshalb legt das Installationsprogramm beide Module nebeneinander in den gemeinsamen Plug-in-Ordner, den aktuelle Versionen von Photoshop beim Start lesen; jedes Photoshop lädt das Modul für seinen eigenen Prozessor und übergeht das andere:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nWenn das Modul im eigenen Plug-ins-Ordner von Photoshop liegen soll, installieren Sie zuerst Photoshop und führen Sie dieses Installationsprogramm danach noch einmal aus."
LangString HostsIntro ${L} "Das Plug-in wird für jedes unten markierte Photoshop installiert, in einen Ordner namens Lumivast in dessen Plug-ins-Ordner. Dort findet Photoshop es beim nächsten Start."
LangString HostChoice ${L} "$6-Bit-Photoshop ($1): das $6-Bit-Modul, das Lumivast $7 startet"
LangString CheckOneHost ${L} "Markieren Sie mindestens ein Photoshop oder brechen Sie die Installation ab."
LangString HostChoiceArm64 ${L} "ARM64-Photoshop ($1): das ARM64-Modul, das Lumivast 4 startet"
LangString HostUnsupported ${L} "Photoshop ($1): kein Modul. Sein Programm $2 fehlt, ist nicht lesbar oder ist kein x64-, x86- oder ARM64-Programm: kein Photoshop, das dieses Plug-in unterstützt."
LangString HostNoProgram ${L} "Photoshop ($1): kein Modul. Sein Registrierungsschlüssel nennt keinen Programmordner (ApplicationPath), daher ist nicht bekannt, welches Modul es braucht."
LangString NoSupportedHost ${L} "Kein Photoshop auf diesem Computer wird von diesem Plug-in unterstützt, daher gibt es nichts zu installieren. Es wurde nichts geändert."

LangString FinishTitle ${L} "Das Plug-in ist installiert"
LangString InstalledAs ${L} "Das Plug-in ist installiert als:"
LangString NoHostFinish ${L} "Auf diesem Computer ist kein Photoshop registriert. Deshalb liegt das 64-Bit-Modul im gemeinsamen Plug-in-Ordner, den aktuelle 64-Bit-Versionen von Photoshop lesen."
LangString NoHostFinishArm64 ${L} "Auf diesem Computer mit ARM64-Prozessor ist kein Photoshop registriert. Deshalb liegen das 64-Bit-Modul und das ARM64-Modul nebeneinander im gemeinsamen Plug-in-Ordner, den aktuelle Versionen von Photoshop lesen: ARM64-Photoshop lädt das ARM64-Modul, 64-Bit-Photoshop in Emulation das 64-Bit-Modul."
LangString SettingsMissing ${L} "Lumivast $1 ist für Sie nicht installiert: $PROFILE\Lumivast $1\Plugin.ini fehlt. Bis Sie Lumivast $1 installieren, endet der Export über sein Plug-in mit der Meldung, dass Lumivast $1 nicht gefunden wurde (Fehler -30901)."
LangString BothCommands ${L} "Lumivast 4... (in 32-Bit-Photoshop Lumivast 3...)"
LangString StartPhotoshop ${L} "Starten Sie Photoshop und wählen Sie Datei > Exportieren > $1."

LangString InUse ${L} "$9 wird gerade verwendet, wahrscheinlich von Photoshop.$\r$\n$\r$\nBeenden Sie Photoshop und führen Sie $R0 noch einmal aus. Es wurde nichts geändert."
LangString TheInstaller ${L} "das Installationsprogramm"
LangString TheUninstaller ${L} "das Deinstallationsprogramm"
LangString NotWritten ${L} "$9 konnte nicht geschrieben werden. Es wurde nichts geändert."
LangString NotInPlace ${L} "$9 konnte nicht an seinen Platz gebracht werden."
LangString Installed ${L} "Installiert: $R2"
LangString Removed ${L} "Entfernt: $R2"
!undef L
