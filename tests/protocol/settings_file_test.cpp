// The settings file: the record as a readable JSON document, read back with
// checks that name the offending field, taken over a printer's record under
// the firmware gates, and compared with a printer's record.
#include "protocol/settings_file.h"
#include "protocol/version_gates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tessaly;

namespace {

// The version number kT7Origin reports. It is also the last entry of the round-trip version list,
// and the skipped list the apply test expects for it is empty.
constexpr int kT7 = 160902;

// A record with every written field away from its default.
PrinterSettings SampleRecord()
{
    PrinterSettings s;
    // SampleRecord values are ones the first test reads back by name. For example, Sentinel 2 is
    // written as "Dynamic Sentinal" and BtConnMode 2 as "Mode 3".
    s.Sentinel = 2;
    s.StartSentinel[0] = "%";
    s.StartSentinel[1] = ";";
    s.StartSentinel[2] = "+A";
    s.EndSentinel[0] = "?";
    // An empty end sentinel is written and read back like any other sentinel, because the
    // round-trip test compares it field by field.
    s.EndSentinel[1] = "";
    s.EndSentinel[2] = "END 3";
    s.Density = 3;
    s.Speed = 1;
    s.CodePage = 17;
    s.Service = 1;
    s.FontType = 1;
    // The two beep flags are written inverted. BeepPaper 1 is expected as "Off" and BeepLowBat 0
    // as "On".
    s.BeepPaper = 1;
    s.BeepLowBat = 0;
    s.LCharMode = 1;
    s.TimeOff = 30;
    s.TimeSave = 100;
    s.CuttingPosition = 164;
    s.Msr = 3;
    s.Baudrate = 9600;
    s.Databit = 7;
    s.Parity = 2;
    s.Flowcontrol = 0;
    s.BtEncryption = 1;
    s.BtConnMode = 2;
    s.BtPinCode = "4321";
    // The record holds the byte 0xE9. The file shows it as the character U+00E9, so the name is
    // carried as Latin-1 on the record side and as Unicode in the JSON.
    s.BtDeviceName = "Shelf \xE9 7";
    // SkipBtSetting 0 is expected in the file as "bluetoothWrite": true, the inverse of the field.
    s.SkipBtSetting = 0;
    s.BleMode = 1;
    return s;
}

// Every field at the top of its range, for a printer of this version.
PrinterSettings TopRecord(int version)
{
    PrinterSettings s;
    s.Sentinel = 1;
    for (int t = 0; t < 3; ++t) {
        // Ten characters is the longest sentinel the reader accepts, since eleven is refused as
        // "over 10". 0x7F is the top of the allowed 0x20~0x7F range.
        s.StartSentinel[t] = std::string(10, static_cast<char>('A' + t));
        s.EndSentinel[t] = std::string(10, '\x7F');
    }
    s.Density = 7;
    s.Speed = 1;
    // 63 is the top of the 0..63 code page range only from the 6-bit gate on. Below it the test
    // uses 31.
    s.CodePage = version >= kVersionCodePage6BitFrom ? 63 : 31;
    s.Service = 1;
    s.FontType = version >= kVersionBluetoothFrom ? 2 : 1;
    s.BeepPaper = 1;
    s.BeepLowBat = 1;
    s.LCharMode = 1;
    // TimeOff, TimeSave and CuttingPosition sit at the upper ends the reader checks: 127, 255 and
    // 65535.
    s.TimeOff = 127;
    s.TimeSave = 255;
    s.CuttingPosition = 0xFFFF;
    s.Msr = 14;
    // "Top" does not hold for every field. The baud rate is the first of the listed rates, 1200,
    // and parity is 1, not 2.
    s.Baudrate = 1200;
    s.Databit = 8;
    s.Parity = 1;
    s.Flowcontrol = 9;
    s.BtEncryption = 0;
    s.BtConnMode = 1;
    // An empty PIN lets the name use the whole shared limit: 0 + 93 = 93 characters. The
    // 90-character name in the refusal cases, with the sample PIN "4321", gives 94 and is refused.
    s.BtPinCode = "";
    s.BtDeviceName = std::string(93, 'n');
    s.SkipBtSetting = 1;
    s.BleMode = 0;
    return s;
}

// Values whose list entry is not unique or missing: written as numbers.
PrinterSettings NumberedRecord(int version)
{
    PrinterSettings s = SampleRecord();
    // The refusal cases show "Reserved" rejected as a name that is not unique. The first test
    // expects this value written as the number 21.
    s.CodePage = 21; // "Reserved"
    s.Msr = 9;       // beyond the trigger list
    // Below the Bluetooth gate the value 2 is one such a printer is not sent. KeepUnsent keeps the
    // target's font type then, and the round-trip test expects "fontType" as skipped.
    s.FontType = version >= kVersionBluetoothFrom ? 0 : 2;
    return s;
}

// The fields a printer of this version is not sent, as a test spells them
// out: they keep the target's values when a file is taken over it.
void KeepUnsent(int version, const PrinterSettings& target, PrinterSettings& expected)
{
    // Each branch mirrors a field the apply is expected to leave alone for this version. The
    // expected record takes the target's value there instead of the file's.
    if (version < kVersionTearOffFrom)
        expected.CuttingPosition = target.CuttingPosition;
    if (version < kVersionSentinelsFrom) {
        expected.Sentinel = target.Sentinel;
        for (int t = 0; t < 3; ++t) {
            expected.StartSentinel[t] = target.StartSentinel[t];
            expected.EndSentinel[t] = target.EndSentinel[t];
        }
    }
    // Only the one version equal to this gate keeps the target's MSR trigger. Versions on either
    // side take the file's.
    if (version == kVersionWithoutSwitch7)
        expected.Msr = target.Msr;
    if (version >= kVersionLegacyFrom && version <= kVersionLegacyTo)
        expected.BleMode = target.BleMode;
    // The font type is kept only when the file's value is above 1. A font type of 0 or 1 is still
    // applied on older firmware.
    if (version < kVersionBluetoothFrom && expected.FontType > 1)
        expected.FontType = target.FontType;
    // BleSupport is never in the file, so every apply leaves the target's value.
    expected.BleSupport = target.BleSupport; // never written by the desktop
}

QJsonObject Document(const PrinterSettings& record, const SettingsFileOrigin& origin)
{
    // Writing the record and parsing the bytes back gives an object whose fields the tests can
    // read or edit by their JSON names.
    return QJsonDocument::fromJson(WriteSettingsFile(record, origin)).object();
}

QJsonObject WithSetting(QJsonObject document, const char* name, const QJsonValue& value)
{
    // QJsonObject members are values. Editing the extracted settings object changes nothing until
    // it is inserted back at the end.
    QJsonObject settings = document.value(QStringLiteral("settings")).toObject();
    // An undefined value removes the field. The refusal cases use this to build a document that
    // lacks one setting.
    if (value.isUndefined())
        settings.remove(QString::fromLatin1(name));
    else
        settings.insert(QString::fromLatin1(name), value);
    document.insert(QStringLiteral("settings"), settings);
    return document;
}

QByteArray Bytes(const QJsonObject& document)
{
    // This serialises an edited document back into the bytes ReadSettingsFile takes.
    return QJsonDocument(document).toJson();
}

const SettingsFileOrigin kT7Origin{"ZMP-T7", "ZMP-T7 V1.20 090216", kT7};

} // namespace

