#pragma once

#include "nv/nv_addresses.h"

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;

namespace tessaly {

// Asks for the key code of one image during a download: a two-character
// address, "00" at first. OK is refused with a message while the address
// is already in use (held by the printer or given to an earlier image of
// the same download), is not two characters long, or holds a character
// outside printable ASCII (the printer takes key-code bytes 20 to 7E only).
class CNvAddrDlg : public QDialog {
    Q_OBJECT

public:
    // taken: the printer's key codes and those chosen earlier in this
    // download.
    explicit CNvAddrDlg(std::vector<std::string> taken, QWidget* parent = nullptr);

    // The address as typed (Latin-1 bytes once accepted).
    std::string Address() const { return address_; }
    QLineEdit* AddressEdit() const { return edit_; }

    void accept() override;

private:
    NvDownloadAddresses taken_;
    std::string address_ = "00";
    QLineEdit* edit_ = nullptr;
};

} // namespace tessaly
