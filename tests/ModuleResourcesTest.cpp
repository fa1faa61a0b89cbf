// What the built module carries for the host: registration, version, manifest, and its
// export and import tables.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "SimHost.h"
#include "StringTable.h"
#include "Variant.h"

namespace {

// A missing resource comes back as an empty string, so a caller must check for that or compare
// sizes. The length comes from SizeofResource, which keeps zero bytes inside the data.
std::string ResourceBytes(HMODULE module, LPCSTR name, LPCSTR type)
{
    HRSRC found = FindResourceA(module, name, type);
    if (found == nullptr) {
        return {};
    }
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(bytes, SizeofResource(module, found));
}

// Writes the low byte first whatever the processor: 7 becomes 07 00 00 00.
void Append32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Packs the first character into the highest byte. Append32 then writes the lowest byte first, so
// the code lands reversed: "8BIM" is stored as "MIB8". The code must have at least four
// characters.
void AppendCode(std::string& out, const char* code)
{
    Append32(out, static_cast<uint32_t>(code[0]) << 24 | static_cast<uint32_t>(code[1]) << 16 |
                      static_cast<uint32_t>(code[2]) << 8 | static_cast<uint32_t>(code[3]));
}

// The data is padded with zeros to a multiple of four before its size is written, so the stored
// length includes the padding: 11 bytes give (11 + 3) / 4 * 4 = 12.
void AppendProperty(std::string& out, const char* key, std::string data)
{
    AppendCode(out, "8BIM");
    AppendCode(out, key);
    Append32(out, 0);
    data.resize((data.size() + 3) / 4 * 4, '\0');
    Append32(out, static_cast<uint32_t>(data.size()));
    out += data;
}

// A module handle is the address the module is loaded at, and e_lfanew is the offset from there to
// the NT headers. The reference holds only while the module stays loaded.
const IMAGE_NT_HEADERS& Headers(HMODULE module)
{
    auto* base = reinterpret_cast<const unsigned char*>(module);
    return *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
}

std::string FourCharData(const char* code)
{
    std::string data;
    AppendCode(data, code);
    return data;
}

// The properties must stand in the resource's own order, because the test compares byte by byte.
std::string ExpectedPipl()
{
    std::string name = std::string("Lumivast ") + LUMIVAST_VERSION_TEXT + "...";
    // The explicit length keeps the zero byte, at which a plain literal would end.
    std::string out("\x01\x00", 2);
    Append32(out, 0);
    // The number of properties appended below; it must change with them.
    Append32(out, 7);
    AppendProperty(out, "kind", FourCharData("8BEM"));
    // A length byte goes before the text, and it counts the text alone, without the padding
    // AppendProperty adds.
    AppendProperty(out, "name", std::string(1, static_cast<char>(name.size())) + name);
    std::string version;
    Append32(version, 0x00040000);
    AppendProperty(out, "vers", version);
    // Eleven bytes are the ten letters and the literal's terminating zero; one byte of padding
    // follows.
    AppendProperty(out, LUMIVAST_PIPL_CODE, std::string("PluginMain", 11));
    AppendProperty(out, "mode", std::string("\x50\x00\x00\x00", 4));
    std::string enable = "in (PSHOP_ImageMode,GrayScaleMode,Gray16Mode,Gray32Mode,RGBMode,RGB48Mode,RGB96Mode)";
    AppendProperty(out, "enbl", enable + '\0');
    std::string maxSize;
    Append32(maxSize, 2000000); // rows
    Append32(maxSize, 2000000); // columns
    AppendProperty(out, "ms32", maxSize);
    return out;
}

class ModuleResources : public testing::Test {
protected:
    SimHost host;
    const unsigned char* Base() const { return reinterpret_cast<const unsigned char*>(host.module); }
    // The VirtualAddress in an entry is an offset from Base(), and zero means that the module has
    // no such table.
    const IMAGE_DATA_DIRECTORY& Directory(int index) const { return Headers(host.module).OptionalHeader.DataDirectory[index]; }
};

TEST_F(ModuleResources, RegistrationResourceIsExactlyTheExpectedBytes)
{
    std::string pipl = ResourceBytes(host.module, MAKEINTRESOURCEA(16000), "PIPL");
    std::string expected = ExpectedPipl();
    // Must stop the test on a difference, since the loop indexes both strings by the expected
    // size. A missing resource fails here too, with size 0.
    ASSERT_EQ(pipl.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(static_cast<unsigned char>(pipl[i]), static_cast<unsigned char>(expected[i])) << "byte " << i;
    }
}

TEST_F(ModuleResources, VersionBlockIs13000)
{
    std::string block = ResourceBytes(host.module, MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION);
    ASSERT_FALSE(block.empty());
    // VerQueryValueA gives a pointer into the block it is handed, so the copy must outlive every
    // use of info.
    std::vector<char> copy(block.begin(), block.end());
    VS_FIXEDFILEINFO* info = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueA(copy.data(), "\\", reinterpret_cast<void**>(&info), &size));
    EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
    // The high word is the major number and the low word the minor: 13 << 16 is 13.0, and the zero
    // LS half completes 13.0.0.0.
    EXPECT_EQ(info->dwFileVersionMS, 13u << 16);
    EXPECT_EQ(info->dwFileVersionLS, 0u);
    EXPECT_EQ(info->dwProductVersionMS, 13u << 16);
    EXPECT_EQ(info->dwProductVersionLS, 0u);
}