TEST(SettingsFile, TheDocumentSpeaksTheEditorsNamesAndUnits)
{
    const QJsonObject document = Document(SampleRecord(), kT7Origin);
    // The format and origin block are checked before the settings themselves.
    EXPECT_EQ(document.value(QStringLiteral("format")).toInt(), kSettingsFileFormat);
    const QJsonObject origin = document.value(QStringLiteral("origin")).toObject();
    EXPECT_EQ(origin.value(QStringLiteral("model")).toString(), QStringLiteral("ZMP-T7"));
    EXPECT_EQ(origin.value(QStringLiteral("firmware")).toString(), QStringLiteral("ZMP-T7 V1.20 090216"));
    EXPECT_EQ(origin.value(QStringLiteral("version")).toInt(), kT7);

    const QJsonObject s = document.value(QStringLiteral("settings")).toObject();
    const struct {
        const char* name;
        QJsonValue value;
    } expected[] = {
        {"density", QStringLiteral("150%")},
        {"speed", QStringLiteral("50mm/s")},
        {"codePage", QStringLiteral("WPC1251 - Cyrillic")},
        {"fontType", QStringLiteral("Font B ( 9 x 17 )")},
        {"doubleByteFont", QStringLiteral("On")},
        {"service", QStringLiteral("Label")},
        {"paperEndBeep", QStringLiteral("Off")},
        {"lowBatteryBeep", QStringLiteral("On")},
        {"autoPowerOffMinutes", 30},
        {"powerSavingSeconds", 100},
        {"tearOffPosition", 164},
        {"msrTrigger", QStringLiteral("Track 3 read mode AUTO trigger")},
        {"msrSentinelMode", QStringLiteral("Dynamic Sentinal")},
        {"msrTrack3End", QStringLiteral("END 3")},
        {"baudRate", 9600},
        {"dataBits", 7},
        {"parity", QStringLiteral("Even")},
        {"flowControl", 0},
        {"bluetoothWrite", true},
        {"bluetoothEncryption", QStringLiteral("Enable")},
        {"bluetoothConnectionMode", QStringLiteral("Mode 3")},
        {"bluetoothPinCode", QStringLiteral("4321")},
        {"bluetoothDeviceName", QStringLiteral("Shelf \u00E9 7")},
        {"bleMode", true},
    };
    // Each mismatch is reported with the JSON name it came from, so a failure shows which entry of
    // the table broke.
    for (const auto& e : expected)
        EXPECT_EQ(s.value(QString::fromLatin1(e.name)), e.value) << e.name;

    // What the older firmware's editor shows, and only what it has.
    const QJsonObject old =
        Document(SampleRecord(), {"ZMP-T5", "V1.04", 21000}).value(QStringLiteral("settings")).toObject();
    EXPECT_EQ(old.value(QStringLiteral("speed")), QJsonValue(QStringLiteral("50mm/s")));
    EXPECT_EQ(old.value(QStringLiteral("fontType")), QJsonValue(QStringLiteral("B font(9x24)")));
    // Leaving a key out is checked with contains, not value. A missing key and an explicit null
    // would otherwise both read as undefined.
    for (const char* absent : {"tearOffPosition", "msrSentinelMode", "msrTrack1Start", "bleMode"})
        EXPECT_FALSE(old.contains(QString::fromLatin1(absent))) << absent;

    // A value without an entry of its own is written as its number.
    const QJsonObject numbered = Document(NumberedRecord(kT7), kT7Origin).value(QStringLiteral("settings")).toObject();
    // Values 21 and 9 have no unique name, so they come out as plain JSON numbers.
    EXPECT_EQ(numbered.value(QStringLiteral("codePage")), QJsonValue(21));
    EXPECT_EQ(numbered.value(QStringLiteral("msrTrigger")), QJsonValue(9));
}

