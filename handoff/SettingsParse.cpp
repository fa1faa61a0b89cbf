/*
 * Parses the settings text inside its own buffer: line ends, equals signs and surrounding blanks
 * are overwritten with zeros, so that each name and value becomes a C string there. Entries record
 * only offsets into that buffer, in the order of the lines. The text and dataLength must be set
 * before ParseSettingsText runs, and Lookup throws unless entries were recorded. Unload brings
 * everything back to the empty state.
 */
#include "handoff/SettingsParse.h"

#include "entry/Error.h"
#include "handoff/SafeBuffer.h"

#include <string>

namespace {

// Offset 0 is a valid place in the text, so "no offset" needs a value of its own.
constexpr SettingsEntry kEmptyEntry = {NoEntry, kSettingsNoOffset, kSettingsNoOffset};

bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

// Blanks around the text become zero bytes; the result is where the text now starts.
char* Trim(char* text)
{
    while (IsBlank(*text)) {
        *text++ = '\0';
    }
    // Runs from the end and stops at the first character that is not blank. A text of blanks only
    // was used up by the loop above and has length 0.
    for (uint32_t length = SafeLength(text); length > 0 && IsBlank(text[length - 1]); --length) {
        text[length - 1] = '\0';
    }
    return text;
}

// The CR of the first CR LF at or after the cursor, or null.
char* FindLineEnd(char* cursor)
{
    // A CR without LF is stepped over and stays part of its line. Reading cr[1] is within the
    // text, because at worst it is the terminating zero.
    for (char* cr = SafeFindChar(cursor, '\r'); cr != nullptr; cr = SafeFindChar(cr + 1, '\r')) {
        if (cr[1] == '\n') {
            return cr;
        }
    }
    return nullptr;
}

uint32_t OffsetIn(const char* text, const char* position)
{
    return static_cast<uint32_t>(position - text);
}

// The first character of the line that is the given ASCII character, or null.
char* FindLineChar(char* line, char character, const CodePage& codePage)
{
    // The copy ends at the zero that ParseLines put in place of the CR, so the search cannot run
    // into the next line. An index in the copy is the same index in the line.
    std::string view(line);
    for (size_t i = 0; i < view.size(); i += CharLength(view, i, codePage)) {
        if (view[i] == character) {
            return line + i;
        }
    }
    return nullptr;
}

SettingsEntry ParseSectionLine(char* text, char* line, const CodePage& codePage)
{
    char* left = FindLineChar(line, '[', codePage);
    char* right = FindLineChar(line, ']', codePage);
    // Nothing has been written yet, so a rejected line can still be read as a key line.
    if (left == nullptr || right == nullptr) {
        return kEmptyEntry;
    }
    *left = ' ';
    *right = ' ';
    // The brackets have become blanks, so Trim removes them together with the blanks around them:
    // "[Export]" gives "Export".
    return {SectionEntry, OffsetIn(text, Trim(line)), kSettingsNoOffset};
}

SettingsEntry ParseKeyLine(char* text, char* line, const CodePage& codePage)
{
    // The first equals sign divides the line; later ones belong to the value, so "a=b=c" gives key
    // "a" and value "b=c".
    char* equals = FindLineChar(line, '=', codePage);
    if (equals == nullptr) {
        return kEmptyEntry;
    }
    *equals = '\0';
    char* key = Trim(line);
    char* value = Trim(equals + 1);
    return {KeyEntry, OffsetIn(text, key), OffsetIn(text, value)};
}

bool IsValidEntry(const SettingsEntry& entry)
{
    return entry.nameOffset != kSettingsNoOffset &&
           (entry.kind == SectionEntry || (entry.kind == KeyEntry && entry.valueOffset != kSettingsNoOffset));
}

// Anything but blanks and line ends in the rest of the text.
bool HoldsText(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (!IsBlank(*text) && *text != '\r' && *text != '\n') {
            return true;
        }
    }
    return false;
}

// Cuts the text into lines and records up to 16 entries; true when any was recorded.
bool ParseLines(SettingsFile& settings, const CodePage& codePage)
{
    bool recorded = false;
    char* cursor = settings.text;
    for (char* end = FindLineEnd(cursor); end != nullptr; end = FindLineEnd(cursor)) {
        // Both bytes of the line end become zeros, which makes the line a string of its own; the
        // next one starts two bytes on.
        end[0] = '\0';
        end[1] = '\0';
        SettingsEntry entry = ParseSectionLine(settings.text, cursor, codePage);
        if (!IsValidEntry(entry)) {
            entry = ParseKeyLine(settings.text, cursor, codePage);
        }
        if (IsValidEntry(entry)) {
            // The index stays in range because the loop ends as soon as the sixteenth entry is
            // recorded.
            settings.entries[settings.entryCount++] = entry;
            recorded = true;
        }
        cursor = end + 2;
        if (settings.entryCount == kSettingsMaxEntries) {
            break;
        }
    }
    // The cursor is past the last line read. What follows is either lines after the sixteenth
    // entry or a last line without CR LF.
    settings.unreadText = HoldsText(cursor);
    if (!recorded) {
        // A cursor still at the start means that no CR LF was found.
        settings.fault = cursor == settings.text ? SettingsNoLineEnd : SettingsNoEntry;
    }
    return recorded;
}

const char* TextAt(const SettingsFile& settings, uint32_t offset)
{
    // kSettingsNoOffset is larger than any data length, so a missing offset gives null.
    return offset < settings.dataLength ? settings.text + offset : nullptr;
}

// The whole name must match, and upper and lower case differ.
bool NameEquals(const SettingsFile& settings, const SettingsEntry& entry, const char* name)
{
    const char* entryName = TextAt(settings, entry.nameOffset);
    return entryName != nullptr && SafeEquals(entryName, name);
}

} // namespace

bool IsReadableSettingsLength(uint32_t length)
{
    // Sizes from 1 to 1022 are accepted, which leaves room in the text for the terminating zero.
    return length >= 1 && length < kSettingsRefusedSize;
}

bool ParseSettingsText(SettingsFile& settings, const CodePage& codePage)
{
    // The terminating zero goes to text[dataLength], so the length may be at most 1023.
    ThrowIf(settings.dataLength >= kSettingsTextSize);
    settings.text[settings.dataLength] = '\0';
    settings.entryCount = 0;
    settings.fault = SettingsNoFault;
    return ParseLines(settings, codePage);
}

SettingsFile::SettingsFile()
{
    // The fields have no initial values of their own; this gives them one.
    Unload();
}

const char* SettingsFile::Lookup(const char* section, const char* key, const char* fallback) const
{
    ThrowIfNull(section);
    ThrowIfNull(key);
    ThrowIf(!IsLoaded());
    bool sectionOpen = false;
    for (uint32_t index = 0; index < entryCount; ++index) {
        const SettingsEntry& entry = entries[index];
        // The first entry with the section's name opens the search, which then runs to the last
        // entry.
        if (!sectionOpen) {
            sectionOpen = NameEquals(*this, entry, section);
        } else if (NameEquals(*this, entry, key)) {
            return TextAt(*this, entry.valueOffset);
        }
    }
    return fallback;
}

bool SettingsFile::IsLoaded() const
{
    return dataLength != 0 && entryCount != 0;
}

void SettingsFile::Unload()
{
    dataLength = 0;
    entryCount = 0;
    fault = SettingsNoFault;
    openError = 0;
    unreadText = false;
    for (SettingsEntry& entry : entries) {
        entry = kEmptyEntry;
    }
    // Zeros throughout, so the text reads as an empty string.
    FillBytes(text, sizeof(text), 0);
}
