// Files that other programs write under names the export gives too, and files of the export's
// own that were cut short: what a purge meets in a folder shared with renders and scans.
#ifndef LUMIVAST_TEST_OTHER_WRITERS_H
#define LUMIVAST_TEST_OTHER_WRITERS_H

#include <string>
#include <vector>

struct FolderFile {
    const char* name;
    std::string bytes;
    bool own; // the export wrote it: the purge deletes it once it is old
};

inline std::vector<FolderFile> OtherWritersAndCutShortImages()
{
    return {
        {"IMG_0001.ppm", "P6\n4 2\n255\n" + std::string(24, '\x10'), false},        // Netpbm's own 8-bit form
        {"scan-3.ppm", "P6\n2 2\n65535\n" + std::string(24, '\x20'), false},        // 16-bit, size on one line
        {"render_01.pfm", "PF\n2 1\n-1.000000\n" + std::string(24, '\x30'), false}, // a renderer's scale
        {"Sunset-2.ppm", "P6\n# scanned\n2\n1\n65535\n" + std::string(12, '\x40'), false},
        {"Night.pfm", "PF\n1\n1\n1.0\n" + std::string(12, '\x50'), false},         // big-endian
        {"notes.ppm", "remember the milk\n", false},
        {"Longer.ppm", "P6\n1\n1\n65535\n" + std::string(7, '\x60'), false},       // a byte past its pixels
        {"Padded.ppm", "P6\n01\n1\n65535\n" + std::string(6, '\x60'), false},      // digits the export never writes
        {"Cut.ppm", "P6\n2\n2\n65535\n" + std::string(5, '\x70'), true},           // a crash in the first row
        {"Cut_header.pfm", "PF\n30", true},                                         // a crash in the header
        {"Whole.pfm", "PF\n1\n2\n-1.0000\n" + std::string(24, '\x7F'), true},
    };
}

#endif
