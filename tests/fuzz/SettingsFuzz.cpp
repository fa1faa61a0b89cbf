// The settings parser and its lookup: any bytes as the file, any section and key.
// Input: section length, key length (one byte each), the section, the key, then the file. The
// file is read in a single-byte code page, or in 932 or 950, by the lengths.
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz/FuzzInput.h"
#include "native/SettingsBytes.h"
#include "support/CodePages.h"

namespace {

const char kFallback[] = "<fallback>";

// A value found is a zero-terminated text inside the loaded bytes.
void RequireInsideText(const SettingsFile& settings, const char* value)
{
    const char* end = settings.text + settings.dataLength;
    Require(value >= settings.text && value < end);
    Require(std::memchr(value, '\0', end + 1 - value) != nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input{data, size};
    size_t sectionLength = input.Take<uint8_t>();
    size_t keyLength = input.Take<uint8_t>();
    std::string section = input.TakeText(sectionLength);
    std::string key = input.TakeText(keyLength);
    std::string file = input.Rest();

    // On the heap, so that a read past the text is a read past the object.
    auto settings = std::make_unique<SettingsFile>();
    const CodePage codePages[] = {SingleByteCodePage(), CodePage932(), CodePage950()};
    bool loaded = LoadSettingsBytes(*settings, file, codePages[(sectionLength ^ keyLength) % 3]);
    Require(loaded == settings->IsLoaded());
    Require(settings->entryCount <= kSettingsMaxEntries);
    if (!loaded) {
        return 0;
    }
    const char* value = settings->Lookup(section.c_str(), key.c_str(), kFallback);
    if (value != nullptr && value != kFallback) {
        RequireInsideText(*settings, value);
    }
    return 0;
}
