// The import folder's rules as the purge and the claim of a name meet them on real machines: a
// clock a little ahead, links and look-alike names, a file replaced while the purge runs, names
// held in other ways. The steps of Start run on a context of the test's making.
#include <gtest/gtest.h>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "FaultEnv.h"
#include "MemoryExhaustion.h"
#include "NamingFixture.h"
#include "StringTable.h"
#include "TestEnv.h"
#include "entry/ExportContext.h"
#include "entry/HostApi.h"
#include "export/FileDescriptor.h"
#include "export/NetpbmWriter.h"
#include "handoff/FileSystem.h"
#include "handoff/HandOffWindow.h"
#include "handoff/ImportFolder.h"
#include "handoff/ImportRules.h"
#include "handoff/OutputName.h"

namespace {

constexpr int64_t kOld = -(kHandOffWindowSeconds + 60);
const std::string kNewImage = "new image";

// An export of Sunset.psd up to its closed file, without a host.
struct CoreExport {
    NamingFixture fixture{"Sunset.psd", 8};
    ExportContext& context = fixture.context;

    // The purge and the naming first, or only the claim of the import folder's Sunset.ppm.
    int16_t Run(const std::string& import, bool purge = true)
    {
        int16_t result = kResultOk;
        if (purge) {
            result = BuildOutputPath(&context);
        } else {
            std::memset(context.outputPath, 0, sizeof(context.outputPath));
            std::strncpy(context.outputPath, (import + "\\Sunset.ppm").c_str(), sizeof(context.outputPath) - 1);
        }
        if (result == kResultOk) {
            result = OpenOutputFile(&context);
        }
        if (result == kResultOk) {
            result = WriteText(&context, kNewImage.c_str());
            CloseOutputFile(&context);
        }
        return result;
    }

    std::string Path() const { return fixture.OutputPath(); }
};

// A fresh folder of the test, its links removed from the Linux side first: Wine's removal would
// go through a link to a folder and empty the folder it points to.
std::string LinkFolder(const std::string& name)
{
    std::string folder = BuildFolder() + "\\testdata\\ImportRulesTest\\" + name;
    EXPECT_EQ(0, RunUnixCommand("rm -rf '" + ToUnixPath(folder) + "'"));
    return FreshFolder(name);
}

bool Link(const std::string& target, const std::string& link, const char* how = "ln -s")
{
    return RunUnixCommand(std::string(how) + " '" + ToUnixPath(target) + "' '" + ToUnixPath(link) + "'") == 0;
}

void WriteDated(const std::string& path, const std::string& bytes, int64_t secondsFromNow)
{
    WriteWholeFile(path, bytes);
    ASSERT_TRUE(DateLastWrite(path, secondsFromNow)) << path;
}

std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

// FAT rounds a write time up to 2 s, a share dates by the server's clock, a time sync steps the
// clock back: a file a little ahead was written a moment ago. The purge leaves it and the claim
// takes the next number; one further off than the window, either way, is old.
TEST(ImportRules, ATimeWithinTheWindowOnEitherSideIsRecent)
{
    const struct {
        const char* name;
        int64_t secondsFromNow;
        bool recent;
    } cases[] = {
        {"1 s ahead", 1, true},
        {"2 s ahead", 2, true},
        {"60 s ahead", 60, true},
        {"within the window behind", -(kHandOffWindowSeconds - 60), true},
        {"past the window ahead", kHandOffWindowSeconds + 60, false},
        {"past the window behind", kOld, false},
    };
    int number = 0;
    for (const auto& c : cases) {
        for (bool purge : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (purge ? ", purge and claim" : ", claim alone"));
            std::string import = ImportFolder(UseTempFolder("times " + std::to_string(++number)));
            CreateDirectoryA(import.c_str(), nullptr);
            WriteDated(import + "\\Sunset.ppm", OwnImageBytes(), c.secondsFromNow);
            WriteDated(import + "\\Other.pfm", OwnImageBytes(), c.secondsFromNow);
            CoreExport exported;
            ASSERT_EQ(kResultOk, exported.Run(import, purge));
            EXPECT_EQ(exported.Path(), import + (c.recent ? "\\Sunset-2.ppm" : "\\Sunset.ppm"));
            EXPECT_EQ(ReadWholeFile(exported.Path()), kNewImage);
            if (c.recent) {
                EXPECT_EQ(ReadWholeFile(import + "\\Sunset.ppm"), OwnImageBytes());
            }
            if (purge) {
                EXPECT_EQ(FileExists(import + "\\Other.pfm"), c.recent);
            }
        }
    }
}

