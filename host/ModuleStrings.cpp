/*
 * Reads string table entries straight from their resource block, so that the caller chooses the
 * language. A missing or empty entry sends LoadModuleText on from that language to English, then
 * to the system's choice.
 */
#include "host/ModuleStrings.h"

#include "host/ModuleInstance.h"
#include "host/ModuleLanguage.h"

namespace {

// A block holds 16 entries, each a length and that many UTF-16 units.
bool EntryOfBlock(HRSRC found, UINT number, std::wstring& text)
{
    HMODULE module = GetModuleInstance();
    const auto* units = static_cast<const WCHAR*>(LockResource(LoadResource(module, found)));
    if (units == nullptr) {
        return false;
    }
    const WCHAR* end = units + SizeofResource(module, found) / sizeof(WCHAR);
    // Text 16993 is entry 1 of block 1063: one entry is skipped, its length unit and its text.
    for (UINT index = 0; index < number % 16 && units < end; ++index) {
        units += 1 + *units;
    }
    // Zero length marks an unused number; the last test rejects an entry running past the
    // resource.
    if (units >= end || *units == 0 || units + 1 + *units > end) {
        return false;
    }
    text.assign(units + 1, *units);
    return true;
}

bool EntryInLanguage(UINT number, LANGID language, std::wstring& text)
{
    HRSRC found = FindResourceExW(GetModuleInstance(), MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(number / 16 + 1), language);
    return found != nullptr && EntryOfBlock(found, number, text);
}

} // namespace

std::wstring LoadModuleText(UINT number, LANGID language)
{
    std::wstring text;
    if (number == 0 || EntryInLanguage(number, language, text) || EntryInLanguage(number, kEnglish, text)) {
        return text;
    }
    HRSRC found = FindResourceW(GetModuleInstance(), MAKEINTRESOURCEW(number / 16 + 1), MAKEINTRESOURCEW(6));
    if (found != nullptr) {
        EntryOfBlock(found, number, text);
    }
    return text;
}
