/*
 * Builds the handheld main window. A communication group switches between a COM port with baud
 * rate and an IP address with TCP port. Buttons open the memory switch wizard, the NV manager, or
 * exit. Initialise fills the controls once from the stored HandCommunicationSetting. Collect reads
 * them back into setting_, and HandOff copies setting_ into the printer's connection parameters
 * before either manager runs. Exit saves the setting and asks whether to leave anyway when saving
 * fails; closing the window only closes the link.
 */
#include "handheld/chand_main_dlg.h"

#include "handheld/hand_ui.h"
#include "link/port_names.h"
#include "settings_ui/widget_text.h"
#include "support/registry_store.h"
#include "support/ui/message_boxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// Entries COM1: to COM49: fill the port list, which also accepts a typed name.
constexpr int kComPortCount = 49;
constexpr std::uint32_t kBaudRates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};
// Only positions 0 to 5 are searched when loading; any other stored rate, 115200 included, selects
// this position.
constexpr int kDefaultBaudPosition = 6; // "115200"
// A TCP port has at most five digits; an IP field takes a dotted address,
// or one with "NET" in front.
constexpr int kTcpPortMaxLength = 5;
constexpr int kIpAddressMaxLength = 64;
constexpr std::uint32_t kTcpPortMax = 65535;

void Identify(QWidget* w, const char* objectName, int controlId)
{
    w->setObjectName(QString::fromLatin1(objectName));
    w->setProperty("controlId", controlId);
    TouchSize(w);
}

} // namespace

