#pragma once

#include <string>
#include <vector>

// The fixed texts below that the settings editor translates carry this
// marker, so that the language packs' source scan finds them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace tessaly {

// The entries of the settings editor's lists and radio groups, position by
// position, for the firmware version that decides them. The editor shows
// them (translated); a settings file names a value by the English text of
// its entry. An entry is a numbered string (support/string_table.h) with a
// fixed text before and after it; any part may be empty.
struct ListEntry {
    const char* before = "";
    int stringId = 0; // 0: no numbered string
    const char* after = "";
};
using SettingsList = std::vector<ListEntry>;

// The entry's English text, blanks around it removed.
std::string EnglishText(const ListEntry& entry);
// The first position whose English text is text, or -1; positions whose
// text also stands at another position are not found (they name no single
// value).
int UniquePosition(const SettingsList& list, const std::string& text);

// Printing density: string 106 ("print density") followed by a percentage,
// 150% at position 0 down to 80% at position 7. The printer's density steps
// are not in that order. Record value -> list position: 3 -> 0, 5 -> 1,
// 0 -> 2, 1 -> 3, 2 -> 4, 4 -> 5; 6 and 7 stand for themselves (90% and
// 80%), as does any other value.
inline constexpr int kDensityString = 106;
inline constexpr const char* kDensityPercents[] = {" 150%", " 140%", " 130%", " 120%",
                                                    " 110%", " 100%", "  90%", "  80%"};
int DensityToPosition(int density);
// The inverse: position -> record value (0 -> 3, 1 -> 5, 2 -> 0, 3 -> 1,
// 4 -> 2, 5 -> 4; 6 and 7 stay).
int PositionToDensity(int position);

// Printing speed, positions 0 and 1.
SettingsList SpeedList(int version);
// Default code page: strings 107-136 at positions 0-29, then position 30
// (Vietnamese from 21000 on, else "Reserved"); from 101000 on KHMER,
// "Reserved" four times and WPC1250 (31-36), below it position 31 repeats
// position 30.
SettingsList CodePageList(int version);
// Font type: the entry of each FontType value (from 101000 on three fonts,
// below two, shown on the second and third radio).
SettingsList FontTypeList(int version);
// Double-byte font mode: 0 "Off", 1 "On" (radios).
SettingsList DoubleByteList();
// Service: 0 "Receipt", 1 "Label".
SettingsList ServiceList();
// Paper-end and low-battery beep: 0 "On", 1 "Off".
SettingsList BeepList();
// MSR trigger, positions 0-7.
SettingsList MsrTriggerList();
// Serial parity: 0 "None", 1 "Odd", 2 "Even".
SettingsList ParityList();
// MSR sentinel mode (the sentinel dialog's radios): 0 "None", 1 "Static
// Sentinal", 2 "Dynamic Sentinal".
SettingsList SentinelModeList();
// Bluetooth authentication and encryption: 0 "Disable", 1 "Enable".
SettingsList EncryptionList();
// Bluetooth connection mode: 0 "Mode 1" to 2 "Mode 3".
SettingsList ConnectionModeList();

// The baud-rate list of the printer interface page; a rate the list lacks
// is shown as "19200".
inline constexpr const char* kBaudEntries[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
inline constexpr int kBaudOtherPosition = 3;

} // namespace tessaly
