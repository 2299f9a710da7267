#pragma once

#include "handheld/hand_communication_setting.h"
#include "handheld/hand_nv_manager.h"
#include "handheld/hand_vmsm_wizard.h"
#include "protocol/common_util.h"
#include "nv/common_nv.h"
#include "protocol/common_vmsm.h"

#include <QDialog>
#include <QIcon>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaly {

class ComPortResolver;
class OsSeam;
class RegistryStore;

// Control identifiers of the handheld main window; each control carries its
// identifier as the property "controlId".
enum HandMainControl : int {
    IdcHandExit = 1,
    IdcHandNvManager = 1000,
    IdcHandVmsmManager = 1001,
    IdcHandPort = 1004,
    IdcHandTcpPort = 1032,
    IdcHandBaudRate = 1049,
    IdcHandBaudRateLabel = 1066,
    IdcHandTcpIp = 1068,
    IdcHandPortLabel = 1069,
    IdcHandIpAddress = 1070,
};

// What the main window works with. The program passes the real ones; tests
// put a temporary store, a virtual clock and the virtual printer in.
struct HandServices {
    RegistryStore& store;
    Clock& clock;
    OsSeam& os;
    const ComPortResolver& resolver;
};

// The main window of tessaly-hand: how the printer is reached (a COM port,
// serial cable or Bluetooth serial port, or TCP/IP), remembered in the
// handheld's store on "Exit", and the buttons that start the settings
// wizard and the NV image manager. It owns the program's one printer object,
// settings record and NV object.
class CHandMainDlg final : public QDialog {
    Q_OBJECT

public:
    // The private LAN address the IP field shows until one is remembered.
    static constexpr const char* kDefaultIpAddress = "192.168.1.100";
    static constexpr const char* kDefaultTcpPort = "9100";

    explicit CHandMainDlg(const HandServices& services, QWidget* parent = nullptr);
    ~CHandMainDlg() override;

    // Reads the controls into the communication setting.
    void Collect();
    // Collect, then hand the setting to the printer object and its link
    // (nothing is opened here).
    void HandOff();

    CCommonUtil& Printer() { return printer_; }
    CCommonVmsm& Record() { return vmsm_; }
    HandVmsmWizard& Wizard() { return wizard_; }
    CCommonNv& Nv() { return nv_; }
    HandNvManager& NvManager() { return nvManager_; }
    const HandCommunicationSetting& Setting() const { return setting_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Initialise();
    void ApplyTcpIpToggle();
    void UpdatePortToolTip();
    void OnVmsmManager();
    void OnNvManager();
    void OnExit();

    HandServices services_;
    CCommonUtil printer_;
    CCommonVmsm vmsm_;
    HandVmsmWizard wizard_;
    CCommonNv nv_{NvEdition::Handheld};
    HandNvManager nvManager_;
    HandCommunicationSetting setting_;
    QIcon icon_;

    QCheckBox* tcpIp_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QComboBox* portList_ = nullptr;
    QLineEdit* ipAddress_ = nullptr;
    QLabel* baudLabel_ = nullptr;
    QComboBox* baudList_ = nullptr;
    QLineEdit* tcpPort_ = nullptr;
    QPushButton* vmsmButton_ = nullptr;
    QPushButton* nvButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

} // namespace tessaly
