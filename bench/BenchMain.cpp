// lumivast-bench --module M.8be --kind KIND --size WxH [--runs N] [--temp DIR] [--raw FILE]
// KIND: gray8 graya8 gray16 gray32 rgb8 rgba8 rgb16 rgba16 rgb32 rgba32
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchRun.h"

namespace {

// Both numbers must be read and positive: "640x" converts only one, and "0x10" reads as width 0
// and height 10, so both are refused.
bool ParseSize(const std::string& text, BenchOptions& options)
{
    return std::sscanf(text.c_str(), "%dx%d", &options.width, &options.height) == 2 && options.width > 0 &&
           options.height > 0;
}

bool ParseArguments(int argc, char** argv, BenchOptions& options)
{
    // Takes names and values in pairs; a last name without its value is not visited here and is
    // caught by the parity test below. A repeated option overwrites the earlier one.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        std::string value = argv[i + 1];
        if (name == "--module") {
            options.modulePath = value;
        } else if (name == "--kind") {
            options.kind = FindBenchKind(value);
        } else if (name == "--size") {
            if (!ParseSize(value, options)) {
                return false;
            }
        } else if (name == "--runs") {
            // Text that is no number becomes 0, which the test on runs at the end refuses.
            options.runs = std::atoi(value.c_str());
        } else if (name == "--temp") {
            options.tempFolder = value;
        } else if (name == "--raw") {
            options.rawPath = value;
        } else {
            return false;
        }
    }
    // The program name plus whole pairs makes argc odd: three options give 7. A width still at its
    // default 0 means that no size was given, and a null kind means a missing or unknown name.
    return argc % 2 == 1 && options.kind != nullptr && options.width > 0 && options.runs > 0 &&
           (!options.modulePath.empty() || !options.rawPath.empty());
}

} // namespace

int main(int argc, char** argv)
{
    BenchOptions options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: lumivast-bench --module M.8be --kind KIND --size WxH "
                             "[--runs N] [--temp DIR] [--raw FILE]\n");
        // 2 tells a wrong command line from the 1 of a failed run.
        return 2;
    }
    return RunBench(options);
}
