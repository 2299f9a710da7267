#include "support/registry.h"

#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaly;
using tessaly::test::TempDir;

namespace {

const std::string kKey = "Software\\Quorvel\\Tessaly";

class RegistryHelpers : public ::testing::Test {
protected:
    TempDir dir;
    RegistryStore store{dir.File("registry.db")};
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(RegistryHelpers, StringRoundTripStoresTheTerminatingNul)
{
    ASSERT_EQ(RegWriteString(store, kKey, "uPort", "COM3"), 1);
    std::string target = "old";
    EXPECT_EQ(RegReadString(store, kKey, "uPort", target), 1);
    EXPECT_EQ(target, "COM3");
    const auto raw = store.QueryValue(kKey, "uPort");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->type, RegSz);
    EXPECT_EQ(raw->data, std::string("COM3\0", 5));
}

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
    store.SetValue(kKey, "short", RegValue{RegDword, std::string("\x01\x00\x00", 3)});
    store.SetValue(kKey, "long", RegValue{RegDword, std::string(8, '\x01')});
    std::uint32_t target = 77;
    EXPECT_EQ(RegReadDword(store, kKey, "uPortType", target), 1);
    EXPECT_EQ(target, 3u);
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
    EXPECT_TRUE(store.KeyExists("software\\quorvel"));
    std::uint32_t count = 0;
    EXPECT_EQ(RegReadDword(store, "SOFTWARE\\QUORVEL\\TESSALY\\nv", "count", count), 1);
    EXPECT_EQ(count, 2u);
    RegWriteDword(store, kKey + "\\NV", "COUNT", 5);
    RegReadDword(store, kKey + "\\NV", "Count", count);
    EXPECT_EQ(count, 5u);
}

TEST_F(RegistryHelpers, DeleteRemovesAValueOnce)
{
    RegWriteString(store, kKey + "\\NV", "image001", "/tmp/a.bmp,050");
    EXPECT_EQ(RegDeleteValue(store, kKey + "\\NV", "image001"), 1);
    EXPECT_EQ(RegDeleteValue(store, kKey + "\\NV", "image001"), 0);
    std::string target = "x";
    EXPECT_EQ(RegReadString(store, kKey + "\\NV", "image001", target), 0);
    EXPECT_EQ(target, "x");
}

TEST(RegistryStore, ValuesSurviveReopening)
{
    TempDir dir;
    {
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
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(RegistryStore::DefaultPath(), "/somewhere/config/tessaly/registry.db");
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(RegistryStore, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    TempDir dir;
    const std::string path = dir.File("registry.db");
    const std::string garbage = "this is not a settings store, but the user may want it back\n";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 200; ++i)
            out << garbage;
    }
    testing::internal::CaptureStderr();
    RegistryStore store(path);
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_FALSE(store.MovedAsideTo().empty());
    EXPECT_NE(err.find(store.MovedAsideTo()), std::string::npos) << err;
    EXPECT_EQ(ReadFile(store.MovedAsideTo()).substr(0, garbage.size()), garbage);
    EXPECT_FALSE(store.InMemory());
    std::string port = "default";
    EXPECT_EQ(RegReadString(store, kKey, "uPort", port), 0);
    EXPECT_EQ(port, "default");
    EXPECT_EQ(RegWriteString(store, kKey, "uPort", "COM2"), 1);
    RegistryStore reopened(path);
    EXPECT_TRUE(reopened.MovedAsideTo().empty());
    EXPECT_EQ(RegReadString(reopened, kKey, "uPort", port), 1);
    EXPECT_EQ(port, "COM2");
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
            ASSERT_EQ(RegReadDword(store, kKey + "\\Load", name, v), 1) << name;
            EXPECT_EQ(v, static_cast<std::uint32_t>(i));
        }
    }
    std::string last;
    EXPECT_EQ(RegReadString(store, kKey, "shared", last), 1);
    EXPECT_TRUE(last == "p0_149" || last == "p1_149") << last;
}
