// The link's open, read, write and close sequences against a recording
// stand-in of the operating system, on virtual time.
#include "link/cdev.h"

#include "fake_lister.h"
#include "fakes/recording_seam.h"
#include "fakes/temp_dir.h"
#include "link/port_names.h"
#include "support/registry.h"

#include <gtest/gtest.h>

using namespace tessaly;
using namespace tessaly::test;

namespace {

// Each test gets a fresh temporary registry, a lister with two USB serial devices, and a link
// whose system calls go to a recorder. The recorder stamps each call with the virtual clock, so
// "@400 close" means that call happened at 400 ms.
class CDevTest : public ::testing::Test {
protected:
    CDevTest()
    {
        lister.devices = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
        dev.portType = PortSerial;
        // With the lister above, COM2 resolves to the second listed device, /dev/ttyUSB1, as the
        // open-sequence test expects.
        dev.portName = "COM2";
    }

    TempDir dir;
    RegistryStore store{dir.File("registry.db")};
    FakeLister lister;
    ComPortResolver resolver{&store, lister};
    VirtualClock clock;
    RecordingSeam os{clock};
    CDev dev{clock, os, &resolver};
};

} // namespace

// Types -1, 4, 5 and 100 each fail before any system call or wait, so the call log stays empty and
// the clock stays at 0.
TEST_F(CDevTest, PortTypeOutsideTheFourKindsMakesNoCall)
{
    for (int type : {-1, 4, 5, 100}) {
        dev.portType = type;
        EXPECT_EQ(dev.Connect(), 0) << type;
        EXPECT_EQ(dev.connected, 0);
    }
    EXPECT_TRUE(os.Calls().empty()) << os.CallText();
    EXPECT_EQ(clock.NowMs(), 0u);
}

TEST_F(CDevTest, DesktopSerialOpenSequence)
{
    dev.baudRate = 19200;
    dev.parity = 1;
    dev.dataBits = 7;
    dev.stopBits = 2;
    dev.flowControl = 1;
    ASSERT_EQ(dev.Connect(), 1);
    EXPECT_EQ(dev.connected, 1);
    EXPECT_EQ(dev.recordedKind, KindSerial);
    EXPECT_EQ(dev.ResolvedDevice(), "/dev/ttyUSB1");
    // The desktop open runs in this order: exclusive open, read and set the line, at-once read
    // timeouts, purge, one probe byte 00, then two modem status reads. All are stamped at 0
    // because nothing here waits.
    EXPECT_EQ(os.CallText(),
              "@0 open /dev/ttyUSB1 excl\n"
              "@0 getline\n"
              "@0 setline 19200 data=7 parity=1 stop=2 check=1 flow=1\n"
              "@0 timeouts at-once\n"
              "@0 purge\n"
              "@0 write 00\n"
              "@0 modem\n"
              "@0 modem\n");
}

TEST_F(CDevTest, LineSettingsFollowTheMembers)
{
    // The three cases show check=1 only with parity 1 and flow=1 only with flowControl 1. Data and
    // stop stay at 8 and 0, as the fixture leaves them.
    struct Case {
        int parity, flow;
        const char* expected;
    } cases[] = {
        {0, 1, "setline 115200 data=8 parity=0 stop=0 check=0 flow=1"},
        {1, 0, "setline 115200 data=8 parity=1 stop=0 check=1 flow=0"},
        {2, 2, "setline 115200 data=8 parity=2 stop=0 check=0 flow=0"},
    };
    for (const auto& c : cases) {
        os.ClearCalls();
        dev.parity = c.parity;
        dev.flowControl = c.flow;
        ASSERT_EQ(dev.Connect(), 1);
        // Entry 2 is the setline call; the text after its first space drops the "@N" stamp.
        EXPECT_EQ(os.Calls().at(2).substr(os.Calls().at(2).find(' ') + 1), c.expected);
        dev.Close();
    }
}

