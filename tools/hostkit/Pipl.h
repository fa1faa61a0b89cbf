// The module's registration resource (PIPL 16000), read the way the host reads it before it
// runs any of the module's code.
#ifndef LUMIVAST_HOSTKIT_PIPL_H
#define LUMIVAST_HOSTKIT_PIPL_H

#include <cstdint>
#include <string>
#include <vector>

// A four-character code as a number, first character in the high byte: '8BIM' is 0x3842494D.
constexpr uint32_t FourChar(const char* code)
{
    return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) |
           (uint32_t(uint8_t(code[2])) << 8) | uint32_t(uint8_t(code[3]));
}

std::string FourCharText(uint32_t code);

struct PiplProperty {
    uint32_t vendor;
    uint32_t key;
    std::string data; // as stored, padding included
};

struct Pipl {
    bool ok = false;
    std::vector<PiplProperty> properties;
    std::string fault;
};

Pipl ParsePipl(const std::string& bytes);
Pipl ReadModulePipl(const std::string& modulePath);

// The code entry key of this host's bitness: '8664' for 64-bit, 'wx86' for 32-bit.
uint32_t HostCodeKey();

// Empty when the PiPL registers an export module whose entry point for this host's bitness is
// PluginMain; otherwise what is wrong.
std::string CheckExportPipl(const Pipl& pipl);
// The display name of the 'name' property, or empty.
std::string PiplName(const Pipl& pipl);

#endif
