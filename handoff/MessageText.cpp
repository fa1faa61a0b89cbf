/*
 * Fits a message template and its values into a byte limit. FitMessage starts with room for each
 * value in full, fills the template and measures the result. While that is too long, it lowers the
 * room of the longest path and builds the message again from the untouched values, so one
 * shortening is never applied on top of another. ShortenPath makes the cuts and
 * ReplacePlaceholders the insertions, both walking by characters of the code page.
 * SystemTextInSentence stands apart and prepares a system error text for use inside a sentence.
 */
#include "handoff/MessageText.h"

namespace {

constexpr char kEllipsis[] = "...";
// Without the terminating zero that sizeof counts, so 3.
constexpr size_t kEllipsisLength = sizeof(kEllipsis) - 1;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool IsLineEndOrBlank(char character)
{
    return character == '\r' || character == '\n' || character == ' ' || character == '\t';
}

// The lengths run parallel to the values; the length of a value that is not a path is ignored.
std::vector<std::string> FilledValues(const std::vector<MessageValue>& values, const std::vector<size_t>& lengths,
                                      const CodePage& codePage)
{
    std::vector<std::string> filled;
    for (size_t i = 0; i < values.size(); ++i) {
        filled.push_back(values[i].isPath ? ShortenPath(values[i].text, lengths[i], codePage) : values[i].text);
    }
    return filled;
}

// The longest path and the length of the next longest one, as they stand filled in.
size_t LongestPath(const std::vector<MessageValue>& values, const std::vector<std::string>& filled, size_t& second)
{
    // The number of values stands for "no path found", and FitMessage tests for it.
    size_t longest = values.size();
    second = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i].isPath) {
            continue;
        }
        if (longest == values.size() || filled[i].size() > filled[longest].size()) {
            // The path that was longest so far becomes the next longest. Lengths 40, 60, 50 give
            // second = 0, then 40, then 50, with the 60 as the longest. Of two equally long paths
            // the first is the longest, and second equals its length.
            second = longest == values.size() ? 0 : filled[longest].size();
            longest = i;
        } else if (filled[i].size() > second) {
            second = filled[i].size();
        }
    }
    return longest;
}

// The first backslash at or after the position, on a character boundary; npos when none.
size_t FindBackslashFrom(const std::string& path, size_t position, const CodePage& codePage)
{
    // The walk starts at the front, not at the position, because only from there is it known which
    // bytes begin a character.
    for (size_t i = 0; i < path.size(); i += CharLength(path, i, codePage)) {
        if (i >= position && path[i] == '\\') {
            return i;
        }
    }
    return std::string::npos;
}

// The first character boundary at or after the position.
size_t CharBoundaryAfter(const std::string& path, size_t position, const CodePage& codePage)
{
    size_t i = 0;
    while (i < position && i < path.size()) {
        i += CharLength(path, i, codePage);
    }
    return i;
}

} // namespace

std::string ReplacePlaceholders(const std::string& text, const std::vector<std::string>& values,
                                const CodePage& codePage)
{
    std::string result;
    for (size_t i = 0; i < text.size();) {
        size_t length = CharLength(text, i, codePage);
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // One more than the number of values marks "no placeholder", so a caret without a digit
        // fails the test below just as one with too high a digit does.
        size_t number = IsDigit(next) ? static_cast<size_t>(next - '0') : values.size() + 1;
        if (length == 1 && text[i] == '^' && number <= values.size()) {
            if (number > 0) {
                result += values[number - 1];
            }
            // Steps over the caret and its digit. Inserted values are not scanned again, so a
            // caret inside a path stays as it is.
            length = 2;
        } else {
            result.append(text, i, length);
        }
        i += length;
    }
    return result;
}

std::string ShortenPath(const std::string& path, size_t length, const CodePage& codePage)
{
    if (path.size() <= length) {
        return path;
    }
    // No room for any character beside the dots: length 2 gives "..", length 0 an empty string.
    if (length <= kEllipsisLength) {
        return std::string(length, '.');
    }
    // A third of what fits for the start, the rest for the end, which names the file.
    size_t keep = length - kEllipsisLength;
    size_t head = keep / 3;
    // Moving forward to a character boundary can only shorten the tail, so the result stays within
    // the length.
    size_t tail = CharBoundaryAfter(path, path.size() - (keep - head), codePage);
    size_t headCut = head > 0 ? FindLastChar(path.substr(0, head), '\\', codePage) : std::string::npos;
    // Both cuts move outwards to a backslash if there is one, and the backslash is kept. For the
    // 43 characters of C:\Users\Public\Pictures\Holiday\Sunset.ppm and length 30, keep is 27, head
    // 9 and tail 25; the tail then moves to the backslash at 32, giving C:\Users\...\Sunset.ppm.
    head = headCut != std::string::npos ? headCut + 1 : CharBoundaryBefore(path, head, codePage);
    size_t tailCut = FindBackslashFrom(path, tail, codePage);
    if (tailCut != std::string::npos) {
        tail = tailCut;
    }
    return path.substr(0, head) + kEllipsis + path.substr(tail);
}

std::string FitMessage(const std::string& text, const std::vector<MessageValue>& values, size_t limit,
                       const CodePage& codePage)
{
    std::vector<size_t> lengths;
    // Full lengths, so the first pass shortens nothing.
    for (const MessageValue& value : values) {
        lengths.push_back(value.text.size());
    }
    for (;;) {
        std::vector<std::string> filled = FilledValues(values, lengths, codePage);
        std::string message = ReplacePlaceholders(text, filled, codePage);
        if (message.size() <= limit) {
            return message;
        }
        size_t second = 0;
        size_t longest = LongestPath(values, filled, second);
        if (longest == values.size() || filled[longest].empty()) {
            // Only a template longer than the buffer gets here; the buffer's bound still holds.
            return message.substr(0, CharBoundaryBefore(message, limit, codePage));
        }
        // The longest path gives up what is too much, but not below the next longest one.
        size_t current = filled[longest].size();
        // The excess is at least 1, so the target is below the current length and each round makes
        // the longest path shorter; the loop therefore ends.
        size_t excess = message.size() - limit;
        size_t target = current > excess ? current - excess : 0;
        // With paths of 120 and 100 and an excess of 45, the target of 75 is raised to 100. From
        // then on the two are equally long and take turns losing at least one character, so that
        // neither is cut much more than the other.
        if (target < second) {
            target = second < current ? second : current - 1;
        }
        lengths[longest] = target;
    }
}

std::string SystemTextInSentence(const std::string& text, const std::string& insert)
{
    std::string trimmed = text;
    // Line ends and blanks go first because they follow the full stop: "Access is denied." with CR
    // LF becomes "Access is denied".
    while (!trimmed.empty() && IsLineEndOrBlank(trimmed.back())) {
        trimmed.pop_back();
    }
    if (!trimmed.empty() && trimmed.back() == '.') {
        trimmed.pop_back();
    }
    std::string result;
    for (size_t i = 0; i < trimmed.size(); ++i) {
        // Plain bytes suffice here: the percent sign, like the full stop and the blanks above,
        // lies below the second bytes of the Windows double-byte code pages. A percent sign
        // without a digit from 1 to 9 after it is copied.
        if (trimmed[i] == '%' && i + 1 < trimmed.size() && trimmed[i + 1] >= '1' && trimmed[i + 1] <= '9') {
            result += insert;
            ++i;
        } else {
            result += trimmed[i];
        }
    }
    return result;
}
