/*
 * Runs the tessaly-settings program as a child process against a store in a temporary folder, and
 * checks its effects with the same registry readers the programs use. RunTool points
 * XDG_CONFIG_HOME at the folder, so the tests then open tessaly/registry.db inside it, or
 * tessaly/registry-hand.db for --handheld, and RunTool returns the exit status and standard
 * output. Exit status 0 means done, 1 means not found or not stored, and 2 means malformed input.
 * The tests cover the handheld store, refused numbers and commands, and a store path blocked by a
 * folder.
 */
#include "fakes/temp_dir.h"
#include "link/port_names.h"
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/registry_utf16.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

using namespace tessaly;
using tessaly::test::TempDir;

namespace {

// status stays -1 when the pipe cannot be opened or the tool did not end with a normal exit.
struct Result {
    int status = -1;
    std::string out;
};

// Runs tessaly-settings with the store in dir; arguments are passed through
// the shell single-quoted.
Result RunTool(const TempDir& dir, const std::string& args)
{
    // Only the folder and the program path are quoted here; args are pasted as given, so callers
    // quote their own words, as kPorts and kMain do. Standard error is discarded, so out holds
    // only what the tool prints to standard output.
    const std::string command =
        "XDG_CONFIG_HOME='" + dir.Path() + "' '" TESSALY_SETTINGS_TOOL "' " + args + " 2>/dev/null";
    Result r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buffer[256];
    std::size_t n;
    // Output is read in 256-byte chunks until end of file, so output of any length is kept whole.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // A tool ended by a signal yields -1, which no expectation below accepts.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The single quotes keep the shell from treating the backslashes in the key path.
const std::string kPorts = "'Software\\Quorvel\\Tessaly\\Ports'";
const std::string kMain = "'Software\\Quorvel\\Tessaly'";

} // namespace

TEST(SettingsTool, WritesValuesThatTheProgramsRead)
{
    TempDir dir;
    EXPECT_EQ(RunTool(dir, "set-string " + kPorts + " COM3 /dev/rfcomm0").status, 0);
    EXPECT_EQ(RunTool(dir, "set-dword " + kMain + " uPortType 3").status, 0);
    // 0x238C is 2*4096 + 3*256 + 8*16 + 12 = 9100, so hexadecimal input is accepted and stored as
    // the number it denotes.
    EXPECT_EQ(RunTool(dir, "set-dword " + kMain + " uBaudrate 0x238C").status, 0);

    RegistryStore store(dir.File("tessaly/registry.db"));
    std::string text;
    EXPECT_EQ(RegReadString(store, kPortOverrideKey, "COM3", text), 1);
    EXPECT_EQ(text, "/dev/rfcomm0");
    std::uint32_t value = 0;
    EXPECT_EQ(RegReadDword(store, kTessalyKey, "uPortType", value), 1);
    EXPECT_EQ(value, 3u);
    EXPECT_EQ(RegReadDword(store, kTessalyKey, "uBaudrate", value), 1);
    EXPECT_EQ(value, 9100u);

    // Asking for com3 finds the value written as COM3.
    const Result got = RunTool(dir, "get " + kPorts + " com3"); // names compare without case
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "/dev/rfcomm0\n");
    EXPECT_EQ(RunTool(dir, "get " + kMain + " uBaudrate").out, "9100\n");

    EXPECT_EQ(RunTool(dir, "delete " + kPorts + " COM3").status, 0);
    // Once deleted, the value is not found (status 1), and deleting it again is also status 1
    // rather than success.
    EXPECT_EQ(RunTool(dir, "get " + kPorts + " COM3").status, 1);
    EXPECT_EQ(RunTool(dir, "delete " + kPorts + " COM3").status, 1);
}

TEST(SettingsTool, PresetsTheHandheldsOwnStoreInItsTextForm)
{
    TempDir dir;
    EXPECT_EQ(RunTool(dir, "--handheld set-string " + kMain + " uPort NET127.0.0.1").status, 0);
    EXPECT_EQ(RunTool(dir, "--handheld set-dword " + kMain + " uPortType 2").status, 0);
    EXPECT_EQ(RunTool(dir, "--handheld get " + kMain + " uPort").out, "NET127.0.0.1\n");

    RegistryStore hand(dir.File("tessaly/registry-hand.db"));
    std::string text;
    // The handheld store is read with the wide-string reader, because --handheld writes text in
    // that form.
    EXPECT_EQ(RegReadWideString(hand, kTessalyKey, "uPort", text), 1);
    EXPECT_EQ(text, "NET127.0.0.1");
    // The desktop program's store is left alone.
    EXPECT_EQ(RunTool(dir, "get " + kMain + " uPortType").status, 1);
}

TEST(SettingsTool, RefusesBadInputWithoutTouchingTheStore)
{
    TempDir dir;
    // Each input is refused with status 2: letters, a negative number, 4294967296 (one past the
    // largest 32-bit value), trailing letters, an empty word, and an explicit plus sign.
    for (const char* bad : {"abc", "-1", "4294967296", "12x", "", "+5"})
        EXPECT_EQ(RunTool(dir, "set-dword " + kMain + " uPortType '" + bad + "'").status, 2) << bad;
    EXPECT_EQ(RunTool(dir, "frobnicate " + kMain + " x").status, 2);
    EXPECT_EQ(RunTool(dir, "set-string " + kMain).status, 2);
    EXPECT_EQ(RunTool(dir, "").status, 2);
    // After all the refusals the value still does not exist, so none of them wrote anything.
    EXPECT_EQ(RunTool(dir, "get " + kMain + " uPortType").status, 1);
    // 4294967295, the largest 32-bit value, is accepted and read back unchanged.
    EXPECT_EQ(RunTool(dir, "set-dword " + kMain + " uPortType 4294967295").status, 0);
    EXPECT_EQ(RunTool(dir, "get " + kMain + " uPortType").out, "4294967295\n");
}

TEST(SettingsTool, AStoreThatCannotBeOpenedIsNeitherChangedNorMoved)
{
    TempDir dir;
    // A folder where the store file belongs: the tool works in memory, so
    // every change is refused and the folder stays where it is.
    std::filesystem::create_directories(dir.File("tessaly/registry.db"));
    // Each kind of change, set-string, set-dword and delete, exits with 1 when the store cannot be
    // opened.
    for (const std::string& change : {"set-string " + kPorts + " COM3 /dev/rfcomm0",
                                      "set-dword " + kMain + " uPortType 3", "delete " + kPorts + " COM3"})
        EXPECT_EQ(RunTool(dir, change).status, 1) << change;
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("tessaly/registry.db")));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.File("tessaly")))
        ++entries;
    // The tessaly folder still holds a single entry, the blocking folder, so no file was created
    // or renamed beside it.
    EXPECT_EQ(entries, 1u);
}
