#include "export/WorkerThread.h"

#include <initializer_list>

CWorkerThread::CWorkerThread(WorkerJob job, void* context) : job(job), context(context)
{
    posted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    idle = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    if (posted != nullptr && idle != nullptr) {
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
}

CWorkerThread::~CWorkerThread()
{
    if (thread != nullptr) {
        WaitForSingleObject(idle, INFINITE);
        ending = true;
        SetEvent(posted);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    for (HANDLE event : {posted, idle}) {
        if (event != nullptr) {
            CloseHandle(event);
        }
    }
}

void CWorkerThread::Post()
{
    if (thread == nullptr) {
        job(context);
        return;
    }
    ResetEvent(idle);
    SetEvent(posted);
}

void CWorkerThread::Wait()
{
    if (thread != nullptr) {
        WaitForSingleObject(idle, INFINITE);
    }
}

DWORD WINAPI CWorkerThread::Run(void* self)
{
    CWorkerThread* worker = static_cast<CWorkerThread*>(self);
    for (;;) {
        WaitForSingleObject(worker->posted, INFINITE);
        if (worker->ending) {
            return 0;
        }
        worker->job(worker->context);
        SetEvent(worker->idle);
    }
}
