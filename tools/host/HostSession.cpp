/*
 * Plays the host for a plug-in. StartSession fills the export record and its callbacks,
 * CallSelector then runs one selector at a time on that record, and EndSession releases what the
 * plug-in kept in the session's data. During a selector the plug-in calls back for pixels,
 * cancellation and progress, and the pixel callback finds its session through activeSession.
 */
#include "tools/host/HostSession.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "tools/host/CancelKey.h"
#include "tools/host/ConsoleProgress.h"
#include "tools/hostkit/ChunkServer.h"
#include "tools/hostkit/HandleBlocks.h"

namespace {

// The callbacks take no context, so they reach the session that is running a selector here.
HostSession* activeSession = nullptr;

constexpr int32_t kHostMaxData = 1 << 24;

// Only valid while CallSelector is running, because activeSession is null at other times.
int16_t AdvanceState()
{
    return ServeChunk(activeSession->image, activeSession->record, activeSession->served);
}

HostBoolean Abort()
{
    return CancelRequested() ? 1 : 0;
}

void Progress(int32_t done, int32_t total)
{
    ShowProgress(done, total);
}

void SetDocumentName(ExportRecord& record, const std::string& name)
{
    // The length must fit the single byte in front of the characters, so a longer name is cut to
    // 255.
    size_t length = std::min<size_t>(name.size(), 255);
    std::memset(record.filename, 0, sizeof(record.filename));
    record.filename[0] = static_cast<unsigned char>(length);
    std::memcpy(record.filename + 1, name.data(), length);
}

} // namespace

void StartSession(HostSession& session, PluginMainProc pluginMain, HostImage image, const std::string& documentName)
{
    session.pluginMain = pluginMain;
    session.image = std::move(image);
    session.suite = MakeHandleProcs();
    ExportRecord& record = session.record;
    record = ExportRecord{};
    record.maxData = kHostMaxData;
    record.imageMode = session.image.mode;
    record.depth = session.image.depth;
    record.planes = session.image.planes;
    record.HostSupports32BitCoordinates = 1;
    record.imageSize32 = HostPoint32{session.image.height, session.image.width};
    // The record points into the session itself, so the session must stay at the same address,
    // neither copied nor moved, while the record is in use.
    record.handleProcs = &session.suite;
    record.advanceState = AdvanceState;
    record.abortProc = Abort;
    record.progressProc = Progress;
    SetDocumentName(record, documentName);
}

// The data value lives in the session, so what the plug-in stores there in one selector is handed
// back to it in the next. Calls must not overlap or nest, as activeSession holds one session and
// is cleared on return.
int16_t CallSelector(HostSession& session, int16_t selector)
{
    int16_t result = 0;
    activeSession = &session;
    session.pluginMain(selector, &session.record, &session.data, &result);
    activeSession = nullptr;
    return result;
}

void EndSession(HostSession& session)
{
    // A nonzero data value is taken to be a handle from this session's suite. Zeroing it
    // afterwards makes a second call harmless.
    if (session.data != 0) {
        session.suite.disposeProc(reinterpret_cast<HostHandle>(session.data));
        session.data = 0;
    }
}

int16_t CallAbout(PluginMainProc pluginMain)
{
    // About needs no session: its record and data are locals that last just for the call.
    PlatformData platform{GetConsoleWindow()};
    AboutRecord record{&platform};
    intptr_t data = 0;
    int16_t result = 0;
    pluginMain(kSelectorAbout, &record, &data, &result);
    return result;
}
