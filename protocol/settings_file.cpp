/*
 * Moves a PrinterSettings record to and from a JSON document of format, origin and settings
 * through one static table of Setting entries. Each entry knows which firmware versions take it,
 * how to write its value, how to read it back with a problem text, and how to copy it between
 * records. Reading fills a fresh record and notes which settings the document held. Applying and
 * diffing then use only those held settings, gated by the connected printer's version.
 */
#include "protocol/settings_file.h"

#include "protocol/common_vmsm.h"
#include "protocol/sentinel_codes.h"
#include "protocol/settings_lists.h"
#include "protocol/version_gates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace tessaly {

namespace {

using PS = PrinterSettings;

// Whether a printer of this firmware version takes a setting at all.
using Gate = bool (*)(int version);

bool Always(int)
{
    return true;
}
// Every version except kVersionWithoutSwitch7 takes the MSR trigger, whether older or newer.
bool HasSwitch7(int version)
{
    return version != kVersionWithoutSwitch7;
}
bool HasSentinels(int version)
{
    return version >= kVersionSentinelsFrom;
}
bool HasTearOff(int version)
{
    return version >= kVersionTearOffFrom;
}
// Gated on the protocol family, not a version threshold: only Standard-family firmware takes the
// BLE switch.
bool HasBleSwitch(int version)
{
    return ProtocolFamilyOf(version) == ProtocolFamily::Standard;
}

// One setting of the document: its readable name, which printers take it,
// and how its value goes between the record and the document.
struct Setting {
    // The key in the document's settings object, and the name used in error texts, the held list
    // and the skipped list.
    std::string name;
    Gate takes = Always;
    // Whether a printer of this version takes the value the record holds
    // (empty: every value it takes at all).
    std::function<bool(const PS&, int version)> takesValue;
    // The value as the document writes it, in the lists of that version.
    std::function<QJsonValue(const PS&, int version)> write;
    // Reads the document's value into the record; false with the problem.
    std::function<bool(const QJsonValue&, int version, PS&, std::string& problem)> read;
    // Copies the setting from one record to another.
    std::function<void(const PS&, PS&)> copy;
};

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

// JSON numbers are doubles: only one with no fraction inside int range passes, so 4.0 gives 4,
// while 4.5, "4" and 3e9 fail; number is untouched on failure.
bool WholeNumber(const QJsonValue& value, int& number)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return false;
    number = static_cast<int>(d);
    return true;
}

// The baud-rate message lists the legacy rates below the lowest standard one, then every standard
// rate: "(1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200)". Other fields give the range
// RangeOf reports, if any.
std::string RangeProblem(int PS::*field, int value)
{
    if (field == &PS::Baudrate) {
        std::string rates;
        for (const int rate : PS::kLegacyBaudrates)
            if (rate < PS::kBaudrates[0])
                rates += std::to_string(rate) + ", ";
        for (const int rate : PS::kBaudrates)
            rates += std::to_string(rate) + (rate == PS::kBaudrates[std::size(PS::kBaudrates) - 1] ? "" : ", ");
        return std::to_string(value) + " is not a baud rate the printer takes (" + rates + ")";
    }
    const auto range = RangeOf(field);
    if (!range)
        return std::to_string(value) + " is out of range";
    return std::to_string(value) + " is out of range (" + std::to_string(range->min) + " to "
        + std::to_string(range->max) + ")";
}

// Stores the value only when InSettingRange accepts it, so a failed read leaves the field as it
// was.
bool CheckedNumber(int PS::*field, int value, PS& record, std::string& problem)
{
    if (!InSettingRange(field, value)) {
        problem = RangeProblem(field, value);
        return false;
    }
    record.*field = value;
    return true;
}

// A plain number: written as the field's integer, read back only as a whole number that passes the
// range check; the version plays no part.
Setting Number(const char* name, Gate takes, int PS::*field)
{
    Setting s;
    s.name = name;
    s.takes = takes;
    s.write = [field](const PS& record, int) { return QJsonValue(record.*field); };
    s.read = [field](const QJsonValue& value, int, PS& record, std::string& problem) {
        int number = 0;
        if (!WholeNumber(value, number)) {
            problem = "expected a whole number";
            return false;
        }
        return CheckedNumber(field, number, record, problem);
    };
    s.copy = [field](const PS& from, PS& to) { to.*field = from.*field; };
    return s;
}

int Same(int value)
{
    return value;
}

// One entry per kDensityPercents text, for every version; which density a position stands for is
// left to DensityToPosition and PositionToDensity.
SettingsList DensityList(int)
{
    SettingsList list;
    for (const char* percent : kDensityPercents)
        list.push_back(ListEntry{percent, 0, ""});
    return list;
}

