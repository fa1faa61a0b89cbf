// A thread that runs one job at a time for the host's thread, which hands it over and waits for
// it; the scoped owner ends the thread, so that none outlives the export.
#ifndef LUMIVAST_WORKER_THREAD_H
#define LUMIVAST_WORKER_THREAD_H

#include <windows.h>

// The job must not throw: it runs on a thread where nothing catches.
using WorkerJob = void (*)(void* context);

class CWorkerThread {
public:
    CWorkerThread(WorkerJob job, void* context);
    ~CWorkerThread();
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // Without a thread (the system gave none) the caller runs each job itself.
    bool HasThread() const { return thread != nullptr; }
    // Runs the job once more; call after Wait.
    void Post();
    // Waits until the job handed over last has run.
    void Wait();

private:
    static DWORD WINAPI Run(void* self);

    WorkerJob job;
    void* context;
    HANDLE thread = nullptr;
    HANDLE posted = nullptr; // set by Post: a job (or the end) is there
    HANDLE idle = nullptr;   // set while no job runs
    bool ending = false;
};

#endif