CHandMainDlg::CHandMainDlg(const HandServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      printer_(services.clock, services.os, &services.resolver),
      vmsm_(&printer_, Edition::Handheld),
      wizard_(printer_, vmsm_),
      nvManager_(printer_, nv_),
      icon_(QStringLiteral(":/tessaly/tessaly-hand.png"))
{
    setObjectName(QStringLiteral("CHandMainDlg"));
    // Both managers are pointed at the shared store before any control is filled or any manager
    // can run.
    wizard_.seams.store = &services_.store;
    nvManager_.seams.store = &services_.store;
    BuildControls();
    Initialise();
}

CHandMainDlg::~CHandMainDlg() = default;

void CHandMainDlg::BuildControls()
{
    auto* group = new QGroupBox(QStringLiteral("Communication Setting"), this);
    NameControl(group, group->title());
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setColumnStretch(1, 1);

    tcpIp_ = new QCheckBox(QStringLiteral("TCP/IP Comunication"), group);
    Identify(tcpIp_, "tcpIpCheck", IdcHandTcpIp);
    NameControl(tcpIp_, tcpIp_->text());
    grid->addWidget(tcpIp_, 0, 0, 1, 2);

    // The first row holds the COM list or the IP field, the second the baud
    // list or the TCP port field; each label names whichever its row shows.
    portLabel_ = new QLabel(QStringLiteral("Port :"), group);
    Identify(portLabel_, "portLabel", IdcHandPortLabel);
    portList_ = new QComboBox(group);
    Identify(portList_, "portList", IdcHandPort);
    // Editable so that a port name outside the list can be typed; NoInsert keeps the list at its
    // 49 entries.
    portList_->setEditable(true);
    portList_->setInsertPolicy(QComboBox::NoInsert);
    ipAddress_ = new QLineEdit(group);
    Identify(ipAddress_, "ipAddressEdit", IdcHandIpAddress);
    ipAddress_->setMaxLength(kIpAddressMaxLength);
    ipAddress_->setInputMethodHints(Qt::ImhPreferNumbers);
    auto* portCell = new QHBoxLayout;
    portCell->setContentsMargins(0, 0, 0, 0);
    portCell->addWidget(portList_);
    portCell->addWidget(ipAddress_);
    grid->addWidget(portLabel_, 1, 0);
    grid->addLayout(portCell, 1, 1);

    baudLabel_ = new QLabel(QStringLiteral("Baudrate :"), group);
    Identify(baudLabel_, "baudRateLabel", IdcHandBaudRateLabel);
    baudList_ = new QComboBox(group);
    Identify(baudList_, "baudRateList", IdcHandBaudRate);
    // Only the chosen entry counts; what is typed is never added.
    baudList_->setEditable(true);
    baudList_->setInsertPolicy(QComboBox::NoInsert);
    tcpPort_ = new QLineEdit(group);
    Identify(tcpPort_, "tcpPortEdit", IdcHandTcpPort);
    tcpPort_->setMaxLength(kTcpPortMaxLength);
    tcpPort_->setInputMethodHints(Qt::ImhDigitsOnly);
    auto* baudCell = new QHBoxLayout;
    baudCell->setContentsMargins(0, 0, 0, 0);
    baudCell->addWidget(baudList_);
    baudCell->addWidget(tcpPort_);
    grid->addWidget(baudLabel_, 2, 0);
    grid->addLayout(baudCell, 2, 1);

    auto newButton = [this](const char* text, const char* name, int id) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        Identify(button, name, id);
        NameControl(button, button->text());
        button->setAutoDefault(false);
        return button;
    };
    vmsmButton_ = newButton("Virtual Memory Switch Manager", "vmsmManagerButton", IdcHandVmsmManager);
    nvButton_ = newButton("NV Manager", "nvManagerButton", IdcHandNvManager);
    exitButton_ = newButton("Exit", "exitButton", IdcHandExit);
    // Exit is the default button, so Enter leaves through OnExit; the other buttons are kept from
    // becoming default by setAutoDefault(false).
    exitButton_->setDefault(true);

    QBoxLayout* body = SmallScreenLayout(this, nullptr);
    body->addWidget(group);
    body->addWidget(vmsmButton_);
    body->addWidget(nvButton_);
    body->addStretch();
    body->addWidget(exitButton_);

    connect(tcpIp_, &QCheckBox::clicked, this, [this] { ApplyTcpIpToggle(); });
    connect(portList_, &QComboBox::currentTextChanged, this, [this] { UpdatePortToolTip(); });
    connect(vmsmButton_, &QPushButton::clicked, this, [this] { OnVmsmManager(); });
    connect(nvButton_, &QPushButton::clicked, this, [this] { OnNvManager(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { OnExit(); });
}

void CHandMainDlg::Initialise()
{
    setWindowIcon(icon_);
    printer_.link.HandheldPort = 1;

    QStringList ports;
    for (int i = 1; i <= kComPortCount; ++i)
        ports << QStringLiteral("COM%1:").arg(i);
    portList_->addItems(ports);
    portList_->setCurrentIndex(0);
    QStringList rates;
    for (std::uint32_t rate : kBaudRates)
        rates << QString::number(rate);
    baudList_->addItems(rates);
    baudList_->setCurrentIndex(kDefaultBaudPosition);
    ipAddress_->setText(QString::fromLatin1(kDefaultIpAddress));
    tcpPort_->setText(QString::fromLatin1(kDefaultTcpPort));

    // Defaults are set first, so a stored value that does not fit its field leaves the default
    // showing.
    LoadHandSetting(services_.store, setting_);
    if (setting_.interface == HandCommunicationSetting::kInterfaceTcpIp) {
        tcpIp_->setChecked(true);
        // The IP fields are filled only when the stored port starts with "NET": the text after
        // those three letters goes to the IP field and the rate becomes the TCP port. Otherwise
        // the defaults stay.
        if (setting_.port.rfind("NET", 0) == 0) {
            ipAddress_->setText(QString::fromStdString(setting_.port.substr(3)));
            tcpPort_->setText(QString::number(setting_.rate));
        }
    } else {
        tcpIp_->setChecked(false);
        // A stored port is shown only if it has the "COM" prefix; otherwise the list keeps COM1:.
        if (setting_.port.rfind("COM", 0) == 0)
            portList_->setEditText(QString::fromStdString(setting_.port));
        // Example: a stored 9600 selects position 2; 250000 matches nothing and keeps position 6.
        int position = kDefaultBaudPosition;
        for (int i = 0; i < kDefaultBaudPosition; ++i)
            if (kBaudRates[i] == setting_.rate)
                position = i;
        baudList_->setCurrentIndex(position);
    }
    // Needed here because setChecked does not emit clicked, so the connected handler has not run
    // for the loaded state.
    ApplyTcpIpToggle();

    setWindowTitle(QStringLiteral("ZMP-T5 Tessaly"));
    // The program's main window, not a dialog of another: window managers
    // (a handheld's among them) maximise a normal window, while many keep a
    // dialog at its own size.
    setWindowFlags((windowFlags() & ~Qt::Dialog) | Qt::Window);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CHandMainDlg::ApplyTcpIpToggle()
{
    const bool tcpIp = tcpIp_->isChecked();
    // With TCP/IP checked the rows read "IP :" and "Port :"; otherwise they read "Port :" and
    // "Baudrate :".
    portLabel_->setText(tcpIp ? QStringLiteral("IP :") : QStringLiteral("Port :"));
    baudLabel_->setText(tcpIp ? QStringLiteral("Port :") : QStringLiteral("Baudrate :"));
    portList_->setVisible(!tcpIp);
    baudList_->setVisible(!tcpIp);
    ipAddress_->setVisible(tcpIp);
    tcpPort_->setVisible(tcpIp);
    // The labels name whichever control their row shows; the hidden ones
    // have no name.
    NameControl(tcpIp ? static_cast<QWidget*>(ipAddress_) : portList_, portLabel_->text());
    NameControl(tcpIp ? static_cast<QWidget*>(tcpPort_) : baudList_, baudLabel_->text());
    NameControl(tcpIp ? static_cast<QWidget*>(portList_) : ipAddress_, QString());
    NameControl(tcpIp ? static_cast<QWidget*>(baudList_) : tcpPort_, QString());
    // Each label's buddy follows the visible control, so the label stays tied to the field it
    // names.
    portLabel_->setBuddy(tcpIp ? static_cast<QWidget*>(ipAddress_) : portList_);
    baudLabel_->setBuddy(tcpIp ? static_cast<QWidget*>(tcpPort_) : baudList_);
    UpdatePortToolTip();
}

void CHandMainDlg::UpdatePortToolTip()
{
    // In TCP/IP mode the COM list is hidden, so its tooltip is cleared instead of resolved.
    if (tcpIp_->isChecked()) {
        portList_->setToolTip(QString());
        return;
    }
    const QString name = portList_->currentText();
    // An empty device means the resolver found nothing for that name, which selects the
    // no-such-device text.
    const std::string device = services_.resolver.Resolve(name.toStdString());
    portList_->setToolTip(device.empty() ? tr("%1: no such serial device on this computer").arg(name)
                                         : tr("%1 is %2").arg(name, QString::fromStdString(device)));
}

void CHandMainDlg::Collect()
{
    if (tcpIp_->isChecked()) {
        setting_.interface = HandCommunicationSetting::kInterfaceTcpIp;
        const std::string text = ipAddress_->text().toStdString();
        // "NET" is added only when missing, so in TCP/IP mode the stored port always begins with
        // it; Initialise strips it again when loading.
        setting_.port = text.rfind("NET", 0) == 0 ? text : "NET" + text;
        // Text that is no port number gives 0, which no connection takes.
        bool number = false;
        const std::uint32_t port = tcpPort_->text().toUInt(&number);
        // Example: "9100" gives 9100; "70000" parses but exceeds 65535 and gives 0; "abc" gives 0.
        setting_.rate = number && port <= kTcpPortMax ? port : 0;
    } else {
        setting_.interface = HandCommunicationSetting::kInterfaceCom;
        setting_.port = portList_->currentText().toStdString();
        const int position = baudList_->currentIndex();
        // Any index outside 0 to 5, such as 6 or -1 when nothing is chosen, gives 115200, the rate
        // at position 6.
        setting_.rate = position >= 0 && position < kDefaultBaudPosition ? kBaudRates[position] : 115200;
    }
    // These framing values are written for both interfaces; the window has no controls for them.
    setting_.parity = 0;
    setting_.dataBits = 8;
    setting_.stopBits = 0;
    setting_.flowControl = 1;
}

void CHandMainDlg::HandOff()
{
    Collect();
    tessaly::ConnectionParams& params = printer_.ConnectionParams;
    params.portName = setting_.port;
    params.baudRate = setting_.rate;
    params.parity = static_cast<int>(setting_.parity);
    params.dataBits = static_cast<int>(setting_.dataBits);
    params.stopBits = static_cast<int>(setting_.stopBits);
    params.flowControl = static_cast<int>(setting_.flowControl);
    // Any interface other than COM is taken as TCP/IP.
    params.portType = setting_.interface != HandCommunicationSetting::kInterfaceCom ? PortTcpIp : PortSerial;
    // Runs after every field has been copied, so it sees the complete set of parameters.
    printer_.ApplyConnectionParams();
}

void CHandMainDlg::OnVmsmManager()
{
    HandOff();
    wizard_.Start(this);
    // Whatever the wizard did, no link stays open between managers.
    if (printer_.link.connected)
        printer_.link.Close();
}

void CHandMainDlg::OnNvManager()
{
    HandOff();
    // No close follows here; a link still open is closed by closeEvent at the latest.
    nvManager_.Start(this);
}

// The setting is saved on Exit. When it cannot be (another program holds
// the store, or the store lives in memory for this run), the user is told
// and may stay to try again.
void CHandMainDlg::OnExit()
{
    Collect();
    // A store kept in memory counts as unsaved even when SaveHandSetting succeeds, since nothing
    // of it outlasts the run.
    const bool saved = SaveHandSetting(services_.store, setting_) && !services_.store.InMemory();
    // Any answer but Yes keeps the window open so the user can try again.
    if (!saved
        && MessageBoxes::Current().Show(this, tr("The communication setting was not saved.\r\nExit anyway?"),
                                        QStringLiteral("Tessaly"), MessageBoxes::Warning, MessageBoxes::YesNo)
            != MessageBoxes::AnswerYes)
        return;
    accept();
}

void CHandMainDlg::closeEvent(QCloseEvent* event)
{
    // The close box closes the link but neither collects nor saves the setting; only Exit saves
    // it.
    if (printer_.link.connected)
        printer_.link.Close();
    QDialog::closeEvent(event);
}

} // namespace tessaly
