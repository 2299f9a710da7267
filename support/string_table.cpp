/*
 * Maps each numbered string identifier to its English text through a constant table kept in
 * identifier order, and a compile-time check refuses any table that is out of order or repeats an
 * identifier. LoadStringText binary-searches that table and returns a pointer into its string
 * literals. Those literals have static storage, so callers never copy or free the result. The
 * QT_TRANSLATE_NOOP fallback leaves each text a plain literal, while a translation source scan
 * still finds every text under the context "StringTable".
 */
#include "support/string_table.h"

#include <algorithm>
#include <iterator>

namespace tessaly {

namespace {

// One row of the table: the identifier callers pass and a pointer to a string literal. The table
// owns no memory of its own.
struct Entry {
    // Identifiers have gaps (e.g. 140 and 141, 151 to 156 have no row); a gap yields "" rather
    // than a neighbour's text.
    int id;
    // The "\r\n" inside a text is kept as two characters here; QtMessageBoxes::Show turns it into
    // a line break when the text is shown.
    const char* text;
};

// Marks a text for the language packs' source scan (lupdate) under the
// context "StringTable"; it stands for the text itself. This layer does not
// use Qt, so the marker is spelt out here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// The English texts of the numbered strings. Language packs replace them by
// their text in the context "StringTable"; "\r\n" is a line break inside a
// message.
// Keep the entries sorted by identifier.
constexpr Entry kStrings[] = {
    {101, QT_TRANSLATE_NOOP("StringTable", "&About Tessaly")},
    {102, QT_TRANSLATE_NOOP("StringTable", " * Select Menu \r\n This application is Tessaly. You can change communication setting, code page and download NV image, etc.")},
    {103, QT_TRANSLATE_NOOP("StringTable", "ZMP-T7 Tessaly for PC V1.0.2")},
    {104, QT_TRANSLATE_NOOP("StringTable", "Port")},
    {105, QT_TRANSLATE_NOOP("StringTable", "Receipt")},
    {106, QT_TRANSLATE_NOOP("StringTable", "print density")},
    {107, QT_TRANSLATE_NOOP("StringTable", "PC437 - USA, Standard Europe")},
    {108, QT_TRANSLATE_NOOP("StringTable", "Katakana")},
    {109, QT_TRANSLATE_NOOP("StringTable", "PC850 - Multilingual")},
    {110, QT_TRANSLATE_NOOP("StringTable", "PC860 - Portuguese")},
    {111, QT_TRANSLATE_NOOP("StringTable", "PC863 - Canadian-French")},
    {112, QT_TRANSLATE_NOOP("StringTable", "PC865 - Nordic")},
    {113, QT_TRANSLATE_NOOP("StringTable", "WPC1252 - Latin I")},
    {114, QT_TRANSLATE_NOOP("StringTable", "PC866 - Cyrillic #2")},
    {115, QT_TRANSLATE_NOOP("StringTable", "PC852 - Latin 2")},
    {116, QT_TRANSLATE_NOOP("StringTable", "PC858 - Euro")},
    {117, QT_TRANSLATE_NOOP("StringTable", "PC862 - Hebrew DOS code")},
    {118, QT_TRANSLATE_NOOP("StringTable", "PC864 - Arabic")},
    {119, QT_TRANSLATE_NOOP("StringTable", "Thai character code 42")},
    {120, QT_TRANSLATE_NOOP("StringTable", "WPC1253 - Greek")},
    {121, QT_TRANSLATE_NOOP("StringTable", "WPC1254 - Turkish")},
    {122, QT_TRANSLATE_NOOP("StringTable", "WPC1257 - Baltic")},
    {123, QT_TRANSLATE_NOOP("StringTable", "Farsi")},
    {124, QT_TRANSLATE_NOOP("StringTable", "WPC1251 - Cyrillic")},
    {125, QT_TRANSLATE_NOOP("StringTable", "PC737 - Greek")},
    {126, QT_TRANSLATE_NOOP("StringTable", "PC775 - Baltic")},
    {127, QT_TRANSLATE_NOOP("StringTable", "Thai character code 14")},
    {128, QT_TRANSLATE_NOOP("StringTable", "Reserved")},
    {129, QT_TRANSLATE_NOOP("StringTable", "WPC1255 - Hebrew new code")},
    {130, QT_TRANSLATE_NOOP("StringTable", "Thai character code 11")},
    {131, QT_TRANSLATE_NOOP("StringTable", "Thai character code 18")},
    {132, QT_TRANSLATE_NOOP("StringTable", "PC855 - Cyrillic")},
    {133, QT_TRANSLATE_NOOP("StringTable", "PC857 - Turkish")},
    {134, QT_TRANSLATE_NOOP("StringTable", "PC928 - Greek")},
    {135, QT_TRANSLATE_NOOP("StringTable", "Thai character code 16")},
    {136, QT_TRANSLATE_NOOP("StringTable", "WPC1256 - Arabic")},
    {137, QT_TRANSLATE_NOOP("StringTable", "WPC1258 - Vietnamese")},
    {138, QT_TRANSLATE_NOOP("StringTable", "KHMER")},
    {139, QT_TRANSLATE_NOOP("StringTable", "WPC1250 - Latin 2")},
    {142, QT_TRANSLATE_NOOP("StringTable", "Track 1 read mode AUTO trigger")},
    {143, QT_TRANSLATE_NOOP("StringTable", "Track 2 read mode AUTO trigger")},
    {144, QT_TRANSLATE_NOOP("StringTable", "Track 1/2 read mode AUTO trigger")},
    {145, QT_TRANSLATE_NOOP("StringTable", "Track 3 read mode AUTO trigger")},
    {146, QT_TRANSLATE_NOOP("StringTable", "Track 2/3 read mode AUTO trigger")},
    {147, QT_TRANSLATE_NOOP("StringTable", "Not used MSR trigger")},
    {148, QT_TRANSLATE_NOOP("StringTable", "Track 1/2/3 read mode command")},
    {149, QT_TRANSLATE_NOOP("StringTable", "Track 1/2/3 read mode AUTO trigger")},
    {150, QT_TRANSLATE_NOOP("StringTable", "font")},
    {157, QT_TRANSLATE_NOOP("StringTable", "Invalid value!")},
    {160, QT_TRANSLATE_NOOP("StringTable", "Label")},
    {164, QT_TRANSLATE_NOOP("StringTable", "On")},
    {168, QT_TRANSLATE_NOOP("StringTable", "Tessaly")},
    {169, QT_TRANSLATE_NOOP("StringTable", "Failed to save VMSM configuration!\r\nPlease check your printer state.")},
    {170, QT_TRANSLATE_NOOP("StringTable", "Off")},
    {171, QT_TRANSLATE_NOOP("StringTable", "Success to set VMSM configuration! \r\nPlease reset printer power.")},
    {172, QT_TRANSLATE_NOOP("StringTable", "Not connected USB printer!")},
    {179, QT_TRANSLATE_NOOP("StringTable", "Disable")},
    {180, QT_TRANSLATE_NOOP("StringTable", "Enable")},
    {181, QT_TRANSLATE_NOOP("StringTable", "Port open error!")},
    {183, QT_TRANSLATE_NOOP("StringTable", "Printer model is not matched!")},
    {185, QT_TRANSLATE_NOOP("StringTable", "Failed to get printer version!")},
    {195, QT_TRANSLATE_NOOP("StringTable", "Get status")},
    {196, QT_TRANSLATE_NOOP("StringTable", "Set status")},
    {197, QT_TRANSLATE_NOOP("StringTable", "Failed to set factory default!")},
    {198, QT_TRANSLATE_NOOP("StringTable", "Failed to get code page!")},
    {199, QT_TRANSLATE_NOOP("StringTable", "Failed to get MSR mode!")},
    {200, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW1 data!")},
    {201, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW2 data!")},
    {202, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW3 data!")},
    {203, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW5 data!")},
    {204, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW6 data!")},
    {205, QT_TRANSLATE_NOOP("StringTable", "Failed to read SW7 data!")},
    {207, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW1 data!")},
    {208, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW2 data!")},
    {209, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW3 data!")},
    {210, QT_TRANSLATE_NOOP("StringTable", "Failed to read IFSW4 data!")},
    {211, QT_TRANSLATE_NOOP("StringTable", "Failed to read track1 sentinal code!")},
    {212, QT_TRANSLATE_NOOP("StringTable", "Failed to read track2 sentinal code!")},
    {213, QT_TRANSLATE_NOOP("StringTable", "Failed to read track3 sentinal code!")},
    {214, QT_TRANSLATE_NOOP("StringTable", "Failed to set sentinal character of track1!")},
    {215, QT_TRANSLATE_NOOP("StringTable", "Failed to set sentinal character of track2!")},
    {216, QT_TRANSLATE_NOOP("StringTable", "Failed to set sentinal character of track3!")},
    {217, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth connection mode!")},
    {218, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth device name!")},
    {219, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth PIN code!")},
    {220, QT_TRANSLATE_NOOP("StringTable", "Failed to read Bluetooth encryption infomation!")},
    {221, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW1 data!")},
    {222, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW2 data!")},
    {223, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW3 data!")},
    {224, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW5 data!")},
    {225, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW6 data!")},
    {226, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW7 data!")},
    {227, QT_TRANSLATE_NOOP("StringTable", "Failed to read MSW8 data!")},
    {228, QT_TRANSLATE_NOOP("StringTable", "Failed to set initial command!")},
    {229, QT_TRANSLATE_NOOP("StringTable", "Failed to set Bluetooth infomation!")},
    {231, QT_TRANSLATE_NOOP("StringTable", "Failed to write setting end command!")},
    {232, QT_TRANSLATE_NOOP("StringTable", "Failed to set serial infomation!")},
    {233, QT_TRANSLATE_NOOP("StringTable", "Completed.")},
    {234, QT_TRANSLATE_NOOP("StringTable", "NONE")},
    {235, QT_TRANSLATE_NOOP("StringTable", "None")},
    {236, QT_TRANSLATE_NOOP("StringTable", "ASCII (ex: \\\"START(1)\\\")")},
    {237, QT_TRANSLATE_NOOP("StringTable", "HEXA (ex: \\\"0A 1F 10 4C\\\")")},
    {238, QT_TRANSLATE_NOOP("StringTable", "Virtual Memory Switch Manager")},
    {240, QT_TRANSLATE_NOOP("StringTable", "Mode 1")},
    {241, QT_TRANSLATE_NOOP("StringTable", "Mode 2")},
    {242, QT_TRANSLATE_NOOP("StringTable", "Mode 3")},
    {243, QT_TRANSLATE_NOOP("StringTable", "Printer Setting 1")},
    {244, QT_TRANSLATE_NOOP("StringTable", "Printer Setting 2")},
    {245, QT_TRANSLATE_NOOP("StringTable", "Printer interface")},
    {246, QT_TRANSLATE_NOOP("StringTable", "Failed to get tear off position!")},
};

// Evaluated at compile time over the whole table. Each identifier must be strictly greater than
// the one before it, so a single comparison catches both a misplaced entry and a repeated
// identifier.
constexpr bool SortedById()
{
    // Starts at 1 so each entry is compared with its predecessor; a table of one entry passes
    // trivially.
    for (std::size_t i = 1; i < std::size(kStrings); ++i)
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    return true;
}
// The lookup is a binary search: an entry out of order would be lost.
static_assert(SortedById(), "numbered strings must be sorted by identifier, each once");

} // namespace

// Uses lower_bound with a comparator on id alone to find, in logarithmic steps, the first entry
// whose identifier is not below id. For example, id 141 lands on entry 142, fails the equality
// test, and yields "".
const char* LoadStringText(int id)
{
    const auto* end = std::end(kStrings);
    const auto* it = std::lower_bound(std::begin(kStrings), end, id,
                                      [](const Entry& e, int wanted) { return e.id < wanted; });
    // A search that runs past the end (an id above 246) and one that lands on a larger identifier
    // both return "" rather than a null pointer, so callers can always use the result as text.
    return it != end && it->id == id ? it->text : "";
}

} // namespace tessaly
