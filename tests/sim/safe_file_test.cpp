// The virtual printer program's own files: read only when they are regular
// files of a bounded size, replaced whole through a new file.

#include "fakes/temp_dir.h"
#include "sim/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace tessaly::sim {
namespace {

namespace fs = std::filesystem;

TEST(ReadRegularFile, ReadsOnlyRegularFilesUpToTheLimit)
{
    test::TempDir dir;
    std::ofstream(dir.File("eight")) << "12345678";
    std::ofstream(dir.File("nine")) << "123456789";
    std::ofstream(dir.File("empty"));
    fs::create_symlink(dir.File("eight"), dir.File("link"));
    fs::create_symlink(dir.File("nowhere"), dir.File("dangling"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_directory(dir.File("folder"));

    const struct {
        const char* name;
        ReadOutcome outcome;
        const char* textOrReason;
    } cases[] = {
        {"eight", ReadOutcome::Read, "12345678"},
        {"empty", ReadOutcome::Read, ""},
        {"missing", ReadOutcome::Missing, ""},
        {"nine", ReadOutcome::Refused, "it is larger than 8 bytes"},
        {"link", ReadOutcome::Refused, "it is a symbolic link"},
        {"dangling", ReadOutcome::Refused, "it is a symbolic link"},
        {"fifo", ReadOutcome::Refused, "it is not a regular file"}, // and no wait for a writer
        {"folder", ReadOutcome::Refused, "it is a folder"},
    };
    for (const auto& c : cases) {
        std::string text = "untouched";
        std::string error;
        EXPECT_EQ(ReadRegularFile(dir.File(c.name), 8, text, error), c.outcome) << c.name;
        if (c.outcome == ReadOutcome::Read) {
            EXPECT_EQ(text, c.textOrReason) << c.name;
        } else {
            EXPECT_EQ(text, "untouched") << c.name;
            EXPECT_EQ(error, c.outcome == ReadOutcome::Refused ? c.textOrReason : "") << c.name;
        }
    }
}

TEST(ReplaceFile, PutsANewRegularFileInPlaceWithoutWritingThroughLinks)
{
    test::TempDir dir;
    const std::string victim = dir.File("victim");
    std::ofstream(victim) << "keep";
    // A link at the path itself is replaced, not followed.
    const std::string path = dir.File("state");
    fs::create_symlink(victim, path);
    std::string error;
    ASSERT_TRUE(ReplaceFile(path, "new bytes", error)) << error;
    EXPECT_EQ(test::FileText(victim), "keep");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(test::FileText(path), "new bytes");
    // The permissions any new file gets, not the private ones of a temporary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    // Replacing again leaves nothing beside it.
    ASSERT_TRUE(ReplaceFile(path, "", error)) << error;
    EXPECT_EQ(test::FileText(path), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, FailsWithAReasonAndKeepsTheOldFile)
{
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(ReplaceFile(dir.File("no-such-folder/state"), "x", error));
    EXPECT_NE(error.find("cannot create a new file beside it"), std::string::npos) << error;
    // A folder cannot be replaced by a file: it stays, and no new file is left.
    fs::create_directory(dir.File("folder"));
    std::ofstream(dir.File("folder/inside")) << "keep";
    error.clear();
    EXPECT_FALSE(ReplaceFile(dir.File("folder"), "x", error));
    EXPECT_NE(error.find("cannot put the new file in its place"), std::string::npos) << error;
    EXPECT_EQ(test::FileText(dir.File("folder/inside")), "keep");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace tessaly::sim
