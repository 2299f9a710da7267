#pragma once

#include "settings_ui/vmsm_page.h"

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tessaly {

// "Printer interface": the printer's own serial-port parameters and its
// Bluetooth module (encryption, connection mode, PIN code, device name, BLE
// mode). The Bluetooth controls start disabled; "Enable Bluetooth Setting"
// unlocks them, and only then are the Bluetooth values written.
class CDlgVMSMTab3 : public CVmsmPage {
    Q_OBJECT

public:
    explicit CDlgVMSMTab3(QWidget* parent = nullptr);

    // What page 3 shows for printers below 101000, which do not report
    // their Bluetooth settings.
    static constexpr int kDefaultConnMode = 1;   // "Mode 2"
    static constexpr int kDefaultEncryption = 1; // "Enable"
    static constexpr const char* kDefaultPinCode = "6193";

    // Exchanged values.
    int baudRate = 115200;
    int dataBits = 8;
    int parity = 0;
    int stopBits = 1;
    int bleSupport = 0;
    int connMode = 0;
    int encryption = 0;
    std::string pinCode;
    std::string deviceName;
    int bluetoothDisabled = 1;
    int bleFlag = 0;

    void Start() override;
    bool ReadValues() override;
    void TakeListChoices() override;
    void Refresh() override;

    QComboBox* BaudList() const { return baudList_; }
    QComboBox* DataBitsList() const { return dataBitsList_; }
    QComboBox* ParityList() const { return parityList_; }
    QComboBox* StopBitsList() const { return stopBitsList_; }
    QComboBox* EncryptionList() const { return encryptionList_; }
    QComboBox* ConnModeList() const { return connModeList_; }
    QLineEdit* PinEdit() const { return pinEdit_; }
    QLineEdit* DeviceNameEdit() const { return deviceNameEdit_; }
    QCheckBox* BluetoothBox() const { return bluetoothBox_; }
    QCheckBox* BleBox() const { return bleBox_; }

private:
    void ShowValues();
    // Selects the serial lists' entries for the page values.
    void SelectSerial();
    void ToggleBluetooth();

    QComboBox* baudList_ = nullptr;        // 1103
    QComboBox* dataBitsList_ = nullptr;    // 1105
    QComboBox* parityList_ = nullptr;      // 1104
    QComboBox* stopBitsList_ = nullptr;    // 1106
    QComboBox* encryptionList_ = nullptr;  // 1012
    QComboBox* connModeList_ = nullptr;    // 1021
    QLineEdit* pinEdit_ = nullptr;         // 1014
    QLineEdit* deviceNameEdit_ = nullptr;  // 1020
    QCheckBox* bluetoothBox_ = nullptr;    // 1091
    QCheckBox* bleBox_ = nullptr;          // 1016
    int stopBitsShown_ = -1;               // the entry selected at page start
};

} // namespace tessaly
