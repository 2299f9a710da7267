// The link against the real operating system: loopback TCP sockets and a
// pseudo-terminal standing in for a serial port.
#include "link/cdev.h"

#include "fake_lister.h"
#include "fakes/temp_dir.h"
#include "link/port_names.h"
#include "support/registry.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

using namespace tessaly;
using namespace tessaly::test;

namespace {

// A listening socket on 127.0.0.1 with a port the system chose.
class Listener {
public:
    Listener()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    // Closes only descriptors still held; ClosePeer and CloseListener set theirs to -1, so the
    // destructor does not close them a second time.
    ~Listener()
    {
        if (peer_ >= 0)
            ::close(peer_);
        if (fd_ >= 0)
            ::close(fd_);
    }
    std::uint16_t Port() const { return port_; }
    // Blocks until the link connects. The accepted descriptor is kept in peer_ so that ClosePeer
    // or the destructor closes it, and it is returned for direct reads and writes.
    int Accept()
    {
        peer_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        return peer_;
    }
    void ClosePeer()
    {
        ::close(peer_);
        peer_ = -1;
    }
    void CloseListener()
    {
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int peer_ = -1;
    std::uint16_t port_ = 0;
};

// Waits up to timeoutMs for input and makes a single read of at most 256 bytes. A timeout, an
// error and end of stream all give an empty string, so callers compare against the exact bytes
// they expect.
std::string ReadSome(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) != 1)
        return {};
    char buf[256];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// A TCP link keeps the printer's port number in baudRate. The name is the address, with or without
// the NET prefix.
void MakeNet(CDev& dev, const std::string& name, std::uint32_t port)
{
    dev.portType = PortTcpIp;
    dev.portName = name;
    dev.baudRate = port;
}

} // namespace

TEST(CDevLoopback, ExchangesBytesWithAPrinterOnItsRawPort)
{
    Listener printer;
    // Taken while the listener is open, so its descriptor is counted on both sides and only the
    // link's own descriptors can make the counts differ.
    const int fdsBefore = OpenDescriptorCount();
    {
        CDev dev;
        MakeNet(dev, "NET127.0.0.1", printer.Port());
        ASSERT_EQ(dev.Connect(), 1);
        const int peer = printer.Accept();
        ASSERT_GE(peer, 0);

        EXPECT_EQ(dev.Write("\x1d\x49\x43", 3), 3);
        EXPECT_EQ(ReadSome(peer, 2000), "\x1d\x49\x43");

        // The reply ends in a NUL, so both sides of the comparison below are built with an
        // explicit length of 8 rather than stopping at the NUL.
        ASSERT_EQ(::write(peer, "_ZMP-T7\0", 8), 8);
        char buf[32] = {};
        int got = 0;
        // Read gives 0 while nothing has arrived, so up to 40 reads are tried while the loopback
        // delivers the bytes.
        for (int i = 0; i < 40 && got == 0; ++i)
            got = dev.Read(buf, sizeof buf);
        EXPECT_EQ(std::string(buf, static_cast<std::size_t>(got)), std::string("_ZMP-T7\0", 8));
        dev.Close();
        printer.ClosePeer();
    }
    EXPECT_EQ(OpenDescriptorCount(), fdsBefore);
}

TEST(CDevLoopback, PrinterThatDropsTheConnectionCannotKillTheProgram)
{
    Listener printer;
    CDev dev;
    MakeNet(dev, "127.0.0.1", printer.Port());
    ASSERT_EQ(dev.Connect(), 1);
    ASSERT_GE(printer.Accept(), 0);
    // Closing the accepted end makes the system reset the link's further writes.
    printer.ClosePeer();

    // The first writes may still be taken by the system; once the reset has
    // come back a write falls short instead of raising SIGPIPE.
    const std::string block(4096, 'x');
    int result = 4096;
    // Up to 200 writes 2 ms apart, roughly 400 ms plus the write time, give the reset time to
    // arrive. The loop stops at the first write that does not report all 4096 bytes.
    for (int i = 0; i < 200 && result == 4096; ++i) {
        result = dev.Write(block.data(), 4096);
        ::usleep(2000);
    }
    EXPECT_LT(result, 4096);
    char buf[16];
    // After the reset a read gives 0 or a negative value, never bytes.
    EXPECT_LE(dev.Read(buf, sizeof buf), 0);
    dev.Close();
}

