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

enum class Claim { Taken, InUse, Failed };

bool IsExistsError(uint32_t error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// What stands under the name is deleted only as the purge would have deleted it, by its own step.
bool DeleteAsThePurge(const std::wstring& path)
{
    size_t slash = path.rfind(L'\\');
    ImportFolderIdentity folder;
    return slash != std::wstring::npos && IdentifyImportFolder(path.substr(0, slash), folder) &&
           DeleteOldImage(folder, path.substr(slash + 1));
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
        bool exists = IsExistsError(claim.error);
        if (exists && !replaced && DeleteAsThePurge(path)) {
            replaced = true;
            continue;
        }
        return exists || IsHeldAtCreation(path, claim.error) ? Claim::InUse : Claim::Failed;
    }
    claim.taken = true;
    return Claim::Taken;
}

} // namespace

OutputClaim ClaimOutputFile(int32_t& descriptor, const PathString& path)
{
    OutputClaim first;
    first.path = path;
    if (ClaimName(descriptor, first) != Claim::InUse) {
        return first;
    }
    OutputClaim numbered;
    for (unsigned number = 2; number <= kLastNumber && NumberedOutputPath(path, number, numbered.path); ++number) {
        if (ClaimName(descriptor, numbered) == Claim::Taken) {
            return numbered;
        }
    }
    // Every name is held or within its window: the failure says so, whatever kept the name itself.
    if (!IsHeldFileError(first.error)) {
        first.error = ERROR_SHARING_VIOLATION;
    }
    return first;
}
