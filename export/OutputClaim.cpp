#include "export/OutputClaim.h"

#include <windows.h>

#include <io.h>

#include <optional>

#include "export/FileDescriptor.h"
#include "handoff/AnsiText.h"
#include "handoff/FileSystem.h"
#include "handoff/ImportRules.h"
#include "handoff/OutputName.h"

namespace {

// A bound for a folder that something keeps filling; a user never comes near it.
constexpr unsigned kLastNumber = 99;

enum class Claim { Taken, Held, Recent, Kept, Failed };

// What stands under the name is deleted only as the purge would have deleted it, by its own step.
EntryOutcome DeleteAsThePurge(const std::wstring& path)
{
    size_t slash = path.rfind(L'\\');
    ImportFolderIdentity folder;
    if (slash == std::wstring::npos || !IdentifyImportFolder(path.substr(0, slash), folder)) {
        return {EEntryFate::Kept, ERROR_SUCCESS};
    }
    return DeleteOldImage(folder, path.substr(slash + 1));
}

Claim ClaimOf(const EntryOutcome& outcome)
{
    switch (outcome.fate) {
    case EEntryFate::Held:
        return Claim::Held;
    case EEntryFate::Recent:
        return Claim::Recent;
    default:
        return Claim::Kept;
    }
}

// An old image of ours under the name gives way, and the name is created again; whatever else
// stands there keeps the name.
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
            if (!IsTakenAtCreation(path, claim.error)) {
                return Claim::Failed;
            }
            return IsHeldFileError(claim.error) ? Claim::Held : Claim::Kept;
        }
        // A file that another program puts back at once is not replaced a second time.
        EntryOutcome outcome = replaced ? EntryOutcome{EEntryFate::Kept, ERROR_SUCCESS} : DeleteAsThePurge(path);
        if (outcome.fate != EEntryFate::Deleted) {
            claim.error = outcome.fate == EEntryFate::Held ? outcome.error : claim.error;
            return ClaimOf(outcome);
        }
        replaced = true;
    }
    // The file written is known by its ID, so that a later clean-up deletes no other file.
    ReadFileId(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)), claim.file);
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
    std::optional<OutputClaim> held; // the first name that another program holds
    bool anyRecent = outcome == Claim::Recent;
    if (outcome == Claim::Held) {
        held = first;
    }
    OutputClaim numbered;
    for (unsigned number = 2; number <= kLastNumber && NumberedOutputPath(path, number, numbered.path); ++number) {
        first.lastTried = number;
        outcome = ClaimName(descriptor, numbered);
        if (outcome == Claim::Taken) {
            return numbered;
        }
        if (outcome == Claim::Held && !held) {
            held = numbered;
        }
        anyRecent = anyRecent || outcome == Claim::Recent;
    }
    // Another program holds a name only when one does; else waiting would not help.
    if (held) {
        held->fault = ClaimHeld;
        return *held;
    }
    first.fault = anyRecent ? ClaimNamesRecent : ClaimNamesKept;
    return first;
}
