// The host program's command line.
#ifndef LUMIVAST_HOST_OPTIONS_H
#define LUMIVAST_HOST_OPTIONS_H

#include <string>
#include <vector>

// The command line comes as UTF-16. The temporary folder stays so, as its name may be outside the
// ANSI code page; the rest is in that code page, as the host hands the document name over and
// as the host program opens the module and the image.
struct HostOptions {
    std::string modulePath;
    std::string imagePath;    // empty: no export
    std::string documentName; // empty: the image file's name
    std::wstring tempFolder;  // empty: the system's temporary folder
    bool about = false;
    bool help = false;
};

struct OptionsRead {
    bool ok = false;
    HostOptions options;
    std::string fault;
};

OptionsRead ParseHostOptions(const std::vector<std::wstring>& arguments);
// The image file's name without its folder: the host's document name when none is given.
std::string DocumentNameOf(const HostOptions& options);
extern const char* const kHostUsage;

#endif