// Feeds problem texts; a text is offered only at the position UniquePosition gives for it, so a
// text that no position holds alone is left out.
std::string NamesOf(const SettingsList& list)
{
    std::string names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string text = EnglishText(list[i]);
        if (UniquePosition(list, text) != static_cast<int>(i))
            continue;
        names += (names.empty() ? "" : ", ") + Quoted(text);
    }
    return names;
}

// A value shown by an editor list: written as the English text of its entry
// in the list of the document's version. Where the list has no entry of its
// own for the value (the same text at two positions, or no entry at all),
// the value's number is written instead; numbers are read only for such
// settings (numbers set).
Setting List(const char* name, Gate takes, int PS::*field, SettingsList (*list)(int), bool numbers,
             int (*toPosition)(int) = Same, int (*toValue)(int) = Same)
{
    Setting s;
    s.name = name;
    s.takes = takes;
    // The value goes to a position through toPosition. Its English text is written only when that
    // position exists and UniquePosition maps the text back to it. Anything else, such as a
    // position past the list end, is written as the number.
    s.write = [=](const PS& record, int version) {
        const SettingsList entries = list(version);
        const int position = toPosition(record.*field);
        if (position >= 0 && position < static_cast<int>(entries.size())) {
            const std::string text = EnglishText(entries[static_cast<std::size_t>(position)]);
            if (UniquePosition(entries, text) == position)
                return QJsonValue(QString::fromStdString(text));
        }
        return QJsonValue(record.*field);
    };
    // A name is trimmed, found in the list of the document's version and turned into a value by
    // toValue. toValue must undo toPosition for a written name to read back as the same value, and
    // the result still passes the range check.
    s.read = [=](const QJsonValue& value, int version, PS& record, std::string& problem) {
        const SettingsList entries = list(version);
        int number = 0;
        if (value.isString()) {
            const std::string text = Utf8(value.toString().trimmed());
            const int position = UniquePosition(entries, text);
            if (position < 0) {
                problem = "unknown name " + Quoted(text);
                // Lists of more than 8 entries give only the unknown name, without the choices.
                if (entries.size() <= 8)
                    problem += " (one of " + NamesOf(entries) + ")";
                return false;
            }
            number = toValue(position);
        } else if (!numbers || !WholeNumber(value, number)) {
            problem = numbers ? "expected a name or a whole number" : "expected one of " + NamesOf(entries);
            return false;
        }
        return CheckedNumber(field, number, record, problem);
    };
    s.copy = [field](const PS& from, PS& to) { to.*field = from.*field; };
    return s;
}

// A yes/no setting, written as true or false.
Setting Flag(const char* name, Gate takes, bool (*get)(const PS&), void (*set)(PS&, bool))
{
    Setting s;
    s.name = name;
    s.takes = takes;
    s.write = [get](const PS& record, int) { return QJsonValue(get(record)); };
    s.read = [set](const QJsonValue& value, int, PS& record, std::string& problem) {
        if (!value.isBool()) {
            problem = "expected true or false";
            return false;
        }
        set(record, value.toBool());
        return true;
    };
    s.copy = [get, set](const PS& from, PS& to) { set(to, get(from)); };
    return s;
}

// A printer text: bytes of the printer's code page, one character each
// (Latin-1) in the document. check returns the problem of a text, or
// nullptr.
using TextAccess = std::function<std::string&(PS&)>;
// Writing turns each byte into the character of the same code. Reading refuses any character above
// U+00FF before toLatin1, which would substitute it, so each character maps back to one byte. For
// example, "é" becomes byte E9, which the sentinel check then refuses as above 7F.
Setting Text(const char* name, Gate takes, TextAccess access, std::function<const char*(const std::string&)> check)
{
    Setting s;
    s.name = name;
    s.takes = takes;
    s.write = [access](const PS& record, int) {
        // access hands out a non-const reference, hence the cast; writing only reads the text.
        const std::string& bytes = access(const_cast<PS&>(record));
        return QJsonValue(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
    };
    s.read = [access, check](const QJsonValue& value, int, PS& record, std::string& problem) {
        if (!value.isString()) {
            problem = "expected a text";
            return false;
        }
        const QString text = value.toString();
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
            problem = "holds a character the printer cannot take (only Latin-1 characters)";
            return false;
        }
        const QByteArray latin1 = text.toLatin1();
        const std::string bytes(latin1.constData(), static_cast<std::size_t>(latin1.size()));
        if (const char* failure = check(bytes)) {
            problem = failure;
            return false;
        }
        access(record) = bytes;
        return true;
    };
    s.copy = [access](const PS& from, PS& to) { access(to) = access(const_cast<PS&>(from)); };
    return s;
}

