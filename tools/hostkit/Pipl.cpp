/*
 * Reads a module's PiPL resource and checks that it registers an export module this host can call.
 * ReadModulePipl maps the module, copies the resource bytes and hands them to ParsePipl, which
 * walks the property list and returns either the properties with ok set or a fault.
 * CheckExportPipl and PiplName then look up properties by key. They do not look at ok, so a caller
 * tests it first; a refused PiPL has no properties and would be reported as lacking its kind.
 */
#include "tools/hostkit/Pipl.h"

#include <windows.h>

#include <cstring>

#include "Variant.h"

namespace {

constexpr int kPiplResource = 16000;
constexpr size_t kHeaderBytes = 10;   // version, a 32-bit 0, the property count
constexpr size_t kPropertyBytes = 16; // vendor, key, a 32-bit 0, the data length

// The caller must have checked that four bytes exist at this offset. memcpy is needed because
// properties start at offset 10, which is not a multiple of 4.
uint32_t ReadLittle32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// The first match wins, and a property of another vendor is passed over even if its key is the
// same. The pointer goes into pipl.properties, so it lasts only as long as that vector is
// unchanged.
const PiplProperty* FindProperty(const Pipl& pipl, uint32_t key)
{
    for (const PiplProperty& property : pipl.properties) {
        if (property.vendor == FourChar("8BIM") && property.key == key) {
            return &property;
        }
    }
    return nullptr;
}

// Data too short for a code gives 0, which differs from '8BEM' and so fails the kind check.
uint32_t DataCode(const PiplProperty& property)
{
    return property.data.size() >= 4 ? ReadLittle32(property.data, 0) : 0;
}

std::string DataText(const PiplProperty& property)
{
    // Going through c_str() cuts at the first zero byte, so a stored terminator and padding do not
    // spoil the comparison with PluginMain.
    return std::string(property.data.c_str());
}

Pipl RefusePipl(const std::string& fault)
{
    Pipl pipl;
    pipl.fault = fault;
    return pipl;
}

} // namespace

std::string FourCharText(uint32_t code)
{
    std::string text;
    // Starts at the high byte, so 0x3842494D comes out as '8BIM'. The shift must be signed,
    // because the loop ends when it reaches -8.
    for (int shift = 24; shift >= 0; shift -= 8) {
        text += static_cast<char>((code >> shift) & 0xFF);
    }
    return "'" + text + "'";
}

Pipl ParsePipl(const std::string& bytes)
{
    if (bytes.size() < kHeaderBytes) {
        return RefusePipl("its PiPL is shorter than a PiPL header");
    }
    uint16_t version = 0;
    std::memcpy(&version, bytes.data(), 2);
    if (version != 1) {
        return RefusePipl("its PiPL has the version " + std::to_string(version) + ", not 1");
    }
    Pipl pipl;
    uint32_t count = ReadLittle32(bytes, 6);
    size_t at = kHeaderBytes;
    for (uint32_t i = 0; i < count; ++i) {
        // The offset never passes the end, so the subtraction cannot wrap. A false count of
        // billions also ends here once the bytes run out, as a property takes at least 16.
        if (bytes.size() - at < kPropertyBytes) {
            return RefusePipl("its PiPL ends inside property " + std::to_string(i + 1) + " of " + std::to_string(count));
        }
        PiplProperty property{ReadLittle32(bytes, at), ReadLittle32(bytes, at + 4), {}};
        uint64_t length = ReadLittle32(bytes, at + 12);
        // Data is padded to a multiple of 4: a length of 10 takes 12 bytes, and 12 stays 12. In 32
        // bits a length of 0xFFFFFFFF would wrap to 0 and pass the check below.
        uint64_t stored = (length + 3) & ~uint64_t{3};
        at += kPropertyBytes;
        if (bytes.size() - at < stored) {
            return RefusePipl("its PiPL property " + FourCharText(property.key) + " runs past the end of the PiPL");
        }
        property.data = bytes.substr(at, static_cast<size_t>(length));
        at += static_cast<size_t>(stored);
        pipl.properties.push_back(property);
    }
    pipl.ok = true;
    return pipl;
}

Pipl ReadModulePipl(const std::string& modulePath)
{
    // Loading as a data file runs no code of the module.
    HMODULE module = LoadLibraryExA(modulePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        return RefusePipl("cannot be opened as a module (error " + std::to_string(GetLastError()) + ")");
    }
    // This fault stands if finding, loading or locking the resource fails.
    Pipl pipl = RefusePipl("it has no PiPL resource 16000");
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(kPiplResource), "PIPL");
    HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const void* block = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (block != nullptr) {
        // The bytes are copied because the block lies in the mapped module, which FreeLibrary
        // releases.
        pipl = ParsePipl(std::string(static_cast<const char*>(block), SizeofResource(module, resource)));
    }
    FreeLibrary(module);
    return pipl;
}

uint32_t HostCodeKey()
{
    return FourChar(LUMIVAST_PIPL_CODE);
}

std::string CheckExportPipl(const Pipl& pipl)
{
    const PiplProperty* kind = FindProperty(pipl, FourChar("kind"));
    if (kind == nullptr) {
        return "its PiPL has no kind property";
    }
    if (DataCode(*kind) != FourChar("8BEM")) {
        return "its PiPL registers a module of kind " + FourCharText(DataCode(*kind)) +
               ", not an export module ('8BEM')";
    }
    const PiplProperty* entry = FindProperty(pipl, HostCodeKey());
    if (entry == nullptr) {
        return "its PiPL names no entry point for this host's bitness (" + FourCharText(HostCodeKey()) + ")";
    }
    if (DataText(*entry) != "PluginMain") {
        return "its PiPL names the entry point \"" + DataText(*entry) + "\", not PluginMain";
    }
    return "";
}

std::string PiplName(const Pipl& pipl)
{
    const PiplProperty* name = FindProperty(pipl, FourChar("name"));
    if (name == nullptr || name->data.empty()) {
        return "";
    }
    // The first byte is the length. The cast keeps lengths above 127 from turning negative, and
    // substr shortens a length that runs past the data.
    size_t length = static_cast<uint8_t>(name->data[0]);
    return name->data.substr(1, length);
}
