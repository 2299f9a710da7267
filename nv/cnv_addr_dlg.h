#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;

namespace tessaly {

// Asks for the key code of one image during a download: a two-character
// address, "00" at first. OK is refused with a message while the address
// is one the printer already holds, is not two characters long, or holds a
// character outside printable ASCII (the printer takes key-code bytes 20 to
// 7E only).
class CNvAddrDlg : public QDialog {
    Q_OBJECT

public:
    // existing: the printer's key codes.
    explicit CNvAddrDlg(std::vector<std::string> existing, QWidget* parent = nullptr);

    // The address as typed (Latin-1 bytes once accepted).
    std::string Address() const { return address_; }
    QLineEdit* AddressEdit() const { return edit_; }

    void accept() override;

private:
    std::vector<std::string> existing_;
    std::string address_ = "00";
    QLineEdit* edit_ = nullptr;
};

} // namespace tessaly
