; The installer's texts in Czech.
!insertmacro MUI_LANGUAGE "Czech"
!define L ${LANG_CZECH}

LangString LanguageTitle ${L} "Jazyk instalačního programu"
LangString LanguageText ${L} "Vyberte jazyk."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} pro Adobe Photoshop"
LangString WelcomeText ${L} "Tento program nainstaluje exportní zásuvný modul, který předá obraz otevřený ve Photoshopu aplikaci Lumivast (Soubor > Exportovat > Lumivast 4... nebo Lumivast 3...).$\r$\n$\r$\nDalší stránka ukazuje každý Photoshop nalezený v tomto počítači. 64bitový Photoshop dostane 64bitový modul a Photoshop ARM64 (Windows on ARM) modul ARM64, oba spouštějí Lumivast 4; 32bitový Photoshop dostane 32bitový modul, který spouští Lumivast 3.$\r$\n$\r$\nNež budete pokračovat, zavřete Photoshop."

LangString HostsTitle ${L} "Photoshop v tomto počítači"
LangString HostsSubtitle ${L} "Kam se zásuvný modul nainstaluje"
LangString HostsNone ${L} "V tomto počítači není registrován žádný Photoshop.$\r$\n$\r$\nInstalační program vloží 64bitový modul do sdílené složky zásuvných modulů, kterou současné 64bitové verze Photoshopu čtou při spuštění:$\r$\n$\r$\n$2$\r$\n$\r$\nChcete-li mít modul ve vlastní složce Plug-ins Photoshopu, nainstalujte nejprve Photoshop a pak spusťte tento instalační program znovu."
LangString HostsNoneArm64 ${L} "V tomto počítači není registrován žádný Photoshop.$\r$\n$\r$\nTento počítač má procesor ARM64, na kterém Photoshop ARM64 běží nativně a 64bitový Photoshop v emulaci. Instalační program proto vloží oba moduly vedle sebe do sdílené složky zásuvných modulů, kterou současné verze Photoshopu čtou při spuštění; každý Photoshop načte modul pro svůj procesor a druhý přeskočí:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nChcete-li mít modul ve vlastní složce Plug-ins Photoshopu, nainstalujte nejprve Photoshop a pak spusťte tento instalační program znovu."
LangString HostsIntro ${L} "Zásuvný modul se nainstaluje pro každý níže zaškrtnutý Photoshop do složky Lumivast v jeho složce Plug-ins. Photoshop jej tam najde při příštím spuštění."
LangString HostChoice ${L} "$6bitový Photoshop ($1): $6bitový modul, který spouští Lumivast $7"
LangString CheckOneHost ${L} "Zaškrtněte alespoň jeden Photoshop, nebo instalaci zrušte."
LangString HostChoiceArm64 ${L} "Photoshop ARM64 ($1): modul ARM64, který spouští Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): žádný modul. Jeho program $2 chybí, nelze jej číst nebo to není program pro x64, x86 ani ARM64: není to Photoshop, který tento zásuvný modul podporuje."
LangString HostNoProgram ${L} "Photoshop ($1): žádný modul. Jeho klíč registru neuvádí složku programu (ApplicationPath), a tak není známo, jaký modul potřebuje."
LangString NoSupportedHost ${L} "Tento zásuvný modul nepodporuje žádný Photoshop v tomto počítači, a tak není co instalovat. Nic nebylo změněno."

LangString FinishTitle ${L} "Zásuvný modul je nainstalován"
LangString InstalledAs ${L} "Zásuvný modul je nainstalován jako:"
LangString NoHostFinish ${L} "V tomto počítači není registrován žádný Photoshop, proto byl 64bitový modul vložen do sdílené složky zásuvných modulů, kterou čtou současné 64bitové verze Photoshopu."
LangString NoHostFinishArm64 ${L} "V tomto počítači s procesorem ARM64 není registrován žádný Photoshop, proto byly 64bitový modul a modul ARM64 vloženy vedle sebe do sdílené složky zásuvných modulů, kterou čtou současné verze Photoshopu: Photoshop ARM64 načte modul ARM64, 64bitový Photoshop v emulaci 64bitový modul."
LangString SettingsMissing ${L} "Lumivast $1 pro vás není nainstalován: $PROFILE\Lumivast $1\Plugin.ini chybí. Dokud Lumivast $1 nenainstalujete, export přes jeho zásuvný modul skončí zprávou, že Lumivast $1 nebyl nalezen (chyba -30901)."
LangString BothCommands ${L} "Lumivast 4... (ve 32bitovém Photoshopu Lumivast 3...)"
LangString StartPhotoshop ${L} "Spusťte Photoshop a zvolte Soubor > Exportovat > $1."

LangString InUse ${L} "$9 se používá, pravděpodobně Photoshopem.$\r$\n$\r$\nZavřete Photoshop a spusťte $R0 znovu. Nic nebylo změněno."
LangString TheInstaller ${L} "instalační program"
LangString TheUninstaller ${L} "odinstalační program"
LangString NotWritten ${L} "$9 nelze zapsat. Nic nebylo změněno."
LangString NotInPlace ${L} "$9 nelze umístit na své místo."
LangString Installed ${L} "Nainstalováno: $R2"
LangString Removed ${L} "Odebráno: $R2"
!undef L
