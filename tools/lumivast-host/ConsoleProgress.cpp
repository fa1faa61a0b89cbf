#include "tools/lumivast-host/ConsoleProgress.h"

#include <cstdio>

#include "entry/HostApi.h"

namespace {

constexpr int kCells = 40;
bool drawn = false;
int64_t shownPercent = -1;
int32_t lastDone = 0;
int32_t lastTotal = 0;

int64_t PercentOf(int32_t done, int32_t total)
{
    return total <= 0 || done <= 0 ? 0 : done >= total ? 100 : int64_t{done} * 100 / total;
}

void Draw(const std::string& bar)
{
    std::fprintf(stderr, "\rProgress  %s", bar.c_str());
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

// Redrawn only when the percentage moves, so that a tall image does not flood a log.
void ShowProgress(int32_t done, int32_t total)
{
    lastDone = done;
    lastTotal = total;
    int64_t percent = PercentOf(done, total);
    if (percent != shownPercent) {
        Draw(FormatProgress(done, total, kCells));
        shownPercent = percent;
        drawn = true;
    }
}

void EndProgress(int16_t result, bool complete)
{
    if (drawn) {
        Draw(FinalProgress(lastDone, lastTotal, result, complete, kCells) + "\n");
        drawn = false;
        shownPercent = -1;
    }
}
