// Paths and names as 8-bit ANSI strings; the backslash is the only separator. Each operation
// walks the string by characters of the code page, so that the second byte of a double-byte
// character is never taken for a backslash; the modules pass the system's ANSI code page.
#ifndef LUMIVAST_PATH_STRING_H
#define LUMIVAST_PATH_STRING_H

#include <string>
#include <vector>

#include "handoff/CodePage.h"

using PathString = std::string;
using FileList = std::vector<PathString>;

bool EndsWithBackslash(const PathString& path, const CodePage& codePage = AnsiCodePage());
PathString AddTrailingBackslash(const PathString& path, const CodePage& codePage = AnsiCodePage());
// A root keeps its backslash: C:\, \, \\server\share\.
PathString RemoveTrailingBackslash(const PathString& path, const CodePage& codePage = AnsiCodePage());
PathString JoinPath(const PathString& folder, const PathString& name, const CodePage& codePage = AnsiCodePage());
bool IsNameChar(char character);
// Every byte of a character outside the name characters becomes an underscore, so the result
// has the length of the name.
PathString SanitizeName(const PathString& name, const CodePage& codePage = AnsiCodePage());

#endif
