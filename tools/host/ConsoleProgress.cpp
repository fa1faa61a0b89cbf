/*
 * Turns a done and total count into a text bar on stderr. ShowProgress and FormatProgress both
 * take the percentage from PercentOf, and the last one drawn is kept in file-level state until
 * EndProgress resets it for the next run.
 */
#include "tools/host/ConsoleProgress.h"

#include <cstdio>

namespace {

constexpr int kCells = 40;
bool drawn = false;
// -1 is no possible percentage, so the first call draws even at 0%.
int64_t shownPercent = -1;

int64_t PercentOf(int32_t done, int32_t total)
{
    // Widened before multiplying, since done * 100 passes 32 bits above about 21 million. Rounding
    // down keeps 100 for a finished run: 999 of 1000 gives 99.
    return total <= 0 || done <= 0 ? 0 : done >= total ? 100 : int64_t{done} * 100 / total;
}

} // namespace

std::string FormatProgress(int32_t done, int32_t total, int cells)
{
    int64_t percent = PercentOf(done, total);
    // 1 of 3 gives 33%, and 33 * 40 / 100 fills 13 of 40 cells.
    int64_t filled = percent * cells / 100;
    std::string bar = "[" + std::string(static_cast<size_t>(filled), '#') +
                      std::string(static_cast<size_t>(cells - filled), '-') + "]";
    return bar + " " + std::to_string(percent) + "% (" + std::to_string(done) + " of " + std::to_string(total) + ")";
}

// Redrawn only when the percentage moves, so that a tall image does not flood a log.
void ShowProgress(int32_t done, int32_t total)
{
    int64_t percent = PercentOf(done, total);
    if (percent != shownPercent) {
        std::fprintf(stderr, "\rProgress  %s", FormatProgress(done, total, kCells).c_str());
        std::fflush(stderr);
        shownPercent = percent;
        drawn = true;
    }
}

void EndProgress()
{
    if (drawn) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
        drawn = false;
        shownPercent = -1;
    }
}
