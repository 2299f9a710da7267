/*
 * Builds the entries of the settings editor's lists for a given firmware version and turns them
 * into the English texts a settings file uses. Each list is a vector of ListEntry values whose
 * position is the value the record stores. EnglishText joins an entry's fixed parts with its
 * numbered string and trims the result, and UniquePosition searches a list by that text. The
 * density pair converts between the record's density steps and list positions.
 */
#include "protocol/settings_lists.h"

#include "protocol/version_gates.h"
#include "support/string_table.h"

namespace tessaly {

namespace {

// The two tables are inverses: for d in 0..5, kDensityOfPosition[kPositionOfDensity[d]] == d, e.g.
// 3 -> 0 -> 3 and 0 -> 2 -> 0.
constexpr int kPositionOfDensity[] = {2, 3, 4, 0, 5, 1}; // record value 0..5 -> position
constexpr int kDensityOfPosition[] = {3, 5, 0, 1, 2, 4}; // position 0..5 -> record value

// Code-page list entries: strings 107-136 are positions 0-29.
constexpr int kFirstCodePageString = 107;
// 136 - 107 + 1 = 30 strings, filling positions 0-29 exactly.
constexpr int kLastCodePageString = 136;
constexpr int kReservedString = 128;
constexpr int kVietnameseString = 137;
constexpr int kKhmerString = 138;
constexpr int kLatin2String = 139;
constexpr int kFontString = 150;

ListEntry Numbered(int id)
{
    return ListEntry{"", id, ""};
}

ListEntry Fixed(const char* text)
{
    return ListEntry{text, 0, ""};
}

SettingsList NumberedList(std::initializer_list<int> ids)
{
    SettingsList list;
    for (const int id : ids)
        list.push_back(Numbered(id));
    return list;
}

// Only spaces are removed; an empty or all-space text yields an empty string.
std::string Trimmed(const std::string& text)
{
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

} // namespace

// For example {"A ", 150, "(12x24)"} gives "A " + string 150 + "(12x24)", then trimmed.
std::string EnglishText(const ListEntry& entry)
{
    std::string text = entry.before;
    if (entry.stringId != 0)
        text += LoadStringText(entry.stringId);
    text += entry.after;
    return Trimmed(text);
}

// The scan goes on after the first match so that a second match can make the result -1; an empty
// list or no match also gives -1.
int UniquePosition(const SettingsList& list, const std::string& text)
{
    int found = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (EnglishText(list[i]) != text)
            continue;
        if (found >= 0)
            return -1;
        found = static_cast<int>(i);
    }
    return found;
}

// Values outside 0..5 pass through unchanged, so 6 stays 6 and -1 stays -1.
int DensityToPosition(int density)
{
    return density >= 0 && density <= 5 ? kPositionOfDensity[density] : density;
}

int PositionToDensity(int position)
{
    return position >= 0 && position <= 5 ? kDensityOfPosition[position] : position;
}

SettingsList SpeedList(int version)
{
    return {Fixed(version >= kVersionBluetoothFrom ? "90mm/s" : "80mm/s"), Fixed("50mm/s")};
}

// Below 101000 the list has 32 entries, from 101000 on 37. The reserved string stands at position
// 21 as well as later, so UniquePosition never finds those positions.
SettingsList CodePageList(int version)
{
    SettingsList list;
    for (int id = kFirstCodePageString; id <= kLastCodePageString; ++id)
        list.push_back(Numbered(id));
    const ListEntry position30 =
        Numbered(version >= kVersionCodePage6BitFrom ? kVietnameseString : kReservedString);
    list.push_back(position30);
    // Positions 31-36: string 138, four reserved entries, then string 139.
    if (version >= kVersionBluetoothFrom) {
        list.push_back(Numbered(kKhmerString));
        for (int i = 0; i < 4; ++i)
            list.push_back(Numbered(kReservedString));
        list.push_back(Numbered(kLatin2String));
    } else {
        // Position 31 repeats position 30, so the two share one text and UniquePosition finds
        // neither.
        list.push_back(position30);
    }
    return list;
}

SettingsList FontTypeList(int version)
{
    if (version >= kVersionBluetoothFrom)
        return {Fixed(QT_TRANSLATE_NOOP("CDlgVMSMTab1", "Font A ( 12 x 24 )")),
                Fixed(QT_TRANSLATE_NOOP("CDlgVMSMTab1", "Font B ( 9 x 17 ) ")),
                Fixed(QT_TRANSLATE_NOOP("CDlgVMSMTab1", "Font C ( 9 x 24 )"))};
    // Older firmware has two fonts, each built from string 150 with its own prefix and suffix.
    return {ListEntry{"A ", kFontString, "(12x24)"}, ListEntry{"B ", kFontString, "(9x24)"}};
}

SettingsList DoubleByteList()
{
    return {Fixed(QT_TRANSLATE_NOOP("CDlgVMSMTab1", "Off")), Fixed(QT_TRANSLATE_NOOP("CDlgVMSMTab1", "On"))};
}

SettingsList ServiceList()
{
    return NumberedList({105, 160});
}

SettingsList BeepList()
{
    return NumberedList({164, 170});
}

SettingsList MsrTriggerList()
{
    return NumberedList({148, 142, 143, 145, 144, 146, 149, 147});
}

SettingsList ParityList()
{
    return {Numbered(235), Fixed("Odd"), Fixed("Even")};
}

SettingsList SentinelModeList()
{
    return {Fixed(QT_TRANSLATE_NOOP("CDlg_MsrAdvance", "None")),
            Fixed(QT_TRANSLATE_NOOP("CDlg_MsrAdvance", "Static Sentinal")),
            Fixed(QT_TRANSLATE_NOOP("CDlg_MsrAdvance", "Dynamic Sentinal"))};
}

SettingsList EncryptionList()
{
    return NumberedList({179, 180});
}

SettingsList ConnectionModeList()
{
    return NumberedList({240, 241, 242});
}

} // namespace tessaly
