; The installer's texts in Hungarian.
!insertmacro MUI_LANGUAGE "Hungarian"
!define L ${LANG_HUNGARIAN}

LangString LanguageTitle ${L} "A telepítő nyelve"
LangString LanguageText ${L} "Válasszon nyelvet."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} az Adobe Photoshop programhoz"
LangString WelcomeText ${L} "Ez a program azt az exportáló bővítményt telepíti, amely a Photoshopban megnyitott képet átadja a Lumivastnak (Fájl > Exportálás > Lumivast 4... vagy Lumivast 3...).$\r$\n$\r$\nA következő oldal a számítógépen talált összes Photoshopot mutatja. A 64 bites Photoshop a 64 bites modult, az ARM64-es Photoshop (Windows on ARM) az ARM64-es modult kapja, és mindkettő a Lumivast 4 programot indítja; a 32 bites Photoshop a 32 bites modult kapja, amely a Lumivast 3 programot indítja.$\r$\n$\r$\nA folytatás előtt zárja be a Photoshopot."

LangString HostsTitle ${L} "Photoshop ezen a számítógépen"
LangString HostsSubtitle ${L} "Hová kerül a bővítmény"
LangString HostsNone ${L} "Ezen a számítógépen nincs regisztrált Photoshop.$\r$\n$\r$\nA telepítő a 64 bites modult a közös bővítménymappába teszi, amelyet a Photoshop jelenlegi 64 bites verziói induláskor olvasnak:$\r$\n$\r$\n$2$\r$\n$\r$\nHa a modult a Photoshop saját Plug-ins mappájában szeretné, előbb telepítse a Photoshopot, majd futtassa újra ezt a telepítőt."
LangString HostsNoneArm64 ${L} "Ezen a számítógépen nincs regisztrált Photoshop.$\r$\n$\r$\nA számítógép processzora ARM64-es: ezen az ARM64-es Photoshop natívan, a 64 bites Photoshop emulációban fut. Ezért a telepítő mindkét modult egymás mellé teszi a közös bővítménymappába, amelyet a Photoshop jelenlegi verziói induláskor olvasnak; minden Photoshop a saját processzorához való modult tölti be, a másikat kihagyja:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nHa a modult a Photoshop saját Plug-ins mappájában szeretné, előbb telepítse a Photoshopot, majd futtassa újra ezt a telepítőt."
LangString HostsIntro ${L} "A bővítmény minden alább bejelölt Photoshophoz települ, annak Plug-ins mappájában egy Lumivast nevű mappába. A Photoshop a következő indításkor ott megtalálja."
LangString HostChoice ${L} "$6 bites Photoshop ($1): a $6 bites modul, amely a Lumivast $7 programot indítja"
LangString CheckOneHost ${L} "Jelöljön be legalább egy Photoshopot, vagy szakítsa meg a telepítést."
LangString HostChoiceArm64 ${L} "ARM64-es Photoshop ($1): az ARM64-es modul, amely a Lumivast 4 programot indítja"
LangString HostUnsupported ${L} "Photoshop ($1): nincs modul. A programja ($2) hiányzik, nem olvasható, vagy nem x64, x86 vagy ARM64 program: nem olyan Photoshop, amelyet ez a bővítmény támogat."
LangString HostNoProgram ${L} "Photoshop ($1): nincs modul. A beállításkulcsa nem nevez meg programmappát (ApplicationPath), így nem tudható, melyik modulra van szüksége."
LangString NoSupportedHost ${L} "Ez a bővítmény a számítógép egyetlen Photoshopját sem támogatja, így nincs mit telepíteni. Semmi sem változott."

LangString FinishTitle ${L} "A bővítmény telepítve van"
LangString InstalledAs ${L} "A bővítmény telepített fájljai:"
LangString NoHostFinish ${L} "Ezen a számítógépen nincs regisztrált Photoshop, ezért a 64 bites modul a közös bővítménymappába került, amelyet a Photoshop jelenlegi 64 bites verziói olvasnak."
LangString NoHostFinishArm64 ${L} "Ezen az ARM64-es processzorú számítógépen nincs regisztrált Photoshop, ezért a 64 bites és az ARM64-es modul egymás mellé, a közös bővítménymappába került, amelyet a Photoshop jelenlegi verziói olvasnak: az ARM64-es Photoshop az ARM64-es modult, az emulációban futó 64 bites Photoshop a 64 bites modult tölti be."
LangString SettingsMissing ${L} "A Lumivast $1 nincs telepítve az Ön számára: a $PROFILE\Lumivast $1\Plugin.ini fájl hiányzik. Amíg nem telepíti a Lumivast $1 programot, a bővítményén át indított exportálás azzal az üzenettel ér véget, hogy a Lumivast $1 nem található (-30901-es hiba)."
LangString BothCommands ${L} "Lumivast 4... (32 bites Photoshopban Lumivast 3...)"
LangString StartPhotoshop ${L} "Indítsa el a Photoshopot, és válassza a Fájl > Exportálás > $1 parancsot."

LangString InUse ${L} "A(z) $9 fájl használatban van, valószínűleg a Photoshop használja.$\r$\n$\r$\nZárja be a Photoshopot, és futtassa újra a $R0. Semmi sem változott."
LangString TheInstaller ${L} "telepítőt"
LangString TheUninstaller ${L} "eltávolítót"
LangString NotWritten ${L} "A(z) $9 fájl nem írható. Semmi sem változott."
LangString NotInPlace ${L} "A(z) $9 fájl nem helyezhető a helyére."
LangString Installed ${L} "Telepítve: $R2"
LangString Removed ${L} "Eltávolítva: $R2"
!undef L
