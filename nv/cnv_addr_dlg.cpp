/*
 * Builds the address dialog and checks its input on OK. The edit opens on address_ ("00") with the
 * text selected, so typing replaces it. accept() stores the address and closes only once
 * NvAddressFromText parses the text and the taken list does not hold it. Otherwise a message box
 * shows and the dialog stays open.
 */
#include "nv/cnv_addr_dlg.h"

#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

namespace {
// Resource id of the message-box caption, read through StringText.
constexpr int kApplicationCaption = 168; // "Tessaly"
} // namespace

CNvAddrDlg::CNvAddrDlg(std::vector<std::string> taken, QWidget* parent)
    : QDialog(parent), taken_(std::move(taken))
{
    setObjectName(QStringLiteral("CNvAddrDlg"));
    setWindowTitle(tr("NV Image Manager"));
    auto* label = new QLabel(tr("Address Code : "), this);
    // address_ still holds its default here, so the edit opens on it.
    edit_ = new QLineEdit(QString::fromLatin1(address_.c_str()), this);
    edit_->setObjectName(QStringLiteral("addressEdit"));
    edit_->setProperty("controlId", 1039);
    // This caps typing at the address length; shorter text still reaches accept() and is checked
    // there.
    edit_->setMaxLength(static_cast<int>(kNvAddressLength));
    edit_->setAccessibleName(tr("Address Code"));
    label->setBuddy(edit_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("buttonOk"));
    ok->setAccessibleName(tr("OK"));
    ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    cancel->setAccessibleName(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    edit_->selectAll();
}

void CNvAddrDlg::accept()
{
    const auto caption = StringText(kApplicationCaption);
    const std::optional<std::string> address = NvAddressFromText(edit_->text());
    if (!address) {
        MessageBoxes::Current().Show(
            this, tr("An address is two characters, each a letter, digit, space or other printable ASCII character."),
            caption, MessageBoxes::Warning);
        return;
    }
    // The in-use test runs only after the text has parsed, so it always sees a well-formed
    // address.
    if (taken_.InUse(*address)) {
        MessageBoxes::Current().Show(this, tr("Exists address!"), caption);
        return;
    }
    // address_ changes only on a successful accept, so Address() after a cancel gives the default.
    address_ = *address;
    QDialog::accept();
}

} // namespace tessaly
