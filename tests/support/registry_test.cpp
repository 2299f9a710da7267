/*
 * Exercises the registry-style read, write and delete helpers over a RegistryStore kept in a file.
 * Typed reads succeed only for the exact stored type and size, and key paths and value names match
 * without regard to case. Other tests reopen the file to check persistence, and damage the file to
 * check that it is moved aside and replaced by a fresh one. Files that are locked, unreadable or
 * blocked are left untouched while the run falls back to memory. The last tests cover two
 * processes writing at once and transactions that commit all of their changes or none.
 */
#include "support/registry.h"

#include "fakes/store_races.h"
#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaly;
using tessaly::test::StoreLockHolder;
using tessaly::test::TempDir;

namespace {

const std::string kKey = "Software\\Quorvel\\Tessaly";

// Each test gets a fresh temporary folder and a store on a file inside it; dir is declared first
// so it is built before store asks it for a path.
class RegistryHelpers : public ::testing::Test {
protected:
    TempDir dir;
    RegistryStore store{dir.File("registry.db")};
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(RegistryHelpers, StringRoundTripStoresTheTerminatingNul)
{
    // The helpers report success as 1 and failure as 0.
    ASSERT_EQ(RegWriteString(store, kKey, "uPort", "COM3"), 1);
    std::string target = "old";
    EXPECT_EQ(RegReadString(store, kKey, "uPort", target), 1);
    EXPECT_EQ(target, "COM3");
    const auto raw = store.QueryValue(kKey, "uPort");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->type, RegSz);
    // Five stored bytes: the four characters of COM3 and the terminating NUL.
    EXPECT_EQ(raw->data, std::string("COM3\0", 5));
}

// Each case fails for a different reason, and none of them may touch the target.
TEST_F(RegistryHelpers, StringReadFailuresLeaveTheTargetAlone)
{
    RegWriteDword(store, kKey, "uBaudrate", 9600);
    store.SetValue(kKey, "blob", RegValue{RegBinary, "xy"});
    struct Case {
        const char* key;
        const char* name;
    } cases[] = {
        {"Software\\Nobody", "uPort"}, // key missing
        {kKey.c_str(), "missing"},      // value missing
        {kKey.c_str(), "uBaudrate"},    // a REG_DWORD
        {kKey.c_str(), "blob"},         // a REG_BINARY
    };
    for (const auto& c : cases) {
        std::string target = "unchanged";
        EXPECT_EQ(RegReadString(store, c.key, c.name, target), 0) << c.name;
        EXPECT_EQ(target, "unchanged") << c.name;
    }
}

TEST_F(RegistryHelpers, EmptyStringValueClearsTheTargetButFails)
{
    // Data of size 0 has no NUL at all, so the read fails even though it empties the target.
    store.SetValue(kKey, "empty", RegValue{RegSz, ""});
    std::string target = "something";
    EXPECT_EQ(RegReadString(store, kKey, "empty", target), 0);
    EXPECT_EQ(target, "");
    // A text of its NUL alone is size 1: an empty text that reads fine.
    RegWriteString(store, kKey, "blank", "");
    target = "something";
    EXPECT_EQ(RegReadString(store, kKey, "blank", target), 1);
    EXPECT_EQ(target, "");
}

TEST_F(RegistryHelpers, DwordAcceptsOnlyFourByteDwordsAndZeroesTheTargetOtherwise)
{
    RegWriteDword(store, kKey, "uPortType", 3);
    RegWriteString(store, kKey, "text", "3");
    // Three bytes and eight bytes bracket the only size a DWORD read accepts, which is four.
    store.SetValue(kKey, "short", RegValue{RegDword, std::string("\x01\x00\x00", 3)});
    store.SetValue(kKey, "long", RegValue{RegDword, std::string(8, '\x01')});
    std::uint32_t target = 77;
    EXPECT_EQ(RegReadDword(store, kKey, "uPortType", target), 1);
    EXPECT_EQ(target, 3u);
    // Unlike string reads, every failed DWORD read sets the target to 0, including a missing value
    // or key.
    for (const char* name : {"text", "short", "long", "missing"}) {
        target = 77;
        EXPECT_EQ(RegReadDword(store, kKey, name, target), 0) << name;
        EXPECT_EQ(target, 0u) << name;
    }
    target = 77;
    EXPECT_EQ(RegReadDword(store, "Software\\Nobody", "uPortType", target), 0);
    EXPECT_EQ(target, 0u);
}

TEST_F(RegistryHelpers, KeysAndNamesIgnoreCaseAndWritingCreatesTheWholePath)
{
    RegWriteDword(store, "Software\\Quorvel\\Tessaly\\NV", "Count", 2);
    // Writing under NV created every key above it, here found again in lower case.
    EXPECT_TRUE(store.KeyExists("software\\quorvel"));
    std::uint32_t count = 0;
    EXPECT_EQ(RegReadDword(store, "SOFTWARE\\QUORVEL\\TESSALY\\nv", "count", count), 1);
    EXPECT_EQ(count, 2u);
    // COUNT and Count name the same value, so this overwrites 2 with 5 instead of adding a second
    // value.
    RegWriteDword(store, kKey + "\\NV", "COUNT", 5);
    RegReadDword(store, kKey + "\\NV", "Count", count);
    EXPECT_EQ(count, 5u);
}

TEST_F(RegistryHelpers, DeleteRemovesAValueOnce)
{
    RegWriteString(store, kKey + "\\NV", "image001", "/tmp/a.bmp,050");
    EXPECT_EQ(RegDeleteValue(store, kKey + "\\NV", "image001"), 1);
    // Nothing is left to delete the second time, so it returns 0.
    EXPECT_EQ(RegDeleteValue(store, kKey + "\\NV", "image001"), 0);
    std::string target = "x";
    EXPECT_EQ(RegReadString(store, kKey + "\\NV", "image001", target), 0);
    EXPECT_EQ(target, "x");
}

TEST(RegistryStore, ValuesSurviveReopening)
{
    TempDir dir;
    {
        // The first store is closed at the end of its block, so the second one reads only what
        // reached the file.
        RegistryStore store(dir.File("sub/registry.db"));
        RegWriteString(store, kKey, "uPort", "NET10.0.0.7");
    }
    RegistryStore again(dir.File("sub/registry.db"));
    std::string port;
    EXPECT_EQ(RegReadString(again, kKey, "uPort", port), 1);
    EXPECT_EQ(port, "NET10.0.0.7");
}

TEST(RegistryStore, DefaultPathFollowsXdgConfigHome)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The old value is copied before setenv runs and is restored afterwards, so later tests see
    // the environment unchanged.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    // The store lives at XDG_CONFIG_HOME followed by tessaly/registry.db.
    EXPECT_EQ(RegistryStore::DefaultPath(), "/somewhere/config/tessaly/registry.db");
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// Files SQLite finds damaged: not a database at all, or a database whose
// pages fail the quick check.
TEST(RegistryStore, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty)
{
    // Sixty bytes per line, written 200 times, gives a 12000-byte file with no database header.
    const std::string garbage = "this is not a settings store, but the user may want it back\n";
    const struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
    } cases[] = {
        {"garbage bytes",
         [&](const std::string& path) {
             std::ofstream out(path, std::ios::binary);
             for (int i = 0; i < 200; ++i)
                 out << garbage;
         }},
        {"failed quick check",
         [](const std::string& path) {
             {
                 RegistryStore store(path);
                 // Committing the 400 writes of 60 characters together makes the file large enough
                 // that the scribble below lands inside database data.
                 RegistryTransaction many(store);
                 for (int i = 0; i < 400; ++i)
                     RegWriteString(store, kKey + "\\NV", "image" + std::to_string(i), std::string(60, 'x'));
                 ASSERT_TRUE(many.Commit());
             }
             // Scribble over the second page: the file header stays valid.
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             // The write starts 8 bytes past offset 4096 and covers 2000 bytes, so the first 4096
             // bytes, which hold the header, are untouched.
             file.seekp(4096 + 8);
             const std::string scribble(2000, '\x5A');
             file.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("registry.db");
        c.damage(path);
        // The damaged bytes are kept so the moved-aside file can be compared with them byte for
        // byte.
        const std::string before = ReadFile(path);
        // Only the constructor's output is captured; its message must name the file the damage was
        // moved to.
        testing::internal::CaptureStderr();
        RegistryStore store(path);
        const std::string err = testing::internal::GetCapturedStderr();

        ASSERT_FALSE(store.MovedAsideTo().empty());
        EXPECT_NE(err.find(store.MovedAsideTo()), std::string::npos) << err;
        EXPECT_TRUE(ReadFile(store.MovedAsideTo()) == before) << "the moved file differs";
        // The store is back on disk at the original path rather than in memory, so the write below
        // must survive reopening.
        EXPECT_FALSE(store.InMemory());
        std::string port = "default";
        EXPECT_EQ(RegReadString(store, kKey, "uPort", port), 0);
        EXPECT_EQ(port, "default");
        EXPECT_EQ(RegWriteString(store, kKey, "uPort", "COM2"), 1);
        RegistryStore reopened(path);
        // A healthy file moves nothing aside, so MovedAsideTo is empty on the second open.
        EXPECT_TRUE(reopened.MovedAsideTo().empty());
        EXPECT_EQ(RegReadString(reopened, kKey, "uPort", port), 1);
        EXPECT_EQ(port, "COM2");
    }
}

namespace {

// What a program found when it opened a store that it could not use.
struct OpenOutcome {
    bool inMemory = false;
    std::string port;   // "uPort" as read at the start
    bool writes = false; // whether a write worked (in memory)
    std::string err;     // what it said on stderr
};

// Opens the store in a child process, as the user `nobody` when asked (so
// that file permissions hold even for root), and reports what it found.
OpenOutcome OpenInChild(const std::string& path, bool asNobody, const TempDir& dir)
{
    const std::string report = dir.File("report.txt");
    const std::string errFile = dir.File("stderr.txt");
    const pid_t child = fork();
    if (child == 0) {
        FILE* err = std::freopen(errFile.c_str(), "w", stderr);
        // Exit code 2 marks a child that could not set itself up; the ids are dropped only when
        // running as root, and the group goes first because after setuid the process could no
        // longer change it.
        if (!err || (asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)))
            _exit(2);
        // Each child opens its own store on the shared path.
        RegistryStore store(path, std::chrono::milliseconds(100));
        std::string port = "(none)";
        RegReadString(store, kKey, "uPort", port);
        const bool writes = RegWriteDword(store, kKey, "uPortType", 2) == 1;
        std::uint32_t back = 0;
        RegReadDword(store, kKey, "uPortType", back);
        std::fflush(stderr);
        // Three space-separated fields; the bools print as 0 or 1, and the port comes last and has
        // no spaces, so the parent can read it back with >>.
        std::ofstream(report) << store.InMemory() << ' ' << (writes && back == 2) << ' ' << port;
        // _exit ends the child without running the test framework's exit handlers or the parent's
        // copied destructors.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that failed its setup or crashed shows up here as a failed expectation.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    OpenOutcome out;
    std::ifstream in(report);
    in >> out.inMemory >> out.writes >> out.port;
    out.err = ReadFile(errFile);
    return out;
}

} // namespace

// A store that is busy, read-only or cannot be opened is the user's healthy
// file: it stays where it is, untouched, and the run works in memory.
TEST(RegistryStore, AStoreThatCannotBeUsedNowIsKeptAndTheRunWorksInMemory)
{
    const struct Case {
        const char* name;
        bool asNobody;
        mode_t fileMode;      // 0: leave as created
        bool folderInItsPlace;
        bool exclusiveLock;   // another program holds the file
        const char* portSeen; // what the run reads: the file's value or nothing
    } cases[] = {
        {"locked by another program", false, 0, false, true, "(none)"},
        {"read-only file", true, 0444, false, false, "COM7"},
        {"unreadable file", true, 0000, false, false, "(none)"},
        {"a folder in its place", false, 0, true, false, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The folder is opened to everyone so that a child running as nobody can reach the file,
        // and only the file's own mode decides the outcome.
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
        const std::string path = dir.File("registry.db");
        if (c.folderInItsPlace) {
            std::filesystem::create_directory(path);
        } else {
            // The healthy file is written before any permissions change and closed at the end of
            // this block.
            RegistryStore store(path);
            RegWriteString(store, kKey, "uPort", "COM7");
        }
        const std::string before = c.folderInItsPlace ? "" : ReadFile(path);
        // A mode of zero means leave as created, so the unreadable case gets its no-permission
        // mode from the second branch, not the first.
        if (c.fileMode)
            std::filesystem::permissions(path, static_cast<std::filesystem::perms>(c.fileMode));
        else if (!c.folderInItsPlace && c.asNobody)
            std::filesystem::permissions(path, std::filesystem::perms::none);
        // Only the locked case holds the file, and the lock is dropped once the child has
        // finished, before the parent reads and reopens the file.
        std::optional<StoreLockHolder> holder;
        if (c.exclusiveLock)
            holder.emplace(path, StoreLockHolder::Exclusive);

        const OpenOutcome out = OpenInChild(path, c.asNobody, dir);
        holder.reset();

        EXPECT_TRUE(out.inMemory);
        EXPECT_TRUE(out.writes);
        EXPECT_EQ(out.port, c.portSeen);
        // Exactly one line on stderr, and it names the path.
        EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
        EXPECT_NE(out.err.find(path), std::string::npos) << out.err;
        EXPECT_EQ(std::filesystem::is_directory(path), c.folderInItsPlace);
        if (!c.folderInItsPlace) {
            // Owner read and write are restored so the parent can compare the bytes and reopen the
            // store.
            std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            EXPECT_TRUE(ReadFile(path) == before) << "the file was changed";
            RegistryStore again(path);
            std::string port;
            EXPECT_EQ(RegReadString(again, kKey, "uPort", port), 1);
            EXPECT_EQ(port, "COM7");
        }
        // No entry in the folder may carry the .damaged- marker, so nothing was moved aside.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

TEST(RegistryStore, UnusablePlaceFallsBackToMemoryAndStillWorks)
{
    TempDir dir;
    // The folder of the store is a plain file: nothing can be created there.
    std::ofstream(dir.File("config")) << "a file, not a folder";
    testing::internal::CaptureStderr();
    RegistryStore store(dir.File("config/tessaly/registry.db"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.InMemory());
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(RegWriteDword(store, kKey, "uPortType", 1), 1);
    std::uint32_t v = 0;
    EXPECT_EQ(RegReadDword(store, kKey, "uPortType", v), 1);
    EXPECT_EQ(v, 1u);
}

TEST(RegistryStore, TwoProgramsWritingAtOnceLoseNothing)
{
    TempDir dir;
    const std::string path = dir.File("registry.db");
    { RegistryStore create(path); }
    constexpr int kWrites = 150;
    pid_t children[2];
    // Each child makes 300 writes: 150 distinct DWORDs under Load, each followed by an overwrite
    // of the one shared string.
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            int failures = 0;
            {
                RegistryStore store(path);
                for (int i = 0; i < kWrites; ++i) {
                    const std::string name = "p" + std::to_string(c) + "_" + std::to_string(i);
                    failures += RegWriteDword(store, kKey + "\\Load", name, static_cast<std::uint32_t>(i)) == 1 ? 0 : 1;
                    failures += RegWriteString(store, kKey, "shared", name) == 1 ? 0 : 1;
                }
            }
            // Any failed write makes the child exit with 1, which the parent's check below
            // catches.
            _exit(failures == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    RegistryStore store(path);
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kWrites; ++i) {
            std::uint32_t v = 9999;
            const std::string name = "p" + std::to_string(c) + "_" + std::to_string(i);
            // All 300 distinct values must be there with the number each child wrote.
            ASSERT_EQ(RegReadDword(store, kKey + "\\Load", name, v), 1) << name;
            EXPECT_EQ(v, static_cast<std::uint32_t>(i));
        }
    }
    std::string last;
    EXPECT_EQ(RegReadString(store, kKey, "shared", last), 1);
    // Each child's final shared write is its own name 149, and whichever child finished last wins.
    EXPECT_TRUE(last == "p0_149" || last == "p1_149") << last;
}

TEST_F(RegistryHelpers, ATransactionSavesAllOfItsChangesOrNone)
{
    RegWriteDword(store, kKey, "uBaudrate", 9600);
    {
        // Destroyed without Commit, so both writes are discarded, including the creation of the NV
        // key.
        RegistryTransaction abandoned(store);
        EXPECT_TRUE(abandoned.Began());
        RegWriteDword(store, kKey, "uBaudrate", 19200);
        RegWriteString(store, kKey + "\\NV", "image001", "/tmp/a.bmp,050");
    }
    std::uint32_t rate = 0;
    RegReadDword(store, kKey, "uBaudrate", rate);
    EXPECT_EQ(rate, 9600u);
    EXPECT_FALSE(store.KeyExists(kKey + "\\NV"));

    // An inner transaction joins the outer one; the outer one decides.
    {
        RegistryTransaction outer(store);
        RegWriteDword(store, kKey, "uBaudrate", 38400);
        {
            RegistryTransaction inner(store);
            // Deleting an absent value returns 0 without failing the transaction.
            EXPECT_EQ(RegDeleteValue(store, kKey, "missing"), 0); // nothing there is no failure
            RegWriteDword(store, kKey + "\\NV", "Count", 1);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    RegReadDword(store, kKey, "uBaudrate", rate);
    EXPECT_EQ(rate, 38400u);
    std::uint32_t count = 0;
    EXPECT_EQ(RegReadDword(store, kKey + "\\NV", "Count", count), 1);

    // An inner transaction that gives up takes the outer one with it.
    {
        RegistryTransaction outer(store);
        RegWriteDword(store, kKey, "uBaudrate", 57600);
        { RegistryTransaction inner(store); }
        EXPECT_EQ(RegWriteDword(store, kKey, "uParity", 2), 0);
        EXPECT_FALSE(outer.Commit());
    }
    RegReadDword(store, kKey, "uBaudrate", rate);
    EXPECT_EQ(rate, 38400u);
}

TEST(RegistryStore, ATransactionThatCannotTakeTheStoreSavesNothingOfItsRecord)
{
    TempDir dir;
    const std::string path = dir.File("registry.db");
    RegistryStore store(path, std::chrono::milliseconds(50));
    RegWriteString(store, kKey, "uPort", "COM1");
    // Another holder keeps a write lock, so the transaction below cannot begin.
    StoreLockHolder other(path, StoreLockHolder::WriteLock);
    RegistryTransaction record(store);
    EXPECT_FALSE(record.Began());
    // A write made inside a transaction that never began fails and leaves COM1 in the store.
    EXPECT_EQ(RegWriteString(store, kKey, "uPort", "COM2"), 0);
    EXPECT_FALSE(record.Commit());
    std::string port;
    EXPECT_EQ(RegReadString(store, kKey, "uPort", port), 1);
    EXPECT_EQ(port, "COM1");
}
