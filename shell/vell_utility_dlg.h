#pragma once

#include "protocol/common_util.h"
#include "shell/communication_setting.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaly {

class ComPortResolver;
class IpAddressEdit;
class OsSeam;
class RegistryStore;
class UsbPrinterEnumerator;
class CVellUtilityDlg;

// Control identifiers of the main window's template; each control carries its
// identifier as the property "controlId".
enum VellUtilityControl : int {
    IdcExit = 1,
    IdcVmsmManager = 1000,
    IdcNvManager = 1001,
    IdcFirmwareManager = 1002,
    IdcDescription = 1003,
    IdcInterface = 1006,
    IdcPort = 1007,
    IdcBaudRate = 1008,
    IdcParity = 1009,
    IdcStopBits = 1010,
    IdcDataBits = 1011,
    IdcFlowControl = 1012,
    IdcIpAddress = 1074,
    IdcTcpPort = 1075,
    IdcPortLabel = 1077,
    IdcBaudRateLabel = 1084,
};

// What the main window works with. The program passes the real ones; tests
// put a temporary store, a virtual clock and stand-in devices in.
struct DeskServices {
    RegistryStore& store;
    Clock& clock;
    OsSeam& os;
    UsbPrinterEnumerator& usb;
    const ComPortResolver& resolver;
};

// The tool behind each of the buttons 1000-1002. The main window has already
// collected the communication setting (and, for the settings editor and the
// NV image manager, handed it to the printer object) when one is called;
// after it returns the window closes the link if the tool left it open. A
// tool that is not part of this program is left empty, and its button then
// only collects.
struct DeskToolStarts {
    std::function<void(CVellUtilityDlg&)> settingsEditor; // "Virtual Memory Switch Manager"
    std::function<void(CVellUtilityDlg&)> nvImageManager; // "NV Image Manager"
    std::function<void(CVellUtilityDlg&)> firmwareDownload; // "Firmware Manager"
};

// The main window of tessaly-desk: a short description, the choice of how the
// printer is attached (serial line, Bluetooth serial port, USB or TCP/IP) with
// its line parameters, remembered in the registry, and the buttons that start
// the tools. It owns the program's one printer object.
class CVellUtilityDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVellUtilityDlg(const DeskServices& services, QWidget* parent = nullptr);
    ~CVellUtilityDlg() override;

    // Reads the controls into the communication setting and sets the printer
    // object's PortType to the Interface position.
    void Collect();
    // Copies the collected setting into the printer object's
    // ConnectionParams and from there into its link.
    void HandOver();

    // Shows and enables button 1002 "Firmware Manager" (the program's
    // --firmware option, for technicians); otherwise it stays hidden.
    void OfferFirmwareManager();
    // The About box, modal. The window's context menu and F1 open it.
    void ShowAbout();
    QAction* AboutAction() const { return aboutAction_; }

    CCommonUtil& Printer() { return printer_; }
    const CommunicationSetting& Setting() const { return setting_; }
    // Device paths of the USB entries of the Port list, in list order.
    const std::vector<std::string>& UsbDevicePaths() const { return usbDevicePaths_; }

    DeskToolStarts toolStarts;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Start();
    void InterfaceChange();
    void FillLineLists();
    void RestoreControls(int savedInterface);
    void UpdatePortToolTip();
    void OnExit();
    void RunTool(const std::function<void(CVellUtilityDlg&)>& tool, bool handOver);

    DeskServices services_;
    std::vector<std::string> usbDevicePaths_;
    CCommonUtil printer_;

    QGroupBox* descriptionGroup_ = nullptr;
    QLabel* descriptionText_ = nullptr;
    QComboBox* interfaceList_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QComboBox* portList_ = nullptr;
    IpAddressEdit* ipAddress_ = nullptr;
    QLabel* baudRateLabel_ = nullptr;
    QComboBox* baudRateList_ = nullptr;
    QLineEdit* tcpPort_ = nullptr;
    QComboBox* dataBitsList_ = nullptr;
    QComboBox* stopBitsList_ = nullptr;
    QComboBox* parityList_ = nullptr;
    QComboBox* flowControlList_ = nullptr;
    QPushButton* vmsmButton_ = nullptr;
    QPushButton* nvButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPushButton* firmwareButton_ = nullptr;
    QAction* aboutAction_ = nullptr;

    QString description_;
    QIcon icon_;
    CommunicationSetting setting_;
};

} // namespace tessaly
