// The language of the module's texts: the thread's display language when the module has texts
// in it, else English.
#ifndef LUMIVAST_MODULE_LANGUAGE_H
#define LUMIVAST_MODULE_LANGUAGE_H

#include <windows.h>

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// The module's language for a display language: the same language and region, else the same
// language in another region (for Chinese, in the same script), else English.
LANGID ChooseLanguage(LANGID display);
LANGID ModuleLanguage();

#endif
