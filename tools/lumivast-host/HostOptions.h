// The host program's command line.
#ifndef LUMIVAST_HOST_OPTIONS_H
#define LUMIVAST_HOST_OPTIONS_H

#include <string>
#include <vector>

struct HostOptions {
    std::string modulePath;
    std::string imagePath;    // empty: no export
    std::string documentName; // empty: the image file's name
    std::string tempFolder;   // empty: the system's temporary folder
    bool about = false;
    bool help = false;
};

struct OptionsRead {
    bool ok = false;
    HostOptions options;
    std::string fault;
};

OptionsRead ParseHostOptions(const std::vector<std::string>& arguments);
// The image file's name without its folder: the host's document name when none is given.
std::string DocumentNameOf(const HostOptions& options);
extern const char* const kHostUsage;

#endif
