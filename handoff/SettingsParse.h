// The platform-free half of the settings file: its text parsed in place, and the lookups.
#ifndef LUMIVAST_SETTINGS_PARSE_H
#define LUMIVAST_SETTINGS_PARSE_H

#include <cstdint>

#include "handoff/SettingsFile.h"

// Whether a file of that many bytes is read at all.
bool IsReadableSettingsLength(uint32_t length);
// Parses the first dataLength bytes of the text in place, recording entries from the first;
// true when any entry was recorded.
bool ParseSettingsText(SettingsFile& settings);

#endif
