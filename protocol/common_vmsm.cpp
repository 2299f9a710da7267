#include "protocol/common_vmsm.h"

#include "protocol/exchange.h"
#include "support/registry.h"
#include "support/registry_utf16.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessaly {

namespace {

// Command prefixes of the two families and of the sentinel commands.
const std::string kStd("\x1D\x28\x45", 3);    // GS ( E
const std::string kLegacy("\x08\x5E\x45", 3); // 08 5E 45
const std::string kMsr("\x08\x4D\x53", 3);    // 08 4D 53 ("MS")

std::string Byte(int b)
{
    return std::string(1, static_cast<char>(b & 0xFF));
}

std::string Bytes(std::initializer_list<int> bytes)
{
    std::string out;
    for (int b : bytes)
        out += static_cast<char>(b & 0xFF);
    return out;
}

std::uint8_t At(const std::string& s, std::size_t i)
{
    return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
}

// '0' or '1': bit k of x.
char Bit(int x, int k)
{
    return static_cast<char>('0' + ((x >> k) & 1));
}

char Flag(bool on)
{
    return on ? '1' : '0';
}

// The number formed by switch data characters first..last (1-based, D1 the
// most significant).
int Bits(const std::string& d, int first, int last)
{
    int v = 0;
    for (int i = first; i <= last; ++i)
        v = v * 2 + (d[static_cast<std::size_t>(i - 1)] - '0');
    return v;
}

int Closing(CDev& link, int status)
{
    link.Close();
    return status;
}

// Memory-switch replies: 37 21 D1..D8 00, every data character '0' or '1'.
constexpr std::uint8_t kReplyHeader = 0x37;
constexpr std::uint8_t kSwitchReplyTag = 0x21;
constexpr std::uint8_t kSerialReplyTag = 0x33;
constexpr std::uint8_t kTearOffReplyTag = 0x35;
constexpr std::uint8_t kBluetoothReplyTag = 0x42;
constexpr std::uint8_t kSentinelReplyTag = 0x81;
constexpr std::uint8_t kValueSeparator = 0x1F;

bool IsSwitchReply(const std::string& r)
{
    if (r.size() != kSwitchReplySize || At(r, 0) != kReplyHeader || At(r, 1) != kSwitchReplyTag || At(r, 10) != 0)
        return false;
    return std::all_of(r.begin() + 2, r.begin() + 10, [](char c) { return c == '0' || c == '1'; });
}

// The printer takes a switch value after its command head only once the
// head has been digested.
constexpr std::uint32_t kSwitchValueWaitMs = 500;
// The tear-off position is stored in the printer's flash before it listens
// again.
constexpr std::uint32_t kTearOffWaitMs = 500;

// The legacy switch command: one header announcing 57 bytes (the function
// byte and seven records of eight bytes), then the records of switches
// 1, 2, 3, 5, 6, 7 and 8 in this order.
constexpr std::array<int, 7> kLegacySwitchOrder = {1, 2, 3, 5, 6, 7, 8};
constexpr std::size_t kLegacyRecordSize = 8;
static_assert(1 + kLegacySwitchOrder.size() * kLegacyRecordSize == 0x39);

int LegacyIndex(int n)
{
    const auto it = std::find(kLegacySwitchOrder.begin(), kLegacySwitchOrder.end(), n);
    return it == kLegacySwitchOrder.end() ? -1 : static_cast<int>(it - kLegacySwitchOrder.begin());
}

// The printer's own baud rates and the digits that select them; any other
// rate selects 115200.
std::string BaudDigits(int baudrate, bool legacy)
{
    static constexpr int kStandard[] = {2400, 4800, 9600, 19200, 38400, 57600};
    static constexpr int kLegacyRates[] = {1200, 4800, 9600, 19200, 38400, 57600};
    const auto& rates = legacy ? kLegacyRates : kStandard;
    for (int r : rates)
        if (r == baudrate)
            return std::to_string(r);
    return "115200";
}

// The factory block, command by command. The desktop sends it with three
// trailing zero bytes; the handheld's differs in switches 1 and 7, has no
// tear-off command and names the ZMP-T5.
std::string FactoryBlock(Edition edition)
{
    const bool hand = edition == Edition::Handheld;
    auto sw = [](int n, const char* chars) { return kStd + Bytes({0x0B, 0x00, 0x03, n}) + chars; };
    auto item = [](int a, const std::string& value) {
        return kStd + Bytes({static_cast<int>(value.size()) + 2, 0x00, 0x0B, a}) + value;
    };
    auto sentinel = [](char function, char track, const std::string& text) {
        return kMsr + Bytes({static_cast<int>(text.size()) + 2, 0x00}) + function + track + text;
    };
    std::string b;
    b += kStd + Bytes({0x03, 0x00, 0x01, 'I', 'N'});
    b += sw(1, hand ? "00001100" : "00000100");
    b += sw(2, "00000000");
    b += sw(3, "22220001");
    b += sw(5, "00001111");
    b += sw(6, "00001010");
    b += sw(7, hand ? "01100000" : "10000000");
    b += sw(8, "00000000");
    b += item(1, "115200");
    b += item(2, "0");
    b += item(3, "0");
    b += item(4, "8");
    if (!hand)
        b += kStd + Bytes({0x04, 0x00, 0x20, 0x00, 0xA4, 0x00}); // tear-off position 164
    b += kStd + Bytes({0x04, 0x00, 0x02, 'O', 'U', 'T'});
    for (char t : {'1', '2', '3'}) {
        b += sentinel('2', t, std::string("START") + t);
        b += sentinel('3', t, std::string("END") + t);
    }
    b += Bytes({0x1F, 0x1F, 0x70}) + "12" + "6193" + "\r" + (hand ? "ZMP-T5" : "ZMP-T7") + "\r";
    if (!hand)
        b += std::string(3, '\0');
    return b;
}

// Registry value names of the record (LCharMode is written as "CharMode"
// but read as "LCharMode").
struct RegField {
    const char* loadName;
    const char* saveName;
    int PrinterSettings::*field;
    int def;
    int min;
    int max;
};

using PS = PrinterSettings;
constexpr RegField kRegFields[] = {
    {"Density", "Density", &PS::Density, PS::kDefaultDensity, 0, PS::kDensityMax},
    {"Speed", "Speed", &PS::Speed, PS::kDefaultSpeed, 0, PS::kSpeedMax},
    {"CodePage", "CodePage", &PS::CodePage, PS::kDefaultCodePage, 0, PS::kCodePageMax6Bit},
    {"Service", "Service", &PS::Service, PS::kDefaultService, 0, PS::kServiceMax},
    {"FontType", "FontType", &PS::FontType, PS::kDefaultFontType, 0, PS::kFontTypeMaxBt},
    {"BeepPaper", "BeepPaper", &PS::BeepPaper, PS::kDefaultBeepPaper, 0, 1},
    {"BeepLowBat", "BeepLowBat", &PS::BeepLowBat, PS::kDefaultBeepLowBat, 0, 1},
    {"LCharMode", "CharMode", &PS::LCharMode, PS::kDefaultLCharMode, 0, 1},
    {"TimeOff", "TimeOff", &PS::TimeOff, PS::kDefaultTimeOff, 0, PS::kTimeOffMax},
    {"TimeSave", "TimeSave", &PS::TimeSave, PS::kDefaultTimeSave, 0, PS::kTimeSaveMax},
    {"CuttingPosition", "CuttingPosition", &PS::CuttingPosition, PS::kDefaultCuttingPosition, 0,
     PS::kCuttingPositionMax},
    {"Msr", "Msr", &PS::Msr, PS::kDefaultMsr, 0, PS::kMsrMax},
    {"Baudrate", "Baudrate", &PS::Baudrate, PS::kDefaultBaudrate, 1200, 115200},
    {"Databit", "Databit", &PS::Databit, PS::kDefaultDatabit, 7, 8},
    {"Parity", "Parity", &PS::Parity, PS::kDefaultParity, 0, 2},
    {"Flowcontrol", "Flowcontrol", &PS::Flowcontrol, PS::kDefaultFlowcontrol, 0, 9},
};
constexpr RegField kRegSentinel{"Sentinel", "Sentinel", &PS::Sentinel, PS::kDefaultSentinel, 0, PS::kSentinelMax};

bool IsKnownBaudrate(int b)
{
    return std::find(std::begin(PS::kBaudrates), std::end(PS::kBaudrates), b) != std::end(PS::kBaudrates)
        || std::find(std::begin(PS::kLegacyBaudrates), std::end(PS::kLegacyBaudrates), b)
        != std::end(PS::kLegacyBaudrates);
}

// The range a field may hold, whether it comes from the store or from the
// printer.
bool InRange(const RegField& f, int value)
{
    return value >= f.min && value <= f.max && (f.field != &PS::Baudrate || IsKnownBaudrate(value));
}

// Every field that differs between the two records lies inside its range in
// the second.
bool ChangesInRange(const PrinterSettings& before, const PrinterSettings& after)
{
    const auto ok = [&](const RegField& f) {
        return after.*f.field == before.*f.field || InRange(f, after.*f.field);
    };
    return std::all_of(std::begin(kRegFields), std::end(kRegFields), ok) && ok(kRegSentinel)
        && (after.BtEncryption == before.BtEncryption || (after.BtEncryption >= 0 && after.BtEncryption <= 1));
}

// The Bluetooth items that the replies carry as one digit.
constexpr RegField kBtEncryptionRange{"", "", &PS::BtEncryption, 0, 0, 1};
constexpr RegField kBtConnModeRange{"", "", &PS::BtConnMode, 0, 0, PS::kBtConnModeMax};

const RegField* RangeField(int PrinterSettings::*field)
{
    for (const RegField& f : kRegFields)
        if (f.field == field)
            return &f;
    for (const RegField* f : {&kRegSentinel, &kBtEncryptionRange, &kBtConnModeRange})
        if (f->field == field)
            return f;
    return nullptr;
}

} // namespace

