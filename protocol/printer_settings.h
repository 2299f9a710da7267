#pragma once

#include <string>

namespace tessaly {

// The printer's configuration as the program mirrors it: the fields of the
// virtual memory switches, the serial-interface items, the tear-off position,
// the MSR sentinels and the Bluetooth items. The record is a plain value: it
// is copied whole, member by member, between the protocol object and the
// editors. Every number starts at its registry default (see below); texts
// start empty. The editors keep every field inside its range; the writers
// derive the characters they send assuming these ranges.
struct PrinterSettings {
    // Registry defaults: what a field holds when the registry has no usable
    // value for it.
    static constexpr int kDefaultSentinel = 0;
    static constexpr int kDefaultDensity = 4;
    static constexpr int kDefaultSpeed = 0;
    static constexpr int kDefaultCodePage = 0;
    static constexpr int kDefaultService = 0;
    static constexpr int kDefaultFontType = 0;
    static constexpr int kDefaultBeepPaper = 0;
    static constexpr int kDefaultBeepLowBat = 0;
    static constexpr int kDefaultLCharMode = 0;
    static constexpr int kDefaultTimeOff = 0;
    static constexpr int kDefaultTimeSave = 0;
    static constexpr int kDefaultCuttingPosition = 0;
    static constexpr int kDefaultMsr = 6;
    static constexpr int kDefaultBaudrate = 115200;
    static constexpr int kDefaultDatabit = 8;
    static constexpr int kDefaultParity = 0;
    static constexpr int kDefaultFlowcontrol = 1;

    // Ranges.
    static constexpr int kSentinelMax = 2;       // 0 none, 1 and 2 the two sentinel modes
    static constexpr int kSentinelTextMax = 10;  // characters per start or end sentinel
    static constexpr int kTracks = 3;            // MSR tracks 1 to 3
    static constexpr int kDensityMax = 7;        // 3 bits
    static constexpr int kSpeedMax = 1;
    static constexpr int kCodePageMax5Bit = 31;  // below version 21000
    static constexpr int kCodePageMax6Bit = 63;  // from version 21000 on
    static constexpr int kServiceMax = 1;        // 0 receipt, 1 label
    static constexpr int kFontTypeMax = 1;       // below version 101000
    static constexpr int kFontTypeMaxBt = 2;     // from version 101000 on
    static constexpr int kTimeOffMax = 127;      // 7 bits
    static constexpr int kTimeSaveMax = 255;     // 8 bits
    static constexpr int kCuttingPositionMax = 0xFFFF;
    static constexpr int kCuttingPositionFactory = 164;
    static constexpr int kMsrMax = 14;
    static constexpr int kBtConnModeMax = 2;     // shown as "Mode 1" to "Mode 3"
    static constexpr int kBleSupportMax = 2;
    // The printer's own serial baud rates (1200 only in the legacy family).
    static constexpr int kBaudrates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};
    static constexpr int kLegacyBaudrates[] = {1200, 4800, 9600, 19200, 38400, 57600, 115200};

    int Sentinel = kDefaultSentinel;          // MSR sentinel mode 0..2 (switch 8, version 21021 on)
    std::string StartSentinel[kTracks];       // per track, at most 10 characters; not stored
    std::string EndSentinel[kTracks];         // per track, at most 10 characters; not stored
    int Density = kDefaultDensity;            // 0..7 (switch 1)
    int Speed = kDefaultSpeed;                // 0 or 1 (switch 1)
    int CodePage = kDefaultCodePage;          // 0..31, 0..63 from version 21000 (switch 2)
    int Service = kDefaultService;            // 0 receipt, 1 label (switch 8)
    int FontType = kDefaultFontType;          // 0..1, 0..2 from version 101000 (switch 8)
    int BeepPaper = kDefaultBeepPaper;        // beep on paper end (switch 8)
    int BeepLowBat = kDefaultBeepLowBat;      // beep on low battery (switch 8)
    int LCharMode = kDefaultLCharMode;        // double-byte character mode (switch 1)
    int TimeOff = kDefaultTimeOff;            // automatic power-off code 0..127 (switch 5)
    int TimeSave = kDefaultTimeSave;          // power-saving code 0..255 (switch 6)
    int CuttingPosition = kDefaultCuttingPosition; // tear-off position, 16-bit
    int Msr = kDefaultMsr;                    // MSR read/trigger mode 0..14 (switch 7)
    int Baudrate = kDefaultBaudrate;          // serial item 1
    int Databit = kDefaultDatabit;            // 7 or 8, serial item 4
    int Parity = kDefaultParity;              // 0 none, 1 odd, 2 even, serial item 2
    int Flowcontrol = kDefaultFlowcontrol;    // one decimal digit, serial item 3
    int BtEncryption = 0;                     // Bluetooth item 's', 0 or 1; not stored
    int BtConnMode = 0;                       // Bluetooth item 'c', 0..2; not stored
    std::string BtPinCode;                    // Bluetooth item 'k'; not stored
    std::string BtDeviceName;                 // Bluetooth item 'd'; not stored
    int SkipBtSetting = 0;                    // nonzero: a Set leaves the Bluetooth items alone
    int BleMode = 0;                          // 0 or 1 (switch 116, desktop); not stored
    int BleSupport = 0;                       // BLE capability 0..2 (switch 'P'); not stored

    bool operator==(const PrinterSettings&) const = default;
};

} // namespace tessaly
