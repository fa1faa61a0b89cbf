#include "host/ModuleLanguage.h"

#include <vector>

#include "host/ModuleInstance.h"

namespace {

// Every text the module has is in the same block as the warning, so its languages are the
// module's languages.
constexpr WORD kWarningBlock = 16992 / 16 + 1;

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found)
{
    reinterpret_cast<std::vector<LANGID>*>(found)->push_back(language);
    return TRUE;
}

std::vector<LANGID> ModuleLanguages()
{
    std::vector<LANGID> languages;
    EnumResourceLanguagesW(GetModuleInstance(), MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(kWarningBlock), CollectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// Chinese is written in two scripts: Hong Kong and Macao read the traditional one of Taiwan,
// Singapore the simplified one.
LANGID WrittenForm(LANGID display)
{
    if (PRIMARYLANGID(display) != LANG_CHINESE) {
        return display;
    }
    WORD region = SUBLANGID(display);
    bool traditional = region == SUBLANG_CHINESE_TRADITIONAL || region == SUBLANG_CHINESE_HONGKONG ||
                       region == SUBLANG_CHINESE_MACAU;
    return static_cast<LANGID>(
        MAKELANGID(LANG_CHINESE, traditional ? SUBLANG_CHINESE_TRADITIONAL : SUBLANG_CHINESE_SIMPLIFIED));
}

} // namespace

LANGID ChooseLanguage(LANGID display)
{
    LANGID wanted = WrittenForm(display);
    std::vector<LANGID> languages = ModuleLanguages();
    for (LANGID language : languages) {
        if (language == wanted) {
            return language;
        }
    }
    if (PRIMARYLANGID(wanted) != LANG_CHINESE) {
        for (LANGID language : languages) {
            if (PRIMARYLANGID(language) == PRIMARYLANGID(wanted)) {
                return language;
            }
        }
    }
    return kEnglish;
}

LANGID ModuleLanguage()
{
    return ChooseLanguage(GetThreadUILanguage());
}
