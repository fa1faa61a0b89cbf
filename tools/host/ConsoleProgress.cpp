#include "tools/host/ConsoleProgress.h"

#include <cstdio>

namespace {

constexpr int kCells = 40;
std::string shownProgress;

} // namespace

std::string FormatProgress(int32_t done, int32_t total, int cells)
{
    int64_t clamped = total <= 0 ? 0 : done < 0 ? 0 : done > total ? total : done;
    int64_t percent = total <= 0 ? 0 : clamped * 100 / total;
    int64_t filled = total <= 0 ? 0 : clamped * cells / total;
    std::string bar = "[" + std::string(static_cast<size_t>(filled), '#') +
                      std::string(static_cast<size_t>(cells - filled), '-') + "]";
    return bar + " " + std::to_string(percent) + "% (" + std::to_string(done) + " of " + std::to_string(total) + ")";
}

void ShowProgress(int32_t done, int32_t total)
{
    std::string text = FormatProgress(done, total, kCells);
    if (text != shownProgress) {
        std::fprintf(stderr, "\rProgress  %s", text.c_str());
        std::fflush(stderr);
        shownProgress = text;
    }
}

void EndProgress()
{
    if (!shownProgress.empty()) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
        shownProgress.clear();
    }
}
