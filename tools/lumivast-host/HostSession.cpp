#include "tools/lumivast-host/HostSession.h"

#include <windows.h>

#include <cstdlib>

#include "tools/lumivast-host/CancelKey.h"
#include "tools/lumivast-host/ConsoleProgress.h"
#include "tools/lumivast-host/HoldPoint.h"
#include "tools/hostkit/ChunkServer.h"
#include "tools/hostkit/HandleBlocks.h"
#include "tools/hostkit/HostRecord.h"
#include "tools/hostkit/ResultText.h"

namespace {

// The callbacks take no context, so they reach the session that is running a selector here.
HostSession* activeSession = nullptr;

// 16777216 bytes, the limit the record offers the module for its data.
constexpr int32_t kHostMaxData = 1 << 24;

// What the host offers for one request: LUMIVAST_HOST_MAX_DATA when set, so that a test can
// have the module ask for small bands; else 16 MiB.
int32_t HostMaxData()
{
    const char* value = std::getenv("LUMIVAST_HOST_MAX_DATA");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : kHostMaxData;
}

// Any value other than 0 tells the module that its request for pixels failed.
constexpr int16_t kNeverReleased = -1;

int16_t AdvanceState()
{
    if (activeSession->written.empty()) {
        activeSession->written = NewImageFile(activeSession->openBefore);
    }
    if (!PassHoldPoint(activeSession->record.theRect32.top, activeSession->record.theRect32.bottom)) {
        return kNeverReleased;
    }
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

} // namespace

void StartSession(HostSession& session, PluginMainProc pluginMain, HostImage image, const std::string& documentName)
{
    session.pluginMain = pluginMain;
    session.image = std::move(image);
    session.suite = MakeHandleProcs();
    session.platform.hwnd = GetConsoleWindow();
    ExportRecord& record = session.record;
    SetRecordHost(record, &session.platform);
    record.maxData = HostMaxData();
    SetRecordImage(record, session.image);
    record.handleProcs = &session.suite;
    record.advanceState = AdvanceState;
    record.abortProc = Abort;
    record.progressProc = Progress;
    record.errorString = session.errorText;
    SetRecordDocumentName(record, documentName);
    session.openBefore = ListOpenFiles();
}

int16_t CallSelector(HostSession& session, int16_t selector)
{
    int16_t result = 0;
    activeSession = &session;
    session.pluginMain(selector, &session.record, &session.data, &result);
    activeSession = nullptr;
    return result;
}

// The message starts with its length byte: a 5 and then "Error" gives those five characters. The
// largest length, 255, just fits the buffer of 256.
std::string ResultMeaning(const HostSession& session, int16_t result)
{
    if (result == kResultReportString) {
        return std::string(reinterpret_cast<const char*>(session.errorText + 1), session.errorText[0]);
    }
    return DescribeResult(result);
}

// The cell is cleared after disposal, so a second call does nothing.
void EndSession(HostSession& session)
{
    if (session.data != 0) {
        session.suite.disposeProc(reinterpret_cast<HostHandle>(session.data));
        session.data = 0;
    }
}

// About gets its own record and data cell, so it needs no session.
int16_t CallAbout(PluginMainProc pluginMain)
{
    PlatformData platform{GetConsoleWindow()};
    AboutRecord record{};
    record.platformData = &platform;
    intptr_t data = 0;
    int16_t result = 0;
    pluginMain(kSelectorAbout, &record, &data, &result);
    return result;
}
