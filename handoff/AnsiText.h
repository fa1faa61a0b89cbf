// Text between UTF-16 and the byte code pages: the system's ANSI one, which the host's text
// buffer holds, and UTF-8, in which the byte-wise template code sees every character whole.
#ifndef LUMIVAST_ANSI_TEXT_H
#define LUMIVAST_ANSI_TEXT_H

#include <string>

std::string NarrowText(const std::wstring& text, unsigned codePage);
std::wstring WideText(const std::string& text, unsigned codePage);

// The text in the ANSI code page; false when a character has no exact form there (the result
// then has the code page's stand-in for it, or is empty for text that UTF-8 cannot hold).
bool ToAnsi(const std::wstring& text, std::string& ansi);
// The ANSI text in UTF-16; false when its bytes are no valid text of the code page.
bool FromAnsi(const std::string& ansi, std::wstring& text);

#endif
