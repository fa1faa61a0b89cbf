// The output file naming: any document name of 0 to 255 bytes, any output format, and the
// path limit for a folder of any length up to 511 characters, both for the name the naming
// gives and for the field's bytes taken as a name of their own (shorter than an extension too).
// The names are walked in a single-byte code page and in the double-byte code pages 932 and 950.
// Input: output format (4 bytes), image mode, depth and planes (2 bytes each), folder length
// and code page (2 bytes: the length modulo 512, then the code page), then the record's
// filename field: its length byte and the characters.
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>

#include "entry/ExportContext.h"
#include "fuzz/FuzzInput.h"
#include "support/CodePages.h"
#include "handoff/OutputName.h"
#include "handoff/SafeBuffer.h"

namespace {

constexpr size_t kFieldSize = sizeof(ExportRecord::filename);

bool EndsWith(const PathString& text, const char* tail)
{
    size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// The names Windows opens as devices, in upper case.
std::set<PathString> DeviceNames()
{
    std::set<PathString> names = {"CON", "PRN", "AUX", "NUL"};
    for (char digit = '0'; digit <= '9'; ++digit) {
        names.insert(PathString("COM") + digit);
        names.insert(PathString("LPT") + digit);
    }
    return names;
}

bool NamesADevice(PathString base)
{
    static const std::set<PathString> devices = DeviceNames();
    for (char& character : base) {
        if (character >= 'a' && character <= 'z') {
            character = static_cast<char>(character - 'a' + 'A');
        }
    }
    return devices.count(base) != 0;
}

// A name is empty, or a base of name characters, no longer than the document name and never
// a device's name, and the extension of its format.
void RequireWellFormed(const PathString& name, OutputFormat format)
{
    if (name.empty()) {
        return;
    }
    Require(EndsWith(name, format == kOutputPPM ? ".ppm" : ".pfm"));
    PathString base = name.substr(0, name.size() - kExtensionLength);
    Require(!base.empty() && base.size() < kFieldSize);
    Require(!NamesADevice(base));
    for (char character : base) {
        Require(IsNameChar(character));
    }
}

// Any name fits as it is, or its base (all but its last four characters) loses characters from
// its end, as few as fit and never down to a device's name; refused, with the name unchanged,
// only when not one character of the base fits. It never throws.
void RequireFitted(const PathString& folder, const PathString& name, const CodePage& codePage)
{
    const size_t room = kPathBufferSize - 1;
    PathString fitted = name;
    bool fits = FitToPathLimit(folder, fitted, codePage);
    if (JoinPath(folder, name, codePage).size() <= room) {
        Require(fits && fitted == name);
        return;
    }
    if (!fits) {
        Require(fitted == name);
        Require(name.size() <= kExtensionLength ||
                JoinPath(folder, "x" + name.substr(name.size() - kExtensionLength), codePage).size() > room);
        return;
    }
    // The fitted path goes into the context's path field whole, never cut.
    PathString path = JoinPath(folder, fitted, codePage);
    auto field = std::make_unique<char[]>(kPathBufferSize);
    SafeCopy(field.get(), kPathBufferSize, path.c_str());
    Require(path == field.get());
    Require(fitted.size() > kExtensionLength && fitted.size() < name.size());
    size_t base = fitted.size() - kExtensionLength;
    Require(name.compare(0, base, fitted, 0, base) == 0);
    Require(name.compare(name.size() - kExtensionLength, kExtensionLength, fitted, base, kExtensionLength) == 0);
    Require(!NamesADevice(fitted.substr(0, base)));
    Require(path.size() == room || (path.size() == room - 1 && NamesADevice(name.substr(0, base + 1))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input{data, size};
    OutputFormat format = input.Take<int32_t>();
    ExportRecord record{};
    record.imageMode = input.Take<int16_t>();
    record.depth = input.Take<int16_t>();
    record.planes = input.Take<int16_t>();
    uint16_t folderField = input.Take<uint16_t>();
    PathString folder(folderField % 512, 'f');
    const CodePage codePages[] = {SingleByteCodePage(), CodePage932(), CodePage950()};
    const CodePage& codePage = codePages[folderField / 512 % 3];
    // Exactly the field's size on the heap, so that a read past it is reported.
    auto field = std::make_unique<unsigned char[]>(kFieldSize);
    std::string bytes = input.TakeText(kFieldSize);
    std::memcpy(field.get(), bytes.data(), bytes.size());

    PathString name = OutputFileName(field.get(), format, codePage);
    Require(name.empty() || format == kOutputPPM || format == kOutputPFM);
    RequireWellFormed(name, format);
    if (!name.empty()) {
        RequireFitted(folder, name, codePage);
    }
    // The field's characters up to the first zero, as any name the fitting might be given.
    PathString raw(reinterpret_cast<const char*>(field.get() + 1), field[0]);
    RequireFitted(folder, raw.substr(0, raw.find('\0')), codePage);

    std::memcpy(record.filename, field.get(), kFieldSize);
    PathString recordName;
    Require(MakeOutputFileName(&record, recordName, codePage) == !recordName.empty());
    RequireWellFormed(recordName, GetOutputFormat(&record));
    return 0;
}
