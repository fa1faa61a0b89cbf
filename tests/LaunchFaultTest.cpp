// Real faults through the built module, with the stand-in installed so that a start would
// show: each fault ends with its result, leaves the output file closed, starts nothing and
// undoes every lock of the host's handles, and the next export in the same process works. A
// fault after the file was begun leaves nothing of it, and the next export takes the name at once.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedImage.h"
#include "FaultEnv.h"
#include "HostState.h"
#include "MemoryExhaustion.h"
#include "SimHost.h"
#include "StandInEnv.h"
#include "TestEnv.h"
#include "Variant.h"

namespace {

constexpr int16_t kAdvanceStateError = -4242;
constexpr char kHoldEvent[] = "LumivastFaultTest hold";
constexpr size_t kSmallFilesystem = 65536; // what a tmpfs of size=64k takes of one file

class LaunchFault;

struct FaultCase {
    std::string name;
    int16_t result;
    std::function<void(LaunchFault&)> arrange; // puts the fault in place
    std::function<void(LaunchFault&)> check;   // what the fault leaves, while it is in place
    std::function<void(LaunchFault&)> undo;    // takes the fault away again
    bool leavesNothing = false;                 // the file was begun, and is gone again
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class LaunchFault : public testing::TestWithParam<FaultCase> {
public:
    SimHost host;
    std::string temp;
    std::string install;
    HeldFile holder;
    std::unique_ptr<MemoryExhaustion> exhaustion;

    void SetUp() override
    {
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
        temp = UseTempFolder("temp " + GetParam().name);
        install = InstallStandIn("install");
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
        host.SetDocumentName("Sunset.psd");
        host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 5));
    }

    void TearDown() override
    {
        if (holder.process != nullptr) {
            ReleaseOutput();
        }
        UnmountLazily(Import());
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
    }

    std::string Import() const { return ImportFolder(temp); }
    std::string Output() const { return Import() + "\\Sunset.ppm"; }
    std::string Expected() const { return ExpectedFile(host.image); }

    // The import folder becomes a file system of its own, in memory.
    void MountImport(const std::string& options) { ASSERT_TRUE(MountTmpfs(Import(), options)); }

    void UnmountImport() { EXPECT_TRUE(Unmount(Import())); }

    // Another program holds the file of the name, and exports within their window hold every
    // numbered one.
    void TakeEveryName()
    {
        CreateDirectoryA(Import().c_str(), nullptr);
        WriteWholeFile(Output(), OwnImageBytes());
        TakeNumberedNames(Import(), "Sunset", ".ppm");
        holder = HoldFile(Output(), kHoldEvent);
        EXPECT_NE(holder.process, nullptr);
    }

    void ReleaseOutput()
    {
        EXPECT_TRUE(ReleaseFile(holder));
        EXPECT_EQ(ReadWholeFile(Output()), OwnImageBytes());
    }

    // No handle of the module's is left in the import folder: its files can be deleted, and the
    // folder removed and made again.
    void ExpectImportMadeAgain()
    {
        for (const std::string& name : FileNamesIn(Import())) {
            EXPECT_TRUE(DeleteFileA((Import() + "\\" + name).c_str())) << name;
        }
        EXPECT_TRUE(RemoveDirectoryA(Import().c_str()));
        EXPECT_TRUE(CreateDirectoryA(Import().c_str(), nullptr));
    }

    // Once the fault is gone: the test can take the output file with share mode 0.
    void ExpectOutputClosed()
    {
        if (FileExists(Output())) {
            EXPECT_TRUE(FileIsClosed(Output()));
        }
    }

    // A normal export after the fault, once what it left (if anything) is past its hand-off
    // window: the stand-in gets the whole image under the document's name.
    void ExpectNextExportWorks(bool age)
    {
        if (age) {
            AgePastHandOffWindow(Import());
        }
        host.UseSuite(SuiteVariant::Usable);
        host.failAtRequest = -1;
        host.cancelAtRequest = -1;
        host.SetImage(PatternImage(kModeRGB, 8, 3, 3, 2));
        ASSERT_EQ(host.Export(), 0);
        Report report = WaitForReport(install);
        EXPECT_EQ(report["argument-1"], Output());
        EXPECT_EQ(report["image-complete"], "yes");
        EXPECT_TRUE(ReadWholeFile(Output()) == Expected());
        ExpectCleanState(host);
        ExpectOutputClosed();
    }
};

