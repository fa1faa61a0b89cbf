; The installer's texts in Brazilian Portuguese.
!insertmacro MUI_LANGUAGE "PortugueseBR"
!define L ${LANG_PORTUGUESEBR}

LangString LanguageTitle ${L} "Idioma do instalador"
LangString LanguageText ${L} "Selecione um idioma."
LangString WelcomeTitle ${L} "Lumivast export plug-in ${VERSION} para Adobe Photoshop"
LangString WelcomeText ${L} "Este programa instala o plug-in de exportação que envia ao Lumivast a imagem aberta no Photoshop (Arquivo > Exportar > Lumivast 4... ou Lumivast 3...).$\r$\n$\r$\nA próxima página mostra cada Photoshop encontrado neste computador. O Photoshop de 64 bits recebe o módulo de 64 bits e o Photoshop para ARM64 (Windows on ARM) o módulo ARM64, que iniciam ambos o Lumivast 4; o Photoshop de 32 bits recebe o módulo de 32 bits, que inicia o Lumivast 3.$\r$\n$\r$\nFeche o Photoshop antes de continuar."

LangString HostsTitle ${L} "Photoshop neste computador"
LangString HostsSubtitle ${L} "Onde o plug-in será instalado"
LangString HostsNone ${L} "Nenhum Photoshop está registrado neste computador.$\r$\n$\r$\nO instalador coloca o módulo de 64 bits na pasta compartilhada de plug-ins que as versões atuais de 64 bits do Photoshop leem ao iniciar:$\r$\n$\r$\n$2$\r$\n$\r$\nSe quiser o módulo na própria pasta Plug-ins do Photoshop, instale o Photoshop primeiro e execute este instalador novamente."
LangString HostsNoneArm64 ${L} "Nenhum Photoshop está registrado neste computador.$\r$\n$\r$\nEste computador tem um processador ARM64, no qual o Photoshop para ARM64 é executado de forma nativa e o Photoshop de 64 bits por emulação. Por isso o instalador coloca os dois módulos lado a lado na pasta compartilhada de plug-ins que as versões atuais do Photoshop leem ao iniciar; cada Photoshop carrega o módulo do seu próprio processador e ignora o outro:$\r$\n$\r$\n$2$\r$\n$3$\r$\n$\r$\nSe quiser o módulo na própria pasta Plug-ins do Photoshop, instale o Photoshop primeiro e execute este instalador novamente."
LangString HostsIntro ${L} "O plug-in é instalado para cada Photoshop marcado abaixo, em uma pasta chamada Lumivast dentro da pasta Plug-ins dele. O Photoshop o encontrará lá na próxima vez que for iniciado."
LangString HostChoice ${L} "Photoshop de $6 bits ($1): o módulo de $6 bits, que inicia o Lumivast $7"
LangString CheckOneHost ${L} "Marque pelo menos um Photoshop ou cancele a instalação."
LangString HostChoiceArm64 ${L} "Photoshop para ARM64 ($1): o módulo ARM64, que inicia o Lumivast 4"
LangString HostUnsupported ${L} "Photoshop ($1): nenhum módulo. Seu programa $2 não existe, não pode ser lido ou não é um programa x64, x86 ou ARM64: não é um Photoshop compatível com este plug-in."
LangString HostNoProgram ${L} "Photoshop ($1): nenhum módulo. Sua chave do registro não indica nenhuma pasta de programa (ApplicationPath), por isso não se sabe de qual módulo ele precisa."
LangString NoSupportedHost ${L} "Nenhum Photoshop deste computador é compatível com este plug-in, por isso não há nada a instalar. Nada foi alterado."

LangString FinishTitle ${L} "O plug-in está instalado"
LangString InstalledAs ${L} "O plug-in está instalado como:"
LangString NoHostFinish ${L} "Nenhum Photoshop está registrado neste computador, por isso o módulo de 64 bits foi colocado na pasta compartilhada de plug-ins que as versões atuais de 64 bits do Photoshop leem."
LangString NoHostFinishArm64 ${L} "Nenhum Photoshop está registrado neste computador, que tem um processador ARM64, por isso o módulo de 64 bits e o módulo ARM64 foram colocados lado a lado na pasta compartilhada de plug-ins que as versões atuais do Photoshop leem: o Photoshop para ARM64 carrega o módulo ARM64, e o Photoshop de 64 bits, por emulação, o de 64 bits."
LangString SettingsMissing ${L} "O Lumivast $1 não está instalado para você: $PROFILE\Lumivast $1\Plugin.ini não existe. Até você instalar o Lumivast $1, a exportação pelo plug-in dele termina com a mensagem de que o Lumivast $1 não foi encontrado (erro -30901)."
LangString BothCommands ${L} "Lumivast 4... (ou Lumivast 3... no Photoshop de 32 bits)"
LangString StartPhotoshop ${L} "Inicie o Photoshop e escolha Arquivo > Exportar > $1."

LangString InUse ${L} "$9 está em uso, provavelmente pelo Photoshop.$\r$\n$\r$\nFeche o Photoshop e execute $R0 novamente. Nada foi alterado."
LangString TheInstaller ${L} "o instalador"
LangString TheUninstaller ${L} "o desinstalador"
LangString NotWritten ${L} "Não foi possível gravar $9. Nada foi alterado."
LangString NotInPlace ${L} "Não foi possível colocar $9 no lugar."
LangString Installed ${L} "Instalado: $R2"
LangString Removed ${L} "Removido: $R2"
!undef L
