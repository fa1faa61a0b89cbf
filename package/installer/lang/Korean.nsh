; The installer's texts in Korean.
!insertmacro MUI_LANGUAGE "Korean"
!define L ${LANG_KOREAN}

LangString LanguageTitle ${L} "설치 프로그램 언어"
LangString LanguageText ${L} "언어를 선택하십시오."
; Two lines of their own: the line would break at the hyphen of plug-in.
LangString WelcomeTitle ${L} "Adobe Photoshop용$\r$\nLumivast export plug-in ${VERSION}"
LangString WelcomeText ${L} "Photoshop에서 열려 있는 이미지를 Lumivast로 넘겨 주는 내보내기 플러그인을 설치합니다(파일 > 내보내기 > Lumivast 4... 또는 Lumivast 3...).$\r$\n$\r$\n다음 페이지에는 이 컴퓨터에서 찾은 모든 Photoshop이 표시됩니다. 64비트 Photoshop에는 Lumivast 4를 실행하는 64비트 모듈이, ARM64 Photoshop(Windows on ARM)에는 역시 Lumivast 4를 실행하는 ARM64 모듈이, 32비트 Photoshop에는 Lumivast 3을 실행하는 32비트 모듈이 설치됩니다.$\r$\n$\r$\n계속하기 전에 Photoshop을 종료하십시오."

LangString HostsTitle ${L} "이 컴퓨터의 Photoshop"
LangString HostsSubtitle ${L} "플러그인 설치 위치"
LangString HostsNone ${L} "이 컴퓨터에 등록된 Photoshop이 없습니다.$\r$\n$\r$\n설치 프로그램은 현재의 64비트 Photoshop 버전이 시작할 때 읽는 공유 플러그인 폴더에 64비트 모듈을 넣습니다.$\r$\n$\r$\n$2$\r$\n$\r$\nPhotoshop 자체의 Plug-ins 폴더에 모듈을 넣으려면 먼저 Photoshop을 설치한 다음 이 설치 프로그램을 다시 실행하십시오."
LangString HostsNoneArm64 ${L} "이 컴퓨터에 등록된 Photoshop이 없습니다.$\r$\n$\r$\n이 컴퓨터에는 ARM64 프로세서가 있어 ARM64 Photoshop은 네이티브로, 64비트 Photoshop은 에뮬레이션으로 실행됩니다. 그래서 설치 프로그램은 현재의 Photoshop 버전이 시작할 때 읽는 공유 플러그인 폴더에 64비트 모듈과 ARM64 모듈을 나란히 넣습니다. 각 Photoshop은 자신의 프로세서용 모듈을 읽고 다른 모듈은 건너뜁니다.$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nPhotoshop 자체의 Plug-ins 폴더에 모듈을 넣으려면 먼저 Photoshop을 설치한 다음 이 설치 프로그램을 다시 실행하십시오."
LangString HostsIntro ${L} "아래에서 선택한 각 Photoshop의 Plug-ins 폴더 안에 있는 Lumivast 폴더에 플러그인을 설치합니다. Photoshop을 다시 시작하면 그곳에서 플러그인을 찾습니다."
LangString HostChoice ${L} "$6비트 Photoshop($1): Lumivast $7 실행용 $6비트 모듈"
LangString CheckOneHost ${L} "Photoshop을 하나 이상 선택하거나 설치를 취소하십시오."
LangString HostChoiceArm64 ${L} "ARM64 Photoshop($1): Lumivast 4 실행용 ARM64 모듈"
LangString HostUnsupported ${L} "Photoshop($1): 모듈 없음. 프로그램 $2이(가) 없거나, 읽을 수 없거나, x64, x86, ARM64 프로그램이 아닙니다. 이 플러그인이 지원하지 않는 Photoshop입니다."
LangString HostNoProgram ${L} "Photoshop($1): 모듈 없음. 레지스트리 키에 프로그램 폴더(ApplicationPath)가 없어 어떤 모듈이 필요한지 알 수 없습니다."
LangString NoSupportedHost ${L} "이 컴퓨터에는 이 플러그인이 지원하는 Photoshop이 없으므로 설치할 것이 없습니다. 아무것도 변경되지 않았습니다."

LangString FinishTitle ${L} "플러그인이 설치되었습니다"
LangString InstalledAs ${L} "설치된 플러그인 파일:"
LangString NoHostFinish ${L} "이 컴퓨터에 등록된 Photoshop이 없으므로 64비트 모듈을 현재의 64비트 Photoshop 버전이 읽는 공유 플러그인 폴더에 넣었습니다."
LangString NoHostFinishArm64 ${L} "이 컴퓨터에는 ARM64 프로세서가 있고 등록된 Photoshop이 없으므로 64비트 모듈과 ARM64 모듈을 현재의 Photoshop 버전이 읽는 공유 플러그인 폴더에 나란히 넣었습니다. ARM64 Photoshop은 ARM64 모듈을, 에뮬레이션으로 실행되는 64비트 Photoshop은 64비트 모듈을 읽습니다."
LangString SettingsMissing ${L} "현재 사용자에게 Lumivast $1이(가) 설치되어 있지 않습니다. $PROFILE\Lumivast $1\Plugin.ini 파일이 없습니다. Lumivast $1을(를) 설치할 때까지 이 플러그인으로 내보내면 Lumivast $1을(를) 찾을 수 없다는 메시지와 함께 끝납니다(오류 -30901)."
LangString BothCommands ${L} "Lumivast 4...(32비트 Photoshop에서는 Lumivast 3...)"
LangString StartPhotoshop ${L} "Photoshop을 시작하고 파일 > 내보내기 > $1을(를) 선택하십시오."

LangString InUse ${L} "$9 파일이 사용 중입니다. Photoshop에서 사용하고 있는 것 같습니다.$\r$\n$\r$\nPhotoshop을 종료하고 $R0을 다시 실행하십시오. 아무것도 변경되지 않았습니다."
LangString TheInstaller ${L} "설치 프로그램"
LangString TheUninstaller ${L} "제거 프로그램"
LangString NotWritten ${L} "$9 파일을 쓸 수 없습니다. 아무것도 변경되지 않았습니다."
LangString NotInPlace ${L} "$9 파일을 제자리에 놓을 수 없습니다."
LangString Installed ${L} "설치됨: $R2"
LangString Removed ${L} "제거됨: $R2"
!undef L
