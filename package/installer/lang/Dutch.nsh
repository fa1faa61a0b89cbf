; The installer's texts in Dutch.
!insertmacro MUI_LANGUAGE "Dutch"
!define L ${LANG_DUTCH}

LangString LanguageTitle ${L} "Taal van het installatieprogramma"
LangString LanguageText ${L} "Kies een taal."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} voor Adobe Photoshop"
LangString WelcomeText ${L} "Dit programma installeert de exportinsteekmodule die de in Photoshop geopende afbeelding aan Lumivast doorgeeft (Bestand > Exporteren > Lumivast 4... of Lumivast 3...).$\r$\n$\r$\nDe volgende pagina toont elke Photoshop die op deze computer is gevonden. 64-bits Photoshop krijgt de 64-bits module en ARM64-Photoshop (Windows on ARM) de ARM64-module, die allebei Lumivast 4 starten; 32-bits Photoshop krijgt de 32-bits module, die Lumivast 3 start.$\r$\n$\r$\nSluit Photoshop voordat u verdergaat."

LangString HostsTitle ${L} "Photoshop op deze computer"
LangString HostsSubtitle ${L} "Waar de insteekmodule komt"
LangString HostsNone ${L} "Er is geen Photoshop geregistreerd op deze computer.$\r$\n$\r$\nHet installatieprogramma zet de 64-bits module in de gedeelde map voor insteekmodules die huidige 64-bits versies van Photoshop bij het starten lezen:$\r$\n$\r$\n$2$\r$\n$\r$\nWilt u de module in de eigen map Plug-ins van Photoshop, installeer dan eerst Photoshop en voer dit installatieprogramma daarna opnieuw uit."
LangString HostsNoneArm64 ${L} "Er is geen Photoshop geregistreerd op deze computer.$\r$\n$\r$\nDeze computer heeft een ARM64-processor, waarop ARM64-Photoshop rechtstreeks draait en 64-bits Photoshop via emulatie. Daarom zet het installatieprogramma beide modules naast elkaar in de gedeelde map voor insteekmodules die huidige versies van Photoshop bij het starten lezen; elke Photoshop laadt de module voor zijn eigen processor en slaat de andere over:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nWilt u de module in de eigen map Plug-ins van Photoshop, installeer dan eerst Photoshop en voer dit installatieprogramma daarna opnieuw uit."
LangString HostsIntro ${L} "De insteekmodule wordt geïnstalleerd voor elke hieronder aangevinkte Photoshop, in een map Lumivast in de map Plug-ins daarvan. Photoshop vindt haar daar bij de volgende start."
LangString HostChoice ${L} "$6-bits Photoshop ($1): de $6-bits module, die Lumivast $7 start"
LangString CheckOneHost ${L} "Vink ten minste één Photoshop aan of annuleer de installatie."
LangString HostChoiceArm64 ${L} "ARM64-Photoshop ($1): de ARM64-module, die Lumivast 4 start"
LangString HostUnsupported ${L} "Photoshop ($1): geen module. Het programma $2 ontbreekt, kan niet worden gelezen of is geen x64-, x86- of ARM64-programma: geen Photoshop die deze insteekmodule ondersteunt."
LangString HostNoProgram ${L} "Photoshop ($1): geen module. De registersleutel noemt geen programmamap (ApplicationPath), dus het is niet bekend welke module nodig is."
LangString NoSupportedHost ${L} "Geen enkele Photoshop op deze computer wordt door deze insteekmodule ondersteund, dus er valt niets te installeren. Er is niets gewijzigd."

LangString FinishTitle ${L} "De insteekmodule is geïnstalleerd"
LangString InstalledAs ${L} "De insteekmodule is geïnstalleerd als:"
LangString NoHostFinish ${L} "Er is geen Photoshop geregistreerd op deze computer, dus de 64-bits module staat in de gedeelde map voor insteekmodules die huidige 64-bits versies van Photoshop lezen."
LangString NoHostFinishArm64 ${L} "Er is geen Photoshop geregistreerd op deze computer met ARM64-processor, dus de 64-bits module en de ARM64-module staan naast elkaar in de gedeelde map voor insteekmodules die huidige versies van Photoshop lezen: ARM64-Photoshop laadt de ARM64-module, 64-bits Photoshop via emulatie de 64-bits module."
LangString SettingsMissing ${L} "Lumivast $1 is niet voor u geïnstalleerd: $PROFILE\Lumivast $1\Plugin.ini ontbreekt. Totdat u Lumivast $1 installeert, eindigt de export via de insteekmodule ervan met de melding dat Lumivast $1 niet is gevonden (fout -30901)."
LangString BothCommands ${L} "Lumivast 4... (of Lumivast 3... in 32-bits Photoshop)"
LangString StartPhotoshop ${L} "Start Photoshop en kies Bestand > Exporteren > $1."

LangString InUse ${L} "$9 is in gebruik, waarschijnlijk door Photoshop.$\r$\n$\r$\nSluit Photoshop en voer $R0 opnieuw uit. Er is niets gewijzigd."
LangString TheInstaller ${L} "het installatieprogramma"
LangString TheUninstaller ${L} "het verwijderprogramma"
LangString NotWritten ${L} "$9 kon niet worden geschreven. Er is niets gewijzigd."
LangString NotInPlace ${L} "$9 kon niet op zijn plaats worden gezet."
LangString Installed ${L} "Geïnstalleerd: $R2"
LangString Removed ${L} "Verwijderd: $R2"
!undef L
