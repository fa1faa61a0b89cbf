// Settings taken from bytes the way Load takes them from a file that holds those bytes.
#ifndef LUMIVAST_SETTINGS_BYTES_H
#define LUMIVAST_SETTINGS_BYTES_H

#include <cstring>
#include <string>

#include "handoff/SettingsParse.h"

inline bool LoadSettingsBytes(SettingsFile& settings, const std::string& bytes, const CodePage& codePage = CodePage{})
{
    settings.Unload();
    if (bytes.size() >= kSettingsRefusedSize || !IsReadableSettingsLength(static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    settings.dataLength = static_cast<uint32_t>(bytes.size());
    std::memcpy(settings.text, bytes.data(), bytes.size());
    return ParseSettingsText(settings, codePage);
}

#endif