// What stands under the export's name and is not a plain image of its own, in a plain import
// folder and in one that is a link to a folder elsewhere: nothing is written, cut or deleted
// through it, the user's files stay byte for byte, and the export takes the next number. Wine
// shows a Unix link to a file as a plain file and follows it even when told not to.
TEST(ImportRules, LinksAndNamesOfOthersKeepTheirFilesAndTheNameGoesToTheNextNumber)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& import, const std::string& elsewhere)> arrange;
        std::map<std::string, std::string> kept; // paths below the case's folder, and their bytes
    };
    const std::vector<Case> cases = {
        {"link to a file",
         [](const std::string& import, const std::string& elsewhere) {
             WriteDated(elsewhere + "\\Sunset.ppm", "archive", kOld);
             ASSERT_TRUE(Link(elsewhere + "\\Sunset.ppm", import + "\\Sunset.ppm"));
         },
         {{"elsewhere\\Sunset.ppm", "archive"}, {"temp\\LumivastImport\\Sunset.ppm", "archive"}}},
        {"link to a folder",
         [](const std::string& import, const std::string& elsewhere) {
             CreateDirectoryA((elsewhere + "\\Album.ppm").c_str(), nullptr);
             WriteDated(elsewhere + "\\Album.ppm\\photo.ppm", "photo", kOld);
             ASSERT_TRUE(Link(elsewhere + "\\Album.ppm", import + "\\Sunset.ppm"));
         },
         {{"elsewhere\\Album.ppm\\photo.ppm", "photo"}}},
        {"hard link",
         [](const std::string& import, const std::string& elsewhere) {
             WriteDated(elsewhere + "\\Kept.ppm", "archive", kOld);
             ASSERT_TRUE(Link(elsewhere + "\\Kept.ppm", import + "\\Sunset.ppm", "ln"));
         },
         {{"elsewhere\\Kept.ppm", "archive"}, {"temp\\LumivastImport\\Sunset.ppm", "archive"}}},
        {"link under the name in another case",
         [](const std::string& import, const std::string& elsewhere) {
             WriteDated(elsewhere + "\\Linked.ppm", "archive", kOld);
             ASSERT_TRUE(Link(elsewhere + "\\Linked.ppm", import + "\\SUNSET.PPM"));
         },
         {{"elsewhere\\Linked.ppm", "archive"}}},
        // Best fit reads U+FF33 as S in 1252; 932 has the character itself. Either way the name
        // is not one the export writes.
        {"name that best fit reads as the export name",
         [](const std::string& import, const std::string&) {
             WriteDated(import + "\\Sunset.ppm", "earlier export", 0);
             std::wstring lookAlike = Wide(import) + L"\\\xFF33unset.ppm";
             ASSERT_TRUE(WriteWholeFile(lookAlike, "user's"));
             ASSERT_TRUE(DateLastWrite(lookAlike, kOld));
         },
         {{"temp\\LumivastImport\\Sunset.ppm", "earlier export"}}},
    };
    for (bool redirected : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (redirected ? " in a redirected folder" : " in a plain folder"));
            std::string root = LinkFolder(std::string(c.name) + (redirected ? " redirected" : " plain"));
            std::string temp = root + "\\temp";
            std::string import = ImportFolder(temp);
            std::string elsewhere = root + "\\elsewhere";
            CreateDirectoryA(temp.c_str(), nullptr);
            CreateDirectoryA(elsewhere.c_str(), nullptr);
            if (redirected) {
                CreateDirectoryA((root + "\\target").c_str(), nullptr);
                ASSERT_TRUE(Link(root + "\\target", import));
            } else {
                CreateDirectoryA(import.c_str(), nullptr);
            }
            PointTempAt(temp);
            c.arrange(import, elsewhere);
            std::wstring lookAlike = Wide(import) + L"\\\xFF33unset.ppm";
            bool userFileThere = FileExists(lookAlike);
            CoreExport exported;
            EXPECT_EQ(kResultOk, exported.Run(import));
            EXPECT_EQ(exported.Path(), import + "\\Sunset-2.ppm");
            EXPECT_EQ(ReadWholeFile(exported.Path()), kNewImage);
            for (const auto& [path, bytes] : c.kept) {
                EXPECT_EQ(ReadWholeFile(root + "\\" + path), bytes) << path;
            }
            EXPECT_EQ(ReadWholeFile(lookAlike), userFileThere ? "user's" : "");
        }
    }
}

