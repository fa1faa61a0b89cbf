; The installer's texts in Turkish.
!insertmacro MUI_LANGUAGE "Turkish"
!define L ${LANG_TURKISH}

LangString LanguageTitle ${L} "Yükleyici Dili"
LangString LanguageText ${L} "Lütfen bir dil seçin."
LangString WelcomeTitle ${L} "Adobe Photoshop için Lumivast export plug-in ${VERSION}"
LangString WelcomeText ${L} "Bu program, Photoshop'ta açık olan görüntüyü Lumivast'a aktaran dışa aktarma eklentisini yükler (Dosya > Dışa Aktar > Lumivast 4... veya Lumivast 3...).$\r$\n$\r$\nSonraki sayfa, bu bilgisayarda bulunan her Photoshop'u gösterir. 64 bit Photoshop 64 bit modülü, ARM64 Photoshop (Windows on ARM) ARM64 modülünü alır; ikisi de Lumivast 4'ü başlatır. 32 bit Photoshop, Lumivast 3'ü başlatan 32 bit modülü alır.$\r$\n$\r$\nDevam etmeden önce Photoshop'u kapatın."

LangString HostsTitle ${L} "Bu bilgisayardaki Photoshop"
LangString HostsSubtitle ${L} "Eklentinin yükleneceği yer"
LangString HostsNone ${L} "Bu bilgisayarda kayıtlı Photoshop yok.$\r$\n$\r$\nYükleyici, 64 bit modülü güncel 64 bit Photoshop sürümlerinin başlarken okuduğu ortak eklenti klasörüne koyar:$\r$\n$\r$\n$2$\r$\n$\r$\nModülün Photoshop'un kendi Plug-ins klasöründe olmasını istiyorsanız önce Photoshop'u yükleyin, sonra bu yükleyiciyi yeniden çalıştırın."
LangString HostsNoneArm64 ${L} "Bu bilgisayarda kayıtlı Photoshop yok.$\r$\n$\r$\nBu bilgisayarın işlemcisi ARM64; bu işlemcide ARM64 Photoshop yerel olarak, 64 bit Photoshop ise öykünmeyle çalışır. Bu yüzden yükleyici iki modülü yan yana, güncel Photoshop sürümlerinin başlarken okuduğu ortak eklenti klasörüne koyar; her Photoshop kendi işlemcisine ait modülü yükler, diğerini atlar:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nModülün Photoshop'un kendi Plug-ins klasöründe olmasını istiyorsanız önce Photoshop'u yükleyin, sonra bu yükleyiciyi yeniden çalıştırın."
LangString HostsIntro ${L} "Eklenti, aşağıda işaretli her Photoshop için onun Plug-ins klasöründeki Lumivast adlı bir klasöre yüklenir. Photoshop yeniden başladığında eklentiyi orada bulur."
LangString HostChoice ${L} "$6 bit Photoshop ($1): Lumivast $7 uygulamasını başlatan $6 bit modül"
LangString CheckOneHost ${L} "En az bir Photoshop'u işaretleyin veya yüklemeyi iptal edin."
LangString HostChoiceArm64 ${L} "ARM64 Photoshop ($1): Lumivast 4 uygulamasını başlatan ARM64 modülü"
LangString HostUnsupported ${L} "Photoshop ($1): modül yok. Programı $2 eksik, okunamıyor ya da bir x64, x86 veya ARM64 programı değil: bu eklentinin desteklediği bir Photoshop değil."
LangString HostNoProgram ${L} "Photoshop ($1): modül yok. Kayıt defteri anahtarı bir program klasörü (ApplicationPath) belirtmiyor, bu yüzden hangi modüle ihtiyaç duyduğu bilinmiyor."
LangString NoSupportedHost ${L} "Bu bilgisayardaki Photoshop'ların hiçbiri bu eklentinin desteklediği bir Photoshop değil, bu yüzden yüklenecek bir şey yok. Hiçbir şey değiştirilmedi."

LangString FinishTitle ${L} "Eklenti yüklendi"
LangString InstalledAs ${L} "Eklenti şu dosyalar olarak yüklendi:"
LangString NoHostFinish ${L} "Bu bilgisayarda kayıtlı Photoshop yok, bu yüzden 64 bit modül güncel 64 bit Photoshop sürümlerinin okuduğu ortak eklenti klasörüne kondu."
LangString NoHostFinishArm64 ${L} "ARM64 işlemcili bu bilgisayarda kayıtlı Photoshop yok, bu yüzden 64 bit modül ve ARM64 modülü yan yana, güncel Photoshop sürümlerinin okuduğu ortak eklenti klasörüne kondu: ARM64 Photoshop ARM64 modülünü, öykünmeyle çalışan 64 bit Photoshop ise 64 bit modülü yükler."
LangString SettingsMissing ${L} "Lumivast $1 sizin için yüklü değil: $PROFILE\Lumivast $1\Plugin.ini eksik. Lumivast $1 uygulamasını yükleyene kadar, eklentisiyle yapılan dışa aktarma, Lumivast $1 bulunamadı iletisiyle (hata -30901) sona erer."
LangString BothCommands ${L} "Lumivast 4... (32 bit Photoshop'ta Lumivast 3...)"
LangString StartPhotoshop ${L} "Photoshop'u başlatın ve Dosya > Dışa Aktar > $1 komutunu seçin."

LangString InUse ${L} "$9 kullanımda, büyük olasılıkla Photoshop tarafından.$\r$\n$\r$\nPhotoshop'u kapatın ve $R0 yeniden çalıştırın. Hiçbir şey değiştirilmedi."
LangString TheInstaller ${L} "yükleyiciyi"
LangString TheUninstaller ${L} "kaldırma programını"
LangString NotWritten ${L} "$9 yazılamadı. Hiçbir şey değiştirilmedi."
LangString NotInPlace ${L} "$9 yerine konamadı."
LangString Installed ${L} "Yüklendi: $R2"
LangString Removed ${L} "Kaldırıldı: $R2"
!undef L
