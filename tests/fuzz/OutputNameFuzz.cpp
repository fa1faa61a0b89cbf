// The output file naming: any document name of 0 to 255 bytes, any output format, and the
// path limit for a folder of any length up to 511 characters.
// Input: output format (4 bytes), image mode, depth and planes (2 bytes each), folder length
// (2 bytes), then the record's filename field: its length byte and the characters.
#include <cstdint>
#include <cstring>
#include <memory>

#include "entry/ExportContext.h"
#include "fuzz/FuzzInput.h"
#include "handoff/OutputName.h"
#include "handoff/SafeBuffer.h"

namespace {

constexpr size_t kFieldSize = sizeof(ExportRecord::filename);
constexpr size_t kExtensionLength = 4;

bool EndsWith(const PathString& text, const char* tail)
{
    size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// A name is empty, or a base of name characters, no longer than the document name, and the
// extension of its format.
void RequireWellFormed(const PathString& name, OutputFormat format)
{
    if (name.empty()) {
        return;
    }
    Require(EndsWith(name, format == kOutputPPM ? ".ppm" : ".pfm"));
    PathString base = name.substr(0, name.size() - kExtensionLength);
    Require(!base.empty() && base.size() < kFieldSize);
    for (char character : base) {
        Require(IsNameChar(character));
    }
}

void RequireFitted(const PathString& folder, const PathString& name)
{
    PathString fitted = name;
    if (!FitToPathLimit(folder, fitted)) {
        // Refused only when not even one character of the base fits beside the folder.
        Require(JoinPath(folder, "x.ppm").size() > kPathBufferSize - 1);
        return;
    }
    // The fitted path goes into the context's path field whole, never cut.
    PathString path = JoinPath(folder, fitted);
    auto field = std::make_unique<char[]>(kPathBufferSize);
    SafeCopy(field.get(), kPathBufferSize, path.c_str());
    Require(path == field.get());
    size_t base = fitted.size() - kExtensionLength;
    Require(base > 0 && name.compare(0, base, fitted, 0, base) == 0);
    Require(name.compare(name.size() - kExtensionLength, kExtensionLength, fitted, base, kExtensionLength) == 0);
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
    PathString folder(input.Take<uint16_t>() % 512, 'f');
    // Exactly the field's size on the heap, so that a read past it is reported.
    auto field = std::make_unique<unsigned char[]>(kFieldSize);
    std::string bytes = input.TakeText(kFieldSize);
    std::memcpy(field.get(), bytes.data(), bytes.size());

    PathString name = OutputFileName(field.get(), format);
    Require(name.empty() || format == kOutputPPM || format == kOutputPFM);
    RequireWellFormed(name, format);
    if (!name.empty()) {
        RequireFitted(folder, name);
    }

    std::memcpy(record.filename, field.get(), kFieldSize);
    PathString recordName;
    Require(MakeOutputFileName(&record, recordName) == !recordName.empty());
    RequireWellFormed(recordName, GetOutputFormat(&record));
    return 0;
}