// Only a name the export can write is its own: a stem of the name characters (a number after a
// hyphen among them), .ppm or .pfm in any case. Names that a double-byte code page, or 1252,
// can write and the export cannot are the user's.
TEST(ImportRules, OnlyNamesTheExportWritesAreItsOwn)
{
    const struct {
        const wchar_t* name;
        bool own;
    } cases[] = {
        {L"Sunset.ppm", true},
        {L"Sunset-99.pfm", true},
        {L"_NUL.PPM", true},
        {L"My_Photo_(2)+x.Pfm", true},
        {L"My Photo.ppm", false},
        {L"\x00C9t\x00E9.pfm", false},
        {L"photo.final.ppm", false},
        {L"\xFF33unset.ppm", false},
        {L"\x65E5\x672C.ppm", false},
        {L"Sunset~1.ppm", false},
        {L".ppm", false},
        {L"Sunset.ppm.txt", false},
        {L"Sunset.pgm", false},
        {L"Sunset.ppm ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.own, MayBeOwnImage(FILE_ATTRIBUTE_NORMAL, c.name)) << Narrow(c.name, CP_UTF8);
    }
    EXPECT_FALSE(MayBeOwnImage(FILE_ATTRIBUTE_DIRECTORY, L"Sunset.ppm"));
    EXPECT_FALSE(MayBeOwnImage(FILE_ATTRIBUTE_REPARSE_POINT, L"Sunset.ppm"));
}

// Whatever the document's name, in whatever code page, the names the export gives it and its
// numbered forms are what the purge and the claim take for its own.
TEST(ImportRules, EveryNameTheExportGivesIsItsOwn)
{
    std::string import = ImportFolder(UseTempFolder("own names"));
    for (int byte = 1; byte < 256; ++byte) {
        std::string document = "A" + std::string(1, static_cast<char>(byte)) + "b.psd";
        for (int16_t depth : {8, 32}) {
            NamingFixture fixture(document, depth);
            ASSERT_EQ(kResultOk, BuildOutputPath(&fixture.context)) << byte;
            std::string numbered;
            ASSERT_TRUE(NumberedOutputPath(fixture.OutputPath(), 99, numbered));
            for (const std::string& path : {fixture.OutputPath(), numbered}) {
                std::string name = path.substr(import.size() + 1);
                EXPECT_TRUE(MayBeOwnImage(FILE_ATTRIBUTE_ARCHIVE, Widen(name, CP_ACP))) << byte << ": " << name;
            }
        }
    }
}

// Another export (the other module, a second host) replaces a listed file with its new image
// between the purge's listing and its deletion: the purge decides on the file it deletes, so
// the new image stays. The held step is the test's, between the purge's two steps.
TEST(ImportRules, PurgeDeletesOnlyTheFileItLookedAt)
{
    std::string folder = FreshFolder("race");
    WriteDated(folder + "\\Sunset.ppm", OwnImageBytes(), kOld);
    ImportFolderIdentity identity;
    ASSERT_TRUE(IdentifyImportFolder(Wide(folder), identity));
    std::vector<std::wstring> names = ListImageNames(identity);
    ASSERT_EQ(names, std::vector<std::wstring>{L"Sunset.ppm"});

    const std::string newImage = "P6\n2\n1\n65535\n" + std::string(12, '\x01');
    ASSERT_TRUE(DeleteFileA((folder + "\\Sunset.ppm").c_str()));
    WriteWholeFile(folder + "\\Sunset.ppm", newImage);
    EXPECT_EQ(DeleteOldImage(identity, names[0]).fate, EEntryFate::Recent);
    EXPECT_EQ(ReadWholeFile(folder + "\\Sunset.ppm"), newImage);

    ASSERT_TRUE(DateLastWrite(folder + "\\Sunset.ppm", kOld));
    EXPECT_EQ(DeleteOldImage(identity, names[0]).fate, EEntryFate::Deleted);
    EXPECT_FALSE(FileExists(folder + "\\Sunset.ppm"));
}

// A file that waits for its deletion (another program holds it, sharing deletion) keeps its name
// until that program lets it go: the export's image must not take it and vanish with it. The
// deletion is marked through a handle of its own, as Windows keeps it pending: a plain DeleteFile
// on Windows 10 and later deletes with POSIX semantics, which frees the name at once.
TEST(ImportRules, FileWaitingForItsDeletionHoldsTheName)
{
    std::string import = ImportFolder(UseTempFolder("pending"));
    CreateDirectoryA(import.c_str(), nullptr);
    WriteDated(import + "\\Sunset.ppm", "pending", kOld);
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE holder =
        CreateFileA((import + "\\Sunset.ppm").c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    HANDLE deleter =
        CreateFileA((import + "\\Sunset.ppm").c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(deleter, INVALID_HANDLE_VALUE);
    FILE_DISPOSITION_INFO disposition{TRUE};
    ASSERT_TRUE(SetFileInformationByHandle(deleter, FileDispositionInfo, &disposition, sizeof(disposition)));
    CloseHandle(deleter);
    CoreExport exported;
    int16_t result = exported.Run(import);
    CloseHandle(holder);
    ASSERT_EQ(kResultOk, result);
    EXPECT_EQ(exported.Path(), import + "\\Sunset-2.ppm");
    EXPECT_EQ(ReadWholeFile(exported.Path()), kNewImage);
}

// A numbered name that cannot be taken for another reason than a holder is passed over.
TEST(ImportRules, NumberedNameThatFailsOtherwiseIsPassedOver)
{
    std::string import = ImportFolder(UseTempFolder("passed over"));
    CreateDirectoryA(import.c_str(), nullptr);
    WriteWholeFile(import + "\\Sunset.ppm", "recent");
    WriteWholeFile(import + "\\Sunset-2.ppm", "recent");
    CreateDirectoryA((import + "\\Sunset-3.ppm").c_str(), nullptr);
    CoreExport exported;
    ASSERT_EQ(kResultOk, exported.Run(import));
    EXPECT_EQ(exported.Path(), import + "\\Sunset-4.ppm");
    EXPECT_EQ(ReadWholeFile(exported.Path()), kNewImage);
}

// A scanner that shares deletion still reads a file the export deletes: with POSIX semantics the
// name is free at once for the next export, else only once the reader lets go. Each way alone.
TEST(ImportRules, DeletionFreesTheNameAtOnceWherePosixSemanticsAreTaken)
{
    const struct {
        const char* name;
        bool (*mark)(void* file);
        bool freedAtOnce;
    } cases[] = {
        {"POSIX semantics", MarkForPosixDeletion, true},
        {"pending until the last handle, forced", MarkForPendingDeletion, false},
    };
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = FreshFolder(std::string("deletion ") + c.name) + "\\Sunset.ppm";
        WriteWholeFile(path, OwnImageBytes());
        HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
        HANDLE deleter = CreateFileA(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        ASSERT_NE(deleter, INVALID_HANDLE_VALUE);
        // Where the file system refuses POSIX semantics (Wine 8 does), the deletion falls back.
        bool marked = c.mark(deleter);
        bool freedAtOnce = c.freedAtOnce && marked;
        if (!marked) {
            EXPECT_TRUE(c.freedAtOnce) << "only POSIX semantics may be refused";
            EXPECT_TRUE(MarkForDeletion(deleter));
        }
        CloseHandle(deleter);
        HANDLE next = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        EXPECT_EQ(next != INVALID_HANDLE_VALUE, freedAtOnce);
        if (next != INVALID_HANDLE_VALUE) {
            CloseHandle(next);
        }
        char byte = 0;
        DWORD read = 0;
        EXPECT_TRUE(ReadFile(reader, &byte, 1, &read, nullptr) && read == 1 && byte == 'P') << "the reader goes on";
        CloseHandle(reader);
        EXPECT_EQ(FileExists(path), freedAtOnce) << "only the new file is left";
    }
}

// The run-time has no descriptor left for the new file: the file goes again through its handle,
// so that "nothing was written" holds.
TEST(ImportRules, NoDescriptorForTheNewFileLeavesNoFile)
{
    std::string import = ImportFolder(UseTempFolder("no descriptor"));
    CreateDirectoryA(import.c_str(), nullptr);
    std::vector<int> taken;
    for (int descriptor; taken.size() < 100000 && (descriptor = _open("NUL", _O_RDONLY)) != -1;) {
        taken.push_back(descriptor);
    }
    CoreExport exported;
    int16_t result = exported.Run(import, false);
    for (int descriptor : taken) {
        _close(descriptor);
    }
    EXPECT_EQ(result, kResultOpen);
    EXPECT_EQ(exported.context.fileDescriptor, -1);
    EXPECT_EQ(FileNamesIn(import), std::vector<std::string>{});
}

// A close that fails (a share's write-behind error) leaves a file that may lack its end: it is
// deleted while it is the file that was written, and another file put under the name stays. The
// test closes the handle behind the run-time's back, so that the run-time's close fails.
TEST(ImportRules, FailedCloseDeletesOnlyTheFileItWrote)
{
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "another file under the name" : "the file written");
        std::string import = ImportFolder(UseTempFolder(replaced ? "close replaced" : "close same"));
        CreateDirectoryA(import.c_str(), nullptr);
        CoreExport exported;
        ExportContext& context = exported.context;
        std::strncpy(context.outputPath, (import + "\\Sunset.ppm").c_str(), sizeof(context.outputPath) - 1);
        ASSERT_EQ(OpenOutputFile(&context), kResultOk);
        ASSERT_EQ(WriteText(&context, "P6\n"), kResultOk);
        if (replaced) {
            std::string unixPath = ToUnixPath(import + "\\Sunset.ppm");
            ASSERT_EQ(RunUnixCommand("printf other > '" + unixPath + ".new' && mv '" + unixPath + ".new' '" + unixPath + "'"), 0);
        }
        ASSERT_TRUE(CloseHandle(reinterpret_cast<HANDLE>(_get_osfhandle(context.fileDescriptor))));
        EXPECT_EQ(CloseOutputFile(&context), kResultWrite);
        EXPECT_EQ(context.fileDescriptor, -1);
        EXPECT_EQ(FileExists(import + "\\Sunset.ppm"), replaced);
        if (replaced) {
            EXPECT_EQ(ReadWholeFile(import + "\\Sunset.ppm"), "other");
        }
    }
}

// A program maps the file the export is writing when a write fails: the system refuses its
// deletion, so it stays, and the next export after the window takes it, cut short as it is.
TEST(ImportRules, UnfinishedImageThatCannotBeDeletedGoesWithTheNextExportAfterTheWindow)
{
    std::string import = ImportFolder(UseTempFolder("mapped unfinished"));
    CreateDirectoryA(import.c_str(), nullptr);
    UnmountLazily(import); // left by an earlier run that failed
    ASSERT_TRUE(MountTmpfs(import, "size=64k"));
    std::string path = import + "\\Sunset.ppm";
    CoreExport exported;
    ExportContext& context = exported.context;
    std::strncpy(context.outputPath, path.c_str(), sizeof(context.outputPath) - 1);
    ASSERT_EQ(OpenOutputFile(&context), kResultOk);
    ASSERT_EQ(WriteText(&context, "P6\n4000\n3000\n65535\n"), kResultOk);
    HANDLE viewer = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
    HANDLE mapping = CreateFileMappingA(viewer, nullptr, PAGE_READONLY, 0, 0, nullptr);
    ASSERT_NE(mapping, nullptr);
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(RunUnixCommand("dd if=/dev/zero of='" + ToUnixPath(import) + "/filler.bin' bs=4k 2>/dev/null"), -1);
    std::string row(16384, '\x7F');
    EXPECT_EQ(WriteOutputBytes(&context, row.data(), static_cast<uint32_t>(row.size())), kResultWrite);
    EXPECT_EQ(context.fileDescriptor, -1);
    EXPECT_TRUE(FileExists(path)) << "the system refused the deletion of a mapped file";
    UnmapViewOfFile(view);
    CloseHandle(mapping);
    CloseHandle(viewer);
    ASSERT_TRUE(DeleteFileA((import + "\\filler.bin").c_str()));

    ASSERT_TRUE(DateLastWrite(path, kOld));
    CoreExport next;
    ASSERT_EQ(next.Run(import), kResultOk);
    EXPECT_EQ(next.Path(), path);
    EXPECT_EQ(ReadWholeFile(path), kNewImage);
    EXPECT_TRUE(Unmount(import));
}

// Out of memory in the claim, which finds an image of an earlier export under the name: the
// failure goes up to the caller, and no handle stays, so the folder can be removed and made again.
TEST(ImportRules, NoMemoryInTheClaimLeavesNoHandle)
{
    std::string import = ImportFolder(UseTempFolder("claim without memory"));
    CreateDirectoryA(import.c_str(), nullptr);
    WriteWholeFile(import + "\\Sunset.ppm", OwnImageBytes());
    CoreExport exported;
    {
        MemoryExhaustion exhaustion;
        EXPECT_THROW(exported.Run(import, false), std::bad_alloc);
    }
    EXPECT_EQ(exported.context.fileDescriptor, -1);
    EXPECT_EQ(ReadWholeFile(import + "\\Sunset.ppm"), OwnImageBytes());
    EXPECT_TRUE(DeleteFileA((import + "\\Sunset.ppm").c_str()));
    EXPECT_TRUE(RemoveDirectoryA(import.c_str()));
    EXPECT_TRUE(CreateDirectoryA(import.c_str(), nullptr));
}
