#pragma once

// An NV object bound to the in-process virtual printer on virtual time, on
// the USB link, with the settings store in a temporary folder.
#include "fakes/temp_dir.h"
#include "nv/common_nv.h"
#include "protocol/common_util.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry_store.h"

namespace tessaly::test {

struct VirtualNvPrinter {
    VirtualNvPrinter()
    {
        RegistryStore::ResetDefault(dir.File("registry.db"));
        util.link.portType = PortUsb;
        util.link.portName = "/dev/usb/lp0";
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        nv.Bind(util);
    }
    ~VirtualNvPrinter() { RegistryStore::ResetDefault(RegistryStore::DefaultPath()); }
    VirtualNvPrinter(const VirtualNvPrinter&) = delete;
    VirtualNvPrinter& operator=(const VirtualNvPrinter&) = delete;

    // A printer of the numbered family (firmware 21021).
    void UseNumbered()
    {
        printer.SetIdentity(sim::Presets::Legacy21021().identity);
        util.VersionNumber = 21021;
    }

    TempDir dir;
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    CCommonNv nv;
};

} // namespace tessaly::test
