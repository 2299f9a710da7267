// tessaly-printer-sim as a program, over real loopback TCP: each test starts
// the built program on a port the system picks and talks to it with a plain
// socket.

#include "fakes/recording_seam.h"
#include "fakes/sim_process.h"
#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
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
                closed = n == 0;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
            ++reads;
        }
        return Hex(got);
    }
    int reads = 0;
    bool closed = false; // the printer closed the connection

private:
    int fd_ = -1;
    bool connected_ = false;
};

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

TEST(PrinterSimProgram, ServesOneClientAtATime)
{
    SimProcess sim({});
    auto first = std::make_unique<Client>(sim.Port());
    ASSERT_TRUE(first->Connected());
    first->Send("1B 4D 49");
    EXPECT_EQ(first->Receive(4), "37 80 39 00");
    Client second(sim.Port()); // waits in the queue
    ASSERT_TRUE(second.Connected());
    second.Send("1D 49 42");
    EXPECT_EQ(second.Receive(1, 300), "");
    first.reset();
    EXPECT_EQ(second.Receive(9), "5F 51 55 4F 52 56 45 4C 00");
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
    Client next(sim.Port());
    ASSERT_TRUE(next.Connected());
    next.Send("1D 49 43");
    EXPECT_EQ(next.Receive(8), "5F 5A 4D 50 2D 54 37 00");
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
        c.Send("1D 28 45 03 00 01 49 4E");
        EXPECT_EQ(c.Receive(3), "37 20 00");
        c.Send("1D 28 45 0B 00 03 06 31 31 31 31 31 31 31 31");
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
    std::ifstream logFile(log);
    std::stringstream text;
    text << logFile.rdbuf();
    EXPECT_NE(text.str().find("Write memory switch: switch 6"), std::string::npos) << text.str();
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
    std::ifstream fw(firmware, std::ios::binary);
    std::stringstream bytes;
    bytes << fw.rdbuf();
    EXPECT_EQ(Hex(bytes.str()), "46 4C 53 00 1D 49 43");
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
}

} // namespace