std::optional<SettingRange> RangeOf(int PrinterSettings::*field)
{
    const RegField* f = RangeField(field);
    if (!f)
        return std::nullopt;
    return SettingRange{f->min, f->max};
}

bool InSettingRange(int PrinterSettings::*field, int value)
{
    const RegField* f = RangeField(field);
    return f && InRange(*f, value);
}

CCommonVmsm::CCommonVmsm(CCommonUtil* util, Edition edition) : util_(util), edition_(edition) {}

CCommonVmsm::~CCommonVmsm() = default;

int CCommonVmsm::VersionNumber() const
{
    return util_ ? util_->VersionNumber : 0;
}

std::uint8_t CCommonVmsm::MsrSetValue() const
{
    return util_ ? util_->MsrSetValue : 0;
}

ProtocolFamily CCommonVmsm::Family() const
{
    return ProtocolFamilyOf(VersionNumber());
}

// ---------------------------------------------------------------- registry

int CCommonVmsm::LoadSettings(const std::string& keyPath)
{
    return LoadSettings(RegistryStore::Default(), keyPath);
}

int CCommonVmsm::SaveSettings(const std::string& keyPath)
{
    return SaveSettings(RegistryStore::Default(), keyPath);
}

// A value counts only when it is a 4-byte DWORD inside the field's range; a
// missing, mistyped or out-of-range value gives the field its default, so a
// damaged store can never put the editors outside their lists.
int CCommonVmsm::LoadSettings(RegistryStore& store, const std::string& keyPath)
{
    // One view of the store for the whole record, so that a save by another
    // program at the same moment is seen wholly or not at all.
    RegistryTransaction snapshot(store, RegistryTransaction::Read);
    auto load = [&](const RegField& f) {
        std::uint32_t raw = 0;
        int value = f.def;
        if (RegReadDword(store, keyPath, f.loadName, raw) && InRange(f, static_cast<int>(raw)))
            value = static_cast<int>(raw);
        this->*f.field = value;
    };
    for (const RegField& f : kRegFields)
        load(f);
    load(kRegSentinel);
    return 1;
}

