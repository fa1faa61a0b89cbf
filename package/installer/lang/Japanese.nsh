; The installer's texts in Japanese.
!insertmacro MUI_LANGUAGE "Japanese"
!define L ${LANG_JAPANESE}

; NSIS's own words that do not fit their button and label in Japanese, in the half-width kana
; that NSIS itself gives the uninstaller's button.
LangString ^InstallBtn ${L} "ｲﾝｽﾄｰﾙ(&I)"
LangString ^UninstallingSubText ${L} "ｱﾝｲﾝｽﾄｰﾙ元:"

LangString LanguageTitle ${L} "インストーラーの言語"
LangString LanguageText ${L} "言語を選択してください。"
; Two lines of their own: the line would break at the hyphen of plug-in.
LangString WelcomeTitle ${L} "Adobe Photoshop 用$\r$\nLumivast export plug-in ${VERSION}"
LangString WelcomeText ${L} "Photoshop で開いている画像を Lumivast に渡す書き出しプラグインをインストールします（ファイル > 書き出し > Lumivast 4... または Lumivast 3...）。$\r$\n$\r$\n次のページには、このコンピューターで見つかった Photoshop がすべて表示されます。64 ビット版 Photoshop には Lumivast 4 を起動する 64 ビットモジュールが、ARM64 版 Photoshop（Windows on ARM）には同じく Lumivast 4 を起動する ARM64 モジュールが、32 ビット版 Photoshop には Lumivast 3 を起動する 32 ビットモジュールがインストールされます。$\r$\n$\r$\n続行する前に Photoshop を終了してください。"

LangString HostsTitle ${L} "このコンピューターの Photoshop"
LangString HostsSubtitle ${L} "プラグインのインストール先"
LangString HostsNone ${L} "このコンピューターには Photoshop が登録されていません。$\r$\n$\r$\n64 ビットモジュールは、現在の 64 ビット版 Photoshop が起動時に読み込む共有プラグインフォルダーにインストールされます。$\r$\n$\r$\n$2$\r$\n$\r$\nPhotoshop 自体の Plug-ins フォルダーにモジュールを入れたい場合は、先に Photoshop をインストールしてから、このインストーラーをもう一度実行してください。"
LangString HostsNoneArm64 ${L} "このコンピューターには Photoshop が登録されていません。$\r$\n$\r$\nこのコンピューターは ARM64 プロセッサーを搭載しており、ARM64 版 Photoshop はネイティブで、64 ビット版 Photoshop はエミュレーションで動作します。そのため、64 ビットモジュールと ARM64 モジュールの両方を、現在の Photoshop が起動時に読み込む共有プラグインフォルダーに並べてインストールします。各 Photoshop は自身のプロセッサー用のモジュールを読み込み、もう一方は無視します。$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nPhotoshop 自体の Plug-ins フォルダーにモジュールを入れたい場合は、先に Photoshop をインストールしてから、このインストーラーをもう一度実行してください。"
LangString HostsIntro ${L} "下でチェックした各 Photoshop の Plug-ins フォルダー内に Lumivast という名前のフォルダーを作り、そこにプラグインをインストールします。Photoshop は次回の起動時にそこからプラグインを読み込みます。"
LangString HostChoice ${L} "$6 ビット版 Photoshop（$1）：Lumivast $7 を起動する $6 ビットモジュール"
LangString CheckOneHost ${L} "Photoshop を 1 つ以上チェックするか、インストールをキャンセルしてください。"
LangString HostChoiceArm64 ${L} "ARM64 版 Photoshop（$1）：Lumivast 4 を起動する ARM64 モジュール"
LangString HostUnsupported ${L} "Photoshop（$1）：モジュールなし。プログラム $2 が見つからないか、読み取れないか、x64、x86、ARM64 のいずれのプログラムでもありません。このプラグインが対応していない Photoshop です。"
LangString HostNoProgram ${L} "Photoshop（$1）：モジュールなし。レジストリ キーにプログラム フォルダー（ApplicationPath）がないため、必要なモジュールがわかりません。"
LangString NoSupportedHost ${L} "このコンピューターには、このプラグインが対応している Photoshop がないため、インストールするものはありません。何も変更されていません。"

LangString FinishTitle ${L} "プラグインがインストールされました"
LangString InstalledAs ${L} "インストールされたプラグインのファイル："
LangString NoHostFinish ${L} "このコンピューターには Photoshop が登録されていないため、64 ビットモジュールは現在の 64 ビット版 Photoshop が読み込む共有プラグインフォルダーにインストールされました。"
LangString NoHostFinishArm64 ${L} "このコンピューターは ARM64 プロセッサーを搭載しており、Photoshop が登録されていないため、64 ビットモジュールと ARM64 モジュールを、現在の Photoshop が読み込む共有プラグインフォルダーに並べてインストールしました。ARM64 版 Photoshop は ARM64 モジュールを、エミュレーションで動作する 64 ビット版 Photoshop は 64 ビットモジュールを読み込みます。"
LangString SettingsMissing ${L} "このユーザーには Lumivast $1 がインストールされていません（$PROFILE\Lumivast $1\Plugin.ini がありません）。Lumivast $1 をインストールするまで、そのプラグインで書き出すと、Lumivast $1 が見つからないというメッセージが表示されて終了します（エラー -30901）。"
LangString BothCommands ${L} "Lumivast 4...（32 ビット版 Photoshop では Lumivast 3...）"
LangString StartPhotoshop ${L} "Photoshop を起動し、ファイル > 書き出し > $1 を選択してください。"

LangString InUse ${L} "$9 は使用中です。Photoshop が使用している可能性があります。$\r$\n$\r$\nPhotoshop を終了してから、$R0をもう一度実行してください。何も変更されていません。"
LangString TheInstaller ${L} "インストーラー"
LangString TheUninstaller ${L} "アンインストーラー"
LangString NotWritten ${L} "$9 を書き込めませんでした。何も変更されていません。"
LangString NotInPlace ${L} "$9 を配置できませんでした。"
LangString Installed ${L} "インストール: $R2"
LangString Removed ${L} "削除: $R2"
!undef L
