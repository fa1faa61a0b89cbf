; The installer's texts in Simplified Chinese.
!insertmacro MUI_LANGUAGE "SimpChinese"
!define L ${LANG_SIMPCHINESE}

LangString LanguageTitle ${L} "安装程序语言"
LangString LanguageText ${L} "请选择语言。"
LangString WelcomeTitle ${L} "适用于 Adobe Photoshop 的 Lumivast export plug-in ${VERSION}"
LangString WelcomeText ${L} "本程序将安装导出插件，它把 Photoshop 中打开的图像交给 Lumivast（文件 > 导出 > Lumivast 4... 或 Lumivast 3...）。$\r$\n$\r$\n下一页列出在这台计算机上找到的每个 Photoshop。64 位 Photoshop 获得启动 Lumivast 4 的 64 位模块，ARM64 版 Photoshop（Windows on ARM）获得同样启动 Lumivast 4 的 ARM64 模块，32 位 Photoshop 获得启动 Lumivast 3 的 32 位模块。$\r$\n$\r$\n请先关闭 Photoshop，然后继续。"

LangString HostsTitle ${L} "这台计算机上的 Photoshop"
LangString HostsSubtitle ${L} "插件的安装位置"
LangString HostsNone ${L} "这台计算机上没有注册任何 Photoshop。$\r$\n$\r$\n安装程序会把 64 位模块放入当前 64 位 Photoshop 版本启动时读取的共享插件文件夹：$\r$\n$\r$\n$2$\r$\n$\r$\n如果希望将模块放入 Photoshop 自己的 Plug-ins 文件夹，请先安装 Photoshop，然后再次运行此安装程序。"
LangString HostsNoneArm64 ${L} "这台计算机上没有注册任何 Photoshop。$\r$\n$\r$\n这台计算机使用 ARM64 处理器，ARM64 版 Photoshop 在其上原生运行，64 位 Photoshop 则通过仿真运行。因此安装程序会把 64 位模块和 ARM64 模块并排放入当前 Photoshop 版本启动时读取的共享插件文件夹；每个 Photoshop 加载适合自己处理器的模块，并跳过另一个：$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\n如果希望将模块放入 Photoshop 自己的 Plug-ins 文件夹，请先安装 Photoshop，然后再次运行此安装程序。"
LangString HostsIntro ${L} "插件将安装到下面勾选的每个 Photoshop 的 Plug-ins 文件夹中名为 Lumivast 的文件夹里。Photoshop 下次启动时会在那里找到它。"
LangString HostChoice ${L} "$6 位 Photoshop（$1）：启动 Lumivast $7 的 $6 位模块"
LangString CheckOneHost ${L} "请至少勾选一个 Photoshop，或者取消安装。"
LangString HostChoiceArm64 ${L} "ARM64 版 Photoshop（$1）：启动 Lumivast 4 的 ARM64 模块"
LangString HostUnsupported ${L} "Photoshop（$1）：无模块。它的程序 $2 不存在、无法读取，或者不是 x64、x86 或 ARM64 程序：此插件不支持这个 Photoshop。"
LangString HostNoProgram ${L} "Photoshop（$1）：无模块。它的注册表项没有给出程序文件夹（ApplicationPath），因此不知道它需要哪个模块。"
LangString NoSupportedHost ${L} "这台计算机上没有此插件支持的 Photoshop，因此没有可安装的内容。未做任何更改。"

LangString FinishTitle ${L} "插件已安装"
LangString InstalledAs ${L} "插件已安装为："
LangString NoHostFinish ${L} "这台计算机上没有注册任何 Photoshop，因此 64 位模块已放入当前 64 位 Photoshop 版本读取的共享插件文件夹。"
LangString NoHostFinishArm64 ${L} "这台计算机使用 ARM64 处理器，且没有注册任何 Photoshop，因此 64 位模块和 ARM64 模块已并排放入当前 Photoshop 版本读取的共享插件文件夹：ARM64 版 Photoshop 加载 ARM64 模块，通过仿真运行的 64 位 Photoshop 加载 64 位模块。"
LangString SettingsMissing ${L} "您尚未安装 Lumivast $1：缺少 $PROFILE\Lumivast $1\Plugin.ini。在您安装 Lumivast $1 之前，通过其插件导出时会显示找不到 Lumivast $1 的消息并结束（错误 -30901）。"
LangString BothCommands ${L} "Lumivast 4...（在 32 位 Photoshop 中为 Lumivast 3...）"
LangString StartPhotoshop ${L} "请启动 Photoshop，然后选择 文件 > 导出 > $1。"

LangString InUse ${L} "$9 正在使用中，可能是被 Photoshop 占用。$\r$\n$\r$\n请关闭 Photoshop，然后再次运行$R0。未做任何更改。"
LangString TheInstaller ${L} "安装程序"
LangString TheUninstaller ${L} "卸载程序"
LangString NotWritten ${L} "无法写入 $9。未做任何更改。"
LangString NotInPlace ${L} "无法将 $9 放到位。"
LangString Installed ${L} "已安装：$R2"
LangString Removed ${L} "已删除：$R2"
!undef L
