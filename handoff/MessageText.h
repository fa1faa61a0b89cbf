// Message texts from templates: placeholders filled in, and paths shortened in the middle so
// that the whole text fits the host's buffer without losing the reason it gives.
#ifndef LUMIVAST_MESSAGE_TEXT_H
#define LUMIVAST_MESSAGE_TEXT_H

#include <cstddef>
#include <string>
#include <vector>

#include "handoff/CodePage.h"

// What the host's text buffer takes after its length byte.
constexpr size_t kMessageLimit = 255;

struct MessageValue {
    std::string text;
    bool isPath; // may lose its middle to "..."
};

// ^1 to ^9 become the values, ^0 becomes nothing; ^k stays as it is when there are fewer than
// k values, and so does every other caret, the second byte of a double-byte character included.
std::string ReplacePlaceholders(const std::string& text, const std::vector<std::string>& values,
                                const CodePage& codePage = AnsiCodePage());
// The path in at most length characters: its middle becomes "...", cut at backslashes where
// the kept parts have one, so that the drive and the file name stay readable; never inside a
// character.
std::string ShortenPath(const std::string& path, size_t length, const CodePage& codePage = AnsiCodePage());
// The template with the values in at most limit characters: the longest paths lose their
// middles first; the other values and the template's own words are kept whole.
std::string FitMessage(const std::string& text, const std::vector<MessageValue>& values, size_t limit,
                       const CodePage& codePage = AnsiCodePage());
// The system's text for an error, made a part of a sentence: without its line end and final
// full stop, and with the given words for its inserts (%1 to %9).
std::string SystemTextInSentence(const std::string& text, const std::string& insert);

#endif