TEST_P(LaunchFault, EndsWithItsResultStartsNothingAndLeavesTheModuleWorking)
{
    const FaultCase& c = GetParam();
    c.arrange(*this);
    if (HasFatalFailure()) {
        return;
    }
    StartWatch watch;
    EXPECT_EQ(host.Export(), c.result);
    if (c.leavesNothing) {
        EXPECT_EQ(FileNamesIn(Import()), std::vector<std::string>{});
    }
    if (c.check) {
        c.check(*this);
    }
    ExpectCleanState(host);
    EXPECT_TRUE(watch.NoneStarted({install}));
    if (c.undo) {
        c.undo(*this);
    }
    ExpectOutputClosed();
    ExpectNextExportWorks(!c.leavesNothing);
}

// A cancel noticed after band r of one row each, in the first band and later.
FaultCase CancelAtRow(int r)
{
    return {"CancelAtRow" + std::to_string(r), kResultCancel,
            [r](LaunchFault& f) {
                f.host.record.maxData = 12;
                f.host.cancelAtRequest = r;
            },
            [r](LaunchFault& f) { EXPECT_EQ(f.host.progress.size(), static_cast<size_t>(r + 1)); }, nullptr, true};
}

// Rows of 10001 pixels come in a piece of 10000 and one of 1 within 30000 bytes; the error at
// piece i, after a whole row, in the middle of one, or before anything but the header was written.
FaultCase AdvanceStateErrorAtChunk(int i)
{
    return {"AdvanceStateErrorAtChunk" + std::to_string(i), kAdvanceStateError,
            [i](LaunchFault& f) {
                f.host.SetImage(PatternImage(kModeRGB, 8, 3, 10001, 2));
                f.host.record.maxData = 30000;
                f.host.failAtRequest = i;
                f.host.failCode = kAdvanceStateError;
            },
            [i](LaunchFault& f) {
                EXPECT_EQ(f.host.requests.size(), static_cast<size_t>(i + 1));
                EXPECT_EQ(f.host.progress.size(), static_cast<size_t>(i / 2 + 1));
            },
            nullptr, true};
}

