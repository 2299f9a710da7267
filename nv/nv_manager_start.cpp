/*
 * Runs the NV manager once: binds the NV object to the printer, runs the key-code reading runner,
 * then the manager dialog, and closes the link on either way out.
 */
#include "nv/nv_manager_start.h"

#include "nv/cnv_pro_dlg.h"
#include "protocol/common_util.h"
#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

namespace tessaly {

namespace {
constexpr int kCaptionString = 168; // "Tessaly"
} // namespace

NvManagerTool::NvManagerTool(CCommonUtil& printerObject, RegistryStore* store) : printer(printerObject)
{
    seams.store = store;
}

NvManagerOutcome NvManagerTool::Run(QWidget* parent)
{
    // seams.exec, when set, runs the dialogs in place of their own exec.
    const auto exec = [this](QDialog& dialog) { return seams.exec ? seams.exec(dialog) : dialog.exec(); };
    // Zero makes the runner's start step check the printer afresh for this run.
    nv.printerChecked = 0;
    printer.ApplyConnectionParams();
    nv.Bind(printer);

    {
        CNvProDlg first(parent, seams.runnerTimers);
        first.operation = NvReadKeyCodes;
        first.nv = &nv;
        if (exec(first) != QDialog::Accepted) {
            if (printer.link.connected)
                printer.link.Close();
            MessageBoxes::Current().Show(parent, QString::fromStdString(first.Message()), StringText(kCaptionString));
            nv.printerChecked = 0;
            return NvManagerOutcome::ReadFailed;
        }
    }

    {
        CNVDlg manager(nv, parent, seams);
        manager.Open();
        // The manager's result is not used; the link closes whatever it returns.
        exec(manager);
    }
    printer.link.Close();
    return NvManagerOutcome::Closed;
}

} // namespace tessaly
