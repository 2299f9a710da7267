// Each identity preset, asked by the product's own identification steps
// through the link, gives the version number it stands for.

#include "protocol/common_util.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"

#include <gtest/gtest.h>

namespace tessaly::sim {
namespace {

class PresetVersion : public ::testing::TestWithParam<Preset> {};

TEST_P(PresetVersion, IdentificationDerivesThePresetsVersion)
{
    const Preset& preset = GetParam();
    VirtualClock clock;
    VirtualPrinter printer(clock);
    printer.SetIdentity(preset.identity);
    SimSeam seam(clock, printer);
    CCommonUtil util(clock, seam);
    util.ConnectionParams.portType = PortSerial;
    util.ConnectionParams.portName = "/dev/sim0";
    util.ApplyConnectionParams();
    ASSERT_EQ(util.link.Connect(), 1);

    const bool t7 = preset.identity.model == "_ZMP-T7";
    // The model step accepts only the T7; the others are read with the
    // version rules of a fresh identity.
    EXPECT_EQ(util.CheckPrinter(IdStepModel), t7 ? 0 : 107);
    if (!t7) {
        util.ModelCode = ModelT5;
        ASSERT_EQ(util.link.Connect(), 1);
    }
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), 0);
    EXPECT_EQ(util.VersionNumber, preset.version);
    EXPECT_EQ(util.CheckPrinter(IdStepManufacturer), 0);
    EXPECT_EQ(util.CheckPrinter(IdStepMsrSetValue), 0);
    EXPECT_EQ(util.MsrSetValue, preset.identity.msrSetValue);
}

INSTANTIATE_TEST_SUITE_P(AllPresets, PresetVersion, ::testing::ValuesIn(Presets::All()),
                         [](const ::testing::TestParamInfo<Preset>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace tessaly::sim
