// libFuzzer target for the reply parsers of the protocol: the input picks an
// operation and a firmware version, the rest is what the printer answers
// (delivered in pieces at chosen times). Whatever comes, an operation ends
// with a known status, in bounded virtual time, and leaves the link as its
// status says. Built only with clang (-DTESSALY_FUZZ=ON); run on demand:
//   ./protocol_reply_fuzzer -max_total_time=60
#include "fakes/recording_seam.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "protocol/identity.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tessaly;

namespace {

constexpr int kVersions[] = {0, 1030, 1040, 11060, 11061, 21020, 21021, 41051, 101000, 101001, 160902};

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
    std::size_t at = 0;
    std::uint64_t due = 0;
    for (int piece = 0; piece < 4 && at < reply.size(); ++piece) {
        const std::size_t len = piece == 3 ? reply.size() - at : (reply.size() - at + 1) / 2;
        os.Deliver(due, reply.substr(at, len));
        due += static_cast<std::uint8_t>(reply[at]) % 64;
        at += len;
    }
    int status = StatusOk;
    switch (data[0] & 0x7F) {
    case 0: status = util.CheckPrinter(data[1] % 5); break;
    case 1: status = vmsm.ReadSwitch(data[1]); break;
    case 2: status = vmsm.ReadSwitchLegacy(data[1]); break;
    case 3: status = vmsm.ReadSerialItem(1 + data[1] % 4); break;
    case 4: status = vmsm.ReadSerialItemLegacy(1 + data[1] % 4); break;
    case 5: status = vmsm.ReadTearOff(); break;
    case 6: status = vmsm.QueryBle(); break;
    case 7: status = vmsm.QueryBluetooth("cdks"[data[1] % 4]); break;
    case 8: status = vmsm.ReadSentinels(1 + data[1] % 3); break;
    case 9: status = vmsm.BeginSetting(); break;
    case 10: status = vmsm.BeginSettingLegacy(); break;
    case 11: status = vmsm.FactoryDefault(); break;
    default: return 0;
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
    return 0;
}
