/*
 * A gtest fixture wires a protocol object to an in-process virtual printer that runs on a shared
 * virtual clock. Calls from CCommonUtil pass through a CountingSeam into the simulator's seam, so
 * tests can count how many device reads and writes an operation made. The fixture starts on a USB
 * device path. ConnectHandheld switches to a serial path with blocking reads before connecting.
 * Timed measures an operation in virtual milliseconds by reading the clock before and after.
 */
#pragma once

// A protocol object talking to the in-process virtual printer on virtual
// time, with the link's reads and writes counted on their way.
#include "fakes/temp_dir.h"
#include "link/port_names.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly::test {

// Passes every call on and counts the reads and writes of data.
class CountingSeam final : public OsSeam {
public:
    // Counters are public so tests can read and reset them. They count calls, not bytes.
    explicit CountingSeam(OsSeam& inner) : inner_(inner) {}
    int reads = 0;
    int writes = 0;

    int OpenDevice(const std::string& p, bool e) override { return inner_.OpenDevice(p, e); }
    bool GetLineState(int fd) override { return inner_.GetLineState(fd); }
    bool SetLineState(int fd, const LineSettings& s) override { return inner_.SetLineState(fd, s); }
    bool SetTimeouts(int fd, const PortTimeouts& t) override { return inner_.SetTimeouts(fd, t); }
    bool Purge(int fd) override { return inner_.Purge(fd); }
    bool GetModemStatus(int fd, std::uint32_t& s) override { return inner_.GetModemStatus(fd, s); }
    bool ClearEventMask(int fd) override { return inner_.ClearEventMask(fd); }
    long WriteDevice(int fd, const void* d, std::size_t n) override
    {
        // The count goes up before the call is passed on, so failing writes are counted too.
        ++writes;
        return inner_.WriteDevice(fd, d, n);
    }
    long ReadDevice(int fd, void* b, std::size_t n) override
    {
        ++reads;
        return inner_.ReadDevice(fd, b, n);
    }
    void CloseDevice(int fd) override { inner_.CloseDevice(fd); }
    int OpenSocket() override { return inner_.OpenSocket(); }
    bool ConnectSocket(int s, std::uint32_t a, std::uint16_t p, std::uint32_t t) override
    {
        return inner_.ConnectSocket(s, a, p, t);
    }
    long Send(int s, const void* d, std::size_t n) override { return inner_.Send(s, d, n); }
    long Recv(int s, void* b, std::size_t n) override { return inner_.Recv(s, b, n); }
    void CloseSocket(int s) override { inner_.CloseSocket(s); }
    int WaitReadable(int fd, std::uint32_t t) override { return inner_.WaitReadable(fd, t); }
    int WaitWritable(int fd, std::uint32_t t) override { return inner_.WaitWritable(fd, t); }

private:
    OsSeam& inner_;
};

// No serial devices: the tests open device paths, never COM names.
class NoSerialDevices final : public SerialDeviceLister {
public:
    // An empty list means the resolver finds no serial devices to map names onto, and tests use
    // device paths directly.
    std::vector<std::string> List() override { return {}; }
};

class SimPrinter : public ::testing::Test {
protected:
    // vmsm is built from &util here. This relies on util being declared, and so constructed,
    // before vmsm.
    explicit SimPrinter(Edition edition = Edition::Desktop) : vmsm(&util, edition)
    {
        util.ConnectionParams.portType = PortUsb;
        util.ConnectionParams.portName = "/dev/usb/lp0";
        // The port settings take effect only when ApplyConnectionParams runs after they are set.
        util.ApplyConnectionParams();
    }

    void Connect()
    {
        ASSERT_EQ(util.link.Connect(), 1);
        // The counters are reset after connecting, so traffic from the connection itself is not
        // counted against the operation under test.
        counting.reads = 0;
        counting.writes = 0;
    }
    // The handheld's link: a serial port with blocking reads.
    void ConnectHandheld()
    {
        // The handheld flag is set before the port settings are applied, so both take effect in
        // the same apply.
        util.link.HandheldPort = 1;
        util.ConnectionParams.portType = PortSerial;
        util.ConnectionParams.portName = "/dev/ttyS-printer";
        util.ApplyConnectionParams();
        Connect();
    }
    void Use(const sim::Preset& preset) { printer.SetIdentity(preset.identity); }
    bool Open() const { return util.link.connected == 1; }
    // Runs an operation and gives the virtual milliseconds it took.
    template <class F>
    std::uint64_t Timed(F&& f)
    {
        const std::uint64_t start = clock.NowMs();
        // Only virtual time is measured. Simulated waits move the clock forward instead of taking
        // real time.
        f();
        return clock.NowMs() - start;
    }

    TempDir dir;
    RegistryStore store{dir.File("registry.db")};
    NoSerialDevices lister;
    ComPortResolver resolver{&store, lister};
    VirtualClock clock;
    // The printer and its seam share the fixture's clock, so waits in the protocol and the
    // simulator's timing advance together.
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CountingSeam counting{seam};
    CCommonUtil util{clock, counting, &resolver};
    CCommonVmsm vmsm;
};

} // namespace tessaly::test
