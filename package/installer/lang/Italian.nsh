; The installer's texts in Italian.
!insertmacro MUI_LANGUAGE "Italian"
!define L ${LANG_ITALIAN}

LangString LanguageTitle ${L} "Lingua del programma di installazione"
LangString LanguageText ${L} "Selezionare una lingua."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} per Adobe Photoshop"
LangString WelcomeText ${L} "Questo programma installa il plug-in di esportazione che passa a Lumivast l'immagine aperta in Photoshop (File > Esporta > Lumivast 4... o Lumivast 3...).$\r$\n$\r$\nLa pagina successiva mostra ogni Photoshop trovato su questo computer. Photoshop a 64 bit riceve il modulo a 64 bit e Photoshop per ARM64 (Windows on ARM) il modulo ARM64, che avviano entrambi Lumivast 4; Photoshop a 32 bit riceve il modulo a 32 bit, che avvia Lumivast 3.$\r$\n$\r$\nChiudere Photoshop prima di continuare."

LangString HostsTitle ${L} "Photoshop su questo computer"
LangString HostsSubtitle ${L} "Dove viene installato il plug-in"
LangString HostsNone ${L} "Su questo computer non è registrato alcun Photoshop.$\r$\n$\r$\nIl programma di installazione mette il modulo a 64 bit nella cartella condivisa dei plug-in che le versioni attuali di Photoshop a 64 bit leggono all'avvio:$\r$\n$\r$\n$2$\r$\n$\r$\nPer avere il modulo nella cartella Plug-ins di Photoshop stesso, installare prima Photoshop ed eseguire di nuovo questo programma di installazione."
LangString HostsNoneArm64 ${L} "Su questo computer non è registrato alcun Photoshop.$\r$\n$\r$\nQuesto computer ha un processore ARM64, su cui Photoshop per ARM64 viene eseguito in modo nativo e Photoshop a 64 bit in emulazione. Il programma di installazione mette quindi entrambi i moduli uno accanto all'altro nella cartella condivisa dei plug-in che le versioni attuali di Photoshop leggono all'avvio; ogni Photoshop carica il modulo del proprio processore e ignora l'altro:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nPer avere il modulo nella cartella Plug-ins di Photoshop stesso, installare prima Photoshop ed eseguire di nuovo questo programma di installazione."
LangString HostsIntro ${L} "Il plug-in viene installato per ogni Photoshop selezionato qui sotto, in una cartella denominata Lumivast all'interno della sua cartella Plug-ins. Photoshop lo troverà lì al prossimo avvio."
LangString HostChoice ${L} "Photoshop a $6 bit ($1): il modulo a $6 bit, che avvia Lumivast $7"
LangString CheckOneHost ${L} "Selezionare almeno un Photoshop o annullare l'installazione."
LangString HostChoiceArm64 ${L} "Photoshop per ARM64 ($1): il modulo ARM64, che avvia Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): nessun modulo. Il suo programma $2 manca, non è leggibile o non è un programma x64, x86 o ARM64: non è un Photoshop supportato da questo plug-in."
LangString HostNoProgram ${L} "Photoshop ($1): nessun modulo. La sua chiave di registro non indica alcuna cartella del programma (ApplicationPath), quindi non si sa di quale modulo abbia bisogno."
LangString NoSupportedHost ${L} "Nessun Photoshop su questo computer è supportato da questo plug-in, quindi non c'è nulla da installare. Non è stato modificato nulla."

LangString FinishTitle ${L} "Il plug-in è installato"
LangString InstalledAs ${L} "Il plug-in è installato come:"
LangString NoHostFinish ${L} "Su questo computer non è registrato alcun Photoshop, quindi il modulo a 64 bit è stato messo nella cartella condivisa dei plug-in che leggono le versioni attuali di Photoshop a 64 bit."
LangString NoHostFinishArm64 ${L} "Su questo computer, che ha un processore ARM64, non è registrato alcun Photoshop, quindi il modulo a 64 bit e il modulo ARM64 sono stati messi uno accanto all'altro nella cartella condivisa dei plug-in che leggono le versioni attuali di Photoshop: Photoshop per ARM64 carica il modulo ARM64, Photoshop a 64 bit in emulazione quello a 64 bit."
LangString SettingsMissing ${L} "Lumivast $1 non è installato per l'utente corrente: manca $PROFILE\Lumivast $1\Plugin.ini. Finché non si installa Lumivast $1, l'esportazione tramite il suo plug-in termina con il messaggio che Lumivast $1 non è stato trovato (errore -30901)."
LangString BothCommands ${L} "Lumivast 4... (o Lumivast 3... in Photoshop a 32 bit)"
LangString StartPhotoshop ${L} "Avviare Photoshop e scegliere File > Esporta > $1."

LangString InUse ${L} "$9 è in uso, probabilmente da Photoshop.$\r$\n$\r$\nChiudere Photoshop ed eseguire di nuovo $R0. Non è stato modificato nulla."
LangString TheInstaller ${L} "il programma di installazione"
LangString TheUninstaller ${L} "il programma di disinstallazione"
LangString NotWritten ${L} "Impossibile scrivere $9. Non è stato modificato nulla."
LangString NotInPlace ${L} "Impossibile mettere $9 al suo posto."
LangString Installed ${L} "Installato: $R2"
LangString Removed ${L} "Rimosso: $R2"
!undef L