TEST(SettingsFile, WriteReadApplyGivesEveryWrittenFieldBackForEveryFirmwareGate)
{
    // The list holds runs of adjacent numbers, such as 20999/21000 and 100999/101000/101001.
    // Versions just before and after the points where the apply test's skipped lists change are
    // both covered.
    const int versions[] = {1030,  1040,  11060, 11061,  20999,  21000,  21020,
                            21021, 41051, 100999, 101000, 101001, 160901, kT7};
    for (const int version : versions) {
        const SettingsFileOrigin origin{"ZMP-T7", "fw " + std::to_string(version), version};
        // There are four records: the defaults, the sample, the range tops for this version, and
        // the record with numbered values.
        const PrinterSettings records[] = {PrinterSettings{}, SampleRecord(), TopRecord(version),
                                           NumberedRecord(version)};
        for (std::size_t r = 0; r < std::size(records); ++r) {
            const PrinterSettings& original = records[r];
            const QByteArray bytes = WriteSettingsFile(original, origin);
            SettingsFile file;
            std::string error;
            ASSERT_TRUE(ReadSettingsFile(bytes, file, error)) << version << "/" << r << ": " << error;
            EXPECT_EQ(file.origin.model, origin.model);
            EXPECT_EQ(file.origin.firmware, origin.firmware);
            EXPECT_EQ(file.origin.version, version);
            // Onto another record of the same printer: every written field
            // comes back, the others stay the target's.
            for (const PrinterSettings& target : {PrinterSettings{}, TopRecord(version)}) {
                PrinterSettings applied = target;
                std::vector<std::string> skipped;
                ASSERT_TRUE(ApplySettingsFile(file, origin, applied, skipped, error)) << error;
                PrinterSettings expected = original;
                KeepUnsent(version, target, expected);
                EXPECT_EQ(applied, expected) << version << "/" << r << "\n" << bytes.toStdString();
                // The record's own write names nothing this printer lacks,
                // except a font type the older printer has no entry for.
                const bool oldFont = version < kVersionBluetoothFrom && original.FontType > 1;
                // For example, at 21000 NumberedRecord has FontType 2. The apply must then name
                // exactly "fontType" as skipped and nothing else.
                EXPECT_EQ(skipped, oldFont ? std::vector<std::string>{"fontType"} : std::vector<std::string>{})
                    << version << "/" << r;
                // ... and the printer then differs from the file in that
                // one only.
                std::vector<std::string> differing;
                // After the apply, the diff must name exactly what was skipped. Those fields still
                // hold the target's value while the file holds another.
                for (const SettingsDifference& d : DiffSettingsFile(file, origin, applied))
                    differing.push_back(d.name);
                EXPECT_EQ(differing, skipped) << version << "/" << r;
            }
        }
    }
}