TEST_F(ModuleResources, ManifestRequestsTheInvokersLevel)
{
    // Resource number 2 is where Windows looks for the manifest of a DLL; a program's own is
    // number 1.
    std::string manifest = ResourceBytes(host.module, MAKEINTRESOURCEA(2), RT_MANIFEST);
    EXPECT_NE(manifest.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
    ACTCTXA request{};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = host.module;
    request.lpResourceName = MAKEINTRESOURCEA(2);
    // Windows parses the manifest here, so malformed XML fails even when the text search above
    // succeeds. Failure is INVALID_HANDLE_VALUE, not null.
    HANDLE context = CreateActCtxA(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE);
    ReleaseActCtx(context);
}

TEST_F(ModuleResources, WarningTextIsInTheStringTable)
{
    char text[255] = {};
    ASSERT_GT(LoadStringA(host.module, 16992, text, sizeof(text)), 0);
    // LoadStringA converts the stored UTF-16 text to the ANSI code page, so the expected text
    // takes the same conversion; the bytes of the registered sign depend on that page.
    EXPECT_EQ(text, Narrow(L"This plug-in requires Adobe Photoshop\u00AE ^1 or later functionality.", CP_ACP));
}

// A host loads only modules of its own processor: the module and this program, the host, are
// both built for the module's.
TEST_F(ModuleResources, MachineIsTheModulesProcessor)
{
    EXPECT_EQ(Headers(host.module).FileHeader.Machine, LUMIVAST_MACHINE);
    EXPECT_EQ(Headers(GetModuleHandleA(nullptr)).FileHeader.Machine, LUMIVAST_MACHINE);
}

TEST_F(ModuleResources, ExportsOnlyPluginMain)
{
    const IMAGE_DATA_DIRECTORY& directory = Directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
    ASSERT_NE(directory.VirtualAddress, 0u);
    auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(Base() + directory.VirtualAddress);
    // This count includes exports by ordinal alone, which the count of names would not show.
    EXPECT_EQ(exports->NumberOfFunctions, 1u);
    ASSERT_EQ(exports->NumberOfNames, 1u);
    // Two steps of offsets: AddressOfNames leads to an array whose entries are again offsets from
    // the base.
    auto* names = reinterpret_cast<const DWORD*>(Base() + exports->AddressOfNames);
    EXPECT_STREQ(reinterpret_cast<const char*>(Base() + names[0]), "PluginMain");
    EXPECT_NE(GetProcAddress(host.module, "PluginMain"), nullptr);
}

TEST_F(ModuleResources, ImportsOnlySystemLibraries)
{
    const IMAGE_DATA_DIRECTORY& directory = Directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
    ASSERT_NE(directory.VirtualAddress, 0u);
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    std::set<std::string> seen;
    // The table carries no count; a descriptor with a zero Name ends it.
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(Base() + directory.VirtualAddress);
         entry->Name != 0; ++entry) {
        std::string name = reinterpret_cast<const char*>(Base() + entry->Name);
        seen.insert(name);
        std::string path = std::string(system) + "\\" + name;
        EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << name << " is not a system library";
        // A compiler runtime DLL is refused by name, even if a copy lies in the system folder.
        EXPECT_EQ(name.find("gcc"), std::string::npos) << name;
        EXPECT_EQ(name.find("stdc++"), std::string::npos) << name;
        EXPECT_EQ(name.find("pthread"), std::string::npos) << name;
    }
    EXPECT_EQ(seen.count("KERNEL32.dll"), 1u);
}

} // namespace