// The record is saved in one transaction: another program, or this one
// after a crash, finds either the whole old record or the whole new one.
int CCommonVmsm::SaveSettings(RegistryStore& store, const std::string& keyPath)
{
    RegistryTransaction record(store);
    for (const RegField& f : kRegFields)
        RegWriteDword(store, keyPath, f.saveName, static_cast<std::uint32_t>(this->*f.field));
    // The handheld keeps its texts in their UTF-16 form.
    const std::string firmware = util_ ? util_->FirmwareText : std::string();
    if (edition_ == Edition::Handheld)
        RegWriteWideString(store, keyPath, "Fwver", firmware);
    else
        RegWriteString(store, keyPath, "Fwver", firmware);
    RegWriteDword(store, keyPath, "Msrmode", MsrSetValue());
    RegWriteDword(store, keyPath, kRegSentinel.saveName, static_cast<std::uint32_t>(Sentinel));
    return record.Commit() ? 1 : 0;
}

// ---------------------------------------------------------------- decoding

// Fills the fields that switch n carries from its data characters D1..D8.
bool CCommonVmsm::DecodeSwitch(int n, const std::string& d, ProtocolFamily family)
{
    const bool standard = family == ProtocolFamily::Standard;
    const int version = VersionNumber();
    switch (n) {
    case 1:
        Density = Bits(d, 6, 8);
        Speed = d[3] == '1' ? 1 : 0;
        LCharMode = d[4] == '1' ? 1 : 0;
        break;
    case 2:
        CodePage = Bits(d, 1, 5) + (version >= kVersionCodePage6BitFrom ? 32 * (d[5] - '0') : 0);
        break;
    case 5:
        TimeOff = Bits(d, 2, 8);
        break;
    case 6:
        TimeSave = Bits(d, 1, 8);
        break;
    case 7: {
        const int v = Bits(d, 1, 8);
        // Printers with an MSR set value below '9' keep the mode in the
        // lower nibble (legacy family only).
        if (standard || MsrSetValue() >= '9')
            Msr = (v >> 4) - 1;
        else
            Msr = v & 0x0F;
        break;
    }
    case 8:
        Service = d[3] - '0';
        BeepLowBat = d[4] - '0';
        BeepPaper = d[5] - '0';
        if (standard) {
            FontType = Bits(d, 7, 8);
            if (version >= kVersionSentinelsFrom)
                Sentinel = Bits(d, 2, 3);
        } else {
            FontType = d[6] - '0';
        }
        break;
    case kSwitchBle:
        // The handheld's record has no BLE mode: its switch 116 is only
        // validated, like switch 0x51.
        if (standard && edition_ == Edition::Desktop)
            BleMode = d[7] != '0' ? 1 : 0;
        break;
    default:
        break; // switch 3, 0x51 and any other: the reply is only validated
    }
    return true;
}

