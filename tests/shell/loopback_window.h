#pragma once

#include "shell/address_fields.h"
#include "shell/vell_utility_dlg.h"

#include <QComboBox>
#include <QLineEdit>

namespace tessaly::test {

// Shows the main window set to TCP/IP at 127.0.0.1 on the given port, where
// the tessaly-printer-sim of a loopback test listens.
inline void ShowPointedAtLoopback(CVellUtilityDlg& window, int port)
{
    window.show();
    window.findChild<QComboBox*>(QStringLiteral("interfaceList"))->setCurrentIndex(PortTcpIp);
    window.findChild<IpAddressEdit*>(QStringLiteral("ipAddressEdit"))->SetAddress(QStringLiteral("127.0.0.1"));
    window.findChild<QLineEdit*>(QStringLiteral("tcpPortEdit"))->setText(QString::number(port));
}

} // namespace tessaly::test
