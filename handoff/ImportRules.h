// The one set of rules of the import folder, which the purge and the claim of a name both ask:
// what is recent, what is ours to delete or replace, and what counts as held.
#ifndef LUMIVAST_IMPORT_RULES_H
#define LUMIVAST_IMPORT_RULES_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Write times and now as UTC file times: 100-ns units since 1601.
int64_t UtcNow();
// Within the hand-off window on either side of now: a file system may date a file a little
// ahead (FAT rounds up to 2 s, a share has the server's clock). Further ahead counts as old, so
// that nothing stays for ever.
bool IsRecent(int64_t writeTime, int64_t now);
// What a listing shows of an image this plug-in writes: a plain file (no folder, no reparse point
// of any kind) whose stem is made of the name characters alone, named .ppm or .pfm as Windows
// compares names. Any other name (a space, a second full stop, U+FF33 for S) is the user's in
// every code page.
bool MayBeOwnImage(uint32_t attributes, const std::wstring& name);
// The system's error for a file that another program holds: open without sharing, or locked.
bool IsHeldFileError(uint32_t error);
// The error of creating the path means that something stands under the name: a file another
// program holds, or one waiting for its deletion (Windows refuses a new file of that name with
// access denied).
bool IsTakenAtCreation(const std::wstring& path, uint32_t error);

// The import folder as the handles of its entries name it (through a junction or link to it).
struct ImportFolderIdentity {
    std::wstring path;     // the folder as it is opened, without a trailing backslash
    std::wstring reached;  // the folder's own name as its handle gives it
    uint32_t volume = 0;
    // Room for the name a handle gives, made before the folder is opened and used for each entry
    // in turn, so that no entry's handle is open while it is made.
    mutable std::vector<char> nameRoom;
};

bool IdentifyImportFolder(const std::wstring& path, ImportFolderIdentity& folder);

enum class EImageAge { NotOurs, Recent, Old };

// An entry opened for reading without following a link under this name is an image of the
// export's when it is reached in the folder itself and not through a link, has one link only, is
// what MayBeOwnImage takes under its own name, and holds what the export writes (its header, and
// no more than the header promises); old when written before the window. Reads from the start.
EImageAge OwnImageAge(HANDLE entry, const ImportFolderIdentity& folder, const std::wstring& name);

#endif