// A decoded reply is kept only when every field it changed lies inside the
// range that loading from the store allows; otherwise the record is put back
// as it was and the reply counts as unexpected (109, link closed).
int CCommonVmsm::Accepted(const PrinterSettings& before, bool decoded)
{
    if (decoded && ChangesInRange(before, *this))
        return StatusOk;
    Settings() = before;
    return Closing(util_->link, StatusUnexpectedReply);
}

// ---------------------------------------------------------------- reading

int CCommonVmsm::ReadSwitch(int n)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const Collected got = exchange.CountedCollect(kStd + Bytes({0x02, 0x00, 0x04, n}));
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    if (got.reply.size() != kSwitchReplySize)
        return Closing(link, StatusNoReply);
    if (!IsSwitchReply(got.reply))
        return Closing(link, StatusUnexpectedReply);
    const PrinterSettings before = Settings();
    return Accepted(before, DecodeSwitch(n, got.reply.substr(2, 8), ProtocolFamily::Standard));
}

int CCommonVmsm::ReadSwitchLegacy(int n)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const Collected got = exchange.TimedCollect(kLegacy + Bytes({0x02, 0x00, 0x04, n}), kLegacySwitchRule);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    if (got.reply.size() != kSwitchReplySize)
        return Closing(link, StatusNoReply);
    // Eleven bytes of anything else than a switch reply are not decoded.
    if (!IsSwitchReply(got.reply))
        return Closing(link, StatusUnexpectedReply);
    const PrinterSettings before = Settings();
    return Accepted(before, DecodeSwitch(n, got.reply.substr(2, 8), ProtocolFamily::Legacy));
}

// Serial item replies: 37 33 <'0'+item> 1F <value text> 00. Item 1 carries
// the baud rate as decimal text, items 2 to 4 one digit.
static bool DecodeSerial(PrinterSettings& s, int item, const std::string& r)
{
    if (At(r, 0) != kReplyHeader || At(r, 1) != kSerialReplyTag || At(r, 2) != '0' + item
        || At(r, 3) != kValueSeparator)
        return false;
    const std::uint8_t first = At(r, 4);
    if (first < '0' || first > '9')
        return false;
    if (item == 1) {
        int value = 0;
        for (std::size_t i = 4; i < r.size() && r[i] >= '0' && r[i] <= '9' && value < 10000000; ++i)
            value = value * 10 + (r[i] - '0');
        s.Baudrate = value;
    } else if (item == 2) {
        s.Parity = first - '0';
    } else if (item == 3) {
        s.Flowcontrol = first - '0';
    } else {
        s.Databit = first - '0';
    }
    return true;
}

