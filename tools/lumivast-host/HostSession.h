// One export as the host runs it: its record, handle suite and data cell, and the image
// whose pixels it serves.
#ifndef LUMIVAST_HOST_SESSION_H
#define LUMIVAST_HOST_SESSION_H

#include <cstdint>
#include <string>
#include <vector>

#include "entry/HostApi.h"
#include "tools/hostkit/HostImage.h"
#include "tools/lumivast-host/WrittenFile.h"

struct HostSession {
    PluginMainProc pluginMain = nullptr;
    HostImage image;
    PlatformData platform{};
    ExportRecord record{};
    HandleProcs suite{};
    intptr_t data = 0;
    std::vector<uint8_t> served;
    unsigned char errorText[256]{}; // the buffer for the module's own message, as the host gives one
    OpenFiles openBefore;           // what the host had open before the module
    std::wstring written;           // the name of the image file the module writes, once it asks for pixels
};

// Sets up the record for the image; the session must stay in place while selectors run.
void StartSession(HostSession& session, PluginMainProc pluginMain, HostImage image, const std::string& documentName);
int16_t CallSelector(HostSession& session, int16_t selector);
// What the selector's result means: the module's own message for -30904, else the code's meaning.
std::string ResultMeaning(const HostSession& session, int16_t result);
// Gives up the module's block in the data cell; the host owns it.
void EndSession(HostSession& session);

int16_t CallAbout(PluginMainProc pluginMain);

#endif
