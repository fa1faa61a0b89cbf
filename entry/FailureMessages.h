// Which words go with which failure that the user can act on.
#ifndef LUMIVAST_FAILURE_MESSAGES_H
#define LUMIVAST_FAILURE_MESSAGES_H

#include <cstdint>

#include "entry/FailureReport.h"
#include "entry/HostApi.h"
#include "export/OutputClaim.h"
#include "handoff/ImportFolder.h"
#include "handoff/Launcher.h"

// The image's mode and depth as the user knows them, and what to convert it to.
FailureMessage BadImageMessage(const ExportRecord* record);
// The name that failed and why; the held one; or the folder whose names are all taken, and by what.
FailureMessage ClaimFailureMessage(const OutputClaim& claim);
// The file, why it is incomplete, and whether it has been deleted.
FailureMessage WriteFailureMessage(const PathString& path, uint32_t error, bool deleted);
FailureMessage CloseFailureMessage(const PathString& path, uint32_t error, bool deleted);
// The temporary or the import folder and what to set instead; no text when the system gave none.
FailureMessage ImportFailureMessage(const ImportFailure& failure);
// No text when the image has no output format: the image, not its name, is what fails.
FailureMessage NoFileNameMessage(const ExportRecord* record);
// Where Lumivast was looked for and why it was not started; no text for a fault that the
// user cannot act on.
FailureMessage LaunchFailureMessage(const LaunchFailure& failure, const PathString& imagePath);

#endif