int CCommonVmsm::ReadSerialItem(int item)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    if (item < 1 || item > 4)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const Collected got = exchange.ResendCollect(kStd + Bytes({0x02, 0x00, 0x0C, item}));
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    if (got.reply.empty() || got.reply.size() > 11)
        return Closing(link, StatusNoReply);
    const PrinterSettings before = Settings();
    return Accepted(before, DecodeSerial(*this, item, got.reply));
}

int CCommonVmsm::ReadSerialItemLegacy(int item)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    if (item < 1 || item > 4)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const Collected got = exchange.TimedCollect(kLegacy + Bytes({0x02, 0x00, 0x0C, item}), kLegacySerialRule);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    // Bytes gathered without NUL by the deadline are judged as they stand.
    if (got.reply.empty() || got.reply.size() > 11)
        return Closing(link, StatusNoReply);
    const PrinterSettings before = Settings();
    return Accepted(before, DecodeSerial(*this, item, got.reply));
}

// Tear-off reply: 37 35 30 1F lo hi, six bytes whatever their values (a
// NUL that follows is taken with them). Either position byte may be zero, so
// the reply is not a text that ends at its first 00. A reply that is not
// there, or not whole, fails the check (109).
int CCommonVmsm::ReadTearOff()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const Collected got = exchange.TearOffCollect(kStd + Bytes({0x02, 0x00, 0x21, 0x00}));
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    const std::string& r = got.reply;
    if (!got.complete || At(r, 0) != kReplyHeader || At(r, 1) != kTearOffReplyTag || At(r, 2) != '0'
        || At(r, 3) != kValueSeparator)
        return Closing(link, StatusUnexpectedReply);
    CuttingPosition = At(r, 4) + 256 * At(r, 5);
    return StatusOk;
}

// BLE capability: the printer answers 37 21 D1..D8 00; D7 set means BLE
// with the classic port (2), D8 set BLE only (1).
int CCommonVmsm::QueryBle()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    if (VersionNumber() < kVersionBluetoothFrom)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const Collected got = exchange.ResyncCollect(kStd + Bytes({0x02, 0x00, 0x04, kSwitchBleSupport}), kSwitchReplyTag);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    const std::string& r = got.reply;
    if (At(r, 0) != kReplyHeader || At(r, 1) != kSwitchReplyTag || At(r, 8) == 0 || At(r, 9) == 0)
        return StatusBadBleReply;
    BleSupport = At(r, 8) != '0' ? 2 : (At(r, 9) != '0' ? 1 : 0);
    return StatusOk;
}

// Bluetooth items: 37 42 <letter> <value text> 00.
int CCommonVmsm::QueryBluetooth(char item)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const std::uint32_t wait = link.HandheldPort == 1 ? kHandheldTextReplyWaitMs : kTextReplyWaitMs;
    const Collected got = exchange.ResendLoop(Bytes({0x1F, 0x1F, 0x69, item}), kWideReadSize, wait, Pieces::Discard);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    const std::string& r = got.reply;
    if (!got.complete || At(r, 0) != kReplyHeader || At(r, 1) != kBluetoothReplyTag)
        return Closing(link, StatusNoReply);
    const std::string value = r.size() > 3 ? r.substr(3, r.find('\0', 3) - 3) : std::string();
    const std::uint8_t digit = At(r, 3);
    switch (At(r, 2)) {
    case 'c':
        if (digit < '1' || digit > '1' + kBtConnModeMax)
            return Closing(link, StatusUnexpectedReply);
        BtConnMode = digit - '1';
        break;
    case 'd':
        BtDeviceName = value;
        break;
    case 'k':
        BtPinCode = value;
        break;
    case 's':
        if (digit < '0' || digit > '1')
            return Closing(link, StatusUnexpectedReply);
        BtEncryption = digit - '0';
        break;
    default:
        return Closing(link, StatusUnexpectedReply);
    }
    return StatusOk;
}

