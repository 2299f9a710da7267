#pragma once

// A protocol object on a scripted link: the recording stand-in of the
// operating system behind a USB-kind link (no open handshake, reads return
// at once with what is due), on virtual time. Tests script the printer's
// replies with Deliver and compare the bytes written with hand-written hex.
#include "fakes/recording_seam.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace tessaly::test {

class ScriptedPrinter : public ::testing::Test {
protected:
    explicit ScriptedPrinter(Edition edition = Edition::Desktop) : vmsm(&util, edition)
    {
        util.link.portType = PortUsb;
        util.link.portName = "/dev/usb/lp0";
        EXPECT_EQ(util.link.Connect(), 1);
        os.ClearCalls();
    }

    // Hex of everything written so far.
    std::string Sent() const { return Hex(os.Written()); }
    // A reply due just after the next command has gone out (what is there
    // before a command is dropped as unasked).
    void Reply(const std::string& hex) { os.Deliver(clock.NowMs() + 1, Bytes(hex)); }
    int Count(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(os.Calls().begin(), os.Calls().end(), [&](const std::string& c) {
            return c.find(" " + prefix) != std::string::npos;
        }));
    }
    int Writes() const { return Count("write "); }
    int Reads() const { return Count("read "); }
    bool Open() const { return util.link.connected == 1; }

    VirtualClock clock;
    RecordingSeam os{clock};
    CCommonUtil util{clock, os};
    CCommonVmsm vmsm;
};

class ScriptedHandheld : public ScriptedPrinter {
protected:
    ScriptedHandheld() : ScriptedPrinter(Edition::Handheld) {}
};

// Hex of a text, "AB" -> "41 42".
inline std::string HexText(const std::string& text)
{
    return Hex(text);
}

} // namespace tessaly::test
