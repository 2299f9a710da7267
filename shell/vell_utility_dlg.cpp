/*
 * Builds and runs the tessaly-desk main window: a description, a grid that chooses how the printer
 * is attached (serial, Bluetooth, USB or TCP/IP) with its line values, and the tool buttons. The
 * constructor builds the widgets, then Start fills the Interface list, reads the saved
 * CommunicationSetting from the store, shows that interface's fields through InterfaceChange and
 * selects the saved values through RestoreControls. Collect reads the controls back into setting_,
 * and the printer object shares that setting through HandOver. Each tool button runs Collect,
 * optionally HandOver, the tool, then closes any link left open. Exit writes setting_ back to the
 * store.
 */
#include "shell/vell_utility_dlg.h"

#include "link/port_names.h"
#include "link/usb_discovery.h"
#include "shell/about_dlg.h"
#include "shell/address_fields.h"
#include "support/registry_store.h"
#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaly {

namespace {

// Numbered strings of the main window.
constexpr int kStrAbout = 101;
constexpr int kStrDescription = 102;
constexpr int kStrTitle = 103;
constexpr int kStrPort = 104;
constexpr int kStrCaption = 168;
constexpr int kStrNoUsbPrinter = 172;
constexpr int kStrNone = 234;

// The Port list for serial and Bluetooth offers COM1 to COM49; the entries are names, and the tool
// tip shows the device the resolver maps each one to.
constexpr int kComPortCount = 49;
constexpr const char* const kBaudRates[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
// Must stay a valid position of kBaudRates: FillLineLists selects it every time the serial lists
// are refilled.
constexpr int kDefaultBaudPosition = 6; // "115200"
constexpr const char* kDefaultTcpPortText = "9100";

// Interface list positions are the PortType values.
bool IsInterface(int position)
{
    // This range check relies on the Interface list being filled in PortType order (Serial,
    // Bluetooth, USB, TCP/IP), so a saved interface outside it selects nothing.
    return position >= PortSerial && position <= PortTcpIp;
}

// Selects a position of a list, or leaves the list as it is when the list has
// no such position.
void SelectIfPresent(QComboBox* list, int position)
{
    // A negative position, such as findText's -1 for a missing entry, or one past the end, changes
    // nothing, so the list keeps the selection FillLineLists gave it.
    if (position >= 0 && position < list->count())
        list->setCurrentIndex(position);
}

void FillList(QComboBox* list, const QStringList& entries)
{
    // Clearing first lets InterfaceChange refill the same lists on every interface switch without
    // entries piling up.
    list->clear();
    list->addItems(entries);
}

// The number at the start of the selected entry, 0 when there is none.
std::uint32_t SelectedNumber(const QComboBox* list)
{
    // toUInt gives 0 for text that is not wholly a number, so "115200" gives 115200 and an empty
    // list gives 0.
    return list->currentText().toUInt();
}

void Identify(QWidget* widget, const char* objectName, int controlId, const QString& accessibleName)
{
    // Each control gets an object name, its template identifier as the "controlId" property and an
    // accessible name, so that it can be found by any of the three.
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setProperty("controlId", controlId);
    widget->setAccessibleName(accessibleName);
}

} // namespace

// printer_ is built from the same clock, OS seam and resolver the window keeps in services_, so
// the tools and the window reach the printer through one set of services.
CVellUtilityDlg::CVellUtilityDlg(const DeskServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      printer_(services.clock, services.os, &services.resolver),
      icon_(QStringLiteral(":/tessaly/tessaly-desk.png"))
{
    setObjectName(QStringLiteral("CVellUtilityDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // BuildControls must run first: Start selects entries in the lists and sets the About action's
    // text, and these exist only after it.
    BuildControls();
    Start();
}

CVellUtilityDlg::~CVellUtilityDlg() = default;

void CVellUtilityDlg::BuildControls()
{
    setWindowTitle(tr("Tessaly for PC V2.2.4"));

    descriptionGroup_ = new QGroupBox(tr("Description"), this);
    descriptionGroup_->setObjectName(QStringLiteral("descriptionGroup"));
    descriptionText_ = new QLabel(descriptionGroup_);
    descriptionText_->setWordWrap(true);
    descriptionText_->setTextFormat(Qt::PlainText);
    // Reserves four text lines, so that a long description does not change the window's height.
    descriptionText_->setMinimumHeight(descriptionText_->fontMetrics().lineSpacing() * 4);
    Identify(descriptionText_, "descriptionText", IdcDescription, descriptionGroup_->title());
    auto* descriptionLayout = new QVBoxLayout(descriptionGroup_);
    descriptionLayout->addWidget(descriptionText_);

    auto* grid = new QGridLayout;
    // Column 1 holds the fields and takes all extra width; column 0 keeps its labels at their
    // natural width.
    grid->setColumnStretch(1, 1);
    int row = 0;
    // A list with its label; the label's text is the list's accessible name.
    auto addRow = [&](const QString& text, QWidget* field, QLabel* label = nullptr) {
        if (!label)
            label = new QLabel(text, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
        return label;
    };
    auto newList = [this](const char* name, int id, const QString& label) {
        auto* list = new QComboBox(this);
        list->setEditable(false);
        Identify(list, name, id, label);
        return list;
    };

    const QString interfaceText = tr("Interface :");
    interfaceList_ = newList("interfaceList", IdcInterface, interfaceText);
    addRow(interfaceText, interfaceList_)->setObjectName(QStringLiteral("interfaceLabel"));

    // The port row holds the Port list or, for TCP/IP, the address field;
    // the baud row the baud list or the TCP port field.
    const QString portText = StringText(kStrPort) + QStringLiteral(" :");
    // The port and baud rows are built by hand rather than with addRow because each cell holds two
    // widgets, of which InterfaceChange shows one.
    portLabel_ = new QLabel(portText, this);
    Identify(portLabel_, "portLabel", IdcPortLabel, portText);
    portList_ = newList("portList", IdcPort, portText);
    ipAddress_ = new IpAddressEdit(this);
    Identify(ipAddress_, "ipAddressEdit", IdcIpAddress, tr("IP : "));
    auto* portCell = new QHBoxLayout;
    portCell->setContentsMargins(0, 0, 0, 0);
    portCell->addWidget(portList_);
    portCell->addWidget(ipAddress_);
    grid->addWidget(portLabel_, row, 0);
    grid->addLayout(portCell, row, 1);
    ++row;

    const QString baudText = tr("Baud Rate :");
    baudRateLabel_ = new QLabel(baudText, this);
    Identify(baudRateLabel_, "baudRateLabel", IdcBaudRateLabel, baudText);
    baudRateList_ = newList("baudRateList", IdcBaudRate, baudText);
    tcpPort_ = new QLineEdit(QString::fromLatin1(kDefaultTcpPortText), this);
    // The validator and the five-character limit keep the field to port numbers; it starts at
    // 9100, the same text InterfaceChange writes when TCP/IP is chosen.
    tcpPort_->setValidator(new TcpPortValidator(tcpPort_));
    tcpPort_->setMaxLength(5);
    Identify(tcpPort_, "tcpPortEdit", IdcTcpPort, baudText);
    tcpPort_->setAccessibleDescription(tr("TCP port"));
    auto* baudCell = new QHBoxLayout;
    baudCell->setContentsMargins(0, 0, 0, 0);
    baudCell->addWidget(baudRateList_);
    baudCell->addWidget(tcpPort_);
    grid->addWidget(baudRateLabel_, row, 0);
    grid->addLayout(baudCell, row, 1);
    ++row;

    const QString dataBitsText = tr("Data Bits :");
    dataBitsList_ = newList("dataBitsList", IdcDataBits, dataBitsText);
    addRow(dataBitsText, dataBitsList_)->setObjectName(QStringLiteral("dataBitsLabel"));
    const QString stopBitsText = tr("Stop Bits :");
    stopBitsList_ = newList("stopBitsList", IdcStopBits, stopBitsText);
    addRow(stopBitsText, stopBitsList_)->setObjectName(QStringLiteral("stopBitsLabel"));
    const QString parityText = tr("Parity :");
    parityList_ = newList("parityList", IdcParity, parityText);
    addRow(parityText, parityList_)->setObjectName(QStringLiteral("parityLabel"));
    const QString flowText = tr("Flow Control :");
    flowControlList_ = newList("flowControlList", IdcFlowControl, flowText);
    addRow(flowText, flowControlList_)->setObjectName(QStringLiteral("flowControlLabel"));

    auto newButton = [this](const QString& text, const char* name, int id) {
        auto* button = new QPushButton(text, this);
        Identify(button, name, id, text);
        return button;
    };
    vmsmButton_ = newButton(tr("Virtual Memory Switch Manager"), "vmsmManagerButton", IdcVmsmManager);
    nvButton_ = newButton(tr("NV Image Manager"), "nvManagerButton", IdcNvManager);
    firmwareButton_ = newButton(tr("Firmware Manager"), "firmwareManagerButton", IdcFirmwareManager);
    exitButton_ = newButton(tr("Exit"), "exitButton", IdcExit);
    exitButton_->setDefault(true);
    // The firmware download is for technicians: its button stays hidden
    // unless the program was started with --firmware.
    firmwareButton_->setVisible(false);
    firmwareButton_->setEnabled(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(vmsmButton_);
    buttons->addWidget(nvButton_);
    buttons->addWidget(firmwareButton_);
    buttons->addStretch(1);
    buttons->addWidget(exitButton_);

    auto* settings = new QHBoxLayout;
    settings->addLayout(grid, 1);
    settings->addSpacing(12);
    settings->addLayout(buttons);

    auto* top = new QVBoxLayout(this);
    top->addWidget(descriptionGroup_);
    top->addLayout(settings);
    // A fixed size constraint makes the window follow its layout's size hint, so hiding and
    // showing fields resizes it instead of leaving empty space.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Both widgets of a row take the same room, so that switching between
    // them does not move anything.
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("000.000.000.000")) * 3 / 2;
    for (QWidget* w : {static_cast<QWidget*>(portList_), static_cast<QWidget*>(ipAddress_),
                       static_cast<QWidget*>(baudRateList_), static_cast<QWidget*>(tcpPort_)})
        w->setMinimumWidth(fieldWidth);
    descriptionGroup_->setMinimumWidth(fieldWidth * 3);
    // All four buttons get the width of the widest one plus four average characters, so they line
    // up in their column.
    int buttonWidth = 0;
    for (QPushButton* b : {vmsmButton_, nvButton_, firmwareButton_, exitButton_})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width() + fontMetrics().averageCharWidth() * 4);
    for (QPushButton* b : {vmsmButton_, nvButton_, firmwareButton_, exitButton_})
        b->setMinimumWidth(buttonWidth);

    // Only a choice of the user runs the interface change; the window's own
    // selections block the signal.
    connect(interfaceList_, &QComboBox::currentIndexChanged, this, [this] { InterfaceChange(); });
    // Every change of the Port selection, including those made under a signal blocker, is followed
    // by an explicit UpdatePortToolTip, so the tip tracks the selected device.
    connect(portList_, &QComboBox::currentIndexChanged, this, [this] { UpdatePortToolTip(); });
    // Both tool buttons of this line and the next collect the setting and hand it to the printer
    // object before their tool runs.
    connect(vmsmButton_, &QPushButton::clicked, this, [this] { RunTool(toolStarts.settingsEditor, true); });
    connect(nvButton_, &QPushButton::clicked, this, [this] { RunTool(toolStarts.nvImageManager, true); });
    // The firmware tool gets only the collected setting: the printer object's ConnectionParams are
    // left as they were.
    connect(firmwareButton_, &QPushButton::clicked, this, [this] { RunTool(toolStarts.firmwareDownload, false); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { OnExit(); });

    // Linux window managers give a program no system menu to extend: the
    // About entry lives in the window's context menu (right click, or the
    // Menu key / Shift+F10) and on F1.
    aboutAction_ = new QAction(this);
    aboutAction_->setObjectName(QStringLiteral("aboutAction"));
    aboutAction_->setShortcut(QKeySequence(Qt::Key_F1));
    aboutAction_->setShortcutContext(Qt::WindowShortcut);
    connect(aboutAction_, &QAction::triggered, this, [this] { ShowAbout(); });
    addAction(aboutAction_);
    // With ActionsContextMenu the right-click menu lists the window's actions, which here is only
    // the About action.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CVellUtilityDlg::ShowAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CVellUtilityDlg::OfferFirmwareManager()
{
    firmwareButton_->setVisible(true);
    firmwareButton_->setEnabled(true);
}

// Order matters: the Interface list must be filled before the saved setting selects in it, and
// InterfaceChange must fill the lists of that interface before RestoreControls can select saved
// values in them.
void CVellUtilityDlg::Start()
{
    // The About entry, when its text is not empty.
    const QString aboutText = StringText(kStrAbout);
    aboutAction_->setText(aboutText);
    // An empty string for kStrAbout hides the action, which removes it from the context menu and
    // turns off its F1 shortcut.
    aboutAction_->setVisible(!aboutText.isEmpty());
    setWindowIcon(icon_);

    {
        // The blocker keeps filling and selecting from calling InterfaceChange through the
        // connected signal; Start calls it once itself.
        const QSignalBlocker block(interfaceList_);
        FillList(interfaceList_, {tr("Serial / RS232C"), tr("Bluetooth"), tr("USB"), tr("TCP/IP")});
        interfaceList_->setCurrentIndex(PortSerial);
    }

    // Without a saved setting the window opens on Serial with the lists' default selections.
    int savedInterface = PortSerial;
    if (ReadCommunicationSetting(services_.store, setting_)) {
        savedInterface = setting_.interface;
        const QSignalBlocker block(interfaceList_);
        // An out-of-range saved interface clears the selection (-1), so InterfaceChange shows no
        // port fields and RestoreControls selects nothing.
        interfaceList_->setCurrentIndex(IsInterface(savedInterface) ? savedInterface : -1);
    }
    InterfaceChange();
    RestoreControls(savedInterface);

    description_ = StringText(kStrDescription);
    // The description text may hold Windows line ends; the label gets plain line feeds.
    descriptionText_->setText(QString(description_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setWindowTitle(StringText(kStrTitle));
}

void CVellUtilityDlg::FillLineLists()
{
    // Only the Port list's signal matters here: its tool tip is updated once by InterfaceChange
    // after all lists are filled.
    const QSignalBlocker block(portList_);
    QStringList ports;
    for (int i = 1; i <= kComPortCount; ++i)
        ports << QStringLiteral("COM%1").arg(i);
    FillList(portList_, ports);
    QStringList rates;
    for (const char* rate : kBaudRates)
        rates << QString::fromLatin1(rate);
    FillList(baudRateList_, rates);
    FillList(dataBitsList_, {QStringLiteral("8")});
    FillList(parityList_, {StringText(kStrNone), tr("ODD"), tr("EVEN")});
    FillList(stopBitsList_, {QStringLiteral("1"), QStringLiteral("2")});
    FillList(flowControlList_, {StringText(kStrNone), tr("DTR/DSR")});

    // These selections give every fresh serial or Bluetooth form the same defaults: COM1, 115200,
    // 8 data bits, no parity, one stop bit, no flow control.
    portList_->setCurrentIndex(0);
    baudRateList_->setCurrentIndex(kDefaultBaudPosition);
    dataBitsList_->setCurrentIndex(0);
    parityList_->setCurrentIndex(0);
    stopBitsList_->setCurrentIndex(0);
    flowControlList_->setCurrentIndex(0);
}

// Runs on every user choice of an interface and from Start; it first hides all four swappable
// fields, then shows and fills the pair for the chosen interface, so switching back to a serial
// interface discards the selections made before.
void CVellUtilityDlg::InterfaceChange()
{
    portList_->hide();
    baudRateList_->hide();
    tcpPort_->hide();
    ipAddress_->hide();

    // The labels name whichever field their row shows.
    const bool tcpIp = interfaceList_->currentIndex() == PortTcpIp;
    // The buddy points at the visible field, so a label's mnemonic focuses the field that is
    // actually shown.
    portLabel_->setBuddy(tcpIp ? static_cast<QWidget*>(ipAddress_) : portList_);
    baudRateLabel_->setBuddy(tcpIp ? static_cast<QWidget*>(tcpPort_) : baudRateList_);

    const QString portText = StringText(kStrPort) + QStringLiteral(" :");
    switch (interfaceList_->currentIndex()) {
    case PortSerial:
    case PortBluetooth: {
        portList_->show();
        baudRateList_->show();
        portLabel_->setText(portText);
        FillLineLists();
        // Bluetooth uses only the port name: its baud, data bits, parity and stop bits stay
        // visible but disabled.
        const bool serial = interfaceList_->currentIndex() == PortSerial;
        baudRateList_->setEnabled(serial);
        dataBitsList_->setEnabled(serial);
        parityList_->setEnabled(serial);
        stopBitsList_->setEnabled(serial);
        // Flow control is never editable; RestoreControls and the default both leave it at "None".
        flowControlList_->setEnabled(false);
        break;
    }
    case PortUsb: {
        portList_->show();
        baudRateList_->show();
        portLabel_->setText(portText);
        std::vector<std::string> names;
        {
            const QSignalBlocker block(portList_);
            portList_->clear();
            // names and usbDevicePaths_ are filled together, so position i of the Port list is
            // device path usbDevicePaths_[i]; Collect and UpdatePortToolTip rely on that pairing.
            usbDevicePaths_.clear();
            DiscoverUsbPrinters(services_.usb, services_.os, names, usbDevicePaths_);
            for (const std::string& name : names)
                portList_->addItem(QString::fromStdString(name));
        }
        // With no USB printer found the user is told and the window falls back to Serial; the
        // recursive call always takes the serial branch, so it cannot recurse again.
        if (portList_->count() == 0) {
            MessageBoxes::Current().Show(this, StringText(kStrNoUsbPrinter), StringText(kStrCaption));
            {
                const QSignalBlocker block(interfaceList_);
                interfaceList_->setCurrentIndex(PortSerial);
            }
            InterfaceChange();
            return;
        }
        {
            const QSignalBlocker block(portList_);
            portList_->setCurrentIndex(0);
        }
        baudRateList_->setEnabled(false);
        dataBitsList_->setEnabled(false);
        parityList_->setEnabled(false);
        stopBitsList_->setEnabled(false);
        flowControlList_->setEnabled(false);
        break;
    }
    case PortTcpIp:
        tcpPort_->show();
        ipAddress_->show();
        portLabel_->setText(tr("IP : "));
        // TCP/IP starts from an empty address and port 9100; RestoreControls then puts in the
        // saved address when the saved interface is TCP/IP.
        ipAddress_->SetAddress(QString::fromLatin1(IpAddressEdit::kEmptyAddress));
        tcpPort_->setText(QString::fromLatin1(kDefaultTcpPortText));
        dataBitsList_->setEnabled(false);
        parityList_->setEnabled(false);
        stopBitsList_->setEnabled(false);
        flowControlList_->setEnabled(false);
        break;
    default:
        break; // no interface chosen: the port controls stay hidden
    }
    // Run on every path that reaches the end, so the Port tip matches what the list now shows.
    UpdatePortToolTip();
}

void CVellUtilityDlg::RestoreControls(int savedInterface)
{
    // Blocked so that restoring a selection does not update the tool tip once per change; the tip
    // is updated once at the end.
    const QSignalBlocker block(portList_);
    switch (savedInterface) {
    case PortSerial:
    case PortBluetooth: {
        // A saved value that the lists do not offer keeps the list's
        // default selection.
        SelectIfPresent(portList_, portList_->findText(QString::fromStdString(setting_.portName),
                                                       Qt::MatchFixedString | Qt::MatchCaseSensitive));
        // Matches by number, so a saved rate of 9600 selects "9600" (position 2); a rate the list
        // does not offer keeps 115200.
        for (int i = 0; i < baudRateList_->count(); ++i) {
            if (baudRateList_->itemText(i).toUInt() == setting_.rate) {
                baudRateList_->setCurrentIndex(i);
                break;
            }
        }
        SelectIfPresent(parityList_, setting_.parity);
        // Collect stores stop bits as 0 for position 0 and 2 for position 1; a saved 2 maps back
        // to position 1.
        SelectIfPresent(stopBitsList_, setting_.stopBits == 2 ? 1 : setting_.stopBits);
        SelectIfPresent(flowControlList_, 0);
        break;
    }
    case PortUsb:
        // The saved device path is looked up among the paths just discovered; a printer that is no
        // longer attached keeps position 0.
        if (!usbDevicePaths_.empty()) {
            for (std::size_t i = 0; i < usbDevicePaths_.size(); ++i) {
                if (usbDevicePaths_[i] == setting_.portName) {
                    portList_->setCurrentIndex(static_cast<int>(i));
                    break;
                }
            }
        }
        break;
    case PortTcpIp: {
        // Every leading 'N', 'E' or 'T' goes (a set of characters, not a
        // prefix); the rest is the address.
        const std::size_t start = setting_.portName.find_first_not_of("NET");
        ipAddress_->SetAddress(
            QString::fromStdString(start == std::string::npos ? std::string() : setting_.portName.substr(start)));
        break;
    }
    default:
        break;
    }
    UpdatePortToolTip();
}

// For USB the tip is the device path of the selected entry; for a visible serial or Bluetooth list
// it is the device the COM name resolves to, or a note that none exists; otherwise it is empty.
void CVellUtilityDlg::UpdatePortToolTip()
{
    const int position = portList_->currentIndex();
    QString tip;
    if (interfaceList_->currentIndex() == PortUsb) {
        if (position >= 0 && static_cast<std::size_t>(position) < usbDevicePaths_.size())
            tip = QString::fromStdString(usbDevicePaths_[static_cast<std::size_t>(position)]);
    } else if (position >= 0 && !portList_->isHidden()) {
        const QString name = portList_->currentText();
        const std::string device = services_.resolver.Resolve(name.toStdString());
        tip = device.empty() ? tr("%1: no such serial device on this computer").arg(name)
                             : tr("%1 is %2").arg(name, QString::fromStdString(device));
    }
    portList_->setToolTip(tip);
}

void CVellUtilityDlg::Collect()
{
    // The Interface position is stored as the PortType directly, relying on the list order built
    // in Start; -1 means no interface.
    setting_.interface = interfaceList_->currentIndex();
    printer_.ConnectionParams.portType = setting_.interface;
    switch (setting_.interface) {
    case PortSerial:
    case PortBluetooth:
        // For serial and Bluetooth the port name is the COM name, not a device path.
        setting_.portName = portList_->currentText().toStdString();
        setting_.rate = SelectedNumber(baudRateList_);
        setting_.dataBits = static_cast<int>(SelectedNumber(dataBitsList_));
        setting_.parity = parityList_->currentIndex();
        // Position 0 ("1") is stored as 0 and position 1 ("2") as 2.
        setting_.stopBits = stopBitsList_->currentIndex() == 0 ? 0 : 2;
        setting_.flowControl = flowControlList_->currentIndex();
        break;
    // USB sets only the port name, to the device path; the line values keep whatever the setting
    // held before. With an invalid position the port name is left unchanged.
    case PortUsb: {
        const int position = portList_->currentIndex();
        if (position >= 0 && static_cast<std::size_t>(position) < usbDevicePaths_.size())
            setting_.portName = usbDevicePaths_[static_cast<std::size_t>(position)];
        break;
    }
    case PortTcpIp:
        setting_.portName = "NET" + ipAddress_->Address().toStdString();
        setting_.rate = tcpPort_->text().toUInt();
        break;
    default:
        break;
    }
}

void CVellUtilityDlg::HandOver()
{
    // The PortType was set by Collect: the interface.
    printer_.ConnectionParams = ToConnectionParams(setting_);
    printer_.ApplyConnectionParams();
}

// The tool may open the printer link; whatever it leaves open is closed here, so the next tool
// starts with a closed link. An empty tool only collects and, with handOver, hands over.
void CVellUtilityDlg::RunTool(const std::function<void(CVellUtilityDlg&)>& tool, bool handOver)
{
    Collect();
    if (handOver)
        HandOver();
    if (tool)
        tool(*this);
    if (printer_.link.connected)
        printer_.link.Close();
}

// The setting is saved on Exit. When it cannot be (another program holds
// the store, or the store lives in memory for this run), the user is told
// and may stay to try again.
void CVellUtilityDlg::OnExit()
{
    Collect();
    // A write that succeeds on a store held in memory for this run still counts as not saved,
    // since it would be lost when the program ends.
    const bool saved = WriteCommunicationSetting(services_.store, setting_) && !services_.store.InMemory();
    // Only a Yes ends the program unsaved; No or closing the box returns and leaves the window
    // open, so the user can try again.
    if (!saved
        && MessageBoxes::Current().Show(this, tr("The communication setting was not saved.\r\nExit anyway?"),
                                        StringText(kStrCaption), MessageBoxes::Warning, MessageBoxes::YesNo)
            != MessageBoxes::AnswerYes)
        return;
    accept();
}

// Closing the window from its frame closes the link but does not collect or save the setting;
// saving happens only through Exit.
void CVellUtilityDlg::closeEvent(QCloseEvent* event)
{
    if (printer_.link.connected)
        printer_.link.Close();
    QDialog::closeEvent(event);
}

} // namespace tessaly