TEST_F(CDevTest, OpenFailuresRetryThreeTimes400MsApartAndLeaveNothingOpen)
{
    struct Case {
        const char* what;
        std::vector<std::string> devices;
        bool failOpen;
        int expectedOpens;
    } cases[] = {
        {"no such COM device", {}, false, 0},
        {"open refused (missing node, permission, held elsewhere)", {"/dev/ttyUSB0", "/dev/ttyUSB1"}, true, 3},
    };
    for (const auto& c : cases) {
        // A fresh clock and recorder per case keep the 800 ms and the call counts to that case
        // alone. The fixture's resolver and lister are shared, which is why lister.devices is set
        // each time.
        VirtualClock clock;
        RecordingSeam os(clock);
        CDev dev(clock, os, &resolver);
        lister.devices = c.devices;
        if (c.failOpen)
            os.failing.insert("open");
        dev.portName = "COM2";
        EXPECT_EQ(dev.Connect(), 0) << c.what;
        EXPECT_EQ(dev.connected, 0);
        EXPECT_EQ(dev.handle, -1);
        // Attempts at 0, 400 and 800 ms end the clock at 800. With no devices listed there is no
        // open call at all, yet the same retry waits still happen.
        EXPECT_EQ(clock.NowMs(), 800u) << c.what;
        EXPECT_EQ(static_cast<int>(os.Calls().size()), c.expectedOpens) << os.CallText();
        if (c.expectedOpens == 3) {
            EXPECT_EQ(os.CallText(), "@0 open /dev/ttyUSB1 excl\n@400 open /dev/ttyUSB1 excl\n@800 open /dev/ttyUSB1 excl\n");
        }
        // OpenCount 0 means every handle the recorder handed out was closed again.
        EXPECT_EQ(os.OpenCount(), 0);
    }
}

TEST_F(CDevTest, EveryFailureAfterTheOpenClosesThePortAtOnce)
{
    struct Case {
        const char* fail;
        int failModemCall;
        std::uint32_t modem;
        const char* lastCallBeforeClose;
    } cases[] = {
        {"getline", 0, kModemDsr, "getline"},
        {"setline", 0, kModemDsr, "setline"},
        {"timeouts", 0, kModemDsr, "timeouts"},
        {"write", 0, kModemDsr, "write 00"},
        {"", 2, kModemDsr, "modem"},          // the second status read fails
        {"", 0, kModemCts, "modem"},          // printer off: DSR low, probe was sent
    };
    for (const auto& c : cases) {
        VirtualClock clock;
        RecordingSeam os(clock);
        CDev dev(clock, os, &resolver);
        dev.portName = "COM1";
        if (*c.fail)
            os.failing.insert(c.fail);
        // failModemCall counts modem reads from 1, so 2 fails the second status read. The last
        // case leaves both reads working but reports CTS without DSR.
        os.failModemCall = c.failModemCall;
        os.modemStatus = c.modem;
        EXPECT_EQ(dev.Connect(), 0) << c.fail;
        const auto& calls = os.Calls();
        ASSERT_GE(calls.size(), 2u);
        // Once the open has succeeded, any later failure closes the port at once: the close is
        // stamped @0, without the 200 ms wait of a normal Close, and no retry follows.
        EXPECT_EQ(calls.back(), "@0 close") << os.CallText();
        EXPECT_EQ(calls[calls.size() - 2].rfind(std::string("@0 ") + c.lastCallBeforeClose, 0), 0u)
            << os.CallText();
        EXPECT_EQ(os.OpenCount(), 0);
        EXPECT_EQ(dev.handle, -1);
        EXPECT_EQ(clock.NowMs(), 0u) << "no retry after the port opened";
    }
}

TEST_F(CDevTest, OnlyTheSecondModemStatusCounts)
{
    // A failure of the first modem status read alone still lets Connect succeed.
    os.failModemCall = 1;
    EXPECT_EQ(dev.Connect(), 1) << os.CallText();
}

