/*
 * Fetches the system's message with its inserts unexpanded and trims it until it can stand inside
 * a sentence.
 */
#include "SystemWords.h"

#include <gtest/gtest.h>

std::string SystemWords(DWORD error)
{
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  sizeof(text), nullptr);
    EXPECT_NE(length, 0u) << "no text for system error " << error;
    std::string words(text, length);
    // For blank text the search gives npos, and npos + 1 is 0, so everything goes.
    words.erase(words.find_last_not_of(" \r\n") + 1);
    if (!words.empty() && words.back() == '.') {
        words.pop_back();
    }
    size_t insert = words.find("%1");
    return insert == std::string::npos ? words : words.replace(insert, 2, "the file");
}
