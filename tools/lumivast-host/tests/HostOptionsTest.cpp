// The host program's command line and its progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/HostApi.h"
#include "tools/lumivast-host/ConsoleProgress.h"
#include "tools/lumivast-host/HostOptions.h"

namespace {

TEST(HostOptions, ReadsEveryOption)
{
    OptionsRead read = ParseHostOptions({L"--about", L"--module", L"m.8be", L"--document-name", L"Sunset.psd",
                                         L"--temp", L"C:\\Temp\\临时", L"Z:\\images\\in.pam"});
    ASSERT_TRUE(read.ok) << read.fault;
    EXPECT_TRUE(read.options.about);
    EXPECT_EQ(read.options.modulePath, "m.8be");
    EXPECT_EQ(read.options.documentName, "Sunset.psd");
    EXPECT_TRUE(read.options.tempFolder == L"C:\\Temp\\临时"); // kept whole, outside any ANSI code page
    EXPECT_EQ(read.options.imagePath, "Z:\\images\\in.pam");
    // The given name wins over the image's own file name, which would be in.pam.
    EXPECT_EQ(DocumentNameOf(read.options), "Sunset.psd");
}

// Either an image or --about gives the host something to do, so neither needs the other. Without
// --document-name, the document takes the last part of the image path, whether the separators are
// backslashes or forward slashes.
TEST(HostOptions, AnImageOrTheAboutBoxIsEnough)
{
    OptionsRead image = ParseHostOptions({L"--module", L"m.8be", L"Z:\\images\\in.pam"});
    ASSERT_TRUE(image.ok) << image.fault;
    EXPECT_FALSE(image.options.about);
    EXPECT_EQ(DocumentNameOf(image.options), "in.pam");
    EXPECT_EQ(DocumentNameOf(ParseHostOptions({L"--module", L"m", L"/tmp/x/y.pgm"}).options), "y.pgm");
    OptionsRead about = ParseHostOptions({L"--module", L"m.8be", L"--about"});
    ASSERT_TRUE(about.ok) << about.fault;
    EXPECT_TRUE(about.options.imagePath.empty());
    // Help is accepted alone, although --module is otherwise required.
    EXPECT_TRUE(ParseHostOptions({L"--help"}).ok);
}

// The fault text is compared whole, so rewording a message means changing its case here. An empty
// value counts as a missing one, and a second image is refused with both names in the message.
TEST(HostOptions, FaultsAreNamed)
{
    struct Case {
        std::vector<std::wstring> arguments;
        std::string fault;
    };
    const Case cases[] = {
        {{L"in.pam"}, "--module is missing"},
        {{L"--module", L"m.8be"}, "nothing to do: give an image, --about, or both"},
        {{L"--module"}, "--module needs a value"},
        {{L"--module", L"m.8be", L"--document-name", L""}, "--document-name needs a value"},
        {{L"--module", L"m.8be", L"--bits", L"64", L"in.pam"}, "unknown option --bits"},
        {{L"--module", L"m.8be", L"a.pam", L"b.pam"}, "one image at a time: a.pam and b.pam"},
    };
    for (const Case& c : cases) {
        OptionsRead read = ParseHostOptions(c.arguments);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.fault, c.fault);
    }
}

TEST(ConsoleProgress, BarFollowsTheReportedCounts)
{
    EXPECT_EQ(FormatProgress(0, 40, 10), "[----------] 0% (0 of 40)");
    EXPECT_EQ(FormatProgress(20, 40, 10), "[#####-----] 50% (20 of 40)");
    // 39 of 40 is 97.5 percent and 9.75 of 10 cells. Both are rounded down, so an unfinished count
    // shows neither 100% nor a full bar.
    EXPECT_EQ(FormatProgress(39, 40, 10), "[#########-] 97% (39 of 40)");
    EXPECT_EQ(FormatProgress(40, 40, 10), "[##########] 100% (40 of 40)");
    // Counts outside 0..total draw an empty or full bar but are shown as reported.
    EXPECT_EQ(FormatProgress(50, 40, 4), "[####] 100% (50 of 40)");
    // A total of zero has no ratio to draw, so the bar stays empty at 0% whatever the count.
    EXPECT_EQ(FormatProgress(3, 0, 4), "[----] 0% (3 of 0)");
}

// The complete flag decides the outcome, not the result code: kResultReportString appears below
// both with a full bar and as an error. When the file is complete, a last count of 39 is still
// drawn as 40 of 40. Otherwise the bar stays where it stopped, and kResultCancel reads as
// cancelled while the other codes read as an error.
TEST(ConsoleProgress, FinalBarIsFullOnlyForACompleteFile)
{
    struct Case {
        int32_t done;
        int16_t result;
        bool complete;
        std::string bar;
    };
    const Case cases[] = {
        {39, kResultOk, true, "[##########] 100% (40 of 40)"},
        {39, kResultLaunch, true, "[##########] 100% (40 of 40)"},
        {39, kResultReportString, true, "[##########] 100% (40 of 40)"},
        {39, kResultReportString, false, "[#########-] 97% (39 of 40), stopped by an error"},
        {16, kResultCancel, false, "[####------] 40% (16 of 40), cancelled"},
        {0, kResultCancel, false, "[----------] 0% (0 of 40), cancelled"},
        {39, kResultWrite, false, "[#########-] 97% (39 of 40), stopped by an error"},
        {20, kResultParam, false, "[#####-----] 50% (20 of 40), stopped by an error"},
    };
    for (const Case& c : cases) {
        // The result code is printed on a mismatch to help tell which case failed.
        EXPECT_EQ(FinalProgress(c.done, 40, c.result, c.complete, 10), c.bar) << c.result;
    }
}

} // namespace
