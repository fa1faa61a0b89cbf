#include "handoff/SettingsFile.h"

#include "entry/Error.h"
#include "export/FileDescriptor.h"
#include "handoff/SettingsParse.h"

namespace {

bool ReadAndParse(SettingsFile& settings, int32_t descriptor)
{
    uint32_t length = FileLength(descriptor);
    if (!IsReadableSettingsLength(length)) {
        return false;
    }
    settings.dataLength = length;
    return FileRead(descriptor, settings.text, length) && ParseSettingsText(settings);
}

} // namespace

bool SettingsFile::Load(const char* path)
{
    ThrowIfNull(path);
    Unload();
    int32_t descriptor = -1;
    if (!FileOpen(descriptor, PathString(path), false, false)) {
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
