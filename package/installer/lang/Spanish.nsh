; The installer's texts in Spanish.
!insertmacro MUI_LANGUAGE "Spanish"
!define L ${LANG_SPANISH}

LangString LanguageTitle ${L} "Idioma del instalador"
LangString LanguageText ${L} "Seleccione un idioma."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} para Adobe Photoshop"
LangString WelcomeText ${L} "Este programa instala el plugin de exportación que envía a Lumivast la imagen abierta en Photoshop (Archivo > Exportar > Lumivast 4... o Lumivast 3...).$\r$\n$\r$\nLa página siguiente muestra cada Photoshop encontrado en este equipo. Photoshop de 64 bits recibe el módulo de 64 bits y Photoshop para ARM64 (Windows on ARM) el módulo ARM64, que inician ambos Lumivast 4; Photoshop de 32 bits recibe el módulo de 32 bits, que inicia Lumivast 3.$\r$\n$\r$\nCierre Photoshop antes de continuar."

LangString HostsTitle ${L} "Photoshop en este equipo"
LangString HostsSubtitle ${L} "Dónde se instala el plugin"
LangString HostsNone ${L} "No hay ningún Photoshop registrado en este equipo.$\r$\n$\r$\nEl instalador coloca el módulo de 64 bits en la carpeta compartida de plugins que leen al iniciarse las versiones actuales de Photoshop de 64 bits:$\r$\n$\r$\n$2$\r$\n$\r$\nSi quiere el módulo en la propia carpeta Plug-ins de Photoshop, instale primero Photoshop y vuelva a ejecutar este instalador."
LangString HostsNoneArm64 ${L} "No hay ningún Photoshop registrado en este equipo.$\r$\n$\r$\nEste equipo tiene un procesador ARM64, en el que Photoshop para ARM64 se ejecuta de forma nativa y Photoshop de 64 bits mediante emulación. Por eso el instalador coloca los dos módulos uno junto al otro en la carpeta compartida de plugins que leen al iniciarse las versiones actuales de Photoshop; cada Photoshop carga el módulo de su propio procesador y pasa por alto el otro:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nSi quiere el módulo en la propia carpeta Plug-ins de Photoshop, instale primero Photoshop y vuelva a ejecutar este instalador."
LangString HostsIntro ${L} "El plugin se instala para cada Photoshop marcado abajo, en una carpeta llamada Lumivast dentro de su carpeta Plug-ins. Photoshop lo encontrará allí la próxima vez que se inicie."
LangString HostChoice ${L} "Photoshop de $6 bits ($1): el módulo de $6 bits, que inicia Lumivast $7"
LangString CheckOneHost ${L} "Marque al menos un Photoshop o cancele la instalación."
LangString HostChoiceArm64 ${L} "Photoshop para ARM64 ($1): el módulo ARM64, que inicia Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): ningún módulo. Su programa $2 falta, no se puede leer o no es un programa x64, x86 ni ARM64: no es un Photoshop compatible con este plugin."
LangString HostNoProgram ${L} "Photoshop ($1): ningún módulo. Su clave del registro no indica ninguna carpeta de programa (ApplicationPath), así que no se sabe qué módulo necesita."
LangString NoSupportedHost ${L} "Ningún Photoshop de este equipo es compatible con este plugin, así que no hay nada que instalar. No se ha cambiado nada."

LangString FinishTitle ${L} "El plugin está instalado"
LangString InstalledAs ${L} "El plugin está instalado como:"
LangString NoHostFinish ${L} "No hay ningún Photoshop registrado en este equipo, así que el módulo de 64 bits se ha colocado en la carpeta compartida de plugins que leen las versiones actuales de Photoshop de 64 bits."
LangString NoHostFinishArm64 ${L} "No hay ningún Photoshop registrado en este equipo, que tiene un procesador ARM64, así que el módulo de 64 bits y el módulo ARM64 se han colocado uno junto al otro en la carpeta compartida de plugins que leen las versiones actuales de Photoshop: Photoshop para ARM64 carga el módulo ARM64 y Photoshop de 64 bits, mediante emulación, el de 64 bits."
LangString SettingsMissing ${L} "Lumivast $1 no está instalado para usted: falta $PROFILE\Lumivast $1\Plugin.ini. Hasta que instale Lumivast $1, la exportación con su plugin terminará con el mensaje de que no se encontró Lumivast $1 (error -30901)."
LangString BothCommands ${L} "Lumivast 4... (o Lumivast 3... en Photoshop de 32 bits)"
LangString StartPhotoshop ${L} "Inicie Photoshop y elija Archivo > Exportar > $1."

LangString InUse ${L} "$9 está en uso, probablemente por Photoshop.$\r$\n$\r$\nCierre Photoshop y vuelva a ejecutar $R0. No se ha cambiado nada."
LangString TheInstaller ${L} "el instalador"
LangString TheUninstaller ${L} "el desinstalador"
LangString NotWritten ${L} "No se pudo escribir $9. No se ha cambiado nada."
LangString NotInPlace ${L} "No se pudo colocar $9 en su sitio."
LangString Installed ${L} "Instalado: $R2"
LangString Removed ${L} "Eliminado: $R2"
!undef L