// Refuses NUL and carriage return anywhere in the text; the length of PIN code and name together
// is judged once all settings are read.
const char* CheckBluetoothText(const std::string& text)
{
    if (text.find('\0') != std::string::npos || text.find('\r') != std::string::npos)
        return "must not hold a carriage return or a NUL character";
    return nullptr;
}

const std::vector<Setting>& Settings()
{
    // Built once, on the first call; its order is the order in which names are listed, settings
    // read, missing ones reported, and skips and differences given.
    static const std::vector<Setting> settings = [] {
        std::vector<Setting> s;
        // Density is the one list here whose positions differ from the stored values, hence its
        // two mappings.
        s.push_back(List("density", Always, &PS::Density, DensityList, false, DensityToPosition, PositionToDensity));
        s.push_back(List("speed", Always, &PS::Speed, SpeedList, false));
        s.push_back(List("codePage", Always, &PS::CodePage, CodePageList, true));
        // A code page above 31 reads from any file but is applied only to firmware from
        // kVersionCodePage6BitFrom on; for an older printer, 40 lands in the skipped list.
        s.back().takesValue = [](const PS& r, int version) {
            return r.CodePage <= PS::kCodePageMax5Bit || version >= kVersionCodePage6BitFrom;
        };
        s.push_back(List("fontType", Always, &PS::FontType, FontTypeList, true));
        // Likewise a font type of 2 is applied only from kVersionBluetoothFrom on.
        s.back().takesValue = [](const PS& r, int version) {
            return r.FontType <= PS::kFontTypeMax || version >= kVersionBluetoothFrom;
        };
        s.push_back(List("doubleByteFont", Always, &PS::LCharMode, [](int) { return DoubleByteList(); }, false));
        s.push_back(List("service", Always, &PS::Service, [](int) { return ServiceList(); }, false));
        s.push_back(List("paperEndBeep", Always, &PS::BeepPaper, [](int) { return BeepList(); }, false));
        s.push_back(List("lowBatteryBeep", Always, &PS::BeepLowBat, [](int) { return BeepList(); }, false));
        s.push_back(Number("autoPowerOffMinutes", Always, &PS::TimeOff));
        s.push_back(Number("powerSavingSeconds", Always, &PS::TimeSave));
        s.push_back(Number("tearOffPosition", HasTearOff, &PS::CuttingPosition));
        s.push_back(List("msrTrigger", HasSwitch7, &PS::Msr, [](int) { return MsrTriggerList(); }, true));
        s.push_back(List("msrSentinelMode", HasSentinels, &PS::Sentinel, [](int) { return SentinelModeList(); },
                         false));
        // Six settings, msrTrack1Start to msrTrack3End; each name built from prefix is a temporary
        // that lives until Text has copied it into the Setting.
        for (std::size_t track = 0; track < static_cast<std::size_t>(PS::kTracks); ++track) {
            const std::string prefix = "msrTrack" + std::to_string(track + 1);
            // The sentinel dialog's check of a code, with an empty start
            // code allowed as well: a printer may report one, and the file
            // gives back what it read.
            s.push_back(Text((prefix + "Start").c_str(), HasSentinels,
                             [track](PS& r) -> std::string& { return r.StartSentinel[track]; },
                             [](const std::string& code) { return CheckSentinelCode(code, false); }));
            s.push_back(Text((prefix + "End").c_str(), HasSentinels,
                             [track](PS& r) -> std::string& { return r.EndSentinel[track]; },
                             [](const std::string& code) { return CheckSentinelCode(code, false); }));
        }
        s.push_back(Number("baudRate", Always, &PS::Baudrate));
        s.push_back(Number("dataBits", Always, &PS::Databit));
        s.push_back(List("parity", Always, &PS::Parity, [](int) { return ParityList(); }, false));
        s.push_back(Number("flowControl", Always, &PS::Flowcontrol));
        // Inverted: true means SkipBtSetting is 0, so a Set writes the Bluetooth items; any
        // nonzero SkipBtSetting is written as false and reads back as 1.
        s.push_back(Flag(
            "bluetoothWrite", Always, [](const PS& r) { return r.SkipBtSetting == 0; },
            [](PS& r, bool write) { r.SkipBtSetting = write ? 0 : 1; }));
        s.push_back(List("bluetoothEncryption", Always, &PS::BtEncryption, [](int) { return EncryptionList(); },
                         false));
        s.push_back(List("bluetoothConnectionMode", Always, &PS::BtConnMode,
                         [](int) { return ConnectionModeList(); }, false));
        s.push_back(Text("bluetoothPinCode", Always, [](PS& r) -> std::string& { return r.BtPinCode; },
                         CheckBluetoothText));
        s.push_back(Text("bluetoothDeviceName", Always, [](PS& r) -> std::string& { return r.BtDeviceName; },
                         CheckBluetoothText));
        // Any nonzero BleMode is written as true and reads back as 1; only Standard-family
        // firmware gets this setting.
        s.push_back(Flag(
            "bleMode", HasBleSwitch, [](const PS& r) { return r.BleMode != 0; },
            [](PS& r, bool on) { r.BleMode = on ? 1 : 0; }));
        return s;
    }();
    return settings;
}

