#pragma once

#include "link/cdev.h"
#include "link/connection_params.h"
#include "protocol/identity.h"
#include "protocol/status_code.h"
#include "protocol/version_gates.h"
#include "support/clock.h"
#include "support/os_seam.h"

#include <cstdint>
#include <string>

namespace tessaly {

// The identification steps of CheckPrinter; the caller chooses the order.
enum IdStep : int {
    IdStepFontName = 0,     // GS I E: name of the double-byte font
    IdStepModel = 1,        // GS I C: model text, decides ModelCode
    IdStepVersion = 2,      // GS I A: firmware text, decides VersionNumber
    IdStepMsrSetValue = 3,  // ESC M I: the MSR set value
    IdStepManufacturer = 4, // GS I B: must be "QUORVEL"
};

// Owns the link to one printer with its communication setting and finds out
// what is at the other end: model, firmware version, manufacturer, the
// double-byte font name and the MSR set value. Every printer command of the
// program goes through its link.
class CCommonUtil {
public:
    // Tests put a virtual clock and a virtual printer behind the link; the
    // programs use the real ones.
    explicit CCommonUtil(Clock& clock = RealClock::Instance(), OsSeam& os = CDev::DefaultSeam(),
                         const ComPortResolver* resolver = nullptr);
    virtual ~CCommonUtil();
    CCommonUtil(const CCommonUtil&) = delete;
    CCommonUtil& operator=(const CCommonUtil&) = delete;

    // One identification step (IdStep); returns a StatusCode. A step number
    // above 4 (or below 0) returns 0 and does nothing.
    int CheckPrinter(int idStep);
    // Copies ConnectionParams into the link before it is connected.
    void ApplyConnectionParams();

    Clock& GetClock() { return clock_; }

    // Model text without its leading '_'.
    std::string ModelName;
    int ModelCode = ModelT5;
    CDev link;
    // Firmware text without its leading '_'.
    std::string FirmwareText;
    int VersionNumber = 0;
    // The font-name reply, header byte included.
    std::string FontName;
    std::uint8_t MsrSetValue = 0;
    tessaly::ConnectionParams ConnectionParams;

private:
    int StepFontName();
    int StepModel();
    int StepVersion();
    int StepMsrSetValue();
    int StepManufacturer();

    Clock& clock_;
};

} // namespace tessaly
