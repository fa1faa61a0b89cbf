// The built module's string table read per language, as the resources hold it, without the
// system's choice of a language.
#ifndef LUMIVAST_TEST_STRING_TABLE_H
#define LUMIVAST_TEST_STRING_TABLE_H

#include <windows.h>

#include <string>
#include <vector>

// The languages of the block that holds the warning: every language the module has.
std::vector<LANGID> TableLanguages(HMODULE module);
// The numbers of every entry the language's table has.
std::vector<UINT> TableNumbers(HMODULE module, LANGID language);
// The entry exactly in the language; false when that table lacks it.
bool TableEntry(HMODULE module, UINT number, LANGID language, std::wstring& text);
std::wstring TableText(HMODULE module, UINT number, LANGID language);

std::string Narrow(const std::wstring& text, UINT codePage, DWORD flags = 0);
std::wstring Widen(const std::string& text, UINT codePage);

#endif
