; The installer's texts in Polish.
!insertmacro MUI_LANGUAGE "Polish"
!define L ${LANG_POLISH}

LangString LanguageTitle ${L} "Język instalatora"
LangString LanguageText ${L} "Wybierz język."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} dla programu Adobe Photoshop"
LangString WelcomeText ${L} "Ten program instaluje wtyczkę eksportu, która przekazuje obraz otwarty w programie Photoshop do programu Lumivast (Plik > Eksportuj > Lumivast 4... lub Lumivast 3...).$\r$\n$\r$\nNa następnej stronie widać każdy Photoshop znaleziony na tym komputerze. 64-bitowy Photoshop otrzymuje moduł 64-bitowy, a Photoshop ARM64 (Windows on ARM) moduł ARM64; oba uruchamiają Lumivast 4. 32-bitowy Photoshop otrzymuje moduł 32-bitowy, który uruchamia Lumivast 3.$\r$\n$\r$\nZamknij program Photoshop, zanim przejdziesz dalej."

LangString HostsTitle ${L} "Photoshop na tym komputerze"
LangString HostsSubtitle ${L} "Gdzie trafi wtyczka"
LangString HostsNone ${L} "Na tym komputerze nie zarejestrowano programu Photoshop.$\r$\n$\r$\nInstalator umieści moduł 64-bitowy we wspólnym folderze wtyczek, który bieżące 64-bitowe wersje programu Photoshop odczytują przy uruchomieniu:$\r$\n$\r$\n$2$\r$\n$\r$\nJeśli moduł ma się znaleźć we własnym folderze Plug-ins programu Photoshop, najpierw zainstaluj Photoshop, a potem uruchom ten instalator ponownie."
LangString HostsNoneArm64 ${L} "Na tym komputerze nie zarejestrowano programu Photoshop.$\r$\n$\r$\nTen komputer ma procesor ARM64, na którym Photoshop ARM64 działa natywnie, a 64-bitowy Photoshop w emulacji. Dlatego instalator umieści oba moduły obok siebie we wspólnym folderze wtyczek, który bieżące wersje programu Photoshop odczytują przy uruchomieniu; każdy Photoshop wczyta moduł dla swojego procesora i pominie drugi:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nJeśli moduł ma się znaleźć we własnym folderze Plug-ins programu Photoshop, najpierw zainstaluj Photoshop, a potem uruchom ten instalator ponownie."
LangString HostsIntro ${L} "Wtyczka zostanie zainstalowana dla każdego zaznaczonego niżej programu Photoshop, w folderze Lumivast w jego folderze Plug-ins. Photoshop znajdzie ją tam przy następnym uruchomieniu."
LangString HostChoice ${L} "$6-bitowy Photoshop ($1): moduł $6-bitowy, który uruchamia Lumivast $7"
LangString CheckOneHost ${L} "Zaznacz co najmniej jeden Photoshop lub anuluj instalację."
LangString HostChoiceArm64 ${L} "Photoshop ARM64 ($1): moduł ARM64, który uruchamia Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): bez modułu. Jego program $2 nie istnieje, nie daje się odczytać lub nie jest programem x64, x86 ani ARM64: to nie jest Photoshop obsługiwany przez tę wtyczkę."
LangString HostNoProgram ${L} "Photoshop ($1): bez modułu. Jego klucz rejestru nie wskazuje folderu programu (ApplicationPath), więc nie wiadomo, jakiego modułu potrzebuje."
LangString NoSupportedHost ${L} "Żaden Photoshop na tym komputerze nie jest obsługiwany przez tę wtyczkę, więc nie ma czego instalować. Nic nie zostało zmienione."

LangString FinishTitle ${L} "Wtyczka została zainstalowana"
LangString InstalledAs ${L} "Wtyczka została zainstalowana jako:"
LangString NoHostFinish ${L} "Na tym komputerze nie zarejestrowano programu Photoshop, więc moduł 64-bitowy trafił do wspólnego folderu wtyczek, który odczytują bieżące 64-bitowe wersje programu Photoshop."
LangString NoHostFinishArm64 ${L} "Na tym komputerze z procesorem ARM64 nie zarejestrowano programu Photoshop, więc moduł 64-bitowy i moduł ARM64 trafiły obok siebie do wspólnego folderu wtyczek, który odczytują bieżące wersje programu Photoshop: Photoshop ARM64 wczytuje moduł ARM64, a 64-bitowy Photoshop w emulacji moduł 64-bitowy."
LangString SettingsMissing ${L} "Lumivast $1 nie jest zainstalowany dla Ciebie (brak $PROFILE\Lumivast $1\Plugin.ini). Do czasu jego instalacji eksport przez tę wtyczkę kończy się komunikatem, że nie znaleziono programu Lumivast $1 (błąd -30901)."
LangString BothCommands ${L} "Lumivast 4... (w 32-bitowym Photoshopie Lumivast 3...)"
LangString StartPhotoshop ${L} "Uruchom Photoshop i wybierz Plik > Eksportuj > $1."

LangString InUse ${L} "Plik $9 jest używany, prawdopodobnie przez program Photoshop.$\r$\n$\r$\nZamknij program Photoshop i uruchom ponownie $R0. Nic nie zostało zmienione."
LangString TheInstaller ${L} "instalator"
LangString TheUninstaller ${L} "dezinstalator"
LangString NotWritten ${L} "Nie można zapisać pliku $9. Nic nie zostało zmienione."
LangString NotInPlace ${L} "Nie można umieścić pliku $9 na miejscu."
LangString Installed ${L} "Zainstalowano: $R2"
LangString Removed ${L} "Usunięto: $R2"
!undef L
