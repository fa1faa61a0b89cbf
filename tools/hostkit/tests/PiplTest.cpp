// Reading the registration resource and deciding whether the host may load the module.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "TestEnv.h"
#include "Variant.h"
#include "tools/hostkit/Pipl.h"

namespace {

// One property before it is laid out: a four-character key and its data without padding, which
// MakePipl adds.
struct Property {
    const char* key;
    std::string data;
};

// Shifts out the least significant byte first whatever the machine's own order: 0x01020304 becomes
// the bytes 04 03 02 01.
std::string Little32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// The code as the number FourChar makes of it, stored low byte first like the other numbers in the
// resource.
std::string Code(const char* code)
{
    return Little32(FourChar(code));
}

// A PiPL as the resource compiler lays it out: lengths padded to multiples of 4.
std::string MakePipl(std::initializer_list<Property> properties)
{
    // The header takes 10 bytes: two for the version, four zero bytes and four for the property
    // count. The length 2 is given because the literal holds a zero byte, at which the string
    // would otherwise end.
    std::string bytes = std::string("\x01\x00", 2) + Little32(0) + Little32(static_cast<uint32_t>(properties.size()));
    for (const Property& property : properties) {
        std::string data = property.data;
        // Rounds up to the next multiple of 4: the 10 bytes of "PluginMain" become 12, while 4
        // bytes stay 4.
        data.resize((data.size() + 3) / 4 * 4, '\0');
        bytes += Code("8BIM");
        bytes += Code(property.key);
        // The stored length is the padded one, so a reader can step from it straight to the next
        // property.
        bytes += Little32(0) + Little32(static_cast<uint32_t>(data.size())) + data;
    }
    return bytes;
}

// The code under which a module for this build's bitness names its entry point.
const char* OwnCode()
{
    return LUMIVAST_PIPL_CODE;
}

// The x64 module's code, or the x86 module's in the x64 tree.
const char* OtherCode()
{
    return std::string(LUMIVAST_PIPL_CODE) != "8664" ? "8664" : "wx86";
}

// Expects the parse to succeed, so that a case meant for CheckExportPipl cannot pass on a parsing
// fault.
std::string CheckOf(const std::string& bytes)
{
    Pipl pipl = ParsePipl(bytes);
    EXPECT_TRUE(pipl.ok) << pipl.fault;
    return CheckExportPipl(pipl);
}

TEST(Pipl, TheBuiltModuleRegistersAsAnExportModule)
{
    Pipl pipl = ReadModulePipl(BinFolder() + "\\" + LUMIVAST_MODULE_FILE);
    ASSERT_TRUE(pipl.ok) << pipl.fault;
    EXPECT_EQ(CheckExportPipl(pipl), "");
    EXPECT_EQ(PiplName(pipl), std::string("Lumivast ") + LUMIVAST_VERSION_TEXT + "...");
    EXPECT_EQ(pipl.properties.size(), 7u);
}

TEST(Pipl, AModuleIsRefusedUnlessItIsAnExportModuleWithPluginMain)
{
    // The name is a length byte, here 5, followed by that many characters.
    std::string name = std::string("\x05") + "Other";
    // This entry point carries its own terminating zero, 11 bytes in all; the cases below give 10
    // and get their zeros from the padding.
    EXPECT_EQ(CheckOf(MakePipl({{"kind", Code("8BEM")}, {"name", name}, {OwnCode(), std::string("PluginMain\0", 11)}})),
              "");
    struct Case {
        std::string bytes;
        std::string fault;
    };
    const Case cases[] = {
        {MakePipl({{"name", name}}), "its PiPL has no kind property"},
        {MakePipl({{"kind", Code("8BFM")}, {OwnCode(), "PluginMain"}}),
         "its PiPL registers a module of kind '8BFM', not an export module ('8BEM')"},
        {MakePipl({{"kind", Code("8BEM")}, {OtherCode(), "PluginMain"}}),
         std::string("its PiPL names no entry point for this host's bitness ('") + OwnCode() + "')"},
        {MakePipl({{"kind", Code("8BEM")}, {OwnCode(), "ExportMain"}}),
         "its PiPL names the entry point \"ExportMain\", not PluginMain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckOf(c.bytes), c.fault);
    }
}

TEST(Pipl, DamagedResourcesAreRefused)
{
    std::string whole = MakePipl({{"kind", Code("8BEM")}, {OwnCode(), "PluginMain"}});
    std::string wrongVersion = whole;
    wrongVersion[0] = 2;
    struct Case {
        std::string bytes;
        std::string fault;
    };
    // The whole is 58 bytes: the header's 10, 16 + 4 for "kind" and 16 + 12 for the entry point. A
    // cut at 9 misses the header by one byte, a cut at 38 leaves 8 of the second property's 16
    // leading bytes, and a cut at 54 leaves 8 of its 12 data bytes.
    const Case cases[] = {
        {whole.substr(0, 9), "its PiPL is shorter than a PiPL header"},
        {wrongVersion, "its PiPL has the version 2, not 1"},
        {whole.substr(0, 10 + 16 + 4 + 8), "its PiPL ends inside property 2 of 2"},
        {whole.substr(0, whole.size() - 4), std::string("its PiPL property '") + OwnCode() +
                                                "' runs past the end of the PiPL"},
    };
    for (const Case& c : cases) {
        Pipl pipl = ParsePipl(c.bytes);
        EXPECT_FALSE(pipl.ok);
        EXPECT_EQ(pipl.fault, c.fault);
    }
}

TEST(Pipl, AFileWithoutAPiplIsRefused)
{
    // The test program itself is a module without a registration resource.
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    EXPECT_EQ(ReadModulePipl(self).fault, "it has no PiPL resource 16000");
    // Finding the text at position 0 makes this a prefix test, so whatever follows it in the fault
    // is left open.
    EXPECT_EQ(ReadModulePipl(BinFolder() + "\\no-such-module.8be").fault.rfind("cannot be opened as a module", 0), 0u);
}

} // namespace
