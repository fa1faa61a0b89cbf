/*
 * Reads the settings file in one piece into the object's own storage and passes it to the parser.
 * Each failure leaves its reason in fault.
 */
#include "handoff/SettingsFile.h"

#include <windows.h>

#include "entry/Error.h"
#include "export/FileDescriptor.h"
#include "handoff/SettingsParse.h"

namespace {

bool ReadAndParse(SettingsFile& settings, int32_t descriptor)
{
    uint32_t length = FileLength(descriptor);
    if (!IsReadableSettingsLength(length)) {
        settings.fault = length == 0 ? SettingsEmpty : SettingsTooLong;
        return false;
    }
    // The parser takes the text's length from here, so it is set before parsing.
    settings.dataLength = length;
    if (!FileRead(descriptor, settings.text, length)) {
        settings.fault = SettingsShortRead;
        return false;
    }
    return ParseSettingsText(settings);
}

} // namespace

bool SettingsFile::Load(const char* path)
{
    ThrowIfNull(path);
    // Entries and faults of an earlier load must not outlast a failed one.
    Unload();
    int32_t descriptor = -1;
    if (!FileOpen(descriptor, PathString(path), false, false)) {
        // Read at once, before another system call can replace it.
        openError = GetLastError();
        fault = SettingsNotOpened;
        return false;
    }
    bool loaded = ReadAndParse(*this, descriptor);
    FileClose(descriptor);
    return loaded;
}

SettingsFile& GetSettingsFile()
{
    static SettingsFile settings;
    return settings;
}
