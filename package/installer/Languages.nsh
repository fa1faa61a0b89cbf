; The installer's languages. Each file in lang\ brings one: NSIS's own words (MUI_LANGUAGE) and
; ours (LangString). English comes first: it is the language for a display language without a
; file here. makensis -WX stops when a language lacks one of our texts.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_WINDOWTITLE "$(LanguageTitle)"
!define MUI_LANGDLL_INFO "$(LanguageText)"

!include /CHARSET=UTF8 installer\lang\English.nsh
!include /CHARSET=UTF8 installer\lang\German.nsh
!include /CHARSET=UTF8 installer\lang\French.nsh
!include /CHARSET=UTF8 installer\lang\Spanish.nsh
!include /CHARSET=UTF8 installer\lang\Italian.nsh
!include /CHARSET=UTF8 installer\lang\PortugueseBR.nsh
!include /CHARSET=UTF8 installer\lang\Russian.nsh
!include /CHARSET=UTF8 installer\lang\Japanese.nsh
!include /CHARSET=UTF8 installer\lang\Korean.nsh
!include /CHARSET=UTF8 installer\lang\SimpChinese.nsh
!include /CHARSET=UTF8 installer\lang\TradChinese.nsh
!include /CHARSET=UTF8 installer\lang\Czech.nsh
!include /CHARSET=UTF8 installer\lang\Polish.nsh
!include /CHARSET=UTF8 installer\lang\Hungarian.nsh
!include /CHARSET=UTF8 installer\lang\Turkish.nsh
!include /CHARSET=UTF8 installer\lang\Ukrainian.nsh
!include /CHARSET=UTF8 installer\lang\Dutch.nsh
!include /CHARSET=UTF8 installer\lang\Swedish.nsh
!include /CHARSET=UTF8 installer\lang\Danish.nsh
!include /CHARSET=UTF8 installer\lang\Norwegian.nsh
!include /CHARSET=UTF8 installer\lang\Finnish.nsh
