/*
 * Runs the handheld settings wizard over a printer link and a settings record, both held by
 * reference. Start binds the record to the link and loads its stored copy, then hands over to Run.
 * Run reads the printer's settings through a status dialog, then loops over five modal pages. Each
 * page is filled from the record before it opens and copies back into it only when accepted, and
 * WizardPage picks the next page. Leaving the loop at the final marker starts a write or
 * factory-default transfer, and the store gets the record only after that transfer succeeds. Every
 * return path of Run closes the link, and the seams can replace exec, timers and store.
 */
#include "handheld/hand_vmsm_wizard.h"

#include "handheld/chand_status_dlg.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "protocol/version_gates.h"
#include "support/registry.h"
#include "support/ui/message_boxes.h"

namespace tessaly {

namespace {

// Lies outside the page numbers 1 to 5, so it can never be taken for a page; any other unknown
// value reaches the loop's default case and ends the run as a cancel.
constexpr int kPageFinal = 99;
// The PIN that page 5 proposes when the printer's version is below the Bluetooth gate.
const char* const kDefaultPin = "6193";

} // namespace

HandVmsmWizard::HandVmsmWizard(CCommonUtil& printer, CCommonVmsm& vmsm) : printer_(printer), vmsm_(vmsm) {}

RegistryStore& HandVmsmWizard::Store()
{
    // A null seam store falls back to the default store on every call, so Start's load and Run's
    // save each look it up afresh.
    return seams.store ? *seams.store : RegistryStore::Default();
}

int HandVmsmWizard::Exec(QDialog& dlg)
{
    // Every caller compares the result with QDialog::Accepted, so a scripted exec can refuse a
    // page simply by returning any other code.
    return seams.exec ? seams.exec(dlg) : dlg.exec();
}

void HandVmsmWizard::CloseLink()
{
    // Close is only called on an open link, so ending a run after a failed or already closed
    // connection makes no extra call.
    if (printer_.link.connected)
        printer_.link.Close();
}

bool HandVmsmWizard::Transfer(QWidget* parent, int mode, std::string& errorText)
{
    // The status dialog does the actual printer traffic for the given mode, using vmsm_ as its
    // settings. The error text is copied out even on success, but callers only look at it when
    // false comes back.
    CHandStatusDlg dlg(parent, seams.timers);
    dlg.mode = mode;
    dlg.settings = &vmsm_;
    const bool ok = Exec(dlg) == QDialog::Accepted;
    errorText = dlg.ErrorText();
    return ok;
}

HandWizardOutcome HandVmsmWizard::Start(QWidget* parent)
{
    // Bind must come before LoadSettings, and both before Run, so that the pages start from a
    // record tied to this link.
    vmsm_.Bind(printer_);
    vmsm_.LoadSettings(Store(), kTessalyKey);
    return Run(parent);
}

HandWizardOutcome HandVmsmWizard::Run(QWidget* parent)
{
    std::string error;
    // The pages are only shown after a successful read, so every page opens on the printer's
    // current values.
    if (!Transfer(parent, HandStatusSteps::ModeRead, error)) {
        CloseLink();
        // A read the user stopped needs no message.
        if (!error.empty())
            MessageBoxes::Current().Show(parent, QString::fromStdString(error),
                                         QStringLiteral("VMSM Manager Utility"), MessageBoxes::Warning);
        return HandWizardOutcome::ReadFailed;
    }

    const int version = printer_.VersionNumber;
    // Every page receives the version before any of them opens.
    for (CHandStepPage* page : std::initializer_list<CHandStepPage*>{&page1, &page2, &page3, &page4, &page5})
        page->version = version;
    // Reset on each Run, so a second run on the same wizard starts again at page 1.
    WizardPage = 1;
    while (WizardPage != kPageFinal) {
        bool ok = false;
        switch (WizardPage) {
        case 1:
            page1.density = vmsm_.Density;
            page1.speed = vmsm_.Speed;
            page1.font = vmsm_.FontType;
            ok = Exec(page1) == QDialog::Accepted;
            if (ok) {
                vmsm_.Density = page1.density;
                vmsm_.Speed = page1.speed;
                vmsm_.FontType = page1.font;
                // Default skips pages 2 to 5 and goes straight to the transfer; page 1's own
                // values are still copied into the record first.
                WizardPage = page1.defaultRequested ? kPageFinal : 2;
            }
            break;
        case 2:
            page2.service = vmsm_.Service;
            page2.cuttingPosition = vmsm_.CuttingPosition;
            page2.sentinel = vmsm_.Sentinel;
            page2.codePage = vmsm_.CodePage;
            page2.msr = vmsm_.Msr;
            for (int t = 0; t < 3; ++t) {
                page2.startSentinel[static_cast<std::size_t>(t)] = vmsm_.StartSentinel[t];
                page2.endSentinel[static_cast<std::size_t>(t)] = vmsm_.EndSentinel[t];
            }
            // This value flows one way, from the printer to the page, and is never written back.
            page2.msrSetValue = printer_.MsrSetValue;
            ok = Exec(page2) == QDialog::Accepted;
            if (ok) {
                vmsm_.Service = page2.service;
                vmsm_.CuttingPosition = page2.cuttingPosition;
                vmsm_.Sentinel = page2.sentinel;
                vmsm_.CodePage = page2.codePage;
                vmsm_.Msr = page2.msr;
                for (int t = 0; t < 3; ++t) {
                    vmsm_.StartSentinel[t] = page2.startSentinel[static_cast<std::size_t>(t)];
                    vmsm_.EndSentinel[t] = page2.endSentinel[static_cast<std::size_t>(t)];
                }
                // The values just edited are already in the record when going back, so page 1
                // reopens with them rather than with the printer's.
                WizardPage = page2.wentBack ? 1 : 3;
            }
            break;
        case 3:
            page3.beepPaper = vmsm_.BeepPaper;
            page3.beepLowBat = vmsm_.BeepLowBat;
            page3.charMode = vmsm_.LCharMode;
            ok = Exec(page3) == QDialog::Accepted;
            if (ok) {
                vmsm_.BeepPaper = page3.beepPaper;
                vmsm_.BeepLowBat = page3.beepLowBat;
                vmsm_.LCharMode = page3.charMode;
                WizardPage = page3.wentBack ? 2 : 4;
            }
            break;
        case 4:
            page4.baudrate = vmsm_.Baudrate;
            page4.dataBits = vmsm_.Databit;
            page4.parity = vmsm_.Parity;
            page4.flowControl = vmsm_.Flowcontrol;
            page4.timeOff = vmsm_.TimeOff;
            page4.timeSave = vmsm_.TimeSave;
            ok = Exec(page4) == QDialog::Accepted;
            if (ok) {
                vmsm_.Baudrate = page4.baudrate;
                vmsm_.Databit = page4.dataBits;
                vmsm_.Parity = page4.parity;
                vmsm_.Flowcontrol = page4.flowControl;
                vmsm_.TimeOff = page4.timeOff;
                vmsm_.TimeSave = page4.timeSave;
                WizardPage = page4.wentBack ? 3 : 5;
            }
            break;
        case 5: {
            // Below the Bluetooth firmware the page proposes the printer's
            // usual values.
            const bool bluetooth = version >= kVersionBluetoothFrom;
            // Example: below the gate, encryption and connection mode show 1, the PIN shows
            // kDefaultPin and the name shows the model name. The record's Bluetooth fields stay
            // untouched unless the page is accepted with changeBt set.
            page5.encryption = bluetooth ? vmsm_.BtEncryption : 1;
            page5.connMode = bluetooth ? vmsm_.BtConnMode : 1;
            page5.pinCode = bluetooth ? vmsm_.BtPinCode : kDefaultPin;
            page5.deviceName = bluetooth ? vmsm_.BtDeviceName : printer_.ModelName;
            ok = Exec(page5) == QDialog::Accepted;
            if (ok) {
                WizardPage = page5.wentBack ? 4 : kPageFinal;
                // SkipBtSetting is written on every accept of page 5. Without changeBt it is 1,
                // and the Bluetooth fields keep their earlier values.
                vmsm_.SkipBtSetting = page5.changeBt ? 0 : 1;
                if (page5.changeBt) {
                    vmsm_.BtConnMode = page5.connMode;
                    vmsm_.BtEncryption = page5.encryption;
                    vmsm_.BtPinCode = page5.pinCode;
                    vmsm_.BtDeviceName = page5.deviceName;
                }
            }
            break;
        }
        default:
            ok = false;
            break;
        }
        // Reached by Cancel on any page, or by an unknown WizardPage through the default case.
        if (!ok) {
            // Nothing is written; the link goes, so that the next run opens
            // the port the main window then names.
            CloseLink();
            return HandWizardOutcome::Cancelled;
        }
    }

    // Page 1's Default choice decides the mode, so a restore sends the factory-default command
    // instead of the edited record.
    const int mode = page1.defaultRequested ? HandStatusSteps::ModeFactoryDefault : HandStatusSteps::ModeWrite;
    // On failure the store is not written, so the saved copy still holds the values from before
    // this run.
    if (!Transfer(parent, mode, error)) {
        CloseLink();
        MessageBoxes::Current().Show(
            parent, QStringLiteral("Failed to save Virtual memory switch!!\r\nPlease Check your printer state"),
            QStringLiteral("Total Manager Utility"), MessageBoxes::Warning);
        return HandWizardOutcome::WriteFailed;
    }
    // Saved before the link closes, and only after the printer accepted the write or the restore.
    vmsm_.SaveSettings(Store(), kTessalyKey);
    CloseLink();
    MessageBoxes::Current().Show(parent, QStringLiteral("Success to Set VMSM!"), QStringLiteral("Tessaly"),
                                 MessageBoxes::Information);
    return HandWizardOutcome::Saved;
}

} // namespace tessaly
