#include "sim/presets.h"

namespace tessaly::sim {

namespace {

Preset Make(const char* name, const char* description, int version, const char* model, const char* firmware,
            std::uint8_t msr)
{
    Preset p;
    p.name = name;
    p.description = description;
    p.version = version;
    p.identity.model = model;
    p.identity.firmware = firmware;
    p.identity.manufacturer = "_QUORVEL";
    p.identity.fontName = "_KSC5601";
    p.identity.msrSetValue = msr;
    return p;
}

} // namespace

// The T7 version is the date at the end of the firmware text, MMDDYY.
Preset Presets::T7Before160902()
{
    return Make("t7-101001", "ZMP-T7, firmware dated 2015-12-31: Bluetooth items, no tear-off", 101001,
                "_ZMP-T7", "_ZMP-T7 V1.10 123115", '9');
}

Preset Presets::T7From160902()
{
    return Make("t7-160902", "ZMP-T7, firmware dated 2016-09-02: tear-off position as well", 160902, "_ZMP-T7",
                "_ZMP-T7 V1.20 090216", '9');
}

// "_VER V" form: the digits at positions 6, 8 and 9, times ten.
Preset Presets::T5VerV1030()
{
    return Make("t5-1030", "T5 family \"_VER V1.03\": below 1040, switch 3 untouched", 1030, "_ZMP-T5",
                "_VER V1.03", '5');
}

Preset Presets::T5VerV1040()
{
    return Make("t5-1040", "T5 family \"_VER V1.04\": switch 3 from here on", 1040, "_ZMP-T5", "_VER V1.04", '5');
}

// "_VER " form: the digits at positions 11, 13 and 14 plus 1000, times ten,
// plus one with "TMS" at positions 6 to 8.
Preset Presets::T5Ver11060()
{
    return Make("t5-11060", "T5 family \"_VER \" without TMS: exactly 11060, switch 7 untouched", 11060,
                "_ZMP-T5", "_VER  T5  V1.06", '5');
}

Preset Presets::T5VerTms11061()
{
    return Make("t5-11061", "T5 family \"_VER \" with TMS: 11061", 11061, "_ZMP-T5", "_VER  TMS V1.06", '9');
}

// Any other text: the digits at positions 2, 3, 5 and 6 plus 2000, times
// ten, plus one when the text begins "_B".
Preset Presets::LegacyBelow21021()
{
    return Make("legacy-21020", "legacy family \"_A01.02\": 21020, no sentinels", 21020, "_ZMP-T5", "_A01.02",
                '9');
}

Preset Presets::Legacy21021()
{
    return Make("legacy-21021", "legacy family \"_B01.02\": exactly 21021, sentinels", 21021, "_ZMP-T5",
                "_B01.02", '9');
}

Preset Presets::Legacy41051()
{
    return Make("legacy-41051", "legacy family \"_B21.05\": 41051, MSR set value '5'", 41051, "_ZMP-T5",
                "_B21.05", '5');
}

Preset Presets::Legacy41051MsrP()
{
    return Make("legacy-41051-p", "legacy family \"_B21.05\" with MSR set value 'P': switch 7 untouched", 41051,
                "_ZMP-T5", "_B21.05", 'P');
}

std::vector<Preset> Presets::All()
{
    return {T7Before160902(), T7From160902(), T5VerV1030(),     T5VerV1040(),  T5Ver11060(),
            T5VerTms11061(),  LegacyBelow21021(), Legacy21021(), Legacy41051(), Legacy41051MsrP()};
}

bool Presets::Find(const std::string& name, Preset& out)
{
    for (const Preset& p : All()) {
        if (p.name == name) {
            out = p;
            return true;
        }
    }
    return false;
}

} // namespace tessaly::sim