TEST_F(CDevTest, CloseSequencesOfEachKind)
{
    ASSERT_EQ(dev.Connect(), 1);
    os.ClearCalls();
    dev.Close();
    // A serial close clears the event mask, purges, waits 200 ms, then closes.
    EXPECT_EQ(os.CallText(), "@0 eventmask 0\n@0 purge\n@200 close\n");
    EXPECT_EQ(dev.connected, 0);

    // The same link is reconnected as each kind in turn, and the stamps carry on from the previous
    // close. The Bluetooth close therefore starts at 200 and waits another 200 before closing.
    dev.portType = PortBluetooth;
    ASSERT_EQ(dev.Connect(), 1);
    EXPECT_EQ(dev.recordedKind, KindBluetooth);
    os.ClearCalls();
    dev.Close();
    EXPECT_EQ(os.CallText(), "@200 purge\n@400 close\n");

    dev.portType = PortUsb;
    // A USB name is opened as the path itself, without going through the lister.
    dev.portName = "/dev/usb/lp0";
    ASSERT_EQ(dev.Connect(), 1);
    EXPECT_EQ(os.Calls().back(), "@400 open /dev/usb/lp0 excl");
    os.ClearCalls();
    dev.Close();
    EXPECT_EQ(os.CallText(), "@400 close\n");

    dev.portType = PortTcpIp;
    dev.portName = "NET10.0.0.9";
    dev.baudRate = 9100;
    ASSERT_EQ(dev.Connect(), 1);
    os.ClearCalls();
    dev.Close();
    // A TCP link only closes its socket, with no wait.
    EXPECT_EQ(os.CallText(), "@400 closesocket\n");
    EXPECT_EQ(os.OpenCount(), 0);
}

TEST_F(CDevTest, DestroyingAnOpenLinkClosesIt)
{
    {
        CDev local(clock, os, &resolver);
        local.portName = "COM1";
        ASSERT_EQ(local.Connect(), 1);
        os.ClearCalls();
    }
    // The destructor runs the same serial close sequence as Close.
    EXPECT_EQ(os.CallText(), "@0 eventmask 0\n@0 purge\n@200 close\n");
}

TEST_F(CDevTest, HandheldOpensTheNameAsItStandsWithProbeThenWorkingTimeouts)
{
    dev.HandheldPort = 1;
    dev.portName = "COM1:";
    ASSERT_EQ(dev.Connect(), 1);
    // The handheld sets probe-phase timeouts before the purge and replaces them with working
    // timeouts after both modem reads. "COM1:", colon included, resolves to the first listed
    // device.
    EXPECT_EQ(os.CallText(),
              "@0 open /dev/ttyUSB0 excl\n"
              "@0 getline\n"
              "@0 setline 115200 data=8 parity=0 stop=0 check=0 flow=1\n"
              "@0 timeouts 3000/1000/10 w1000/1000\n"
              "@0 purge\n"
              "@0 write 00\n"
              "@0 modem\n"
              "@0 modem\n"
              "@0 timeouts 10/10/1000 w1000/1000\n");
    os.ClearCalls();
    dev.Close();
    // The close starts at 1000 on the clock, so the handheld Connect took 1000 ms of virtual time.
    EXPECT_EQ(os.CallText(), "@1000 eventmask 0\n@1000 purge\n@1200 close\n");
}

TEST_F(CDevTest, HandheldWorkingTimeoutFailureClosesThePort)
{
    dev.HandheldPort = 1;
    dev.portName = "/dev/ttyUSB0"; // a path typed by the user is opened unchanged
    // After the open, a failing timeouts call closes the port again, as OpenCount 0 below shows.
    os.failing.insert("timeouts");
    EXPECT_EQ(dev.Connect(), 0);
    EXPECT_EQ(os.Calls().front(), "@0 open /dev/ttyUSB0 excl");
    EXPECT_EQ(os.OpenCount(), 0);
}

