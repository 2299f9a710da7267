#include "support/string_table.h"

#include <algorithm>
#include <iterator>

namespace tessaly {

namespace {

struct Entry {
    int id;
    const char* text;
};

// The English texts of the numbered strings. Language packs replace them by
// identifier; "\r\n" is a line break inside a message.
// Keep the entries sorted by identifier.
constexpr Entry kStrings[] = {
    {101, "&About Tessaly"},
    {102, " * Select Menu \r\n This application is Tessaly. You can change communication setting, code page and download NV image, etc."},
    {103, "ZMP-T7 Tessaly for PC V1.0.2"},
    {104, "Port"},
    {105, "Receipt"},
    {106, "print density"},
    {107, "PC437 - USA, Standard Europe"},
    {108, "Katakana"},
    {109, "PC850 - Multilingual"},
    {110, "PC860 - Portuguese"},
    {111, "PC863 - Canadian-French"},
    {112, "PC865 - Nordic"},
    {113, "WPC1252 - Latin I"},
    {114, "PC866 - Cyrillic #2"},
    {115, "PC852 - Latin 2"},
    {116, "PC858 - Euro"},
    {117, "PC862 - Hebrew DOS code"},
    {118, "PC864 - Arabic"},
    {119, "Thai character code 42"},
    {120, "WPC1253 - Greek"},
    {121, "WPC1254 - Turkish"},
    {122, "WPC1257 - Baltic"},
    {123, "Farsi"},
    {124, "WPC1251 - Cyrillic"},
    {125, "PC737 - Greek"},
    {126, "PC775 - Baltic"},
    {127, "Thai character code 14"},
    {128, "Reserved"},
    {129, "WPC1255 - Hebrew new code"},
    {130, "Thai character code 11"},
    {131, "Thai character code 18"},
    {132, "PC855 - Cyrillic"},
    {133, "PC857 - Turkish"},
    {134, "PC928 - Greek"},
    {135, "Thai character code 16"},
    {136, "WPC1256 - Arabic"},
    {137, "WPC1258 - Vietnamese"},
    {138, "KHMER"},
    {139, "WPC1250 - Latin 2"},
    {142, "Track 1 read mode AUTO trigger"},
    {143, "Track 2 read mode AUTO trigger"},
    {144, "Track 1/2 read mode AUTO trigger"},
    {145, "Track 3 read mode AUTO trigger"},
    {146, "Track 2/3 read mode AUTO trigger"},
    {147, "Not used MSR trigger"},
    {148, "Track 1/2/3 read mode command"},
    {149, "Track 1/2/3 read mode AUTO trigger"},
    {150, "font"},
    {157, "Invalid value!"},
    {160, "Label"},
    {164, "On"},
    {168, "Tessaly"},
    {169, "Failed to save VMSM configuration!\r\nPlease check your printer state."},
    {170, "Off"},
    {171, "Success to set VMSM configuration! \r\nPlease reset printer power."},
    {172, "Not connected USB printer!"},
    {179, "Disable"},
    {180, "Enable"},
    {181, "Port open error!"},
    {183, "Printer model is not matched!"},
    {185, "Failed to get printer version!"},
    {195, "Get status"},
    {196, "Set status"},
    {197, "Failed to set factory default!"},
    {198, "Failed to get code page!"},
    {199, "Failed to get MSR mode!"},
    {200, "Failed to read SW1 data!"},
    {201, "Failed to read SW2 data!"},
    {202, "Failed to read SW3 data!"},
    {203, "Failed to read SW5 data!"},
    {204, "Failed to read SW6 data!"},
    {205, "Failed to read SW7 data!"},
    {207, "Failed to read IFSW1 data!"},
    {208, "Failed to read IFSW2 data!"},
    {209, "Failed to read IFSW3 data!"},
    {210, "Failed to read IFSW4 data!"},
    {211, "Failed to read track1 sentinal code!"},
    {212, "Failed to read track2 sentinal code!"},
    {213, "Failed to read track3 sentinal code!"},
    {214, "Failed to set sentinal character of track1!"},
    {215, "Failed to set sentinal character of track2!"},
    {216, "Failed to set sentinal character of track3!"},
    {217, "Failed to read Bluetooth connection mode!"},
    {218, "Failed to read Bluetooth device name!"},
    {219, "Failed to read Bluetooth PIN code!"},
    {220, "Failed to read Bluetooth encryption infomation!"},
    {221, "Failed to read MSW1 data!"},
    {222, "Failed to read MSW2 data!"},
    {223, "Failed to read MSW3 data!"},
    {224, "Failed to read MSW5 data!"},
    {225, "Failed to read MSW6 data!"},
    {226, "Failed to read MSW7 data!"},
    {227, "Failed to read MSW8 data!"},
    {228, "Failed to set initial command!"},
    {229, "Failed to set Bluetooth infomation!"},
    {231, "Failed to write setting end command!"},
    {232, "Failed to set serial infomation!"},
    {233, "Completed."},
    {234, "NONE"},
    {235, "None"},
    {236, "ASCII (ex: \\\"START(1)\\\")"},
    {237, "HEXA (ex: \\\"0A 1F 10 4C\\\")"},
    {238, "Virtual Memory Switch Manager"},
    {240, "Mode 1"},
    {241, "Mode 2"},
    {242, "Mode 3"},
    {243, "Printer Setting 1"},
    {244, "Printer Setting 2"},
    {245, "Printer interface"},
    {246, "Failed to get tear off position!"},
};

constexpr bool SortedById()
{
    for (std::size_t i = 1; i < std::size(kStrings); ++i)
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    return true;
}
// The lookup is a binary search: an entry out of order would be lost.
static_assert(SortedById(), "numbered strings must be sorted by identifier, each once");

} // namespace

const char* LoadStringText(int id)
{
    const auto* end = std::end(kStrings);
    const auto* it = std::lower_bound(std::begin(kStrings), end, id,
                                      [](const Entry& e, int wanted) { return e.id < wanted; });
    return it != end && it->id == id ? it->text : "";
}

} // namespace tessaly
