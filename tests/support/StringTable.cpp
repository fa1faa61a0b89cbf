/*
 * Reads a module's string table straight from its resources, so a test can ask for one exact
 * language. Strings are stored in blocks of 16: number n is entry n % 16 of block n / 16 + 1, and
 * an empty entry means that the number is not used. BlockEntries unpacks a block for the lookups
 * and the listing alike.
 */
#include "StringTable.h"

namespace {

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found)
{
    reinterpret_cast<std::vector<LANGID>*>(found)->push_back(language);
    return TRUE;
}

struct BlockSearch {
    LANGID language;
    std::vector<UINT> blocks;
};

BOOL CALLBACK CollectBlock(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found)
{
    auto* search = reinterpret_cast<BlockSearch*>(found);
    // A resource name is either a small number or a pointer to text, and only a number can be a
    // block. The enumeration covers all languages, so the block is looked up again in the wanted
    // one.
    if (IS_INTRESOURCE(name) && FindResourceExW(module, type, name, search->language) != nullptr) {
        search->blocks.push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
    }
    return TRUE;
}

// The 16 entries of a block, each a length and that many UTF-16 units; empty ones too.
std::vector<std::wstring> BlockEntries(HMODULE module, UINT block, LANGID language)
{
    std::vector<std::wstring> entries;
    HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(block), language);
    if (found == nullptr) {
        return entries;
    }
    const auto* units = static_cast<const WCHAR*>(LockResource(LoadResource(module, found)));
    for (int i = 0; i < 16; ++i) {
        // Entries have no terminating zero, so the length has to be passed; an empty one is a
        // single 0 unit, and the step below moves on by 1.
        entries.emplace_back(units + 1, *units);
        units += 1 + *units;
    }
    return entries;
}

} // namespace

std::vector<LANGID> TableLanguages(HMODULE module)
{
    std::vector<LANGID> languages;
    // Only the languages of one block are listed: 16992 / 16 + 1 = 1063, which holds numbers 16992
    // to 17007.
    EnumResourceLanguagesW(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(16992 / 16 + 1), CollectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

std::vector<UINT> TableNumbers(HMODULE module, LANGID language)
{
    BlockSearch search{language, {}};
    EnumResourceNamesW(module, MAKEINTRESOURCEW(6), CollectBlock, reinterpret_cast<LONG_PTR>(&search));
    std::vector<UINT> numbers;
    for (UINT block : search.blocks) {
        std::vector<std::wstring> entries = BlockEntries(module, block, language);
        for (UINT i = 0; i < entries.size(); ++i) {
            if (!entries[i].empty()) {
                // Undoes the split into blocks: entry 5 of block 1063 is 1062 * 16 + 5 = 16997.
                numbers.push_back((block - 1) * 16 + i);
            }
        }
    }
    return numbers;
}

// On false the text is left as it was, so TableText gives an empty string for an unused number.
bool TableEntry(HMODULE module, UINT number, LANGID language, std::wstring& text)
{
    std::vector<std::wstring> entries = BlockEntries(module, number / 16 + 1, language);
    if (entries.empty() || entries[number % 16].empty()) {
        return false;
    }
    text = entries[number % 16];
    return true;
}

std::wstring TableText(HMODULE module, UINT number, LANGID language)
{
    std::wstring text;
    TableEntry(module, number, language, text);
    return text;
}

std::string Narrow(const std::wstring& text, UINT codePage, DWORD flags)
{
    // The conversion call fails on a length of 0, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    int size = WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), &narrow[0], size, nullptr, nullptr);
    return narrow;
}

std::wstring Widen(const std::string& text, UINT codePage)
{
    if (text.empty()) {
        return {};
    }
    // The first call only measures. With an explicit length no terminator is counted, so the
    // string gets exactly the converted units.
    int size = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
    return wide;
}
