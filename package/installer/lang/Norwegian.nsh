; The installer's texts in Norwegian (Bokmål).
!insertmacro MUI_LANGUAGE "Norwegian"
!define L ${LANG_NORWEGIAN}

LangString LanguageTitle ${L} "Språk for installasjonsprogrammet"
LangString LanguageText ${L} "Velg et språk."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} for Adobe Photoshop"
LangString WelcomeText ${L} "Dette programmet installerer eksportprogramtillegget som gir bildet som er åpent i Photoshop, videre til Lumivast (Fil > Eksporter > Lumivast 4... eller Lumivast 3...).$\r$\n$\r$\nNeste side viser hver Photoshop som ble funnet på denne datamaskinen. 64-biters Photoshop får 64-bitersmodulen og ARM64-Photoshop (Windows on ARM) ARM64-modulen, som begge starter Lumivast 4; 32-biters Photoshop får 32-bitersmodulen, som starter Lumivast 3.$\r$\n$\r$\nLukk Photoshop før du fortsetter."

LangString HostsTitle ${L} "Photoshop på denne datamaskinen"
LangString HostsSubtitle ${L} "Hvor programtillegget installeres"
LangString HostsNone ${L} "Ingen Photoshop er registrert på denne datamaskinen.$\r$\n$\r$\nInstallasjonsprogrammet legger 64-bitersmodulen i den delte mappen for programtillegg som gjeldende 64-biters versjoner av Photoshop leser når de starter:$\r$\n$\r$\n$2$\r$\n$\r$\nHvis du vil ha modulen i Photoshops egen Plug-ins-mappe, installerer du Photoshop først og kjører deretter dette installasjonsprogrammet på nytt."
LangString HostsNoneArm64 ${L} "Ingen Photoshop er registrert på denne datamaskinen.$\r$\n$\r$\nDenne datamaskinen har en ARM64-prosessor, der ARM64-Photoshop kjører direkte og 64-biters Photoshop med emulering. Derfor legger installasjonsprogrammet begge modulene side om side i den delte mappen for programtillegg som gjeldende versjoner av Photoshop leser når de starter; hver Photoshop laster inn modulen for sin egen prosessor og hopper over den andre:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nHvis du vil ha modulen i Photoshops egen Plug-ins-mappe, installerer du Photoshop først og kjører deretter dette installasjonsprogrammet på nytt."
LangString HostsIntro ${L} "Programtillegget installeres for hver Photoshop som er merket nedenfor, i en mappe med navnet Lumivast i Plug-ins-mappen dens. Photoshop finner det der neste gang det starter."
LangString HostChoice ${L} "$6-biters Photoshop ($1): $6-bitersmodulen, som starter Lumivast $7"
LangString CheckOneHost ${L} "Merk minst én Photoshop, eller avbryt installasjonen."
LangString HostChoiceArm64 ${L} "ARM64-Photoshop ($1): ARM64-modulen, som starter Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): ingen modul. Programmet $2 mangler, kan ikke leses eller er ikke et x64-, x86- eller ARM64-program: ikke en Photoshop som dette programtillegget støtter."
LangString HostNoProgram ${L} "Photoshop ($1): ingen modul. Registernøkkelen angir ingen programmappe (ApplicationPath), så det er ukjent hvilken modul den trenger."
LangString NoSupportedHost ${L} "Ingen Photoshop på denne datamaskinen støttes av dette programtillegget, så det er ingenting å installere. Ingenting ble endret."

LangString FinishTitle ${L} "Programtillegget er installert"
LangString InstalledAs ${L} "Programtillegget er installert som:"
LangString NoHostFinish ${L} "Ingen Photoshop er registrert på denne datamaskinen, så 64-bitersmodulen ble lagt i den delte mappen for programtillegg som gjeldende 64-biters versjoner av Photoshop leser."
LangString NoHostFinishArm64 ${L} "Ingen Photoshop er registrert på denne datamaskinen med ARM64-prosessor, så 64-bitersmodulen og ARM64-modulen ble lagt side om side i den delte mappen for programtillegg som gjeldende versjoner av Photoshop leser: ARM64-Photoshop laster inn ARM64-modulen, 64-biters Photoshop med emulering 64-bitersmodulen."
LangString SettingsMissing ${L} "Lumivast $1 er ikke installert for deg: $PROFILE\Lumivast $1\Plugin.ini mangler. Til du installerer Lumivast $1, ender eksporten via programtillegget med meldingen om at Lumivast $1 ikke ble funnet (feil -30901)."
LangString BothCommands ${L} "Lumivast 4... (i 32-biters Photoshop Lumivast 3...)"
LangString StartPhotoshop ${L} "Start Photoshop, og velg Fil > Eksporter > $1."

LangString InUse ${L} "$9 er i bruk, sannsynligvis av Photoshop.$\r$\n$\r$\nLukk Photoshop, og kjør $R0 på nytt. Ingenting ble endret."
LangString TheInstaller ${L} "installasjonsprogrammet"
LangString TheUninstaller ${L} "avinstallasjonsprogrammet"
LangString NotWritten ${L} "$9 kunne ikke skrives. Ingenting ble endret."
LangString NotInPlace ${L} "$9 kunne ikke legges på plass."
LangString Installed ${L} "Installert: $R2"
LangString Removed ${L} "Fjernet: $R2"
!undef L