// Sentinel reply: 37 81 <track digit> <start text> 1F <end text> 00.
int CCommonVmsm::ReadSentinels(int track)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    if (track < 1 || track > kTracks)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const char t = static_cast<char>('0' + track);
    const Collected got = exchange.ResyncCollect(kMsr + Bytes({0x02, 0x00, 0x34, t}), kSentinelReplyTag);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    const std::string& r = got.reply;
    // A printer that stays silent is not a success: the texts would be
    // whatever the record held before.
    if (r.empty())
        return Closing(link, StatusNoReply);
    // Another track's reply, or any other reply, is not this track's.
    if (At(r, 0) != kReplyHeader || At(r, 1) != kSentinelReplyTag || At(r, 2) != static_cast<std::uint8_t>(t))
        return Closing(link, StatusUnexpectedReply);
    std::string texts[2];
    int which = 0;
    for (std::size_t i = 3; i < r.size() && r[i] != '\0'; ++i) {
        if (static_cast<std::uint8_t>(r[i]) == kValueSeparator)
            which = 1;
        else if (texts[which].size() < static_cast<std::size_t>(kSentinelTextMax))
            texts[which] += r[i];
    }
    StartSentinel[track - 1] = texts[0];
    EndSentinel[track - 1] = texts[1];
    return StatusOk;
}

// ---------------------------------------------------------------- writing

std::string CCommonVmsm::SwitchCharacters(int n) const
{
    const int version = VersionNumber();
    std::string d(8, '2');
    switch (n) {
    case 1:
        d[3] = Flag(Speed == 1);
        d[4] = Flag(LCharMode == 1);
        d[5] = Flag(Density > 3);
        d[6] = Bit(Density, 1);
        d[7] = Bit(Density, 0);
        break;
    case 2:
        for (int i = 0; i < 5; ++i)
            d[static_cast<std::size_t>(i)] = Bit(CodePage, 4 - i);
        if (version >= kVersionCodePage6BitFrom)
            d[5] = Bit(CodePage, 5);
        break;
    case 3:
        break;
    case 5:
        d[1] = Flag(TimeOff > 63);
        for (int i = 0; i < 6; ++i)
            d[static_cast<std::size_t>(2 + i)] = Bit(TimeOff, 5 - i);
        break;
    case 6:
        d[0] = Flag(TimeSave > 127);
        d[1] = Bit(TimeSave, 6);
        for (int i = 0; i < 6; ++i)
            d[static_cast<std::size_t>(2 + i)] = Bit(TimeSave, 5 - i);
        break;
    case 7: {
        const int v = ((Msr + 1) * 16) & 0xFF;
        for (int i = 0; i < 4; ++i)
            d[static_cast<std::size_t>(i)] = Bit(v, 7 - i);
        break;
    }
    case 8:
        d[3] = Flag(Service > 0);
        d[4] = Flag(BeepLowBat > 0);
        d[5] = Flag(BeepPaper > 0);
        if (version >= kVersionBluetoothFrom) {
            d[6] = Flag(FontType == 2);
            d[7] = Flag(FontType == 1);
        } else {
            d[6] = Flag(FontType > 0);
        }
        if (version >= kVersionSentinelsFrom) {
            d[1] = Flag(Sentinel == 2);
            d[2] = Flag(Sentinel == 1);
        }
        break;
    case kSwitchBle:
        if (edition_ == Edition::Handheld)
            return {}; // the handheld writes the BLE capability instead (WriteBleSwitch)
        d = std::string(7, '0') + Flag(BleMode != 0);
        break;
    case kSwitchHandheld:
        if (edition_ != Edition::Handheld)
            return {};
        break; // sent unchanged, like switch 3
    default:
        return {};
    }
    return d;
}

// In the legacy record the first byte carries the switch number, and the
// characters D2..D8 follow. Switches 2 and 6, and switch 7 in its
// upper-nibble form, also have a D1 character (bit 4 of the code page, bit 7
// of the power-saving time, bit 7 of the MSR value) that the record has no
// place for. It goes into the first byte instead of the switch number: the
// printer knows each record by its place in the command (1, 2, 3, 5, 6, 7,
// 8), and the characters '0' and '1' (0x30, 0x31) cannot be taken for a
// switch number, so no bit of the setting is lost.
std::string CCommonVmsm::LegacySwitchRecord(int n) const
{
    if (LegacyIndex(n) < 0)
        return {};
    std::string d = SwitchCharacters(n);
    if (n == 7 && !(MsrSetValue() >= '9' && VersionNumber() >= kVersionMsrUpperNibbleFrom)) {
        // Lower-nibble form: D5..D8 are bits 3..0 of the mode.
        d = "2222";
        for (int i = 0; i < 4; ++i)
            d += Bit(Msr, 3 - i);
    }
    if (n == 8)
        d = d.substr(0, 6) + Flag(FontType > 0) + '2';
    const char first = d[0] != '2' ? d[0] : static_cast<char>(n);
    return first + d.substr(1);
}

