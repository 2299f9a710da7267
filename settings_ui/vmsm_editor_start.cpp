/*
 * Runs the printer settings editor from start to finish and moves values between the settings
 * record and the three pages. RunVmsmEditor loads the registry copy and binds the record, then
 * reads the printer in one runner window. It then fills the pages, runs the editor and takes the
 * pages back. A second runner writes the record or restores factory settings, and the registry
 * copy is saved. Each early end closes the link if it is open. TakePages undoes the font-radio
 * shift that FillPages applies.
 */
#include "settings_ui/vmsm_editor_start.h"

#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "settings_ui/cdlg_vmsm.h"
#include "settings_ui/cvmsm_pro_dlg.h"
#include "settings_ui/vmsm_read_start.h"
#include "support/ui/message_boxes.h"
#include "support/registry_store.h"
#include "support/ui/string_text.h"

#include <QObject>

namespace tessaly {

namespace {

constexpr int kCaptionString = 168;   // "Tessaly"
constexpr int kSaveFailedString = 169;
constexpr int kSavedString = 171;

bool ReportsBluetooth(const CCommonVmsm& record)
{
    // False when no printer is bound, so an unbound record is treated as older firmware.
    return record.Util() && record.Util()->VersionNumber >= kVersionBluetoothFrom;
}

} // namespace

void FillPages(const CCommonVmsm& record, VmsmSettingsPages& pages)
{
    FillPages(record, pages.tab1, pages.tab2, pages.tab3);
}

void TakePages(const VmsmSettingsPages& pages, CCommonVmsm& record)
{
    TakePages(pages.tab1, pages.tab2, pages.tab3, record);
}

void FillPages(const CCommonVmsm& record, CDlgVMSMTab1& p1, CDlgVMSMTab2& p2, CDlgVMSMTab3& p3)
{
    const bool bluetoothFirmware = ReportsBluetooth(record);

    p1.vmsm = record;
    p1.density = record.Density;
    p1.speed = record.Speed;
    p1.codePage = record.CodePage;
    // Below 101000 the first font radio is hidden: font type 0 is radio 1.
    p1.fontRadio = bluetoothFirmware ? record.FontType : record.FontType + 1;
    p1.doubleByteRadio = record.LCharMode;
    p1.fontName = record.Util() ? record.Util()->FontName : std::string();

    p2.vmsm = record;
    p2.service = record.Service;
    p2.beepPaper = record.BeepPaper;
    p2.beepLowBat = record.BeepLowBat;
    p2.timeOff = static_cast<unsigned>(record.TimeOff);
    p2.timeSave = static_cast<unsigned>(record.TimeSave);
    p2.cuttingPosition = static_cast<unsigned>(record.CuttingPosition);
    p2.msr = record.Msr;
    p2.sentinel = record.Sentinel;
    for (std::size_t t = 0; t < 3; ++t) {
        p2.startSentinel[t] = record.StartSentinel[t];
        p2.endSentinel[t] = record.EndSentinel[t];
    }

    p3.vmsm = record;
    p3.baudRate = record.Baudrate;
    p3.dataBits = record.Databit;
    p3.parity = record.Parity;
    p3.stopBits = record.Flowcontrol;
    p3.connMode = record.BtConnMode;
    p3.encryption = record.BtEncryption;
    p3.pinCode = record.BtPinCode;
    p3.deviceName = record.BtDeviceName;
    // Older firmware does not report BLE support, so the page keeps the value it already held from
    // an earlier run, or its initial 0.
    if (bluetoothFirmware)
        p3.bleSupport = record.BleSupport;
    p3.bleFlag = record.BleMode;
}

void TakePages(const CDlgVMSMTab1& p1, const CDlgVMSMTab2& p2, const CDlgVMSMTab3& p3, CCommonVmsm& record)
{
    const bool bluetoothFirmware = ReportsBluetooth(record);

    record.Density = p1.density;
    record.Speed = p1.speed;
    record.CodePage = p1.codePage;
    // Undoes the shift FillPages made: on older firmware, radio 1 becomes font type 0.
    record.FontType = bluetoothFirmware ? p1.fontRadio : p1.fontRadio - 1;
    record.LCharMode = p1.doubleByteRadio;

    record.Service = p2.service;
    record.BeepPaper = p2.beepPaper;
    record.BeepLowBat = p2.beepLowBat;
    record.TimeOff = static_cast<int>(p2.timeOff);
    record.TimeSave = static_cast<int>(p2.timeSave);
    record.CuttingPosition = static_cast<int>(p2.cuttingPosition);
    record.Msr = p2.msr;
    record.Sentinel = p2.sentinel;
    for (std::size_t t = 0; t < 3; ++t) {
        record.StartSentinel[t] = p2.startSentinel[t];
        record.EndSentinel[t] = p2.endSentinel[t];
    }

    record.Baudrate = p3.baudRate;
    record.Databit = p3.dataBits;
    record.Parity = p3.parity;
    record.Flowcontrol = p3.stopBits;
    record.BleMode = p3.bleFlag;
    // With Bluetooth left disabled, the record keeps its Bluetooth values, and the write steps
    // skip the Bluetooth items because SkipBtSetting is set.
    record.SkipBtSetting = p3.bluetoothDisabled;
    if (p3.bluetoothDisabled == 0) {
        record.BtConnMode = p3.connMode;
        record.BtEncryption = p3.encryption;
        record.BtPinCode = p3.pinCode;
        record.BtDeviceName = p3.deviceName;
    }
    if (bluetoothFirmware)
        record.BleSupport = p3.bleSupport;
}

VmsmEditorOutcome RunVmsmEditor(QWidget* parent, CCommonUtil& printer, CCommonVmsm& vmsm, VmsmSettingsPages& pages,
                                const std::string& keyPath, const VmsmEditorSeams& seams)
{
    // Tests supply exec to answer each window from a script; otherwise the window runs modally.
    const auto exec = [&seams](QDialog& dlg) { return seams.exec ? seams.exec(dlg) : dlg.exec(); };
    const auto closeLink = [&printer] {
        if (printer.link.connected)
            printer.link.Close();
    };
    const auto tell = [parent](const QString& text) {
        MessageBoxes::Current().Show(parent, text, StringText(kCaptionString));
    };

    RegistryStore& store = seams.store ? *seams.store : RegistryStore::Default();
    PrepareVmsmRead(store, keyPath, printer, vmsm);

    {
        // Each runner lives only in its block, so the read window is gone before the editor opens.
        CVmsmProDlg read(parent, seams.timers);
        read.mode = VmsmTransferSteps::ModeRead;
        read.settings = &vmsm;
        if (exec(read) != QDialog::Accepted) {
            closeLink();
            // A read the user cancelled ends without a message: there is
            // nothing to tell, so no empty box is shown.
            if (!read.Message().empty())
                tell(QString::fromStdString(read.Message()));
            return VmsmEditorOutcome::ReadFailed;
        }
    }

    int writeMode = VmsmTransferSteps::ModeWrite;
    {
        // The pages get the values just read before the editor shows them.
        FillPages(vmsm, pages);
        CDlgVMSM editor(pages.tab1, pages.tab2, pages.tab3, parent);
        editor.FirmwareText = printer.FirmwareText;
        editor.VersionNumber = printer.VersionNumber;
        editor.ModelName = printer.ModelName;
        if (exec(editor) != QDialog::Accepted) {
            closeLink();
            return VmsmEditorOutcome::EditorCancelled;
        }
        // The pages are taken back also when factory defaults were requested, so the record holds
        // the edited values either way.
        TakePages(pages, vmsm);
        if (editor.defaultRequested)
            writeMode = VmsmTransferSteps::ModeFactoryDefault;
    }

    {
        CVmsmProDlg write(parent, seams.timers);
        write.mode = writeMode;
        write.settings = &vmsm;
        // A failed write shows the fixed save-failed text, not the runner's own message.
        if (exec(write) != QDialog::Accepted) {
            closeLink();
            tell(StringText(kSaveFailedString));
            return VmsmEditorOutcome::WriteFailed;
        }
    }

    // The printer has its new settings either way, so the user is still asked
    // to reset its power; a copy that did not reach the store (busy with
    // another program, or living in memory for this run) is said so.
    const bool copySaved = vmsm.SaveSettings(store, keyPath) == 1 && !store.InMemory();
    // The link is closed before either message appears.
    printer.link.Close();
    // Example: SaveSettings returning 1 into an in-memory store still counts as not saved and ends
    // with the warning.
    if (!copySaved) {
        MessageBoxes::Current().Show(parent,
                                     StringText(kSavedString) + QStringLiteral("\r\n\r\n")
                                         + QObject::tr("The settings were not saved on this computer."),
                                     StringText(kCaptionString), MessageBoxes::Warning);
        return VmsmEditorOutcome::SavedToPrinterOnly;
    }
    tell(StringText(kSavedString));
    return VmsmEditorOutcome::Saved;
}

// The record is built from the printer object's address. The seams keep empty timers and exec, so
// the program's runs use Qt timers and modal windows.
VmsmEditorTool::VmsmEditorTool(CCommonUtil& printerObject, RegistryStore* store) : printer(printerObject), vmsm(&printerObject)
{
    seams.store = store;
}

VmsmEditorOutcome VmsmEditorTool::Run(QWidget* parent)
{
    // Every run uses the program's key path and the same record and pages kept by the tool.
    return RunVmsmEditor(parent, printer, vmsm, pages, kTessalyKey, seams);
}

} // namespace tessaly
