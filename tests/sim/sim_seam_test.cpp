// The virtual printer behind the link's OS seam: CDev talks to it on virtual
// time exactly as it talks to a serial port or a TCP socket.

#include "fakes/recording_seam.h"
#include "link/cdev.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly::sim {
namespace {

using test::Bytes;
using test::Hex;

class SimSeamTest : public ::testing::Test {
protected:
    void UseSerial()
    {
        dev.portType = PortSerial;
        dev.portName = "/dev/sim0";
    }
    void UseTcp()
    {
        dev.portType = PortTcpIp;
        dev.portName = "NET127.0.0.1";
        dev.baudRate = 9100;
    }
    int Write(const std::string& hex)
    {
        const std::string bytes = Bytes(hex);
        return dev.Write(bytes.data(), static_cast<int>(bytes.size()));
    }
    // One Read into a buffer of the given size; the bytes in hex.
    std::string Read(int capacity = 100)
    {
        std::string buffer(static_cast<std::size_t>(capacity), '\0');
        const int n = dev.Read(buffer.data(), capacity);
        lastRead = n;
        return n > 0 ? Hex(buffer.substr(0, static_cast<std::size_t>(n))) : std::string();
    }

    VirtualClock clock;
    VirtualPrinter printer{clock};
    SimSeam seam{clock, printer};
    CDev dev{clock, seam};
    int lastRead = 0;
};

TEST_F(SimSeamTest, SerialConnectWriteAndRead)
{
    UseSerial();
    ASSERT_EQ(dev.Connect(), 1);
    // The link's probe byte reached the printer and was skipped.
    EXPECT_EQ(Hex(printer.Received()), "00");
    EXPECT_EQ(Write("1D 49 43"), 3);
    EXPECT_EQ(Read(30), "5F 5A 4D 50 2D 54 37 00");
    EXPECT_EQ(Read(30), ""); // nothing more waiting
    dev.Close();
    EXPECT_FALSE(seam.IsOpen(100));
}

TEST_F(SimSeamTest, DesktopReadsAPartOfTheReplyThatIsDue)
{
    UseSerial();
    ASSERT_EQ(dev.Connect(), 1);
    printer.faults.splitPieceBytes = 4;
    printer.faults.splitGapMs = 15;
    Write("1D 49 43");
    // The read's own trace wait comes after the bytes are taken: the first
    // piece only, then the second is due.
    EXPECT_EQ(Read(30), "5F 5A 4D 50");
    clock.SleepMs(5);
    EXPECT_EQ(Read(30), "2D 54 37 00");
}

TEST_F(SimSeamTest, DsrLowFailsTheSerialConnect)
{
    UseSerial();
    printer.faults.dsrLow = true;
    EXPECT_EQ(dev.Connect(), 0);
    EXPECT_EQ(dev.connected, 0);
    printer.faults.dsrLow = false;
    EXPECT_EQ(dev.Connect(), 1);
}

TEST_F(SimSeamTest, TcpWaitMovesTheClockToALateReply)
{
    UseTcp();
    ASSERT_EQ(dev.Connect(), 1);
    EXPECT_EQ(printer.Received(), ""); // no probe byte on TCP
    printer.faults.replyDelayMs = 30;
    Write("1B 4D 49");
    const std::uint64_t sent = clock.NowMs();
    // A TCP read waits up to 50 ms for data: the clock moves to the reply.
    EXPECT_EQ(Read(100), "37 80 39 00");
    EXPECT_EQ(clock.NowMs(), sent + 30 + 10); // the wait, then the trace wait
    // With nothing due a read waits its whole 50 ms and returns nothing.
    const std::uint64_t before = clock.NowMs();
    EXPECT_EQ(Read(100), "");
    EXPECT_EQ(lastRead, 0);
    EXPECT_EQ(clock.NowMs(), before + 50 + 10);
}

TEST_F(SimSeamTest, DroppedConnectionFailsReadsAndWrites)
{
    UseTcp();
    ASSERT_EQ(dev.Connect(), 1);
    printer.faults.dropAfterBytes = 4;
    EXPECT_EQ(Write("1D 49 43 1D 49 43"), 4); // the connection went down on the way
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(lastRead, 0); // the peer closed
    EXPECT_EQ(Write("1D 49 43"), -1);

    dev.Close();
    UseSerial();
    printer.faults.dropAfterBytes = 1; // the probe byte, then the line is dead
    ASSERT_EQ(dev.Connect(), 1);
    EXPECT_EQ(Write("1D 49 43"), 0);
    EXPECT_EQ(Read(), "");
}

TEST_F(SimSeamTest, StalledReaderMakesAWriteGiveUpAfterTheStallTimeOut)
{
    UseTcp();
    ASSERT_EQ(dev.Connect(), 1);
    printer.faults.stalledReader = true;
    const std::uint64_t before = clock.NowMs();
    EXPECT_EQ(Write("1D 49 43"), 0);
    EXPECT_EQ(clock.NowMs(), before + 10 + kWriteStallTimeoutMs);
    EXPECT_EQ(printer.Received(), "");
}

TEST_F(SimSeamTest, PurgeDropsRepliesInTransit)
{
    printer.faults.replyDelayMs = 1000;
    UseSerial();
    ASSERT_EQ(dev.Connect(), 1);
    Write("1D 49 43");
    EXPECT_GT(printer.PendingOutput(), 0u);
    dev.Close(); // closing a COM port purges it
    EXPECT_EQ(printer.PendingOutput(), 0u);
}

TEST_F(SimSeamTest, ExclusiveOpenFailsWhileTheLineIsHeld)
{
    const int fd = seam.OpenDevice("/dev/sim0", true);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(seam.OpenDevice("/dev/sim1", true), -1);
    seam.CloseDevice(fd);
    EXPECT_GE(seam.OpenDevice("/dev/sim1", true), 0);
    seam.refuseOpen = true;
    UseTcp();
    EXPECT_EQ(dev.Connect(), 0);
}

} // namespace
} // namespace tessaly::sim
