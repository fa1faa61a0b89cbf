// The one owner of a system handle of a file, a folder or a link: closed on every path out of its
// scope, thrown failures included.
#ifndef LUMIVAST_SCOPED_HANDLE_H
#define LUMIVAST_SCOPED_HANDLE_H

#include <windows.h>

class CScopedHandle {
public:
    explicit CScopedHandle(HANDLE opened) : handle_(opened) {}
    ~CScopedHandle()
    {
        if (IsOpen()) {
            CloseHandle(handle_);
        }
    }
    CScopedHandle(const CScopedHandle&) = delete;
    CScopedHandle& operator=(const CScopedHandle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }
    // Hands the handle to a new owner.
    HANDLE Release()
    {
        HANDLE released = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return released;
    }

private:
    HANDLE handle_;
};

#endif
