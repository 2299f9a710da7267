/*
 * Runs the NV manager in two modal stages: a progress dialog reads the printer's key codes, and
 * only when it is accepted does the manager dialog open. The NV object is bound to the printer
 * first, and the printer's link is closed on either way out if it is still connected.
 */
#include "handheld/hand_nv_manager.h"

#include "handheld/chand_nv_pro_dlg.h"
#include "nv/common_nv.h"
#include "protocol/common_util.h"
#include "support/ui/message_boxes.h"

namespace tessaly {

HandNvManager::HandNvManager(CCommonUtil& printer, CCommonNv& nv) : printer_(printer), nv_(nv) {}

HandNvOutcome HandNvManager::Start(QWidget* parent)
{
    // When seams.exec is set, it runs each dialog in place of the dialog's own modal exec.
    const auto exec = [this](QDialog& dialog) { return seams.exec ? seams.exec(dialog) : dialog.exec(); };
    nv_.printerChecked = 0; // identify the printer again
    nv_.Bind(printer_);

    {
        CHandNvProDlg first(parent, seams.timers);
        first.operation = NvReadKeyCodes;
        first.nv = &nv_;
        if (exec(first) != QDialog::Accepted) {
            if (printer_.link.connected)
                printer_.link.Close();
            MessageBoxes::Current().Show(parent, QString::fromStdString(first.Message()),
                                         QStringLiteral("NV Manager Utility"));
            nv_.printerChecked = 0;
            return HandNvOutcome::ReadFailed;
        }
    }

    {
        CHandNvDlg manager(nv_, parent, seams);
        manager.Open();
        exec(manager);
    }
    if (printer_.link.connected)
        printer_.link.Close();
    return HandNvOutcome::Closed;
}

} // namespace tessaly
