// Paths and names as 8-bit ANSI strings; the backslash is the only separator.
#ifndef LUMIVAST_PATH_STRING_H
#define LUMIVAST_PATH_STRING_H

#include <string>
#include <vector>

using PathString = std::string;
using FileList = std::vector<PathString>;

bool EndsWithBackslash(const PathString& path);
PathString AddTrailingBackslash(const PathString& path);
PathString RemoveTrailingBackslash(const PathString& path);
PathString JoinPath(const PathString& folder, const PathString& name);
bool IsNameChar(char character);
PathString SanitizeName(const PathString& name);

#endif
