/*
 * Builds the third settings page: a serial group of four lists and a Bluetooth group with a lock
 * check box, two lists, two edits and a BLE check box. Start fills the lists, applies defaults for
 * firmware without Bluetooth and opens with the Bluetooth controls locked. The bluetoothDisabled
 * field decides both the lock and the check box. ToggleBluetooth flips it on each click, while
 * Refresh applies it as it stands. TakeListChoices writes the list selections back, storing stop
 * bits only when the user changed them.
 */
#include "settings_ui/cdlg_vmsm_tab3.h"

#include "settings_ui/widget_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tessaly {

CDlgVMSMTab3::CDlgVMSMTab3(QWidget* parent) : CVmsmPage(parent)
{
    setObjectName(QStringLiteral("CDlgVMSMTab3"));

    // The label gets the control's parent, so it sits in the same group box as the control.
    const auto addRow = [this](QGridLayout* grid, int row, const char* label, QWidget* control, const char* name) {
        auto* text = new QLabel(tr(label), control->parentWidget());
        control->setObjectName(QString::fromLatin1(name));
        NameByLabel(control, text);
        grid->addWidget(text, row, 0);
        grid->addWidget(control, row, 1);
    };

    auto* serialFrame = new QGroupBox(tr("Serial Interface Configuration"), this);
    auto* serialGrid = new QGridLayout(serialFrame);
    baudList_ = new QComboBox(serialFrame);
    dataBitsList_ = new QComboBox(serialFrame);
    parityList_ = new QComboBox(serialFrame);
    stopBitsList_ = new QComboBox(serialFrame);
    addRow(serialGrid, 0, QT_TR_NOOP("Baud Rate :"), baudList_, "listBaudRate");
    addRow(serialGrid, 1, QT_TR_NOOP("Data Bits :"), dataBitsList_, "listDataBits");
    addRow(serialGrid, 2, QT_TR_NOOP("Parity :"), parityList_, "listParity");
    addRow(serialGrid, 3, QT_TR_NOOP("Stop Bits :"), stopBitsList_, "listStopBits");

    auto* btFrame = new QGroupBox(tr("Bluetooth Interface Configuration"), this);
    auto* btGrid = new QGridLayout(btFrame);
    bluetoothBox_ = new QCheckBox(tr("Enable Bluetooth Setting"), btFrame);
    bluetoothBox_->setObjectName(QStringLiteral("checkEnableBluetooth"));
    NameControl(bluetoothBox_, bluetoothBox_->text());
    btGrid->addWidget(bluetoothBox_, 0, 0, 1, 2);
    encryptionList_ = new QComboBox(btFrame);
    connModeList_ = new QComboBox(btFrame);
    pinEdit_ = new QLineEdit(btFrame);
    deviceNameEdit_ = new QLineEdit(btFrame);
    addRow(btGrid, 1, QT_TR_NOOP("Authentication && Encryption"), encryptionList_, "listEncryption");
    addRow(btGrid, 2, QT_TR_NOOP("Connection Mode"), connModeList_, "listConnectionMode");
    addRow(btGrid, 3, QT_TR_NOOP("PIN Code"), pinEdit_, "editPinCode");
    addRow(btGrid, 4, QT_TR_NOOP("Printer Name"), deviceNameEdit_, "editPrinterName");
    bleBox_ = new QCheckBox(tr("Enable BLE Mode"), btFrame);
    bleBox_->setObjectName(QStringLiteral("checkEnableBle"));
    NameControl(bleBox_, bleBox_->text());
    btGrid->addWidget(bleBox_, 5, 0, 1, 2);

    for (QComboBox* list : {baudList_, dataBitsList_, parityList_, stopBitsList_, encryptionList_, connModeList_})
        connect(list, &QComboBox::activated, this, [this] { ReadValues(); });
    for (QLineEdit* edit : {pinEdit_, deviceNameEdit_})
        connect(edit, &QLineEdit::textEdited, this, [this] { ReadValues(); });
    connect(bluetoothBox_, &QCheckBox::clicked, this, [this] { ToggleBluetooth(); });
    // Each click flips bleFlag rather than reading the check state; ShowValues sets the check from
    // bleFlag, so the two stay in step.
    connect(bleBox_, &QCheckBox::clicked, this, [this] { bleFlag = bleFlag ? 0 : 1; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(serialFrame);
    layout->addWidget(btFrame);
    layout->addStretch();
}

void CDlgVMSMTab3::Start()
{
    baudList_->clear();
    for (const char* baud : kBaudEntries)
        baudList_->addItem(QString::fromLatin1(baud));
    dataBitsList_->clear();
    dataBitsList_->addItems({QStringLiteral("7"), QStringLiteral("8")});
    FillList(parityList_, tessaly::ParityList(), *this);
    stopBitsList_->clear();
    stopBitsList_->addItems({QStringLiteral("1"), QStringLiteral("2")});
    FillList(encryptionList_, tessaly::EncryptionList(), *this);
    FillList(connModeList_, ConnectionModeList(), *this);

    SelectSerial();

    // Below kVersionBluetoothFrom the Bluetooth fields get the defaults. The device name comes
    // from Util's ModelName when Util is set and is empty otherwise.
    if (Version() < kVersionBluetoothFrom) {
        connMode = kDefaultConnMode;
        encryption = kDefaultEncryption;
        deviceName = vmsm.Util() ? vmsm.Util()->ModelName : std::string();
        pinCode = kDefaultPinCode;
    }
    Select(connModeList_, connMode);
    Select(encryptionList_, encryption);

    bleBox_->setEnabled(false);
    bluetoothDisabled = 0;
    ShowValues();
    // Trace: bluetoothDisabled is 0, so enable is false. The controls are disabled, the field
    // becomes 1 and the box shows unchecked.
    ToggleBluetooth(); // opens with the Bluetooth controls locked
}

void CDlgVMSMTab3::SelectSerial()
{
    // For example, baudRate 9600 selects the entry whose text is "9600"; a rate with no matching
    // entry selects kBaudOtherPosition.
    const int baudPosition = baudList_->findText(QString::number(baudRate), Qt::MatchExactly);
    baudList_->setCurrentIndex(baudPosition >= 0 ? baudPosition : kBaudOtherPosition);
    // dataBits 7 shows "7" and any other value "8". Parity 0 and 1 keep their own index and
    // anything else shows index 2. stopBits 1 shows "1" and any other code "2".
    dataBitsList_->setCurrentIndex(dataBits == 7 ? 0 : 1);
    parityList_->setCurrentIndex(parity == 0 || parity == 1 ? parity : 2);
    stopBitsList_->setCurrentIndex(stopBits == 1 ? 0 : 1);
    // Remembered so that TakeListChoices can tell whether the user changed the stop-bits entry.
    stopBitsShown_ = stopBitsList_->currentIndex();
}

void CDlgVMSMTab3::Refresh()
{
    SelectSerial();
    Select(connModeList_, connMode);
    Select(encryptionList_, encryption);
    for (QWidget* control : std::initializer_list<QWidget*>{encryptionList_, connModeList_, pinEdit_,
                                                              deviceNameEdit_, bleBox_})
        control->setEnabled(bluetoothDisabled == 0);
    ShowValues();
}

void CDlgVMSMTab3::ShowValues()
{
    pinEdit_->setText(BytesToText(pinCode));
    deviceNameEdit_->setText(BytesToText(deviceName));
    bleBox_->setChecked(bleFlag != 0);
    bluetoothBox_->setChecked(bluetoothDisabled == 0);
}

bool CDlgVMSMTab3::ReadValues()
{
    // Runs on every keystroke in either edit, so the fields always hold the typed text converted
    // by TextToBytes.
    pinCode = TextToBytes(pinEdit_->text());
    deviceName = TextToBytes(deviceNameEdit_->text());
    return true;
}

void CDlgVMSMTab3::ToggleBluetooth()
{
    // The edits are read first because ShowValues below rewrites them from the fields.
    ReadValues();
    const bool enable = bluetoothDisabled != 0;
    for (QWidget* control : std::initializer_list<QWidget*>{encryptionList_, connModeList_, pinEdit_,
                                                              deviceNameEdit_, bleBox_})
        control->setEnabled(enable);
    // enable was computed from the old value. Starting from 1, for example, the controls are
    // enabled, the field becomes 0 and the box shows checked.
    bluetoothDisabled = bluetoothDisabled ? 0 : 1;
    ShowValues();
}

void CDlgVMSMTab3::TakeListChoices()
{
    // The baud rate and data bits are taken as the number written in the selected entry, e.g.
    // "19200" gives 19200.
    if (baudList_->currentIndex() >= 0)
        baudRate = baudList_->currentText().toInt();
    if (dataBitsList_->currentIndex() >= 0)
        dataBits = dataBitsList_->currentText().toInt();
    parity = Selected(parityList_, parity);
    // The list shows the printer's flow-control code as "1" (code 1) or "2"
    // (any other code). Only a choice the user made is stored: a code such
    // as 0 (the factory value) is kept unless the entry was changed.
    if (stopBitsList_->currentIndex() >= 0 && stopBitsList_->currentIndex() != stopBitsShown_)
        stopBits = stopBitsList_->currentIndex() == 0 ? 1 : 2;
    connMode = Selected(connModeList_, connMode);
    encryption = Selected(encryptionList_, encryption);
}

} // namespace tessaly
