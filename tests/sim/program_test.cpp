// tessaly-printer-sim as a program, over real loopback TCP: each test starts
// the built program on a port the system picks and talks to it with a plain
// socket.

#include "fakes/recording_seam.h"
#include "fakes/sim_process.h"
#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built program"
#endif

namespace {

using tessaly::test::Bytes;
using tessaly::test::Hex;
using Clock = std::chrono::steady_clock;

// The program with the given options on a port the system picks.
class SimProcess : public tessaly::test::SimProcess {
public:
    explicit SimProcess(std::vector<std::string> args)
        : tessaly::test::SimProcess(TESSALY_PRINTER_SIM, std::move(args), 60)
    {
    }
};

class Client {
public:
    explicit Client(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~Client() { ::close(fd_); }
    bool Connected() const { return connected_; }

    void Send(const std::string& hex)
    {
        const std::string bytes = Bytes(hex);
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // Reads until `count` bytes came or the time is up; counts the reads
    // that brought bytes.
    std::string Receive(std::size_t count, int timeoutMs = 3000)
    {
        std::string got;
        reads = 0;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (got.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::recv(fd_, buffer, std::min(sizeof buffer, count - got.size()), 0);
            if (n <= 0) {
                closed = n == 0 || errno == ECONNRESET;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
            ++reads;
        }
        return Hex(got);
    }
    // Reads and counts bytes until `count` came, the printer closed or
    // nothing came for timeoutMs; the last byte read goes to `last`.
    std::size_t Drain(std::size_t count, char& last, int timeoutMs = 10000)
    {
        std::size_t got = 0;
        char buffer[65536];
        while (got < count) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                break;
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
            last = buffer[n - 1];
        }
        return got;
    }
    int Fd() const { return fd_; }
    int reads = 0;
    bool closed = false; // the printer closed or reset the connection

private:
    int fd_ = -1;
    bool connected_ = false;
};

using tessaly::test::FileText;

// A client that connects now is served: it reads the model name.
void ExpectServed(int port)
{
    Client c(port);
    ASSERT_TRUE(c.Connected());
    c.Send("1D 49 43");
    EXPECT_EQ(c.Receive(8), "5F 5A 4D 50 2D 54 37 00");
}

// Begins the setting mode and sets switch 6 to all ones.
void SetSwitch6(Client& c)
{
    c.Send("1D 28 45 03 00 01 49 4E");
    EXPECT_EQ(c.Receive(3), "37 20 00");
    c.Send("1D 28 45 0B 00 03 06 31 31 31 31 31 31 31 31");
}

TEST(PrinterSimProgram, AnswersIdentificationAndSwitchReadAndWrite)
{
    SimProcess sim({});
    ASSERT_GT(sim.Port(), 0);
    Client c(sim.Port());
    ASSERT_TRUE(c.Connected());
    c.Send("1D 49 43");
    EXPECT_EQ(c.Receive(8), "5F 5A 4D 50 2D 54 37 00");
    c.Send("1D 49 42");
    EXPECT_EQ(c.Receive(9), "5F 51 55 4F 52 56 45 4C 00");
    c.Send("1D 28 45 02 00 04 01");
    EXPECT_EQ(c.Receive(11), "37 21 30 30 30 30 30 31 30 30 00");
    // Begin, the switch write in two writes half a second apart, read back.
    c.Send("1D 28 45 03 00 01 49 4E");
    EXPECT_EQ(c.Receive(3), "37 20 00");
    c.Send("1D 28 45 0B 00 03");
    ::usleep(500 * 1000);
    c.Send("01 32 32 32 31 30 31 30 31");
    c.Send("1D 28 45 02 00 04 01");
    EXPECT_EQ(c.Receive(11), "37 21 30 30 30 31 30 31 30 31 00");
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(PrinterSimProgram, NvDefineThenKeyCodeList)
{
    SimProcess sim({"--key-codes-per-block", "1"});
    Client c(sim.Port());
    ASSERT_TRUE(c.Connected());
    c.Send("1D 28 4C 0F 00 30 43 30 41 42 01 09 00 02 00 31 FF 80 AA 00");
    c.Send("1D 28 4C 0C 00 30 43 30 43 44 01 08 00 01 00 31 FF");
    c.Send("1D 28 4C 04 00 30 40 4B 43");
    EXPECT_EQ(c.Receive(6), "37 72 41 41 42 00");
    c.Send("06");
    EXPECT_EQ(c.Receive(6), "37 72 40 43 44 00");
}

TEST(PrinterSimProgram, SplitRepliesArriveInPieces)
{
    SimProcess sim({"--split", "3", "--split-gap", "100"});
    Client c(sim.Port());
    ASSERT_TRUE(c.Connected());
    const auto start = Clock::now();
    c.Send("1D 49 43");
    EXPECT_EQ(c.Receive(8), "5F 5A 4D 50 2D 54 37 00");
    EXPECT_GE(c.reads, 2); // the pieces came apart
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(150));
}

TEST(PrinterSimProgram, SilentPrinterSendsNothingButStillListens)
{
    SimProcess sim({"--silent"});
    Client c(sim.Port());
    ASSERT_TRUE(c.Connected());
    c.Send("1D 49 43 1B 4D 49");
    EXPECT_EQ(c.Receive(1, 500), "");
    EXPECT_FALSE(c.closed);
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(PrinterSimProgram, ServesOneClientAndRefusesASecondAtOnce)
{
    SimProcess sim({});
    auto first = std::make_unique<Client>(sim.Port());
    ASSERT_TRUE(first->Connected());
    first->Send("1B 4D 49");
    EXPECT_EQ(first->Receive(4), "37 80 39 00");
    {
        // Accepted by the system, then reset by the printer at once.
        Client second(sim.Port());
        ASSERT_TRUE(second.Connected());
        second.Send("1D 49 42");
        EXPECT_EQ(second.Receive(1, 3000), "");
        EXPECT_TRUE(second.closed);
    }
    first->Send("1D 49 42");
    EXPECT_EQ(first->Receive(9), "5F 51 55 4F 52 56 45 4C 00");
    // A client that connects as soon as the first closed is served.
    first.reset();
    ExpectServed(sim.Port());
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(PrinterSimProgram, ClosesAClientThatStaysQuietForTheIdleTimeOut)
{
    SimProcess sim({"--idle-timeout", "1"});
    Client c(sim.Port());
    ASSERT_TRUE(c.Connected());
    // A command every 400 ms for two seconds keeps the connection.
    for (int i = 0; i < 5; ++i) {
        c.Send("1B 4D 49");
        EXPECT_EQ(c.Receive(4), "37 80 39 00");
        ::usleep(400 * 1000);
    }
    EXPECT_EQ(c.Receive(1, 5000), "");
    EXPECT_TRUE(c.closed);
    // The printer is free for the next client.
    ExpectServed(sim.Port());

    // A client waiting for a late reply is not idle.
    SimProcess slow({"--idle-timeout", "1", "--reply-delay", "1800"});
    Client waiting(slow.Port());
    ASSERT_TRUE(waiting.Connected());
    waiting.Send("1B 4D 49");
    EXPECT_EQ(waiting.Receive(4, 5000), "37 80 39 00");
    EXPECT_FALSE(waiting.closed);
}

// A client that sends commands and never reads the replies: the printer
// stops reading from it once 1 MiB of replies wait, also when one short
// command has a long reply, and loses nothing.
TEST(PrinterSimProgram, StopsReadingFromAClientThatTakesNoReplies)
{
    tessaly::test::TempDir dir;
    const std::string log = dir.File("commands.log");
    constexpr std::size_t kReplyBytes = 8001;
    constexpr std::size_t kCommands = 1000; // 8 MB of replies
    SimProcess sim({"--model", std::string(kReplyBytes - 1, 'M'), "--log", log});
    Client c(sim.Port());
    ASSERT_TRUE(c.Connected());
    std::string commands;
    for (std::size_t i = 0; i < kCommands; ++i)
        commands += Bytes("1D 49 43");
    // The writes block once the printer stops reading: they go on aside.
    std::thread writer([&] { ::send(c.Fd(), commands.data(), commands.size(), MSG_NOSIGNAL); });
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (FileText(log).find("takes no replies") == std::string::npos && Clock::now() < deadline)
        ::usleep(50 * 1000);
    ::usleep(500 * 1000);
    const std::string paused = FileText(log);
    EXPECT_NE(paused.find("takes no replies"), std::string::npos);
    // Handled so far: the 1 MiB, what the socket buffers hold and a few
    // commands more.
    std::size_t handled = 0;
    for (std::size_t at = paused.find("Model (GS I C)"); at != std::string::npos;
         at = paused.find("Model (GS I C)", at + 1))
        ++handled;
    EXPECT_LE(handled * kReplyBytes, 4u << 20) << handled;

    char last = 0;
    EXPECT_EQ(c.Drain(kCommands * kReplyBytes, last), kCommands * kReplyBytes);
    EXPECT_EQ(last, '\0');
    writer.join();
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(PrinterSimProgram, DroppedConnectionClosesAndTheNextClientIsServed)
{
    SimProcess sim({"--drop-after", "4"});
    {
        Client c(sim.Port());
        ASSERT_TRUE(c.Connected());
        c.Send("00 00 00 00");
        EXPECT_EQ(c.Receive(1), "");
        EXPECT_TRUE(c.closed);
    }
    // The count starts again for the next connection.
    ExpectServed(sim.Port());
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(PrinterSimProgram, StopsByItselfAfterMaxSeconds)
{
    SimProcess sim({"--max-seconds", "1"});
    ASSERT_GT(sim.Port(), 0);
    EXPECT_EQ(sim.WaitExit(10000), 0);
}

TEST(PrinterSimProgram, StateLogImagesAndFirmwareAreWrittenForPeople)
{
    tessaly::test::TempDir dir;
    const std::string state = dir.Path() + "/printer.state";
    const std::string log = dir.Path() + "/commands.log";
    {
        SimProcess sim({"--state", state, "--log", log, "--png-dir", dir.Path() + "/png"});
        Client c(sim.Port());
        ASSERT_TRUE(c.Connected());
        SetSwitch6(c);
        c.Send("1D 28 4C 0F 00 30 43 30 41 42 01 09 00 02 00 31 FF 80 AA 00");
        c.Send("1D 49 43");
        EXPECT_EQ(c.Receive(8), "5F 5A 4D 50 2D 54 37 00");
        EXPECT_EQ(sim.Stop(), 0);
    }
    {
        // The next run remembers the switch and the image.
        SimProcess sim({"--state", state});
        Client c(sim.Port());
        ASSERT_TRUE(c.Connected());
        c.Send("1D 28 45 02 00 04 06");
        EXPECT_EQ(c.Receive(11), "37 21 31 31 31 31 31 31 31 31 00");
        c.Send("1D 28 4C 04 00 30 40 4B 43");
        EXPECT_EQ(c.Receive(6), "37 72 40 41 42 00");
    }
    const std::string text = FileText(log);
    EXPECT_NE(text.find("Write memory switch: switch 6"), std::string::npos) << text;
    std::ifstream png(dir.Path() + "/png/keycode-4142.png", std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(Hex(std::string(magic, 8)), "89 50 4E 47 0D 0A 1A 0A");

    const std::string firmware = dir.Path() + "/firmware.bin";
    {
        SimProcess sim({"--firmware-mode", "--firmware-out", firmware});
        Client c(sim.Port());
        ASSERT_TRUE(c.Connected());
        c.Send("46 4C 53 00 1D 49 43");
        EXPECT_EQ(c.Receive(1, 300), "");
    }
    EXPECT_EQ(Hex(FileText(firmware)), "46 4C 53 00 1D 49 43");
}

// Runs the program until it stops by itself (after a second) or refuses to
// start; its exit status (137 when it hung and had to be killed) and what it
// wrote on stderr.
int RunToEnd(const std::string& args, std::string& errors)
{
    tessaly::test::TempDir dir;
    const std::string command = std::string("timeout -s KILL 10 ") + TESSALY_PRINTER_SIM
                              + " --port 0 --quiet --max-seconds 1 " + args + " >/dev/null 2>" + dir.File("stderr");
    const int status = std::system(command.c_str());
    errors = FileText(dir.File("stderr"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PrinterSimProgram, StateFileMustBeARegularFileOfBoundedSize)
{
    namespace fs = std::filesystem;
    tessaly::test::TempDir dir;
    const std::string good = dir.File("good.state");
    std::ofstream(good) << "tessaly-printer-sim-state 1\ntearoff 300\n";
    fs::create_symlink(good, dir.File("link.state"));
    ASSERT_EQ(::mkfifo(dir.File("fifo.state").c_str(), 0600), 0);
    // A well-formed state padded with empty lines to 5 MiB.
    std::ofstream(dir.File("huge.state")) << "tessaly-printer-sim-state 1\n" << std::string(5u << 20, '\n');
    fs::create_directory(dir.File("folder.state"));

    const struct {
        const char* file;
        const char* reason;
    } refused[] = {
        {"link.state", "symbolic link"},
        {"fifo.state", "not a regular file"},
        {"huge.state", "larger than 4194304 bytes"},
        {"folder.state", "folder"},
    };
    std::string errors;
    for (const auto& c : refused) {
        EXPECT_EQ(RunToEnd("--state " + dir.File(c.file), errors), 2) << c.file;
        EXPECT_NE(errors.find(c.reason), std::string::npos) << c.file << ": " << errors;
    }
    EXPECT_EQ(RunToEnd("--state " + good, errors), 0) << errors;
    EXPECT_NE(FileText(good).find("tearoff 300\n"), std::string::npos);
}

TEST(PrinterSimProgram, StateIsSavedThroughANewFileNeverThroughALinkBesideIt)
{
    namespace fs = std::filesystem;
    tessaly::test::TempDir dir;
    const std::string state = dir.File("printer.state");
    const std::string victim = dir.File("victim");
    std::ofstream(victim) << "not the printer's\n";
    fs::create_symlink(victim, state + ".tmp");
    {
        SimProcess sim({"--state", state});
        Client c(sim.Port());
        ASSERT_TRUE(c.Connected());
        SetSwitch6(c);
        c.Send("1D 28 45 02 00 04 06");
        EXPECT_EQ(c.Receive(11), "37 21 31 31 31 31 31 31 31 31 00");
        EXPECT_EQ(sim.Stop(), 0);
    }
    EXPECT_EQ(FileText(victim), "not the printer's\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(state)));
    EXPECT_NE(FileText(state).find("switch 6 11111111\n"), std::string::npos);
    // Nothing else is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"printer.state", "printer.state.tmp", "victim"}));
}

TEST(PrinterSimProgram, HelpAndBadOptions)
{
    auto run = [](const std::string& args) {
        const std::string command = std::string(TESSALY_PRINTER_SIM) + " " + args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("--list-presets"), 0);
    EXPECT_EQ(run("--port 70000"), 2);
    EXPECT_EQ(run("--no-such-option"), 2);
    EXPECT_EQ(run("--preset nothing"), 2);
    EXPECT_EQ(run("--garbage XY"), 2);
    EXPECT_EQ(run("--idle-timeout soon"), 2);
}

} // namespace