TEST(SettingsFile, BadDocumentsAreRefusedWithTheFieldNamed)
{
    const QJsonObject good = Document(SampleRecord(), kT7Origin);
    // Each broken document is a copy of a good one with one part changed, so the reported field is
    // the only fault present.
    QJsonObject otherFormat = good;
    otherFormat.insert(QStringLiteral("format"), 2);
    QJsonObject noFormat = good;
    noFormat.remove(QStringLiteral("format"));
    QJsonObject noOrigin = good;
    noOrigin.remove(QStringLiteral("origin"));
    QJsonObject textVersion = good;
    textVersion.insert(QStringLiteral("origin"),
                       QJsonObject{{"model", "ZMP-T7"}, {"firmware", "x"}, {"version", "160902"}});
    QJsonObject noSettings = good;
    noSettings.remove(QStringLiteral("settings"));
    // Ninety characters plus the sample PIN "4321" makes 94, one over the 93 the printer takes for
    // both.
    const QString longName(90, QLatin1Char('n'));

    const struct {
        const char* name;
        QByteArray bytes;
        // Messages are matched by prefix, so the long lists of allowed values after these words
        // need not be spelled out in full.
        const char* error; // the whole message starts with this
    } cases[] = {
        {"not JSON", "{ \"format\": 1, ", "file: not a JSON document"},
        {"not an object", "[1, 2]", "file: not a settings document"},
        {"other format", Bytes(otherFormat), "format: version 2 is not one this program reads (it reads 1)"},
        {"no format", Bytes(noFormat), "format: missing"},
        {"no origin", Bytes(noOrigin), "origin: missing"},
        {"version as text", Bytes(textVersion), "origin.version: expected a whole number"},
        {"no settings", Bytes(noSettings), "settings: missing"},
        {"missing field", Bytes(WithSetting(good, "density", QJsonValue::Undefined)), "density: missing"},
        {"missing gated field", Bytes(WithSetting(good, "tearOffPosition", QJsonValue::Undefined)),
         "tearOffPosition: missing"},
        {"unknown setting", Bytes(WithSetting(good, "densty", "120%")), "densty: unknown setting"},
        {"minutes out of range", Bytes(WithSetting(good, "autoPowerOffMinutes", 128)),
         "autoPowerOffMinutes: 128 is out of range (0 to 127)"},
        {"negative seconds", Bytes(WithSetting(good, "powerSavingSeconds", -1)),
         "powerSavingSeconds: -1 is out of range (0 to 255)"},
        {"tear-off out of range", Bytes(WithSetting(good, "tearOffPosition", 65536)),
         "tearOffPosition: 65536 is out of range (0 to 65535)"},
        {"code page out of range", Bytes(WithSetting(good, "codePage", 64)),
         "codePage: 64 is out of range (0 to 63)"},
        {"data bits", Bytes(WithSetting(good, "dataBits", 9)), "dataBits: 9 is out of range (7 to 8)"},
        {"baud rate", Bytes(WithSetting(good, "baudRate", 14400)),
         "baudRate: 14400 is not a baud rate the printer takes (1200, 2400, 4800"},
        {"flow control", Bytes(WithSetting(good, "flowControl", 10)), "flowControl: 10 is out of range (0 to 9)"},
        {"unknown density", Bytes(WithSetting(good, "density", "125%")),
         "density: unknown name \"125%\" (one of \"150%\", \"140%\""},
        {"density as a number", Bytes(WithSetting(good, "density", 3)), "density: expected one of \"150%\""},
        {"unknown parity", Bytes(WithSetting(good, "parity", "Evn")), "parity: unknown name \"Evn\""},
        {"unknown code page", Bytes(WithSetting(good, "codePage", "PC999 - Nowhere")),
         "codePage: unknown name \"PC999 - Nowhere\""},
        {"a name at several places", Bytes(WithSetting(good, "codePage", "Reserved")),
         "codePage: unknown name \"Reserved\""},
        {"another firmware's speed", Bytes(WithSetting(good, "speed", "80mm/s")), "speed: unknown name \"80mm/s\""},
        {"number as text", Bytes(WithSetting(good, "tearOffPosition", "200")),
         "tearOffPosition: expected a whole number"},
        {"fraction", Bytes(WithSetting(good, "autoPowerOffMinutes", 1.5)),
         "autoPowerOffMinutes: expected a whole number"},
        {"flag as text", Bytes(WithSetting(good, "bleMode", "yes")), "bleMode: expected true or false"},
        {"sentinel too long", Bytes(WithSetting(good, "msrTrack2End", "ABCDEFGHIJK")),
         "msrTrack2End: Sentinel length is over 10"},
        {"sentinel control character", Bytes(WithSetting(good, "msrTrack1Start", "\t")),
         "msrTrack1Start: Sentinel is invalid value (0x20~0x7F)"},
        {"PIN with a line end", Bytes(WithSetting(good, "bluetoothPinCode", "12\r34")),
         "bluetoothPinCode: must not hold a carriage return"},
        {"name beyond Latin-1", Bytes(WithSetting(good, "bluetoothDeviceName", QStringLiteral("Shelf \u540D"))),
         "bluetoothDeviceName: holds a character the printer cannot take"},
        {"name too long for the command", Bytes(WithSetting(good, "bluetoothDeviceName", longName)),
         "bluetoothDeviceName: with the PIN code longer than the printer takes (at most 93 characters for both)"},
    };
    for (const auto& c : cases) {
        SettingsFile file;
        file.origin.model = "untouched";
        std::string error;
        EXPECT_FALSE(ReadSettingsFile(c.bytes, file, error)) << c.name;
        // rfind with position 0 matches only at the start, which makes this a prefix test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
        // Each error must be a single line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
        // The "untouched" marker shows a failed read writes nothing into the output, not even the
        // origin it had already parsed.
        EXPECT_EQ(file.origin.model, "untouched") << c.name;
    }
}