TEST_F(CDevTest, DesktopReadReturnsAtOnceWithWhatIsBuffered)
{
    ASSERT_EQ(dev.Connect(), 1);
    char buf[16] = {};
    // Read takes what is buffered and then spends the 10 ms trace wait: at 0 there is nothing, and
    // the clock ends at 10.
    EXPECT_EQ(dev.Read(buf, sizeof buf), 0);
    EXPECT_EQ(clock.NowMs(), 10u); // the trace wait only
    // Bytes due at 15 are not seen by the read at 10, which ends at 20. The read at 20 takes 2 of
    // the 4 bytes and ends at 30.
    os.Deliver(15, "_ZMP");
    EXPECT_EQ(dev.Read(buf, sizeof buf), 0);
    EXPECT_EQ(dev.Read(buf, 2), 2);
    EXPECT_EQ(std::string(buf, 2), "_Z");
    EXPECT_EQ(clock.NowMs(), 30u);
}

TEST_F(CDevTest, HandheldReadBlocksUntilBytesPauseOrTheTotalTimePasses)
{
    dev.HandheldPort = 1;
    dev.portName = "COM1:";
    ASSERT_EQ(dev.Connect(), 1);
    char buf[100] = {};
    // Nothing comes: 1000 ms + 10 ms per byte asked, then the trace wait.
    EXPECT_EQ(dev.Read(buf, 100), 0);
    // 1000 + 10 × 100 = 2000 ms of read timeout from 0, then the 10 ms trace wait, gives 2010.
    EXPECT_EQ(clock.NowMs(), 2010u);
    // Bytes in two pieces 5 ms apart are one read; the read ends 10 ms after
    // the last byte.
    os.Deliver(2300, "_VER ");
    os.Deliver(2305, "V1.23");
    os.Deliver(2400, "late");
    // The 5 ms gap is under the 10 ms pause, so both pieces join into one read. "late" at 2400 is
    // left for a later read.
    EXPECT_EQ(dev.Read(buf, 100), 10);
    EXPECT_EQ(std::string(buf, 10), "_VER V1.23");
    // The last byte comes at 2305, the pause ends the read at 2315, and the trace wait brings the
    // clock to 2325.
    EXPECT_EQ(clock.NowMs(), 2305u + 10 + 10);
}

// DiscardInput drops what has arrived, and only that: it waits for nothing
// (not even the trace point's 10 ms), leaves later bytes for the next Read,
// and stops after kMaxDiscardBytes however much is there. The handheld's
// blocking reads do not make it wait either.
TEST_F(CDevTest, DiscardInputDropsOnlyWhatHasArrived)
{
    for (int handheld : {0, 1}) {
        dev.HandheldPort = handheld;
        ASSERT_EQ(dev.Connect(), 1);
        const std::uint64_t start = clock.NowMs();
        os.Deliver(start, "late answer");
        os.Deliver(start + 5, "_ZMP");
        // 11 is the length of "late answer". "_ZMP" is due at start+5 and so has not arrived yet.
        EXPECT_EQ(dev.DiscardInput(), 11) << handheld;
        EXPECT_EQ(clock.NowMs(), start) << handheld;
        EXPECT_EQ(dev.DiscardInput(), 0) << handheld;
        clock.AdvanceMs(5);
        char buf[16] = {};
        EXPECT_EQ(dev.Read(buf, 4), 4) << handheld;
        EXPECT_EQ(std::string(buf, 4), "_ZMP") << handheld;

        os.Deliver(clock.NowMs(), std::string(kMaxDiscardBytes + 1000, 'x'));
        // A backlog larger than kMaxDiscardBytes needs two calls: the first drops exactly the
        // limit, the second the remaining 1000.
        EXPECT_EQ(dev.DiscardInput(), static_cast<int>(kMaxDiscardBytes)) << handheld;
        EXPECT_EQ(dev.DiscardInput(), 1000) << handheld;
        dev.Close();
        // A closed link discards nothing and returns 0.
        EXPECT_EQ(dev.DiscardInput(), 0) << handheld;
    }
}