int CCommonVmsm::BeginSetting()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const Collected got = exchange.AnswerWithRewrite(kStd + Bytes({0x03, 0x00, 0x01, 'I', 'N'}), kBeginSettingRule);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    // Only a read of three bytes ending in 00 is an answer; after ten reads
    // without one the printer did not answer.
    if (!got.complete)
        return Closing(link, StatusNoReply);
    if (got.reply != std::string("\x37\x20\x00", 3))
        return Closing(link, StatusUnexpectedReply);
    return StatusOk;
}

int CCommonVmsm::WriteSwitch(int n)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    const std::string d = SwitchCharacters(n);
    if (d.empty())
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    if (!exchange.Send(kStd + Bytes({0x0B, 0x00, 0x03})))
        return Closing(link, StatusWriteFailed);
    util_->GetClock().SleepMs(kSwitchValueWaitMs);
    if (!exchange.Send(Byte(n) + d))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

// The BLE capability switch 'P': D7 D8 = "01" for BLE only, "10" for BLE
// with the classic port, "00" for none; the rest cleared. The value follows
// its head at once.
int CCommonVmsm::WriteBleSwitch()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    if (VersionNumber() < kVersionBluetoothFrom)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const std::string d78 = BleSupport == 1 ? "01" : (BleSupport == 2 ? "10" : "00");
    if (!exchange.Send(kStd + Bytes({0x0B, 0x00, 0x03}), true)
        || !exchange.Send(Byte(kSwitchBleSupport) + "000000" + d78, true))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

int CCommonVmsm::WriteSerialItem(int item)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    std::string value;
    switch (item) {
    case 1: value = BaudDigits(Baudrate, false); break;
    case 2: value = std::string(1, static_cast<char>('0' + Parity)); break;
    case 3: value = std::string(1, static_cast<char>('0' + Flowcontrol)); break;
    case 4: value = std::string(1, static_cast<char>('0' + Databit)); break;
    default: return StatusMismatch;
    }
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    if (!exchange.Send(kStd + Bytes({static_cast<int>(value.size()) + 2, 0x00, 0x0B, item}))
        || !exchange.Send(value))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

int CCommonVmsm::WriteTearOff()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    if (!exchange.Send(kStd + Bytes({0x04, 0x00, 0x20, 0x00, CuttingPosition & 0xFF, (CuttingPosition >> 8) & 0xFF})))
        return Closing(link, StatusWriteFailed);
    util_->GetClock().SleepMs(kTearOffWaitMs);
    return StatusOk;
}

int CCommonVmsm::EndSetting()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    if (!exchange.Send(kStd + Bytes({0x04, 0x00, 0x02, 'O', 'U', 'T'})))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

int CCommonVmsm::BeginSettingLegacy()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    legacyRecordsSent_ = -1;
    const Collected got = exchange.TimedCollect(kLegacy + Bytes({0x01, 0x00, 0x01}), kLegacyBeginRule);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    if (got.reply != std::string("\x37\x20\x00", 3))
        return Closing(link, StatusNoReply);
    return StatusOk;
}