TEST(SettingsFile, ASettingTheOriginLacksMayBeAddedAndIsThenHeld)
{
    const SettingsFileOrigin old{"ZMP-T7", "V1.01", 101001};
    SettingsFile file;
    std::string error;
    // The file comes from a 101001 printer, which has no tear-off position, with the field added
    // by hand. An extra gated field is accepted, unlike a missing one.
    ASSERT_TRUE(ReadSettingsFile(Bytes(WithSetting(Document(SampleRecord(), old), "tearOffPosition", 250)), file,
                                 error))
        << error;
    EXPECT_TRUE(file.Holds("tearOffPosition"));
    PrinterSettings record;
    std::vector<std::string> skipped;
    ASSERT_TRUE(ApplySettingsFile(file, kT7Origin, record, skipped, error)) << error;
    // Applied to a T7, whose firmware takes the field, the added value 250 arrives and nothing is
    // skipped.
    EXPECT_EQ(record.CuttingPosition, 250);
    EXPECT_TRUE(skipped.empty());
}

TEST(SettingsFile, ApplyRefusesAnotherModelAndNamesWhatThisFirmwareCannotTake)
{
    PrinterSettings top = TopRecord(kT7);
    top.SkipBtSetting = 0;
    top.BleMode = 1;
    SettingsFile file;
    std::string error;
    ASSERT_TRUE(ReadSettingsFile(WriteSettingsFile(top, kT7Origin), file, error)) << error;

    PrinterSettings record = SampleRecord();
    std::vector<std::string> skipped;
    // The model is compared before anything is applied. A mismatch leaves the record exactly as it
    // was and the skipped list empty.
    EXPECT_FALSE(ApplySettingsFile(file, {"ZMP-T5", "V1.04", kT7}, record, skipped, error));
    EXPECT_EQ(error, "model: the file was read from a \"ZMP-T7\", this printer is a \"ZMP-T5\"");
    EXPECT_EQ(record, SampleRecord());
    EXPECT_TRUE(skipped.empty());

    const struct {
        int version;
        // Skipped names are expected in a fixed order.
        std::vector<std::string> skipped;
    } printers[] = {
        {kT7, {}},
        {101001, {"tearOffPosition"}},
        {100999, {"fontType", "tearOffPosition", "bleMode"}},
        {21021, {"fontType", "tearOffPosition", "bleMode"}},
        {20999, {"codePage", "fontType", "tearOffPosition", "msrSentinelMode", "msrTrack1Start", "msrTrack1End",
                 "msrTrack2Start", "msrTrack2End", "msrTrack3Start", "msrTrack3End"}},
        {11060, {"codePage", "fontType", "tearOffPosition", "msrTrigger", "msrSentinelMode", "msrTrack1Start",
                 "msrTrack1End", "msrTrack2Start", "msrTrack2End", "msrTrack3Start", "msrTrack3End"}},
    };
    for (const auto& p : printers) {
        PrinterSettings current = SampleRecord();
        // The same skipped vector is reused across printers, so it is cleared before each apply.
        skipped.clear();
        ASSERT_TRUE(ApplySettingsFile(file, {"ZMP-T7", "fw", p.version}, current, skipped, error)) << error;
        EXPECT_EQ(skipped, p.skipped) << p.version;
        // What was skipped stays as it was; the rest is the file's.
        PrinterSettings expected = top;
        KeepUnsent(p.version, SampleRecord(), expected);
        // TopRecord(kT7) has code page 63. Printers below the 6-bit gate list "codePage" as
        // skipped, so they keep the sample's 17, which KeepUnsent does not cover.
        if (p.version < kVersionCodePage6BitFrom)
            expected.CodePage = SampleRecord().CodePage;
        EXPECT_EQ(current, expected) << p.version;
    }
}

