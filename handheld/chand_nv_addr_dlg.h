#pragma once

#include "nv/nv_addresses.h"

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace tessaly {

// "NV Address": asks for the address (key code) of one image during a
// download, "00" at first. OK takes an address of exactly two characters
// from 0x20 to 0x7E, the bytes the printer receives, and refuses one that
// is already taken: by an image the printer holds or by an image earlier in
// the same download. A refused address keeps the dialog open with its
// message.
class CHandNvAddrDlg : public QDialog {
    Q_OBJECT

public:
    // taken: the printer's addresses and those chosen earlier in this
    // download.
    explicit CHandNvAddrDlg(std::vector<std::string> taken, QWidget* parent = nullptr);

    // The two address bytes once accepted ("00" before).
    const std::string& Address() const { return address_; }
    QLineEdit* AddressEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }

    void accept() override;

private:
    NvDownloadAddresses taken_;
    std::string address_ = "00";
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace tessaly
