; The installer's texts in Ukrainian.
!insertmacro MUI_LANGUAGE "Ukrainian"
!define L ${LANG_UKRAINIAN}

LangString LanguageTitle ${L} "Мова програми встановлення"
LangString LanguageText ${L} "Виберіть мову."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} для Adobe Photoshop"
LangString WelcomeText ${L} "Ця програма встановлює плагін експорту, який передає в Lumivast зображення, відкрите в Photoshop (Файл > Експортувати > Lumivast 4... або Lumivast 3...).$\r$\n$\r$\nНа наступній сторінці показано кожен Photoshop, знайдений на цьому комп'ютері. 64-розрядний Photoshop отримує 64-розрядний модуль, а Photoshop для ARM64 (Windows on ARM) — модуль ARM64; обидва запускають Lumivast 4, а 32-розрядний Photoshop — 32-розрядний модуль, який запускає Lumivast 3.$\r$\n$\r$\nПерш ніж продовжити, закрийте Photoshop."

LangString HostsTitle ${L} "Photoshop на цьому комп'ютері"
LangString HostsSubtitle ${L} "Куди буде встановлено плагін"
LangString HostsNone ${L} "На цьому комп'ютері не зареєстровано жодного Photoshop.$\r$\n$\r$\nПрограма встановлення помістить 64-розрядний модуль у спільну папку плагінів, яку поточні 64-розрядні версії Photoshop читають під час запуску:$\r$\n$\r$\n$2$\r$\n$\r$\nЯкщо модуль має лежати у власній папці Plug-ins програми Photoshop, спочатку встановіть Photoshop, а потім знову запустіть цю програму встановлення."
LangString HostsNoneArm64 ${L} "На цьому комп'ютері не зареєстровано жодного Photoshop.$\r$\n$\r$\nЦей комп'ютер має процесор ARM64: на ньому Photoshop для ARM64 працює нативно, а 64-розрядний Photoshop — в режимі емуляції. Тому програма встановлення помістить обидва модулі поруч у спільну папку плагінів, яку поточні версії Photoshop читають під час запуску; кожен Photoshop завантажує модуль для свого процесора і пропускає інший:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nЯкщо модуль має лежати у власній папці Plug-ins програми Photoshop, спочатку встановіть Photoshop, а потім знову запустіть цю програму встановлення."
LangString HostsIntro ${L} "Плагін встановлюється для кожного позначеного нижче Photoshop у папку Lumivast усередині його папки Plug-ins. Photoshop знайде його там під час наступного запуску."
LangString HostChoice ${L} "$6-розрядний Photoshop ($1): $6-розрядний модуль, який запускає Lumivast $7"
LangString CheckOneHost ${L} "Позначте хоча б один Photoshop або скасуйте встановлення."
LangString HostChoiceArm64 ${L} "Photoshop для ARM64 ($1): модуль ARM64, який запускає Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): модуль не встановлюється. Його програма $2 відсутня, не читається або не є програмою для x64, x86 чи ARM64: цей Photoshop плагін не підтримує."
LangString HostNoProgram ${L} "Photoshop ($1): модуль не встановлюється. Його розділ реєстру не вказує папку програми (ApplicationPath), тому невідомо, який модуль йому потрібен."
LangString NoSupportedHost ${L} "Жоден Photoshop на цьому комп'ютері не підтримується цим плагіном, тому встановлювати нічого. Нічого не змінено."

LangString FinishTitle ${L} "Плагін встановлено"
LangString InstalledAs ${L} "Плагін встановлено у файли:"
LangString NoHostFinish ${L} "На цьому комп'ютері не зареєстровано жодного Photoshop, тому 64-розрядний модуль поміщено в спільну папку плагінів, яку читають поточні 64-розрядні версії Photoshop."
LangString NoHostFinishArm64 ${L} "На цьому комп'ютері з процесором ARM64 не зареєстровано жодного Photoshop, тому 64-розрядний модуль і модуль ARM64 поміщено поруч у спільну папку плагінів, яку читають поточні версії Photoshop: Photoshop для ARM64 завантажує модуль ARM64, а 64-розрядний Photoshop в режимі емуляції — 64-розрядний модуль."
LangString SettingsMissing ${L} "Lumivast $1 не встановлено для вас (немає $PROFILE\Lumivast $1\Plugin.ini): доки його не встановлено, експорт через цей плагін закінчується повідомленням, що Lumivast $1 не знайдено (помилка -30901)."
LangString BothCommands ${L} "Lumivast 4... (у 32-розрядному Photoshop — Lumivast 3...)"
LangString StartPhotoshop ${L} "Запустіть Photoshop і виберіть Файл > Експортувати > $1."

LangString InUse ${L} "Файл $9 використовується, імовірно, програмою Photoshop.$\r$\n$\r$\nЗакрийте Photoshop і знову запустіть $R0. Нічого не змінено."
LangString TheInstaller ${L} "програму встановлення"
LangString TheUninstaller ${L} "програму видалення"
LangString NotWritten ${L} "Не вдалося записати файл $9. Нічого не змінено."
LangString NotInPlace ${L} "Не вдалося помістити файл $9 на місце."
LangString Installed ${L} "Встановлено: $R2"
LangString Removed ${L} "Видалено: $R2"
!undef L
