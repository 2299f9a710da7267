#include "nv/cnv_addr_dlg.h"

#include "nv/nv_addresses.h"
#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaly {

namespace {
constexpr int kApplicationCaption = 168; // "Tessaly"
} // namespace

CNvAddrDlg::CNvAddrDlg(std::vector<std::string> existing, QWidget* parent)
    : QDialog(parent), existing_(std::move(existing))
{
    setObjectName(QStringLiteral("CNvAddrDlg"));
    setWindowTitle(tr("NV Image Manager"));
    auto* label = new QLabel(tr("Address Code : "), this);
    edit_ = new QLineEdit(QString::fromLatin1(address_.c_str()), this);
    edit_->setObjectName(QStringLiteral("addressEdit"));
    edit_->setProperty("controlId", 1039);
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
    const QString text = edit_->text();
    const auto caption = StringText(kApplicationCaption);
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (!latin1 || !IsNvAddress(text.toLatin1().toStdString())) {
        MessageBoxes::Current().Show(
            this, tr("An address is two characters, each a letter, digit, space or other printable ASCII character."),
            caption, MessageBoxes::Warning);
        return;
    }
    const std::string address = text.toLatin1().toStdString();
    if (std::find(existing_.begin(), existing_.end(), address) != existing_.end()) {
        MessageBoxes::Current().Show(this, tr("Exists address!"), caption);
        return;
    }
    address_ = address;
    QDialog::accept();
}

} // namespace tessaly