// The legacy switch command announces seven records. When a switch is
// skipped (switch 7 of a printer whose MSR set value is 'P'), the printer
// would otherwise take the next command's bytes as the missing record; so
// each skipped switch gets a record that leaves it unchanged (its number and
// seven '2'), in its place, and the command always has the length it
// announces. EndSettingLegacy fills in any records still missing at the end.
int CCommonVmsm::WriteSwitchLegacy(int n)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    const int index = LegacyIndex(n);
    if (index < 0)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    if (n == 1) {
        if (!exchange.Send(kLegacy + Bytes({0x39, 0x00, 0x03})))
            return Closing(link, StatusWriteFailed);
        legacyRecordsSent_ = 0;
    }
    while (legacyRecordsSent_ >= 0 && legacyRecordsSent_ < index) {
        const int skipped = kLegacySwitchOrder[static_cast<std::size_t>(legacyRecordsSent_)];
        if (!exchange.Send(Byte(skipped) + std::string(7, '2')))
            return Closing(link, StatusWriteFailed);
        ++legacyRecordsSent_;
    }
    if (!exchange.Send(LegacySwitchRecord(n)))
        return Closing(link, StatusWriteFailed);
    if (legacyRecordsSent_ >= 0)
        legacyRecordsSent_ = index + 1 >= static_cast<int>(kLegacySwitchOrder.size()) ? -1 : index + 1;
    return StatusOk;
}

int CCommonVmsm::WriteSerialLegacy()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const std::string digits = BaudDigits(Baudrate, true);
    const std::string command = kLegacy + Bytes({static_cast<int>(digits.size()) + 4, 0x00, 0x0B}) + digits
        + static_cast<char>('0' + Parity) + static_cast<char>('0' + Flowcontrol) + static_cast<char>('0' + Databit);
    if (!exchange.Send(command))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

int CCommonVmsm::EndSettingLegacy()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    while (legacyRecordsSent_ >= 0 && legacyRecordsSent_ < static_cast<int>(kLegacySwitchOrder.size())) {
        const int skipped = kLegacySwitchOrder[static_cast<std::size_t>(legacyRecordsSent_)];
        if (!exchange.Send(Byte(skipped) + std::string(7, '2')))
            return Closing(link, StatusWriteFailed);
        ++legacyRecordsSent_;
    }
    legacyRecordsSent_ = -1;
    if (!exchange.Send(kLegacy + Bytes({0x01, 0x00, 0x02})))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

// Start text with function '2', end text with function '3'; each text at
// most 10 bytes (longer ones are cut there). The printer needs a value byte
// in the end command, so an empty end text is sent as one 00.
int CCommonVmsm::WriteSentinels(int track)
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    if (track < 1 || track > kTracks)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    const char t = static_cast<char>('0' + track);
    const std::string start = StartSentinel[track - 1].substr(0, kSentinelTextMax);
    std::string end = EndSentinel[track - 1].substr(0, kSentinelTextMax);
    if (end.empty())
        end = std::string(1, '\0');
    if (!exchange.Send(kMsr + Bytes({static_cast<int>(start.size()) + 2, 0x00, '2', t}))
        || (!start.empty() && !exchange.Send(start))
        || !exchange.Send(kMsr + Bytes({static_cast<int>(end.size()) + 2, 0x00, '3', t}))
        || !exchange.Send(end))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

// 1F 1F 70, encryption digit, connection-mode digit ('1' for the first
// mode), PIN, 0D, device name, 0D. The printer takes at most 100 bytes;
// a longer command is refused before anything is sent.
std::string CCommonVmsm::BluetoothCommand(const PrinterSettings& settings)
{
    return Bytes({0x1F, 0x1F, 0x70}) + static_cast<char>('0' + settings.BtEncryption)
        + static_cast<char>('1' + settings.BtConnMode) + settings.BtPinCode + '\r' + settings.BtDeviceName + '\r';
}

int CCommonVmsm::WriteBluetooth()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    const std::string command = BluetoothCommand(*this);
    if (command.size() > kMaxBluetoothCommand)
        return StatusMismatch;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    if (!exchange.Send(command))
        return Closing(link, StatusWriteFailed);
    return StatusOk;
}

// The printer answers the whole factory block with 37 20 00 once it has
// restored everything. Each program sends its own block, whichever model
// the identification found.
int CCommonVmsm::FactoryDefault()
{
    if (!util_ || util_->link.connected == 0)
        return StatusNotConnected;
    CDev& link = util_->link;
    Exchange exchange(link, util_->GetClock());
    // A left-over 37 20 00 (a late answer to a begin command) is not this
    // acknowledgement.
    exchange.DropUnasked();
    if (!exchange.Send(FactoryBlock(edition_)))
        return Closing(link, StatusWriteFailed);
    const Collected got = exchange.TimedCollect(std::string(), kFactoryAckRule);
    if (got.reply != std::string("\x37\x20\x00", 3))
        return Closing(link, StatusNoReply);
    return StatusOk;
}

} // namespace tessaly
