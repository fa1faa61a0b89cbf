// The platform-free half of the settings file: its text parsed in place, and the lookups.
#ifndef LUMIVAST_SETTINGS_PARSE_H
#define LUMIVAST_SETTINGS_PARSE_H

#include <cstdint>

#include "handoff/CodePage.h"
#include "handoff/SettingsFile.h"

// Whether a file of that many bytes is read at all.
bool IsReadableSettingsLength(uint32_t length);
// Parses the first dataLength bytes of the text in place, recording entries from the first;
// true when any entry was recorded. Brackets and equals signs count only as characters of their
// own, never as the second byte of a double-byte character.
bool ParseSettingsText(SettingsFile& settings, const CodePage& codePage = AnsiCodePage());

#endif
