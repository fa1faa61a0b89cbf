/*
 * Converts text between UTF-16 and a given code page in two passes: one asks for the length, the
 * next fills a string of that length. ToAnsi converts there and back to learn whether anything was
 * lost.
 */
#include "host/AnsiText.h"

#include <windows.h>

std::string NarrowText(const std::wstring& text, unsigned codePage)
{
    // The system treats a zero length as an error, so empty text is answered here.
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
    ansi = NarrowText(text, CP_ACP);
    // Best-fit mappings (the ideographic full stop to '.', say) are as lossy as '?': only the
    // way back tells them apart.
    return WideText(ansi, CP_ACP) == text;
}
