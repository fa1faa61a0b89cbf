; The installer's texts in Russian.
!insertmacro MUI_LANGUAGE "Russian"
!define L ${LANG_RUSSIAN}

LangString LanguageTitle ${L} "Язык программы установки"
LangString LanguageText ${L} "Выберите язык."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} для Adobe Photoshop"
LangString WelcomeText ${L} "Эта программа устанавливает плагин экспорта, который передаёт в Lumivast изображение, открытое в Photoshop (Файл > Экспортировать > Lumivast 4... или Lumivast 3...).$\r$\n$\r$\nНа следующей странице показан каждый Photoshop, найденный на этом компьютере. 64-разрядный Photoshop получает 64-разрядный модуль, а Photoshop для ARM64 (Windows on ARM) — модуль ARM64; оба запускают Lumivast 4, а 32-разрядный Photoshop — 32-разрядный модуль, который запускает Lumivast 3.$\r$\n$\r$\nПрежде чем продолжить, закройте Photoshop."

LangString HostsTitle ${L} "Photoshop на этом компьютере"
LangString HostsSubtitle ${L} "Куда будет установлен плагин"
LangString HostsNone ${L} "На этом компьютере не зарегистрирован ни один Photoshop.$\r$\n$\r$\nПрограмма установки поместит 64-разрядный модуль в общую папку плагинов, которую текущие 64-разрядные версии Photoshop читают при запуске:$\r$\n$\r$\n$2$\r$\n$\r$\nЕсли модуль должен лежать в собственной папке Plug-ins программы Photoshop, сначала установите Photoshop, а затем снова запустите эту программу установки."
LangString HostsNoneArm64 ${L} "На этом компьютере не зарегистрирован ни один Photoshop.$\r$\n$\r$\nУ этого компьютера процессор ARM64: на нём Photoshop для ARM64 работает нативно, а 64-разрядный Photoshop — в режиме эмуляции. Поэтому программа установки поместит оба модуля рядом в общую папку плагинов, которую текущие версии Photoshop читают при запуске; каждый Photoshop загружает модуль для своего процессора и пропускает другой:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nЕсли модуль должен лежать в собственной папке Plug-ins программы Photoshop, сначала установите Photoshop, а затем снова запустите эту программу установки."
LangString HostsIntro ${L} "Плагин устанавливается для каждого отмеченного ниже Photoshop в папку Lumivast внутри его папки Plug-ins. Photoshop найдёт его там при следующем запуске."
LangString HostChoice ${L} "$6-разрядный Photoshop ($1): $6-разрядный модуль, который запускает Lumivast $7"
LangString CheckOneHost ${L} "Отметьте хотя бы один Photoshop или отмените установку."
LangString HostChoiceArm64 ${L} "Photoshop для ARM64 ($1): модуль ARM64, который запускает Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): модуль не устанавливается. Его программа $2 отсутствует, не читается или не является программой для x64, x86 или ARM64: этот Photoshop плагин не поддерживает."
LangString HostNoProgram ${L} "Photoshop ($1): модуль не устанавливается. Его раздел реестра не указывает папку программы (ApplicationPath), поэтому неизвестно, какой модуль ему нужен."
LangString NoSupportedHost ${L} "Ни один Photoshop на этом компьютере не поддерживается этим плагином, поэтому устанавливать нечего. Ничего не изменено."

LangString FinishTitle ${L} "Плагин установлен"
LangString InstalledAs ${L} "Плагин установлен в файлы:"
LangString NoHostFinish ${L} "На этом компьютере не зарегистрирован ни один Photoshop, поэтому 64-разрядный модуль помещён в общую папку плагинов, которую читают текущие 64-разрядные версии Photoshop."
LangString NoHostFinishArm64 ${L} "На этом компьютере с процессором ARM64 не зарегистрирован ни один Photoshop, поэтому 64-разрядный модуль и модуль ARM64 помещены рядом в общую папку плагинов, которую читают текущие версии Photoshop: Photoshop для ARM64 загружает модуль ARM64, а 64-разрядный Photoshop в режиме эмуляции — 64-разрядный модуль."
LangString SettingsMissing ${L} "Lumivast $1 не установлен для вас (нет $PROFILE\Lumivast $1\Plugin.ini): пока он не установлен, экспорт через этот плагин заканчивается сообщением, что Lumivast $1 не найден (ошибка -30901)."
LangString BothCommands ${L} "Lumivast 4... (в 32-разрядном Photoshop — Lumivast 3...)"
LangString StartPhotoshop ${L} "Запустите Photoshop и выберите Файл > Экспортировать > $1."

LangString InUse ${L} "Файл $9 используется, вероятно, программой Photoshop.$\r$\n$\r$\nЗакройте Photoshop и снова запустите $R0. Ничего не изменено."
LangString TheInstaller ${L} "программу установки"
LangString TheUninstaller ${L} "программу удаления"
LangString NotWritten ${L} "Не удалось записать файл $9. Ничего не изменено."
LangString NotInPlace ${L} "Не удалось поместить файл $9 на место."
LangString Installed ${L} "Установлено: $R2"
LangString Removed ${L} "Удалено: $R2"
!undef L
