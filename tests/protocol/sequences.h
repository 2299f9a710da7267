/*
 * Moves the whole settings record through the protocol objects in a fixed order. ReadEverything
 * identifies the printer and reads each field; WriteEverything writes them back. Both first
 * connect a closed link, branch on the protocol family of util.VersionNumber, and skip single
 * operations by version thresholds and flags. The step macro returns at the first status other
 * than StatusOk, naming the failing call by its own source text, so no later step runs.
 * WriteEverything relies on VersionNumber, and for legacy printers MsrSetValue, left by an earlier
 * read.
 */
#pragma once

// The settings runner's order of operations (read everything, write
// everything), without its dialog: what a test needs to move the whole
// record through the protocol as the desktop does. The first failing
// operation ends the sequence; its status and name are returned.
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"

#include <string>

namespace tessaly::test {

// Defaults to success; a failure holds the status and the stringised call, such as
// "vmsm.ReadSwitch(2)".
struct SequenceResult {
    int status = StatusOk;
    std::string failed; // which operation, "" when all succeeded
};

// The do/while(0) wrapper makes the macro one statement, so it can sit under the unbraced ifs and
// loops below without a dangling else.
#define TESSALY_STEP(expr)                                                                                   \
    do {                                                                                                     \
        const int status_ = (expr);                                                                          \
        if (status_ != StatusOk)                                                                             \
            return SequenceResult{status_, #expr};                                                           \
    } while (0)

// Identification, then every read in the desktop order. Without the model
// step the version is parsed by the rules of the model code held.
inline SequenceResult ReadEverything(CCommonUtil& util, CCommonVmsm& vmsm, bool modelStep = true)
{
    // Only a Connect result of 1 counts as connected; any other value ends the sequence under the
    // name "Connect".
    if (util.link.connected == 0 && util.link.Connect() != 1)
        return {StatusNotConnected, "Connect"};
    if (modelStep)
        TESSALY_STEP(util.CheckPrinter(IdStepModel));
    TESSALY_STEP(util.CheckPrinter(IdStepVersion));
    // Taken after the version step has set VersionNumber; every later branch and threshold depends
    // on it.
    const int v = util.VersionNumber;
    if (ProtocolFamilyOf(v) == ProtocolFamily::Standard) {
        TESSALY_STEP(vmsm.ReadSwitch(1));
        TESSALY_STEP(vmsm.ReadSwitch(2));
        if (v >= kVersionSwitch3From)
            TESSALY_STEP(vmsm.ReadSwitch(3));
        TESSALY_STEP(vmsm.ReadSwitch(5));
        TESSALY_STEP(vmsm.ReadSwitch(6));
        // Only the single version equal to kVersionWithoutSwitch7 skips switch 7; every other
        // standard version reads it.
        if (v != kVersionWithoutSwitch7)
            TESSALY_STEP(vmsm.ReadSwitch(7));
        TESSALY_STEP(vmsm.ReadSwitch(8));
        TESSALY_STEP(vmsm.ReadSwitch(kSwitchBle));
        if (v >= kVersionTearOffFrom)
            TESSALY_STEP(vmsm.ReadTearOff());
        for (int item = 1; item <= 4; ++item)
            TESSALY_STEP(vmsm.ReadSerialItem(item));
        if (v >= kVersionSentinelsFrom)
            for (int track = 1; track <= 3; ++track)
                TESSALY_STEP(vmsm.ReadSentinels(track));
        if (v >= kVersionBluetoothFrom) {
            TESSALY_STEP(vmsm.QueryBle());
            for (char item : {'c', 'd', 'k', 's'})
                TESSALY_STEP(vmsm.QueryBluetooth(item));
        }
        return {};
    }
    // Font name and MSR set value come before the switches, because MsrSetValue decides below
    // whether switch 7 is read.
    TESSALY_STEP(util.CheckPrinter(IdStepFontName));
    TESSALY_STEP(util.CheckPrinter(IdStepMsrSetValue));
    for (int n : {1, 2, 3, 5, 6})
        TESSALY_STEP(vmsm.ReadSwitchLegacy(n));
    // A printer reporting 'P' has no legacy switch 7 to read, so it is skipped.
    if (util.MsrSetValue != 'P')
        TESSALY_STEP(vmsm.ReadSwitchLegacy(7));
    TESSALY_STEP(vmsm.ReadSwitchLegacy(8));
    for (int item = 1; item <= 4; ++item)
        TESSALY_STEP(vmsm.ReadSerialItemLegacy(item));
    // Same boundary as the standard branch: versions below kVersionSentinelsFrom have no
    // sentinels.
    if (v <= kVersionSentinelsFrom - 1)
        return {};
    for (int track = 1; track <= 3; ++track)
        TESSALY_STEP(vmsm.ReadSentinels(track));
    return {};
}

// Every write in the desktop order, with the identity read before.
inline SequenceResult WriteEverything(CCommonUtil& util, CCommonVmsm& vmsm)
{
    if (util.link.connected == 0 && util.link.Connect() != 1)
        return {StatusNotConnected, "Connect"};
    const int v = util.VersionNumber;
    if (ProtocolFamilyOf(v) == ProtocolFamily::Standard) {
        TESSALY_STEP(vmsm.BeginSetting());
        TESSALY_STEP(vmsm.WriteSwitch(1));
        TESSALY_STEP(vmsm.WriteSwitch(2));
        if (v >= kVersionSwitch3From)
            TESSALY_STEP(vmsm.WriteSwitch(3));
        TESSALY_STEP(vmsm.WriteSwitch(5));
        TESSALY_STEP(vmsm.WriteSwitch(6));
        if (v != kVersionWithoutSwitch7)
            TESSALY_STEP(vmsm.WriteSwitch(7));
        TESSALY_STEP(vmsm.WriteSwitch(8));
        // A nonzero SkipBtSetting skips both the BLE switch and the Bluetooth write after
        // EndSetting.
        if (vmsm.SkipBtSetting == 0)
            TESSALY_STEP(vmsm.WriteSwitch(kSwitchBle));
        for (int item = 1; item <= 4; ++item)
            TESSALY_STEP(vmsm.WriteSerialItem(item));
        if (v >= kVersionTearOffFrom)
            TESSALY_STEP(vmsm.WriteTearOff());
        if (v >= kVersionSentinelsFrom)
            for (int track = 1; track <= 3; ++track)
                TESSALY_STEP(vmsm.WriteSentinels(track));
        // Setting mode is closed before the Bluetooth write, so that write runs outside it.
        TESSALY_STEP(vmsm.EndSetting());
        if (vmsm.SkipBtSetting == 0)
            TESSALY_STEP(vmsm.WriteBluetooth());
        return {};
    }
    TESSALY_STEP(vmsm.BeginSettingLegacy());
    for (int n : {1, 2, 3, 5, 6})
        TESSALY_STEP(vmsm.WriteSwitchLegacy(n));
    if (util.MsrSetValue != 'P')
        TESSALY_STEP(vmsm.WriteSwitchLegacy(7));
    TESSALY_STEP(vmsm.WriteSwitchLegacy(8));
    // The legacy serial settings go out in one call, although they are read as four items.
    TESSALY_STEP(vmsm.WriteSerialLegacy());
    TESSALY_STEP(vmsm.EndSettingLegacy());
    // Legacy sentinels are written after EndSettingLegacy, outside setting mode.
    if (v >= kVersionSentinelsFrom)
        for (int track = 1; track <= 3; ++track)
            TESSALY_STEP(vmsm.WriteSentinels(track));
    if (vmsm.SkipBtSetting == 0)
        TESSALY_STEP(vmsm.WriteBluetooth());
    return {};
}

#undef TESSALY_STEP

} // namespace tessaly::test
