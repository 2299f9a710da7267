// libFuzzer target for the key-code list reply: the input is what the
// printer sends, cut into reads at every 0xFE byte (which itself is not
// sent). ReadKeyCodeList must end with one of its status codes, leave every
// key code two characters long and never read outside its buffers. Build
// with clang and -DTESSALY_FUZZ=ON.
#include "fakes/recording_seam.h"
#include "nv/common_nv.h"
#include "protocol/common_util.h"
#include "support/clock.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessaly;
    VirtualClock clock;
    test::RecordingSeam seam(clock);
    CCommonUtil util(clock, seam);
    util.link.portType = PortUsb;
    util.link.portName = "/dev/usb/lp0";
    if (util.link.Connect() != 1)
        return 0;
    std::uint64_t at = 0;
    std::string piece;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFE) {
            seam.Deliver(at, piece);
            piece.clear();
            at += 20;
        } else {
            piece += static_cast<char>(data[i]);
        }
    }
    seam.Deliver(at, piece);
    CCommonNv nv;
    nv.Bind(util);
    const int status = nv.ReadKeyCodeList();
    if (status != 0 && status != 109 && status != 300 && status != 400)
        __builtin_trap();
    for (const auto& code : nv.keyCodes) {
        if (code.size() != 2)
            __builtin_trap();
    }
    return 0;
}
