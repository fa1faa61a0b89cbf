// The user's temporary folder, under which the import folder lies.
#ifndef LUMIVAST_TEMP_FOLDER_H
#define LUMIVAST_TEMP_FOLDER_H

#include "handoff/AnsiFolder.h"
#include "handoff/PathString.h"

// The user's temporary folder, ending in a backslash, in a form the ANSI calls can open; one too
// long for a path buffer is named for the user, as far as the code page shows it.
EFolderFault GetTempFolder(PathString& folder);

#endif
