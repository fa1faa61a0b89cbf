/*
 * Adds and strips trailing backslashes, joins paths and cleans names, on strings the functions
 * copy and return. The test for a final backslash is shared by the add, strip and join operations;
 * stripping also asks whether the path is a root. Lengths come from the code page, so it must
 * match the string's encoding.
 */
#include "handoff/PathString.h"

#include <cstring>

namespace {

constexpr char kBackslash = '\\';
constexpr char kNameChars[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";

bool IsAsciiLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// \\server\share\: two names after the two backslashes, each ended by one.
bool IsShareRoot(const PathString& path, const CodePage& codePage)
{
    if (path.compare(0, 2, "\\\\") != 0) {
        return false;
    }
    int names = 0;
    size_t nameStart = 2;
    for (size_t i = 2; i < path.size(); i += CharLength(path, i, codePage)) {
        if (CharLength(path, i, codePage) == 1 && path[i] == kBackslash) {
            if (i == nameStart) {
                return false;
            }
            ++names;
            nameStart = i + 1;
        }
    }
    return names == 2 && nameStart == path.size();
}

// Without its backslash a root is no folder: "R:" is the drive's current folder, and neither
// "\\server\share" nor "" is a path the run-time can look at.
bool IsRoot(const PathString& path, const CodePage& codePage)
{
    bool driveRoot = path.size() == 3 && IsAsciiLetter(path[0]) && path[1] == ':' && path[2] == kBackslash;
    return path == "\\" || driveRoot || IsShareRoot(path, codePage);
}

} // namespace

bool EndsWithBackslash(const PathString& path, const CodePage& codePage)
{
    // A double-byte character ending in the backslash's byte starts one byte earlier, so it fails
    // the first comparison.
    return !path.empty() && LastCharStart(path, codePage) == path.size() - 1 && path.back() == kBackslash;
}

PathString AddTrailingBackslash(const PathString& path, const CodePage& codePage)
{
    PathString result = path;
    // An empty path stays empty; JoinPath then gives the bare name, not one under the drive's
    // root.
    if (!result.empty() && !EndsWithBackslash(result, codePage)) {
        result += kBackslash;
    }
    return result;
}

PathString RemoveTrailingBackslash(const PathString& path, const CodePage& codePage)
{
    PathString result = path;
    if (EndsWithBackslash(result, codePage) && !IsRoot(result, codePage)) {
        result.erase(result.size() - 1);
    }
    return result;
}

PathString JoinPath(const PathString& folder, const PathString& name, const CodePage& codePage)
{
    return AddTrailingBackslash(folder, codePage) + name;
}

bool IsNameChar(char character)
{
    // The size less one leaves out the terminating zero, which memchr would otherwise find as a
    // name character.
    return std::memchr(kNameChars, character, sizeof(kNameChars) - 1) != nullptr;
}

PathString SanitizeName(const PathString& name, const CodePage& codePage)
{
    PathString result;
    for (size_t i = 0; i < name.size(); i += CharLength(name, i, codePage)) {
        // Two underscores keep the byte count; the dot is no name character either, so a.b becomes
        // a_b.
        if (CharLength(name, i, codePage) == 2) {
            result += "__";
        } else {
            result += IsNameChar(name[i]) ? name[i] : '_';
        }
    }
    return result;
}