TEST(CDevLoopback, SilentPrinterReadReturnsNothingInsteadOfHanging)
{
    Listener printer;
    CDev dev;
    MakeNet(dev, "NET127.0.0.1", printer.Port());
    ASSERT_EQ(dev.Connect(), 1);
    ASSERT_GE(printer.Accept(), 0);
    char buf[16];
    // The listener sends nothing, so the read must come back with 0 within its own bounded wait.
    EXPECT_EQ(dev.Read(buf, sizeof buf), 0);
}

TEST(CDevLoopback, RefusedOrUnparsableAddressesFailAndLeakNothing)
{
    // The listener is destroyed at the end of the block, so nothing listens on its port and a
    // connect to it is refused.
    std::uint16_t closedPort;
    {
        Listener gone;
        closedPort = gone.Port();
    }
    const int fdsBefore = OpenDescriptorCount();
    struct Case {
        const char* name;
        std::uint32_t port;
    } cases[] = {{"NET127.0.0.1", closedPort}, {"NET127.0.0.256", 9100}, {"NETlocalhost", 9100}, {"", 9100}};
    for (const auto& c : cases) {
        CDev dev;
        MakeNet(dev, c.name, c.port);
        EXPECT_EQ(dev.Connect(), 0) << c.name;
        EXPECT_EQ(dev.connected, 0);
        // Each failure leaves socketFd at -1, so no socket stays open after a failed Connect.
        EXPECT_EQ(dev.socketFd, -1);
    }
    EXPECT_EQ(OpenDescriptorCount(), fdsBefore);
}

TEST(CDevPseudoTerminal, PortWithoutDsrGetsTheProbeAndIsClosedAgain)
{
    int master = -1, slave = -1;
    char name[128] = {};
    // The slave end is closed at once, so only the master stays open and the byte the link writes
    // can be read from it.
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);

    TempDir dir;
    RegistryStore store(dir.File("registry.db"));
    // The registry override maps COM7 to the pseudo-terminal path, and the empty lister offers no
    // other candidates, so the resolved device must be that path.
    RegWriteString(store, kPortOverrideKey, "COM7", name);
    FakeLister none;
    ComPortResolver resolver(&store, none);

    const int fdsBefore = OpenDescriptorCount();
    {
        CDev dev(RealClock::Instance(), CDev::DefaultSeam(), &resolver);
        dev.portType = PortSerial;
        dev.portName = "COM7";
        // A pseudo-terminal has no modem lines: like a printer that is off,
        // it never shows DSR.
        EXPECT_EQ(dev.Connect(), 0);
        EXPECT_EQ(dev.ResolvedDevice(), name);
        EXPECT_EQ(dev.handle, -1);
    }
    EXPECT_EQ(OpenDescriptorCount(), fdsBefore);
    // The link's probe is a single NUL byte, still waiting on the master after the link has closed
    // its end.
    EXPECT_EQ(ReadSome(master, 1000), std::string(1, '\0'));
    ::close(master);
}

TEST(CDevPseudoTerminal, MissingDeviceNodeFailsAfterThreeAttempts)
{
    TempDir dir;
    RegistryStore store(dir.File("registry.db"));
    // COM9 points at a path inside the temporary directory that is never created, so every open
    // fails.
    RegWriteString(store, kPortOverrideKey, "COM9", dir.File("no-such-tty"));
    FakeLister none;
    ComPortResolver resolver(&store, none);
    VirtualClock clock;
    CDev dev(clock, CDev::DefaultSeam(), &resolver);
    dev.portName = "COM9";
    const int fdsBefore = OpenDescriptorCount();
    EXPECT_EQ(dev.Connect(), 0);
    // Three attempts 400 ms apart fall at 0, 400 and 800 on the virtual clock, so no real time
    // passes.
    EXPECT_EQ(clock.NowMs(), 800u);
    EXPECT_EQ(OpenDescriptorCount(), fdsBefore);
}
