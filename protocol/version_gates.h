#pragma once

namespace tessaly {

// What a printer supports follows from its firmware VersionNumber. These are
// the thresholds every layer uses (protocol, runners, editors).

// Memory switch 3 is read and written from here on; the editors' density
// table applies on saving.
inline constexpr int kVersionSwitch3From = 1040;
// Exactly this version has no memory switch 7.
inline constexpr int kVersionWithoutSwitch7 = 11060;
// From here on the legacy switch 7 uses the upper-nibble form (with an MSR
// set value of '9' or more).
inline constexpr int kVersionMsrUpperNibbleFrom = 11061;
// The legacy command family (08 5E 45 ...) and the numbered NV family serve
// 21000 to 100999; the code page has its sixth bit from 21000 on.
inline constexpr int kVersionLegacyFrom = 21000;
inline constexpr int kVersionLegacyTo = 100999;
inline constexpr int kVersionCodePage6BitFrom = 21000;
// MSR sentinels are read and written; sentinel mode lives in switch 8.
inline constexpr int kVersionSentinelsFrom = 21021;
// Bluetooth items and the BLE capability are read; three font types.
inline constexpr int kVersionBluetoothFrom = 101000;
// The tear-off position is read and written.
inline constexpr int kVersionTearOffFrom = 160902;

// The two command families of the memory-switch protocol.
enum class ProtocolFamily {
    Standard, // GS ( E: 1D 28 45 ...
    Legacy,   // 08 5E 45 ...
};

constexpr ProtocolFamily ProtocolFamilyOf(int versionNumber)
{
    return versionNumber >= kVersionLegacyFrom && versionNumber <= kVersionLegacyTo ? ProtocolFamily::Legacy
                                                                                      : ProtocolFamily::Standard;
}

} // namespace tessaly
