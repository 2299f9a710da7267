#pragma once

#include "protocol/common_util.h"
#include "protocol/printer_settings.h"
#include "protocol/status_code.h"
#include "protocol/version_gates.h"

#include <optional>
#include <string>

namespace tessaly {

class RegistryStore;

// Which program the protocol object serves. Both share every command; the
// handheld's switch decoder stores nothing for switches 116 and 0x51, it
// writes switch 0x51 and the BLE switch (WriteBleSwitch) instead of switch
// 116, and it has its own factory block.
enum class Edition {
    Desktop,
    Handheld,
};

// Memory switches that are not plain numbers 1..8.
inline constexpr int kSwitchBle = 116;      // BLE mode (desktop record)
inline constexpr int kSwitchHandheld = 0x51; // read for validation, written unchanged (handheld)
inline constexpr int kSwitchBleSupport = 0x50; // 'P': the BLE capability

// The range a number of the record may hold, as loading from the store and
// decoding the printer's replies both check it: Sentinel, Density, Speed,
// CodePage, Service, FontType, the beeps, LCharMode, TimeOff, TimeSave,
// CuttingPosition, Msr, the serial items, BtEncryption and BtConnMode.
// Baudrate must also be one of the printer's rates. Nothing for a field
// without a range.
struct SettingRange {
    int min = 0;
    int max = 0;
};
std::optional<SettingRange> RangeOf(int PrinterSettings::*field);
bool InSettingRange(int PrinterSettings::*field, int value);

// The memory-switch protocol. Each switch holds eight characters D1..D8;
// reads answer '0'/'1', writes send '0'/'1' to clear or set a bit and '2' to
// leave it as it is. Commands (standard family GS ( E = 1D 28 45, legacy
// family 08 5E 45):
//
//   read switch n       1D 28 45 02 00 04 n       <== 37 21 D1..D8 00
//   read serial item a  1D 28 45 02 00 0C a       <== 37 33 '0'+a 1F text 00
//   read tear-off       1D 28 45 02 00 21 00      <== 37 35 30 1F lo hi 00
//   BLE capability      1D 28 45 02 00 04 50      <== 37 21 D1..D8 00
//   legacy reads        08 5E 45 02 00 04 n / 0C a, same replies
//   Bluetooth item      1F 1F 69 c|d|k|s          <== 37 42 letter text 00
//   sentinels of t      08 4D 53 02 00 34 '0'+t   <== 37 81 '0'+t start 1F end 00
//   begin setting       1D 28 45 03 00 01 49 4E   <== 37 20 00
//   write switch n      1D 28 45 0B 00 03, 500 ms, n D1..D8
//   write serial item   1D 28 45 pL 00 0B a, value
//   write tear-off      1D 28 45 04 00 20 00 lo hi, 500 ms
//   end setting         1D 28 45 04 00 02 4F 55 54
//   legacy begin / end  08 5E 45 01 00 01 (<== 37 20 00) / 08 5E 45 01 00 02
//   legacy switches     08 5E 45 39 00 03, then seven 8-byte records
//   legacy serial       08 5E 45 pL 00 0B baud-digits parity flow data-bits
//   sentinels           08 4D 53 pL 00 '2' t start, 08 4D 53 pL 00 '3' t end
//   Bluetooth           1F 1F 70 enc mode PIN 0D name 0D
//
// Reads and writes the printer's configuration (the PrinterSettings this
// object is made of) over the link of the CCommonUtil it is bound to. It
// refers to that CCommonUtil and does not own it. Every operation returns a
// StatusCode; see protocol/status_code.h for which codes close the link.
class CCommonVmsm : public PrinterSettings {
public:
    explicit CCommonVmsm(CCommonUtil* util = nullptr, Edition edition = Edition::Desktop);
    virtual ~CCommonVmsm();
    // A copy carries every field and the binding to the CCommonUtil.
    CCommonVmsm(const CCommonVmsm&) = default;
    CCommonVmsm& operator=(const CCommonVmsm&) = default;

    void Bind(CCommonUtil& util) { util_ = &util; }
    CCommonUtil* Util() const { return util_; }
    Edition GetEdition() const { return edition_; }
    PrinterSettings& Settings() { return *this; }
    const PrinterSettings& Settings() const { return *this; }
    // The family by the bound printer's VersionNumber (Standard when unbound).
    ProtocolFamily Family() const;

    // Registry copy of the record under HKEY_LOCAL_MACHINE\<keyPath>
    // (normally kTessalyKey), each in one transaction. LoadSettings always
    // returns 1; SaveSettings returns 1 when the whole record was saved and
    // 0 when nothing of it was (the store busy with another program, or
    // unusable). The forms without a store use the default store.
    int LoadSettings(const std::string& keyPath);
    int SaveSettings(const std::string& keyPath);
    int LoadSettings(RegistryStore& store, const std::string& keyPath);
    int SaveSettings(RegistryStore& store, const std::string& keyPath);

    // Reading (standard family).
    int ReadSwitch(int n);
    int ReadSerialItem(int item); // 1 baud rate, 2 parity, 3 flow control, 4 data bits
    int ReadTearOff();
    int QueryBle();
    // Reading (legacy family).
    int ReadSwitchLegacy(int n);
    int ReadSerialItemLegacy(int item);
    // Reading (both families).
    int QueryBluetooth(char item); // 'c', 'd', 'k' or 's'
    int ReadSentinels(int track);  // 1..3

    // Writing (standard family).
    int BeginSetting();
    int WriteSwitch(int n);
    int WriteSerialItem(int item);
    int WriteTearOff();
    int EndSetting();
    // Handheld only: the BLE capability switch 'P'.
    int WriteBleSwitch();
    // Writing (legacy family).
    int BeginSettingLegacy();
    int WriteSwitchLegacy(int n);
    int WriteSerialLegacy();
    int EndSettingLegacy();
    // Writing (both families).
    int WriteSentinels(int track);
    int WriteBluetooth();
    // The Bluetooth command that WriteBluetooth sends for these settings; the
    // printer takes at most kMaxBluetoothCommand bytes of it.
    static constexpr std::size_t kMaxBluetoothCommand = 100;
    static std::string BluetoothCommand(const PrinterSettings& settings);
    int FactoryDefault();

    // The eight characters D1..D8 that WriteSwitch sends for switch n ('0',
    // '1', or '2' for "leave unchanged"); "" for a switch it cannot write.
    std::string SwitchCharacters(int n) const;
    // The 8-byte record that WriteSwitchLegacy sends for switch n; "" for a
    // switch outside the legacy command.
    std::string LegacySwitchRecord(int n) const;

private:
    int VersionNumber() const;
    std::uint8_t MsrSetValue() const;
    bool DecodeSwitch(int n, const std::string& data, ProtocolFamily family);
    int Accepted(const PrinterSettings& before, bool decoded);

    CCommonUtil* util_;
    Edition edition_;
    // Records of the legacy switch command sent since its header: the
    // command announces seven records, and a skipped switch is filled in.
    int legacyRecordsSent_ = -1;
};

} // namespace tessaly
