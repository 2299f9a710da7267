#pragma once

#include "sim/printer_state.h"

#include <string>
#include <vector>

namespace tessaly::sim {

// A printer identity with the firmware gate it stands for. `version` is the
// version number a host derives from the texts (written down by hand from the
// reply rules, for documentation and listing; the printer never uses it).
struct Preset {
    std::string name;
    std::string description;
    int version = 0;
    Identity identity;
};

// Identities covering every firmware gate that hosts apply. Model texts
// "_ZMP-T7" for the T7 presets, "_ZMP-T5" for the others (which the model
// check does not accept; hosts that skip it still read their version).
struct Presets {
    // ZMP-T7, firmware dated 31 Dec 2015: version 101001.
    static Preset T7Before160902();
    // ZMP-T7, firmware dated 2 Sep 2016 (090216): version 160902.
    static Preset T7From160902();
    // "_VER V1.03": 1030, below the switch-3 gate of 1040 (a reply cannot
    // give 1039: this form yields multiples of ten).
    static Preset T5VerV1030();
    // "_VER V1.04": exactly 1040.
    static Preset T5VerV1040();
    // "_VER " form without "TMS", 1.06: exactly 11060 (switch 7 skipped).
    static Preset T5Ver11060();
    // "_VER " form with "TMS", 1.06: 11061.
    static Preset T5VerTms11061();
    // Legacy family, plain text form "_A01.02": 21020, below the sentinel gate.
    static Preset LegacyBelow21021();
    // Legacy family, "_B01.02": exactly 21021.
    static Preset Legacy21021();
    // Legacy family, "_B21.05": 41051, MSR set value '5' (lower-nibble switch 7).
    static Preset Legacy41051();
    // Legacy family with MSR set value 'P' (switch 7 skipped): 41051.
    static Preset Legacy41051MsrP();

    static std::vector<Preset> All();
    // The preset of that name; false when there is none.
    static bool Find(const std::string& name, Preset& out);
};

} // namespace tessaly::sim
