// A drive letter of this Wine prefix onto a folder, as a RAM disk or a USB stick would be: a link
// in the prefix's dosdevices folder, removed again when the record ends, on every path.
#ifndef LUMIVAST_TEST_DRIVE_LETTER_H
#define LUMIVAST_TEST_DRIVE_LETTER_H

#include <string>

struct DriveLetter {
    std::string root; // "R:\", empty when the drive could not be made
    std::string link;

    // Returns once the system names the folder by the drive: its root handle names itself "\".
    DriveLetter(char letter, const std::string& folder);
    ~DriveLetter();
    DriveLetter(const DriveLetter&) = delete;
    DriveLetter& operator=(const DriveLetter&) = delete;
};

#endif