TEST_F(CDevTest, WriteCostsTheTraceWaitAndGivesUpOnAStalledReader)
{
    ASSERT_EQ(dev.Connect(), 1);
    os.ClearCalls();
    EXPECT_EQ(dev.Write("\x1d\x49\x43", 3), 3);
    // The write comes after the 10 ms trace wait, so it is stamped @10.
    EXPECT_EQ(os.CallText(), "@10 write 1D 49 43\n");
    os.stalled = true;
    EXPECT_EQ(dev.Write("\x1d\x49\x41", 3), 0);
    // The second write's trace wait takes the clock to 20. The stall limit then passes before the
    // write gives up with 0 bytes.
    EXPECT_EQ(clock.NowMs(), 20u + kWriteStallTimeoutMs);
}

TEST_F(CDevTest, NetPortNameLosesEveryLeadingNETCharacter)
{
    struct Case {
        const char* portName;
        std::uint32_t port;
        const char* expected; // "" when Connect must fail without connecting
    } cases[] = {
        {"NET192.168.1.20", 9100, "connect 192.168.1.20:9100 within 3000"},
        {"192.168.1.20", 9100, "connect 192.168.1.20:9100 within 3000"},
        {"NETNET10.0.0.1", 9100, "connect 10.0.0.1:9100 within 3000"},
        {"TEN127.1", 0x10000 + 4000, "connect 127.0.0.1:4000 within 3000"}, // classic dotted forms, low 16 bits
        {"NET", 9100, ""},
        {"NETprinter.local", 9100, ""},
        {"NET300.1.1.1", 9100, ""},
    };
    // Leading N, E and T letters are all removed whatever their order, so "TEN127.1" becomes
    // "127.1". The port is baudRate cut to its low 16 bits, so 0x10000 + 4000 gives 4000.
    for (const auto& c : cases) {
        VirtualClock clock;
        RecordingSeam os(clock);
        CDev dev(clock, os, &resolver);
        dev.portType = PortTcpIp;
        dev.portName = c.portName;
        dev.baudRate = c.port;
        const int ok = dev.Connect();
        // recordedKind is set even when the name does not parse.
        EXPECT_EQ(dev.recordedKind, KindTcpIp);
        if (*c.expected) {
            EXPECT_EQ(ok, 1) << c.portName;
            EXPECT_EQ(os.Calls().at(1), std::string("@0 ") + c.expected);
            EXPECT_STREQ(dev.PortLabel(), "ETH");
        } else {
            EXPECT_EQ(ok, 0) << c.portName;
            // A name that does not parse still creates a socket first, and closes it without any
            // connect.
            EXPECT_EQ(os.CallText(), "@0 socket\n@0 closesocket\n");
            EXPECT_EQ(os.OpenCount(), 0);
        }
    }
}

TEST_F(CDevTest, RefusedConnectClosesTheSocket)
{
    dev.portType = PortTcpIp;
    dev.portName = "NET10.1.1.1";
    dev.baudRate = 9100;
    // A refused connect still ends with closesocket, leaving nothing open.
    os.failing.insert("connect");
    EXPECT_EQ(dev.Connect(), 0);
    EXPECT_EQ(dev.connected, 0);
    EXPECT_EQ(os.Calls().back(), "@0 closesocket");
    EXPECT_EQ(os.OpenCount(), 0);
}

TEST_F(CDevTest, NetReadWaitsABoundedTimeWhenThePrinterIsSilent)
{
    dev.portType = PortTcpIp;
    dev.portName = "NET10.1.1.1";
    ASSERT_EQ(dev.Connect(), 1);
    char buf[8];
    EXPECT_EQ(dev.Read(buf, sizeof buf), 0);
    // A silent printer costs kNetReadWaitMs of waiting plus the 10 ms trace wait, and the read
    // returns 0.
    EXPECT_EQ(clock.NowMs(), kNetReadWaitMs + 10);
    os.Deliver(100, "\x37\x20");
    // The two bytes delivered at 100 come back in one read, and the clock ends at 110.
    EXPECT_EQ(dev.Read(buf, sizeof buf), 2);
    EXPECT_EQ(clock.NowMs(), 110u);
}
