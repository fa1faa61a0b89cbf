#include "handoff/AnsiText.h"

#include <windows.h>

std::string NarrowText(const std::wstring& text, unsigned codePage)
{
    if (text.empty()) {
        return {};
    }
    int units = static_cast<int>(text.size());
    int size = WideCharToMultiByte(codePage, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), units, &narrow[0], size, nullptr, nullptr);
    return narrow;
}

std::wstring WideText(const std::string& text, unsigned codePage)
{
    if (text.empty()) {
        return {};
    }
    int bytes = static_cast<int>(text.size());
    int size = MultiByteToWideChar(codePage, 0, text.data(), bytes, nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), bytes, &wide[0], size);
    return wide;
}

bool ToAnsi(const std::wstring& text, std::string& ansi)
{
    ansi.clear();
    if (text.empty()) {
        return true;
    }
    // Without best fit, a character the code page lacks becomes the stand-in and is reported,
    // never a look-alike ('.' for the ideographic full stop, another letter in a folder's name).
    // UTF-8 holds every character, and the system takes neither the flag nor the report for it.
    bool utf8 = GetACP() == CP_UTF8;
    DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* report = utf8 ? nullptr : &usedDefault;
    int units = static_cast<int>(text.size());
    int size = WideCharToMultiByte(CP_ACP, flags, text.data(), units, nullptr, 0, nullptr, report);
    if (size <= 0) {
        return false;
    }
    ansi.resize(static_cast<size_t>(size));
    WideCharToMultiByte(CP_ACP, flags, text.data(), units, &ansi[0], size, nullptr, report);
    return !usedDefault;
}

bool FromAnsi(const std::string& ansi, std::wstring& text)
{
    text.clear();
    if (ansi.empty()) {
        return true;
    }
    int bytes = static_cast<int>(ansi.size());
    int size = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), bytes, nullptr, 0);
    if (size <= 0) {
        return false;
    }
    text.resize(static_cast<size_t>(size));
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), bytes, &text[0], size);
    return true;
}
