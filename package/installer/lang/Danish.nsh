; The installer's texts in Danish.
!insertmacro MUI_LANGUAGE "Danish"
!define L ${LANG_DANISH}

LangString LanguageTitle ${L} "Installationsprogrammets sprog"
LangString LanguageText ${L} "Vælg et sprog."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} til Adobe Photoshop"
LangString WelcomeText ${L} "Dette program installerer det eksportmodul, der giver billedet, som er åbent i Photoshop, videre til Lumivast (Filer > Eksportér > Lumivast 4... eller Lumivast 3...).$\r$\n$\r$\nNæste side viser hver Photoshop, der er fundet på denne computer. 64-bit Photoshop får 64-bit-modulet og ARM64-Photoshop (Windows on ARM) ARM64-modulet, som begge starter Lumivast 4; 32-bit Photoshop får 32-bit-modulet, som starter Lumivast 3.$\r$\n$\r$\nLuk Photoshop, før du fortsætter."

LangString HostsTitle ${L} "Photoshop på denne computer"
LangString HostsSubtitle ${L} "Hvor udvidelsesmodulet installeres"
LangString HostsNone ${L} "Der er ingen Photoshop registreret på denne computer.$\r$\n$\r$\nInstallationsprogrammet lægger 64-bit-modulet i den delte mappe til udvidelsesmoduler, som aktuelle 64-bit-versioner af Photoshop læser ved start:$\r$\n$\r$\n$2$\r$\n$\r$\nHvis modulet skal ligge i Photoshops egen Plug-ins-mappe, skal du først installere Photoshop og derefter køre dette installationsprogram igen."
LangString HostsNoneArm64 ${L} "Der er ingen Photoshop registreret på denne computer.$\r$\n$\r$\nDenne computer har en ARM64-processor, hvor ARM64-Photoshop kører direkte og 64-bit Photoshop under emulering. Derfor lægger installationsprogrammet begge moduler side om side i den delte mappe til udvidelsesmoduler, som aktuelle versioner af Photoshop læser ved start; hver Photoshop indlæser modulet til sin egen processor og springer det andet over:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nHvis modulet skal ligge i Photoshops egen Plug-ins-mappe, skal du først installere Photoshop og derefter køre dette installationsprogram igen."
LangString HostsIntro ${L} "Udvidelsesmodulet installeres for hver Photoshop, der er markeret nedenfor, i en mappe ved navn Lumivast i dens Plug-ins-mappe. Photoshop finder det der ved næste start."
LangString HostChoice ${L} "$6-bit Photoshop ($1): $6-bit-modulet, som starter Lumivast $7"
LangString CheckOneHost ${L} "Markér mindst én Photoshop, eller annullér installationen."
LangString HostChoiceArm64 ${L} "ARM64-Photoshop ($1): ARM64-modulet, som starter Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): intet modul. Programmet $2 mangler, kan ikke læses eller er ikke et x64-, x86- eller ARM64-program: ikke en Photoshop, som dette udvidelsesmodul understøtter."
LangString HostNoProgram ${L} "Photoshop ($1): intet modul. Registreringsnøglen angiver ingen programmappe (ApplicationPath), så det vides ikke, hvilket modul den skal bruge."
LangString NoSupportedHost ${L} "Ingen Photoshop på denne computer understøttes af dette udvidelsesmodul, så der er intet at installere. Intet er ændret."

LangString FinishTitle ${L} "Udvidelsesmodulet er installeret"
LangString InstalledAs ${L} "Udvidelsesmodulet er installeret som:"
LangString NoHostFinish ${L} "Der er ingen Photoshop registreret på denne computer, så 64-bit-modulet blev lagt i den delte mappe til udvidelsesmoduler, som aktuelle 64-bit-versioner af Photoshop læser."
LangString NoHostFinishArm64 ${L} "Der er ingen Photoshop registreret på denne computer med ARM64-processor, så 64-bit-modulet og ARM64-modulet blev lagt side om side i den delte mappe til udvidelsesmoduler, som aktuelle versioner af Photoshop læser: ARM64-Photoshop indlæser ARM64-modulet, 64-bit Photoshop under emulering 64-bit-modulet."
LangString SettingsMissing ${L} "Lumivast $1 er ikke installeret til dig: $PROFILE\Lumivast $1\Plugin.ini mangler. Indtil du installerer Lumivast $1, ender eksporten via dets udvidelsesmodul med meddelelsen om, at Lumivast $1 ikke blev fundet (fejl -30901)."
LangString BothCommands ${L} "Lumivast 4... (i 32-bit Photoshop Lumivast 3...)"
LangString StartPhotoshop ${L} "Start Photoshop, og vælg Filer > Eksportér > $1."

LangString InUse ${L} "$9 er i brug, sandsynligvis af Photoshop.$\r$\n$\r$\nLuk Photoshop, og kør $R0 igen. Intet er ændret."
LangString TheInstaller ${L} "installationsprogrammet"
LangString TheUninstaller ${L} "afinstallationsprogrammet"
LangString NotWritten ${L} "$9 kunne ikke skrives. Intet er ændret."
LangString NotInPlace ${L} "$9 kunne ikke lægges på plads."
LangString Installed ${L} "Installeret: $R2"
LangString Removed ${L} "Fjernet: $R2"
!undef L
