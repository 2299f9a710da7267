#pragma once

#include "nv/cnv_dlg.h"
#include "nv/common_nv.h"

class QWidget;

namespace tessaly {

class CCommonUtil;
class RegistryStore;

// How a run of the manager start ended.
enum class NvManagerOutcome {
    ReadFailed, // the first runner ended cancelled; its message was shown
    Closed,     // the manager ran and was closed
};

// What the main window keeps for the NV image manager for its whole life:
// the NV object with its lists. Run is the main window's button "NV Image
// Manager" once the communication setting has been handed to the printer
// object: the first runner connects, confirms the manufacturer and reads
// the key codes, then the manager runs; the link is closed when it returns.
class NvManagerTool {
public:
    explicit NvManagerTool(CCommonUtil& printer, RegistryStore* store = nullptr);
    NvManagerOutcome Run(QWidget* parent);

    CCommonUtil& printer;
    CCommonNv nv;
    NvManagerSeams seams;
};

} // namespace tessaly
