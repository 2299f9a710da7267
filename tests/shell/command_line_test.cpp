// tessaly-desk's command line is answered before any window opens: help,
// version and mistakes work without a display.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#ifndef TESSALY_DESK
#error "TESSALY_DESK must name the built program"
#endif

namespace {

// status stays -1 when the program cannot be started or does not exit normally.
struct Outcome {
    int status;
    std::string output; // stdout and stderr
};

// Runs the built program through the shell with both display variables removed and the xcb
// platform forced, so any attempt to open a window would fail. 2>&1 folds error output into the
// captured text.
Outcome Start(const std::string& arguments)
{
    // No display at all: the answers must not need one.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " + std::string(TESSALY_DESK) + " " + arguments + " 2>&1";
    Outcome run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    // fgets reads at most 511 characters at a time and stops at line ends, so long lines arrive in
    // pieces that are appended in order.
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = ::pclose(pipe);
    // pclose gives a wait status; a program ended by a signal is reported as -1, not as an exit
    // code.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(DeskCommandLine, AnswersHelpVersionAndMistakesWithoutADisplay)
{
    const Outcome help = Start("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: tessaly-desk"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--firmware"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--trace <FILE>"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("TESSALY_TRACE"), std::string::npos) << help.output;

    const Outcome version = Start("--version");
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 tests only for the prefix.
    EXPECT_EQ(version.output.rfind("tessaly-desk ", 0), 0u) << version.output;

    const struct {
        const char* arguments;
        const char* says;
    } mistakes[] = {{"--bogus", "Unknown option 'bogus'"},
                    {"printer.fls", "Unexpected argument 'printer.fls'"},
                    {"--trace", "Missing value after '--trace'"}};
    for (const auto& m : mistakes) {
        const Outcome run = Start(m.arguments);
        // Every mistake exits with 2, apart from the 0 of help and version, and its message points
        // the user to --help.
        EXPECT_EQ(run.status, 2) << m.arguments;
        EXPECT_NE(run.output.find(m.says), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
    }
}

} // namespace