const Setting* Find(const std::string& name)
{
    for (const Setting& s : Settings())
        if (s.name == name)
            return &s;
    return nullptr;
}

QString Latin1(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Strings are shown as they are, booleans as true or false, and anything else as its integer,
// which covers every number the write functions produce.
std::string Shown(const QJsonValue& value)
{
    if (value.isString())
        return Utf8(value.toString());
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return std::to_string(value.toInteger());
}

// Reads one member of an object: false with error when it is missing or
// of the wrong kind.
bool Member(const QJsonObject& object, const char* key, const std::string& path, QJsonValue& value,
            std::string& error)
{
    // Only presence is checked here; each caller judges the value's kind. error carries the path,
    // as in "origin.model: missing".
    if (!object.contains(QLatin1String(key))) {
        error = path + ": missing";
        return false;
    }
    value = object.value(QLatin1String(key));
    return true;
}

bool ReadOrigin(const QJsonObject& root, SettingsFileOrigin& origin, std::string& error)
{
    QJsonValue value;
    if (!Member(root, "origin", "origin", value, error))
        return false;
    if (!value.isObject()) {
        error = "origin: expected an object with model, firmware and version";
        return false;
    }
    const QJsonObject o = value.toObject();
    // model and firmware must be Latin-1 and are stored one byte per character, so
    // ApplySettingsFile can compare them byte for byte with the printer's origin.
    for (const char* key : {"model", "firmware"}) {
        QJsonValue text;
        const std::string path = std::string("origin.") + key;
        if (!Member(o, key, path, text, error))
            return false;
        if (!text.isString()) {
            error = path + ": expected a text";
            return false;
        }
        const QString t = text.toString();
        if (std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
            error = path + ": holds a character the printer cannot report (only Latin-1 characters)";
            return false;
        }
        const QByteArray bytes = t.toLatin1();
        (std::string(key) == "model" ? origin.model : origin.firmware) =
            std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    QJsonValue version;
    if (!Member(o, "version", "origin.version", version, error))
        return false;
    // A negative or fractional version is refused.
    if (!WholeNumber(version, origin.version) || origin.version < 0) {
        error = "origin.version: expected a whole number, 0 or more";
        return false;
    }
    return true;
}

} // namespace

bool SettingsFile::Holds(const std::string& name) const
{
    return std::find(held.begin(), held.end(), name) != held.end();
}

std::vector<std::string> SettingsFileNames()
{
    std::vector<std::string> names;
    for (const Setting& s : Settings())
        names.push_back(s.name);
    return names;
}

// Only the version gate decides here; whether a version takes a record's value is not considered.
std::vector<std::string> SettingsFileNames(int version)
{
    std::vector<std::string> names;
    for (const Setting& s : Settings())
        if (s.takes(version))
            names.push_back(s.name);
    return names;
}

// Writes only what origin.version takes, each list value in that version's lists, so the texts are
// the ones a reader of the same version looks up.
QByteArray WriteSettingsFile(const PrinterSettings& settings, const SettingsFileOrigin& origin)
{
    QJsonObject values;
    for (const Setting& s : Settings())
        if (s.takes(origin.version))
            values.insert(QString::fromStdString(s.name), s.write(settings, origin.version));
    QJsonObject from;
    from.insert(QStringLiteral("model"), Latin1(origin.model));
    from.insert(QStringLiteral("firmware"), Latin1(origin.firmware));
    from.insert(QStringLiteral("version"), origin.version);
    QJsonObject root;
    root.insert(QStringLiteral("format"), kSettingsFileFormat);
    root.insert(QStringLiteral("origin"), from);
    root.insert(QStringLiteral("settings"), values);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ReadSettingsFile(const QByteArray& bytes, SettingsFile& file, std::string& error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = "file: not a JSON document (" + Utf8(parse.errorString()) + " at offset "
            + std::to_string(parse.offset) + ")";
        return false;
    }
    if (!document.isObject()) {
        error = "file: not a settings document (expected a JSON object)";
        return false;
    }
    const QJsonObject root = document.object();

    QJsonValue format;
    if (!Member(root, "format", "format", format, error))
        return false;
    int formatNumber = 0;
    if (!WholeNumber(format, formatNumber)) {
        error = "format: expected a whole number";
        return false;
    }
    if (formatNumber != kSettingsFileFormat) {
        error = "format: version " + std::to_string(formatNumber) + " is not one this program reads (it reads "
            + std::to_string(kSettingsFileFormat) + ")";
        return false;
    }

    // Everything is read into this local record and moved into file only at the end, so on any
    // failure file keeps what it held.
    SettingsFile read;
    if (!ReadOrigin(root, read.origin, error))
        return false;

    QJsonValue settings;
    if (!Member(root, "settings", "settings", settings, error))
        return false;
    if (!settings.isObject()) {
        error = "settings: expected an object of settings";
        return false;
    }
    const QJsonObject values = settings.toObject();
    // Unknown names are refused before any value is read, so a misspelt name fails the whole
    // document instead of being ignored.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!Find(Utf8(it.key()))) {
            error = Utf8(it.key()) + ": unknown setting";
            return false;
        }
    for (const Setting& s : Settings()) {
        const QString key = QString::fromStdString(s.name);
        // A missing setting is an error only when the origin version takes it, and is then simply
        // not held. A setting that is present is read and held even if that version does not take
        // it.
        if (!values.contains(key)) {
            if (s.takes(read.origin.version)) {
                error = s.name + ": missing";
                return false;
            }
            continue;
        }
        std::string problem;
        // Read with the origin version, so list names resolve in the lists the writer used; the
        // first problem stops the read.
        if (!s.read(values.value(key), read.origin.version, read.values, problem)) {
            error = s.name + ": " + problem;
            return false;
        }
        read.held.push_back(s.name);
    }
    // PIN code and device name each pass alone, yet the command carrying both must fit
    // kMaxBluetoothCommand. room is that limit less the command for a default record, whose two
    // texts are empty.
    if (CCommonVmsm::BluetoothCommand(read.values).size() > CCommonVmsm::kMaxBluetoothCommand) {
        const std::size_t room =
            CCommonVmsm::kMaxBluetoothCommand - CCommonVmsm::BluetoothCommand(PrinterSettings{}).size();
        error = "bluetoothDeviceName: with the PIN code longer than the printer takes (at most "
            + std::to_string(room) + " characters for both)";
        return false;
    }
    file = std::move(read);
    return true;
}

