#include "tools/hostkit/OwnHandles.h"

namespace {

struct HandleEntry {
    void* object;
    ULONG_PTR process;
    ULONG_PTR value;
    ULONG access;
    USHORT creatorBackTrace;
    USHORT typeIndex;
    ULONG attributes;
    ULONG reserved;
};

struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};

} // namespace

std::vector<HANDLE> OwnHandles()
{
    using Query = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
    constexpr ULONG kExtendedHandleInformation = 64;
    constexpr LONG kLengthMismatch = static_cast<LONG>(0xC0000004);
    auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    std::vector<char> buffer(1 << 20);
    LONG status;
    while ((status = query(kExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr)) ==
           kLengthMismatch) {
        buffer.resize(buffer.size() * 2);
    }
    std::vector<HANDLE> own;
    if (status != 0) {
        return own;
    }
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    for (ULONG_PTR index = 0; index < table->count; ++index) {
        if (table->entries[index].process == GetCurrentProcessId()) {
            own.push_back(reinterpret_cast<HANDLE>(table->entries[index].value));
        }
    }
    return own;
}
