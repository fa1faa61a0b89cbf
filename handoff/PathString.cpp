#include "handoff/PathString.h"

#include <cstring>

namespace {

constexpr char kBackslash = '\\';
constexpr char kNameChars[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";

} // namespace

bool EndsWithBackslash(const PathString& path)
{
    return !path.empty() && path.back() == kBackslash;
}

PathString AddTrailingBackslash(const PathString& path)
{
    PathString result = path;
    if (!result.empty() && !EndsWithBackslash(result)) {
        result += kBackslash;
    }
    return result;
}

PathString RemoveTrailingBackslash(const PathString& path)
{
    PathString result = path;
    if (EndsWithBackslash(result)) {
        result.erase(result.size() - 1);
    }
    return result;
}

PathString JoinPath(const PathString& folder, const PathString& name)
{
    return AddTrailingBackslash(folder) + name;
}

bool IsNameChar(char character)
{
    return std::memchr(kNameChars, character, sizeof(kNameChars) - 1) != nullptr;
}

PathString SanitizeName(const PathString& name)
{
    PathString result;
    for (char character : name) {
        result += IsNameChar(character) ? character : '_';
    }
    return result;
}
