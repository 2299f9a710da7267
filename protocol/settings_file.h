#pragma once

#include "protocol/printer_settings.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace tessaly {

inline constexpr int kSettingsFileFormat = 1; // "format" member of the document

// Where a settings file was read from.
struct SettingsFileOrigin {
    std::string model;    // the printer's model name as identification gives it
    std::string firmware; // firmware text as identification gives it
    int version = 0;      // firmware version number (the gates of PrinterSettings use it)
};

// A parsed, checked settings file: only the settings it holds.
struct SettingsFile {
    SettingsFileOrigin origin;
    // The file's values. A setting the file does not hold keeps the
    // record's default here and is not taken over by ApplySettingsFile.
    PrinterSettings values;
    // The readable names of the settings the file holds, in document order
    // (SettingsFileNames).
    std::vector<std::string> held;

    bool Holds(const std::string& name) const;
};

// One setting whose value differs, in the file's names and units.
struct SettingsDifference {
    std::string name;         // the file's readable name, e.g. "density"
    std::string fileValue;    // as the file writes it, e.g. "120%"
    std::string printerValue; // the printer's, in the same units
};

// The settings record as a readable JSON document (UTF-8, indented): format
// version, origin, and every setting under its readable name in the units the
// editor shows (density in percent, code page by name, times in minutes ...).
// Only the settings that the origin's firmware takes are written.
QByteArray WriteSettingsFile(const PrinterSettings& settings, const SettingsFileOrigin& origin);

// Parses and checks a document. On failure returns false and sets error to a
// one-line English message that names the offending field (not JSON, wrong
// format version, missing field, value out of range or unknown name).
// Every setting that the origin's firmware takes must be present; a known
// setting it does not take may be present too and is then held as well.
bool ReadSettingsFile(const QByteArray& bytes, SettingsFile& file, std::string& error);

// Takes the file's values over `current` (the record just read from the
// printer whose identification is `printer`). Refuses (false + error) a file
// read from another model. Settings that this printer's firmware version
// cannot take are left unchanged and their readable names appended to skipped.
bool ApplySettingsFile(const SettingsFile& file, const SettingsFileOrigin& printer, PrinterSettings& current,
                       std::vector<std::string>& skipped, std::string& error);

// Every setting held by the file whose value differs from the printer's record
// (only settings the printer's firmware has), in the file's names and units.
std::vector<SettingsDifference> DiffSettingsFile(const SettingsFile& file, const SettingsFileOrigin& printer,
                                                 const PrinterSettings& printerSettings);

// The readable names of every setting a file can hold, in document order.
std::vector<std::string> SettingsFileNames();
// Those that a printer of this firmware version takes: what a file read
// from it holds.
std::vector<std::string> SettingsFileNames(int version);

} // namespace tessaly
