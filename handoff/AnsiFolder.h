// A folder that the system gives in UTF-16, in a form that the ANSI calls can open: its name
// when the ANSI code page holds every character of it, else its short name.
#ifndef LUMIVAST_ANSI_FOLDER_H
#define LUMIVAST_ANSI_FOLDER_H

#include <cstdint>
#include <string>

#include "handoff/PathString.h"

enum EFolderFault : uint32_t {
    FolderNoFault = 0,
    FolderNotGiven,    // the system gave none
    FolderMissing,     // named outside the code page, and not there to have a short name
    FolderNoAnsiName,  // neither its name nor its short name fits the code page
    FolderTooLong,     // given with 260 characters or more
    FolderAnsiTooLong, // fewer characters, but 260 bytes or more in the code page
};

// The folder ending in a backslash. On FolderMissing and FolderNoAnsiName it is named as far as
// the code page can show it, for the user, and on FolderAnsiTooLong as the code page writes it;
// on FolderNotGiven it is empty. FolderTooLong is only GetTempFolder's, which names the folder
// as far as the code page shows it.
EFolderFault AnsiFolderFrom(const std::wstring& wide, PathString& folder);

#endif