TEST(SettingsFile, DiffListsTheDifferingSettingsThePrinterHasInTheFilesUnits)
{
    PrinterSettings printer = SampleRecord();
    SettingsFile file;
    std::string error;
    PrinterSettings fileRecord = printer;
    fileRecord.Density = 5;           // 140%
    fileRecord.Parity = 0;            // None
    // The tear-off position differs here but must not be listed for a 101001 printer, which has no
    // such setting.
    fileRecord.CuttingPosition = 300; // a 101001 printer has none
    // StartSentinel index 1 appears in the file as msrTrack2Start.
    fileRecord.StartSentinel[1] = "ab";
    ASSERT_TRUE(ReadSettingsFile(WriteSettingsFile(fileRecord, kT7Origin), file, error)) << error;

    const auto differences = DiffSettingsFile(file, {"ZMP-T7", "fw", 101001}, printer);
    // Density 5 and parity 0 are compared in the file's units, "140%" and "None", and not as
    // stored numbers.
    ASSERT_EQ(differences.size(), 3u);
    const struct {
        const char* name;
        const char* file;
        const char* printer;
    } expected[] = {{"density", "140%", "150%"}, {"msrTrack2Start", "ab", ";"}, {"parity", "None", "Even"}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(differences[i].name, expected[i].name);
        EXPECT_EQ(differences[i].fileValue, expected[i].file);
        EXPECT_EQ(differences[i].printerValue, expected[i].printer);
    }
    // Against a T7 the tear-off position is compared as well, giving 3 + 1 = 4 differences.
    EXPECT_EQ(DiffSettingsFile(file, kT7Origin, printer).size(), 4u); // the tear-off position too
    // A printer holding exactly the file's record shows no differences.
    EXPECT_TRUE(DiffSettingsFile(file, kT7Origin, fileRecord).empty());
}
