; The installer's texts in French.
!insertmacro MUI_LANGUAGE "French"
!define L ${LANG_FRENCH}

LangString LanguageTitle ${L} "Langue du programme d'installation"
LangString LanguageText ${L} "Choisissez une langue."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} pour Adobe Photoshop"
LangString WelcomeText ${L} "Ce programme installe le plug-in d'exportation qui transmet à Lumivast l'image ouverte dans Photoshop (Fichier > Exportation > Lumivast 4... ou Lumivast 3...).$\r$\n$\r$\nLa page suivante indique chaque Photoshop trouvé sur cet ordinateur. Photoshop 64 bits reçoit le module 64 bits et Photoshop ARM64 (Windows on ARM) le module ARM64, qui lancent tous deux Lumivast 4 ; Photoshop 32 bits reçoit le module 32 bits, qui lance Lumivast 3.$\r$\n$\r$\nQuittez Photoshop avant de continuer."

LangString HostsTitle ${L} "Photoshop sur cet ordinateur"
LangString HostsSubtitle ${L} "Emplacement du plug-in"
LangString HostsNone ${L} "Aucun Photoshop n'est enregistré sur cet ordinateur.$\r$\n$\r$\nLe programme d'installation place le module 64 bits dans le dossier partagé de plug-ins que les versions 64 bits actuelles de Photoshop lisent au démarrage :$\r$\n$\r$\n$2$\r$\n$\r$\nSi vous voulez le module dans le dossier Plug-ins de Photoshop lui-même, installez d'abord Photoshop, puis relancez ce programme d'installation."
LangString HostsNoneArm64 ${L} "Aucun Photoshop n'est enregistré sur cet ordinateur.$\r$\n$\r$\nCet ordinateur a un processeur ARM64, sur lequel Photoshop ARM64 s'exécute en natif et Photoshop 64 bits en émulation. Le programme d'installation place donc les deux modules côte à côte dans le dossier partagé de plug-ins que les versions actuelles de Photoshop lisent au démarrage ; chaque Photoshop charge le module de son propre processeur et ignore l'autre :$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nSi vous voulez le module dans le dossier Plug-ins de Photoshop lui-même, installez d'abord Photoshop, puis relancez ce programme d'installation."
LangString HostsIntro ${L} "Le plug-in est installé pour chaque Photoshop coché ci-dessous, dans un dossier nommé Lumivast à l'intérieur de son dossier Plug-ins. Photoshop l'y trouvera à son prochain démarrage."
LangString HostChoice ${L} "Photoshop $6 bits ($1) : le module $6 bits, qui lance Lumivast $7"
LangString CheckOneHost ${L} "Cochez au moins un Photoshop ou annulez l'installation."
LangString HostChoiceArm64 ${L} "Photoshop ARM64 ($1) : le module ARM64, qui lance Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1) : aucun module. Son programme $2 est absent, illisible ou n'est pas un programme x64, x86 ou ARM64 : ce n'est pas un Photoshop que ce plug-in prend en charge."
LangString HostNoProgram ${L} "Photoshop ($1) : aucun module. Sa clé de registre n'indique aucun dossier de programme (ApplicationPath) ; on ne sait donc pas de quel module il a besoin."
LangString NoSupportedHost ${L} "Aucun Photoshop de cet ordinateur n'est pris en charge par ce plug-in : il n'y a rien à installer. Rien n'a été modifié."

LangString FinishTitle ${L} "Le plug-in est installé"
LangString InstalledAs ${L} "Le plug-in est installé sous :"
LangString NoHostFinish ${L} "Aucun Photoshop n'est enregistré sur cet ordinateur : le module 64 bits a donc été placé dans le dossier partagé de plug-ins que lisent les versions 64 bits actuelles de Photoshop."
LangString NoHostFinishArm64 ${L} "Aucun Photoshop n'est enregistré sur cet ordinateur, qui a un processeur ARM64 : le module 64 bits et le module ARM64 ont donc été placés côte à côte dans le dossier partagé de plug-ins que lisent les versions actuelles de Photoshop. Photoshop ARM64 charge le module ARM64, Photoshop 64 bits en émulation le module 64 bits."
LangString SettingsMissing ${L} "Lumivast $1 n'est pas installé pour vous : $PROFILE\Lumivast $1\Plugin.ini est absent. Tant que vous n'aurez pas installé Lumivast $1, l'exportation par son plug-in se terminera par le message indiquant que Lumivast $1 est introuvable (erreur -30901)."
LangString BothCommands ${L} "Lumivast 4... (ou Lumivast 3... dans Photoshop 32 bits)"
LangString StartPhotoshop ${L} "Lancez Photoshop et choisissez Fichier > Exportation > $1."

LangString InUse ${L} "$9 est en cours d'utilisation, probablement par Photoshop.$\r$\n$\r$\nQuittez Photoshop et relancez $R0. Rien n'a été modifié."
LangString TheInstaller ${L} "le programme d'installation"
LangString TheUninstaller ${L} "le programme de désinstallation"
LangString NotWritten ${L} "Impossible d'écrire $9. Rien n'a été modifié."
LangString NotInPlace ${L} "Impossible de mettre $9 en place."
LangString Installed ${L} "Installé : $R2"
LangString Removed ${L} "Supprimé : $R2"
!undef L
