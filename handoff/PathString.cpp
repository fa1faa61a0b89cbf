/*
 * Joins folders and names with exactly the backslash they need, and filters names down to a fixed
 * set of ASCII characters. The helpers return new strings and leave their arguments alone.
 */
#include "handoff/PathString.h"

#include <cstring>

namespace {

constexpr char kBackslash = '\\';
constexpr char kNameChars[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";

} // namespace

bool EndsWithBackslash(const PathString& path, const CodePage& codePage)
{
    // The last character must begin at the last byte; otherwise that byte is the second half of a
    // double-byte character.
    return !path.empty() && LastCharStart(path, codePage) == path.size() - 1 && path.back() == kBackslash;
}

PathString AddTrailingBackslash(const PathString& path, const CodePage& codePage)
{
    PathString result = path;
    // An empty folder stays empty, so JoinPath then returns the bare name instead of one at the
    // drive's root.
    if (!result.empty() && !EndsWithBackslash(result, codePage)) {
        result += kBackslash;
    }
    return result;
}

PathString RemoveTrailingBackslash(const PathString& path, const CodePage& codePage)
{
    PathString result = path;
    if (EndsWithBackslash(result, codePage)) {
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
    // The count leaves out the terminating zero, which memchr would otherwise accept as a name
    // character.
    return std::memchr(kNameChars, character, sizeof(kNameChars) - 1) != nullptr;
}

PathString SanitizeName(const PathString& name, const CodePage& codePage)
{
    PathString result;
    for (size_t i = 0; i < name.size(); i += CharLength(name, i, codePage)) {
        if (CharLength(name, i, codePage) == 2) {
            result += "__";
        } else {
            result += IsNameChar(name[i]) ? name[i] : '_';
        }
    }
    return result;
}