bool ApplySettingsFile(const SettingsFile& file, const SettingsFileOrigin& printer, PrinterSettings& current,
                       std::vector<std::string>& skipped, std::string& error)
{
    // The model must match byte for byte, while firmware and version may differ; when the models
    // differ, current is not changed.
    if (file.origin.model != printer.model) {
        error = "model: the file was read from a " + Quoted(file.origin.model) + ", this printer is a "
            + Quoted(printer.model);
        return false;
    }
    // Works on a copy that is assigned at the end; settings the file does not hold keep their
    // current values.
    PrinterSettings result = current;
    for (const Setting& s : Settings()) {
        if (!file.Holds(s.name))
            continue;
        // A held setting is skipped when the printer's version does not take it, or does not take
        // the value the file holds; skipped is only appended to.
        if (!s.takes(printer.version) || (s.takesValue && !s.takesValue(file.values, printer.version))) {
            skipped.push_back(s.name);
            continue;
        }
        s.copy(file.values, result);
    }
    current = result;
    return true;
}

std::vector<SettingsDifference> DiffSettingsFile(const SettingsFile& file, const SettingsFileOrigin& printer,
                                                 const PrinterSettings& printerSettings)
{
    std::vector<SettingsDifference> differences;
    for (const Setting& s : Settings()) {
        if (!file.Holds(s.name) || !s.takes(printer.version))
            continue;
        // Both records are written with the file's version, so equal values give equal texts.
        // Settings the printer's version does not take are left out, but the value gate is not
        // applied here.
        const QJsonValue fileValue = s.write(file.values, file.origin.version);
        const QJsonValue printerValue = s.write(printerSettings, file.origin.version);
        if (fileValue != printerValue)
            differences.push_back({s.name, Shown(fileValue), Shown(printerValue)});
    }
    return differences;
}

} // namespace tessaly
