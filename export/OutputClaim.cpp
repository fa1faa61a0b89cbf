#include "export/OutputClaim.h"

#include <windows.h>

#include "export/FileDescriptor.h"
#include "handoff/AnsiText.h"
#include "handoff/FileSystem.h"
#include "handoff/ImportRules.h"
#include "handoff/OutputName.h"

namespace {

// A bound for a folder that something keeps filling; a user never comes near it.
constexpr unsigned kLastNumber = 99;

enum class Claim { Taken, Held, Kept, Failed };

// What stands under the name is deleted only as the purge would have deleted it, by its own step:
// ERROR_SUCCESS when it was, else what keeps it.
uint32_t DeleteAsThePurge(const std::wstring& path)
{
    size_t slash = path.rfind(L'\\');
    ImportFolderIdentity folder;
    if (slash == std::wstring::npos || !IdentifyImportFolder(path.substr(0, slash), folder)) {
        return ERROR_FILE_EXISTS;
    }
    return DeleteOldImage(folder, path.substr(slash + 1));
}

// An old image of ours under the name gives way, and the name is created again; whatever else
// stands there keeps the name, held when another program holds it.
Claim ClaimName(int32_t& descriptor, OutputClaim& claim)
{
    std::wstring path;
    if (!FromAnsi(claim.path, path)) {
        claim.error = ERROR_NO_UNICODE_TRANSLATION;
        return Claim::Failed;
    }
    bool replaced = false;
    while (!FileCreateNew(descriptor, path)) {
        claim.error = GetLastError();
        if (!IsExistsError(claim.error)) {
            return IsHeldAtCreation(path, claim.error) ? Claim::Held : Claim::Failed;
        }
        uint32_t kept = replaced ? ERROR_FILE_EXISTS : DeleteAsThePurge(path);
        if (kept == ERROR_SUCCESS) {
            replaced = true;
            continue;
        }
        if (kept == ERROR_FILE_EXISTS) {
            return Claim::Kept;
        }
        claim.error = kept;
        return Claim::Held;
    }
    claim.taken = true;
    return Claim::Taken;
}

} // namespace

OutputClaim ClaimOutputFile(int32_t& descriptor, const PathString& path)
{
    OutputClaim first;
    first.path = path;
    Claim outcome = ClaimName(descriptor, first);
    if (outcome == Claim::Taken || outcome == Claim::Failed) {
        return first;
    }
    OutputClaim held = first; // the first name that another program holds, once one does
    held.fault = outcome == Claim::Held ? ClaimHeld : ClaimFailed;
    OutputClaim numbered;
    for (unsigned number = 2; number <= kLastNumber && NumberedOutputPath(path, number, numbered.path); ++number) {
        outcome = ClaimName(descriptor, numbered);
        if (outcome == Claim::Taken) {
            return numbered;
        }
        if (outcome == Claim::Held && held.fault != ClaimHeld) {
            held = numbered;
            held.fault = ClaimHeld;
        }
    }
    // Another program holds a name only when one does; else waiting would not help.
    if (held.fault == ClaimHeld) {
        return held;
    }
    first.fault = ClaimNamesKept;
    return first;
}
