; The installer's texts in Swedish.
!insertmacro MUI_LANGUAGE "Swedish"
!define L ${LANG_SWEDISH}

LangString LanguageTitle ${L} "Installationsprogrammets språk"
LangString LanguageText ${L} "Välj ett språk."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} för Adobe Photoshop"
LangString WelcomeText ${L} "Det här programmet installerar exportplugin-programmet som lämnar över bilden som är öppen i Photoshop till Lumivast (Arkiv > Exportera > Lumivast 4... eller Lumivast 3...).$\r$\n$\r$\nNästa sida visar varje Photoshop som hittades på den här datorn. 64-bitars Photoshop får 64-bitarsmodulen och ARM64-Photoshop (Windows on ARM) ARM64-modulen, som båda startar Lumivast 4; 32-bitars Photoshop får 32-bitarsmodulen, som startar Lumivast 3.$\r$\n$\r$\nStäng Photoshop innan du fortsätter."

LangString HostsTitle ${L} "Photoshop på den här datorn"
LangString HostsSubtitle ${L} "Var plugin-programmet hamnar"
LangString HostsNone ${L} "Ingen Photoshop är registrerad på den här datorn.$\r$\n$\r$\nInstallationsprogrammet lägger 64-bitarsmodulen i den delade mappen för plugin-program som aktuella 64-bitarsversioner av Photoshop läser när de startar:$\r$\n$\r$\n$2$\r$\n$\r$\nVill du ha modulen i Photoshops egen Plug-ins-mapp installerar du Photoshop först och kör sedan det här installationsprogrammet igen."
LangString HostsNoneArm64 ${L} "Ingen Photoshop är registrerad på den här datorn.$\r$\n$\r$\nDen här datorn har en ARM64-processor, där ARM64-Photoshop körs direkt och 64-bitars Photoshop med emulering. Därför lägger installationsprogrammet båda modulerna sida vid sida i den delade mappen för plugin-program som aktuella versioner av Photoshop läser när de startar; varje Photoshop läser in modulen för sin egen processor och hoppar över den andra:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nVill du ha modulen i Photoshops egen Plug-ins-mapp installerar du Photoshop först och kör sedan det här installationsprogrammet igen."
LangString HostsIntro ${L} "Plugin-programmet installeras för varje Photoshop som är markerad nedan, i en mapp som heter Lumivast i dess Plug-ins-mapp. Photoshop hittar det där nästa gång det startar."
LangString HostChoice ${L} "$6-bitars Photoshop ($1): $6-bitarsmodulen, som startar Lumivast $7"
LangString CheckOneHost ${L} "Markera minst en Photoshop eller avbryt installationen."
LangString HostChoiceArm64 ${L} "ARM64-Photoshop ($1): ARM64-modulen, som startar Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): ingen modul. Programmet $2 saknas, kan inte läsas eller är inte ett x64-, x86- eller ARM64-program: inte en Photoshop som det här plugin-programmet stöder."
LangString HostNoProgram ${L} "Photoshop ($1): ingen modul. Registernyckeln anger ingen programmapp (ApplicationPath), så det är okänt vilken modul den behöver."
LangString NoSupportedHost ${L} "Ingen Photoshop på den här datorn stöds av det här plugin-programmet, så det finns inget att installera. Ingenting har ändrats."

LangString FinishTitle ${L} "Plugin-programmet är installerat"
LangString InstalledAs ${L} "Plugin-programmet är installerat som:"
LangString NoHostFinish ${L} "Ingen Photoshop är registrerad på den här datorn, så 64-bitarsmodulen lades i den delade mappen för plugin-program som aktuella 64-bitarsversioner av Photoshop läser."
LangString NoHostFinishArm64 ${L} "Ingen Photoshop är registrerad på den här datorn med ARM64-processor, så 64-bitarsmodulen och ARM64-modulen lades sida vid sida i den delade mappen för plugin-program som aktuella versioner av Photoshop läser: ARM64-Photoshop läser in ARM64-modulen, 64-bitars Photoshop med emulering 64-bitarsmodulen."
LangString SettingsMissing ${L} "Lumivast $1 är inte installerat för dig: $PROFILE\Lumivast $1\Plugin.ini saknas. Tills du installerar Lumivast $1 slutar exporten via dess plugin-program med meddelandet att Lumivast $1 inte hittades (fel -30901)."
LangString BothCommands ${L} "Lumivast 4... (i 32-bitars Photoshop Lumivast 3...)"
LangString StartPhotoshop ${L} "Starta Photoshop och välj Arkiv > Exportera > $1."

LangString InUse ${L} "$9 används, troligen av Photoshop.$\r$\n$\r$\nStäng Photoshop och kör $R0 igen. Ingenting har ändrats."
LangString TheInstaller ${L} "installationsprogrammet"
LangString TheUninstaller ${L} "avinstallationsprogrammet"
LangString NotWritten ${L} "$9 kunde inte skrivas. Ingenting har ändrats."
LangString NotInPlace ${L} "$9 kunde inte läggas på plats."
LangString Installed ${L} "Installerade $R2"
LangString Removed ${L} "Tog bort $R2"
!undef L