std::vector<FaultCase> FaultCases()
{
    std::vector<FaultCase> cases = {
        // 17 header bytes and two bands of 4 rows, 24000 bytes each, fit; the third band does
        // not. The writer fails there, and the loop learns it when it hands over the fourth.
        // The space is free again at once.
        {"WriteRefusedInALaterBand", kResultWrite,
         [](LaunchFault& f) {
             f.MountImport("size=64k");
             f.host.SetImage(PatternImage(kModeRGB, 8, 3, 1000, 40));
             f.host.record.maxData = 12000;
         },
         [](LaunchFault& f) {
             EXPECT_EQ(FreeBytes(f.Import()), kSmallFilesystem);
             EXPECT_EQ(f.host.requests.size(), 4u);
             EXPECT_EQ(f.host.progress.size(), 16u);
         },
         [](LaunchFault& f) { f.UnmountImport(); }, true},
        {"ImportFolderReadOnly", kResultOpen,
         [](LaunchFault& f) {
             f.MountImport("size=1m");
             WriteWholeFile(f.Output(), "old");
             ASSERT_EQ(RunUnixCommand("mount -o remount,ro '" + ToUnixPath(f.Import()) + "'"), 0);
         },
         [](LaunchFault& f) {
             EXPECT_EQ(ReadWholeFile(f.Output()), "old"); // neither deleted nor cut
             EXPECT_TRUE(f.host.requests.empty());
         },
         [](LaunchFault& f) { f.UnmountImport(); }},
        {"ImportEntryIsAPlainFile", kResultOpen, [](LaunchFault& f) { WriteWholeFile(f.Import(), "plain"); },
         [](LaunchFault& f) {
             EXPECT_EQ(ReadWholeFile(f.Import()), "plain");
             EXPECT_TRUE(f.host.requests.empty());
         },
         [](LaunchFault& f) { DeleteFileA(f.Import().c_str()); }},
        {"TemporaryFolderMissing", kResultParam, [](LaunchFault& f) { PointTempAt(f.temp + "\\missing"); },
         [](LaunchFault& f) {
             EXPECT_FALSE(FileExists(f.temp + "\\missing"));
             EXPECT_FALSE(FileExists(f.Import()));
         },
         [](LaunchFault& f) { PointTempAt(f.temp); }},
        {"OutputHeldAndEveryNumberedNameTaken", kResultOpen, [](LaunchFault& f) { f.TakeEveryName(); },
         [](LaunchFault& f) { EXPECT_TRUE(f.host.requests.empty()); }, [](LaunchFault& f) { f.ReleaseOutput(); }},
        {"NewProcFails", kResultMemory, [](LaunchFault& f) { f.host.UseSuite(SuiteVariant::NewFails); },
         [](LaunchFault& f) {
             EXPECT_EQ(f.host.data, 0);
             EXPECT_FALSE(FileExists(f.Import()));
         },
         nullptr},
        {"LockProcFailsOnTheNewBlock", kResultMemory, [](LaunchFault& f) { f.host.UseSuite(SuiteVariant::LockFails); },
         [](LaunchFault& f) {
             EXPECT_EQ(f.host.data, 0);
             EXPECT_EQ(f.host.counts.disposeCalls, 1);
             EXPECT_FALSE(FileExists(f.Import()));
         },
         nullptr},
        {"LockProcFailsOnTheExistingBlock", kResultMemory,
         [](LaunchFault& f) {
             ASSERT_EQ(f.host.Call(kSelectorPrepare), 0);
             f.host.UseSuite(SuiteVariant::LockFails);
         },
         [](LaunchFault& f) {
             EXPECT_NE(f.host.data, 0);
             EXPECT_EQ(f.host.counts.disposeCalls, 0);
             EXPECT_FALSE(FileExists(f.Import()));
         },
         nullptr},
        // The float buffer needs 240 kB, more than any block left once the heap is exhausted;
        // the file was opened.
        {"ConversionBufferCannotBeAllocated", kResultMemory,
         [](LaunchFault& f) {
             f.host.SetImage(PatternImage(kModeRGB96, 32, 3, 4, 5));
             f.exhaustion.reset(new MemoryExhaustion);
         },
         nullptr, [](LaunchFault& f) { f.exhaustion.reset(); }, true},
        // The purge has no room for the name of the folder's handle, next to an old image of the
        // export's and a file of the user's, which stays.
        {"NoMemoryInThePurge", kResultMemory,
         [](LaunchFault& f) {
             CreateDirectoryA(f.Import().c_str(), nullptr);
             WriteWholeFile(f.Output(), OwnImageBytes());
             ASSERT_TRUE(DateLastWrite(f.Output(), -2 * 24 * 3600));
             WriteWholeFile(f.Import() + "\\notes.txt", "mine");
             f.exhaustion.reset(new MemoryExhaustion);
         },
         [](LaunchFault& f) { EXPECT_EQ(ReadWholeFile(f.Import() + "\\notes.txt"), "mine"); },
         [](LaunchFault& f) {
             f.exhaustion.reset();
             f.ExpectImportMadeAgain();
         }},
        // The import folder is a link to a folder that is not there, and the reader of its target
        // has no room for the link's data (16 KiB).
        {"NoMemoryInTheLinkReader", kResultMemory,
         [](LaunchFault& f) {
             ASSERT_EQ(RunUnixCommand("ln -sfn '/nonexistent lumivast target' '" + ToUnixPath(f.Import()) + "'"), 0);
             f.exhaustion.reset(new MemoryExhaustion(4096));
         },
         nullptr,
         [](LaunchFault& f) {
             f.exhaustion.reset();
             EXPECT_EQ(RunUnixCommand("rm '" + ToUnixPath(f.Import()) + "'"), 0);
             EXPECT_TRUE(CreateDirectoryA(f.Import().c_str(), nullptr));
         }},
    };
    for (int r = 0; r < 5; ++r) {
        cases.push_back(CancelAtRow(r));
    }
    for (int i = 0; i < 4; ++i) {
        cases.push_back(AdvanceStateErrorAtChunk(i));
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, LaunchFault, testing::ValuesIn(FaultCases()),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

} // namespace
