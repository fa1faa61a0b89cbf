; The installer's texts in Traditional Chinese.
!insertmacro MUI_LANGUAGE "TradChinese"
!define L ${LANG_TRADCHINESE}

LangString LanguageTitle ${L} "安裝程式語言"
LangString LanguageText ${L} "請選擇語言。"
LangString WelcomeTitle ${L} "適用於 Adobe Photoshop 的 Lumivast export plug-in ${VERSION}"
LangString WelcomeText ${L} "本程式會安裝轉存外掛程式，把 Photoshop 中開啟的影像交給 Lumivast（檔案 > 轉存 > Lumivast 4... 或 Lumivast 3...）。$\r$\n$\r$\n下一頁會列出在這台電腦上找到的每個 Photoshop。64 位元 Photoshop 會取得啟動 Lumivast 4 的 64 位元模組，ARM64 版 Photoshop（Windows on ARM）會取得同樣啟動 Lumivast 4 的 ARM64 模組，32 位元 Photoshop 會取得啟動 Lumivast 3 的 32 位元模組。$\r$\n$\r$\n請先結束 Photoshop 再繼續。"

LangString HostsTitle ${L} "這台電腦上的 Photoshop"
LangString HostsSubtitle ${L} "外掛程式的安裝位置"
LangString HostsNone ${L} "這台電腦上沒有註冊任何 Photoshop。$\r$\n$\r$\n安裝程式會把 64 位元模組放入目前 64 位元 Photoshop 版本啟動時讀取的共用外掛程式資料夾：$\r$\n$\r$\n$2$\r$\n$\r$\n如果想把模組放入 Photoshop 本身的 Plug-ins 資料夾，請先安裝 Photoshop，再重新執行此安裝程式。"
LangString HostsNoneArm64 ${L} "這台電腦上沒有註冊任何 Photoshop。$\r$\n$\r$\n這台電腦使用 ARM64 處理器，ARM64 版 Photoshop 會在其上原生執行，64 位元 Photoshop 則透過模擬執行。因此安裝程式會把 64 位元模組和 ARM64 模組並排放入目前 Photoshop 版本啟動時讀取的共用外掛程式資料夾；每個 Photoshop 會載入適合自己處理器的模組，並略過另一個：$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\n如果想把模組放入 Photoshop 本身的 Plug-ins 資料夾，請先安裝 Photoshop，再重新執行此安裝程式。"
LangString HostsIntro ${L} "外掛程式會安裝到下方勾選的每個 Photoshop 的 Plug-ins 資料夾中名為 Lumivast 的資料夾裡。Photoshop 下次啟動時會在那裡找到它。"
LangString HostChoice ${L} "$6 位元 Photoshop（$1）：啟動 Lumivast $7 的 $6 位元模組"
LangString CheckOneHost ${L} "請至少勾選一個 Photoshop，或取消安裝。"
LangString HostChoiceArm64 ${L} "ARM64 版 Photoshop（$1）：啟動 Lumivast 4 的 ARM64 模組"
LangString HostUnsupported ${L} "Photoshop（$1）：沒有模組。它的程式 $2 不存在、無法讀取，或不是 x64、x86 或 ARM64 程式：此外掛程式不支援這個 Photoshop。"
LangString HostNoProgram ${L} "Photoshop（$1）：沒有模組。它的登錄機碼沒有指出程式資料夾（ApplicationPath），因此不知道它需要哪個模組。"
LangString NoSupportedHost ${L} "這台電腦上沒有此外掛程式支援的 Photoshop，因此沒有可安裝的內容。未做任何變更。"

LangString FinishTitle ${L} "外掛程式已安裝"
LangString InstalledAs ${L} "外掛程式已安裝為："
LangString NoHostFinish ${L} "這台電腦上沒有註冊任何 Photoshop，因此 64 位元模組已放入目前 64 位元 Photoshop 版本讀取的共用外掛程式資料夾。"
LangString NoHostFinishArm64 ${L} "這台電腦使用 ARM64 處理器，且沒有註冊任何 Photoshop，因此 64 位元模組和 ARM64 模組已並排放入目前 Photoshop 版本讀取的共用外掛程式資料夾：ARM64 版 Photoshop 會載入 ARM64 模組，透過模擬執行的 64 位元 Photoshop 會載入 64 位元模組。"
LangString SettingsMissing ${L} "您尚未安裝 Lumivast $1：找不到 $PROFILE\Lumivast $1\Plugin.ini。在您安裝 Lumivast $1 之前，透過其外掛程式轉存時會顯示找不到 Lumivast $1 的訊息並結束（錯誤 -30901）。"
LangString BothCommands ${L} "Lumivast 4...（在 32 位元 Photoshop 中為 Lumivast 3...）"
LangString StartPhotoshop ${L} "請啟動 Photoshop，然後選擇 檔案 > 轉存 > $1。"

LangString InUse ${L} "$9 正在使用中，可能是被 Photoshop 占用。$\r$\n$\r$\n請結束 Photoshop，然後再次執行$R0。沒有做任何變更。"
LangString TheInstaller ${L} "安裝程式"
LangString TheUninstaller ${L} "解除安裝程式"
LangString NotWritten ${L} "無法寫入 $9。沒有做任何變更。"
LangString NotInPlace ${L} "無法將 $9 放到定位。"
LangString Installed ${L} "已安裝：$R2"
LangString Removed ${L} "已移除：$R2"
!undef L
