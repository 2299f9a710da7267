// The progress bar: drawn on a terminal only, cleared around every result
// line so that lines never carry pieces of it, and gone at the end.
#include "cli/progress_board.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tessaly::cli {
namespace {

// A stream in memory that the board writes to.
class Captured {
public:
    Captured() : file_(std::tmpfile()) {}
    ~Captured() { std::fclose(file_); }
    std::FILE* File() { return file_; }
    std::string Text()
    {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* file_;
};

TEST(ProgressBoard, WithoutATerminalWritesOnlyTheLines)
{
    Captured lines, err;
    {
        ProgressBoard board(lines.File(), err.File(), false, 2);
        board.SetProgress(0, 40);
        board.WriteLines("tcp:127.0.0.1:9100: OK written\n");
        board.SetProgress(1, 80);
        board.SetDone(1);
    }
    EXPECT_EQ(lines.Text(), "tcp:127.0.0.1:9100: OK written\n");
    EXPECT_EQ(err.Text(), "");
}

TEST(ProgressBoard, OnATerminalDrawsTheBarAndClearsItAroundLinesAndAtTheEnd)
{
    Captured lines, err;
    {
        ProgressBoard board(lines.File(), err.File(), true, 2);
        board.SetProgress(0, 50); // the two printers together: 25 %
        board.SetProgress(0, 50); // unchanged: not drawn again
        board.WriteLines("a: OK\n");
        board.SetDone(0);
    }
    const std::string bar25 = ProgressBoard::BarText(25, 0, 2, 30);
    const std::string bar50 = ProgressBoard::BarText(50, 1, 2, 30);
    EXPECT_EQ(err.Text(), "\r\033[K" + bar25 + "\r\033[K" + "\r\033[K" + bar25 + "\r\033[K" + bar50 + "\r\033[K");
    EXPECT_EQ(lines.Text(), "a: OK\n");
}

TEST(ProgressBoard, BarText)
{
    EXPECT_EQ(ProgressBoard::BarText(0, 0, 1, 10), "[          ]   0%");
    EXPECT_EQ(ProgressBoard::BarText(55, 0, 1, 10), "[#####     ]  55%");
    EXPECT_EQ(ProgressBoard::BarText(100, 3, 3, 10), "[##########] 100% 3/3 printers done");
    EXPECT_EQ(ProgressBoard::BarText(140, 0, 1, 4), "[####] 100%");
}

} // namespace
} // namespace tessaly::cli
