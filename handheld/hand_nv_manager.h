#pragma once

#include "handheld/chand_nv_dlg.h"

class QWidget;

namespace tessaly {

class CCommonNv;
class CCommonUtil;

// How a run of the NV manager start ended.
enum class HandNvOutcome {
    ReadFailed, // the first progress dialog ended cancelled; its message was shown
    Closed,     // the manager ran and was closed
};

// The main window's "NV Manager", once the communication setting has been
// handed to the printer object: the first progress dialog connects,
// identifies the printer (model and firmware version) and reads its
// addresses, then the manager runs; the connection is closed when it
// returns, whichever way it ended.
class HandNvManager {
public:
    HandNvManager(CCommonUtil& printer, CCommonNv& nv);
    HandNvOutcome Start(QWidget* parent);

    HandNvSeams seams;

private:
    CCommonUtil& printer_;
    CCommonNv& nv_;
};

} // namespace tessaly
