#include "tools/lumivast-host/ConsoleProgress.h"

#include <windows.h>

#include <cstdio>

#include "entry/HostApi.h"

namespace {

constexpr int kCells = 40;
bool drawn = false;
int64_t shownStep = -1;
int32_t lastDone = 0;
int32_t lastTotal = 0;

// Only a console takes the bar redrawn in place; Wine gives a file, a pipe and /dev/null no
// console mode.
bool InPlace()
{
    static const bool console = [] {
        DWORD mode = 0;
        return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
    }();
    return console;
}

int64_t PercentOf(int32_t done, int32_t total)
{
    return total <= 0 || done <= 0 ? 0 : done >= total ? 100 : int64_t{done} * 100 / total;
}

// What moves the bar: the percentage on a console, the quarter elsewhere.
int64_t StepOf(int32_t done, int32_t total)
{
    int64_t percent = PercentOf(done, total);
    return InPlace() ? percent : percent / 25;
}

void Draw(const std::string& bar)
{
    std::fprintf(stderr, InPlace() ? "\rProgress  %s" : "Progress  %s\n", bar.c_str());
    std::fflush(stderr);
}

} // namespace

std::string FormatProgress(int32_t done, int32_t total, int cells)
{
    int64_t percent = PercentOf(done, total);
    int64_t filled = percent * cells / 100;
    std::string bar = "[" + std::string(static_cast<size_t>(filled), '#') +
                      std::string(static_cast<size_t>(cells - filled), '-') + "]";
    return bar + " " + std::to_string(percent) + "% (" + std::to_string(done) + " of " + std::to_string(total) + ")";
}

// The module reports row r of h once that row is written, so its last report is h - 1 of h.
std::string FinalProgress(int32_t done, int32_t total, int16_t result, bool complete, int cells)
{
    if (complete) {
        return FormatProgress(total, total, cells);
    }
    return FormatProgress(done, total, cells) + (result == kResultCancel ? ", cancelled" : ", stopped by an error");
}

void ShowProgress(int32_t done, int32_t total)
{
    lastDone = done;
    lastTotal = total;
    int64_t step = StepOf(done, total);
    if (step != shownStep) {
        Draw(FormatProgress(done, total, kCells));
        shownStep = step;
        drawn = true;
    }
}

void EndProgress(int16_t result, bool complete)
{
    if (drawn) {
        Draw(FinalProgress(lastDone, lastTotal, result, complete, kCells) + (InPlace() ? "\n" : ""));
        drawn = false;
        shownStep = -1;
    }
}
