/*
 * Turns each failure into a text number and the values that go with it, without formatting or
 * showing anything. The public functions pick the text by fault, system error or what became of
 * the file, and the helpers above them build the values that several texts share. Text 0 with no
 * values means that there is nothing to tell the user. The values stand in a fixed order for each
 * text, so a change here has to agree with the wording of that text.
 */
#include "entry/FailureMessages.h"

#include <windows.h>

#include "entry/Error.h"
#include "export/FileDescriptor.h"
#include "export/ImageKind.h"
#include "handoff/HandOffWindow.h"
#include "resources/StringIds.h"

namespace {

// The name texts must be numbered in a row in the order of the modes, since mode 3 takes
// LUMIVAST_TEXT_MODE_NAMES + 3. A negative mode, or one past the named ones, is shown as its
// number.
FailureValue ModeValue(int16_t mode)
{
    if (mode >= 0 && mode < LUMIVAST_NAMED_MODES) {
        return TableValue(static_cast<uint32_t>(LUMIVAST_TEXT_MODE_NAMES + mode));
    }
    return TableValue(LUMIVAST_TEXT_OTHER_MODE, std::to_string(mode));
}

FailureValue DepthValue(int16_t depth)
{
    return depth == 1 ? TableValue(LUMIVAST_TEXT_ONE_BIT) : TableValue(LUMIVAST_TEXT_DEPTH, std::to_string(depth));
}

// A mode and depth that are exported but with fewer planes than the mode's colours.
bool TooFewChannels(const ExportRecord* record)
{
    // Asks again with three planes on a copy, so that the host's record stays as it was. If that
    // image has a kind, the planes were what was short. An image that can be exported already may
    // pass too, so the answer means something only after a refusal.
    ExportRecord full = *record;
    full.planes = 3;
    return GetImageKind(&full) != kKindNone;
}

// The hand-off window in whole minutes, as the texts count it.
FailureValue WindowMinutesValue()
{
    // Whole minutes, rounded down: 150 seconds would count as 2.
    return NumberValue(static_cast<int32_t>(kHandOffWindowSeconds / 60));
}

// Windows has one code for a missing file and another for a missing folder on the way to it; for
// the user both mean that the file is not there.
bool IsMissingFile(uint32_t error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The faults whose text names only the settings file and the image.
struct SettingsText {
    ELaunchFault fault;
    uint32_t text;
};

// An entry fits only a fault whose text takes exactly the settings path and then the image path.
// Other faults need their own case in LaunchFailureMessage.
constexpr SettingsText kSettingsTexts[] = {
    {LaunchSettingsEmpty, LUMIVAST_TEXT_SETTINGS_EMPTY},
    {LaunchSettingsTooLong, LUMIVAST_TEXT_SETTINGS_TOO_LONG},
    {LaunchSettingsNoLineEnd, LUMIVAST_TEXT_SETTINGS_NO_LINE_END},
    {LaunchSettingsLastLine, LUMIVAST_TEXT_SETTINGS_LAST_LINE},
    {LaunchSettingsEntryLimit, LUMIVAST_TEXT_SETTINGS_ENTRY_LIMIT},
    {LaunchSettingsNoKey, LUMIVAST_TEXT_SETTINGS_NO_KEY},
    {LaunchFolderEmpty, LUMIVAST_TEXT_FOLDER_EMPTY},
    {LaunchFolderQuoted, LUMIVAST_TEXT_FOLDER_QUOTED},
};

// The settings file and the image, for a fault of that table; no text for any other.
FailureMessage SettingsMessage(ELaunchFault fault, const LaunchFailure& failure, const PathString& imagePath)
{
    for (const SettingsText& entry : kSettingsTexts) {
        if (entry.fault == fault) {
            return {entry.text, {PathValue(failure.path), PathValue(imagePath)}};
        }
    }
    return {0, {}};
}

// The folder, the name and, when numbered forms of it were tried, the highest of them; then the
// window of the recent images among them.
FailureMessage NamesTakenMessage(const OutputClaim& claim)
{
    bool recent = claim.fault == ClaimNamesRecent;
    // Numbered forms start at 2, so a lastTried of 0 or 1 means that only the plain name was
    // tried.
    bool numbered = claim.lastTried > 1;
    // The search is given the code page because in some of them, such as 932, the second byte of a
    // character can equal a backslash. A plain byte search could split the path inside that
    // character.
    size_t slash = FindLastChar(claim.path, '\\', AnsiCodePage());
    uint32_t text = numbered ? (recent ? LUMIVAST_TEXT_NAMES_RECENT : LUMIVAST_TEXT_NAMES_KEPT)
                             : (recent ? LUMIVAST_TEXT_NAME_RECENT : LUMIVAST_TEXT_NAME_KEPT);
    FailureMessage message{text, {PathValue(claim.path.substr(0, slash)), PathValue(claim.path.substr(slash + 1))}};
    if (numbered) {
        // The number goes before the minutes: a recent claim with lastTried 99 gives folder, name,
        // 99, minutes, while a kept one ends at 99.
        message.values.push_back(NumberValue(static_cast<int32_t>(claim.lastTried)));
    }
    if (recent) {
        message.values.push_back(WindowMinutesValue());
    }
    return message;
}

} // namespace

FailureMessage BadImageMessage(const ExportRecord* record)
{
    ThrowIfNull(record);
    // Mode and depth come first in both texts; the one about channels adds the plane count as a
    // third value.
    FailureMessage message{LUMIVAST_TEXT_BAD_MODE, {ModeValue(record->imageMode), DepthValue(record->depth)}};
    if (TooFewChannels(record)) {
        message.text = LUMIVAST_TEXT_FEW_CHANNELS;
        message.values.push_back(NumberValue(record->planes));
    }
    return message;
}

FailureMessage ClaimFailureMessage(const OutputClaim& claim)
{
    switch (claim.fault) {
    case ClaimHeld:
        return {LUMIVAST_TEXT_OPEN_HELD, {PathValue(claim.path), SystemErrorValue(claim.error)}};
    case ClaimNamesKept:
    case ClaimNamesRecent:
        return NamesTakenMessage(claim);
    default:
        return {LUMIVAST_TEXT_OPEN_FAILED, {PathValue(claim.path), SystemErrorValue(claim.error)}};
    }
}

FailureMessage NoFileNameMessage(const ExportRecord* record)
{
    ThrowIfNull(record);
    return {GetOutputFormat(record) == kOutputNone ? 0u : LUMIVAST_TEXT_NO_FILE_NAME, {}};
}

// A write that the system takes only in part reports no error of its own; what it could not
// take did not fit on the disk.
FailureMessage WriteFailureMessage(const PathString& path, uint32_t error, bool deleted)
{
    // Without this, the message would give the system's words for success as the reason for a
    // failure.
    uint32_t reason = error == ERROR_SUCCESS ? ERROR_DISK_FULL : error;
    if (deleted) {
        return {LUMIVAST_TEXT_WRITE_FAILED, {PathValue(path), SystemErrorValue(reason)}};
    }
    // Only a file that could not be deleted needs the window, so this text takes a third value.
    return {LUMIVAST_TEXT_WRITE_FAILED_KEPT, {PathValue(path), SystemErrorValue(reason), WindowMinutesValue()}};
}

FailureMessage CloseFailureMessage(const PathString& path, uint32_t error, bool deleted)
{
    // A close can fail without a system error as well, but that says nothing about room on the
    // disk, so a general write fault stands in.
    uint32_t reason = error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
    uint32_t text = deleted ? LUMIVAST_TEXT_CLOSE_FAILED : LUMIVAST_TEXT_CLOSE_FAILED_KEPT;
    return {text, {PathValue(path), SystemErrorValue(reason)}};
}

FailureMessage ImportFailureMessage(const ImportFailure& failure)
{
    switch (failure.fault) {
    case ImportTempMissing:
        return {LUMIVAST_TEXT_TEMP_MISSING, {PathValue(failure.path)}};
    case ImportTempNoAnsiName:
        return {LUMIVAST_TEXT_TEMP_NO_ANSI, {PathValue(failure.path)}};
    case ImportTempTooLong:
        return {LUMIVAST_TEXT_TEMP_TOO_LONG, {PathValue(failure.path)}};
    case ImportTempAnsiTooLong:
        return {LUMIVAST_TEXT_TEMP_ANSI_TOO_LONG, {PathValue(failure.path)}};
    case ImportNotCreated:
        // The one import fault here whose number is passed on as a system error; the others are
        // explained by the path alone.
        return {LUMIVAST_TEXT_IMPORT_NOT_CREATED, {PathValue(failure.path), SystemErrorValue(failure.number)}};
    case ImportNoRoom:
        return {LUMIVAST_TEXT_IMPORT_NO_ROOM, {PathValue(failure.path)}};
    case ImportLinkGone:
        // The link's target may be unknown, and the longer text would then show an empty name.
        if (failure.target.empty()) {
            return {LUMIVAST_TEXT_LINK_GONE, {PathValue(failure.path)}};
        }
        return {LUMIVAST_TEXT_LINK_GONE_TO, {PathValue(failure.path), PathValue(failure.target)}};
    default:
        return {0, {}};
    }
}

FailureMessage LaunchFailureMessage(const LaunchFailure& failure, const PathString& imagePath)
{
    switch (failure.fault) {
    case LaunchSettingsNotOpened:
        // The text for a missing file says why by itself, so the system error is left out; any
        // other error is passed on.
        if (IsMissingFile(failure.number)) {
            return {LUMIVAST_TEXT_SETTINGS_MISSING, {PathValue(failure.path), PathValue(imagePath)}};
        }
        return {LUMIVAST_TEXT_SETTINGS_UNREADABLE,
                {PathValue(failure.path), SystemErrorValue(failure.number), PathValue(imagePath)}};
    case LaunchFolderRelative:
        return {LUMIVAST_TEXT_FOLDER_RELATIVE, {PathValue(failure.path), PathValue(failure.value), PathValue(imagePath)}};
    case LaunchLineTooLong:
        return {LUMIVAST_TEXT_LINE_TOO_LONG,
                {PathValue(failure.path), NumberValue(static_cast<int32_t>(failure.number)), PathValue(imagePath)}};
    case LaunchProfileNoAnsiName:
        return {LUMIVAST_TEXT_PROFILE_NO_ANSI, {PathValue(failure.path), PathValue(imagePath)}};
    case LaunchNotStarted:
        return {LUMIVAST_TEXT_NOT_STARTED,
                {PathValue(failure.path), SystemErrorValue(failure.number), PathValue(imagePath)}};
    default:
        // The remaining faults are looked up in kSettingsTexts; one that is not there either ends
        // as text 0.
        return SettingsMessage(failure.fault, failure, imagePath);
    }
}
