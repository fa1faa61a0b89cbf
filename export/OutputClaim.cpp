#include "export/OutputClaim.h"

#include <errno.h>
#include <time.h>
#include <windows.h>

#include "export/FileDescriptor.h"
#include "handoff/HandOffWindow.h"
#include "handoff/OutputName.h"

namespace {

// A bound for a folder that something keeps filling; a user never comes near it.
constexpr unsigned kLastNumber = 99;

enum class Claim { Taken, InUse, Failed };

// A file of the name that is closed and older than the hand-off window is replaced, as the purge
// would have deleted it; it is held against other writers from the moment it is opened, so no
// other export takes it meanwhile.
Claim ClaimExisting(int32_t& descriptor, OutputClaim& claim)
{
    if (!FileOpen(descriptor, claim.path, false, true)) {
        claim.error = GetLastError();
        return IsHeldFileError(claim.error) ? Claim::InUse : Claim::Failed;
    }
    if (IsWithinHandOffWindow(FileWriteTime(descriptor), _time64(nullptr))) {
        FileClose(descriptor);
        claim.error = ERROR_FILE_EXISTS;
        return Claim::InUse;
    }
    if (!FileCutToZero(descriptor)) {
        claim.error = GetLastError();
        FileClose(descriptor);
        return Claim::Failed;
    }
    return Claim::Taken;
}

Claim ClaimName(int32_t& descriptor, OutputClaim& claim)
{
    Claim result = Claim::Taken;
    if (!FileCreateNew(descriptor, claim.path)) {
        bool exists = errno == EEXIST;
        claim.error = GetLastError();
        result = exists ? ClaimExisting(descriptor, claim) : Claim::Failed;
    }
    claim.taken = result == Claim::Taken;
    return result;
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
        if (ClaimName(descriptor, numbered) != Claim::InUse) {
            return numbered;
        }
    }
    return first;
}
