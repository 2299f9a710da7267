// libFuzzer target for the reply parsers of the protocol: the input picks an
// operation and a firmware version, the rest is what the printer answers
// (delivered in pieces at chosen times, after the command). Whatever comes,
// an operation ends with a known status, in bounded virtual time, leaves the
// link as its status says, and leaves every field of the record inside its
// range. Built only with clang (-DTESSALY_FUZZ=ON); run on demand:
//   ./protocol_reply_fuzzer -max_total_time=60
#include "fakes/recording_seam.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "protocol/identity.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tessaly;

namespace {

constexpr int kVersions[] = {0, 1030, 1040, 11060, 11061, 21020, 21021, 41051, 101000, 101001, 160902};
// The switches the programs read, and one they never do.
constexpr int kSwitches[] = {1, 2, 3, 5, 6, 7, 8, 116, 0x50, 0x51, 4};
constexpr int kOperations = 12;

bool Known(int status)
{
    switch (status) {
    case StatusOk: case StatusMismatch: case StatusBadBleReply: case StatusUnexpectedReply:
    case StatusWriteFailed: case StatusNoReply:
        return true;
    default:
        return false;
    }
}

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The ranges the editors and the store hold the record to, written out here
// on their own so that a decoder and the protocol's own checks cannot agree
// on a mistake.
bool InRange(const PrinterSettings& s)
{
    using PS = PrinterSettings;
    const bool baudKnown = std::find(std::begin(PS::kBaudrates), std::end(PS::kBaudrates), s.Baudrate)
            != std::end(PS::kBaudrates)
        || s.Baudrate == 1200;
    bool texts = true;
    for (int t = 0; t < PS::kTracks; ++t)
        texts = texts && s.StartSentinel[t].size() <= 10 && s.EndSentinel[t].size() <= 10;
    return texts && baudKnown && Within(s.Density, 0, 7) && Within(s.Speed, 0, 1) && Within(s.CodePage, 0, 63)
        && Within(s.Service, 0, 1) && Within(s.FontType, 0, 2) && Within(s.BeepPaper, 0, 1)
        && Within(s.BeepLowBat, 0, 1) && Within(s.LCharMode, 0, 1) && Within(s.TimeOff, 0, 127)
        && Within(s.TimeSave, 0, 255) && Within(s.CuttingPosition, 0, 0xFFFF) && Within(s.Msr, 0, 14)
        && Within(s.Databit, 7, 8) && Within(s.Parity, 0, 2) && Within(s.Flowcontrol, 0, 9)
        && Within(s.Sentinel, 0, 2) && Within(s.BtEncryption, 0, 1) && Within(s.BtConnMode, 0, 2)
        && Within(s.BleMode, 0, 1) && Within(s.BleSupport, 0, 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The parsers on their own.
    (void)ModelCheck(text);
    (void)VersionParser(text, ModelT5);
    (void)VersionParser(text, ModelT7);
    (void)ManufacturerCheck(text);

    VirtualClock clock;
    test::RecordingSeam os(clock);
    CCommonUtil util(clock, os);
    CCommonVmsm vmsm(&util, (data[0] & 0x80) ? Edition::Handheld : Edition::Desktop);
    util.link.portType = PortUsb;
    util.link.portName = "/dev/usb/lp0";
    if (util.link.Connect() != 1)
        std::abort();
    util.VersionNumber = kVersions[data[1] % std::size(kVersions)];
    util.MsrSetValue = data[2];
    // The reply in up to four pieces, each after a gap taken from the input.
    const std::string reply = text.substr(3);
    // What is there before the command is dropped as unasked; the reply
    // starts just after it.
    std::size_t at = 0;
    std::uint64_t due = 1;
    for (int piece = 0; piece < 4 && at < reply.size(); ++piece) {
        const std::size_t len = piece == 3 ? reply.size() - at : (reply.size() - at + 1) / 2;
        os.Deliver(due, reply.substr(at, len));
        due += static_cast<std::uint8_t>(reply[at]) % 64;
        at += len;
    }
    int status = StatusOk;
    const int switchNumber = kSwitches[data[1] % std::size(kSwitches)];
    switch ((data[0] & 0x7F) % kOperations) {
    case 0: status = util.CheckPrinter(data[1] % 5); break;
    case 1: status = vmsm.ReadSwitch(switchNumber); break;
    case 2: status = vmsm.ReadSwitchLegacy(switchNumber); break;
    case 3: status = vmsm.ReadSerialItem(1 + data[1] % 4); break;
    case 4: status = vmsm.ReadSerialItemLegacy(1 + data[1] % 4); break;
    case 5: status = vmsm.ReadTearOff(); break;
    case 6: status = vmsm.QueryBle(); break;
    case 7: status = vmsm.QueryBluetooth("cdks"[data[1] % 4]); break;
    case 8: status = vmsm.ReadSentinels(1 + data[1] % 3); break;
    case 9: status = vmsm.BeginSetting(); break;
    case 10: status = vmsm.BeginSettingLegacy(); break;
    default: status = vmsm.FactoryDefault(); break;
    }
    if (!Known(status) || clock.NowMs() > 60000)
        std::abort();
    // Failures close the link except 107 (not supported / unknown) and 108.
    const bool open = util.link.connected == 1;
    if (status == StatusOk && !open)
        std::abort();
    if ((status == StatusUnexpectedReply || status == StatusNoReply || status == StatusWriteFailed) && open)
        std::abort();
    if (status == StatusBadBleReply && !open)
        std::abort();
    if (!InRange(vmsm.Settings()))
        std::abort();
    return 0;
}
