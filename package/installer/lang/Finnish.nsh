; The installer's texts in Finnish.
!insertmacro MUI_LANGUAGE "Finnish"
!define L ${LANG_FINNISH}

LangString LanguageTitle ${L} "Asennusohjelman kieli"
LangString LanguageText ${L} "Valitse kieli."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} Adobe Photoshopiin"
LangString WelcomeText ${L} "Tämä ohjelma asentaa vientilaajennuksen, joka antaa Photoshopissa avoinna olevan kuvan Lumivastille (Tiedosto > Vie > Lumivast 4... tai Lumivast 3...).$\r$\n$\r$\nSeuraava sivu näyttää jokaisen tästä tietokoneesta löytyneen Photoshopin. 64-bittinen Photoshop saa 64-bittisen moduulin ja ARM64-Photoshop (Windows on ARM) ARM64-moduulin, jotka molemmat käynnistävät Lumivast 4:n; 32-bittinen Photoshop saa 32-bittisen moduulin, joka käynnistää Lumivast 3:n.$\r$\n$\r$\nSulje Photoshop ennen kuin jatkat."

LangString HostsTitle ${L} "Photoshop tässä tietokoneessa"
LangString HostsSubtitle ${L} "Minne laajennus asennetaan"
LangString HostsNone ${L} "Tähän tietokoneeseen ei ole rekisteröity Photoshopia.$\r$\n$\r$\nAsennusohjelma sijoittaa 64-bittisen moduulin jaettuun laajennuskansioon, jonka nykyiset 64-bittiset Photoshop-versiot lukevat käynnistyessään:$\r$\n$\r$\n$2$\r$\n$\r$\nJos haluat moduulin Photoshopin omaan Plug-ins-kansioon, asenna ensin Photoshop ja suorita sitten tämä asennusohjelma uudelleen."
LangString HostsNoneArm64 ${L} "Tähän tietokoneeseen ei ole rekisteröity Photoshopia.$\r$\n$\r$\nTässä tietokoneessa on ARM64-suoritin, jossa ARM64-Photoshop toimii suoraan ja 64-bittinen Photoshop emuloituna. Siksi asennusohjelma sijoittaa molemmat moduulit rinnakkain jaettuun laajennuskansioon, jonka nykyiset Photoshop-versiot lukevat käynnistyessään; kukin Photoshop lataa oman suorittimensa moduulin ja ohittaa toisen:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nJos haluat moduulin Photoshopin omaan Plug-ins-kansioon, asenna ensin Photoshop ja suorita sitten tämä asennusohjelma uudelleen."
LangString HostsIntro ${L} "Laajennus asennetaan jokaiselle alla valitulle Photoshopille sen Plug-ins-kansion Lumivast-nimiseen kansioon. Photoshop löytää sen sieltä seuraavalla käynnistyskerralla."
LangString HostChoice ${L} "$6-bittinen Photoshop ($1): $6-bittinen moduuli, joka käynnistää Lumivast $7 -ohjelman"
LangString CheckOneHost ${L} "Valitse vähintään yksi Photoshop tai peruuta asennus."
LangString HostChoiceArm64 ${L} "ARM64-Photoshop ($1): ARM64-moduuli, joka käynnistää Lumivast 4 -ohjelman"
LangString HostUnsupported ${L} "Photoshop ($1): ei moduulia. Sen ohjelma $2 puuttuu, sitä ei voi lukea tai se ei ole x64-, x86- tai ARM64-ohjelma: tämä laajennus ei tue tätä Photoshopia."
LangString HostNoProgram ${L} "Photoshop ($1): ei moduulia. Sen rekisteriavain ei nimeä ohjelmakansiota (ApplicationPath), joten ei tiedetä, minkä moduulin se tarvitsee."
LangString NoSupportedHost ${L} "Tämä laajennus ei tue yhtäkään tämän tietokoneen Photoshopia, joten asennettavaa ei ole. Mitään ei muutettu."

LangString FinishTitle ${L} "Laajennus on asennettu"
LangString InstalledAs ${L} "Laajennus on asennettu tiedostoiksi:"
LangString NoHostFinish ${L} "Tähän tietokoneeseen ei ole rekisteröity Photoshopia, joten 64-bittinen moduuli sijoitettiin jaettuun laajennuskansioon, jonka nykyiset 64-bittiset Photoshop-versiot lukevat."
LangString NoHostFinishArm64 ${L} "Tähän ARM64-suorittimella varustettuun tietokoneeseen ei ole rekisteröity Photoshopia, joten 64-bittinen moduuli ja ARM64-moduuli sijoitettiin rinnakkain jaettuun laajennuskansioon, jonka nykyiset Photoshop-versiot lukevat: ARM64-Photoshop lataa ARM64-moduulin, emuloitu 64-bittinen Photoshop 64-bittisen moduulin."
LangString SettingsMissing ${L} "Lumivast $1 ei ole asennettuna sinulle: $PROFILE\Lumivast $1\Plugin.ini puuttuu. Kunnes asennat Lumivast $1 -ohjelman, vienti sen laajennuksen kautta päättyy ilmoitukseen, että Lumivast $1 -ohjelmaa ei löytynyt (virhe -30901)."
LangString BothCommands ${L} "Lumivast 4... (32-bittisessä Photoshopissa Lumivast 3...)"
LangString StartPhotoshop ${L} "Käynnistä Photoshop ja valitse Tiedosto > Vie > $1."

LangString InUse ${L} "$9 on käytössä, luultavasti Photoshopissa.$\r$\n$\r$\nSulje Photoshop ja suorita $R0 uudelleen. Mitään ei muutettu."
LangString TheInstaller ${L} "asennusohjelma"
LangString TheUninstaller ${L} "asennuksen poisto-ohjelma"
LangString NotWritten ${L} "Tiedostoa $9 ei voitu kirjoittaa. Mitään ei muutettu."
LangString NotInPlace ${L} "Tiedostoa $9 ei voitu sijoittaa paikalleen."
LangString Installed ${L} "Asennettu: $R2"
LangString Removed ${L} "Poistettu: $R2"
!undef L
