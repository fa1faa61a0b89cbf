// A small INI-style settings file, read whole into fixed storage and parsed in place.
#ifndef LUMIVAST_SETTINGS_FILE_H
#define LUMIVAST_SETTINGS_FILE_H

#include <cstdint>

enum ESettingsKind : uint32_t {
    NoEntry = 0,
    SectionEntry = 1,
    KeyEntry = 2,
};

// Why the last Load gave false, or why a lookup may have found nothing.
enum ESettingsFault : uint32_t {
    SettingsNoFault = 0,
    SettingsNotOpened = 1, // the system's error is in openError
    SettingsEmpty = 2,
    SettingsTooLong = 3,
    SettingsShortRead = 4,
    SettingsNoLineEnd = 5, // no CR LF at all, so no line was read
    SettingsNoEntry = 6,   // lines, but none of them a section or key line
};

constexpr uint32_t kSettingsNoOffset = 0xFFFFFFFF;
constexpr uint32_t kSettingsMaxEntries = 16;
constexpr uint32_t kSettingsTextSize = 1024;
// Files of this size or more are refused whole.
constexpr uint32_t kSettingsRefusedSize = 1023;

// One recorded line; names and values stay in the text and are designated by offsets.
struct SettingsEntry {
    uint32_t kind;
    uint32_t nameOffset;
    uint32_t valueOffset;
};

// Load and GetSettingsFile read the file (SettingsFile.cpp); the other members only look at
// the text, which the native tests reach too (SettingsParse.cpp).
struct SettingsFile {
    uint32_t dataLength;
    uint32_t entryCount;
    SettingsEntry entries[kSettingsMaxEntries];
    char text[kSettingsTextSize];
    uint32_t fault;      // an ESettingsFault
    uint32_t openError;  // the system's error when the file did not open, else 0
    bool unreadText;     // something other than blanks follows the last line read

    SettingsFile();
    // True when the file was read and at least one entry was recorded.
    bool Load(const char* path);
    // The value of the first key of that name at or after the section's first mention; the
    // pointer lives until the next Load or Unload.
    const char* Lookup(const char* section, const char* key, const char* fallback) const;
    bool IsLoaded() const;
    void Unload();
};

// The module's one settings object, built on first use.
SettingsFile& GetSettingsFile();

#endif
